// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/window/runreportwindow.h"

#include "report/window/practiseditemsview.h"
#include "ui/fitscreen.h"
#include "ui/fonts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace report {

namespace {

    // Plain-text format means titles and notes never get read as HTML. Word wrap is on only when
    // `wrapped` asks for it.
    QLabel* label(const QString& name, QWidget* parent, bool wrapped = false)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setWordWrap(wrapped);
        label->setTextFormat(Qt::PlainText);
        return label;
    }

} // namespace

RunReportWindow::RunReportWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("runReportWindow"));
    setWindowTitle(QStringLiteral("练习报告"));
    setFont(ui::songti(11));
    // Taller than its screen has room for (a large scale), the report scrolls above its buttons.
    auto* outer = new QVBoxLayout(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("reportScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the scroll area's width, so the wrapped labels wrap to the window
    // instead of widening the content.
    m_scroll->setWidgetResizable(true);
    // Stretch factor 1 gives any extra height to the report, so the button row below keeps its own
    // height.
    outer->addWidget(m_scroll, 1);
    auto* content = new QWidget(m_scroll);
    m_scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_title = label(QStringLiteral("reportTitleLabel"), this);
    m_title->setFont(ui::songti(12, true));
    layout->addWidget(m_title);

    // Row 0 holds only the two column headings, in columns 1 and 2. Column 0 and the rows from 1
    // down are filled by showReport with each figure's name and values.
    m_figures = new QGridLayout;
    m_figures->setHorizontalSpacing(24);
    auto* thisHeading = label(QStringLiteral("thisRunHeading"), this);
    thisHeading->setText(QStringLiteral("本次"));
    auto* recentHeading = label(QStringLiteral("recentHeading"), this);
    recentHeading->setText(QStringLiteral("最近平均"));
    m_figures->addWidget(thisHeading, 0, 1);
    m_figures->addWidget(recentHeading, 0, 2);
    layout->addLayout(m_figures);

    m_recentNote = label(QStringLiteral("recentNoteLabel"), this, true);
    m_weakest = label(QStringLiteral("weakestLabel"), this, true);
    m_confusions = label(QStringLiteral("confusionsLabel"), this, true);
    for (QLabel* line : { m_recentNote, m_weakest, m_confusions })
        layout->addWidget(line);
    m_itemsHeading = label(QStringLiteral("itemsHeadingLabel"), this, true);
    layout->addWidget(m_itemsHeading);
    m_items = new PractisedItemsView(this);
    // Capped at eight text lines; a longer item list scrolls inside the view rather than growing
    // the report.
    m_items->setMaximumHeight(m_items->fontMetrics().lineSpacing() * 8);
    layout->addWidget(m_items);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_practise = new QPushButton(QStringLiteral("练习这些字母(&P)"), this);
    m_practise->setObjectName(QStringLiteral("practiseButton"));
    // With auto-default off, focusing the practise button does not make it the Enter target, so
    // Enter keeps triggering 关闭, the default button.
    m_practise->setAutoDefault(false);
    m_close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setDefault(true);
    buttons->addWidget(m_practise);
    buttons->addWidget(m_close);
    outer->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // accept() runs before the signal, so the report is already closed when a receiver starts the
    // practice.
    connect(m_practise, &QPushButton::clicked, this, [this] {
        accept();
        emit practiseRequested();
    });
    setMinimumWidth(fontMetrics().averageCharWidth() * 52);
}

void RunReportWindow::showReport(const ReportDisplay& report, bool practiseOffered)
{
    m_title->setText(report.title);
    // Cells are named figure<row>_<column> and found again by name, so a cell is created only the
    // first time its row is needed and reused on later reports. For example, the second figure's
    // value for this run is figure1_1, placed at grid row 2, column 1.
    for (int row = 0; row < report.figures.size(); ++row) {
        const ReportRow& figure = report.figures[row];
        const QStringList cells { figure.name, figure.thisRun, figure.recent };
        for (int column = 0; column < cells.size(); ++column) {
            const QString name = QStringLiteral("figure%1_%2").arg(row).arg(column);
            auto* cell = findChild<QLabel*>(name);
            if (!cell) {
                // New cells belong to the scroll area's content widget, which is where the figures
                // grid is laid out.
                cell = label(name, m_scroll->widget());
                m_figures->addWidget(cell, row + 1, column);
            }
            cell->setText(cells[column]);
        }
    }
    m_recentNote->setText(report.recentNote);
    m_weakest->setText(report.weakest);
    m_weakest->setVisible(!report.weakest.isEmpty());
    m_confusions->setText(report.confusions);
    m_itemsHeading->setText(report.itemsHeading);
    m_itemsHeading->setVisible(!report.items.isEmpty());
    m_items->showItems(report.items);
    m_items->setVisible(!report.items.isEmpty());
    // The button shows only when the caller offers it and at least one hand has letters to
    // practise.
    m_practise->setVisible(
        practiseOffered && !(report.practiseLeft.isEmpty() && report.practiseRight.isEmpty()));
    // As large as the report, but never beyond the screen's room.
    const QSize content = m_scroll->widget()->sizeHint();
    // For the sizing pass, the scroll area is forced to the content's preferred size, bounded by
    // the screen's room less 40 by 80. This lets adjustSize grow the window around the whole
    // report.
    m_scroll->setMinimumSize(content.boundedTo(ui::screenRoom(this) - QSize(40, 80)));
    adjustSize();
    // Still never larger than the room on screen.
    resize(size().boundedTo(ui::screenRoom(this)));
    // The minimum is dropped again so the user can shrink the window afterwards and let the report
    // scroll.
    m_scroll->setMinimumSize(0, 0);
    show();
    raise();
    activateWindow();
    // Focus goes to 关闭 each time a report is shown.
    m_close->setFocus();
}

} // namespace report
