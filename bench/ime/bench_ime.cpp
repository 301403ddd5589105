// SPDX-License-Identifier: GPL-3.0-or-later
// Per character, typing the shipped shuangpin articles through chordlet_shuangpin in the plugin's
// form (the strokes of each code, keys down then up, gathered by the plugin's processor
// chordlet_strokes from the build tree) against typing the same codes as letter keys through Rime's
// double_pinyin (a copy with a prism of its own and the same switches: Debian's prebuilt prism is
// stale), both deployed into one user folder in this run. A character is typed alone: its codes
// of code/SpellCode.txt in turn until one brings it onto the first page of candidates, then Space
// or its digit, else Esc. Both timed in every iteration, in turn; the thread's CPU time is the
// measure (the machine may be shared), wall time is reported beside it.
// Counters: chord_us and plain_us per character, ratio (chord over plain, the goal: at most 1.2),
// wall_ratio. BM_FirstPage types every character of the articles once and reports the share whose
// first code, or any code, brings it onto the first page, and onto the first place.

#include "article/testing/shippedtexts.h"
#include "chords/chordkeyboard.h"
#include "ime/logic/schemas.h"
#include "ime/logic/strokes.h"
#include "ime/testing/rimeharness.h"
#include "platform/virtualkeys.h"

#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using ime::testing::RimeHarness;

constexpr int Escape = 0xff1b;
constexpr int SpaceKeysym = 0x20;
// Characters typed per iteration by each schema.
constexpr qsizetype CharactersTimed = 1500;

struct Code {
    QString letters;
    QList<chords::KeyList> strokes;
};

struct Item {
    QString character;
    QList<Code> codes;
};

struct Typed {
    qsizetype firstCodeOnPage = 0;
    qsizetype anyCodeOnPage = 0;
    qsizetype firstPlace = 0;
    QString committed;
};

const QString PlainId = QStringLiteral("chordlet_bench_double_pinyin");

struct Setup {
    QTemporaryDir folder;
    RimeHarness rime;
    QList<Item> items;
};

Setup& setup()
{
    static Setup* theSetup = [] {
        auto* made = new Setup;
        const chords::ChordKeyboard keyboard = chords::ChordKeyboard::withPunctuationKeys();
        const ime::SchemaSet schemas = ime::chordletSchemas(keyboard, ime::SchemaForm::Plugin);
        if (!schemas.ok()) {
            std::fprintf(stderr, "schemas: %s\n", qPrintable(schemas.message()));
            std::exit(1);
        }
        ime::ShuangpinScheme plain = ime::ziranmaScheme();
        plain.schemaId = PlainId;
        plain.name = QStringLiteral("自然码双拼（对照）");
        std::vector<ime::SchemaFile> files { schemas.value().front(),
            ime::plainShuangpinSchema(plain) };
        if (!made->rime.deploy(made->folder.path(), files)) {
            std::fprintf(stderr, "deploy: %s\n", qPrintable(made->rime.problem()));
            std::exit(1);
        }
        const codetables::CodeTable table = shippedTable(article::CodeKind::Shuangpin);
        QHash<QString, QList<Code>> codes;
        for (qsizetype i = 0; i < table.Texts.size() && i < table.Codes.size(); ++i) {
            QList<Code>& list = codes[table.Texts.at(i)];
            for (const QString& letters : table.Codes.at(i).split(u'|', Qt::SkipEmptyParts))
                list << Code { letters, ime::strokesForCode(keyboard, letters) };
        }
        for (const QString& text : shippedArticles(article::CodeKind::Shuangpin)) {
            for (QChar c : text) {
                const auto found = codes.constFind(QString(c));
                if (found != codes.cend() && !found->isEmpty())
                    made->items << Item { QString(c), *found };
            }
        }
        return made;
    }();
    return *theSetup;
}

void tap(RimeHarness& rime, int keysym) { rime.tap(keysym); }

