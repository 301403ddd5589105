// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace chords {

// The picture of drawn key `keyIndex` (an index of KeyCodeList), up or down, `size` logical pixels
// large, for a screen of the given device pixel ratio: a light grey cap with a dark legend, or
// pressed, the same cap dark with a light legend. Enter is an L-shaped cap over two rows.
[[nodiscard]] QPixmap drawKeyPicture(int keyIndex, QSize size, bool down, qreal devicePixelRatio);

// The up picture of a key with its cap in `tint`: the face shaded down to the tint, the sides
// darker, the legend dark or light, whichever reads on it. For keys coloured by a measure.
[[nodiscard]] QPixmap drawTintedKeyPicture(
    int keyIndex, QSize size, const QColor& tint, qreal devicePixelRatio);

// The colour of a legend on a cap of colour `face`: dark on a light cap, light on a dark one.
[[nodiscard]] QColor legendColour(const QColor& face);
// The colour of the legend on a key's picture: the down or the up cap's own, or on a tinted up cap
// the one that reads on the tint. Texts written on a key take it.
[[nodiscard]] QColor keyLegendColour(bool down, const QColor& tint);

// The window's icon: the two caps of a chord, W up behind and E pressed in front, in the look
// of the key pictures.
[[nodiscard]] QIcon drawWindowIcon();

// The same picture painted on `painter` in a square of `side` from its origin: a pixmap, or the
// scalable icon that the install draws.
void paintWindowIcon(QPainter& painter, qreal side);

} // namespace chords
