// SPDX-License-Identifier: GPL-3.0-or-later
// Shows "在其他程序中使用双打" with the system's front ends, to look at:
//   ime_setup_window_driver [chart] [end] [dark] [install]
//     chart: the chord table's own window too; end: scrolled to the chart at the end;
//     dark: Fusion with a dark palette; install: presses 把双打方案装进输入法 once shown
#include "ime/system/systemfrontends.h"
#include "ime/window/imesetupwindow.h"
#include "platform/wallclock.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>

namespace {

// A dark palette as desktops give it (qt6ct's "darker" scheme, more or less).
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return palette;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    ime::SystemFrontEnds frontEnds;
    ui::ModalDialogs dialogs;
    const platform::SystemWallClock clock;
    ime::ImeSetupWindow window(frontEnds, dialogs, clock);
    window.show();
    if (arguments.contains(QStringLiteral("end")))
        QTimer::singleShot(500, &window, [&window] {
            QScrollBar* bar = window.findChild<QScrollArea*>()->verticalScrollBar();
            bar->setValue(bar->maximum());
        });
    if (arguments.contains(QStringLiteral("chart")))
        window.findChild<QPushButton*>(QStringLiteral("chartButton"))->click();
    if (arguments.contains(QStringLiteral("install")))
        QTimer::singleShot(1000, &window, [&window] {
            window.findChild<QPushButton*>(QStringLiteral("installButton"))->click();
        });
    return QApplication::exec();
}
