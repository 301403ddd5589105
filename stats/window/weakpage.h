// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/statsdisplay.h"

#include <QWidget>

namespace stats {

class TextTable;
class TextTableModel;

// The weakest letters, from the weakest down (weakestLetters), beside the most frequent
// confusions.
class WeakPage final : public QWidget {
public:
    explicit WeakPage(QWidget* parent = nullptr);

    void showWeak(const WeakDisplay& shown);

private:
    TextTableModel* m_letters = nullptr;
    TextTableModel* m_confusions = nullptr;
    TextTable* m_letterTable = nullptr;
    TextTable* m_confusionTable = nullptr;
};

} // namespace stats
