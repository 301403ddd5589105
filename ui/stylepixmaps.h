// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Drops the pixmaps that the widget style has drawn and kept. The style keys them by the palette
// they were drawn with, and every window gives its controls palettes of its own, so what it kept
// for a window that has gone is never used again; kept, it fills the process-wide cache by several
// megabytes over a few windows. A window that is shown again simply draws them anew.
void dropStylePixmaps();

} // namespace ui
