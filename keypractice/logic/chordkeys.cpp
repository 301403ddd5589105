#include "keypractice/logic/chordkeys.h"

#include <algorithm>

namespace keypractice {

std::span<const int> ChordKeys::heldKeys() const
{
    return std::span<const int>(m_heldKeys).first(std::min(m_heldCount, kHeldSlots));
}

ChordKeys::Press ChordKeys::press(int code, bool leftHand)
{
    if (m_chordTaken)
        return Press::Ignored;
    const std::span<const int> held = heldKeys();
    if (std::find(held.begin(), held.end(), code) != held.end())
        return Press::Ignored; // a held key repeating
    // Past the eleventh key the learner has been told; further keys wait until keys come up,
    // so that neither the count nor the message runs away while keys repeat.
    if (m_heldCount > kHeldSlots)
        return Press::Ignored;
    ++m_heldCount;
    if (m_heldCount > kHeldSlots)
        return Press::TooMany;
    m_heldKeys[m_heldCount - 1] = code;
    std::array<int, 2>& hand = leftHand ? m_leftKeys : m_rightKeys;
    hand[hand[0] == 0 ? 0 : 1] = code;
    return Press::Stored;
}

bool ChordKeys::release()
{
    m_heldCount = std::max(0, m_heldCount - 1);
    const bool judges = !m_chordTaken;
    m_chordTaken = m_heldCount > 0;
    return judges;
}

void ChordKeys::clearHands()
{
    m_leftKeys = {};
    m_rightKeys = {};
}

} // namespace keypractice
