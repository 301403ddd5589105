#include "stats/logic/checktexts.h"

namespace stats {

namespace {

    QString spaced(const QString& keys)
    {
        if (keys.isEmpty())
            return QStringLiteral("—");
        return keys.split(u'+').join(QStringLiteral(" + "));
    }

} // namespace

QStringList checkColumns()
{
    return { QStringLiteral("检测时间"), QStringLiteral("检测项数"), QStringLiteral("未能送达"),
        QStringLiteral("结果") };
}

QStringList checkCells(const record::KeyboardCheckRow& check)
{
    return { check.checkedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
        QString::number(check.combinations), QString::number(check.failed),
        check.failed == 0 ? QStringLiteral("全部组合均能送达")
                          : QStringLiteral("%1 项按键未能全部送达").arg(check.failed) };
}

QStringList failedColumns() { return { QStringLiteral("组合的键"), QStringLiteral("送达的键") }; }

QStringList failedCells(const record::CheckResultRow& result)
{
    return { spaced(result.keys), spaced(result.reported) };
}

QString checkCountText(qsizetype checks)
{
    return checks == 0 ? QStringLiteral("还没有键盘检测. 在键位练习窗口点 \"键盘检测\", "
                                        "看看键盘能否送达练习用到的每一个组合.")
                       : QStringLiteral("共 %1 次键盘检测, 最近的在前.").arg(checks);
}

QString failedTitle(const record::KeyboardCheckRow& check, qsizetype failed)
{
    const QString when = checkCells(check).front();
    return failed == 0 ? QStringLiteral("%1 的检测: 全部组合均能送达.").arg(when)
                       : QStringLiteral("%1 的检测, %2 项按键未能全部送达:").arg(when).arg(failed);
}

QList<record::CheckResultRow> failedOnly(const QList<record::CheckResultRow>& results)
{
    QList<record::CheckResultRow> failed;
    for (const record::CheckResultRow& result : results) {
        if (!result.arrived)
            failed.append(result);
    }
    return failed;
}

} // namespace stats
