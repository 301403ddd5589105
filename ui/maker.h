#pragma once

#include <QString>

namespace ui {

// The maker's web address, shown in the window captions.
inline const QString MakerWebAddress = QStringLiteral("chordlet.example.org");

} // namespace ui
