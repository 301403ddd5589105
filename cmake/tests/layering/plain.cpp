// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
int probe() { return QString().size(); }
