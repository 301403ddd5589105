// SPDX-License-Identifier: GPL-3.0-or-later
// The course as a learner goes through it, on the practice record: the introduction until its
// chord is struck, the first lesson with the keys of unknown letters shown and hidden once known,
// shown again after a mistake, its letters coming in one by one; its goal met, the next lesson
// open for a new session on the same record; a locked lesson only after the learner agrees to
// skip; and a lesson stopped part way reported unmet.
#include "keypractice/logic/course/coursesession.h"
#include "keypractice/logic/course/coursesources.h"
#include "record/testing/recordfolder.h"

#include <QTest>

using namespace keypractice;
using chords::Hand;
using record::testing::RecordFolder;

namespace {

CourseMaterial shippedMaterial()
{
    return courseMaterial({ QStringLiteral(CHORDLET_ASSETS),
                              QStringLiteral(CHORDLET_ASSETS) + QStringLiteral("/Spellfile") },
        codetables::ShuangpinScheme::Ziranma);
}

// Answers the course's questions as the test says, and counts its changes.
class Answers final : public CourseListener {
public:
    bool agree = false;
    QStringList asked;
    void courseChanged(CourseParts) override { }
    void runDisplayChanged(DisplayParts) override { }
    void keyPictureChanged(int) override { }
    void openArticleWindow(const QString&) override { }
    void openInputMethodSetUp() override { }
    void showError(const QString& text) override { asked << text; }
    void showNotice(const QString& text) override { asked << text; }
    bool confirm(const QString& question) override
    {
        asked << question;
        return agree;
    }
};

struct Learner {
    RecordFolder& folder;
    platform::testing::ScriptedRandom random { { 0.1, 0.7, 0.4, 0.9, 0.2, 0.55 } };
    Answers answers;
    std::unique_ptr<CourseSession> course;

    explicit Learner(RecordFolder& record)
        : folder(record)
    {
        CourseMaterial material = shippedMaterial();
        course = std::make_unique<CourseSession>(std::move(material.plan),
            std::move(material.introduction), material.firstChord,
            CourseServices { folder.ticks, folder.clock, random, &folder.newSession() });
        course->setListener(&answers);
        course->start();
    }

    // The keys of `letters` struck as one stroke (the left hand's keys first), `ms` after the
    // last.
    void strike(const QString& stroke, chords::KeyMode hands, quint32 ms = 400)
    {
        const chords::ChordKeyboard& keyboard = course->run().keyModel().keyboard();
        QList<int> keys;
        for (qsizetype i = 0; i < stroke.size(); ++i) {
            const Hand hand
                = hands == chords::KeyMode::RightHand || (i == 1) ? Hand::Right : Hand::Left;
            for (quint8 key : keyboard.keysFor(stroke[i], hand)) {
                if (key != 0)
                    keys << key;
            }
        }
        folder.ticks.advance(ms);
        folder.clock.advance(ms);
        for (int key : keys)
            course->keyDown(key, folder.ticks.now());
        for (int key : keys)
            course->keyUp(key);
    }

    // The item on show, as the course dealt it.
    QString itemOnShow() const { return course->items()[course->run().itemOnShow()].stroke; }
    bool ringed() const
    {
        const auto& rings = course->run().display().ShpPos;
        return std::any_of(
            rings.begin(), rings.end(), [](const RingMark& ring) { return ring.visible; });
    }
};

} // namespace

