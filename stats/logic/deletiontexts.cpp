// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/deletiontexts.h"

#include "stats/logic/runtexts.h"

namespace stats {

// Takes the run's row texts so that the question names it as the list does: cells 0, 1 and 3 are
// its start, window and source.
QString runDeletionQuestion(const record::RunRow& run)
{
    const QStringList cells = runCells(run);
    return QStringLiteral(
        "删除 %1 开始的这次练习 (%2, %3)? 它的每一击和它在统计中的数字都一并删除. "
        "此操作无法撤销.")
        .arg(cells[0], cells[1], cells[3]);
}

QString profileDeletionQuestion(const QString& name, qint64 runs, qint64 checks)
{
    // Keyboard checks are named only when there is at least one.
    const QString what = checks > 0
        ? QStringLiteral("%1 次练习和 %2 次键盘检测").arg(runs).arg(checks)
        : QStringLiteral("%1 次练习").arg(runs);
    return QStringLiteral("删除档案\"%1\"及其全部 %2? 此操作无法撤销.").arg(name, what);
}

} // namespace stats
