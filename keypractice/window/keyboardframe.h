// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/rundisplay.h"

#include <QFrame>

#include <array>

namespace chords {
class DrawnKeyboard;
}

namespace ui {
class ShapeControl;
}

namespace keypractice {

// Frame1: the drawn keyboard at the window's twips geometry, its key pictures ImgKeyU and imgKeyD
// drawn by one DrawnKeyboard ("ImgKey"). Over the keys, the finger guide Line2 separates the
// hands, the bar Shp lies between Caps Lock and A, and the ring markers ShpPos mark the keys of
// the shown item.
class KeyboardFrame final : public QFrame {
public:
    explicit KeyboardFrame(QWidget* parent = nullptr);

    void showKey(int keyIndex, bool down);
    void showRing(int slot, const RingMark& ring);

    [[nodiscard]] chords::DrawnKeyboard* keys() const { return m_keys; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addFingerGuide();
    void addRings();

    chords::DrawnKeyboard* m_keys = nullptr;
    std::array<ui::ShapeControl*, 4> m_rings {};
};

} // namespace keypractice
