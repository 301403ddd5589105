// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/shuangpinscheme.h"
#include "editor/logic/editinput.h"

#include <QString>

namespace editor {

// The texts of the editor's message boxes. T is the key text of the edit.

inline constexpr QStringView AddMissing = u"填写好要加的字或词以及编码,再点添加.";
inline constexpr QStringView DeleteMissing = u"填写好要删除的字或词.";
inline constexpr QStringView ChangeMissing = u"填写好要改动的字或词以及编码,再点更改.";
inline constexpr QStringView ChangeDone = u"更改成功!";

// The names of the two input fields in the refusals.
inline constexpr QStringView TextField = u"字或词";
inline constexpr QStringView CodeField = u"编码";

// "你确定要向五笔库加添加:[T] 的编码吗?"
[[nodiscard]] QString addQuestion(CodeKind selected, QStringView key);
// "你确定要删除五笔库中:[T] 的编码吗?"
[[nodiscard]] QString deleteQuestion(CodeKind selected, QStringView key);
// "你确定更改五笔库中:[T] 的编码吗?"
[[nodiscard]] QString changeQuestion(CodeKind selected, QStringView key);
// "没找到 T的编码!"
[[nodiscard]] QString notFound(QStringView key);

// A save that failed: the table in memory is put back, and the file was never touched.
[[nodiscard]] QString saveFailed(const QString& systemError);

// The selected table's file was changed by another editor since the table was read: the table was
// read again, and the edit works on that.
[[nodiscard]] QString tableReloaded(CodeKind selected);
// Another editor was saving the table all the time this one waited.
inline constexpr QStringView TableBusy = u"编码库正被别的窗口保存,这次没有改动,请稍后再试.";

// Input that a code file cannot hold.
[[nodiscard]] QString fieldHasSeparator(QStringView field);
[[nodiscard]] QString fieldNotGbk(QStringView field, QStringView character);

// The selected table's file was not read whole, so the table in memory is not the file's.
// `scheme`: the shuangpin table's, whose file is named.
[[nodiscard]] QString tableNotLoaded(
    CodeKind selected, codetables::ShuangpinScheme scheme = codetables::ShuangpinScheme::Ziranma);

// The practice program reads at most this many five-stroke entries and refuses a longer file.
[[nodiscard]] QString fiveStrokeTableFull(int entries);

} // namespace editor
