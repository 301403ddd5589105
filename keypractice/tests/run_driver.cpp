// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the key practice window through whole practice runs and into the states worth a look, for
// measurements and screenshots. Message boxes are printed and answered OK, so that nothing waits
// for a person; the program folder is the build's, with the shipped practice texts.
//
//   keypractice_run_driver minute      a one-minute demonstration at 360 items a minute (360
//                                      items), offscreen unless QT_QPA_PLATFORM says otherwise;
//                                      exits when the run ends. Measure it with /usr/bin/time.
//   keypractice_run_driver hold-chord  on X11: both-hands practice with the keys marked, the
//                                      first item's chord struck and W+E, J+K held down through
//                                      XTest, for a screenshot; exits after 20 seconds.
//   keypractice_run_driver settings    the settings panel as the window loads; 20 seconds.
//   keypractice_run_driver file-frame  left-hand practice with the file frame open on the
//                                      left-hand practice texts; 20 seconds.
//   keypractice_run_driver file-run    the first left-hand practice text chosen from the list,
//                                      " 显示键位" ticked and the run started; 20 seconds.
//   keypractice_run_driver verdict     on X11: both-hands practice with 和击提示 and 错后提示
//                                      ticked; m a struck right with its last key 90 ms late,
//                                      then A with J+K for a b (K+L): the verdict line and the
//                                      keys shown after the mistake; 20 seconds.
//   keypractice_run_driver weak        a generated record of 60 days in the learner's record
//                                      (XDG_DATA_HOME; made when it is missing), left-hand
//                                      practice, 弱项练习 with "显示键位", the run started; 20 s.
//   keypractice_run_driver caption AB  both-hands practice on items AB (two characters, such as
//                                      l1 or Il), the run started: the caption shows "A B"; 20 s.
//   keypractice_run_driver report      on X11: a generated record of 30 days in the learner's
//                                      record (XDG_DATA_HOME; made when it is missing), then a
//                                      left-hand run of six items struck through XTest with two
//                                      mistakes, to its end: the report over the window; 20 s.
//   keypractice_run_driver recorded-run  offscreen: a free-practice run recorded into the
//                                      learner's practice record (XDG_DATA_HOME), W+E struck
//                                      every 100 ms for a minute; for killing it part way and
//                                      looking at what the record kept.
#include "keypractice/window/frmkey.h"
#include "platform/wallclock.h"
#include "record/recordfile.h"
#include "record/session.h"
#include "record/testing/generatedrecord.h"
#include "ui/application.h"
#include "ui/filelistbox.h"
#include "ui/testing/keyevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace keypractice;

