// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wholefile.h"

#include <QString>

#include <array>
#include <optional>

namespace codetables {

// The shuangpin schemes a learner may type, in the order they are offered ("双拼方案"): Ziranma,
// which the package's first table SpellCode.txt follows, then Xiaohe, Microsoft, Pinyin Jiajia and
// Intelligent ABC, each with a table of its own, so that an edit of one never touches another.
enum class ShuangpinScheme { Ziranma, Xiaohe, Microsoft, PinyinJiajia, IntelligentAbc };

inline constexpr std::array<ShuangpinScheme, 5> ShuangpinSchemes { ShuangpinScheme::Ziranma,
    ShuangpinScheme::Xiaohe, ShuangpinScheme::Microsoft, ShuangpinScheme::PinyinJiajia,
    ShuangpinScheme::IntelligentAbc };

// Rime's id of the scheme ("ziranma" for Ziranma, Rime's plain double_pinyin; "flypy", "mspy",
// "pyjj", "abc"), the name the settings file keeps.
[[nodiscard]] QString schemeId(ShuangpinScheme scheme);
[[nodiscard]] std::optional<ShuangpinScheme> schemeFromId(QStringView id);
// The name the learner reads: 自然码, 小鹤双拼, 微软双拼, 拼音加加, 智能ABC.
[[nodiscard]] QString schemeName(ShuangpinScheme scheme);
// The file of its table in code/: SpellCode.txt for Ziranma, SpellCode-<id>.txt for the others.
[[nodiscard]] QString shuangpinFileName(ShuangpinScheme scheme);

// The scheme chosen, read from the learner's settings file, with the learner's message when the
// file could not be read (Ziranma then). Chordlet and Lexmend keep the one choice.
struct [[nodiscard]] SchemeRead {
    ShuangpinScheme scheme = ShuangpinScheme::Ziranma;
    QString error;
};
// Ziranma for a missing file or key, an unknown id and an empty path (settings not kept).
[[nodiscard]] SchemeRead readShuangpinScheme(const QString& settingsFile);
// Keeps the choice in the settings file with whatever else it holds; nothing for an empty path.
// A file that cannot be read is not written over.
platform::SaveResult writeShuangpinScheme(const QString& settingsFile, ShuangpinScheme scheme);

} // namespace codetables
