// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QStyleFactory>
#include <QToolTip>

#include <csignal>

#if defined(CHORDLET_HAVE_X11)
#include <X11/XKBlib.h>
#endif

namespace ui {

bool enableDetectableAutoRepeat()
{
#if defined(CHORDLET_HAVE_X11)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    return supported == True;
#else
    return false;
#endif
}

ApplicationChoices prepareApplication(int argc, char* argv[])
{
    bool platformNamed = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    bool styleNamed = !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
    for (int i = 1; i < argc; ++i) {
        // Qt takes its options with one dash or two.
        QByteArrayView argument(argv[i]);
        if (argument.startsWith("--"))
            argument = argument.sliced(1);
        if (argument == "-platform" || argument == "-display")
            platformNamed = true;
        if (argument == "-style" || argument.startsWith("-style="))
            styleNamed = true;
    }
    const bool noDisplay = !platformNamed && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (noDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return { noDisplay, styleNamed };
}

QString noDisplayText()
{
    return QStringLiteral(
        "没有可用的显示:DISPLAY 与 WAYLAND_DISPLAY 都没有设置(或用 -platform 指定)");
}

void setUpApplication(QApplication& app, const QString& title, const ApplicationChoices& choices)
{
#if defined(SIGXFSZ)
    // A write beyond the file-size limit then fails like any other, and the save says why,
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The name, not the display name: Qt would append a display name to every window caption.
    QApplication::setApplicationName(title);
    if (!choices.styleNamed) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    }
    installFontSubstitutes();
    app.setFont(songti(9));
    // Tooltips show names whole (a file name too long for its list): l must not read as 1.
    QToolTip::setFont(songtiNames(9));
    enableDetectableAutoRepeat();
}

} // namespace ui
