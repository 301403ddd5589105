// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordkeys.h"

#include "platform/virtualkeys.h"

#include <algorithm>
#include <utility>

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
    m_reset = false;
    // Counted when the stroke before ended; kept, they enter the stroke in the order struck.
    const int heldOver = std::exchange(m_heldOverCount, 0);
    for (int i = 0; m_keepStruckOver && i < heldOver; ++i)
        enter(m_heldOver[size_t(i)].code, m_heldOver[size_t(i)].hand,
            m_heldOver[size_t(i)].eventTime);
}

void ChordKeys::appendStruck(int code, quint64 eventTime)
{
    if (m_struck.isEmpty())
        m_firstDownTime = eventTime;
    if (m_struck.size() < chords::KeyList::Capacity) {
        m_struck.append(quint8(code));
        m_lastDownTime = eventTime;
    }
}

void ChordKeys::enter(int code, Hand hand, quint64 eventTime)
{
    appendStruck(code, eventTime);
    if (code == SpaceMark) {
        m_rightKeys[2] = SpaceMark;
        return;
    }
    // Recorded in an order of their own, not at the count: a Space struck first would leave a
    // slot of the previous chord in the list.
    if (m_recorded >= HeldSlots)
        return;
    m_heldKeys[size_t(m_recorded++)] = code;
    if (hand == Hand::Left)
        m_leftKeys[m_leftKeys[0] == 0 ? 0 : 1] = code;
    else
        m_rightKeys[m_rightKeys[0] == 0 ? 0 : 1] = code;
}

void ChordKeys::holdOver(int code, Hand hand, quint64 eventTime)
{
    if (m_heldOverCount < int(m_heldOver.size()))
        m_heldOver[size_t(m_heldOverCount++)] = { quint8(code), hand, eventTime };
}

void ChordKeys::dropHeldOver(int code)
{
    const auto end = m_heldOver.begin() + m_heldOverCount;
    const auto kept = std::remove_if(
        m_heldOver.begin(), end, [code](const HeldOver& key) { return key.code == code; });
    m_heldOverCount = int(kept - m_heldOver.begin());
}

ChordKeys::Press ChordKeys::press(int code, Hand hand, quint64 eventTime)
{
    const size_t bit = size_t(code) & 0xFF;
    // Down already: the key repeats. Space too, though it is not recorded: counted at every
    // repeat, it would hold the count up after its release and stop all input.
    const bool repeat = m_down.test(bit);
    m_down.set(bit);
    if (m_lost.test(bit) || repeat)
        return Press::Ignored;
    if (m_chordTaken) {
        if (m_struck.contains(quint8(code))) {
            // Let go and struck again within its own chord: one of its keys, held once more.
            m_counted.set(bit);
            ++m_heldCount;
        } else {
            // A new key while the last chord's keys are still coming up: the next stroke began
            // over this one, and the key is its own if still down when this one ends.
            m_pressedOverTaken = true;
            holdOver(code, hand, eventTime);
        }
        return Press::Ignored;
    }
    // Past the eleventh key the learner has been told; further keys wait until keys come up, so
    // that neither the count nor the message runs away while keys repeat.
    if (m_heldCount > HeldSlots)
        return Press::Ignored;
    if (m_strokeOver) {
        beginStroke();
    } else if (m_heldCount == 0) {
        m_struck.clear();
        m_reset = false;
    }
    ++m_heldCount;
    m_counted.set(bit);
    if (m_heldCount > HeldSlots && code != SpaceMark) {
        // The eleventh key: among the keys struck, in no slot.
        appendStruck(code, eventTime);
        return Press::TooMany;
    }
    enter(code, hand, eventTime);
    return code == SpaceMark ? Press::Space : Press::Stored;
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
    // that chord's own keys alone; let go before that chord ended, it belongs to no stroke.
    if (m_counted.test(bit)) {
        m_counted.reset(bit);
        m_heldCount = std::max(0, m_heldCount - 1);
    } else {
        dropHeldOver(code);
    }
    const bool judges = !m_chordTaken;
    if (judges && m_strokeOver)
        beginStroke();
    m_chordTaken = m_heldCount > 0;
    if (!m_chordTaken) {
        // Every key of the stroke is up. Keys struck over it and still down begin the next one;
        // any other key still down (of a chord that reset() cleared) belongs to no stroke.
        m_recorded = 0;
        m_counted.reset();
        for (int i = 0; i < m_heldOverCount; ++i)
            m_counted.set(m_heldOver[size_t(i)].code);
        m_lost |= m_down & ~m_counted;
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
    m_reset = true;
    clearHands();
}

void ChordKeys::releaseAll()
{
    reset();
    m_reset = false;
    m_chordTaken = false;
    m_strokeOver = false;
    m_struck.clear();
    m_firstDownTime = m_lastDownTime = 0;
    m_heldOverCount = 0;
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
