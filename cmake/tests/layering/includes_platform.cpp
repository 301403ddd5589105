// SPDX-License-Identifier: GPL-3.0-or-later
// A logic file that uses the platform layer, as logic may: this one builds.
#include "platform/virtualkeys.h"
int probe() { return platform::vk::Space; }
