#pragma once

#include <array>
#include <span>

namespace keypractice {

// The keys of the chord being struck. Every key that goes down counts as held (HeldKeys,
// HeldCount) and enters its hand's two slots: slot 0 the first key, slot 1 the latest other key.
// The first release takes the chord (ChordTaken); no key counts again until all keys are up.
class ChordKeys {
public:
    static constexpr int kHeldSlots = 10;

    enum class Press {
        Ignored, // the chord was already taken, the key is held already, or too many are held
        Stored,
        TooMany, // the eleventh key: counted, not stored
    };

    [[nodiscard]] Press press(int code, bool leftHand);
    // Returns true when this release is the chord's first, which judges the chord.
    [[nodiscard]] bool release();
    // Empties LeftKeys and RightKeys.
    void clearHands();

    // HeldKeys slots 1..HeldCount (never beyond the tenth).
    [[nodiscard]] std::span<const int> heldKeys() const;
    [[nodiscard]] int heldCount() const { return m_heldCount; }
    [[nodiscard]] bool chordTaken() const { return m_chordTaken; }
    [[nodiscard]] const std::array<int, 2>& leftKeys() const { return m_leftKeys; }
    [[nodiscard]] const std::array<int, 2>& rightKeys() const { return m_rightKeys; }

private:
    std::array<int, kHeldSlots> m_heldKeys {};
    int m_heldCount = 0;
    bool m_chordTaken = false;
    std::array<int, 2> m_leftKeys {};
    std::array<int, 2> m_rightKeys {};
};

} // namespace keypractice
