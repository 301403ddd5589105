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
#include "ui/about.h"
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

// "关于" (F1): what Chordlet is, where the learner's files are, and the keys of its windows.
void setAbout(const ui::Environment& environment, const QString& recordPath)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(CHORDLET_VERSION));
    ui::setAboutText({ QStringLiteral("双打练习 (Chordlet)"),
        QStringLiteral("双打和击输入的键位练习、文章练习与练习记录。"),
        { { QStringLiteral("练习文本与编码库"), environment.dataFolder },
            { QStringLiteral("练习记录"), recordPath },
            { QStringLiteral("设置"), environment.settingsFile },
            { QStringLiteral("随附的文章与声音"),
                environment.shippedFolder.isEmpty() ? environment.dataFolder
                                                    : environment.shippedFolder } },
        { { QStringLiteral("F1"), QStringLiteral("关于 (每个窗口)") },
            { QStringLiteral("F2"),
                QStringLiteral("键位练习: 文章练习; 文章练习: 关闭, 回到键位练习") },
            { QStringLiteral("Esc"),
                QStringLiteral("键位练习中: 结束/关闭; 我们的其他窗口: 关闭") },
            { QStringLiteral("F3"), QStringLiteral("文章练习: 打开") },
            { QStringLiteral("F5"), QStringLiteral("文章练习: 开始 / 停止") },
            { QStringLiteral("F7"), QStringLiteral("文章练习: 练习记录") },
            { QStringLiteral("F8"), QStringLiteral("文章练习: 双打输入法") },
            { QStringLiteral("Tab, Shift+Tab"),
                QStringLiteral("在控件间移动 (文章练习中只在练习之外)") },
            { QStringLiteral("Alt+带下划线的字母"),
                QStringLiteral("我们加入的按钮与选项, 如 练习记录(R), 键盘检测(K)") } } });
}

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
    const platform::SystemWallClock clock;
    record::RecordSession session(record::defaultRecordPath(), clock, *environment.dialogs);
    setAbout(environment, session.path());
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
