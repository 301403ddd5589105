#include "editor/window/frmlexmend.h"
#include "ui/application.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Lexmend's command line: --help and --version only.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Lexmend 编码库编辑: edits the shuangpin and five-stroke code tables that Chordlet reads"));
    parser.addHelpOption();
    parser.addVersionOption();
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the application object, so that --help, --version and a wrong option need no
    // window system.
    {
        QCommandLineParser parser;
        describeOptions(parser);
        if (!parser.parse(argumentsOf(argc, argv))) {
            std::fprintf(stderr, "lexmend: %s\n", qPrintable(parser.errorText()));
            return 2;
        }
        if (!parser.positionalArguments().isEmpty()) {
            std::fprintf(stderr, "lexmend: Unexpected argument: %s\n",
                qPrintable(parser.positionalArguments().first()));
            return 2;
        }
        if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
            // The help names the program as the application has it.
            QCoreApplication app(argc, argv);
            QCommandLineParser named;
            describeOptions(named);
            std::fputs(qPrintable(named.helpText()), stdout);
            return 0;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            std::fputs("lexmend " CHORDLET_VERSION "\n", stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Lexmend"));
    ui::installTranslations(app);
    // The desktop entry that the window belongs to, as installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.chordlet.Lexmend"));
    auto* window = new editor::frmLexmend(ui::Environment::system());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->centreOnScreen();
    return QApplication::exec();
}
