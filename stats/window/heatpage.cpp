#include "stats/window/heatpage.h"

#include "stats/logic/weakletters.h"
#include "stats/window/choicerow.h"
#include "stats/window/heatkeyboard.h"
#include "stats/window/heatlegend.h"
#include "ui/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace stats {

namespace {

    QString figure(const HeatCell& cell, HeatMetric metric)
    {
        if (!cell.value)
            return {};
        const long long rounded = std::llround(*cell.value);
        return metric == HeatMetric::Accuracy ? QString::number(rounded) + u'%'
                                              : QString::number(rounded);
    }

    QString tip(QChar letter, chords::Hand hand, const QList<record::LetterSummary>& letters)
    {
        const QString name = QStringLiteral("%1 · %2").arg(letter).arg(handText(hand));
        for (const record::LetterSummary& summary : letters) {
            if (summary.hand == hand && summary.letter == letter) {
                return QStringLiteral("%1 (%2)\n次数 %3\n正确率 %4\n平均用时 %5 ms")
                    .arg(name, summary.keys, QString::number(summary.strokes),
                        percentText(summary.accuracy()), millisecondsText(summary.meanReactionMs));
            }
        }
        return name + QStringLiteral("\n还没有击键");
    }

} // namespace

HeatPage::HeatPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    auto* switches = new QHBoxLayout;
    switches->setSpacing(32);
    m_hands = new ChoiceRow(QStringLiteral("手:"),
        { { QStringLiteral("左手"), QStringLiteral("optLeftHand") },
            { QStringLiteral("右手"), QStringLiteral("optRightHand") } },
        this);
    m_metrics = new ChoiceRow(QStringLiteral("指标:"),
        { { QStringLiteral("正确率"), QStringLiteral("optAccuracy") },
            { QStringLiteral("平均用时"), QStringLiteral("optMeanTime") } },
        this);
    switches->addWidget(m_hands);
    switches->addWidget(m_metrics);
    switches->addStretch();
    m_legend = new HeatLegend(this);
    switches->addWidget(m_legend);
    layout->addLayout(switches);

    m_keyboard = new HeatKeyboard(this);
    layout->addWidget(m_keyboard, 1);

    auto* note = new QLabel(
        QStringLiteral("每个字母键的颜色表示所选的手打出该字母的表现 (另一只手的字母用并击打出); "
                       "键上的数字为正确率或平均用时 (毫秒)."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    connect(m_hands, &ChoiceRow::chosenChanged, this, &HeatPage::redraw);
    connect(m_metrics, &ChoiceRow::chosenChanged, this, &HeatPage::redraw);
    redraw();
}

chords::Hand HeatPage::hand() const
{
    return m_hands->chosen() == 0 ? chords::Hand::Left : chords::Hand::Right;
}

HeatMetric HeatPage::metric() const
{
    return m_metrics->chosen() == 0 ? HeatMetric::Accuracy : HeatMetric::MeanTime;
}

void HeatPage::setLetters(const QList<record::LetterSummary>& letters)
{
    m_letters = letters;
    redraw();
}

void HeatPage::redraw()
{
    const HeatMap map = heatMap(m_letters, hand(), metric());
    std::array<HeatKeyboard::LetterKey, HeatKeyboard::Letters> keys;
    for (int i = 0; i < HeatKeyboard::Letters; ++i) {
        const HeatCell& cell = map.cells[i];
        keys[i] = { ui::toColour(cell.colour), figure(cell, metric()),
            tip(cell.letter, hand(), m_letters) };
    }
    m_keyboard->setLetters(keys);
    m_legend->setEnds(map.goodLabel, map.weakLabel);
}

} // namespace stats
