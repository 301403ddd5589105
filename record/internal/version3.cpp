// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/internal/version3.h"

#include "chords/chordkeys.h"
#include "record/internal/runfigures.h"
#include "record/internal/storedvalues.h"
#include "record/internal/strokesums.h"
#include "record/internal/version3articlerule.h"
#include "record/strokeletters.h"
#include "record/waitrule.h"

#include "platform/virtualkeys.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace record {

namespace {

    using version3::addArticleLetters;
    using version3::articleHeading;
    using version3::articleStrokeRight;
    using version3::ChordCodes;
    using version3::hintCodes;
    using version3::keptCode;

    // An article run ended when its last stroke typed the last piece: the end was written in the
    // same moment.
    constexpr qint64 EndedWithTheStrokeMs = 50;

    // A run row as version 2 stored it, read by readRuns and kept unchanged while its strokes are
    // brought up. accuracy and speedShown are the window's label texts, parsed later by
    // shownFigure. hands is empty when its stored text names no key mode, which leaves a key
    // practice run's strokes without letters.
    struct OldRun {
        qint64 id = 0;
        qint64 profile = 0;
        QString window;
        int speed = 0;
        std::optional<chords::KeyMode> hands;
        int itemCount = 0;
        int items = 0;
        int right = 0;
        QString accuracy;
        QString speedShown;
        qint64 activeMs = 0;
        bool finished = false;
        QDateTime startedAt;
    };

    // A stroke row as version 2 stored it. For an article stroke, expected holds the piece, then "
    // |" and its hint. A negative reactionMs means no reaction: bringRun only moves a reaction of
    // zero or more into a wait.
    struct OldStroke {
        int seq = 0;
        qint64 atMs = 0;
        QString expected;
        QString typed;
        bool right = false;
        bool missed = false;
        QString keys;
        qint64 reactionMs = -1;
        QString missingKeys;
        QString extraKeys;
    };

    // What a run's strokes become.
    struct NewStroke {
        // typed is what the stroke added to the input code. codeKept is the count of characters
        // kept from the code before; it stays an invalid QVariant for every stroke that is not an
        // article stroke, and writeStrokes picks its statement by that.
        QString typed;
        QVariant codeKept;
        QString letters;
        // The right flag after the article rule; for other strokes it stays as stored.
        bool right = false;
        qint64 reactionMs = -1;
        // -1 unless the reaction became a wait; -1 here and in reactionMs is written as NULL.
        qint64 waitMs = -1;
        // Marks the rows writeStrokes updates: every article stroke, and every stroke whose
        // reaction became a wait. The rest stay as stored.
        bool changed = false;
        // Let bringRun count the characters an unfinished article run typed, and let writeRun
        // judge whether its last stroke ended the article.
        bool pieceTyped = false;
        qsizetype pieceLength = 0;
    };