Typed type(RimeHarness& rime, const QList<Item>& items, bool chords)
{
    Typed typed;
    for (const Item& item : items) {
        bool found = false;
        for (qsizetype c = 0; c < item.codes.size() && !found; ++c) {
            const Code& code = item.codes.at(c);
            if (chords) {
                for (const auto& keys : code.strokes)
                    rime.stroke(keys);
            } else {
                for (QChar letter : code.letters)
                    tap(rime, letter.unicode());
            }
            const qsizetype place = rime.candidates().indexOf(item.character);
            if (place < 0) {
                tap(rime, Escape);
                continue;
            }
            found = true;
            typed.firstCodeOnPage += c == 0;
            typed.firstPlace += place == 0;
            if (chords)
                rime.stroke({ quint8(place == 0 ? platform::vk::Space : int('1' + place)) });
            else
                tap(rime, place == 0 ? SpaceKeysym : int('1' + place));
        }
        typed.anyCodeOnPage += found;
    }
    typed.committed = rime.takeCommitted();
    return typed;
}

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_ChordsAgainstLetters(benchmark::State& state)
{
    Setup& s = setup();
    const QList<Item> items = s.items.mid(0, CharactersTimed);
    double chordCpu = 0, plainCpu = 0, chordWall = 0, plainWall = 0;
    using Clock = std::chrono::steady_clock;
    int round = 0;
    for (auto _ : state) {
        // In turn which goes first: both learn into luna_pinyin's user dictionary.
        for (int turn = 0; turn < 2; ++turn) {
            const bool chords = (turn + round) % 2 == 0;
            if (!s.rime.selectSchema(chords ? ime::ziranmaScheme().schemaId : PlainId)) {
                state.SkipWithError("a schema could not be selected");
                return;
            }
            const double cpu = threadCpuSeconds();
            const auto wall = Clock::now();
            const Typed typed = type(s.rime, items, chords);
            const double wallSeconds = std::chrono::duration<double>(Clock::now() - wall).count();
            const double cpuSeconds = threadCpuSeconds() - cpu;
            benchmark::DoNotOptimize(typed.committed);
            (chords ? chordCpu : plainCpu) += cpuSeconds;
            (chords ? chordWall : plainWall) += wallSeconds;
            if (chords)
                state.SetIterationTime(wallSeconds);
        }
        ++round;
    }
    const double characters = double(items.size()) * double(state.iterations());
    state.counters["chars"] = double(items.size());
    state.counters["chord_us"] = chordCpu * 1e6 / characters;
    state.counters["plain_us"] = plainCpu * 1e6 / characters;
    state.counters["ratio"] = chordCpu / plainCpu;
    state.counters["wall_ratio"] = chordWall / plainWall;
}

// Every character of the articles once, by strokes and by letters: the same letters reach the
// same speller, so the shares must agree, and so must the committed texts.
void BM_FirstPage(benchmark::State& state)
{
    Setup& s = setup();
    Typed byStrokes, byLetters;
    for (auto _ : state) {
        if (!s.rime.selectSchema(ime::ziranmaScheme().schemaId))
            state.SkipWithError("chordlet_shuangpin could not be selected");
        byStrokes = type(s.rime, s.items, true);
        if (!s.rime.selectSchema(PlainId))
            state.SkipWithError("the plain schema could not be selected");
        byLetters = type(s.rime, s.items, false);
    }
    if (byStrokes.committed != byLetters.committed
        || byStrokes.firstCodeOnPage != byLetters.firstCodeOnPage) {
        state.SkipWithError("strokes and letters brought different candidates");
        return;
    }
    const double characters = double(s.items.size());
    state.counters["chars"] = characters;
    state.counters["first_code_on_page"] = double(byStrokes.firstCodeOnPage) / characters;
    state.counters["any_code_on_page"] = double(byStrokes.anyCodeOnPage) / characters;
    state.counters["first_place"] = double(byStrokes.firstPlace) / characters;
}

} // namespace

BENCHMARK(BM_ChordsAgainstLetters)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPage)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
