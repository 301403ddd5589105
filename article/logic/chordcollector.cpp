#include "article/logic/chordcollector.h"

#include <algorithm>

namespace article {

std::span<const int> ChordCollector::heldKeys() const
{
    return std::span<const int>(m_heldKeys).first(m_recorded);
}

ChordCollector::Press ChordCollector::press(int code, bool leftHand)
{
    if (m_chordTaken)
        return Press::Ignored;
    // A held key repeating. Space is looked for apart from the recorded keys: counted at every
    // repeat, it would hold HeldCount up after its release and stop all input.
    const bool space = code == kSpaceMark;
    const std::span<const int> held = heldKeys();
    if (space ? m_spaceHeld : std::find(held.begin(), held.end(), code) != held.end())
        return Press::Ignored;
    // Past the eleventh key the learner has been told; further keys wait until keys come up.
    if (m_heldCount > kHeldSlots)
        return Press::Ignored;
    ++m_heldCount;
    if (space) {
        m_spaceHeld = true;
        m_rightKeys[2] = kSpaceMark;
        return Press::Space;
    }
    if (m_heldCount > kHeldSlots)
        return Press::TooMany;
    // Recorded in order of their own, not at HeldCount: a Space struck first would leave a slot
    // of the previous chord in the list, and a key found there would be taken for a repeat.
    m_heldKeys[m_recorded++] = code;
    if (leftHand)
        m_leftKeys[m_leftKeys[0] == 0 ? 0 : 1] = code;
    else
        m_rightKeys[m_rightKeys[0] == 0 ? 0 : 1] = code;
    return Press::Stored;
}

bool ChordCollector::release(int code)
{
    if (code == kSpaceMark)
        m_spaceHeld = false;
    m_heldCount = std::max(0, m_heldCount - 1);
    const bool judges = !m_chordTaken;
    m_chordTaken = true;
    if (m_heldCount == 0) {
        m_chordTaken = false;
        m_recorded = 0;
    }
    return judges;
}

void ChordCollector::clearSlots()
{
    m_leftKeys = {};
    m_rightKeys = {};
}

void ChordCollector::reset()
{
    m_heldCount = 0;
    m_recorded = 0;
    m_spaceHeld = false;
    clearSlots();
}

} // namespace article
