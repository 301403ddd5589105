// SPDX-License-Identifier: GPL-3.0-or-later
// An attempt at a lesson: a letter reaches the goal over its latest strokes (share right and time,
// a pause no measure of speed); a letter lesson starts with a letter of its own in play and two at
// least, brings the next letter in only when those in play reach the goal, and counts what the
// learner knew before; the attempt meets the goal when it was completed with every letter in, at
// the goal's accuracy and speed; the letters struck keep their repetition, known once at the goal.
#include "keypractice/logic/course/lessontracker.h"

#include <QTest>

using namespace keypractice;
using chords::Hand;

namespace {

const QDateTime Now(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);

Lesson leftLesson(const QStringList& fresh, const QStringList& review = {})
{
    Lesson lesson;
    lesson.kind = LessonKind::OwnKeys;
    lesson.hands = chords::KeyMode::LeftHand;
    lesson.goal = { 90, 30 }; // 2 s an item
    lesson.newUnits = fresh;
    for (const QString& letter : fresh)
        lesson.units << CourseUnit { letter, {} };
    for (const QString& letter : review)
        lesson.reviewUnits << CourseUnit { letter, {} };
    return lesson;
}

record::CourseProgress knowing(const QString& letters)
{
    record::CourseProgress progress;
    for (QChar letter : letters) {
        record::CourseLetter known;
        known.hand = Hand::Left;
        known.letter = letter;
        known.knownAt = Now.addDays(-1);
        known.due = Now.addDays(1);
        progress.letters << known;
    }
    return progress;
}

JudgedStroke leftStroke(QChar shown, QChar typed, qint64 ms)
{
    return { chords::KeyMode::LeftHand, { shown, {} }, { typed, {} }, shown == typed, ms };
}

QString lettersOf(const QList<QChar>& letters)
{
    QString text;
    for (QChar letter : letters)
        text += letter;
    return text;
}

} // namespace

class TestLessonTracker : public QObject {
    Q_OBJECT
private slots:
    void aLetterReachesTheGoal_data()
    {
        QTest::addColumn<QString>("strokes"); // r or w, each with its time in ms: "r900 w900"
        QTest::addColumn<bool>("reaches");
        QTest::newRow("three strokes are too few") << "r900 r900 r900" << false;
        QTest::newRow("four right in time") << "r900 r900 r900 r1900" << true;
        QTest::newRow("too slow on the average") << "r900 r900 r900 r6000" << false;
        QTest::newRow("one wrong of four: 75%") << "r900 w900 r900 r900" << false;
        QTest::newRow("a wrong one that has fallen out of the latest eight")
            << "w900 r900 r900 r900 r900 r900 r900 r900 r900" << true;
        QTest::newRow("one wrong in the latest ten: 87.5% of the latest eight")
            << "r900 r900 w900 r900 r900 r900 r900 r900 r900" << false;
        QTest::newRow("a pause is no measure of speed, the rest are")
            << "r900 r60000 r900 r900" << true;
        QTest::newRow("pauses alone measure nothing") << "r60000 r60000 r60000 r60000" << false;
    }
    void aLetterReachesTheGoal()
    {
        QFETCH(QString, strokes);
        QList<LetterStroke> list;
        for (const QString& stroke : strokes.split(u' '))
            list << LetterStroke { stroke[0] == u'r', stroke.mid(1).toLongLong() };
        QTEST(reachesGoal(list, { 90, 30 }), "reaches");
    }

    void aLessonStartsWithItsOwnLettersInPlay_data()
    {
        QTest::addColumn<QStringList>("fresh");
        QTest::addColumn<QStringList>("review");
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("inPlay");
        QTest::addColumn<QStringList>("waiting");
        const QStringList fdsa { "f", "d", "s", "a" };
        QTest::newRow("the first lesson: two letters") << fdsa << QStringList() << ""
                                                       << "fd" << QStringList({ "s", "a" });
        QTest::newRow("letters before, and the first new one")
            << QStringList({ "g", "r" }) << fdsa << "fdsa"
            << "fdsag" << QStringList({ "r" });
        QTest::newRow("a new letter known from an earlier attempt")
            << fdsa << QStringList() << "f"
            << "fd" << QStringList({ "s", "a" });
        QTest::newRow("all known: all in play") << fdsa << QStringList() << "fdsa"
                                                << "fdsa" << QStringList();
    }
    void aLessonStartsWithItsOwnLettersInPlay()
    {
        QFETCH(QStringList, fresh);
        QFETCH(QStringList, review);
        QFETCH(QString, known);
        const LessonTracker tracker(leftLesson(fresh, review), knowing(known));
        QTEST(lettersOf(tracker.inPlay()), "inPlay");
        QTEST(tracker.waiting(), "waiting");
    }

