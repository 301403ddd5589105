// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/statsmodel.h"

#include <QWidget>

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
class CoursePage;
class ChoiceRow;
class HeatPage;
class ProfileBar;
class ProgressPage;
class RunsPage;
class WeakPage;

// "练习记录": the learner's practice record, as its model reads it. A profile bar, the choice of
// window (key practice or article), the export, and six tabs: progress charts, the heat map on
// the keyboard, the weakest letters with the confusions, the list of runs with their strokes, the
// keyboard checks, and the course 双打入门. A record that cannot be read is said so in the window's
// body.
class StatsWindow final : public QWidget, private StatsListener {
public:
    StatsWindow(record::RecordSession& session, const platform::WallClock& clock,
        platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~StatsWindow() override;

    [[nodiscard]] StatsModel& model() { return m_model; }

private:
    // The tables, charts and boxes by name for a screen reader.
    void nameControls();
    QWidget* addHeader();
    void addPages();
    void displayChanged(StatsParts parts) override;
    // The model's messages, under the window's title.
    void showError(const QString& text) override;
    void showNotice(const QString& text) override;
    void showWarning(const QString& text, const QString& title = {}) override;
    bool confirm(const QString& question) override;
    void tell(const QString& text, platform::MessageIcon icon, const QString& title = {});
    void showBody(const StatsDisplay& shown);
    void exportCsv();

    StatsModel m_model;
    platform::Dialogs& m_dialogs;

    ProfileBar* m_profiles = nullptr;
    ChoiceRow* m_windows = nullptr;
    QPushButton* m_export = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_problemPanel = nullptr;
    QLabel* m_problem = nullptr;
    QWidget* m_pages = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_readOnly = nullptr;
    QTabWidget* m_tabs = nullptr;
    ProgressPage* m_progress = nullptr;
    HeatPage* m_heat = nullptr;
    WeakPage* m_weak = nullptr;
    RunsPage* m_runs = nullptr;
    ChecksPage* m_checks = nullptr;
    CoursePage* m_course = nullptr;
};

} // namespace stats
