// SPDX-License-Identifier: GPL-3.0-or-later
// How the course brings a letter back: a mistake puts it back in the first box, due within
// minutes; a run of right strokes on a letter that is due moves it a box up, due further away;
// right strokes before it is due move it nowhere; and the letters due before the day ends.
#include "keypractice/logic/course/repetition.h"

#include <QTest>

using namespace keypractice;

namespace {

const QDateTime Now(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
constexpr qint64 Day = 24 * 60 * 60;

} // namespace

class TestRepetition : public QObject {
    Q_OBJECT
private slots:
    void aStrokeMovesTheLetter_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("streak");
        QTest::addColumn<qint64>("dueIn"); // seconds from now; negative: due already
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("boxAfter");
        QTest::addColumn<int>("streakAfter");
        QTest::addColumn<qint64>("dueInAfter");

        const qint64 soon = Repetition::SoonSeconds;
        QTest::newRow("a mistake: the first box, soon")
            << 4 << 3 << 5 * Day << false << 0 << 0 << soon;
        QTest::newRow("right, the run not long enough") << 1 << 2 << -1LL << true << 1 << 3 << -1LL;
        QTest::newRow("the fifth right one in a row, due: a box up")
            << 1 << 4 << -1LL << true << 2 << 0 << 3 * Day;
        QTest::newRow("from the first box: a day") << 0 << 4 << 0LL << true << 1 << 0 << Day;
        QTest::newRow("not due yet: no step, however long the run")
            << 2 << 9 << 60LL << true << 2 << 10 << 60LL;
        QTest::newRow("the top box stays the top box")
            << Repetition::TopBox << 4 << -1LL << true << Repetition::TopBox << 0 << 60 * Day;
    }
    void aStrokeMovesTheLetter()
    {
        QFETCH(int, box);
        QFETCH(int, streak);
        QFETCH(qint64, dueIn);
        QFETCH(bool, right);
        record::CourseLetter letter = newCourseLetter(chords::Hand::Left, u'f', Now.addDays(-30));
        letter.box = box;
        letter.streak = streak;
        letter.due = Now.addSecs(dueIn);
        strikeLetter(letter, right, Now);
        QTEST(letter.box, "boxAfter");
        QTEST(letter.streak, "streakAfter");
        QTEST(Now.secsTo(letter.due), "dueInAfter");
        QCOMPARE(letter.lastPractised, Now);
        QCOMPARE(letter.strokes, 1);
        QCOMPARE(letter.right, right ? 1 : 0);
    }

    void aNewLetterIsDueAtOnce()
    {
        const record::CourseLetter letter = newCourseLetter(chords::Hand::Right, u'k', Now);
        QVERIFY(isDue(letter, Now));
        QCOMPARE(letter.box, 0);
        QVERIFY(!letter.known());
    }

    void lettersDueBeforeTheDayEnds()
    {
        const QDateTime localNoon(QDate(2026, 12, 14), QTime(12, 0));
        auto dueAt = [](const QDateTime& due) {
            record::CourseLetter letter;
            letter.due = due;
            return letter;
        };
        const QList<record::CourseLetter> letters { dueAt(localNoon.addDays(-2)),
            dueAt(localNoon.addSecs(3600)), dueAt(QDateTime(QDate(2026, 12, 14), QTime(23, 59))),
            dueAt(QDateTime(QDate(2026, 12, 15), QTime(0, 0))), dueAt(localNoon.addDays(3)) };
        QCOMPARE(record::dueToday(letters, localNoon), 3);
    }
};

QTEST_GUILESS_MAIN(TestRepetition)
#include "tst_repetition.moc"
