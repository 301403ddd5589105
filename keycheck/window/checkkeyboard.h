#pragma once

#include "chords/keymodel.h"
#include "keycheck/logic/combinations.h"

#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <array>

namespace keycheck {

// The key practice window's keyboard, drawn to fit the widget, for the keyboard check: the keys
// to hold have a tinted cap and a ring, red for the left hand and blue for the right as on the
// practice keyboard; the keys the keyboard reports held show their down picture. Every picture is
// drawn at the size and pixel ratio it is shown at.
class CheckKeyboard final : public QWidget {
public:
    explicit CheckKeyboard(QWidget* parent = nullptr);

    // The keys to hold and the keys reported held, as virtual-key codes.
    void showKeys(const chords::KeyList& toHold, const QSet<int>& held);

    // Whether the key of a virtual-key code is ringed, and whether it shows its down picture.
    [[nodiscard]] bool ringed(int virtualKey) const;
    [[nodiscard]] bool shownDown(int virtualKey) const;
    // Where the key of a virtual-key code lies in the widget; empty for a key not drawn.
    [[nodiscard]] QRectF keyRectOf(int virtualKey) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QRectF keysArea() const;
    [[nodiscard]] QRectF keyRect(int keyIndex) const;
    void drawPictures();
    void drawRing(QPainter& painter, int keyIndex) const;

    chords::KeyList m_toHold;
    QSet<int> m_held;
    // By key index: up, down, and up with the tint of a key to hold.
    std::array<QPixmap, chords::KeyCount> m_up;
    std::array<QPixmap, chords::KeyCount> m_down;
    std::array<QPixmap, chords::KeyCount> m_tinted;
    bool m_stale = true;
};

} // namespace keycheck
