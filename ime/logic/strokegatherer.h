// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeys.h"
#include "platform/keyset.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace chords {
class ChordKeyboard;
}

namespace ime {

// What the input method does with one key event.
struct StrokeResult {
    // The event is the stroke's: no other part of the schema sees it. False: it is left to them.
    bool taken = false;
    // What the stroke judged at this event types, in order, for the schema to take as if typed:
    // the article window's letters, and a space when Space was struck with them.
    QString typed;
};

// Strokes gathered inside an input method (the Rime plugin's processor) with the practice
// windows' own chord code, chords::ChordKeys and the article window's chord table:
// - a stroke ends at its first key-up, which types its letters, the left hand's first; the keys
//   still held from it count for nothing until they are up, and keys struck after it begin the
//   next stroke, so strokes rolled into each other type as struck;
// - with Shift held at that key-up, letters come as capitals, as in the article window, and a
//   symbol key alone as its shifted symbol ("!" from 1, "：" from ; in Chinese);
// - a key alone that the table gives nothing (the semicolon) types itself, for the schema's
//   punctuation; Space struck while a stroke is held joins it and follows its letters, and Space
//   on its own is left to the schema, as is every key outside the table;
// - a held key's auto-repeat counts for nothing, in both forms front ends deliver it: presses
//   with no key-up between, and on X11 a key-up and a key-down at the same instant. Key events
//   carry no time inside the input method, so the caller's clock tells the second form from a key
//   let go and struck again: struck again within RepeatGapMs of its key-up, after it was held
//   RepeatDelayMs or while it repeats, it repeats.
class StrokeGatherer {
public:
    // No front end takes longer than this between the key-up and the key-down of one repeat,
    // and no finger strikes a key again so soon after letting it go.
    static constexpr quint64 RepeatGapMs = 30;
    // No keyboard repeats a key held for less (X and desktops offer 200 ms and more).
    static constexpr quint64 RepeatDelayMs = 150;

    explicit StrokeGatherer(const chords::ChordKeyboard& keyboard);

    // Key events by virtual-key code; `nowMs` is the caller's clock, `shift` whether Shift is held.
    [[nodiscard]] StrokeResult press(int key, quint64 nowMs);
    [[nodiscard]] StrokeResult release(int key, bool shift, quint64 nowMs);
    // The caller finished with the last event at `nowMs`: the time it spent on the letters of a
    // stroke is not the learner's, so a key-up's gap to the next key-down is counted from here.
    void settle(quint64 nowMs);
    // Nothing is held and nothing is being struck: the keys go elsewhere now (西文, another
    // schema). Key-ups of keys pressed before are left to others.
    void releaseAll();

    // A key of the chord table, whose events the strokes take.
    [[nodiscard]] bool isStrokeKey(int key) const;

private:
    [[nodiscard]] bool repeats(int key, quint64 nowMs) const;
    [[nodiscard]] QString lettersOfStroke(bool shift) const;

    const chords::ChordKeyboard& m_keyboard;
    chords::ChordKeys m_keys;
    platform::vk::KeySet m_strokeKeys;
    // Keys whose key-down was taken: their key-ups are taken too.
    platform::vk::KeySet m_taken;
    // Keys down again as a repeat, unknown to m_keys.
    platform::vk::KeySet m_repeating;
    // By key: when it last went down and came up, how long it was held, whether it repeated.
    std::array<quint64, 256> m_downAt {};
    std::array<quint64, 256> m_upAt {};
    std::array<quint64, 256> m_heldMs {};
    platform::vk::KeySet m_released;
    platform::vk::KeySet m_wasRepeating;
    int m_lastUp = 0;
};

} // namespace ime
