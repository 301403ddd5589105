// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/rundisplay.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace keypractice {

class CaptionLabel;
class VerdictLabel;

// PicShow: the run panel, with the item caption lblAlph, the count, speed and accuracy labels,
// the progress bar and cmdEndExe.
class RunPanel final : public QWidget {
public:
    explicit RunPanel(QWidget* parent = nullptr);

    void showCaption(const RunDisplay& display);
    void showLabels(const RunDisplay& display);

    [[nodiscard]] QPushButton* endButton() const { return m_cmdEndExe; }

private:
    QLabel* addLabel(
        const char* name, const QString& caption, const QColor& colour, const QRect& twips);

    QLabel* m_lblKeyPos = nullptr;
    QLabel* m_lblCharSum = nullptr;
    CaptionLabel* m_lblAlph = nullptr;
    QLabel* m_lblRight = nullptr;
    QLabel* m_lblSpeed = nullptr;
    QLabel* m_lblCharCur = nullptr;
    QLabel* m_lblPos = nullptr;
    QPushButton* m_cmdEndExe = nullptr;
    VerdictLabel* m_verdictLine = nullptr;
};

} // namespace keypractice
