// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace ui {

// The two font names the windows are designed with; installFontSubstitutes() maps them to the
// installed AR PL UMing and AR PL UKai, with WenQuanYi Zen Hei behind both.
inline constexpr char16_t Songti[] = u"宋体";
inline constexpr char16_t Kaiti[] = u"楷体_GB2312";

void installFontSubstitutes();

[[nodiscard]] QFont songti(double points, bool bold = false);
[[nodiscard]] QFont kaiti(double points, bool bold = false);
// Song in bold for large letters: the installed Song faces have no bold, and their l is drawn
// like 1, so letters and digits come from DejaVu Serif, a serif with a real bold in which l, 1
// and I differ; Chinese characters from Song.
[[nodiscard]] QFont songtiLetters(double points);
// Song for names that are read letter by letter (file names in the lists and their tooltips, the
// article window's caption): plain, letters and digits from DejaVu Serif Condensed, the same
// shapes as the caption's narrowed to take no more room than Song's, Chinese characters from Song.
[[nodiscard]] QFont songtiNames(double points);

} // namespace ui