    // A figure of a label ("当前速度: 73.96", "正确率: 95%", "77.67"); none where it holds no
    // number
    // ("正确率", "").
    std::optional<double> shownFigure(const QString& label)
    {
        // The later of an ASCII or full-width colon. With neither, both are -1 and the whole label
        // is read, as for "77.67". For "正确率: 95%" the text after the colon trims to "95%", the %
        // is chopped and 95.0 comes back.
        const qsizetype colon = std::max(label.lastIndexOf(u':'), label.lastIndexOf(u'：'));
        QString number = label.mid(colon + 1).trimmed();
        if (number.endsWith(u'%'))
            number.chop(1);
        bool ok = false;
        const double value = number.trimmed().toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // An empty QVariant binds as NULL, so a figure that could not be had is stored as no value
    // rather than as 0.
    QVariant orNull(const std::optional<double>& value)
    {
        return value ? QVariant(*value) : QVariant();
    }

    // Negative durations are the "none" of reactionMs and waitMs, and go in as NULL.
    QVariant orNull(qint64 value) { return value < 0 ? QVariant() : QVariant(value); }

    // The local calendar day of a moment as an ISO date, the day part of m_wrongDays' keys. Two
    // strokes of one run fall on different days when the run crosses midnight.
    QString localDay(const QDateTime& at) { return at.toLocalTime().date().toString(Qt::ISODate); }

    // Reading an earlier article run's strokes in order, with the input code before each as well
    // as the strokes tell it: the code after the stroke before, cleared where that stroke typed
    // its piece or left a lone letter, cut back to what the stroke's own code begins with (a
    // Backspace between), and empty after Esc or Enter.
    class ArticleReading {
    public:
        // Call once per stroke, in seq order. Each call judges the stroke against the code left by
        // the call before, then stores this stroke's code for the next one. The stroke passed in
        // carries the stored right flag and reaction; it comes back with right, typed, codeKept,
        // letters and the piece fields filled.
        NewStroke read(const OldStroke& old, NewStroke stroke)
        {
            // The piece text comes before " |" and the hint after it, with its leading bar. For
            // "ab |k|kh|", split is 2, the hint is "|k|kh|" and pieceLength is 2. Without the
            // marker the hint is empty and pieceLength is 0.
            const qsizetype split = old.expected.indexOf(QStringLiteral(" |"));
            const QString hint = split < 0 ? QString() : old.expected.mid(split + 1);
            const chords::KeyList keys = keysFromText(old.keys);
            const bool cleared
                = keys.contains(platform::vk::Escape) || keys.contains(platform::vk::Enter);
            // Example: with m_code "kh" and this stroke's code "kx", only "k" is shared, case
            // aside, so the code before is taken as "k".
            const QString before
                = cleared ? QString() : m_code.left(sharedStart(m_code, old.typed));
            // The code counts as the piece only when it stands whole between two bars of the hint.
            // "kh" does in "|k|kh|"; "h" does not; an empty code never does.
            stroke.pieceTyped
                = !old.typed.isEmpty() && hint.contains(QStringLiteral("|%1|").arg(old.typed));
            stroke.pieceLength = split < 0 ? 0 : split;
            const ChordCodes judged { hintCodes(hint), before, old.typed, stroke.pieceTyped };
            // Combining with the stored flag means the rule can turn a right stroke wrong, but
            // never a wrong one right.
            stroke.right = old.right && articleStrokeRight(judged);
            stroke.changed = true;
            // Compared with the whole code after the stroke before, case kept. With m_typed "k"
            // and this code "kh", kept is 1, so typed becomes "h" and codeKept becomes 1.
            const qsizetype kept = keptCode(m_typed, old.typed);
            stroke.typed = old.typed.mid(kept);
            stroke.codeKept = int(kept);
            // Each struck key is pressed into the chord with the hand the keyboard gives it. The
            // press results are dropped; only the slots each hand ends with matter, and their
            // first two give that hand's typed letter.
            chords::ChordKeys chord;
            for (const quint8 key : keys)
                (void)chord.press(key, m_keyboard.handOf(key));
            const auto& left = chord.leftKeys();
            const auto& right = chord.rightKeys();
            StoredStroke letters;
            // The heading takes the stored right flag, not the one just judged.
            addArticleLetters(letters, articleHeading(judged, keys, old.right, m_keyboard),
                m_keyboard.letter(left[0], left[1]), m_keyboard.letter(right[0], right[1]),
                m_keyboard);
            stroke.letters = lettersText(letters.letters);
            // Kept so that bringRun reads these same letters through letters() for the wait sums.
            m_letters = letters.letters;
            m_typed = old.typed;
            // m_typed always keeps the whole code, while m_code, the start for the next judgement,
            // is emptied after a typed piece or a one-character code.
            m_code = stroke.pieceTyped || old.typed.size() == 1 ? QString() : old.typed;
            return stroke;
        }
        // The letters of the stroke last read; empty before the first read.
        [[nodiscard]] const HandLetters& letters() const { return m_letters; }

    private:
        // Case-insensitive, unlike the keptCode call on m_typed, so codes that differ only in case
        // still share their start.
        static qsizetype sharedStart(const QString& a, const QString& b)
        {
            return keptCode(a.toLower(), b.toLower());
        }

        chords::ChordKeyboard m_keyboard = chords::ChordKeyboard::withPunctuationKeys();
        QString m_code; // the input code before the next stroke
        QString m_typed; // the whole input code after the stroke before
        HandLetters m_letters;
    };

    // Brings one database up in a fixed order. All runs are read first. Then each run's strokes
    // are rewritten and its figures updated. Only after every run are the summed reaction and day
    // changes taken out of the summary rows. The first failing statement stops everything, and its
    // error is kept in m_error.
    class Migration {
    public:
        explicit Migration(QSqlDatabase& db)
            : m_db(db)
        {
        }

        // An empty Written on success; otherwise the failure carries the error of the statement
        // that stopped the steps.
        Written<> run()
        {
            if (steps())
                return {};
            return writeFailure(m_error);
        }

    private:
        // Summaries come last because the sums for a profile and window, or for a day, gather
        // across all its runs before they are taken out once.
        bool steps()
        {
            QList<OldRun> runs;
            if (!readRuns(runs))
                return false;
            for (const OldRun& run : runs) {
                if (!bringRun(run))
                    return false;
            }
            for (const auto& [which, sums] : m_reactions) {
                SummaryRows rows { m_db, which.first, which.second };
                if (!taken(rows.takeLetters(sums)))
                    return false;
            }
            for (const auto& [which, sums] : m_wrongDays) {
                const auto& [profile, window, day] = which;
                SummaryRows rows { m_db, profile, window };
                // Each day's sums carry, in right, the count of strokes that were right and are
                // wrong now.
                if (!taken(rows.takeDay(day, sums, 0)))
                    return false;
            }
            return true;
        }

        // Whether the rows were taken; else SQLite's error is kept.
        bool taken(const Written<>& rows)
        {
            // Only the first failure reaches m_error, since steps stops at it.
            if (!rows)
                m_error = rows.failure().error;
            return rows.ok();
        }

        bool exec(QSqlQuery& query)
        {
            if (query.exec())
                return true;
            m_error = query.lastError();
            return false;
        }

        // Every run is read into memory, in id order, before any run is updated. The active time
        // goes through storedNumber with the bounds 0 and MaxDurationMs. A started_at that does
        // not parse as ISO with milliseconds gives an invalid QDateTime.
        bool readRuns(QList<OldRun>& runs)
        {
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral(
                "SELECT id, profile_id, window, speed, hands, item_count, items, right, accuracy,"
                " speed_shown, active_ms, finished, started_at FROM runs ORDER BY id"));
            if (!exec(query))
                return false;
            while (query.next()) {
                OldRun run;
                run.id = query.value(0).toLongLong();
                run.profile = query.value(1).toLongLong();
                run.window = query.value(2).toString();
                run.speed = storedCount(query.value(3));
                run.hands = fromStoredText<chords::KeyMode>(query.value(4).toString());
                run.itemCount = storedCount(query.value(5));
                run.items = storedCount(query.value(6));
                run.right = storedCount(query.value(7));
                run.accuracy = query.value(8).toString();
                run.speedShown = query.value(9).toString();
                run.activeMs = storedNumber(query.value(10), 0, MaxDurationMs);
                run.finished = query.value(11).toBool();
                run.startedAt
                    = QDateTime::fromString(query.value(12).toString(), Qt::ISODateWithMs);
                runs.append(run);
            }
            return true;
        }

        // Seq order is needed because ArticleReading carries the input code from each stroke to
        // the next.
        bool readStrokes(qint64 runId, QList<OldStroke>& strokes)
        {
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral(
                "SELECT seq, at_ms, expected, typed, right, missed, keys, reaction_ms,"
                " missing_keys, extra_keys FROM strokes WHERE run_id = ? ORDER BY seq"));
            query.addBindValue(runId);
            if (!exec(query))
                return false;
            while (query.next()) {
                // The sequence number as stored: it names the row to update.
                strokes.append({ query.value(0).toInt(),
                    storedNumber(query.value(1), 0, MaxDurationMs), query.value(2).toString(),
                    query.value(3).toString(), query.value(4).toBool(), query.value(5).toBool(),
                    query.value(6).toString(), storedDuration(query.value(7)),
                    query.value(8).toString(), query.value(9).toString() });
            }
            return true;
        }

