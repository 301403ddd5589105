// SPDX-License-Identifier: GPL-3.0-or-later
// A logic file that reaches for the window-system layer.
#include "ui/form.h"
int probe() { return 0; }
