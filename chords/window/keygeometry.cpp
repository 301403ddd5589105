// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/window/keygeometry.h"

#include "chords/keymodel.h"

#include <algorithm>
#include <array>

namespace chords {

namespace {

    // Twips rectangles of the up pictures, by key index, inside the frame.
    struct KeyRect {
        // Left and top edges and sizes, all in twips.
        int left, top, width, height;
    };
    // Rows lie 1080 twips apart and ordinary keys step 960 twips along a row while being 1035
    // wide, so neighbouring pictures overlap by 75 twips.
    constexpr int Row1 = 120, Row2 = 1200, Row3 = 2280, Row4 = 3360, Key = 1035;
    // The last entry, Enter, starts on Row2 and is 2135 twips tall, so it reaches down over Row3.
    constexpr std::array<KeyRect, chords::KeyCount> KeyRects { {
        { 0, Row1, Key, Key },
        { 960, Row1, Key, Key },
        { 1920, Row1, Key, Key },
        { 2880, Row1, Key, Key },
        { 3840, Row1, Key, Key },
        { 4800, Row1, Key, Key },
        { 5760, Row1, Key, Key },
        { 6720, Row1, Key, Key },
        { 7680, Row1, Key, Key },
        { 8640, Row1, Key, Key },
        { 9600, Row1, Key, Key },
        { 10560, Row1, Key, Key },
        { 11520, Row1, Key, Key },
        { 12480, Row1, Key, Key },
        { 13440, Row1, Key, Key },
        { 0, Row2, 1380, Key },
        { 1320, Row2, Key, Key },
        { 2280, Row2, Key, Key },
        { 3240, Row2, Key, Key },
        { 4200, Row2, Key, Key },
        { 5160, Row2, Key, Key },
        { 6120, Row2, Key, Key },
        { 7080, Row2, Key, Key },
        { 8040, Row2, Key, Key },
        { 9000, Row2, Key, Key },
        { 9960, Row2, Key, Key },
        { 10920, Row2, Key, Key },
        { 11880, Row2, Key, Key },
        { 0, Row3, 1380, Key },
        { 1560, Row3, Key, Key },
        { 2520, Row3, Key, Key },
        { 3480, Row3, Key, Key },
        { 4440, Row3, Key, Key },
        { 5400, Row3, Key, Key },
        { 6360, Row3, Key, Key },
        { 7320, Row3, Key, Key },
        { 8280, Row3, Key, Key },
        { 9240, Row3, Key, Key },
        { 10200, Row3, Key, Key },
        { 11160, Row3, Key, Key },
        { 0, Row4, 2070, Key },
        { 2040, Row4, Key, Key },
        { 3000, Row4, Key, Key },
        { 3960, Row4, Key, Key },
        { 4920, Row4, Key, Key },
        { 5880, Row4, Key, Key },
        { 6840, Row4, Key, Key },
        { 7800, Row4, Key, Key },
        { 8760, Row4, Key, Key },
        { 9720, Row4, Key, Key },
        { 10680, Row4, Key, Key },
        { 11640, Row4, 2880, Key },
        { 12120, Row2, 2385, 2135 },
    } };

} // namespace

QRect keyTwipsRect(int keyIndex)
{
    // No range check: `keyIndex` must lie in [0, KeyCount).
    const KeyRect& r = KeyRects[keyIndex];
    return { r.left, r.top, r.width, r.height };
}

QRect keyboardTwipsBounds()
{
    // Starts empty; uniting an empty QRect with a key yields that key, so the bounds begin at the
    // first key rather than at the origin.
    QRect bounds;
    for (int i = 0; i < chords::KeyCount; ++i)
        bounds |= keyTwipsRect(i);
    return bounds;
}

QRectF scaledKeysArea(const QRectF& area)
{
    const QRectF bounds = keyboardTwipsBounds();
    // The smaller of the two ratios keeps every key inside `area`. For an area of 1452 by 855
    // pixels and bounds 14520 by 4275 twips, the scale is 0.1, giving 1452 by 427.5, centred
    // vertically.
    const qreal scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    const QSizeF size = bounds.size() * scale;
    return { area.center() - QPointF(size.width(), size.height()) / 2, size };
}

QRectF scaledKeyRect(const QRectF& keysArea, int keyIndex)
{
    const QRectF bounds = keyboardTwipsBounds();
    // `keysArea` is assumed to come from scaledKeysArea, with the bounds' proportions, so its
    // width alone gives the scale.
    const qreal scale = keysArea.width() / bounds.width();
    const QRectF key = keyTwipsRect(keyIndex);
    // Keys are offset from the bounds' corner because the first row starts 120 twips down;
    // toAlignedRect rounds outward to whole pixels.
    return QRectF(
        keysArea.topLeft() + (key.topLeft() - bounds.topLeft()) * scale, key.size() * scale)
        .toAlignedRect();
}

} // namespace chords
