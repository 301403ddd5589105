// SPDX-License-Identifier: GPL-3.0-or-later
// The generated record that the statistics window's tests, benchmark and screenshots use: the
// shape asked for, the same record for the same seed, and the variety it promises.
#include "record/reader.h"
#include "record/testing/generatedrecord.h"

#include <QTemporaryDir>
#include <QTest>

using namespace record;
using record::testing::generateRecord;
using record::testing::RecordShape;

namespace {

// Each test generates a record into a temporary folder, opens a RecordReader on it, and checks
// what the reader reports against the numbers in the RecordShape. strokeTexts turns every stroke
// into one line of text, so stroke counts can be checked and two records compared line by line.
// LastDay anchors every date window.
const QDate LastDay(2026, 3, 2);

// Every stroke of the record as text, in order.
QStringList strokeTexts(RecordReader& reader)
{
    QStringList texts;
    // If forEachStroke reports failure, the lines already collected are dropped, so a failed read
    // is never counted as a complete one.
    const bool read = reader.forEachStroke([&](qint64 run, const ReadStroke& stroke) {
        // The three-argument arg fills %3, %4 and %5 in a single pass, so a stroke text that
        // itself contains "%" is not substituted again.
        texts << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(run)
                     .arg(stroke.atMs)
                     .arg(stroke.expected, stroke.typed, stroke.keys)
                     .arg(stroke.reactionMs)
                     .arg(stroke.spreadMs);
    });
    return read ? texts : QStringList();
}

} // namespace

class TestGeneratedRecord : public QObject {
    Q_OBJECT
private slots:
    void theRecordHasTheShapeAskedFor_data()
    {
        QTest::addColumn<bool>("restDays");
        QTest::newRow("every day") << false;
        QTest::newRow("with rest days") << true;
    }
    void theRecordHasTheShapeAskedFor()
    {
        QFETCH(bool, restDays);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("record.sqlite"));
        // The test expects days × runs × strokes, with 4 runs of 25 strokes. For 20 days without
        // rest that is 2000 strokes and 80 runs.
        const RecordShape shape { 20, 4, 25, LastDay, restDays, 7 };
        QCOMPARE(generateRecord(path, shape).message(), QString());

