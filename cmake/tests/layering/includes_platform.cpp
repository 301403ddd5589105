// A logic file that uses the platform layer, as logic may: this one builds.
#include "platform/virtualkeys.h"
int probe() { return platform::vk::Space; }
