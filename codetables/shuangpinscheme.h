// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"
#include "platform/wholefile.h"

#include "generated/shuangpinschemes.h"

#include <QString>

#include <optional>

namespace codetables {

// The shuangpin schemes a learner may type, in the order they are offered ("双拼方案"), are the
// rows of one table, codetables/schemes.json, which the build turns into the enum
// ShuangpinScheme, the list ShuangpinSchemes and the constant rows ShuangpinSchemeRows
// (generated/shuangpinschemes.h, from shuangpinschemes.h.in). Ziranma comes first, which the
// package's first table SpellCode.txt follows and which the programs take where nothing else is
// chosen; each scheme has a table of its own, so that an edit of one never touches another.

// A scheme's row of the table.
[[nodiscard]] constexpr const ShuangpinSchemeRow& schemeRow(ShuangpinScheme scheme)
{
    return ShuangpinSchemeRows.at(size_t(scheme));
}

// Rime's id of the scheme ("ziranma" for Ziranma, Rime's plain double_pinyin; "flypy", "mspy",
// …), the name the settings file keeps.
[[nodiscard]] QString schemeId(ShuangpinScheme scheme);
[[nodiscard]] std::optional<ShuangpinScheme> schemeFromId(QStringView id);
// The name the learner reads: 自然码, 小鹤双拼, ….
[[nodiscard]] QString schemeName(ShuangpinScheme scheme);
// The file of its table in code/: SpellCode.txt for Ziranma, SpellCode-<id>.txt for the others.
[[nodiscard]] QString shuangpinFileName(ShuangpinScheme scheme);

// The scheme chosen, read from the learner's settings file; Chordlet and Lexmend keep the one
// choice. Ziranma for a missing file or key, an unknown id and an empty path (settings not kept).
// A file that cannot be read is a failure whose message says that Ziranma is used this time: the
// caller takes valueOr(ShuangpinScheme::Ziranma) and shows message().
[[nodiscard]] platform::Result<ShuangpinScheme> readShuangpinScheme(const QString& settingsFile);
// Keeps the choice in the settings file with whatever else it holds; nothing for an empty path.
// A file that cannot be read is not written over.
platform::SaveResult writeShuangpinScheme(const QString& settingsFile, ShuangpinScheme scheme);

} // namespace codetables
