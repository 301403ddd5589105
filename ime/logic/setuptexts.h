// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/rimesetup.h"

#include <QString>

#include <vector>

// The texts of the window "在其他程序中使用双打", kept in one place.
namespace ime {

// A line a front end: installed, running, the chord schemas enabled.
// `deploying`: a redeploy was asked for and is awaited.
[[nodiscard]] QString statusText(const std::vector<FrontEndState>& states, bool deploying);
// What to do next, step by step: what to install when no front end is, and how to switch.
[[nodiscard]] QString stepsText(
    const std::vector<FrontEndState>& states, const QString& shuangpinSchemaName);
// After the set-up: how to switch to 双打·双拼.
[[nodiscard]] QString nextStepText(const QString& shuangpinSchemaName);
[[nodiscard]] QString missingSchemasText(const QString& folder);
// Where typing through Rime differs from the practice windows.
[[nodiscard]] QString differencesText();

} // namespace ime
