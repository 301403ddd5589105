#pragma once

#include <QIcon>

namespace editor {

// Lexmend's icon, 32 by 32: a sheet of code-table lines with a pencil across it.
[[nodiscard]] QIcon lexmendIcon();

} // namespace editor
