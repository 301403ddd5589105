#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace keypractice {

// The picture of drawn key `keyIndex` (an index of KeyCodeList), up or down, `size` logical pixels
// large, for a screen of the given device pixel ratio: a light grey cap with a dark legend, or
// pressed, the same cap dark with a light legend. Enter is an L-shaped cap over two rows.
[[nodiscard]] QPixmap drawKeyPicture(int keyIndex, QSize size, bool down, qreal devicePixelRatio);

// The window's icon: the two caps of a chord, W up behind and E pressed in front, in the look
// of the key pictures.
[[nodiscard]] QIcon drawWindowIcon();

} // namespace keypractice
