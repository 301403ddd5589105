// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/logic/checktexts.h"

#include <algorithm>

namespace keycheck {

// The keys are joined with " + " between them.
QString keysCaption(const chords::KeyList& keys) { return chords::keysText(keys, u" + "); }

QString instructionText(const KeyboardCheck& check)
{
    // Holding and Arrived both show the keys to hold. Finished, and any phase not listed, ends
    // with the closing text.
    switch (check.phase()) {
    case KeyboardCheck::Phase::Choosing:
        return check.resumable() ? QStringLiteral("检测已停止") : QStringLiteral("请选择检测方式");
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
    // The index counts combinations already done. Stopped at index 11 of 124, it reads "已完成 11 /
    // 124 项". While running, the same index reads "第 12 / 124 项", one-based. A check not yet
    // started shows nothing.
    switch (check.phase()) {
    case KeyboardCheck::Phase::Choosing:
        return check.resumable() ? QStringLiteral("%1: 已完成 %2 / %3 项")
                                       .arg(kindName(check.kind()))
                                       .arg(check.index())
                                       .arg(check.count())
                                 : QString();
    case KeyboardCheck::Phase::Finished: return QStringLiteral("共 %1 项").arg(check.count());
    case KeyboardCheck::Phase::Holding:
    case KeyboardCheck::Phase::Arrived:
    case KeyboardCheck::Phase::Releasing: break;
    }
    return QStringLiteral("第 %1 / %2 项").arg(check.index() + 1).arg(check.count());
}

namespace {

    // How the combination before the shown one ended, as a lead-in; empty for the first.
    QString lastEndingText(KeyboardCheck::Ending ending)
    {
        switch (ending) {
        case KeyboardCheck::Ending::Skipped: return QStringLiteral("上一项已跳过. ");
        case KeyboardCheck::Ending::TimedOut:
            // Integer division gives whole seconds, rounded down.
            return QStringLiteral("上一项按住 %1 秒仍未全部送达, 已记为未送达. ")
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
    case KeyboardCheck::Phase::Choosing:
        return QStringLiteral("逐项同时按住所示的键, 看键盘能否把它们全部送达. 随时可以停止 (Esc), "
                              "下次从停下的地方继续.");
    case KeyboardCheck::Phase::Holding: {
        // Before any key arrives, this shows how the previous combination ended plus the
        // instruction. After that, it counts the arrived keys and lists the current keys not held.
        // For example, holding D and J of D, F, J, K gives "已送达 2 / 4 个键, 还差: F + K".
        const qsizetype arrived = check.reportedNow().size();
        if (arrived == 0)
            return lastEndingText(check.lastEnding())
                + QStringLiteral("按下这些键并按住, 直到它们全部显示为按下; 按空格键跳过.");
        chords::KeyList missing;
        for (const quint8 key : check.current()) {
            if (!check.isHeld(key))
                missing.append(key);
        }
        return QStringLiteral("已送达 %1 / %2 个键, 还差: %3; 按住不放, %4 秒后记为未送达.")
            .arg(arrived)
            .arg(check.current().size())
            .arg(keysCaption(missing))
            .arg(KeyboardCheck::TimeoutMs / 1000);
    }
    case KeyboardCheck::Phase::Arrived:
        // How far apart the first and last key arrived, in milliseconds.
        return QStringLiteral("全部送达 (先后相差 %1 毫秒), 松开所有的键进入下一项.")
            .arg(check.arrivalSpreadMs());
    case KeyboardCheck::Phase::Releasing:
        return lastEndingText(check.lastEnding()) + QStringLiteral("松开之后再按下一项的键.");
    case KeyboardCheck::Phase::Finished: break;
    }
    return QStringLiteral("检测已结束, 结果见下.");
}

QString summaryText(int combinations, int failed, int skipped)
{
    // With skips, the checked count is combinations minus skipped. For 124 combinations, 10
    // skipped and 3 failed, it says "检测的 114 项中 3 项".
    if (skipped == 0) {
        if (failed == 0)
            return QStringLiteral("共检测 %1 项, 全部组合均能送达").arg(combinations);
        return QStringLiteral("共检测 %1 项, %2 项按键未能全部送达").arg(combinations).arg(failed);
    }
    const QString head = QStringLiteral("共 %1 项, 跳过 %2 项, ").arg(combinations).arg(skipped);
    if (failed == 0)
        return head + QStringLiteral("检测的 %1 项全部能送达").arg(combinations - skipped);
    return head
        + QStringLiteral("检测的 %1 项中 %2 项按键未能全部送达")
              .arg(combinations - skipped)
              .arg(failed);
}

QString stateText(record::CombinationState state)
{
    switch (state) {
    case record::CombinationState::Arrived: return QStringLiteral("全部送达");
    case record::CombinationState::Lost: return QStringLiteral("未能全部送达");
    // Skipped, and any state not listed, reads as skipped.
    case record::CombinationState::Skipped: break;
    }
    return QStringLiteral("已跳过");
}

QString listedTitle(int failed, int skipped)
{
    // With no skips, the lost caption is given even when failed is 0.
    if (skipped == 0)
        return QStringLiteral("下列组合的键未能全部送达, 练习时请留意:");
    if (failed == 0)
        return QStringLiteral("下列组合已跳过, 没有检测; 重新检测时可以再试:");
    return QStringLiteral("下列组合的键未能全部送达 (练习时请留意), 或已跳过 (没有检测):");
}

QString kindName(record::CheckKind kind)
{
    // Every kind but Full is named the quick check.
    return kind == record::CheckKind::Full ? QStringLiteral("完整检测")
                                           : QStringLiteral("快速检测");
}

QString minutesText(int seconds)
{
    // Rounds up to whole minutes, at least one. 61 seconds gives 2, and 0 gives 1.
    return QStringLiteral("约 %1 分钟").arg(std::max(1, (seconds + 59) / 60));
}

ChoiceDisplay choiceDisplay(const KeyboardCheck& check)
{
    const CheckLists& lists = check.lists();
    ChoiceDisplay shown;
    // Both texts take their sizes and times from check.lists(). Each time comes from
    // estimatedSeconds over the whole list.
    shown.quick = QStringLiteral("%1 项, %2: 每个两键并击, 以及让左手每个键与右手每个键都同时"
                                 "按下一次的双手组合.")
                      .arg(lists.quick.size())
                      .arg(minutesText(estimatedSeconds(lists.quick)));
    shown.full = QStringLiteral("%1 项, %2: 快速检测的全部组合, 再加上键位练习中双手同时击打的"
                                "每一种组合 (左手每个字母配右手每个字母, 全都在内).")
                     .arg(lists.full.size())
                     .arg(minutesText(estimatedSeconds(lists.full)));
    shown.resumable = check.resumable();
    // The resume line appears only for a stopped check. It shows the next position one-based and
    // estimates the time left from the current index onward.
    if (shown.resumable) {
        shown.resume = QStringLiteral("上次的%1停在第 %2 / %3 项, 还剩%4.")
                           .arg(kindName(check.kind()))
                           .arg(check.index() + 1)
                           .arg(check.count())
                           .arg(minutesText(estimatedSeconds(check.combinations(), check.index())));
    }
    return shown;
}

} // namespace keycheck
