// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the course window in the states worth a look, for screenshots at any screen and scale. The
// learner's data folder is a new temporary one; the course is struck through its logic with the
// build's shipped tables; the window stays 20 seconds (or saves itself as a picture and ends).
//
//   course_window_driver intro [PNG]    the introduction's page of chords, its demonstration on
//   course_window_driver lesson [PNG]   lesson 1 part way: two letters known, the newest with its
//                                       key ringed, a mistake's verdict under the caption
//   course_window_driver report [PNG]   lesson 1 to its end with two mistakes: the report with the
//                                       goal met and the items marked
#include "keypractice/window/course/coursewindow.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "record/session.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace keypractice;

namespace {

struct Driven {
    QTemporaryDir folder;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ManualTickCounter ticks { 1000 };
    platform::testing::ManualWallClock clock;
    platform::testing::ScriptedRandom random { { 0.3, 0.8, 0.1, 0.6, 0.45, 0.95, 0.2 } };
    record::RecordSession record { folder.filePath(QStringLiteral("record.sqlite")), clock,
        dialogs.prompts() };
    ui::Environment environment { &dialogs, &ticks, &random, QStringLiteral(CHORDLET_PROGRAM_DIR) };
    std::unique_ptr<CourseWindow> window;

    Driven()
    {
        window = std::make_unique<CourseWindow>(environment, &record, clock,
            courseMaterial(
                { environment.dataFolder, environment.folderOf(QStringLiteral("Spellfile")) },
                codetables::ShuangpinScheme::Ziranma));
        window->fitToScreen();
        window->show();
    }

    CourseSession& course() { return window->course(); }

    // One stroke of one hand's letter, 600 ms after the last.
    void strike(QChar letter, chords::Hand hand = chords::Hand::Left)
    {
        ticks.advance(600);
        clock.advance(600);
        const auto keys = course().run().keyModel().keyboard().keysFor(letter, hand);
        for (quint8 key : keys) {
            if (key != 0)
                course().keyDown(key, ticks.now());
        }
        for (quint8 key : keys) {
            if (key != 0)
                course().keyUp(key);
        }
    }

    void throughIntroduction()
    {
        while (course().display().introStep + 1 < course().display().introSteps)
            course().introNext();
        strike(u'y');
        course().introNext();
    }

    QChar itemOnShow() { return course().items()[course().run().itemOnShow()].stroke[0]; }

    // Lesson 1's items, right but for a mistake at the strokes `wrongAt`, `strokes` of them or to
    // the end.
    void strikeLesson(const QList<int>& wrongAt, int strokes = 1000)
    {
        course().startLesson();
        for (int i = 0; i < strokes && course().takesKeys(); ++i) {
            const QChar item = itemOnShow();
            strike(wrongAt.contains(i) ? (item == u'f' ? u'd' : u'f') : item);
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString state = arguments.value(1);
    Driven driven;
    if (state == QStringLiteral("intro")) {
        driven.course().introNext();
        driven.course().introNext();
    } else if (state == QStringLiteral("lesson")) {
        driven.throughIntroduction();
        driven.strikeLesson({ 13 }, 14);
    } else if (state == QStringLiteral("report")) {
        driven.throughIntroduction();
        driven.strikeLesson({ 12, 30 });
    } else {
        std::fputs("usage: course_window_driver intro|lesson|report [PNG]\n", stderr);
        return 2;
    }
    const QString picture = arguments.value(2);
    QTimer::singleShot(picture.isEmpty() ? 20000 : 2500, &app, [&] {
        if (!picture.isEmpty())
            driven.window->grab().save(picture);
        app.quit();
    });
    return QApplication::exec();
}