        // For each stroke, an article stroke goes through ArticleReading. A key practice stroke of
        // a known hand mode gets its letters from its own texts; any other has none. Then a
        // measured reaction that WaitRule calls a wait moves to waitMs. Strokes are written before
        // the run, whose figures use the counts gathered here.
        bool bringRun(const OldRun& run)
        {
            QList<OldStroke> old;
            if (!readStrokes(run.id, old))
                return false;
            const bool article = run.window == storedText(Window::Article);
            // A fresh reading and WaitRule per run, so no input code and no WaitRule state passes
            // from one run to the next.
            ArticleReading reading;
            WaitRule waits;
            qint64 rightStrokes = 0;
            qsizetype typedCharacters = 0;
            QList<NewStroke> strokes;
            for (const OldStroke& stroke : old) {
                NewStroke now;
                now.right = stroke.right;
                now.reactionMs = stroke.reactionMs;
                HandLetters letters;
                if (article) {
                    // now already holds the stored right flag and reaction; read starts from these
                    // and fills the article fields.
                    now = reading.read(stroke, now);
                    letters = reading.letters();
                    // The day is that of the stroke itself: the run's start plus the stroke's
                    // offset, in local time.
                    if (now.right != stroke.right)
                        m_wrongDays[{ run.profile, run.window,
                                        localDay(run.startedAt.addMSecs(stroke.atMs)) }]
                            .right
                            += 1;
                    // Only strokes that typed their piece add its length. These characters become
                    // the counts of an unfinished article run.
                    if (now.pieceTyped)
                        typedCharacters += now.pieceLength;
                } else if (run.hands) {
                    letters = keyStrokeLetters(stroke.expected, stroke.typed, *run.hands,
                        stroke.missingKeys, stroke.extraKeys);
                }
                // Missed strokes and strokes without a reaction never become waits. The old
                // reaction is added to the hand-and-letter sum of each letter with an expected
                // character, so the summary can take it out of that letter's mean. The stroke is
                // marked changed even when it is not an article stroke.
                if (stroke.reactionMs >= 0 && !stroke.missed && waits.isWait(stroke.reactionMs)) {
                    now.waitMs = std::exchange(now.reactionMs, -1);
                    now.changed = true;
                    StrokeSums& sums = m_reactions[{ run.profile, run.window }];
                    for (const HandLetter& letter : letters) {
                        if (letter.expected.isNull())
                            continue;
                        auto& sum
                            = sums.letters[{ storedText(letter.hand), QString(letter.expected) }];
                        sum.reactionSum += stroke.reactionMs;
                        ++sum.reactionCount;
                    }
                }
                // Counts the right flag after the article rule, so strokes turned wrong lower the
                // run's accuracy.
                rightStrokes += now.right;
                strokes.append(now);
            }
            // The && stops at a failed stroke update and leaves the run row unwritten.
            return writeStrokes(run.id, old, strokes)
                && writeRun(run, old, strokes, rightStrokes, typedCharacters);
        }

