// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/window/frmword.h"
#include "ime/logic/schemas.h"
#include "ime/system/systemfrontends.h"
#include "ime/window/imesetupwindow.h"
#include "keycheck/window/keycheckwindow.h"
#include "keypractice/window/frmkey.h"
#include "platform/programfolder.h"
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

// The statistics window "练习记录": one at a time, brought to the front when asked for again and
// then read anew, so that it shows the practice since it was opened.
class StatsWindowHolder {
public:
    StatsWindowHolder(record::RecordSession& session, const platform::WallClock& clock,
        platform::Dialogs& dialogs)
        : m_session(session)
        , m_clock(clock)
        , m_dialogs(dialogs)
    {
    }
    // Before the record it reads goes.
    ~StatsWindowHolder() { delete m_window.data(); }
    StatsWindowHolder(const StatsWindowHolder&) = delete;
    StatsWindowHolder& operator=(const StatsWindowHolder&) = delete;

    void show()
    {
        if (m_window) {
            m_window->model().refresh();
        } else {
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
class KeyboardCheckWindowHolder {
public:
    explicit KeyboardCheckWindowHolder(const ui::Environment& environment)
        : m_environment(environment)
    {
    }
    // Before the record it writes to goes.
    ~KeyboardCheckWindowHolder() { delete m_window.data(); }
    KeyboardCheckWindowHolder(const KeyboardCheckWindowHolder&) = delete;
    KeyboardCheckWindowHolder& operator=(const KeyboardCheckWindowHolder&) = delete;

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

// "在其他程序中使用双打", the input method's set-up: one at a time, brought to the front when
// asked for again.
class InputMethodWindow {
public:
    InputMethodWindow(platform::Dialogs& dialogs, const platform::WallClock& clock)
        : m_dialogs(dialogs)
        , m_clock(clock)
    {
    }
    ~InputMethodWindow() { delete m_window.data(); }
    InputMethodWindow(const InputMethodWindow&) = delete;
    InputMethodWindow& operator=(const InputMethodWindow&) = delete;

    void show()
    {
        if (!m_window) {
            m_window = new ime::ImeSetupWindow(m_frontEnds,
                ime::shippedSchemaFolder(platform::programFolder()), m_dialogs, m_clock);
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }

private:
    platform::Dialogs& m_dialogs;
    const platform::WallClock& m_clock;
    ime::SystemFrontEnds m_frontEnds;
    QPointer<ime::ImeSetupWindow> m_window;
};

// The windows that either practice window shows beside it.
struct Companions {
    StatsWindowHolder& statsWindow;
    KeyboardCheckWindowHolder& keyboardCheckWindow;
    InputMethodWindow& inputMethod;
};

// The two practice windows of Chordlet take turns: "文章练习" closes the key practice window for
// the article window, whose "关闭" brings a new key practice window back. Either shows the
// statistics window and the input method's set-up beside it; the key practice window, the
// keyboard check too.
void showKeyPractice(const ui::Environment& environment, const Companions& companions);

void showArticle(const ui::Environment& environment, const Companions& companions)
{
    auto* window = new article::frmWord(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &article::frmWord::keyPracticeRequested, window,
        [environment, companions] { showKeyPractice(environment, companions); });
    QObject::connect(window, &article::frmWord::recordRequested, window,
        [companions] { companions.statsWindow.show(); });
    QObject::connect(window, &article::frmWord::inputMethodRequested, window,
        [companions] { companions.inputMethod.show(); });
    window->show();
}

void showKeyPractice(const ui::Environment& environment, const Companions& companions)
{
    auto* window = new keypractice::frmKey(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &keypractice::frmKey::articleRequested, window,
        [environment, companions] { showArticle(environment, companions); });
    QObject::connect(window, &keypractice::frmKey::recordRequested, window,
        [companions] { companions.statsWindow.show(); });
    QObject::connect(window, &keypractice::frmKey::keyboardCheckRequested, window,
        [companions] { companions.keyboardCheckWindow.show(); });
    QObject::connect(window, &keypractice::frmKey::inputMethodRequested, window,
        [companions] { companions.inputMethod.show(); });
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
    if (!environment.dataFolderNotice.isEmpty())
        environment.dialogs->inform(environment.dataFolderNotice, platform::MessageIcon::None);
    const platform::SystemWallClock clock;
    record::RecordSession session(record::defaultRecordPath(), clock, *environment.dialogs);
    environment.record = &session;
    // Opened now, so that a record that cannot be used says so before practice begins, not at
    // its first key; in the background, so that the window never waits for a record that another
    // program holds.
    session.openInBackground();
    StatsWindowHolder statsWindow(session, clock, *environment.dialogs);
    KeyboardCheckWindowHolder keyboardCheckWindow(environment);
    InputMethodWindow inputMethod(*environment.dialogs, clock);
    if (command.action == chordlet::CommandLine::Action::ShowRecord)
        statsWindow.show();
    else
        showKeyPractice(environment, { statsWindow, keyboardCheckWindow, inputMethod });
    return QApplication::exec();
}
