#include "article/window/frmword.h"
#include "keypractice/window/frmkey.h"
#include "platform/wallclock.h"
#include "programs/chordlet/commandline.h"
#include "record/recordfile.h"
#include "record/session.h"
#include "ui/application.h"

#include <QApplication>

#include <cstdio>

namespace {

// The two windows of Chordlet take turns: "文章练习" closes the key practice window for the article
// window, whose "关闭" brings a new key practice window back.
void showKeyPractice(const ui::Environment& environment);

void showArticle(const ui::Environment& environment)
{
    auto* window = new article::frmWord(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &article::frmWord::keyPracticeRequested, window,
        [environment] { showKeyPractice(environment); });
    window->show();
}

void showKeyPractice(const ui::Environment& environment)
{
    auto* window = new keypractice::frmKey(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &keypractice::frmKey::articleRequested, window,
        [environment] { showArticle(environment); });
    window->show();
    window->centreOnScreen();
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    const chordlet::CommandLine command = chordlet::parseCommandLine(argumentsOf(argc, argv));
    switch (command.action) {
    case chordlet::CommandLine::Action::Refuse:
        std::fprintf(stderr, "chordlet: %s\n", qPrintable(command.error));
        return 2;
    case chordlet::CommandLine::Action::ExportRecord: {
        // No window system is needed, nor asked for.
        QCoreApplication app(argc, argv);
        return chordlet::exportRecordTo(command.exportFolder);
    }
    case chordlet::CommandLine::Action::ShowRecord:
    case chordlet::CommandLine::Action::Practise: break;
    }

    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    ui::Environment environment = ui::Environment::system();
    const platform::SystemWallClock clock;
    record::RecordSession session(record::defaultRecordPath(), clock, *environment.dialogs);
    environment.record = &session;
    // Opened now, so that a record that cannot be used says so before practice begins, not at
    // its first key.
    (void)session.open();
    showKeyPractice(environment);
    return QApplication::exec();
}
