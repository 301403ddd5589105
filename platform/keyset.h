// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>

namespace platform::vk {

// Keys by virtual-key code (platform/virtualkeys.h), as a set: the keys down at one moment.
using KeySet = std::bitset<256>;

} // namespace platform::vk
