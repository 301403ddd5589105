// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"
#include "editor/logic/editinput.h"

#include <QString>

namespace editor {

// What the entries of the typed text are before an edit touches them: Delete takes all of them,
// Change changes the first. `line` is one line for the window, `detail` says what each edit does.
// Both are empty while nothing is typed or the chosen table is not loaded whole.
struct EntryPreview {
    QString line;
    QString detail;
};

[[nodiscard]] EntryPreview previewEntries(
    const codetables::CodeTable& table, QStringView typedText, CodeKind selected);

} // namespace editor
