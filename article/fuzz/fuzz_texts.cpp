// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the readers of the texts that learners bring: any bytes, as a file read by
// the article window's reader and by the key practice window's practice-text reader, must be read
// without changing a character but the line ends, and a practice text must be dealt as its
// letters a..z, whole, for every choice of hands. Built (CMake option FUZZ) and run by
// tools/fuzz.sh, not by the usual build.

#include "article/logic/articlefile.h"
#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/itemrules.h"
#include "keypractice/logic/practicerun.h"
#include "platform/gbk.h"
#include "platform/randomsource.h"
#include "platform/tickcounter.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "text read wrongly: %s\n", what);
        std::abort();
    }
}

QString withoutLineEnds(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// A first byte of F0..FE repeats the rest 2, 4, ... 32,768 times, up to 64 KiB: past the 32,767
// letters that a practice text may give. Other inputs are taken whole.
QByteArray fileBytes(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (input.isEmpty() || data[0] < 0xF0 || data[0] == 0xFF)
        return input;
    const QByteArray body = input.sliced(1);
    const qsizetype cap = 64 * 1024 / std::max<qsizetype>(1, body.size());
    return body.repeated(std::clamp<qsizetype>(qsizetype(1) << (data[0] - 0xEF), 1, cap));
}

// Every character of the decoded text stays, in order; only the line ends may change, to CR LF
// between lines.
void requireArticle(const QString& path, const QByteArray& bytes)
{
    const article::ArticleText article = article::readArticle(path);
    if (!platform::readsAsText(bytes)) {
        require(!article.ok() && article.failure().refused, "a file that is no text was taken");
        return;
    }
    require(article.ok(), "a readable file was refused");
    const QString& text = article.value();
    require(withoutLineEnds(text) == withoutLineEnds(platform::decodeTextFile(bytes)),
        "characters changed");
    require(!text.startsWith(u"\r\n"), "an empty first line was kept");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r')
            require(i + 1 < text.size() && text[i + 1] == u'\n', "a CR without its LF");
    }
}

void requirePracticeText(const QString& path)
{
    using namespace keypractice;
    platform::SystemTickCounter ticks;
    platform::TimeOfDayRandom random;
    PracticeRun run(ticks);
    ItemChoice items(run, random);
    if (!items.LoadPracticeFile(path).ok())
        return;
    const QString& letters = items.sourceLetters();
    require(letters.size() >= 5 && letters.size() <= MaxItems, "letters beyond their bounds");
    require(
        std::all_of(letters.begin(), letters.end(), [](QChar c) { return c >= u'a' && c <= u'z'; }),
        "a character other than a..z dealt");
    for (int mode = 0; mode < chords::KeyModes; ++mode) {
        items.clickOptKeyPos(mode);
        const QString dealt = run.practiceItems().join(QString());
        const qsizetype expected = chords::KeyMode(mode) == chords::KeyMode::BothHands
            ? letters.size() / 2 * 2
            : letters.size();
        require(dealt == QStringView(letters).first(expected), "items are not the letters");
    }
}

} // namespace

// AddressSanitizer keeps the stack of every allocation, read through frame pointers, in a store it
// never frees. Qt and ICU are built without frame pointers, so the stack of an allocation made
// inside them continues with whatever lies on the stack, and nearly every one is a stack of its
// own: the store grew by a hundred and more stacks a run (a gigabyte in five minutes) and slowed
// every run. The allocation and its caller are all that can be trusted there. To see the whole
// stacks of a report, run its input again with
// ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0.
extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    const QByteArray bytes = fileBytes(data, size);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();

    requireArticle(path, bytes);
    requirePracticeText(path);
    return 0;
}