    void theNextLetterComesWhenThoseInPlayReachTheGoal()
    {
        LessonTracker tracker(leftLesson({ "f", "d", "s" }), {});
        // f at the goal alone brings nothing in: d is in play too and not yet at it.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!tracker.addStroke(leftStroke(u'f', u'f', 800), {}, Now));
        QVERIFY(tracker.knows(Hand::Left, u'f'));
        QVERIFY(!tracker.addStroke(leftStroke(u'd', u'd', 800), {}, Now));
        QVERIFY(!tracker.addStroke(leftStroke(u'd', u's', 800), {}, Now));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!tracker.addStroke(leftStroke(u'd', u'd', 800), {}, Now));
        // d's wrong stroke keeps it below 90% until it falls out of d's latest eight strokes.
        std::optional<QChar> cameIn;
        int more = 0;
        while (!cameIn && more < 20) {
            cameIn = tracker.addStroke(leftStroke(u'd', u'd', 800), {}, Now);
            ++more;
        }
        QCOMPARE(cameIn, std::optional<QChar>(u's'));
        QCOMPARE(more, 5);
        QCOMPARE(tracker.newest(), QChar(u's'));
        QVERIFY(tracker.waiting().isEmpty());
        QVERIFY(!tracker.knows(Hand::Left, u's'));
    }

    void theAttemptMeetsTheGoal_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("met");
        // 20 items, all letters in play: 20 right strokes and `wrong` wrong ones.
        QTest::newRow("at the goal") << 2 << 30000LL << true << true;
        QTest::newRow("too many wrong") << 3 << 30000LL << true << false;
        QTest::newRow("too slow") << 0 << 60000LL << true << false;
        QTest::newRow("stopped before the end") << 0 << 30000LL << false << false;
    }
    void theAttemptMeetsTheGoal()
    {
        QFETCH(int, wrong);
        QFETCH(qint64, elapsedMs);
        QFETCH(bool, completed);
        LessonTracker tracker(leftLesson({ "f", "d" }), {});
        for (int i = 0; i < wrong; ++i)
            tracker.addStroke(leftStroke(u'd', u'f', 800), {}, Now);
        for (int i = 0; i < 20; ++i)
            tracker.addStroke(leftStroke(i % 2 ? u'f' : u'd', i % 2 ? u'f' : u'd', 800), {}, Now);
        const LessonOutcome outcome = tracker.outcome(20, elapsedMs, completed);
        QTEST(outcome.met, "met");
        QCOMPARE(outcome.strokes, 20 + wrong);
        QCOMPARE(outcome.right, 20);
        QCOMPARE(*outcome.perMinute, 20 * 60000.0 / elapsedMs);
        // The first item took every wrong stroke before its right one.
        QCOMPARE(outcome.practised.size(), 20);
        QCOMPARE(outcome.practised.first().wrong.size(), qsizetype(wrong));
    }

    void aLetterStillToComeKeepsTheGoalUnmet()
    {
        LessonTracker tracker(leftLesson({ "f", "d", "s" }), {});
        for (int i = 0; i < 20; ++i)
            tracker.addStroke(leftStroke(u'f', u'f', 3000), {}, Now);
        const LessonOutcome outcome = tracker.outcome(20, 20000, true);
        QVERIFY(!outcome.met);
        QCOMPARE(outcome.waiting, QStringList { QStringLiteral("s") });
    }

    void theLettersStruckKeepTheirRepetition()
    {
        // Both hands: the left letter struck right, the right one wrong.
        Lesson lesson;
        lesson.kind = LessonKind::BothHands;
        lesson.hands = chords::KeyMode::BothHands;
        LessonTracker tracker(lesson, knowing(QStringLiteral("v")));
        tracker.addStroke(
            { chords::KeyMode::BothHands, { u'v', u's' }, { u'v', u'd' }, false, 900 },
            QStringLiteral("中"), Now);
        const QList<record::CourseLetter> letters = tracker.struckLetters();
        QCOMPARE(letters.size(), 2);
        QCOMPARE(letters[0].hand, Hand::Left);
        QCOMPARE(letters[0].right, 1);
        QVERIFY(letters[0].known());
        QCOMPARE(letters[1].hand, Hand::Right);
        QCOMPARE(letters[1].letter, QChar(u's'));
        QCOMPARE(letters[1].right, 0);
        QCOMPARE(letters[1].box, 0);
        const LessonOutcome outcome = tracker.outcome(0, 900, false);
        QCOMPARE(outcome.practised.first().text, QStringLiteral("中"));
        QCOMPARE(outcome.practised.first().wrong, QStringList { QStringLiteral("vd") });
    }
};

QTEST_GUILESS_MAIN(TestLessonTracker)
#include "tst_lessontracker.moc"
