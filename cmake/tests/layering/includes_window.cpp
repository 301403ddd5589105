// SPDX-License-Identifier: GPL-3.0-or-later
// A logic file that reaches for a window.
#include "article/window/frmword.h"
int probe() { return 0; }
