// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keycheck/logic/keyboardcheck.h"

#include <QString>

// What the keyboard check window says, in the learner's words.
namespace keycheck {

// "D + F + J + K": the keys of a combination as read on the key caps.
[[nodiscard]] QString keysCaption(const chords::KeyList& keys);
// "请同时按住: D + F + J + K", or what to do instead while choosing, while keys are held over or
// at the end.
[[nodiscard]] QString instructionText(const KeyboardCheck& check);
// "第 12 / 124 项"; "共 124 项" at the end; "快速检测: 已完成 11 / 124 项" when stopped, nothing
// while a check is to be chosen.
[[nodiscard]] QString progressText(const KeyboardCheck& check);
// A line under the instruction: how far the keys have arrived, or how the last one ended.
[[nodiscard]] QString statusText(const KeyboardCheck& check);
// "共检测 124 项, 3 项按键未能全部送达", or that every combination arrived; with skipped
// combinations, how many were checked and of them how many failed.
[[nodiscard]] QString summaryText(int combinations, int failed, int skipped = 0);

// How a combination ended, in the table of the results: "全部送达", "未能全部送达", "已跳过".
[[nodiscard]] QString stateText(record::CombinationState state);
// The line above that table: what its combinations are, those lost and those skipped.
[[nodiscard]] QString listedTitle(int failed, int skipped);

// "快速检测", "完整检测".
[[nodiscard]] QString kindName(record::CheckKind kind);
// "约 6 分钟": whole minutes, rounded up, at least one.
[[nodiscard]] QString minutesText(int seconds);

// The choice at the start of a check and after it stops: what the quick and the full check ask
// and about how long each takes, and where a stopped check would go on.
struct ChoiceDisplay {
    QString quick;
    QString full;
    bool resumable = false;
    QString resume;
};
[[nodiscard]] ChoiceDisplay choiceDisplay(const KeyboardCheck& check);

} // namespace keycheck
