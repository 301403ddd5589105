// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/course/coursekeyboard.h"

namespace keypractice {

namespace {

    const QColor RingColour(220, 20, 60);

} // namespace

CourseKeyboard::CourseKeyboard(QWidget* parent)
    : chords::DrawnKeyboard(Fitted { 8 }, parent)
{
    setObjectName(QStringLiteral("courseKeyboard"));
    setAccessibleName(QStringLiteral("键盘"));
    m_demoTimer.setInterval(DemoStepMs);
    // Steps wrap round: with three steps the order is 0, 1, 2, 0. An empty demo stays at 0.
    QObject::connect(&m_demoTimer, &QTimer::timeout, this, [this] {
        m_demoStep = m_demo.isEmpty() ? 0 : (m_demoStep + 1) % int(m_demo.size());
        showDemoStep();
    });
}

void CourseKeyboard::showTinted(const QList<TintedKey>& keys)
{
    // Tints and figures are cleared on every key first, so keys from the previous call do not keep
    // theirs.
    for (KeyState& state : m_states) {
        state.tint = {};
        state.figure.clear();
    }
    for (const TintedKey& key : keys) {
        const int index = keyIndexOf(key.virtualKey);
        // Keys with no index on this keyboard are skipped.
        if (index < 0)
            continue;
        m_states[size_t(index)].tint = chords::handTint(key.hand);
        m_states[size_t(index)].figure = key.figure;
    }
    for (int i = 0; i < chords::KeyCount; ++i)
        apply(i);
}

void CourseKeyboard::showRings(const RunDisplay& display)
{
    // Only visible rings with an index inside the keyboard count. Keys are redrawn only where
    // their ring colour changed, and an invalid colour means no ring.
    std::array<bool, chords::KeyCount> ringed {};
    for (const RingMark& ring : display.ShpPos) {
        if (ring.visible && ring.keyIndex >= 0 && ring.keyIndex < chords::KeyCount)
            ringed[size_t(ring.keyIndex)] = true;
    }
    for (int i = 0; i < chords::KeyCount; ++i) {
        const QColor ring = ringed[size_t(i)] ? RingColour : QColor();
        if (m_states[size_t(i)].ring != ring) {
            m_states[size_t(i)].ring = ring;
            apply(i);
        }
    }
}

void CourseKeyboard::showKey(int keyIndex, bool down)
{
    // Indexes outside the keyboard are ignored.
    if (keyIndex < 0 || keyIndex >= chords::KeyCount)
        return;
    m_states[size_t(keyIndex)].down = down;
    apply(keyIndex);
}

void CourseKeyboard::playDemo(
    const QList<DemoStep>& steps, std::function<void(const DemoStep&)> stepShown)
{
    // A new demo always restarts at its first step. An empty one stops the timer, and showDemoStep
    // then reads a default step with no keys down, lifting every demo key.
    m_demo = steps;
    m_stepShown = std::move(stepShown);
    m_demoStep = 0;
    if (steps.isEmpty())
        m_demoTimer.stop();
    else
        m_demoTimer.start();
    showDemoStep();
}

void CourseKeyboard::showDemoStep()
{
    // value() returns a default step when the index is out of range, as happens for an empty demo.
    const DemoStep step = m_demo.value(m_demoStep);
    for (int i = 0; i < chords::KeyCount; ++i) {
        const bool down = step.keysDown.contains(chords::KeyCodeList[size_t(i)]);
        if (m_states[size_t(i)].demoDown != down) {
            m_states[size_t(i)].demoDown = down;
            apply(i);
        }
    }
    // The callback is not called while there is no demo.
    if (m_stepShown && !m_demo.isEmpty())
        m_stepShown(step);
}

void CourseKeyboard::apply(int keyIndex)
{
    const KeyState& state = m_states[size_t(keyIndex)];
    chords::KeyLook look;
    // A key shows down when either struck or held by the demo, so neither state hides the other.
    look.down = state.down || state.demoDown;
    look.tint = state.tint;
    look.figure = state.figure;
    look.ring = state.ring;
    setKeyLook(keyIndex, look);
}

} // namespace keypractice
