#include "article/window/frmword.h"
#include "keycheck/window/keycheckwindow.h"
#include "keypractice/window/frmkey.h"
#include "platform/wallclock.h"
#include "programs/chordlet/commandline.h"
#include "record/recordfile.h"
#include "record/session.h"
#include "stats/window/statswindow.h"
#include "ui/application.h"
#include "ui/translations.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <functional>

namespace {

// The statistics window "练习记录": one at a time, brought to the front when asked for again.
class RecordWindow {
public:
    RecordWindow(record::RecordSession& session, const platform::WallClock& clock,
        platform::Dialogs& dialogs)
        : m_session(session)
        , m_clock(clock)
        , m_dialogs(dialogs)
    {
    }
    // Before the record it reads goes.
    ~RecordWindow() { delete m_window.data(); }
    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;

    void show()
    {
        if (!m_window) {
            m_window = new stats::StatsWindow(m_session, m_clock, m_dialogs);
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }

private:
    record::RecordSession& m_session;
    const platform::WallClock& m_clock;
    platform::Dialogs& m_dialogs;
    QPointer<stats::StatsWindow> m_window;
};

// The keyboard check "键盘检测": one at a time, brought to the front when asked for again.
class KeyCheckWindow {
public:
    explicit KeyCheckWindow(const ui::Environment& environment)
        : m_environment(environment)
    {
    }
    // Before the record it writes to goes.
    ~KeyCheckWindow() { delete m_window.data(); }
    KeyCheckWindow(const KeyCheckWindow&) = delete;
    KeyCheckWindow& operator=(const KeyCheckWindow&) = delete;

    void show()
    {
        const bool opened = !m_window;
        if (opened) {
            m_window = new keycheck::KeyboardCheckWindow(m_environment);
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_window->show();
        if (opened)
            m_window->centreOnScreen();
        m_window->raise();
        m_window->activateWindow();
    }

private:
    ui::Environment m_environment;
    QPointer<keycheck::KeyboardCheckWindow> m_window;
};

// The two practice windows of Chordlet take turns: "文章练习" closes the key practice window for
// the article window, whose "关闭" brings a new key practice window back. Either shows the
// statistics window beside it; the key practice window, the keyboard check too.
void showKeyPractice(
    const ui::Environment& environment, RecordWindow& records, KeyCheckWindow& checks);

void showArticle(const ui::Environment& environment, RecordWindow& records, KeyCheckWindow& checks)
{
    auto* window = new article::frmWord(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &article::frmWord::keyPracticeRequested, window,
        [environment, &records, &checks] { showKeyPractice(environment, records, checks); });
    QObject::connect(
        window, &article::frmWord::recordRequested, window, [&records] { records.show(); });
    window->show();
}

void showKeyPractice(
    const ui::Environment& environment, RecordWindow& records, KeyCheckWindow& checks)
{
    auto* window = new keypractice::frmKey(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &keypractice::frmKey::articleRequested, window,
        [environment, &records, &checks] { showArticle(environment, records, checks); });
    QObject::connect(
        window, &keypractice::frmKey::recordRequested, window, [&records] { records.show(); });
    QObject::connect(
        window, &keypractice::frmKey::keyboardCheckRequested, window, [&checks] { checks.show(); });
    window->show();
    window->centreOnScreen();
}

} // namespace

int main(int argc, char* argv[])
{
    const ui::ApplicationChoices choices = ui::prepareApplication(argc, argv);
    // Made first, so that it takes Qt's own options out of the command line.
    QApplication app(argc, argv);
    ui::installTranslations(app);
    const chordlet::CommandLine command = chordlet::parseCommandLine(QApplication::arguments());
    switch (command.action) {
    case chordlet::CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(chordlet::helpText()), stdout);
        return 0;
    case chordlet::CommandLine::Action::ShowHelpAll:
        chordlet::showHelpAll(QApplication::arguments());
    case chordlet::CommandLine::Action::ShowVersion:
        std::fputs(qPrintable(chordlet::versionText()), stdout);
        return 0;
    case chordlet::CommandLine::Action::Refuse:
        std::fprintf(stderr, "chordlet: %s\n", qPrintable(command.error));
        return 2;
    case chordlet::CommandLine::Action::ExportRecord:
        return chordlet::exportRecordTo(command.exportFolder);
    case chordlet::CommandLine::Action::ShowRecord:
    case chordlet::CommandLine::Action::Practise: break;
    }
    if (choices.noDisplay) {
        std::fprintf(stderr, "chordlet: %s\n", qPrintable(ui::noDisplayText()));
        return 1;
    }

    ui::setUpApplication(app, QStringLiteral("Chordlet"), choices);
    // The desktop entry that the window belongs to, as installed.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHORDLET_APP_ID));
    ui::Environment environment = ui::Environment::system();
    if (!environment.dataFolderProblem.isEmpty())
        environment.dialogs->inform(environment.dataFolderProblem, platform::MessageIcon::Warning);
    const platform::SystemWallClock clock;
    record::RecordSession session(record::defaultRecordPath(), clock, *environment.dialogs);
    environment.record = &session;
    // Opened now, so that a record that cannot be used says so before practice begins, not at
    // its first key.
    (void)session.open();
    RecordWindow records(session, clock, *environment.dialogs);
    KeyCheckWindow checks(environment);
    if (command.action == chordlet::CommandLine::Action::ShowRecord)
        records.show();
    else
        showKeyPractice(environment, records, checks);
    return QApplication::exec();
}
