// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace article {

// The sizes of frmWord's frames that its layout keeps, in twips.
struct FrameSizes {
    int FraOpeWidth = 2415;
    int FraShowHeight = 735;
    int FraRightHeight = 615;
    int FraSelFileHeight = 4335;
    int lblOpenBottom = 5715; // the foot of the shape behind "打开", the lowest command
};

// The least inner height at which LayoutWindow leaves the file list wholly below "打开": the
// commands above it, its height and the margin beneath it.
[[nodiscard]] constexpr int leastHeight(const FrameSizes& sizes)
{
    return sizes.lblOpenBottom + sizes.FraSelFileHeight + 100;
}

// Where LayoutWindow puts the controls of frmWord, in twips inside their containers. FraSelFile
// changes only its top.
struct WindowLayout {
    QRect FraOri;
    QRect FraShow;
    QRect fraInp;
    QRect FraRight;
    QRect lblRight;
    QRect FraOpe;
    int FraSelFileTop = 0;
    QRect rtbOri;
    QRect rtbInp;
    friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// The layout for an inner size of `width` x `height` twips: the source frame, the hint bar and the
// input frame fill the left part from the top, the source and input frames sharing the height,
// the status frame at the bottom and the command panel along the full height on the right. No
// size goes below 0, however small the window.
[[nodiscard]] WindowLayout LayoutWindow(int width, int height, const FrameSizes& sizes = {});

} // namespace article
