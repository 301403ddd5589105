// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordkeys.h"

#include "platform/virtualkeys.h"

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

void ChordKeys::beginStroke()
{
    m_strokeOver = false;
    m_struck.clear();
    m_firstDownTime = m_lastDownTime = 0;
    m_overlap = m_overlapNext;
    m_overlapNext = false;
}

ChordKeys::Press ChordKeys::press(int code, Hand hand, quint64 eventTime)
{
    const size_t bit = size_t(code) & 0xFF;
    // Down already: the key repeats. Space too, though it is not recorded: counted at every
    // repeat, it would hold the count up after its release and stop all input.
    const bool repeat = m_down.test(bit);
    m_down.set(bit);
    if (m_lost.test(bit))
        return Press::Ignored;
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
    if (m_strokeOver)
        beginStroke();
    else if (m_heldCount == 0)
        m_struck.clear();
    if (m_struck.isEmpty())
        m_firstDownTime = eventTime;
    ++m_heldCount;
    m_counted.set(bit);
    if (m_heldCount <= HeldSlots + 1) {
        m_struck.append(quint8(code));
        m_lastDownTime = eventTime;
    }
    if (code == SpaceMark) {
        m_rightKeys[2] = SpaceMark;
        return Press::Space;
    }
    if (m_heldCount > HeldSlots)
        return Press::TooMany;
    // Recorded in an order of their own, not at the count: a Space struck first would leave a
    // slot of the previous chord in the list.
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
    if (!m_down.test(bit))
        return false;
    m_down.reset(bit);
    if (m_lost.test(bit)) {
        m_lost.reset(bit);
        return false;
    }
    // A key struck over the taken chord was never counted, and its key-up leaves the count of
    // that chord's own keys alone.
    if (m_counted.test(bit)) {
        m_counted.reset(bit);
        m_heldCount = std::max(0, m_heldCount - 1);
    }
    const bool judges = !m_chordTaken;
    if (judges && m_strokeOver)
        beginStroke();
    m_chordTaken = m_heldCount > 0;
    if (!m_chordTaken) {
        // Every key of the stroke is up. Keys struck over it and still down begin the next one.
        m_recorded = 0;
        m_counted = m_down & ~m_lost;
        m_heldCount = int(m_counted.count());
        m_strokeOver = true;
        m_overlapNext = m_pressedOverTaken;
        m_pressedOverTaken = false;
    }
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
    m_counted.reset();
    m_recorded = 0;
    m_pressedOverTaken = false;
    m_overlapNext = false;
    m_overlap = false;
    clearHands();
}

void ChordKeys::releaseAll()
{
    reset();
    m_chordTaken = false;
    m_strokeOver = false;
    m_struck.clear();
    m_firstDownTime = m_lastDownTime = 0;
    m_down.reset();
    m_lost.reset();
}

void ChordKeys::resume(const platform::vk::KeySet& heldNow)
{
    releaseAll();
    m_down = heldNow;
    m_down.reset(platform::vk::None);
    m_lost = m_down;
}

} // namespace chords
