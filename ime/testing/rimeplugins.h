// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ime::testing {

// Opens every Rime plugin of `folder` as librime does with its own plugin folder: each
// librime-<name>.so, whose module <name> registers itself as the library loads. Returns the module
// names, for the modules that Rime loads when it starts (RimeTraits::modules, rime::LoadModules);
// `problem` says which library failed to open, and why.
std::vector<std::string> openRimePlugins(const std::string& folder, std::string& problem);

} // namespace ime::testing
