#pragma once

#include "keypractice/logic/chordlist.h"

#include <QString>

namespace article {

// The article window's own hand map and chord table, built from the chord list of key practice:
// the letter and digit keys alone, then comma and full stop alone (they type "," and "." here,
// and nothing in key practice), then the two-key chords.
class ArticleChords {
public:
    ArticleChords();

    [[nodiscard]] bool isLeftHandKey(int code) const;
    // What a hand's slots type: the cell [second][first]; empty text for a cell nothing set.
    [[nodiscard]] QString letter(int first, int second) const;

    [[nodiscard]] const keypractice::HandMap& handMap() const { return m_handMap; }

private:
    keypractice::HandMap m_handMap;
    keypractice::ChordTable m_chordTable;
};

} // namespace article
