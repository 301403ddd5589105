// SPDX-License-Identifier: GPL-3.0-or-later
// A newcomer with an empty data folder, with real keys from the X server: the key practice window
// gives its notice and then offers the course; the learner accepts, goes through the introduction
// with Return, strikes its chord, starts the first lesson and strikes the items the course deals
// until the goal is met. Chordlet starts again on the same record: the course goes on at the
// second lesson.
#include "keypractice/window/course/coursewindow.h"
#include "keypractice/window/frmkey.h"
#include "platform/randomsource.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/tickcounter.h"
#include "platform/wallclock.h"
#include "record/testing/recordfolder.h"
#include "runfixture.h"
#include "ui/application.h"
#include "ui/testing/keyevents.h"

#include <QTest>

using namespace keypractice;
using ui::testing::XTestKeyboard;

namespace {

constexpr quint8 Return = 36;

// The X keycode of a letter key.
quint8 keycodeOf(int virtualKey)
{
    static const QByteArray rows[] = { "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM" };
    static const quint8 firsts[] = { 24, 38, 52 };
    for (int row = 0; row < 3; ++row) {
        const qsizetype at = rows[row].indexOf(char(virtualKey));
        if (at >= 0)
            return quint8(firsts[row] + at);
    }
    return 0;
}

// Down in order, up in reverse, and handled by the server before the next.
void strike(const QList<quint8>& keys)
{
    for (quint8 key : keys)
        XTestKeyboard::press(key);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        XTestKeyboard::release(*key);
    XTestKeyboard::sync();
}

// The keys of a one-hand letter as the chord table has them.
QList<quint8> keysOf(const CourseSession& course, QChar letter, chords::Hand hand)
{
    QList<quint8> keys;
    for (quint8 key : course.run().keyModel().keyboard().keysFor(letter, hand)) {
        if (key != 0)
            keys << keycodeOf(key);
    }
    return keys;
}

struct Chordlet {
    explicit Chordlet(record::testing::RecordFolder& folder)
        : record(folder.newSession())
        , environment { &folder.dialogs, &ticks, &random, QStringLiteral(CHORDLET_ASSETS) }
    {
    }

    std::unique_ptr<CourseWindow> openCourse()
    {
        auto window = std::make_unique<CourseWindow>(environment, &record, clock,
            courseMaterial(
                { environment.dataFolder, environment.folderOf(QStringLiteral("Spellfile")) },
                codetables::ShuangpinScheme::Ziranma));
        window->fitToScreen();
        window->show();
        window->activateWindow();
        return window;
    }

    record::RecordSession& record;
    platform::SystemTickCounter ticks;
    platform::SystemWallClock clock;
    platform::TimeOfDayRandom random;
    ui::Environment environment;
};

} // namespace

class TestCourseX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CHORDLET_REQUIRE_XTEST();
        QVERIFY(ui::enableDetectableAutoRepeat());
    }

    void aNewcomerMeetsTheFirstLessonAndComesBackToTheSecond()
    {
        record::testing::RecordFolder folder; // an empty data folder of the learner's
        {
            Chordlet chordlet(folder);
            folder.dialogs.answerNext(platform::MessageAnswer::Ok); // the start-up notice
            folder.dialogs.answerNext(platform::MessageAnswer::Yes); // the offer
            RecordingSpeaker speaker;
            frmKey keyPractice(chordlet.environment, &chordlet.record, &speaker);
            keyPractice.setVoiceShutdown([] {});
            keyPractice.show();
            std::unique_ptr<CourseWindow> window;
            offerCourseOnce(
                chordlet.record, folder.dialogs, [&] { window = chordlet.openCourse(); });
            QTRY_VERIFY(window);
            QCOMPARE(folder.dialogs.messages.size(), 2);
            QCOMPARE(folder.dialogs.messages.last().text, courseOffer().text);
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            CourseSession& course = window->course();
            QCOMPARE(course.display().page, CoursePage::Introduction);

            // Return through the introduction to its chord, then the chord itself.
            while (course.display().introStep + 1 < course.display().introSteps) {
                const int step = course.display().introStep;
                strike({ Return });
                QTRY_COMPARE(course.display().introStep, step + 1);
            }
            QTRY_VERIFY(course.takesKeys());
            const FirstChord chord = firstChord(course.run().keyModel().keyboard());
            strike(keysOf(course, chord.letter, chords::Hand::Left));
            QTRY_VERIFY(course.display().firstChordStruck);

            // The first lesson, started with Return, its items struck as the course shows them.
            strike({ Return });
            QTRY_COMPARE(course.display().page, CoursePage::Lesson);
            QCOMPARE(course.display().shown, 0);
            strike({ Return });
            QTRY_VERIFY(course.takesKeys());
            int strokes = 0;
            while (course.takesKeys() && strokes < 200) {
                const int done = course.run().running() ? course.run().doneCount() : 0;
                const QString item = course.items()[course.run().itemOnShow()].stroke;
                strike(keysOf(course, item[0], chords::Hand::Left));
                QTRY_VERIFY((course.run().running() && course.run().doneCount() > done)
                    || !course.takesKeys());
                ++strokes;
            }
            QTRY_COMPARE(course.display().page, CoursePage::Report);
            QVERIFY2(course.display().report.met, qPrintable(course.display().report.figures));
            QCOMPARE(course.display().lessons[1].state, LessonState::Open);
            chordlet.record.waitForWrites();
        }
        // Chordlet again, on the same record: no offer, and the second lesson is on show.
        Chordlet again(folder);
        std::unique_ptr<CourseWindow> window = again.openCourse();
        const CourseDisplay& shown = window->course().display();
        QCOMPARE(shown.page, CoursePage::Lesson);
        QCOMPARE(shown.shown, 1);
        QCOMPARE(shown.lessons[0].state, LessonState::Met);
        QCOMPARE(shown.lessons[1].state, LessonState::Open);
        bool offered = false;
        again.record.whenCourseOfferDue([&offered] { offered = true; });
        again.record.waitForWrites();
        QCoreApplication::processEvents();
        QVERIFY(!offered);
    }
};

QTEST_MAIN(TestCourseX11)
#include "tst_course_x11.moc"
