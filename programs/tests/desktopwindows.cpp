// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopwindows.h"

#include "article/logic/kindchoice.h"
#include "article/window/frmword.h"
#include "codetables/codetable.h"
#include "editor/window/frmlexmend.h"
#include "ime/window/imesetupwindow.h"
#include "keycheck/window/keycheckwindow.h"
#include "keypractice/logic/course/coursesources.h"
#include "keypractice/window/course/coursewindow.h"
#include "keypractice/window/frmkey.h"
#include "record/session.h"
#include "report/window/runreportwindow.h"
#include "stats/window/statswindow.h"
#include "ui/about.h"
#include "ui/filelistbox.h"
#include "ui/testing/keyevents.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

const QString Assets = QStringLiteral(CHORDLET_ASSETS);

const QList<DesktopWindow> Windows {
    { QStringLiteral("frmKey"), false, { 14535, 7965 },
        { "OptKeyPos(0)", "OptKeyPos(1)", "OptKeyPos(2)", "OptSpeed(0)", "OptSpeed(1)", "ChkCircal",
            "Label1", "lblWordExe", "FraFile" },
        { "verdictBox", "togetherBox", "hintAfterMistakeBox", "weakButton", "targetBox",
            "OptKeyPos(0)", "cmdOpen", "cmdRnd", "ChkReset", "txtCharSum", "OptSpeed(0)",
            "cmdStart", "cmdShutMenu", "ChkShowPos", "ChkVoice", "courseButton", "keyCheckButton",
            "lblWordExe", "statsButton", "imeButton" } },
    { QStringLiteral("frmKey run"), false, { 14535, 7965 }, { "lblAlph", "verdictLine" }, {} },
    { QStringLiteral("frmWord"), false, {},
        { "ChkRemind", "ChkInp", "FraSelFile", "lblRight", "lblOpen" },
        { "ChkRemind", "ChkInp", "rtbInp", "statsLabel", "OptSelCode(0)", "imeLabel", "lblStart",
            "lblExit", "schemeBox", "HScroll1", "lblOpen", "mFile" } },
    { QStringLiteral("frmLexmend"), false, { 7200, 3645 }, { "Label2" },
        { "txtChar", "txtCode", "Option1", "cmdAdd", "cmdDel", "cmdUpd" } },
    { QStringLiteral("statsWindow"), true, {}, {}, {} },
    { QStringLiteral("keyboardCheckWindow"), true, {}, {}, {} },
    { QStringLiteral("keyboardCheckWindow results"), true, {}, {}, {} },
    { QStringLiteral("runReportWindow"), true, {}, {}, {} },
    { QStringLiteral("aboutWindow"), true, {}, {}, {} },
    { QStringLiteral("courseWindow"), true, {}, {}, {} },
    { QStringLiteral("courseWindow lesson"), true, {}, {}, {}, 2 },
    { QStringLiteral("imeSetupWindow"), true, {}, {}, {} },
};

report::ReportDisplay sampleReport()
{
    return { QStringLiteral("练习完成: 双手, 随机选择, 50 项"),
        { { QStringLiteral("速度(项/分)"), QStringLiteral("42.5"), QStringLiteral("38.1") },
            { QStringLiteral("正确率"), QStringLiteral("91.2%"), QStringLiteral("88.4%") } },
        QStringLiteral("最近平均: 这个档案最近 6 次同类练习"),
        QStringLiteral("薄弱字母: 左手 q w, 右手 p"), QStringLiteral("常打错: 把 q 打成 a (3 次)"),
        QStringLiteral("qw"), QStringLiteral("p"), QStringLiteral("练习的项目: 4 项, 1 项有错"),
        { { QStringLiteral("vs"), {}, false, {} },
            { QStringLiteral("qw"), { QStringLiteral("aw") }, false, {} },
            { QStringLiteral("p"), {}, false, {} }, { QStringLiteral("f"), {}, true, {} } } };
}

ui::AboutText sampleAbout()
{
    return { QStringLiteral("双打练习 (Chordlet)"),
        QStringLiteral("双打和击输入的键位练习、文章练习与练习记录。"),
        { { QStringLiteral("练习文本与编码库"), Assets },
            { QStringLiteral("练习记录"),
                QStringLiteral("/home/learner/.local/share/chordlet/record.sqlite") } },
        { { QStringLiteral("F1"), QStringLiteral("关于") },
            { QStringLiteral("F2"), QStringLiteral("文章练习 / 回到键位练习") } } };
}

} // namespace

