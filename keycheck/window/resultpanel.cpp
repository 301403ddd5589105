#include "keycheck/window/resultpanel.h"

#include "chords/window/keygeometry.h"
#include "keycheck/logic/checktexts.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace keycheck {

namespace {

    const QColor AllArrived(0, 128, 0);
    const QColor SomeLost(192, 64, 0);

    // Key names read best in the key caps' own face.
    QFont keysFont() { return QFont(QStringLiteral("DejaVu Sans"), 12); }

    QPushButton* addButton(const char* name, const QString& caption, QWidget* parent)
    {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        button->setFont(ui::songti(12));
        button->setMinimumWidth(120);
        ui::setBackColour(button, chords::KeyboardBack);
        return button;
    }

} // namespace

ResultPanel::ResultPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("results"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setFont(ui::songti(18, true));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_tableTitle = new QLabel(QStringLiteral("下列组合的键未能全部送达, 练习时请留意:"), this);
    m_tableTitle->setFont(ui::songti(12));
    layout->addWidget(m_tableTitle);

    m_failed = new QTableWidget(0, 2, this);
    m_failed->setObjectName(QStringLiteral("failedTable"));
    m_failed->setFont(ui::songti(12));
    m_failed->setHorizontalHeaderLabels({ QStringLiteral("组合的键"), QStringLiteral("送达的键") });
    m_failed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_failed->setSelectionMode(QAbstractItemView::NoSelection);
    m_failed->setFocusPolicy(Qt::NoFocus);
    m_failed->setAlternatingRowColors(true);
    m_failed->verticalHeader()->hide();
    m_failed->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_failed, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_again = addButton("againButton", QStringLiteral("重新检测"), this);
    m_close = addButton("closeButton", QStringLiteral("关闭"), this);
    buttons->addWidget(m_again);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
}

void ResultPanel::showResults(int combinations, const QList<record::CheckedCombination>& failures)
{
    m_summary->setText(summaryText(combinations, int(failures.size())));
    ui::setTextColour(m_summary, failures.isEmpty() ? AllArrived : SomeLost);
    m_tableTitle->setVisible(!failures.isEmpty());
    m_failed->setVisible(!failures.isEmpty());
    m_failed->setRowCount(int(failures.size()));
    for (int row = 0; row < failures.size(); ++row) {
        const record::CheckedCombination& failure = failures[row];
        const QString reported
            = failure.reported.isEmpty() ? QStringLiteral("(无)") : keysCaption(failure.reported);
        for (const auto& [column, text] :
            { std::pair(0, keysCaption(failure.keys)), std::pair(1, reported) }) {
            auto* item = new QTableWidgetItem(text);
            item->setFont(keysFont());
            m_failed->setItem(row, column, item);
        }
    }
}

} // namespace keycheck
