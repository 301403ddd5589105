// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/window/frmword.h"
#include "codetables/codestore.h"
#include "codetables/modsetdata.h"
#include "ime/system/systemfrontends.h"
#include "ime/window/imesetupwindow.h"
#include "keycheck/window/keycheckwindow.h"
#include "keypractice/logic/coachsettings.h"
#include "keypractice/window/course/coursewindow.h"
#include "keypractice/window/frmkey.h"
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

// A window of which one at a time is open beside the practice windows: made when first asked
// for, brought to the front when asked for again (`shownAgain` then tells it, `opened` tells a
// window just made), and gone with the holder, before what it reads.
template <typename Window> class OneWindow {
public:
    using Make = std::function<Window*()>;
    using Tell = std::function<void(Window&)>;

    explicit OneWindow(Make make, Tell opened = {}, Tell shownAgain = {})
        : m_make(std::move(make))
        , m_opened(std::move(opened))
        , m_shownAgain(std::move(shownAgain))
    {
    }
    ~OneWindow() { delete m_window.data(); }
    OneWindow(const OneWindow&) = delete;
    OneWindow& operator=(const OneWindow&) = delete;

    Window& show()
    {
        const bool made = !m_window;
        if (made) {
            m_window = m_make();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        } else if (m_shownAgain) {
            m_shownAgain(*m_window);
        }
        m_window->show();
        if (made && m_opened)
            m_opened(*m_window);
        m_window->raise();
        m_window->activateWindow();
        return *m_window;
    }

private:
    Make m_make;
    Tell m_opened;
    Tell m_shownAgain;
    QPointer<Window> m_window;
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
    OneWindow<stats::StatsWindow>& statsWindow;
    OneWindow<keycheck::KeyboardCheckWindow>& keyboardCheckWindow;
    OneWindow<ime::ImeSetupWindow>& inputMethod;
    OneWindow<keypractice::CourseWindow>& course;
};

// The two practice windows of Chordlet take turns: "文章练习" closes the key practice window for
// the article window, whose "关闭" brings a new key practice window back. Either shows the
// statistics window and the input method's set-up beside it; the key practice window, the
// keyboard check and the course too. The course may ask for an article: the article window then
// takes its turn with it.
class PracticeWindows {
public:
    PracticeWindows(
        const ui::Environment& environment, record::RecordSession& record, Companions companions)
        : m_environment(environment)
        , m_record(record)
        , m_companions(companions)
    {
    }

    keypractice::frmKey& showKeyPractice()
    {
        auto* window = new keypractice::frmKey(m_environment, &m_record);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(
            window, &keypractice::frmKey::articleRequested, window, [this] { showArticle(); });
        QObject::connect(window, &keypractice::frmKey::recordRequested, window,
            [this] { m_companions.statsWindow.show(); });
        QObject::connect(window, &keypractice::frmKey::keyboardCheckRequested, window,
            [this] { m_companions.keyboardCheckWindow.show(); });
        QObject::connect(window, &keypractice::frmKey::inputMethodRequested, window,
            [this] { m_companions.inputMethod.show(); });
        QObject::connect(window, &keypractice::frmKey::courseRequested, window,
            [this] { m_companions.course.show(); });
        window->show();
        window->centreOnScreen();
        m_keyPractice = window;
        return *window;
    }

    // The article window with the course's article: the key practice window gives way to it as
    // for "文章练习"; without one, the shuangpin table is loaded as that switch loads it.
    void showArticleOf(const QString& path)
    {
        m_pendingArticle = path;
        if (m_article) {
            openPending();
            m_article->raise();
            m_article->activateWindow();
        } else if (m_keyPractice) {
            m_keyPractice->clickWordExe();
        } else {
            const QString said = codetables::loadMessage(codetables::LoadSpellData(
                codetables::ModSetData::table(), m_environment.dataFolder));
            if (!said.isEmpty())
                m_environment.dialogs->inform(said);
            showArticle();
        }
    }

private:
    void showArticle()
    {
        auto* window = new article::frmWord(m_environment, &m_record);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(
            window, &article::frmWord::keyPracticeRequested, window, [this] { showKeyPractice(); });
        QObject::connect(window, &article::frmWord::recordRequested, window,
            [this] { m_companions.statsWindow.show(); });
        QObject::connect(window, &article::frmWord::inputMethodRequested, window,
            [this] { m_companions.inputMethod.show(); });
        window->show();
        m_article = window;
        openPending();
    }

    void openPending()
    {
        if (m_article && !m_pendingArticle.isEmpty())
            m_article->openArticle(std::exchange(m_pendingArticle, QString()));
    }

