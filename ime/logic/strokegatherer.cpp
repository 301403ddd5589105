// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/strokegatherer.h"

#include "chords/chordkeyboard.h"
#include "ime/logic/rimekeys.h"
#include "ime/logic/strokes.h"
#include "platform/virtualkeys.h"

namespace ime {

// The set of stroke keys covers every key code from 1 to 255 that types a letter alone in the
// table, plus every key named by a chord registration. A registration's second key counts only
// when it is non-zero. Key 0 is never set.
StrokeGatherer::StrokeGatherer(const chords::ChordKeyboard& keyboard)
    : m_keyboard(keyboard)
{
    for (int key = 1; key < 256; ++key)
        if (!keyboard.letter(key, 0).isEmpty())
            m_strokeKeys.set(size_t(key));
    // Chord keys join the set even when they type nothing alone, so both keys of every registered
    // chord are taken.
    for (const chords::ChordRegistration& entry : chords::chordList()) {
        m_strokeKeys.set(size_t(entry.firstKey));
        if (entry.secondKey != 0)
            m_strokeKeys.set(size_t(entry.secondKey));
    }
}

bool StrokeGatherer::isStrokeKey(int key) const
{
    // The range is checked before the set is read, so any code outside 1 to 255 reads as not a
    // stroke key.
    return key > 0 && key < 256 && m_strokeKeys.test(size_t(key));
}

bool StrokeGatherer::repeats(int key, quint64 nowMs) const
{
    const auto k = size_t(key);
    // A key-down is a repeat only when all of these hold: the key came up before, this key-down is
    // at most RepeatGapMs after that key-up, and the key was held for at least RepeatDelayMs or
    // was already repeating. For example, a key held 400 ms comes up at 1000; a key-down at 1020
    // is a repeat, while one at 1040 is a new strike. The `nowMs >=` test keeps the unsigned
    // subtraction from wrapping.
    return m_released.test(k) && nowMs >= m_upAt[k] && nowMs - m_upAt[k] <= RepeatGapMs
        && (m_heldMs[k] >= RepeatDelayMs || m_wasRepeating.test(k));
}

StrokeResult StrokeGatherer::press(int key, quint64 nowMs)
{
    const bool space = key == platform::vk::Space;
    if (!isStrokeKey(key) && !space)
        return {};
    const auto k = size_t(key);
    const bool down = m_keys.downKeys().test(k);
    if (!down && m_taken.test(k))
        return { true, {} }; // a repeat's key-down, its key-up not yet come
    // A repeat is marked both repeating and taken, so its key-up is swallowed in release without
    // touching m_keys.
    if (!down && repeats(key, nowMs)) {
        m_repeating.set(k);
        m_taken.set(k);
        return { true, {} };
    }
    // Space on its own is the schema's: it commits, or types a space.
    if (space && !down && m_keys.heldCount() == 0)
        return {};
    // Only a fresh key-down records its time. Clearing m_wasRepeating means a key struck anew must
    // again be held the full delay before it can repeat.
    if (!down) {
        m_downAt[k] = nowMs;
        m_wasRepeating.reset(k);
    }
    (void)m_keys.press(key, m_keyboard.handOf(key), nowMs);
    m_taken.set(k);
    return { true, {} };
}

StrokeResult StrokeGatherer::release(int key, bool shift, quint64 nowMs)
{
    // Only key-ups whose key-down was taken belong to the strokes; any other key-up is left to the
    // schema.
    if (key <= 0 || key > 255 || !m_taken.test(size_t(key)))
        return {};
    const auto k = size_t(key);
    m_taken.reset(k);
    m_released.set(k);
    m_upAt[k] = nowMs;
    m_lastUp = key;
    // A repeat's key-up keeps the chain going through m_wasRepeating, so the next quick key-down
    // counts as a repeat however short the hold was.
    if (m_repeating.test(k)) {
        m_repeating.reset(k);
        m_wasRepeating.set(k);
        return { true, {} };
    }
    // The hold time falls to zero if the clock reads earlier than the key-down.
    m_heldMs[k] = nowMs >= m_downAt[k] ? nowMs - m_downAt[k] : 0;
    // When m_keys reports that no stroke ended at this key-up, the event is taken but types
    // nothing.
    if (!m_keys.release(key))
        return { true, {} };
    // The letters are read before m_keys.resume changes the held keys.
    StrokeResult result { true, lettersOfStroke(shift) };
    // The stroke is over: the keys still down are no one's until they come up, and the next
    // key-down begins the next stroke.
    m_keys.resume(m_keys.downKeys());
    return result;
}

void StrokeGatherer::settle(quint64 nowMs)
{
    // The time moves only forward, and only once for each key-up, because m_lastUp is then
    // cleared.
    if (m_lastUp != 0 && nowMs > m_upAt[size_t(m_lastUp)])
        m_upAt[size_t(m_lastUp)] = nowMs;
    m_lastUp = 0;
}

void StrokeGatherer::releaseAll()
{
    // The times stay as they were, but clearing m_released means no key-down counts as a repeat
    // until some key comes up again. Clearing m_taken means later key-ups are left to others.
    m_keys.releaseAll();
    m_taken.reset();
    m_repeating.reset();
    m_released.reset();
    m_wasRepeating.reset();
    m_lastUp = 0;
}

QString StrokeGatherer::lettersOfStroke(bool shift) const
{
    int keys = 0;
    int lastKey = 0;
    // Keys other than Space are counted, and the last one is kept for the single-key case.
    for (quint8 key : m_keys.struckKeys()) {
        if (key != platform::vk::Space) {
            ++keys;
            lastKey = key;
        }
    }
    QString typed = handLetters(m_keyboard, m_keys);
    // A single key types its own character in two cases: the table gives it nothing (the semicolon
    // alone), or Shift is held and it gives something other than a letter (1 alone becomes its
    // shifted symbol). A null character types nothing.
    if (keys == 1 && (typed.isEmpty() || (shift && !typed.at(0).isLetter()))) {
        const QChar own = shift ? shiftedKeyChar(lastKey) : rimeKeyChar(lastKey);
        typed = own.isNull() ? QString() : QString(own);
    } else if (shift) {
        typed = typed.toUpper();
    }
    if (m_keys.spaceStruck())
        typed += u' ';
    return typed;
}

} // namespace ime
