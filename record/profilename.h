// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace record {

// A profile's name is at most this many characters.
inline constexpr qsizetype MaxProfileNameLength = 32;

// `typed` as a profile's name: one line of printable text, as the profile list, the statistics
// and the exported files show it. Tabs, line breaks and other control characters become spaces,
// the marks that turn the direction of the text around it (right-to-left overrides, embeddings,
// isolates) go, runs of spaces become one, spaces at the ends go, and what is left is cut to
// MaxProfileNameLength characters (never within a character).
[[nodiscard]] QString profileName(const QString& typed);

} // namespace record
