#pragma once

#include "keycheck/logic/keyboardcheck.h"

#include <QString>

// What the keyboard check window says, in the learner's words.
namespace keycheck {

// "D + F + J + K": the keys of a combination as read on the key caps.
[[nodiscard]] QString keysCaption(const chords::KeyList& keys);
// "请同时按住: D + F + J + K", or what to do instead while keys are held over or at the end.
[[nodiscard]] QString instructionText(const KeyboardCheck& check);
// "第 12 / 124 项"; "共 124 项" at the end.
[[nodiscard]] QString progressText(const KeyboardCheck& check);
// A line under the instruction: how far the keys have arrived, or how the last one ended.
[[nodiscard]] QString statusText(const KeyboardCheck& check);
// "共检测 124 项, 3 项按键未能全部送达", or that every combination arrived.
[[nodiscard]] QString summaryText(int combinations, int failed);

} // namespace keycheck
