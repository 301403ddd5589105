// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/heatpage.h"

#include "stats/logic/statsmodel.h"
#include "stats/window/choicerow.h"
#include "stats/window/heatkeyboard.h"
#include "stats/window/heatlegend.h"
#include "ui/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace stats {

// Lays out the hand and metric switches with the legend pushed to the right by a stretch, then the
// keyboard, which takes all spare height, then a wrapped note. The switches only tell the model;
// the colours come back later through showHeat.
HeatPage::HeatPage(StatsModel& model, QWidget* parent)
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

    // Option 0 is the left hand and option 1 the right, in the order the row was built. showHeat
    // maps the hand back with the same rule, and the metric switch below follows the same 0/1
    // pattern.
    connect(m_hands, &ChoiceRow::chosenChanged, this, [&model](int index) {
        model.chooseHand(index == 0 ? chords::Hand::Left : chords::Hand::Right);
    });
    connect(m_metrics, &ChoiceRow::chosenChanged, this, [&model](int index) {
        model.chooseMetric(index == 0 ? HeatMetric::Accuracy : HeatMetric::MeanTime);
    });
}

// Copies the model's heat display into the controls: both switches, each of the
// HeatKeyboard::Letters keys, and the legend's two ends. Each key's colour is converted to a
// widget colour; its figure and tip are copied as they are.
void HeatPage::showHeat(const HeatDisplay& shown)
{
    m_hands->choose(shown.hand == chords::Hand::Left ? 0 : 1);
    m_metrics->choose(shown.metric == HeatMetric::Accuracy ? 0 : 1);
    // shown.keys is read at indexes 0 to Letters - 1, so it must hold at least that many keys.
    std::array<HeatKeyboard::LetterKey, HeatKeyboard::Letters> keys;
    for (int i = 0; i < HeatKeyboard::Letters; ++i) {
        const HeatKey& key = shown.keys[i];
        keys[i] = { ui::toColour(key.colour), key.figure, key.tip };
    }
    m_keyboard->setLetters(keys);
    m_legend->setEnds(shown.goodLabel, shown.weakLabel);
}

} // namespace stats
