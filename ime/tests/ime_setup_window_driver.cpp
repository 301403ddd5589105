// SPDX-License-Identifier: GPL-3.0-or-later
// Shows "在其他程序中使用双打" with the system's front ends, to look at:
//   ime_setup_window_driver [chart] [install]
//     chart: the chord table's own window too; install: presses 把双打方案装进输入法 once shown
#include "ime/system/systemfrontends.h"
#include "ime/window/imesetupwindow.h"
#include "platform/wallclock.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    ime::SystemFrontEnds frontEnds;
    ui::ModalDialogs dialogs;
    const platform::SystemWallClock clock;
    ime::ImeSetupWindow window(frontEnds, dialogs, clock);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("chart")))
        window.findChild<QPushButton*>(QStringLiteral("chartButton"))->click();
    if (QApplication::arguments().contains(QStringLiteral("install")))
        QTimer::singleShot(1000, &window, [&window] {
            window.findChild<QPushButton*>(QStringLiteral("installButton"))->click();
        });
    return QApplication::exec();
}
