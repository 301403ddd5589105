// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtWidgets/QWidget>
int probe() { return 0; }