const QList<DesktopWindow>& desktopWindows() { return Windows; }

const DesktopWindow& desktopWindow(const QString& name)
{
    for (const DesktopWindow& row : Windows) {
        if (row.name == name)
            return row;
    }
    qFatal("no window %s", qPrintable(name));
}

Desk::Desk()
{
    ui::setAboutText(sampleAbout());
    m_session = std::make_unique<record::RecordSession>(
        m_folder.recordPath(), m_folder.clock, dialogs.prompts());
    (void)m_session->open();
}

Desk::~Desk()
{
    m_window.reset();
    m_session.reset();
}

QWidget* Desk::open(const QString& name)
{
    m_window.reset();
    const ui::Environment environment { &dialogs, &ticks, &random, Assets };
    if (name.startsWith(QStringLiteral("frmKey"))) {
        auto key = std::make_unique<keypractice::frmKey>(environment, m_session.get());
        key->setVoiceShutdown([] {});
        key->show();
        key->centreOnScreen();
        if (name == QStringLiteral("frmKey run")) {
            key->practiceRun().clickVerdict(true);
            key->itemChoice().clickRnd();
            key->practiceRun().clickStart();
            // A stroke that is not the item: the caption and the verdict line say so.
            ui::testing::sendKeyPress(key.get(), 0, 38); // A
            ui::testing::sendKeyRelease(key.get(), 0, 38);
        }
        m_window = std::move(key);
    } else if (name == QStringLiteral("frmWord")) {
        (void)article::loadCodeTable(article::CodeKind::Shuangpin, m_table, Assets);
        auto word = std::make_unique<article::frmWord>(environment, m_session.get(), m_table);
        word->show();
        auto* list = word->findChild<ui::FileListBox*>(QStringLiteral("mFile"));
        list->setCurrentRow(0);
        emit list->fileClicked();
        m_window = std::move(word);
    } else if (name == QStringLiteral("frmLexmend")) {
        auto editor = std::make_unique<editor::frmLexmend>(environment);
        editor->show();
        editor->centreOnScreen();
        m_window = std::move(editor);
    } else if (name == QStringLiteral("statsWindow")) {
        m_window = std::make_unique<stats::StatsWindow>(*m_session, m_folder.clock, dialogs);
        m_window->show();
    } else if (name.startsWith(QStringLiteral("keyboardCheckWindow"))) {
        auto check = std::make_unique<keycheck::KeyboardCheckWindow>(environment, m_session.get(),
            nullptr, keycheck::CheckLists { { { 'D', 'F' }, { 'J', 'K' } }, { { 'D', 'F' } } });
        check->show();
        check->centreOnScreen();
        if (name.endsWith(QStringLiteral("results"))) {
            check->check().start(record::CheckKind::Quick);
            check->check().skip();
            check->check().skip();
        }
        m_window = std::move(check);
    } else if (name == QStringLiteral("runReportWindow")) {
        auto report = std::make_unique<report::RunReportWindow>();
        report->showReport(sampleReport(), true);
        m_window = std::move(report);
    } else if (name.startsWith(QStringLiteral("courseWindow"))) {
        auto course = std::make_unique<keypractice::CourseWindow>(environment, m_session.get(),
            m_folder.clock,
            keypractice::courseMaterial(
                { environment.dataFolder, environment.folderOf(QStringLiteral("Spellfile")) },
                codetables::ShuangpinScheme::Ziranma));
        course->fitToScreen();
        course->show();
        if (name.endsWith(QStringLiteral("lesson"))) {
            // Through the introduction to the first lesson.
            while (course->course().display().introStep + 1 < course->course().display().introSteps)
                course->course().introNext();
            course->course().startLesson();
        }
        m_window = std::move(course);
    } else if (name == QStringLiteral("imeSetupWindow")) {
        m_frontEnds.isInstalled = { true, false };
        m_window
            = std::make_unique<ime::ImeSetupWindow>(m_frontEnds, dialogs, m_folder.clock, nullptr,
                QFileInfo(m_folder.recordPath()).dir().filePath(QStringLiteral("chordlet.ini")));
        m_window->show();
    } else if (name == QStringLiteral("aboutWindow")) {
        m_window = std::make_unique<ui::AboutWindow>();
        m_window->show();
    }
    if (!m_window)
        qFatal("no window %s", qPrintable(name));
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("%s was not exposed", qPrintable(name));
    dialogs.clear();
    return m_window.get();
}
