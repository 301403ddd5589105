#pragma once

#include "record/reader.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace platform {
class Dialogs;
class WallClock;
} // namespace platform
namespace record {
class RecordSession;
}

namespace stats {

class ChecksPage;
class ChoiceRow;
class HeatPage;
class ProfileBar;
class ProgressPage;
class RunsPage;
class WeakPage;

// "练习记录": the learner's practice record. A profile bar, the choice of window (key practice or
// article), the export, and five tabs: progress charts, the heat map on the keyboard, the weakest
// letters with the confusions, the list of runs with their strokes, and the keyboard checks.
// Everything is read from the summaries the record keeps and a page of runs at a time, so that a
// year of practice opens as fast as a week. A record that cannot be read is said so in the window's
// body.
class StatsWindow final : public QWidget {
public:
    StatsWindow(record::RecordSession& session, const platform::WallClock& clock,
        platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~StatsWindow() override;

    // The window whose practice is shown.
    [[nodiscard]] record::Window shownWindow() const;

private:
    QWidget* addHeader();
    void addPages();
    // Reads everything shown anew, for the profile and window chosen.
    void reload();
    void showProgress();
    void showProblem(const QString& text);
    void exportCsv();

    record::RecordSession& m_session;
    const platform::WallClock& m_clock;
    platform::Dialogs& m_dialogs;
    std::unique_ptr<record::RecordReader> m_reader;
    QString m_exportFolder;

    ProfileBar* m_profiles = nullptr;
    ChoiceRow* m_windows = nullptr;
    QPushButton* m_export = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_problemPanel = nullptr;
    QLabel* m_problem = nullptr;
    QWidget* m_pages = nullptr;
    QLabel* m_hint = nullptr;
    QTabWidget* m_tabs = nullptr;
    ProgressPage* m_progress = nullptr;
    HeatPage* m_heat = nullptr;
    WeakPage* m_weak = nullptr;
    RunsPage* m_runs = nullptr;
    ChecksPage* m_checks = nullptr;
};

} // namespace stats
