#pragma once

#include "chords/keymodel.h"
#include "chords/window/keygeometry.h"
#include "keypractice/logic/rundisplay.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QRect>

#include <array>

namespace ui {
class ImageControl;
class LineControl;
class ShapeControl;
}

namespace keypractice {

// Frame1: the drawn keyboard. Each key has an up picture m_ImgKeyU[i] and a down picture
// m_imgKeyD[i] for the same rectangle, shown by one picture control (swapping a picture is far
// cheaper than hiding one control and showing another). The finger guide Line2 separates the hands,
// and the ring markers ShpPos mark the keys of the shown item.
class KeyboardFrame final : public QFrame {
public:
    explicit KeyboardFrame(QWidget* parent = nullptr);

    void showKey(int keyIndex, bool down);
    void showRing(int slot, const RingMark& ring);
    // Puts every key on its rectangle and draws its up and down pictures anew where they no longer
    // fit it, so that each down picture covers its up picture exactly.
    void placeKeys();

    [[nodiscard]] ui::ImageControl* key(int keyIndex) const { return m_keys[keyIndex]; }
    // Whether the key shows its down picture.
    [[nodiscard]] bool showsDown(int keyIndex) const { return m_down[keyIndex]; }
    // Where the up or the down picture of a key lies in the frame.
    [[nodiscard]] QRect pictureRect(int keyIndex, bool down) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addKeyPictures();
    void drawPictures(int keyIndex);
    void addFingerGuide();
    void addRings();

    // The keys lie on a layer of their own, so that raising one never covers the guide or the
    // rings.
    QWidget* m_keyLayer = nullptr;
    std::array<ui::ImageControl*, chords::KeyCount> m_keys {};
    std::array<QPixmap, chords::KeyCount> m_ImgKeyU;
    std::array<QPixmap, chords::KeyCount> m_imgKeyD;
    std::array<bool, chords::KeyCount> m_down {};
    std::array<ui::ShapeControl*, 4> m_rings {};
};

} // namespace keypractice