        // Both statements are prepared once and rebound per row. old[i] matches strokes[i] because
        // bringRun appends exactly one new stroke per old one, and the stored seq names the row.
        bool writeStrokes(
            qint64 runId, const QList<OldStroke>& old, const QList<NewStroke>& strokes)
        {
            QSqlQuery article(m_db);
            article.prepare(QStringLiteral(
                "UPDATE strokes SET typed = ?, code_kept = ?, letters = ?, right = ?,"
                " reaction_ms = ?, wait_ms = ? WHERE run_id = ? AND seq = ?"));
            QSqlQuery wait(m_db);
            wait.prepare(QStringLiteral("UPDATE strokes SET reaction_ms = NULL, wait_ms = ?"
                                        " WHERE run_id = ? AND seq = ?"));
            for (qsizetype i = 0; i < strokes.size(); ++i) {
                const NewStroke& stroke = strokes[i];
                if (!stroke.changed)
                    continue;
                // A valid codeKept marks an article stroke, which gets every new column. Other
                // changed strokes only had their reaction moved to a wait.
                if (stroke.codeKept.isValid()) {
                    int at = 0;
                    // Bound in the order of the placeholders above.
                    for (const QVariant& value :
                        { QVariant(stroke.typed), stroke.codeKept, QVariant(stroke.letters),
                            QVariant(int(stroke.right)), orNull(stroke.reactionMs),
                            orNull(stroke.waitMs), QVariant(runId), QVariant(old[i].seq) })
                        article.bindValue(at++, value);
                    if (!exec(article))
                        return false;
                } else {
                    wait.bindValue(0, stroke.waitMs);
                    wait.bindValue(1, runId);
                    wait.bindValue(2, old[i].seq);
                    if (!exec(wait))
                        return false;
                }
            }
            return true;
        }