class TestCourseSession : public QObject {
    Q_OBJECT
private slots:
    void aNewcomerMeetsTheFirstLessonAndFindsTheSecondOpen()
    {
        RecordFolder folder;
        {
            Learner learner(folder);
            CourseSession& course = *learner.course;
            QCOMPARE(course.display().page, CoursePage::Introduction);
            // Through the pages to the chord, which waits for its keys.
            while (course.display().introStep + 1 < course.display().introSteps)
                course.introNext();
            QVERIFY(course.takesKeys());
            QVERIFY(!course.display().firstChordStruck);
            learner.strike(QStringLiteral("y"), chords::KeyMode::LeftHand);
            QVERIFY(course.display().firstChordStruck);
            course.introNext();
            QCOMPARE(course.display().page, CoursePage::Lesson);
            QCOMPARE(course.display().shown, 0);

            course.startLesson();
            QVERIFY(course.takesKeys());
            // An unknown letter shows its key.
            QVERIFY(learner.ringed());
            QString brought;
            bool hiddenOnceKnown = false;
            bool shownAfterMistake = false;
            int strokes = 0;
            while (course.takesKeys() && strokes < 200) {
                const QString item = learner.itemOnShow();
                // Every letter starts unknown with its key shown: no ring, a letter now known.
                hiddenOnceKnown = hiddenOnceKnown || !learner.ringed();
                // One mistake on a known letter, halfway: its key is shown again.
                if (strokes == 30 && !learner.ringed()) {
                    learner.strike(
                        item == QStringLiteral("f") ? QStringLiteral("d") : QStringLiteral("f"),
                        chords::KeyMode::LeftHand);
                    shownAfterMistake = learner.ringed();
                    ++strokes;
                    continue;
                }
                learner.strike(item, chords::KeyMode::LeftHand);
                ++strokes;
                brought = course.display().lettersText;
            }
            QVERIFY(hiddenOnceKnown);
            QVERIFY(shownAfterMistake);
            QCOMPARE(course.display().page, CoursePage::Report);
            QVERIFY2(course.display().report.met, qPrintable(course.display().report.figures));
            QVERIFY(!brought.contains(QStringLiteral("待加入")));
            QCOMPARE(course.display().lessons[0].state, LessonState::Met);
            QCOMPARE(course.display().lessons[1].state, LessonState::Open);
        }
        // A new session on the same record: the second lesson is where the learner goes on.
        Learner again(folder);
        QCOMPARE(again.course->display().page, CoursePage::Lesson);
        QCOMPARE(again.course->display().shown, 1);
        QCOMPARE(again.course->display().lessons[0].state, LessonState::Met);
        QCOMPARE(again.course->display().lessons[2].state, LessonState::Locked);
        QCOMPARE(again.course->progress().letters.size(), 4);
        for (const record::CourseLetter& letter : again.course->progress().letters)
            QVERIFY(letter.known());
    }

    void aLockedLessonOpensOnlyWhenTheLearnerSkipsAhead()
    {
        RecordFolder folder;
        Learner learner(folder);
        CourseSession& course = *learner.course;
        course.chooseLesson(5);
        QCOMPARE(learner.answers.asked.size(), 1);
        QCOMPARE(course.display().page, CoursePage::Introduction);
        learner.answers.agree = true;
        course.chooseLesson(5);
        QCOMPARE(course.display().page, CoursePage::Lesson);
        QCOMPARE(course.display().shown, 5);
        // Open lessons open without a question.
        course.chooseLesson(0);
        QCOMPARE(learner.answers.asked.size(), 2);
        QCOMPARE(course.display().shown, 0);
    }

    void aLessonStoppedPartWayIsReportedUnmet()
    {
        RecordFolder folder;
        Learner learner(folder);
        CourseSession& course = *learner.course;
        course.chooseLesson(0);
        course.startLesson();
        for (int i = 0; i < 5; ++i)
            learner.strike(learner.itemOnShow(), chords::KeyMode::LeftHand);
        course.stopLesson();
        QCOMPARE(course.display().page, CoursePage::Report);
        QVERIFY(!course.display().report.met);
        QCOMPARE(course.display().report.items.size(), 5);
        QCOMPARE(course.display().lessons[0].state, LessonState::Open);
        // The letters struck keep their repetition all the same.
        folder.session->waitForWrites();
        QVERIFY(!folder.session->courseProgress()->letters.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCourseSession)
#include "tst_coursesession.moc"
