// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/testing/generatedrecord.h"

#include "chords/chordkeyboard.h"
#include "platform/testing/scriptedtime.h"
#include "record/writer.h"

#include <array>
#include <random>

namespace record::testing {

namespace {

    // Letters 'a'..'z' are indexed 0–25 throughout. Hand index 0 is the left hand and 1 the right.
    constexpr int Letters = 26;

    // How a hand types a letter: its own with one key, the other hand's with a chord.
    struct Typing {
        // A second key of 0 means the letter is a single key.
        std::array<quint8, 2> keys {};
        bool chord = false;
    };
    using HandTypings = std::array<Typing, Letters>;

    // By hand (left, right), the keys of every letter as the practice windows have them.
    std::array<HandTypings, 2> letterTypings()
    {
        const chords::ChordKeyboard keyboard;
        std::array<HandTypings, 2> typings;
        for (int hand = 0; hand < 2; ++hand) {
            for (int letter = 0; letter < Letters; ++letter) {
                const auto keys = keyboard.keysFor(
                    QChar(u'a' + letter), hand == 0 ? chords::Hand::Left : chords::Hand::Right);
                // A letter is a chord for this hand when the keyboard gives it a nonzero second
                // key.
                typings[hand][letter] = { keys, keys[1] != 0 };
            }
        }
        return typings;
    }

    const QStringList BothHandsFiles { QStringLiteral("Genesis 1-2.txt"),
        QStringLiteral("Luke 15.txt"), QStringLiteral("Ruth 1-2.txt") };
    const QStringList Articles { QStringLiteral("论语01 学而.txt"),
        QStringLiteral("论语02 为政.txt"), QStringLiteral("论语04 里仁.txt") };
    constexpr std::array CodeKinds { codetables::CodeKind::Shuangpin,
        codetables::CodeKind::FiveStroke, codetables::CodeKind::English };
    // Article pieces: a character and the two letters that type it, one by each hand.
    const QStringList Pieces { QStringLiteral("我wo"), QStringLiteral("的de"),
        QStringLiteral("是ui"), QStringLiteral("在zd"), QStringLiteral("人rf"),
        QStringLiteral("有yz"), QStringLiteral("中vs"), QStringLiteral("大da"),
        QStringLiteral("来ld"), QStringLiteral("国go"), QStringLiteral("和he"),
        QStringLiteral("子zi"), QStringLiteral("们mf"), QStringLiteral("学xt"),
        QStringLiteral("而er"), QStringLiteral("习xi"), QStringLiteral("之vi"),
        QStringLiteral("不bu") };
    // Items per minute for fixed-speed runs. `runStrokes` spaces strokes 60000 / speed ms apart,
    // so 120 gives 500 ms.
    constexpr std::array<int, 4> Speeds { 60, 90, 120, 150 };

    class Generator {
    public:
        // Members are built in declaration order, so `m_clock` exists before `m_writer` is given
        // it. `m_shape` is a reference, so the shape must outlive the generator. Seeding from
        // `shape.seed` and drawing in a fixed order makes the same shape give the same record.
        Generator(const QString& path, const RecordShape& shape)
            : m_shape(shape)
            , m_random(shape.seed)
            , m_clock(QDateTime(shape.lastDay, QTime(12, 0)))
            , m_writer(path, m_clock)
            , m_typings(letterTypings())
        {
            // Each hand's letters: chords are harder than single keys, and each letter has the
            // wrong letter it is most often confused with.
            for (int hand = 0; hand < 2; ++hand) {
                for (int letter = 0; letter < Letters; ++letter) {
                    // Chords get a difficulty in [0.4, 1.0) and single keys one in [0, 0.35), so
                    // every chord is harder than every single key.
                    m_difficulty[hand][letter]
                        = m_typings[hand][letter].chord ? 0.4 + 0.6 * unit() : 0.35 * unit();
                    // An offset of 1–25 taken modulo 26 never lands on the letter itself. For
                    // letter 25 with offset 1, the partner is 0.
                    m_partner[hand][letter] = (letter + 1 + below(Letters - 1)) % Letters;
                }
            }
        }

        QString generate()
        {
            const Opening opening = m_writer.open();
            // A record that had to be renewed counts as a failure, just like one that could not be
            // opened.
            if (!opening || opening->renewed())
                return QStringLiteral("the record cannot be made: %1").arg(opening.message());
            const Written<qint64> profile = m_writer.currentProfile();
            if (!profile)
                return profile.message();
            m_profile = *profile;
            // Days run oldest first: day `d` is `lastDay` minus (days − 1 − d).
            for (int day = 0; day < m_shape.days; ++day) {
                const bool last = day == m_shape.days - 1;
                // The last day is never skipped, so `lastDay` always has runs.
                if (m_shape.restDays && !last && chance(0.2))
                    continue;
                // Progress rises linearly from 0 on the first day to 1 on the last. A single day
                // gets 1.
                const double progress = m_shape.days > 1 ? double(day) / (m_shape.days - 1) : 1;
                const QDate date = m_shape.lastDay.addDays(day - (m_shape.days - 1));
                if (const Written<> written = practiseDay(date, progress); !written)
                    return written.message();
            }
            return {};
        }

