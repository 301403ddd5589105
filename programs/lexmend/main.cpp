// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/frmlexmend.h"
#include "platform/programfolder.h"
#include "platform/programoptions.h"
#include "ui/about.h"
#include "ui/application.h"
#include "ui/environment.h"
#include "ui/translations.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    const ui::ApplicationChoices choices = ui::prepareApplication(argc, argv);
    // Made first, so that it takes Qt's own options out of the command line.
    QApplication app(argc, argv);
    ui::installTranslations(app);
    // Lexmend's command line: the options every program has, and none of its own.
    platform::ProgramOptions options(
        QStringLiteral("编码库编辑(Lexmend):添加、删除、改动双打练习所用的双拼与五笔编码。"));
    using Request = platform::ProgramOptions::Request;
    const platform::Result<Request> request = options.parse(QApplication::arguments());
    if (!request) {
        std::fprintf(stderr, "lexmend: %s\n", qPrintable(request.message()));
        return 2;
    }
    switch (*request) {
    case Request::ShowHelp: std::fputs(qPrintable(options.helpText()), stdout); return 0;
    case Request::ShowHelpAll: options.showHelpAll(QApplication::arguments());
    case Request::ShowVersion: std::fputs("lexmend " CHORDLET_VERSION "\n", stdout); return 0;
    case Request::Run: break;
    }
    if (choices.noDisplay) {
        std::fprintf(stderr, "lexmend: %s\n", qPrintable(ui::noDisplayText()));
        return 1;
    }

    ui::setUpApplication(app, QStringLiteral("Lexmend"), choices);
    // The desktop entry that the window belongs to, as installed.
    QGuiApplication::setDesktopFileName(QStringLiteral(LEXMEND_APP_ID));
    const ui::Environment environment = ui::Environment::system();
    QCoreApplication::setApplicationVersion(QStringLiteral(CHORDLET_VERSION));
    ui::setAboutText({ QStringLiteral("编码库编辑 (Lexmend)"),
        QStringLiteral("添加、删除、改动双打练习所用的双拼与五笔编码。"),
        { { QStringLiteral("所编辑的编码库"),
              platform::resolveBelow(environment.dataFolder, QStringLiteral("code")) },
            { QStringLiteral("设置"), environment.settingsFile } },
        { { QStringLiteral("F1"), QStringLiteral("关于") },
            { QStringLiteral("Tab"), QStringLiteral("新字(词), 编码, 编码库, 添加, 删除, 改动") },
            { QStringLiteral("Alt+S"), QStringLiteral("双拼方案") },
            { QStringLiteral("Return, 空格"), QStringLiteral("按下有焦点的按钮") } } });
    if (!environment.dataFolderProblem.isEmpty())
        environment.dialogs->inform(environment.dataFolderProblem, platform::MessageIcon::Warning);
    if (!environment.dataFolderNotice.isEmpty())
        environment.dialogs->inform(environment.dataFolderNotice, platform::MessageIcon::None);
    auto* window = new editor::frmLexmend(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->centreOnScreen();
    return QApplication::exec();
}