        RecordReader reader(path);
        QVERIFY(reader.open());
        const QList<Profile> profiles = reader.profiles();
        QCOMPARE(profiles.size(), 1);
        const qint64 profile = profiles[0].id;
        QList<DaySummary> days;
        // Summaries of both windows are added together, because the counts checked below cover all
        // runs. The 30-day window is wider than the 20 days asked for, so a day outside the shape
        // would still be read and caught.
        for (const Window window : { Window::KeyPractice, Window::Article })
            days += reader.days(profile, window, LastDay.addDays(-30), LastDay);
        QSet<QDate> practised;
        qint64 strokes = 0;
        for (const DaySummary& day : days) {
            practised.insert(day.day);
            strokes += day.strokes;
            // A strict lower bound leaves exactly 20 dates, LastDay-19 through LastDay.
            QVERIFY(day.day > LastDay.addDays(-20) && day.day <= LastDay);
            QVERIFY(day.practiceMs > 0);
        }
        QVERIFY(practised.contains(LastDay));
        // Rest days only thin out the practised days; LastDay must still be one of them, as
        // checked above.
        if (restDays)
            QVERIFY(practised.size() < 20);
        else
            QCOMPARE(practised.size(), 20);
        QCOMPARE(strokes, qint64(practised.size()) * 4 * 25);
        QCOMPARE(reader.runCount(profile), qint64(practised.size()) * 4);
        // Counting the stroke rows themselves ties the stroke table to the day summaries.
        QCOMPARE(strokeTexts(reader).size(), strokes);
    }

    void theSameSeedGivesTheSameRecord()
    {
        QTemporaryDir folder;
        const RecordShape shape { 3, 5, 30, LastDay, false, 11 };
        // Records 0 and 1 share seed 11, and record 2 uses seed 12. Each holds 3 × 5 × 30 = 450
        // strokes.
        QStringList records[3];
        for (int i = 0; i < 3; ++i) {
            RecordShape seeded = shape;
            seeded.seed = i < 2 ? 11 : 12;
            const QString path = folder.filePath(QStringLiteral("%1.sqlite").arg(i));
            QCOMPARE(generateRecord(path, seeded).message(), QString());
            RecordReader reader(path);
            QVERIFY(reader.open());
            records[i] = strokeTexts(reader);
        }
        QCOMPARE(records[0].size(), 3 * 5 * 30);
        QCOMPARE(records[0], records[1]);
        QVERIFY(records[0] != records[2]);
    }

    // Both hands strike every letter, chords with their keys; some letters go wrong, and the
    // record gets better from the first days to the last.
    void thePracticeLooksReal()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("record.sqlite"));
        // 60 days of 10 runs of 100 strokes each: 60,000 strokes, enough for every letter to have
        // mistakes.
        QCOMPARE(generateRecord(path, { 60, 10, 100, LastDay, false, 1 }).message(), QString());
        RecordReader reader(path);
        QVERIFY(reader.open());
        const qint64 profile = reader.profiles()[0].id;

        const QList<LetterSummary> letters = reader.letters(profile, Window::KeyPractice);
        QCOMPARE(letters.size(), 52);
        for (const LetterSummary& letter : letters) {
            // A strict bound: every letter must have at least one wrong stroke.
            QVERIFY(letter.right < letter.strokes);
            QVERIFY(letter.meanReactionMs > 0);
            QVERIFY(letter.meanSpreadMs >= 0);
        }
        auto keysOf = [&](chords::Hand hand, QChar letter) {
            for (const LetterSummary& summary : letters) {
                if (summary.hand == hand && summary.letter == letter)
                    return summary.keys;
            }
            return QString();
        };
        QCOMPARE(keysOf(chords::Hand::Left, u'a'), QStringLiteral("A"));
        QCOMPARE(keysOf(chords::Hand::Left, u'm'), QStringLiteral("W+E"));
        QCOMPARE(keysOf(chords::Hand::Right, u'a'), QStringLiteral("J+K"));
        QCOMPARE(keysOf(chords::Hand::Right, u'j'), QStringLiteral("J"));
        QVERIFY(!reader.confusions(profile, Window::KeyPractice, 5).isEmpty());
        QVERIFY(!reader.letters(profile, Window::Article).isEmpty());

        // Compares the first ten days (LastDay-59 to LastDay-50) with the last ten (LastDay-9 to
        // LastDay).
        const QList<DaySummary> first
            = reader.days(profile, Window::KeyPractice, LastDay.addDays(-59), LastDay.addDays(-50));
        const QList<DaySummary> last
            = reader.days(profile, Window::KeyPractice, LastDay.addDays(-9), LastDay);
        // Strokes and right strokes are summed before dividing, so busier days weigh more than
        // they would in a mean of daily accuracies.
        auto accuracy = [](const QList<DaySummary>& days) {
            DaySummary sum;
            for (const DaySummary& day : days) {
                sum.strokes += day.strokes;
                sum.right += day.right;
            }
            return sum.accuracy();
        };
        QVERIFY(accuracy(last) > accuracy(first));

        // Both kinds must appear somewhere among the runs: at least one unfinished run, and at
        // least one run with a fixed speed above zero.
        bool unfinished = false, fixed = false;
        for (const RunRow& run : reader.runs(profile)) {
            unfinished = unfinished || !run.finished;
            fixed = fixed || run.speed > 0;
        }
        QVERIFY(unfinished);
        QVERIFY(fixed);
    }

    void aShapeWithoutALastDayIsRefused()
    {
        QTemporaryDir folder;
        // A default RecordShape has a null lastDay, and generateRecord must report failure rather
        // than pick a date.
        QVERIFY(!generateRecord(folder.filePath(QStringLiteral("record.sqlite")), {}).ok());
    }
};

// Builds the test without a GUI application, since the record and its reader need none.
QTEST_GUILESS_MAIN(TestGeneratedRecord)
#include "tst_generatedrecord.moc"
