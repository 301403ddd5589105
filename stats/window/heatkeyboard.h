// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/window/drawnkeyboard.h"

#include <QColor>
#include <QString>

#include <array>

namespace stats {

// The key practice window's keyboard, drawn to fit the widget, with each letter's key in a colour
// of its own and a figure above its letter; the other keys are faded.
class HeatKeyboard final : public chords::DrawnKeyboard {
public:
    static constexpr int Letters = 26;

    struct LetterKey {
        QColor colour { Qt::lightGray };
        QString figure; // shown on the key; empty for none
        QString tip; // the tooltip
    };

    explicit HeatKeyboard(QWidget* parent = nullptr);

    // By letter, a first.
    void setLetters(const std::array<LetterKey, Letters>& letters);
    [[nodiscard]] QColor keyColour(QChar letter) const;
    // Where the key of a letter lies in the widget.
    [[nodiscard]] QRect letterKeyRect(QChar letter) const;
};

} // namespace stats
