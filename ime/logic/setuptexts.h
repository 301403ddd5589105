// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/rimesetup.h"

#include <QString>

#include <vector>

// The texts of the window "在其他程序中使用双打", kept in one place.
namespace ime {

// What Chordlet brings to Rime, and which schemas the set-up enables.
[[nodiscard]] QString introText(const QString& shuangpinSchemaName);
// A line a front end: installed, running, used, the chord schemas enabled.
// `deploying`: a redeploy was asked for and is awaited.
[[nodiscard]] QString statusText(const std::vector<FrontEndState>& states, bool deploying);
// Which form of the schemas the learner has and why: the plugin's processor or chord_composer,
// from the package or copied.
[[nodiscard]] QString formText(
    SchemaForm form, bool packageServes, const QString& pluginFile, const QString& sharedFolder);
// What to do next, step by step: what to install when no front end is, how to switch in each
// front end used, how to take the schemas out again.
[[nodiscard]] QString stepsText(
    const std::vector<FrontEndState>& states, const QString& shuangpinSchemaName);
// After the set-up: how to switch to the chosen schema.
[[nodiscard]] QString nextStepText(
    const std::vector<FrontEndState>& states, const QString& shuangpinSchemaName);
// Where typing through Rime differs from the practice windows, in that form.
[[nodiscard]] QString differencesText(SchemaForm form);

// The question before the chord schemas are taken out of these front ends.
[[nodiscard]] QString removeQuestionText(const std::vector<FrontEnd>& frontEnds);
// Another set-up holds the learner's file.
[[nodiscard]] QString busyText(const QString& packageName, const QString& path);
// The package serves the schemas; `removedCopies`: copies an earlier version made were removed.
[[nodiscard]] QString servedText(
    const QString& packageName, const QString& sharedFolder, bool removedCopies);
[[nodiscard]] QString copiedText(
    const QString& packageName, const QString& folder, SchemaForm form);
// The front end did not take the redeploy request in time.
[[nodiscard]] QString requestTimedOutText(FrontEnd frontEnd, int seconds);

} // namespace ime
