// Runs the key practice window through whole practice runs, for measurements and screenshots.
//
//   keypractice_run_driver minute      a one-minute demonstration at 360 items a minute (360
//                                      items), offscreen unless QT_QPA_PLATFORM says otherwise;
//                                      exits when the run ends. Measure it with /usr/bin/time.
//   keypractice_run_driver hold-chord  on X11: both-hands practice with the keys marked, the
//                                      first item's chord struck and W+E, J+K held down through
//                                      XTest, for a screenshot; exits after 20 seconds.
#include "keypractice/frmkey.h"
#include "ui/application.h"
#include "ui/testing/keyevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <cstdio>

using namespace keypractice;

namespace {

QStringList randomItems(int count, int length)
{
    ui::TimeOfDayRandom random;
    QStringList items;
    for (int i = 0; i < count; ++i) {
        QString item;
        for (int j = 0; j < length; ++j)
            item += QChar(u'a' + int(random.next() * 26));
        items << item;
    }
    return items;
}

int minuteAtFullSpeed(QApplication& app, frmKey& window)
{
    window.findChild<QAbstractButton*>(QStringLiteral("OptSpeed(1)"))->click();
    window.findChild<QComboBox*>(QStringLiteral("cmbSpeed"))->activated(17);
    PracticeRun& run = window.practiceRun();
    run.setPracticeItems(KeyMode::BothHands, randomItems(360, 2));
    window.findChild<QAbstractButton*>(QStringLiteral("cmdShow"))->click();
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
    window.practiceRun().setPracticeItems(KeyMode::BothHands, { "ma", "ab", "my", "ab", "ma" });
    window.findChild<QAbstractButton*>(QStringLiteral("ChkShowPos"))->click();
    window.findChild<QAbstractButton*>(QStringLiteral("cmdStart"))->click();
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

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "minute" && mode != "hold-chord") {
        std::fprintf(stderr, "usage: keypractice_run_driver minute|hold-chord\n");
        return 2;
    }
    if (mode == "minute" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    frmKey window(ui::Environment::system());
    window.show();
    window.centreOnScreen();
    return mode == "minute" ? minuteAtFullSpeed(app, window) : holdChord(app, window);
}
