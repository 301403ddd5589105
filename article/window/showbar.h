// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/wordlistener.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;

namespace article {

// The bar FraShow between the two boxes: the hint, the input code and the speed.
class ShowBar final : public QGroupBox {
    Q_OBJECT
public:
    explicit ShowBar(QWidget* parent = nullptr);

    void showDisplay(const WordDisplay& display);

signals:
    void remindClicked(bool ticked); // ChkRemind "提示:"
    void inputClicked(bool ticked); // ChkInp "输入:"

private:
    QCheckBox* addCheckBox(const char* name, const QString& caption, int left);
    QLabel* addBox(const char* name, const QColor& back, const QColor& text, QRect twips);

    QLabel* m_lblRemind = nullptr;
    QLabel* m_lblInp = nullptr;
    QLabel* m_lblSpeed = nullptr;
};

} // namespace article
