#include "ui/stylepixmaps.h"

#include <QPixmapCache>

namespace ui {

void dropStylePixmaps() { QPixmapCache::clear(); }

} // namespace ui
