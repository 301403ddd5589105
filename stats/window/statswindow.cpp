// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/statswindow.h"

#include "platform/dialogs.h"
#include "stats/window/checkspage.h"
#include "stats/window/choicerow.h"
#include "stats/window/coursepage.h"
#include "stats/window/heatpage.h"
#include "stats/window/profilebar.h"
#include "stats/window/progresspage.h"
#include "stats/window/runspage.h"
#include "stats/window/weakpage.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/fitscreen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stats {

namespace {

    // Besides naming the window, Title is used by tell as the message title when none is given.
    const QString Title = QStringLiteral("练习记录");
    // The size the window opens with where the screen has room, and the least it keeps.
    constexpr QSize Wanted(1040, 760);
    constexpr QSize Least(640, 480);

    // A note's box: amber, light on a light palette and deep on a dark one, under the palette's
    // writing.
    QString noteStyle(const QWidget* note, const char* light, const char* dark, const char* border,
        const char* darkBorder)
    {
        // Which of the two colour pairs is used depends on the palette the widget has when the
        // style is built.
        const bool darkPalette = ui::isDark(note->palette());
        return QStringLiteral("background: %1; border: 1px solid %2; border-radius: 4px;")
            .arg(QLatin1String(darkPalette ? dark : light),
                QLatin1String(darkPalette ? darkBorder : border));
    }

    // The text is selectable with the mouse so that a reason or a note can be copied.
    QLabel* wrappingLabel(const QString& objectName, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(objectName);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    }

    // A note in the look of the hint above the pages.
    QLabel* noteLabel(const QString& objectName, QWidget* parent)
    {
        QLabel* label = wrappingLabel(objectName, parent);
        // The style sheet applies to this label only; the amber box gets 6 by 10 pixels of padding
        // around the text.
        label->setStyleSheet(
            QStringLiteral("QLabel { %1 padding: 6px 10px; }")
                .arg(noteStyle(label, "#fff8e1", "#3d3421", "#ffe082", "#8d6e1f")));
        return label;
    }

    // A panel at the top of the body that says the record cannot be shown, and why in `reason`.
    QWidget* problemPanel(QWidget* parent, QLabel*& reason)
    {
        // Builds a bold title over the reason inside a red-tinted frame, with a stretch below that
        // keeps it at the top. The reason label is handed back through the reference parameter.
        auto* panel = new QWidget(parent);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 12, 0, 0);
        auto* box = new QFrame(panel);
        box->setObjectName(QStringLiteral("problemBox"));
        box->setStyleSheet(QStringLiteral("QFrame#problemBox { %1 }")
                               .arg(noteStyle(box, "#fdecea", "#4a2523", "#f5c2c0", "#a04a46")));
        auto* inside = new QVBoxLayout(box);
        inside->setContentsMargins(14, 12, 14, 12);
        inside->setSpacing(8);
        auto* title = new QLabel(QStringLiteral("无法显示练习记录"), box);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        inside->addWidget(title);
        reason = wrappingLabel(QStringLiteral("problemLabel"), box);
        inside->addWidget(reason);
        layout->addWidget(box);
        layout->addStretch();
        return panel;
    }

} // namespace

