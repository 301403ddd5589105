// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The look of the panels below the keyboard check's prompt, the results and the choice of check:
// the palette's, as every window of ours.
namespace keycheck {

// A button of the panels, its object name `name`.
[[nodiscard]] QPushButton* panelButton(const char* name, const QString& caption, QWidget* parent);
// A line of the panels' text, wrapped to their width.
[[nodiscard]] QLabel* panelText(const char* name, QWidget* parent);
// Key names read best in the key caps' own face.
[[nodiscard]] QFont keyNamesFont();

// The colour of a summary or a line about combinations: every one arrived, some lost, some
// skipped (not checked, so neither good nor bad).
inline const QColor AllArrived(0, 128, 0);
inline const QColor SomeLost(192, 64, 0);
inline const QColor SomeSkipped(128, 96, 0);

// One of those colours in the shade readable on `panel` and on the lists on it, in whatever
// palette.
[[nodiscard]] QColor readableOnPanel(const QColor& colour, const QWidget* panel);

} // namespace keycheck