    private:
        // The generator yields 32-bit values, so dividing by 2^32 gives [0, 1). `below(n)` then
        // gives 0..n−1.
        double unit() { return m_random() / 4294967296.0; }
        int below(int count) { return int(unit() * count); }
        bool chance(double probability) { return unit() < probability; }
        template <typename List> auto pick(const List& list)
        {
            return list[below(int(std::size(list)))];
        }

        Written<> practiseDay(QDate date, double progress)
        {
            // Every day's first run starts at 19:00. The clock is set to a run's start before
            // `insertRun`, and to its end before its strokes and finish are written.
            QDateTime start(date, QTime(19, 0));
            for (int i = 0; i < m_shape.runsPerDay; ++i) {
                // About one run in five is an article.
                const RunStart run = chance(0.2) ? articleRun() : keyRun();
                m_clock.set(start);
                const Written<qint64> id = m_writer.insertRun(m_profile, run, start);
                if (!id)
                    return id.failure();
                RunEnd end;
                const QList<StoredStroke> strokes = runStrokes(run, progress, end);
                // A run lasts until 400 ms after its last stroke. A run with no strokes lasts 0
                // ms.
                const qint64 elapsedMs = strokes.isEmpty() ? 0 : strokes.back().atMs + 400;
                m_clock.set(start.addMSecs(elapsedMs));
                if (const Written<> written = m_writer.appendStrokes(*id, 1, strokes, elapsedMs);
                    !written)
                    return written;
                // A few runs are left unfinished, as a window closed during practice leaves them.
                if (!chance(0.03)) {
                    if (const Written<> written = m_writer.finishRun(*id, end, elapsedMs); !written)
                        return written;
                }
                // The next run starts 20–60 seconds after this one ends.
                start = start.addMSecs(elapsedMs + 20000 + below(40000));
            }
            return {};
        }

        RunStart keyRun()
        {
            RunStart run;
            run.window = Window::KeyPractice;
            // About 40% of runs get a fixed speed; 0 leaves the run unpaced.
            run.speed = chance(0.4) ? pick(Speeds) : 0;
            const double hands = unit();
            // The split is about 60% both hands, 20% left and 20% right.
            run.hands = hands < 0.6 ? chords::KeyMode::BothHands
                : hands < 0.8       ? chords::KeyMode::LeftHand
                                    : chords::KeyMode::RightHand;
            // Only both-hand runs can take a file source, and half of them do.
            const bool file = run.hands == chords::KeyMode::BothHands && chance(0.5);
            run.sourceKind = file ? SourceKind::File : SourceKind::Random;
            if (file)
                run.source = pick(BothHandsFiles);
            run.itemCount = m_shape.strokesPerRun;
            return run;
        }

        RunStart articleRun()
        {
            RunStart run;
            run.window = Window::Article;
            run.codeKind = pick(CodeKinds);
            run.sourceKind = SourceKind::Article;
            run.source = pick(Articles);
            // Article runs claim 400–1199 items, but the number of strokes still comes from
            // `strokesPerRun`.
            run.itemCount = 400 + below(800);
            return run;
        }

        // What one hand typed for `expected`: mostly right, more often as the days go by.
        QChar typedLetter(int hand, int expected, double progress)
        {
            const double difficulty = m_difficulty[hand][expected];
            // Accuracy moves linearly with progress from `first` to `lastAccuracy`. For difficulty
            // 1 it goes from 0.67 to 0.925; for 0 it goes from 0.92 to 0.985.
            const double first = 0.92 - 0.25 * difficulty;
            const double lastAccuracy = 0.985 - 0.06 * difficulty;
            if (chance(first + (lastAccuracy - first) * progress))
                return QChar(u'a' + expected);
            const double kind = unit();
            // A wrong stroke gives the partner letter 75% of the time, any other letter 15% (never
            // the expected one), and nothing 10%.
            if (kind < 0.75)
                return QChar(u'a' + m_partner[hand][expected]);
            if (kind < 0.9)
                return QChar(u'a' + (expected + 1 + below(Letters - 1)) % Letters);
            return {}; // the hand struck nothing
        }

        QList<StoredStroke> runStrokes(const RunStart& run, double progress, RunEnd& end)
        {
            QList<StoredStroke> strokes;
            strokes.reserve(m_shape.strokesPerRun);
            qint64 atMs = 0;
            for (int i = 0; i < m_shape.strokesPerRun; ++i) {
                StoredStroke stroke = newStroke(run, progress);
                // At a fixed speed strokes are evenly spaced. Unpaced runs advance by the reaction
                // time, which stays 0 for a missed stroke; the max guards against a negative
                // value.
                atMs += run.speed > 0 ? 60000 / run.speed : std::max<qint64>(stroke.reactionMs, 0);
                stroke.atMs = atMs;
                end.progress.items += stroke.itemsDone;
                end.progress.right += stroke.right;
                strokes.append(stroke);
            }
            end.completed = true;
            if (!strokes.isEmpty())
                end.accuracy = 100.0 * end.progress.right / double(strokes.size());
            if (atMs > 0)
                end.perMinute = end.progress.items * 60000.0 / double(atMs);
            return strokes;
        }

