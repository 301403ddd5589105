// SPDX-License-Identifier: GPL-3.0-or-later
// The course in the practice record: attempts at a lesson keep the first time its goal was met and
// the best figures of all; letters are kept as last written; the offer's answer once; a record of
// the version before the course gains its tables and keeps its runs; a profile takes its course
// with it when deleted; and a reader of a read-only copy sees what the session wrote.
#include "record/course.h"
#include "record/internal/schema.h"
#include "record/reader.h"
#include "record/testing/recordfolder.h"
#include "record/testing/recordquery.h"

#include <QSqlQuery>
#include <QTest>

using namespace record;
using record::testing::RecordFolder;
using record::testing::scalar;

namespace {

CourseLetter letter(chords::Hand hand, QChar name, int box, const QDateTime& at)
{
    return { hand, name, box, 2, 7, 6, at, at.addDays(box), box > 0 ? at : QDateTime() };
}

// A record as the version before the course wrote it: the current tables without the course's,
// and a run of key practice.
void writeVersionBefore(RecordFolder& folder)
{
    RecordSession& session = folder.newSession();
    QVERIFY(session.open());
    const auto run = session.beginRun({});
    session.appendStrokes(run, 1, { StoredStroke {} }, 1000);
    session.finishRun(run, RunEnd::counted(1, 0), 1000);
    session.waitForWrites();
    folder.session.reset();
    RecordConnection connection(folder.recordPath());
    QVERIFY(connection.db().open());
    QSqlQuery query(connection.db());
    for (const char* sql : { "DROP TABLE open_runs", "DROP TABLE course_lessons",
             "DROP TABLE course_letters", "DROP TABLE course_offers", "PRAGMA user_version = 4" })
        QVERIFY2(query.exec(QLatin1String(sql)), sql);
}

} // namespace

class TestCourse : public QObject {
    Q_OBJECT
private slots:
    void attemptsKeepTheFirstMeetingAndTheBestFigures()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        const QDateTime first = folder.clock.nowUtc();
        session.recordCourseAttempt({ "own-left-1", 1, "左手本键:f d s a", false, 80.0, 25.0 }, {});
        session.recordCourseAttempt({ "own-left-1", 1, "左手本键:f d s a", true, 95.0, 20.0 }, {});
        session.waitForWrites();
        folder.clock.set(first.addDays(1));
        // Worse figures later, and met again: the first meeting and the best figures stay.
        session.recordCourseAttempt({ "own-left-1", 2, "左手本键:f d s", true, 85.0, 40.0 }, {});
        session.waitForWrites();

        const std::optional<CourseProgress> progress = session.courseProgress();
        QVERIFY(progress);
        QCOMPARE(progress->lessons.size(), 1);
        const CourseLesson& lesson = progress->lessons.first();
        QCOMPARE(lesson.attempts, 3);
        QCOMPARE(lesson.metAt, first);
        QCOMPARE(lesson.bestAccuracy, std::optional<double>(95.0));
        QCOMPARE(lesson.bestPerMinute, std::optional<double>(40.0));
        // The number and title the plan has now.
        QCOMPARE(lesson.number, 2);
        QCOMPARE(lesson.title, QStringLiteral("左手本键:f d s"));
    }

    void lettersAreKeptAsLastWrittenPerHand()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        const QDateTime now = folder.clock.nowUtc();
        const CourseLetter leftF = letter(chords::Hand::Left, u'f', 1, now);
        const CourseLetter rightF = letter(chords::Hand::Right, u'f', 0, now);
        session.recordCourseAttempt({}, { leftF, rightF });
        CourseLetter later = leftF;
        later.box = 3;
        later.due = now.addDays(7);
        session.recordCourseAttempt({}, { later });
        session.waitForWrites();

        const std::optional<CourseProgress> progress = session.courseProgress();
        QVERIFY(progress);
        QVERIFY(progress->lessons.isEmpty());
        QCOMPARE(progress->letters.size(), 2);
        QCOMPARE(*progress->letter(chords::Hand::Left, u'f'), later);
        QCOMPARE(*progress->letter(chords::Hand::Right, u'f'), rightF);
        QVERIFY(!progress->letter(chords::Hand::Right, u'f')->known());
    }

    void theOfferIsDueOnceOnAProfileThatHasNotPractised()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        int offered = 0;
        session.whenCourseOfferDue([&offered] { ++offered; });
        QTRY_COMPARE(offered, 1);
        session.answerCourseOffer(false);
        session.waitForWrites();
        QCOMPARE(session.courseProgress()->offerAccepted, std::optional<bool>(false));

        // Not again once answered, in this session or the next.
        session.whenCourseOfferDue([&offered] { ++offered; });
        RecordSession& next = folder.newSession();
        next.whenCourseOfferDue([&offered] { ++offered; });
        next.waitForWrites();
        QCoreApplication::processEvents();
        QCOMPARE(offered, 1);
    }

    void theOfferIsNotDueAfterPractice()
    {
        RecordFolder folder;
        writeVersionBefore(folder);
        RecordSession& session = folder.newSession();
        bool offered = false;
        session.whenCourseOfferDue([&offered] { offered = true; });
        session.waitForWrites();
        QCoreApplication::processEvents();
        QVERIFY(!offered);
        QVERIFY(session.courseProgress()->practised);
    }

    void aRecordOfTheVersionBeforeGainsTheCourse()
    {
        RecordFolder folder;
        writeVersionBefore(folder);
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), 4);
        // Read as it is, before any session migrates it: an empty course.
        RecordReader before(folder.recordPath());
        QVERIFY(before.open());
        const auto profile = before.currentProfile();
        QVERIFY(profile);
        QVERIFY(before.courseProgress(*profile)->lessons.isEmpty());

        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("PRAGMA user_version")), SchemaVersion);
        QCOMPARE(scalar(folder.recordPath(), QStringLiteral("SELECT COUNT(*) FROM strokes")), 1);
        session.recordCourseAttempt({ "intro", 0, "入门介绍", true, {}, {} }, {});
        session.waitForWrites();
        RecordReader after(folder.recordPath());
        QVERIFY(after.open());
        const std::optional<CourseProgress> progress = after.courseProgress(*profile);
        QVERIFY(progress);
        QVERIFY(progress->lesson(QStringLiteral("intro"))->met());
        QVERIFY(progress->practised);
    }

    void aDeletedProfileTakesItsCourseWithIt()
    {
        RecordFolder folder;
        RecordSession& session = folder.newSession();
        QVERIFY(session.open());
        const std::optional<qint64> second = session.addProfile(QStringLiteral("第二"));
        QVERIFY(second);
        QVERIFY(session.setCurrentProfile(*second));
        session.recordCourseAttempt({ "own-left-1", 1, "x", true, 90.0, 30.0 },
            { letter(chords::Hand::Left, u'a', 1, folder.clock.nowUtc()) });
        session.answerCourseOffer(true);
        session.waitForWrites();
        QVERIFY(session.deleteProfile(*second).ok());
        for (const char* table : { "course_lessons", "course_letters", "course_offers" })
            QCOMPARE(scalar(folder.recordPath(),
                         QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
                0);
    }
};

QTEST_GUILESS_MAIN(TestCourse)
#include "tst_course.moc"
