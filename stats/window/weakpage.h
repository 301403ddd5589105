#pragma once

#include "record/reader.h"

#include <QWidget>

namespace stats {

class TextTable;
class TextTableModel;

// The weakest letters, from the weakest down (weakestLetters), beside the most frequent
// confusions.
class WeakPage final : public QWidget {
public:
    static constexpr int ConfusionsShown = 15;

    explicit WeakPage(QWidget* parent = nullptr);

    void showLetters(
        const QList<record::LetterSummary>& letters, const QList<record::Confusion>& confusions);

private:
    TextTableModel* m_letters = nullptr;
    TextTableModel* m_confusions = nullptr;
    TextTable* m_letterTable = nullptr;
    TextTable* m_confusionTable = nullptr;
};

} // namespace stats
