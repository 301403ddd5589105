// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

// How readable one control's writing is in a screenshot of its window.
struct WrittenContrast {
    QString control; // its object name, or its class where it has none
    double ratio = 0; // the strongest contrast between its writing and what lies beneath it
};

// Every enabled, visible control of `window` that writes something: the contrast of its writing
// in the window's own screenshot. Each control's writing is found as the pixels that change when
// its text is taken away for a moment (and put back), and measured against the pixels beneath;
// the cells of lists and tables by the colours they are drawn in. Controls that draw pictures
// rather than writing (charts, the drawn keyboard) are left out.
[[nodiscard]] QList<WrittenContrast> writtenContrasts(QWidget* window);
