// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/reporttexts.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class PractisedItemsView;

// The report after a run, "练习报告": a small window of its own over the practice window, so that
// no control of the practice window moves for it. It shows the display it is given and closes
// with Esc or 关闭; where the window offers it, 练习这些字母 asks for the weakest letters to be
// practised.
class RunReportWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RunReportWindow(QWidget* parent = nullptr);

    // Shows `report` and comes to the front; with `practiseOffered`, the practise button too
    // (when there are letters to practise).
    void showReport(const ReportDisplay& report, bool practiseOffered);

signals:
    void practiseRequested();

private:
    QScrollArea* m_scroll = nullptr;
    QLabel* m_title = nullptr;
    QGridLayout* m_figures = nullptr;
    QLabel* m_recentNote = nullptr;
    QLabel* m_weakest = nullptr;
    QLabel* m_confusions = nullptr;
    QLabel* m_itemsHeading = nullptr;
    PractisedItemsView* m_items = nullptr;
    QPushButton* m_practise = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace report
