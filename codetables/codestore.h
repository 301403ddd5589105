// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/codetable.h"
#include "codetables/tablereader.h"
#include "platform/result.h"
#include "platform/wholefile.h"

#include <QString>

namespace codetables {

inline constexpr QStringView SmallTableWarning = u"词库太小,你是不是人为改动了字库?";
inline constexpr QStringView ShuangpinFailurePrefix = u"打开双拼字库时出现异常:";
inline constexpr QStringView FiveStrokeFailurePrefix = u"打开五笔字库时出现异常:";
inline constexpr QStringView FailureHint = u"提示:你是否改动了字库?";

// Below these sizes a load warns that the table looks tampered with; it loads all the same.
inline constexpr int ShuangpinWarningSize = 3000;
inline constexpr int FiveStrokeWarningSize = 10000;

// The largest code file that is read. A five-stroke table of the 80,000 entries that Chordlet takes
// is about 1.6MB; the bound leaves the editor ten times that, and keeps a device or a runaway file
// from filling the memory.
inline constexpr qint64 CodeFileBound = 16 * 1024 * 1024;

// How a load went. Loaded: `warning` is for the learner when the table holds fewer entries than
// a whole one (SmallTableWarning), empty otherwise. Failed: the message says what could not be
// read, with FailureHint.
struct TableLoaded {
    QString warning;
};
using TableLoad = platform::Result<TableLoaded>;
// What a load has to tell the learner (the programs show it in a message box with an OK button
// and no icon): its failure or its warning; empty when there is nothing to tell.
[[nodiscard]] QString loadMessage(const TableLoad& load);

// The loads fill `table` from the code file below `dataFolder`; the caller shows loadMessage and
// goes on either way. A file that cannot be opened or read leaves the table as it was. The
// shuangpin load reads the table of `scheme` (shuangpinFileName) and notes the scheme in the table.
[[nodiscard]] TableLoad LoadSpellData(
    CodeTable& table, const QString& dataFolder, ShuangpinScheme scheme = ShuangpinScheme::Ziranma);
[[nodiscard]] TableLoad LoadFiveData(
    CodeTable& table, const QString& dataFolder, FiveStrokeForm form);
void LoadEnglishData(CodeTable& table);

// The saves rewrite the code file from the table, replacing it whole or not at all, and report
// nothing themselves. They refuse a table of the other kind, or one whose load failed halfway,
// since writing it would lose the entries of the file that it lacks. The shuangpin save writes
// the file of the scheme the table was loaded from, never another scheme's.
platform::SaveResult SaveSpellData(const CodeTable& table, const QString& dataFolder);
platform::SaveResult SaveFiveData(const CodeTable& table, const QString& dataFolder);

} // namespace codetables
