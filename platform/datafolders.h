#pragma once

#include <QString>

namespace platform {

// The folder of the files the programs keep for the learner, beyond the program folder:
// $XDG_DATA_HOME/chordlet, or ~/.local/share/chordlet where XDG_DATA_HOME is not set (or is not an
// absolute path, which the XDG rules say to ignore). It may not exist yet.
[[nodiscard]] QString learnerDataFolder();

// The file of the learner's settings: $XDG_CONFIG_HOME/chordlet/chordlet.ini, by the same rule
// falling back to ~/.config.
[[nodiscard]] QString learnerSettingsFile();

} // namespace platform
