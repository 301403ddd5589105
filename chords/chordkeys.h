// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"
#include "chords/keylist.h"
#include "platform/keyset.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <span>

namespace chords {

// The message of the eleventh key held at once, in both practice windows.
inline constexpr QStringView TooManyKeysMessage
    = u"程序出现异常,你是否按下了很多键位? 你可能要得重程序才能正常运行!";

// The keys of the chord being struck, in either practice window. Every key that goes down while no
// chord is taken counts as held (heldCount()); all but Space are recorded in the order struck
// (heldKeys(), at most ten) and enter their hand's slots (leftKeys(), rightKeys()): slot 0 the
// first key, slot 1 the latest other one. Space only sets the space mark, rightKeys()[2]; the key
// practice window never passes it. The first key-up takes the chord (chordTaken()); no key counts
// again until every key is up.
//
// Only keys whose key-down came here belong to strokes: a key-up of any other key (the Return
// that closed a message box, a key held when the window lost the keyboard) counts for nothing.
// A key is held from its key-down to its key-up, so a key struck again after its key-up is a new
// key, never a repeat. A key of the taken chord let go and struck again before the chord's last
// key is up still belongs to that chord: it counts again until its key-up, and makes no stroke.
// Other keys struck over a taken chord leave its count alone; those still down when its last key
// comes up begin the next stroke, which began over the stroke before and is judged at the first
// of their key-ups. With keepKeysStruckOver they are that stroke's first keys, in the order
// struck, in its slots as if struck then (key practice, which records what was struck); without,
// the stroke has none of their keys (the article window, where they are ignored). Those let go
// before the taken chord's last key belong to no stroke.
class ChordKeys {
public:
    static constexpr int HeldSlots = 10;
    static constexpr int SpaceMark = 32;

    enum class Press {
        Ignored, // the chord is taken, the key is held already, or too many keys are held
        Stored,
        Space, // sets the space mark only
        TooMany, // the eleventh key: counted, not recorded
    };

    // Whether keys struck over a taken chord are the next stroke's keys; not at first.
    void keepKeysStruckOver(bool keep) { m_keepStruckOver = keep; }

    // `eventTime` is the key event's own time in milliseconds, for the stroke's spread.
    [[nodiscard]] Press press(int code, Hand hand, quint64 eventTime = 0);
    // True when this key-up is the chord's first, which judges the chord.
    [[nodiscard]] bool release(int code);
    // Empties the hands' slots, the space mark included.
    void clearHands();
    // No key counts as held any more, and the slots are empty (Enter or Esc in the article
    // window's input box). The keys still down stay down; the next key-up ends the stroke, and
    // judges it, cleared (wasReset), unless it was taken already. The keys still down after it
    // belong to no stroke.
    void reset();
    // Every key counts as up, as when the window lost the keyboard while keys were held: their
    // releases go elsewhere. Nothing is taken or judged; a key still down here is lost, and its
    // key-up, should it come after all, neither counts nor judges.
    void releaseAll();
    // The window has the keyboard again, and `heldNow` are the keys the window system says are
    // down. Every other key is up. The keys held belong to no stroke: until their key-ups, which
    // judge nothing, they neither count nor repeat.
    void resume(const platform::vk::KeySet& heldNow);

    // By virtual-key code, the keys down: their key-down came and their key-up has not, or the
    // window system said so when the window had the keyboard again.
    [[nodiscard]] const platform::vk::KeySet& downKeys() const { return m_down; }
    [[nodiscard]] std::span<const int> heldKeys() const;
    [[nodiscard]] int heldCount() const { return m_heldCount; }
    [[nodiscard]] bool chordTaken() const { return m_chordTaken; }
    [[nodiscard]] const std::array<int, 2>& leftKeys() const { return m_leftKeys; }
    [[nodiscard]] const std::array<int, 3>& rightKeys() const { return m_rightKeys; }
    [[nodiscard]] bool spaceStruck() const { return m_rightKeys[2] == SpaceMark; }

    // The keys counted in the chord now held or just taken, Space included, in the order struck;
    // empty for a stroke that has none.
    [[nodiscard]] const chords::KeyList& struckKeys() const { return m_struck; }
    // Milliseconds from the chord's first key-down to its last, by the events' own times.
    [[nodiscard]] qint64 spreadMs() const;
    // The chord began over the one before: a key went down after that chord was taken and before
    // all its keys were up (the key itself belongs to this chord when it was still down then).
    [[nodiscard]] bool overlapped() const { return m_overlap; }
    // The stroke was cleared by reset() before it was judged: whatever is judged of it is none of
    // the learner's strokes.
    [[nodiscard]] bool wasReset() const { return m_reset; }

private:
    // A key struck over a taken chord, kept for the next stroke.
    struct HeldOver {
        quint8 code = 0;
        Hand hand = Hand::Left;
        quint64 eventTime = 0;
    };

    void beginStroke();
    void appendStruck(int code, quint64 eventTime);
    // Enters a counted key into the stroke: its list, its slots and the spread.
    void enter(int code, Hand hand, quint64 eventTime);
    void holdOver(int code, Hand hand, quint64 eventTime);
    void dropHeldOver(int code);

    std::array<int, HeldSlots> m_heldKeys {};
    int m_recorded = 0;
    int m_heldCount = 0;
    bool m_chordTaken = false;
    std::array<int, 2> m_leftKeys {};
    std::array<int, 3> m_rightKeys {};
    chords::KeyList m_struck;
    quint64 m_firstDownTime = 0;
    quint64 m_lastDownTime = 0;
    // The stroke last taken has all its keys up: the next key-down or judging key-up begins
    // another. Until then its keys and timing can still be read.
    bool m_strokeOver = false;
    bool m_pressedOverTaken = false;
    bool m_overlapNext = false;
    bool m_overlap = false;
    bool m_reset = false;
    bool m_keepStruckOver = false;
    std::array<HeldOver, HeldSlots + 1> m_heldOver {};
    int m_heldOverCount = 0;
    platform::vk::KeySet m_down;
    platform::vk::KeySet m_counted; // of m_down, the keys that heldCount() counts
    platform::vk::KeySet m_lost; // of m_down, the keys that belong to no stroke
};

} // namespace chords