        StoredStroke newStroke(const RunStart& run, double progress)
        {
            // The hands that strike, and what each was to type.
            QVarLengthArray<std::pair<int, int>, 2> hands;
            StoredStroke stroke;
            if (run.window == Window::Article) {
                const QString piece = pick(Pieces);
                stroke.expected = piece.left(1);
                // The left hand types the piece's first letter and the right hand its second, each
                // as an index 0–25.
                hands.append({ 0, piece[1].unicode() - u'a' });
                hands.append({ 1, piece[2].unicode() - u'a' });
            } else {
                // Left-hand runs add only the left hand, right-hand runs only the right, and
                // both-hand runs add both.
                if (run.hands != chords::KeyMode::RightHand)
                    hands.append({ 0, below(Letters) });
                if (run.hands != chords::KeyMode::LeftHand)
                    hands.append({ 1, below(Letters) });
            }
            // Missed strokes only happen at a fixed speed, about 2% of the time. No hand types
            // anything then, and the stroke is wrong.
            stroke.missed = run.speed > 0 && chance(0.02);
            stroke.right = !stroke.missed;
            double hardest = 0;
            bool chord = false;
            for (const auto& [hand, expected] : hands) {
                const QChar letter(u'a' + expected);
                const QChar typed = stroke.missed ? QChar() : typedLetter(hand, expected, progress);
                // A stroke is right only if every striking hand typed its expected letter.
                stroke.right = stroke.right && typed == letter;
                if (!typed.isNull()) {
                    // The stroke's keys are those of the letter actually typed, with the zero
                    // second key of a single-key letter left out.
                    for (const quint8 key : m_typings[hand][typed.unicode() - u'a'].keys) {
                        if (key != 0)
                            stroke.keys.append(key);
                    }
                }
                // The letter keeps the keys of the expected letter, not of the letter typed.
                stroke.letters.append({ hand == 0 ? chords::Hand::Left : chords::Hand::Right,
                    letter, typed, m_typings[hand][expected].keys });
                // A single key struck for a chord left a key out; a chord for a single key
                // struck one too many.
                if (!typed.isNull() && typed != letter) {
                    const bool typedChord = m_typings[hand][typed.unicode() - u'a'].chord;
                    const bool meantChord = m_typings[hand][expected].chord;
                    // A wrong letter of the same kind as the expected one (chord for chord, key
                    // for key) sets neither flag. Typing nothing leaves both flags false as well.
                    stroke.letters.last().missing = meantChord && !typedChord;
                    stroke.letters.last().extra = typedChord && !meantChord;
                }
                hardest = std::max(hardest, m_difficulty[hand][expected]);
                chord = chord || m_typings[hand][expected].chord;
            }
            if (!stroke.missed) {
                // The mean reaction grows from 1100 to 1600 ms with the hardest letter and halves
                // by the last day, then varies ±25%. For hardest 0.5 on day one, the mean is 1350
                // and the draw falls in 1012–1687 ms.
                const double mean = (1100 + 500 * hardest) * (1 - 0.5 * progress);
                stroke.reactionMs = qint64(mean * (0.75 + 0.5 * unit()));
                // A chord's keys come down further apart than two hands' single keys.
                const double spread = chord ? 20 + 60 * unit() : 4 + 20 * unit();
                // A wide spread is used for two hands or a chord, shrinking up to 40% with
                // progress. One hand's single key gets 0–5 ms.
                stroke.spreadMs = hands.size() > 1 || chord ? qint64(spread * (1 - 0.4 * progress))
                                                            : qint64(6 * unit());
            }
            // At a fixed speed every stroke moves on an item; in unpaced runs only right strokes
            // do.
            stroke.itemsDone = run.speed > 0 || stroke.right ? 1 : 0;
            return stroke;
        }

        const RecordShape& m_shape;
        std::mt19937 m_random;
        platform::testing::ManualWallClock m_clock;
        RecordWriter m_writer;
        const std::array<HandTypings, 2> m_typings;
        std::array<std::array<double, Letters>, 2> m_difficulty {};
        std::array<std::array<int, Letters>, 2> m_partner {};
        qint64 m_profile = 0;
    };

} // namespace

platform::Result<> generateRecord(const QString& path, const RecordShape& shape)
{
    // Checked before the generator is made, so nothing is written for a shape without a last day.
    if (!shape.lastDay.isValid())
        return platform::Failure { QStringLiteral("the record's last day is not set") };
    Generator generator(path, shape);
    // `generate` returns an empty string when every day was written, and otherwise the message of
    // the step that failed.
    return platform::doneUnless(generator.generate());
}

} // namespace record::testing
