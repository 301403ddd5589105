// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/window/drawnkeyboard.h"
#include "keypractice/logic/course/introduction.h"
#include "keypractice/logic/rundisplay.h"

#include <QTimer>

#include <functional>

namespace keypractice {

// The drawn keyboard of the course, scaled to fit: the keys a page colours (each hand in its own
// colour, the letter written on them), the keys of the item ringed where the run shows them, the
// keys held down, and a demonstration played key by key in a loop.
class CourseKeyboard final : public chords::DrawnKeyboard {
public:
    static constexpr int DemoStepMs = 800;

    explicit CourseKeyboard(QWidget* parent = nullptr);

    void showTinted(const QList<TintedKey>& keys);
    // The run's rings round the keys of the item.
    void showRings(const RunDisplay& display);
    void showKey(int keyIndex, bool down);
    // Plays `steps` from the first, again and again, telling `stepShown` of each; none stops it.
    void playDemo(const QList<DemoStep>& steps, std::function<void(const DemoStep&)> stepShown);

private:
    struct KeyState {
        QColor tint;
        QString figure;
        QColor ring;
        bool down = false;
        bool demoDown = false;
    };

    void showDemoStep();
    void apply(int keyIndex);

    std::array<KeyState, chords::KeyCount> m_states {};
    QList<DemoStep> m_demo;
    int m_demoStep = 0;
    std::function<void(const DemoStep&)> m_stepShown;
    QTimer m_demoTimer;
};

} // namespace keypractice
