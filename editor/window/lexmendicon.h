#pragma once

#include <QIcon>
#include <QPixmap>

namespace editor {

// Lexmend's icon, drawn for 32 by 32: a sheet of code-table lines with a pencil across it.
[[nodiscard]] QPixmap lexmendIconPicture(int side);

// The icon at 16 to 256 pixels, 32 among them.
[[nodiscard]] QIcon lexmendIcon();

} // namespace editor
