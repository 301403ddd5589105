#include "chords/chordkeys.h"

#include <algorithm>

namespace chords {

std::span<const int> ChordKeys::heldKeys() const
{
    return std::span<const int>(m_heldKeys).first(m_recorded);
}

qint64 ChordKeys::spreadMs() const
{
    // The window system's clocks run in 32 bits of milliseconds and wrap.
    return qint64(quint32(m_lastDownTime - m_firstDownTime));
}

ChordKeys::Press ChordKeys::press(int code, Hand hand, quint64 eventTime)
{
    // A held key repeating. Space is looked for apart from the recorded keys: counted at every
    // repeat, it would hold the count up after its release and stop all input.
    const bool space = code == SpaceMark;
    m_down.set(size_t(code) & 0xFF);
    m_lost.reset(size_t(code) & 0xFF);
    const std::span<const int> held = heldKeys();
    const bool repeat
        = space ? m_spaceHeld : std::find(held.begin(), held.end(), code) != held.end();
    if (m_chordTaken) {
        // A new key while the last chord's keys are still coming up: it is lost to both chords,
        // and the next stroke began over this one.
        if (!repeat)
            m_pressedOverTaken = true;
        return Press::Ignored;
    }
    if (repeat)
        return Press::Ignored;
    // Past the eleventh key the learner has been told; further keys wait until keys come up, so
    // that neither the count nor the message runs away while keys repeat.
    if (m_heldCount > HeldSlots)
        return Press::Ignored;
    if (m_heldCount == 0) {
        m_struck.clear();
        m_firstDownTime = eventTime;
        m_overlap = m_pressedOverTaken;
        m_pressedOverTaken = false;
    }
    ++m_heldCount;
    if (m_heldCount <= HeldSlots + 1) {
        m_struck.append(quint8(code));
        m_lastDownTime = eventTime;
    }
    if (space) {
        m_spaceHeld = true;
        m_rightKeys[2] = SpaceMark;
        return Press::Space;
    }
    if (m_heldCount > HeldSlots)
        return Press::TooMany;
    // Recorded in an order of their own, not at the count: a Space struck first would leave a
    // slot of the previous chord in the list, and a key found there would be taken for a repeat.
    m_heldKeys[m_recorded++] = code;
    if (hand == Hand::Left)
        m_leftKeys[m_leftKeys[0] == 0 ? 0 : 1] = code;
    else
        m_rightKeys[m_rightKeys[0] == 0 ? 0 : 1] = code;
    return Press::Stored;
}

bool ChordKeys::release(int code)
{
    const size_t bit = size_t(code) & 0xFF;
    if (m_lost.test(bit)) {
        m_lost.reset(bit);
        return false;
    }
    m_down.reset(bit);
    if (code == SpaceMark)
        m_spaceHeld = false;
    m_heldCount = std::max(0, m_heldCount - 1);
    const bool judges = !m_chordTaken;
    m_chordTaken = m_heldCount > 0;
    if (!m_chordTaken)
        m_recorded = 0;
    return judges;
}

void ChordKeys::clearHands()
{
    m_leftKeys = {};
    m_rightKeys = {};
}

void ChordKeys::reset()
{
    m_heldCount = 0;
    m_recorded = 0;
    m_spaceHeld = false;
    m_pressedOverTaken = false;
    m_overlap = false;
    clearHands();
}

void ChordKeys::releaseAll()
{
    reset();
    m_chordTaken = false;
    m_struck.clear();
    m_lost |= m_down;
    m_down.reset();
}

} // namespace chords
