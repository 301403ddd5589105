#pragma once

#include "chords/keymodel.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

namespace stats {

// The key practice window's keyboard, drawn to fit the widget, with each letter's key in a colour
// of its own and a figure above its letter; the other keys are faded. Every picture is drawn at
// the size and pixel ratio it is shown at.
class HeatKeyboard final : public QWidget {
public:
    static constexpr int Letters = 26;

    struct LetterKey {
        QColor colour;
        QString figure; // shown on the key; empty for none
        QString tip; // the tooltip
    };

    explicit HeatKeyboard(QWidget* parent = nullptr);

    // By letter, a first.
    void setLetters(const std::array<LetterKey, Letters>& letters);
    [[nodiscard]] QColor keyColour(QChar letter) const;
    // Where the key of a letter lies in the widget.
    [[nodiscard]] QRectF letterKeyRect(QChar letter) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the keyboard's keys lie, and one key, in the widget.
    [[nodiscard]] QRectF keysArea() const;
    [[nodiscard]] QRectF keyRect(int keyIndex) const;
    [[nodiscard]] int letterAt(QPointF point) const;
    void drawPictures();

    std::array<LetterKey, Letters> m_letters;
    std::array<QPixmap, chords::KeyCount> m_pictures;
    bool m_stale = true;
};

} // namespace stats
