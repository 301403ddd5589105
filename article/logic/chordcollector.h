#pragma once

#include <array>
#include <span>

namespace article {

// The keys of the chord being struck in the article window. Every key that goes down while no
// chord is taken counts as held (HeldCount); all but Space are recorded (HeldKeys, at most ten)
// and enter their hand's slots: slot 0 the first key, slot 1 the latest other one. Space only sets
// the space mark, RightKeys[2]. The first key-up takes the chord (ChordTaken); no key counts again
// until every key is up.
class ChordCollector {
public:
    static constexpr int kHeldSlots = 10;
    static constexpr int kSpaceMark = 32;

    enum class Press {
        Ignored, // the chord is taken, the key is held already, or too many keys are held
        Stored,
        Space,
        TooMany, // the eleventh key: counted, not recorded
    };

    [[nodiscard]] Press press(int code, bool leftHand);
    // True when this key-up is the chord's first, which judges the chord.
    [[nodiscard]] bool release(int code);
    // Empties LeftKeys and RightKeys, the space mark included.
    void clearSlots();
    // Enter or Esc in the input box: no key counts as held any more, and the slots are empty.
    void reset();

    [[nodiscard]] std::span<const int> heldKeys() const;
    [[nodiscard]] int heldCount() const { return m_heldCount; }
    [[nodiscard]] bool chordTaken() const { return m_chordTaken; }
    [[nodiscard]] const std::array<int, 2>& leftKeys() const { return m_leftKeys; }
    [[nodiscard]] const std::array<int, 3>& rightKeys() const { return m_rightKeys; }
    [[nodiscard]] bool spaceStruck() const { return m_rightKeys[2] == kSpaceMark; }

private:
    std::array<int, kHeldSlots> m_heldKeys {};
    int m_recorded = 0;
    int m_heldCount = 0;
    bool m_spaceHeld = false;
    bool m_chordTaken = false;
    std::array<int, 2> m_leftKeys {};
    std::array<int, 3> m_rightKeys {};
};

} // namespace article
