// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace editor {

// Lexmend's icon, drawn for 32 by 32: a sheet of code-table lines with a pencil across it.
[[nodiscard]] QPixmap lexmendIconPicture(int side);

// The same picture painted on `painter` in a square of `side` from its origin: a pixmap, or the
// scalable icon that the install draws.
void paintLexmendIcon(QPainter& painter, qreal side);

// The icon at 16 to 256 pixels, 32 among them.
[[nodiscard]] QIcon lexmendIcon();

} // namespace editor
