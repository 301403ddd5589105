// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/checktexts.h"

namespace stats {

namespace {

    // An empty key string means no key arrived and shows as "—". Otherwise each '+' gets spaces
    // around it, so "D+F" becomes "D + F".
    QString spaced(const QString& keys)
    {
        if (keys.isEmpty())
            return QStringLiteral("—");
        return keys.split(u'+').join(QStringLiteral(" + "));
    }

} // namespace

QStringList checkColumns()
{
    return { QStringLiteral("检测时间"), QStringLiteral("方式"), QStringLiteral("检测项数"),
        QStringLiteral("未能送达"), QStringLiteral("跳过"), QStringLiteral("结果") };
}

QStringList checkCells(const record::KeyboardCheckRow& check)
{
    QString result;
    // The wording is chosen by which counts are zero. For example, failed 2 and skipped 0 gives "2
    // 项按键未能全部送达"; both non-zero names both numbers.
    if (check.failed == 0 && check.skipped == 0)
        result = QStringLiteral("全部组合均能送达");
    else if (check.skipped == 0)
        result = QStringLiteral("%1 项按键未能全部送达").arg(check.failed);
    else if (check.failed == 0)
        result = QStringLiteral("跳过 %1 项, 其余均能送达").arg(check.skipped);
    else
        result = QStringLiteral("%1 项按键未能全部送达, 跳过 %2 项")
                     .arg(check.failed)
                     .arg(check.skipped);
    // Time is shown in local time to the minute; any kind other than Full is shown as 快速.
    return { check.checkedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
        check.kind == record::CheckKind::Full ? QStringLiteral("完整") : QStringLiteral("快速"),
        QString::number(check.combinations), QString::number(check.failed),
        QString::number(check.skipped), result };
}

QStringList failedColumns()
{
    return { QStringLiteral("组合的键"), QStringLiteral("送达的键"), QStringLiteral("结果") };
}

QStringList failedCells(const record::CheckResultRow& result)
{
    // Every state other than Skipped is worded as not fully arrived. Callers pass rows from
    // notArrived, which keeps only Lost and Skipped.
    return { spaced(result.keys), spaced(result.reported),
        result.state() == record::CombinationState::Skipped ? QStringLiteral("已跳过")
                                                            : QStringLiteral("未能全部送达") };
}

QString checkCountText(qsizetype checks)
{
    // With no checks, the text tells how to start one instead of giving a count of zero.
    return checks == 0 ? QStringLiteral("还没有键盘检测. 在键位练习窗口点 \"键盘检测\", "
                                        "看看键盘能否送达练习用到的每一个组合.")
                       : QStringLiteral("共 %1 次键盘检测, 最近的在前.").arg(checks);
}

QList<record::CheckResultRow> notArrived(const QList<record::CheckResultRow>& results)
{
    // A single pass sorts results into two lists, each keeping its input order; rows in any other
    // state are dropped. For example, [lost A, skipped B, lost C] becomes [A, C, B].
    QList<record::CheckResultRow> lost, skipped;
    for (const record::CheckResultRow& result : results) {
        if (result.state() == record::CombinationState::Lost)
            lost.append(result);
        else if (result.state() == record::CombinationState::Skipped)
            skipped.append(result);
    }
    return lost + skipped;
}

QString notArrivedTitle(const record::KeyboardCheckRow& check)
{
    // Taken from checkCells so that the title's time has exactly the table's format.
    const QString when = checkCells(check).front();
    if (check.failed == 0 && check.skipped == 0)
        return QStringLiteral("%1 的检测: 全部组合均能送达.").arg(when);
    if (check.skipped == 0)
        return QStringLiteral("%1 的检测, %2 项按键未能全部送达:").arg(when).arg(check.failed);
    if (check.failed == 0)
        return QStringLiteral("%1 的检测: 跳过 %2 项, 其余均能送达:").arg(when).arg(check.skipped);
    return QStringLiteral("%1 的检测, %2 项按键未能全部送达, 跳过 %3 项:")
        .arg(when)
        .arg(check.failed)
        .arg(check.skipped);
}

} // namespace stats
