// SPDX-License-Identifier: GPL-3.0-or-later
// A file outside the record that reaches for one of its private headers.
#include "record/internal/schema.h"
int probe() { return 0; }