namespace {

// Prints each message box and answers it OK (Yes to a question); cancels the open dialog and
// the folder choice.
class PrintingDialogs final : public platform::Dialogs {
public:
    platform::MessageAnswer message(const platform::MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return request.buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::Yes
                                                                  : platform::MessageAnswer::Ok;
    }
    platform::OpenFileResult openFile(const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

QStringList randomItems(int count, int length)
{
    platform::TimeOfDayRandom random;
    QStringList items;
    for (int i = 0; i < count; ++i) {
        QString item;
        for (int j = 0; j < length; ++j)
            item += QChar(u'a' + int(random.next() * 26));
        items << item;
    }
    return items;
}

void click(frmKey& window, const char* name)
{
    window.findChild<QAbstractButton*>(QLatin1String(name))->click();
}

// Ticks an option the window may have kept ticked from an earlier start.
void tick(frmKey& window, const char* name)
{
    auto* option = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (!option->isChecked())
        option->click();
}

int minuteAtFullSpeed(QApplication& app, frmKey& window)
{
    click(window, "OptSpeed(1)");
    window.findChild<QComboBox*>(QStringLiteral("cmbSpeed"))->activated(17);
    PracticeRun& run = window.practiceRun();
    run.setPracticeItems(chords::KeyMode::BothHands, randomItems(360, 2));
    click(window, "cmdShow");
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (!run.running()) {
            std::printf("%s, %s\n", qPrintable(run.display().lblCharCur),
                qPrintable(run.display().lblRight));
            app.quit();
        }
    });
    watch.start(1000);
    return QApplication::exec();
}

int holdChord(QApplication& app, frmKey& window)
{
    using ui::testing::XTestKeyboard;
    window.practiceRun().setPracticeItems(
        chords::KeyMode::BothHands, { "ma", "ab", "my", "ab", "ma" });
    tick(window, "ChkShowPos");
    click(window, "cmdStart");
    QTimer::singleShot(1000, &app, [&app] {
        if (!XTestKeyboard::available()) {
            std::fprintf(stderr, "hold-chord needs X11 with XTest\n");
            app.exit(1);
            return;
        }
        // m a: W+E with J+K; struck, then held again for the picture.
        for (quint8 keycode : { 25, 26, 44, 45 })
            XTestKeyboard::press(keycode);
        for (quint8 keycode : { 26, 45, 25, 44 })
            XTestKeyboard::release(keycode);
        for (quint8 keycode : { 25, 26, 44, 45 })
            XTestKeyboard::press(keycode);
    });
    QTimer::singleShot(20000, &app, [&app] {
        for (quint8 keycode : { 25, 26, 44, 45 })
            XTestKeyboard::release(keycode);
        app.quit();
    });
    return QApplication::exec();
}

int verdictAfterMistake(QApplication& app, frmKey& window)
{
    using ui::testing::XTestKeyboard;
    window.practiceRun().setPracticeItems(
        chords::KeyMode::BothHands, { "ma", "ab", "my", "ab", "ma" });
    tick(window, "verdictBox");
    tick(window, "hintAfterMistakeBox");
    click(window, "cmdStart");
    QTimer::singleShot(1000, &app, [&app] {
        if (!XTestKeyboard::available()) {
            std::fprintf(stderr, "verdict needs X11 with XTest\n");
            app.exit(1);
            return;
        }
        constexpr quint8 W = 25, E = 26, J = 44, K = 45, A = 38;
        // m a: W+E with J+K, K 90 ms after J.
        for (quint8 keycode : { W, E, J })
            XTestKeyboard::press(keycode);
        XTestKeyboard::pressAfter(K, 90);
        for (quint8 keycode : { W, E, J, K })
            XTestKeyboard::releaseAfter(keycode, 20);
        // a b struck as A with J+K: wrong, K+L types b.
        for (quint8 keycode : { A, J, K })
            XTestKeyboard::pressAfter(keycode, 200);
        for (quint8 keycode : { A, J, K })
            XTestKeyboard::releaseAfter(keycode, 20);
    });
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return QApplication::exec();
}

// A stroke that goes wrong every way at once, for the longest verdict line: begun before the
// stroke before was let go, the right hand left out, three keys too many on the left, struck
// apart.
int longVerdict(QApplication& app, frmKey& window)
{
    using ui::testing::XTestKeyboard;
    window.practiceRun().setPracticeItems(
        chords::KeyMode::BothHands, QStringList(5, QStringLiteral("ma")));
    tick(window, "verdictBox");
    click(window, "cmdStart");
    QTimer::singleShot(1000, &app, [&app] {
        if (!XTestKeyboard::available()) {
            std::fprintf(stderr, "long-verdict needs X11 with XTest\n");
            app.exit(1);
            return;
        }
        constexpr quint8 W = 25, E = 26, R = 27, A = 38, S = 39, D = 40, J = 44, K = 45;
        XTestKeyboard::press(J);
        XTestKeyboard::press(K);
        XTestKeyboard::releaseAfter(J, 20);
        XTestKeyboard::pressAfter(R, 20); // while K is still down
        XTestKeyboard::releaseAfter(R, 20);
        XTestKeyboard::releaseAfter(K, 20);
        for (quint8 keycode : { W, E, A, S, D })
            XTestKeyboard::pressAfter(keycode, 30);
        for (quint8 keycode : { W, E, A, S, D })
            XTestKeyboard::releaseAfter(keycode, 10);
    });
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return QApplication::exec();
}

// Left-hand practice with the file frame open; with `run`, the first file clicked and a run with
// the keys marked started.
int fileFrame(QApplication& app, frmKey& window, bool run)
{
    click(window, "OptKeyPos(1)");
    click(window, "cmdOpen");
    if (run) {
        auto* list = window.findChild<ui::FileListBox*>(QStringLiteral("mFile"));
        if (list->count() == 0) {
            std::fprintf(stderr, "no practice texts in %s\n", qPrintable(list->folder()));
            return 1;
        }
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        std::printf(
            "%s: %d items\n", qPrintable(list->item(0)->text()), window.practiceRun().itemCount());
        tick(window, "ChkShowPos");
        click(window, "cmdStart");
    }
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return QApplication::exec();
}

// A recorded left-hand run of m p i m p i struck with two mistakes, p as m and m as p, a stroke
// every 400 ms, to its end: the report comes up over the window.
int runWithReport(QApplication& app, frmKey& window)
{
    using ui::testing::XTestKeyboard;
    if (!XTestKeyboard::available()) {
        std::fprintf(stderr, "report needs X11 with XTest\n");
        return 1;
    }
    window.practiceRun().setPracticeItems(
        chords::KeyMode::LeftHand, { "m", "p", "i", "m", "p", "i" });
    click(window, "cmdStart");
    constexpr quint8 W = 25, E = 26, R = 27;
    static const QList<QList<quint8>> Strokes { { W, E }, { W, E }, { W, R }, { R, E }, { W, R },
        { W, E }, { W, R }, { R, E } };
    // Struck in real time, so that the run's clock sees them apart.
    QTimer strokes;
    qsizetype next = 0;
    QObject::connect(&strokes, &QTimer::timeout, &app, [&] {
        if (next == Strokes.size()) {
            strokes.stop();
            return;
        }
        for (const quint8 key : Strokes[next])
            XTestKeyboard::press(key);
        for (const quint8 key : Strokes[next])
            XTestKeyboard::release(key);
        ++next;
    });
    strokes.start(400);
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return QApplication::exec();
}

// Strikes W+E (m) every 100 ms on a left-hand run of m's, recorded.
int recordedRun(QApplication& app, frmKey& window)
{
    PracticeRun& run = window.practiceRun();
    run.setPracticeItems(chords::KeyMode::LeftHand, QStringList(10000, QStringLiteral("m")));
    click(window, "cmdStart");
    QTimer strokes;
    QObject::connect(&strokes, &QTimer::timeout, &window, [&window] {
        constexpr quint32 W = 25, E = 26;
        ui::testing::sendKeyPress(&window, Qt::Key_W, W);
        ui::testing::sendKeyPress(&window, Qt::Key_E, E);
        ui::testing::sendKeyRelease(&window, Qt::Key_E, E);
        ui::testing::sendKeyRelease(&window, Qt::Key_W, W);
    });
    strokes.start(100);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QList<QByteArray> modes { "minute", "hold-chord", "settings", "file-frame", "file-run",
        "recorded-run", "verdict", "long-verdict", "weak", "caption", "report" };
    if (!modes.contains(mode)) {
        std::fprintf(stderr, "usage: keypractice_run_driver %s\n", modes.join('|').constData());
        return 2;
    }
    if ((mode == "minute" || mode == "recorded-run")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    PrintingDialogs dialogs;
    ui::Environment environment = ui::Environment::system();
    environment.dialogs = &dialogs;
    environment.dataFolder = QStringLiteral(CHORDLET_PROGRAM_DIR);
    const platform::SystemWallClock clock;
    platform::DialogPrompts prompts(dialogs);
    record::RecordSession session(record::defaultRecordPath(), clock, prompts);
    if ((mode == "weak" || mode == "report") && !QFile::exists(record::defaultRecordPath())) {
        const int days = mode == "weak" ? 60 : 30;
        const QString failed = record::testing::generateRecord(
            record::defaultRecordPath(), { days, 30, 100, QDate::currentDate(), true, 1 })
                                   .message();
        if (!failed.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failed));
            return 1;
        }
    }
    const bool recorded = mode == "recorded-run" || mode == "weak" || mode == "report";
    if (recorded)
        (void)session.open();
    frmKey window(environment, recorded ? &session : nullptr);
    QObject::connect(&window, &frmKey::programEndRequested, &app, &QApplication::quit);
    window.show();
    window.centreOnScreen();
    if (mode == "minute")
        return minuteAtFullSpeed(app, window);
    if (mode == "hold-chord")
        return holdChord(app, window);
    if (mode == "recorded-run")
        return recordedRun(app, window);
    if (mode == "verdict")
        return verdictAfterMistake(app, window);
    if (mode == "report")
        return runWithReport(app, window);
    if (mode == "long-verdict")
        return longVerdict(app, window);
    if (mode == "weak") {
        click(window, "OptKeyPos(1)");
        click(window, "weakButton");
        std::printf("%s\n", qPrintable(window.practiceRun().practiceItems().mid(0, 40).join(u' ')));
        std::fflush(stdout);
        tick(window, "ChkShowPos");
        click(window, "cmdStart");
        QTimer::singleShot(20000, &app, &QApplication::quit);
        return QApplication::exec();
    }
    if (mode == "caption") {
        const QString item = argc > 2 ? QString::fromUtf8(argv[2]) : QStringLiteral("l1");
        window.practiceRun().setPracticeItems(chords::KeyMode::BothHands, QStringList(6, item));
        click(window, "cmdStart");
    }
    if (mode == "settings" || mode == "caption") {
        QTimer::singleShot(20000, &app, &QApplication::quit);
        return QApplication::exec();
    }
    return fileFrame(app, window, mode == "file-run");
}