        // An article run counts characters, and takes its speed from the label or from its counts.
        // Any other run keeps its counts when finished, and rebuilds them from its strokes when
        // not.
        bool writeRun(const OldRun& run, const QList<OldStroke>& old,
            const QList<NewStroke>& strokes, qint64 rightStrokes, qsizetype typedCharacters)
        {
            const bool article = run.window == storedText(Window::Article);
            int items = run.items;
            int right = run.right;
            std::optional<double> accuracy;
            std::optional<double> perMinute;
            bool completed = false;
            if (article) {
                // An unfinished article run has both items and right set to the characters of the
                // pieces it typed.
                if (!run.finished)
                    items = right = int(typedCharacters);
                // An article run's accuracy always comes from its strokes, as judged by the new
                // rule.
                accuracy = accuracyOf(old.size(), rightStrokes);
                perMinute = run.finished ? shownFigure(run.speedShown) : std::nullopt;
                if (!perMinute)
                    perMinute = perMinuteOf(items, run.activeMs);
                // Example: a finished run with 120030 ms active, whose last stroke at 120000 ms
                // typed its piece, is completed, since 30 ms is within EndedWithTheStrokeMs. Had
                // that stroke come at 119900 ms, the run would not be completed.
                completed = run.finished && !strokes.isEmpty() && strokes.last().pieceTyped
                    && run.activeMs - old.last().atMs <= EndedWithTheStrokeMs;
            } else {
                if (run.finished) {
                    // A finished run never counts more items than it had.
                    items = std::min(items, run.itemCount);
                } else {
                    right = int(rightStrokes);
                    // Example: speed 40 and 90000 ms active give 90000 × 40 / 60000 = 60 items,
                    // cut to itemCount when that is fewer. At speed 0 the right strokes are the
                    // items.
                    items = run.speed > 0
                        ? int(std::min<qint64>(run.itemCount, run.activeMs * run.speed / 60000))
                        : right;
                }
                // The label's accuracy is used only for a finished run with a speed, and the
                // label's speed only for a finished run at speed 0. Otherwise both come from the
                // counts, speed from right strokes and active time.
                accuracy = run.finished && run.speed > 0 ? shownFigure(run.accuracy) : std::nullopt;
                if (!accuracy)
                    accuracy = accuracyOf(old.size(), rightStrokes);
                perMinute
                    = run.finished && run.speed == 0 ? shownFigure(run.speedShown) : std::nullopt;
                if (!perMinute)
                    perMinute = perMinuteOf(right, run.activeMs);
                // An unfinished run is never completed.
                completed = run.finished && items >= run.itemCount;
            }
            QSqlQuery query(m_db);
            query.prepare(
                QStringLiteral("UPDATE runs SET items = ?, right = ?, accuracy_percent = ?,"
                               " per_minute = ?, completed = ? WHERE id = ?"));
            for (const QVariant& value : { QVariant(items), QVariant(right), orNull(accuracy),
                     orNull(perMinute), QVariant(int(completed)), QVariant(run.id) })
                query.addBindValue(value);
            return exec(query);
        }

        // A reference, so the database must outlive the Migration; in bringToVersion3 the
        // Migration lives only for the call.
        QSqlDatabase& m_db;
        QSqlError m_error;
        // What the waits had added to the letters' reaction times, by profile and window; the
        // right strokes that were none, by profile, window and day.
        std::map<std::pair<qint64, QString>, StrokeSums> m_reactions;
        std::map<std::tuple<qint64, QString, QString>, StrokeSums> m_wrongDays;
    };

} // namespace

// A new Migration per call, so the sums and the error start empty each time.
Written<> bringToVersion3(QSqlDatabase& db) { return Migration(db).run(); }

} // namespace record
