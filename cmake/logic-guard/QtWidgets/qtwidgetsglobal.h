// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#error "Logic libraries must not use Qt Gui or Qt Widgets: put window code in a window library."
