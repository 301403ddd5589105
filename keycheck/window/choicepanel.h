// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keycheck/logic/checktexts.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace keycheck {

// The start of a check, and where a stopped check waits: "快速检测" and "完整检测" with what each
// asks and about how long it takes, and "继续检测" where a stopped check would go on, when there
// is one. In the look of the results below the prompt.
class ChoicePanel final : public QWidget {
public:
    explicit ChoicePanel(QWidget* parent = nullptr);

    void showChoice(const ChoiceDisplay& shown);

    [[nodiscard]] QPushButton* quickButton() const { return m_quick; }
    [[nodiscard]] QPushButton* fullButton() const { return m_full; }
    [[nodiscard]] QPushButton* resumeButton() const { return m_resume; }

private:
    QPushButton* m_quick = nullptr;
    QPushButton* m_full = nullptr;
    QPushButton* m_resume = nullptr;
    QLabel* m_quickText = nullptr;
    QLabel* m_fullText = nullptr;
    QLabel* m_resumeText = nullptr;
};

} // namespace keycheck
