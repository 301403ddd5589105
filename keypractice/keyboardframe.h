#pragma once

#include "keypractice/keymodel.h"
#include "keypractice/rundisplay.h"

#include <QFrame>

#include <array>

namespace ui {
class ImageControl;
class LineControl;
class ShapeControl;
}

namespace keypractice {

// Frame1: the drawn keyboard. Each key has an up picture ImgKeyU(i) and a down picture
// imgKeyD(i) on the same rectangle; the finger guide Line2 separates the hands, and the ring
// markers ShpPos mark the keys of the shown item.
class KeyboardFrame final : public QFrame {
public:
    explicit KeyboardFrame(QWidget* parent = nullptr);

    void showKey(int keyIndex, bool down);
    void showRing(int slot, const RingMark& ring);
    // Each down picture exactly covers its up picture.
    void alignDownPictures();

    [[nodiscard]] ui::ImageControl* upPicture(int keyIndex) const { return m_up[keyIndex]; }
    [[nodiscard]] ui::ImageControl* downPicture(int keyIndex) const { return m_down[keyIndex]; }
    [[nodiscard]] ui::ShapeControl* ring(int slot) const { return m_rings[slot]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addKeyPictures();
    void addFingerGuide();
    void addRings();
    void raiseVisiblePicture(int keyIndex);

    // The pictures lie on a layer of their own, so that raising one never covers the guide
    // or the rings.
    QWidget* m_keyLayer = nullptr;
    std::array<ui::ImageControl*, kKeyCount> m_up {};
    std::array<ui::ImageControl*, kKeyCount> m_down {};
    std::array<ui::ShapeControl*, 4> m_rings {};
};

} // namespace keypractice
