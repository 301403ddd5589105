/*
 * Builds, once at construction, a hand map and a chord table from key practice's chord lists plus
 * comma and full stop as lone keys, and answers which hand a key belongs to and what a pair of
 * keys types.
 */
#include "article/logic/articlechords.h"

#include "platform/virtualkeys.h"

namespace article {

ArticleChords::ArticleChords()
    : m_handMap(keypractice::buildHandMap())
{
    for (const keypractice::ChordRegistration& entry : keypractice::singleKeyRegistrations())
        m_chordTable.set(entry.firstKey, entry.secondKey, QChar(entry.character));
    m_chordTable.set(platform::vk::Comma, 0, QChar(u','));
    m_chordTable.set(platform::vk::FullStop, 0, QChar(u'.'));
    for (const keypractice::ChordRegistration& entry : keypractice::twoKeyChords())
        m_chordTable.set(entry.firstKey, entry.secondKey, QChar(entry.character));
}

bool ArticleChords::isLeftHandKey(int code) const
{
    // Codes outside the map count as not left.
    return code >= 0 && code < int(m_handMap.size()) && m_handMap[code] == keypractice::kLeftHand;
}

QString ArticleChords::letter(int first, int second) const
{
    // The arguments go in swapped, second before first.
    const QChar character = m_chordTable.at(second, first);
    return character.isNull() ? QString() : QString(character);
}

} // namespace article
