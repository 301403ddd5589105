// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stylepixmaps.h"

#include <QPixmapCache>

namespace ui {

void dropStylePixmaps() { QPixmapCache::clear(); }

} // namespace ui
