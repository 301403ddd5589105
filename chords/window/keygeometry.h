// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>

// Where the drawn keyboard's keys lie: the geometry of the key practice window's keyboard, which
// every drawing of the keyboard keeps.
namespace chords {

// The colour of the drawn keyboard's frame.
inline const QColor KeyboardBack(182, 197, 199);

// Where the up picture of key `keyIndex` (an index of KeyCodeList) lies inside the key practice
// window's keyboard frame, in twips, and the rectangle that holds every key's.
[[nodiscard]] QRect keyTwipsRect(int keyIndex);
[[nodiscard]] QRect keyboardTwipsBounds();
// The same keyboard drawn at any size: the rectangle of all its keys scaled into `area`, centred
// with their proportions kept, and a key's rectangle there in whole pixels (so that each picture
// is drawn at exactly the size it is shown).
[[nodiscard]] QRectF scaledKeysArea(const QRectF& area);
[[nodiscard]] QRectF scaledKeyRect(const QRectF& keysArea, int keyIndex);

} // namespace chords
