// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/windowlayout.h"

#include <algorithm>

namespace article {

namespace {

    QRect rect(int left, int top, int width, int height)
    {
        // A window smaller than its frames gives negative sizes, which are clamped to 0.
        return { left, top, std::max(width, 0), std::max(height, 0) };
    }

} // namespace

WindowLayout LayoutWindow(int width, int height, const FrameSizes& sizes)
{
    WindowLayout layout;
    // What the left column leaves beside the show and right frames is split into two halves, for
    // the text above and the input below; e.g. height 800, show 100 and right 200 give 250 each,
    // and an odd remainder loses a pixel.
    layout.FraOri = rect(
        0, 0, width - sizes.FraOpeWidth, (height - sizes.FraShowHeight - sizes.FraRightHeight) / 2);
    const int left = layout.FraOri.width();
    const int half = layout.FraOri.height();
    layout.FraShow = rect(0, half, left, sizes.FraShowHeight);
    layout.fraInp = rect(0, half + sizes.FraShowHeight, left, half);
    layout.FraRight = rect(0, height - sizes.FraRightHeight, left, sizes.FraRightHeight);
    layout.lblRight = rect(60, 150, left - 120, sizes.FraRightHeight - 180);
    layout.FraOpe = rect(left, 0, sizes.FraOpeWidth, height);
    // Only a top coordinate: 100 above the room FraSelFileHeight needs at the bottom.
    layout.FraSelFileTop = height - sizes.FraSelFileHeight - 100;
    layout.rtbOri = rect(60, 180, left - 120, half - 280);
    layout.rtbInp = rect(60, 180, left - 120, half - 280);
    return layout;
}

} // namespace article
