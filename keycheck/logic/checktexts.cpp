#include "keycheck/logic/checktexts.h"

namespace keycheck {

QString keysCaption(const chords::KeyList& keys) { return chords::keysText(keys, u" + "); }

QString instructionText(const KeyboardCheck& check)
{
    switch (check.phase()) {
    case KeyboardCheck::Phase::Holding:
    case KeyboardCheck::Phase::Arrived:
        return QStringLiteral("请同时按住: %1").arg(keysCaption(check.current()));
    case KeyboardCheck::Phase::Releasing: return QStringLiteral("请先松开所有的键");
    case KeyboardCheck::Phase::Finished: break;
    }
    return QStringLiteral("检测完毕");
}

QString progressText(const KeyboardCheck& check)
{
    if (check.phase() == KeyboardCheck::Phase::Finished)
        return QStringLiteral("共 %1 项").arg(check.count());
    return QStringLiteral("第 %1 / %2 项").arg(check.index() + 1).arg(check.count());
}

namespace {

    // How the combination before the shown one ended, as a lead-in; empty for the first.
    QString lastEndingText(KeyboardCheck::Ending ending)
    {
        switch (ending) {
        case KeyboardCheck::Ending::Skipped: return QStringLiteral("上一项已跳过. ");
        case KeyboardCheck::Ending::TimedOut:
            return QStringLiteral("上一项按住 %1 秒仍未全部送达, 已记下. ")
                .arg(KeyboardCheck::TimeoutMs / 1000);
        case KeyboardCheck::Ending::Arrived:
        case KeyboardCheck::Ending::None: break;
        }
        return {};
    }

} // namespace

QString statusText(const KeyboardCheck& check)
{
    switch (check.phase()) {
    case KeyboardCheck::Phase::Holding: {
        const qsizetype arrived = check.reportedNow().size();
        if (arrived == 0)
            return lastEndingText(check.lastEnding())
                + QStringLiteral("按下这些键并按住, 直到它们全部显示为按下; 按空格键跳过.");
        chords::KeyList missing;
        for (const quint8 key : check.current()) {
            if (!check.isHeld(key))
                missing.append(key);
        }
        return QStringLiteral("已送达 %1 / %2 个键, 还差: %3")
            .arg(arrived)
            .arg(check.current().size())
            .arg(keysCaption(missing));
    }
    case KeyboardCheck::Phase::Arrived:
        return QStringLiteral("全部送达 (先后相差 %1 毫秒), 松开所有的键进入下一项.")
            .arg(check.arrivalSpreadMs());
    case KeyboardCheck::Phase::Releasing:
        return lastEndingText(check.lastEnding()) + QStringLiteral("松开之后再按下一项的键.");
    case KeyboardCheck::Phase::Finished: break;
    }
    return QStringLiteral("检测已结束, 结果见下.");
}

QString summaryText(int combinations, int failed)
{
    if (failed == 0)
        return QStringLiteral("共检测 %1 项, 全部组合均能送达").arg(combinations);
    return QStringLiteral("共检测 %1 项, %2 项按键未能全部送达").arg(combinations).arg(failed);
}

} // namespace keycheck