    ui::Environment m_environment;
    record::RecordSession& m_record;
    Companions m_companions;
    QPointer<keypractice::frmKey> m_keyPractice;
    QPointer<article::frmWord> m_article;
    QString m_pendingArticle;
};

// The course's material for the learner's scheme, read from the data folders as they are now.
keypractice::CourseMaterial courseMaterial(const ui::Environment& environment)
{
    return keypractice::courseMaterial(
        { environment.dataFolder, environment.folderOf(QStringLiteral("Spellfile")) },
        codetables::readShuangpinScheme(environment.settingsFile)
            .valueOr(codetables::ShuangpinScheme::Ziranma));
}

} // namespace

int main(int argc, char* argv[])
{
    const ui::ApplicationChoices choices = ui::prepareApplication(argc, argv);
    // Made first, so that it takes Qt's own options out of the command line.
    QApplication app(argc, argv);
    ui::installTranslations(app);
    const platform::Result<chordlet::CommandLine> parsed
        = chordlet::parseCommandLine(QApplication::arguments());
    if (!parsed) {
        std::fprintf(stderr, "chordlet: %s\n", qPrintable(parsed.message()));
        return 2;
    }
    const chordlet::CommandLine& command = *parsed;
    switch (command.action) {
    case chordlet::CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(chordlet::helpText()), stdout);
        return 0;
    case chordlet::CommandLine::Action::ShowHelpAll:
        chordlet::showHelpAll(QApplication::arguments());
    case chordlet::CommandLine::Action::ShowVersion:
        std::fputs(qPrintable(chordlet::versionText()), stdout);
        return 0;
    case chordlet::CommandLine::Action::ExportRecord:
        return chordlet::exportRecordTo(command.exportFolder);
    case chordlet::CommandLine::Action::PrintCoursePlan: return chordlet::printCoursePlan();
    case chordlet::CommandLine::Action::ShowRecord:
    case chordlet::CommandLine::Action::ShowCourse:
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
    platform::DialogPrompts recordPrompts(*environment.dialogs);
    record::RecordSession session(record::defaultRecordPath(), clock, recordPrompts);
    setAbout(environment, session.path());

    // The statistics read anew when asked for again, the strokes' spreads by the learner's 齐按
    // as it is set now.
    const auto withTogetherMs = [&](stats::StatsWindow& window) {
        window.model().setTogetherMs(keypractice::readCoachSettings(environment.settingsFile)
                                         .valueOr(keypractice::CoachSettings())
                                         .togetherMs);
    };
    OneWindow<stats::StatsWindow> statsWindow(
        [&] {
            auto* window = new stats::StatsWindow(session, clock, *environment.dialogs);
            withTogetherMs(*window);
            return window;
        },
        {},
        [&](stats::StatsWindow& window) {
            withTogetherMs(window);
            window.model().refresh();
        });
    OneWindow<keycheck::KeyboardCheckWindow> keyboardCheckWindow(
        [&] { return new keycheck::KeyboardCheckWindow(environment, &session); },
        [](keycheck::KeyboardCheckWindow& window) { window.centreOnScreen(); });
    ime::SystemFrontEnds frontEnds;
    OneWindow<ime::ImeSetupWindow> inputMethod(
        [&] { return new ime::ImeSetupWindow(frontEnds, *environment.dialogs, clock); });
    std::unique_ptr<PracticeWindows> practice;
    OneWindow<keypractice::CourseWindow> course(
        [&] {
            auto* window = new keypractice::CourseWindow(
                environment, &session, clock, courseMaterial(environment));
            QObject::connect(window, &keypractice::CourseWindow::articleRequested, window,
                [&](const QString& path) { practice->showArticleOf(path); });
            QObject::connect(window, &keypractice::CourseWindow::inputMethodRequested, window,
                [&] { inputMethod.show(); });
            return window;
        },
        [](keypractice::CourseWindow& window) { window.fitToScreen(); });
    practice = std::make_unique<PracticeWindows>(
        environment, session, Companions { statsWindow, keyboardCheckWindow, inputMethod, course });

    switch (command.action) {
    case chordlet::CommandLine::Action::ShowRecord: statsWindow.show(); break;
    case chordlet::CommandLine::Action::ShowCourse:
        practice->showKeyPractice();
        course.show();
        break;
    default:
        practice->showKeyPractice();
        keypractice::offerCourseOnce(session, *environment.dialogs, [&] { course.show(); });
        break;
    }
    // Opened once the first window is up (the key practice window's notice waits for the learner
    // before it), so that the start loads no database: still before practice begins, so that a
    // record that cannot be used says so before the first key; in the background, so that the
    // window never waits for a record that another program holds.
    session.openInBackground();
    return QApplication::exec();
}