// Makes the window: Esc closes it, its size is fitted to the screen, and its content scrolls. The
// model's listener is set before any display is read. When the record did not open, only the
// problem panel is laid out, and m_body stays null. Otherwise the header and a stack of the
// problem panel and the pages are built, the controls are named, and every part is shown once.
StatsWindow::StatsWindow(record::RecordSession& session, const platform::WallClock& clock,
    platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_model(session, clock)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("statsWindow"));
    setWindowTitle(Title);
    ui::setAccessibleRole(this, QAccessible::Window);
    ui::addAboutKey(this);
    // Esc closes it, as every window of ours closes.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    ui::fitToScreen(this, Wanted, Least);

    // Smaller than its content may be (a small screen, a large scale), the window scrolls it.
    QWidget* content = ui::addScrolledContent(this, QStringLiteral("statsScroll"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setSpacing(10);
    // The listener must be set before the first displayChanged, so that the model's later changes
    // reach this window.
    m_model.setListener(this);

    // Nothing to choose from a record that cannot be opened: the body says why.
    if (!m_model.display().opened) {
        // Here the panel sits directly in the layout, not in a stack. With m_body null, every
        // later displayChanged only sets the reason.
        layout->addWidget(problemPanel(this, m_problem), 1);
        // This fills in the reason text at once.
        displayChanged(StatsPart::Body);
        return;
    }

    layout->addWidget(addHeader());
    m_body = new QStackedWidget(this);
    layout->addWidget(m_body, 1);
    // m_problem points into this panel, which is the stack's first page.
    m_problemPanel = problemPanel(m_body, m_problem);
    m_body->addWidget(m_problemPanel);
    addPages();
    // nameControls must come after addPages, because it finds the controls by object name among
    // the window's descendants. A name with no matching widget is skipped.
    nameControls();
    // This shows every part once so the window opens complete.
    displayChanged(EveryPart);
}

StatsWindow::~StatsWindow() = default;

void StatsWindow::nameControls()
{
    // These object names must match the ones the bar, the pages and the charts set. A chart that
    // was not made is simply not found.
    const std::pair<const char*, QString> names[] = {
        { "profileBox", QStringLiteral("档案") },
        { "runsTable", QStringLiteral("练习列表") },
        { "strokesTable", QStringLiteral("这次练习的每一击") },
        { "lettersTable", QStringLiteral("薄弱字母") },
        { "confusionsTable", QStringLiteral("常见错误") },
        { "checksTable", QStringLiteral("键盘检测") },
        { "failedKeysTable", QStringLiteral("未送达或跳过的组合") },
        { "chartSpeed", QStringLiteral("每日速度") },
        { "chartAccuracy", QStringLiteral("每日正确率") },
        { "chartMinutes", QStringLiteral("每日练习时间") },
        { "heatKeyboard", QStringLiteral("键盘热图") },
    };
    for (const auto& [objectName, name] : names) {
        if (auto* control = findChild<QWidget*>(QLatin1String(objectName)))
            control->setAccessibleName(name);
    }
}

QWidget* StatsWindow::addHeader()
{
    // Builds the profile bar, the practice window choice, a stretch and the export button in one
    // row. Option 1 is article practice and option 0 key practice; displayChanged maps the window
    // back the same way.
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(32);
    m_profiles = new ProfileBar(m_model, m_dialogs, header);
    row->addWidget(m_profiles);
    m_windows = new ChoiceRow(QStringLiteral("练习窗口:"),
        { { QStringLiteral("键位练习"), QStringLiteral("optKeyPractice") },
            { QStringLiteral("文章练习"), QStringLiteral("optArticle") } },
        header);
    row->addWidget(m_windows);
    row->addStretch();
    m_export = new QPushButton(QStringLiteral("导出 CSV(&E)…"), header);
    m_export->setObjectName(QStringLiteral("exportButton"));
    row->addWidget(m_export);

    connect(m_windows, &ChoiceRow::chosenChanged, this, [this](int index) {
        m_model.chooseWindow(index == 1 ? record::Window::Article : record::Window::KeyPractice);
    });
    connect(m_export, &QPushButton::clicked, this, &StatsWindow::exportCsv);
    return header;
}

void StatsWindow::addPages()
{
    // Builds the pages: a read-only note, hidden until showBody gives it text, then the hint, then
    // the six tabs. The weak and course pages get no model and receive data only through
    // displayChanged.
    m_pages = new QWidget(m_body);
    auto* layout = new QVBoxLayout(m_pages);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_readOnly = noteLabel(QStringLiteral("readOnlyLabel"), m_pages);
    m_readOnly->hide();
    layout->addWidget(m_readOnly);
    m_hint = noteLabel(QStringLiteral("hintLabel"), m_pages);
    m_hint->setText(QStringLiteral("还没有练习记录. 在键位练习或文章练习中练完一次之后, "
                                   "这里会显示进度, 薄弱字母和每一次练习."));
    layout->addWidget(m_hint);

    m_tabs = new QTabWidget(m_pages);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDocumentMode(true);
    m_progress = new ProgressPage(m_model, m_tabs);
    m_heat = new HeatPage(m_model, m_tabs);
    m_weak = new WeakPage(m_tabs);
    m_runs = new RunsPage(m_model, m_dialogs, m_tabs);
    m_tabs->addTab(m_progress, QStringLiteral("进度"));
    m_tabs->addTab(m_heat, QStringLiteral("键盘热图"));
    m_tabs->addTab(m_weak, QStringLiteral("薄弱字母"));
    m_tabs->addTab(m_runs, QStringLiteral("练习列表"));
    m_checks = new ChecksPage(m_model, m_tabs);
    m_tabs->addTab(m_checks, QStringLiteral("键盘检测"));
    m_course = new CoursePage(m_tabs);
    m_tabs->addTab(m_course, QStringLiteral("双打入门"));
    layout->addWidget(m_tabs, 1);
    m_body->addWidget(m_pages);
}

// Hands each part flagged in parts to the widget that shows it, so one call can refresh several
// parts. Without a body, because the record did not open, only the problem text is set, whatever
// parts says.
void StatsWindow::displayChanged(StatsParts parts)
{
    const StatsDisplay& shown = m_model.display();
    if (!m_body) {
        m_problem->setText(shown.problem);
        return;
    }
    if (parts & StatsPart::Profiles)
        m_profiles->showProfiles(shown);
    if (parts & StatsPart::PracticeWindow)
        m_windows->choose(shown.window == record::Window::Article ? 1 : 0);
    if (parts & StatsPart::Progress)
        m_progress->showProgress(shown.progress);
    if (parts & StatsPart::Heat)
        m_heat->showHeat(shown.heat);
    if (parts & StatsPart::Weak)
        m_weak->showWeak(shown.weak);
    if (parts & StatsPart::Runs)
        m_runs->showRuns(shown.runs);
    // MoreRuns appends to the list that a Runs part last filled.
    if (parts & StatsPart::MoreRuns)
        m_runs->showMoreRuns(shown.runs);
    if (parts & StatsPart::Strokes)
        m_runs->showStrokes(shown.runs);
    if (parts & StatsPart::Checks)
        m_checks->showChecks(shown.checks);
    if (parts & StatsPart::Course)
        m_course->showCourse(shown.course);
    if (parts & StatsPart::Failed)
        m_checks->showFailed(shown.checks);
    // The body goes last, so a problem panel or the pages are chosen after every part has been
    // refreshed.
    if (parts & StatsPart::Body)
        showBody(shown);
}

void StatsWindow::showBody(const StatsDisplay& shown)
{
    // The export button follows the model even when a problem hides the pages.
    m_export->setEnabled(shown.exportEnabled);
    // A non-empty problem replaces the pages with the panel and leaves the hint and note as they
    // were.
    if (!shown.problem.isEmpty()) {
        m_problem->setText(shown.problem);
        m_body->setCurrentWidget(m_problemPanel);
        return;
    }
    m_hint->setVisible(shown.hintShown);
    m_readOnly->setText(shown.readOnlyNote);
    m_readOnly->setVisible(!shown.readOnlyNote.isEmpty());
    m_body->setCurrentWidget(m_pages);
}

void StatsWindow::exportCsv()
{
    const QString folder
        = m_dialogs.chooseFolder(QStringLiteral("导出练习记录到文件夹"), m_model.exportFolder());
    // An empty folder means the folder dialog was cancelled, so nothing is exported.
    if (folder.isEmpty())
        return;
    m_model.exportRecord(folder);
}

void StatsWindow::showError(const QString& text) { tell(text, platform::MessageIcon::Critical); }

void StatsWindow::showNotice(const QString& text) { tell(text, platform::MessageIcon::None); }

void StatsWindow::showWarning(const QString& text, const QString& title)
{
    tell(text, platform::MessageIcon::Warning, title);
}

bool StatsWindow::confirm(const QString& question) { return m_dialogs.askYesNo(question); }

void StatsWindow::tell(const QString& text, platform::MessageIcon icon, const QString& title)
{
    // Every message has only an OK button. An empty title falls back to the window's title.
    m_dialogs.message(
        { text, platform::MessageButtons::Ok, icon, title.isEmpty() ? Title : title });
}

} // namespace stats
