#include "stats/window/statswindow.h"

#include "platform/dialogs.h"
#include "platform/wallclock.h"
#include "record/csvexport.h"
#include "record/session.h"
#include "stats/window/checkspage.h"
#include "stats/window/choicerow.h"
#include "stats/window/heatpage.h"
#include "stats/window/profilebar.h"
#include "stats/window/progresspage.h"
#include "stats/window/runspage.h"
#include "stats/window/weakpage.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stats {

namespace {

    const QString Title = QStringLiteral("练习记录");

    QLabel* wrappingLabel(const QString& objectName, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(objectName);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    }

    // A panel at the top of the body that says the record cannot be shown, and why in `reason`.
    QWidget* problemPanel(QWidget* parent, QLabel*& reason)
    {
        auto* panel = new QWidget(parent);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 12, 0, 0);
        auto* box = new QFrame(panel);
        box->setObjectName(QStringLiteral("problemBox"));
        box->setStyleSheet(QStringLiteral("QFrame#problemBox { background: #fdecea;"
                                          " border: 1px solid #f5c2c0; border-radius: 4px; }"));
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

StatsWindow::StatsWindow(record::RecordSession& session, const platform::WallClock& clock,
    platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , m_exportFolder(QDir::homePath())
{
    setObjectName(QStringLiteral("statsWindow"));
    setWindowTitle(Title);
    resize(1040, 760);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setSpacing(10);

    // Nothing to choose from a record that cannot be read: the body says why.
    if (!m_session.open()) {
        layout->addWidget(problemPanel(this, m_problem), 1);
        showProblem(m_session.message().isEmpty()
                ? QStringLiteral("练习记录无法打开.\n记录文件:%1").arg(m_session.path())
                : m_session.message());
        return;
    }
    m_reader = std::make_unique<record::RecordReader>(m_session.path());

    layout->addWidget(addHeader());
    m_body = new QStackedWidget(this);
    layout->addWidget(m_body, 1);
    m_problemPanel = problemPanel(m_body, m_problem);
    m_body->addWidget(m_problemPanel);
    addPages();

    if (!m_reader->open()) {
        showProblem(QStringLiteral("练习记录无法读取.\n记录文件:%1\n原因:%2")
                        .arg(m_session.path(), m_reader->error()));
        return;
    }
    reload();
}

StatsWindow::~StatsWindow() = default;

QWidget* StatsWindow::addHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(32);
    m_profiles = new ProfileBar(m_session, m_dialogs, header);
    row->addWidget(m_profiles);
    m_windows = new ChoiceRow(QStringLiteral("练习窗口:"),
        { { QStringLiteral("键位练习"), QStringLiteral("optKeyPractice") },
            { QStringLiteral("文章练习"), QStringLiteral("optArticle") } },
        header);
    row->addWidget(m_windows);
    row->addStretch();
    m_export = new QPushButton(QStringLiteral("导出 CSV…"), header);
    m_export->setObjectName(QStringLiteral("exportButton"));
    row->addWidget(m_export);

    connect(m_profiles, &ProfileBar::profileChanged, this, &StatsWindow::reload);
    connect(m_windows, &ChoiceRow::chosenChanged, this, &StatsWindow::reload);
    connect(m_export, &QPushButton::clicked, this, &StatsWindow::exportCsv);
    return header;
}

void StatsWindow::addPages()
{
    m_pages = new QWidget(m_body);
    auto* layout = new QVBoxLayout(m_pages);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_hint = wrappingLabel(QStringLiteral("hintLabel"), m_pages);
    m_hint->setStyleSheet(QStringLiteral("QLabel { background: #fff8e1; border: 1px solid #ffe082;"
                                         " border-radius: 4px; padding: 6px 10px; }"));
    m_hint->setText(QStringLiteral("还没有练习记录. 在键位练习或文章练习中练完一次之后, "
                                   "这里会显示进度, 薄弱键位和每一次练习."));
    layout->addWidget(m_hint);

    m_tabs = new QTabWidget(m_pages);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDocumentMode(true);
    m_progress = new ProgressPage(m_tabs);
    m_heat = new HeatPage(m_tabs);
    m_weak = new WeakPage(m_tabs);
    m_runs = new RunsPage(m_tabs);
    m_tabs->addTab(m_progress, QStringLiteral("进度"));
    m_tabs->addTab(m_heat, QStringLiteral("键盘热图"));
    m_tabs->addTab(m_weak, QStringLiteral("薄弱键位"));
    m_tabs->addTab(m_runs, QStringLiteral("练习列表"));
    m_checks = new ChecksPage(m_tabs);
    m_tabs->addTab(m_checks, QStringLiteral("键盘检测"));
    layout->addWidget(m_tabs, 1);
    m_body->addWidget(m_pages);

    connect(m_progress, &ProgressPage::spanChanged, this, &StatsWindow::showProgress);
}

record::Window StatsWindow::shownWindow() const
{
    return m_windows && m_windows->chosen() == 1 ? record::Window::Article
                                                 : record::Window::KeyPractice;
}

void StatsWindow::showProblem(const QString& text)
{
    m_problem->setText(text);
    if (m_body)
        m_body->setCurrentWidget(m_problemPanel);
    if (m_export)
        m_export->setEnabled(false);
}

void StatsWindow::showProgress()
{
    const QDate today = m_clock.nowUtc().toLocalTime().date();
    const qint64 profile = m_profiles->profile();
    const record::Window window = shownWindow();
    m_progress->showDays(
        m_reader->days(profile, window, firstDay(today, m_progress->span()), today), today, window);
}

void StatsWindow::reload()
{
    const qint64 profile = m_profiles->profile();
    const record::Window window = shownWindow();
    const qint64 runs = m_reader->runCount(profile);
    showProgress();
    const QList<record::LetterSummary> letters = m_reader->letters(profile, window);
    m_heat->setLetters(letters);
    m_weak->showLetters(letters, m_reader->confusions(profile, window, WeakPage::ConfusionsShown));
    record::RecordReader& reader = *m_reader;
    m_runs->showRuns(
        [&reader, profile](int limit, int offset) { return reader.runs(profile, limit, offset); },
        runs, [&reader](qint64 runId) { return reader.strokes(runId); });
    m_checks->showChecks(m_reader->keyboardChecks(profile),
        [&reader](qint64 checkId) { return reader.keyboardCheckResults(checkId); });
    if (!m_reader->error().isEmpty()) {
        showProblem(QStringLiteral("练习记录无法读取.\n记录文件:%1\n原因:%2")
                        .arg(m_session.path(), m_reader->error()));
        return;
    }
    m_hint->setVisible(runs == 0);
    m_body->setCurrentWidget(m_pages);
}

void StatsWindow::exportCsv()
{
    const QString folder
        = m_dialogs.chooseFolder(QStringLiteral("导出练习记录到文件夹"), m_exportFolder);
    if (folder.isEmpty())
        return;
    m_exportFolder = folder;
    const QString error = record::exportRecord(*m_reader, folder);
    if (!error.isEmpty()) {
        m_dialogs.message({ QStringLiteral("导出失败.\n%1").arg(error),
            platform::MessageButtons::Ok, platform::MessageIcon::Critical, Title });
        return;
    }
    const QDir target(folder);
    m_dialogs.message(
        { QStringLiteral("练习记录已导出到:\n%1\n%2\n%3")
                .arg(QDir::toNativeSeparators(target.filePath(QStringLiteral("runs.csv"))),
                    QDir::toNativeSeparators(target.filePath(QStringLiteral("strokes.csv"))),
                    QDir::toNativeSeparators(target.filePath(record::KeyboardChecksFile))),
            platform::MessageButtons::Ok, platform::MessageIcon::None, Title });
}

} // namespace stats
