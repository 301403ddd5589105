// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codekind.h"

#include <QString>

namespace editor {

// The code table an edit works on, as the option buttons select it: CodeKind::FiveStroke or
// CodeKind::Shuangpin.
using codetables::CodeKind;

// What the user typed with blanks and ideographic spaces (U+3000, what a Chinese input method
// types for the space bar) cut off both ends.
[[nodiscard]] QString trimInput(QStringView typed);

// The text an edit shows, looks for and stores: the whole input text for the five-stroke table,
// its first character for the shuangpin table, which holds single characters only.
[[nodiscard]] QString keyText(const QString& inputText, CodeKind selected);

// The code field of a new or changed code: the code closed by "|" on both sides.
[[nodiscard]] QString storedCode(QStringView inputCode);

// Why `value` cannot be written into a code file, as the message that refuses it, naming `field`
// (the text or the code); empty when it can. A ":" would cut the line into other fields and a line
// break into other lines, corrupting the entries after it; a character outside GBK has no bytes in
// the file's code page.
[[nodiscard]] QString unwritableInput(QStringView value, QStringView field);

} // namespace editor
