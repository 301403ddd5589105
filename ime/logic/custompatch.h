// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ime {

// Rime reads a learner's changes to its default settings from default.custom.yaml in the user
// folder: a map whose "patch" map edits default.yaml. The chord schemas join the schema list as
// lines of their own in that patch, one a schema, each ending in the mark "# 由 Chordlet 加入":
//   "schema_list/@before 0": {schema: chordlet_shuangpin}  # 由 Chordlet 加入
// which put them at the head of the list (the learner's shuangpin schema first, what a new
// session starts with), after the learner's own "schema_list" or "schema_list/+", which Rime
// applies first (it applies a patch's keys in their sorted order). The file is edited as text:
// every byte outside the added lines stays as the learner wrote it (comments, quoting, order), and
// taking the marked lines out again gives back the file as it was. yaml-cpp, the parser librime
// reads the file with, checks what is there and reads the result back before it counts.
//
// A change of the file: none (`changed` false) when there is nothing to add or to take out;
// otherwise `text` is the new file, or, with `removeFile`, nothing is left but what Chordlet wrote
// when it made the file: remove the file.
struct CustomPatch {
    bool changed = false;
    QByteArray text;
    bool removeFile = false;
};
// The change, or why the file cannot be changed, in Chinese (with the line and column where the
// parser stopped): not UTF-8, not YAML, not the map that Rime reads, or not editable by lines.
using PatchResult = platform::Result<CustomPatch>;

// Lists `schemaIds` in that order at the head of the schema list, but those the learner lists in
// lines of their own. Lines an earlier set-up added are replaced. `existing` is the file's bytes,
// empty when there is none.
[[nodiscard]] PatchResult listSchemas(const QByteArray& existing, const QStringList& schemaIds);
// Takes the lines the set-up added out again; the file as the learner had it.
[[nodiscard]] CustomPatch unlistSchemas(const QByteArray& existing);
// The schemas the file lists in lines of the learner's own (schema_list, schema_list/+).
[[nodiscard]] QStringList ownListedSchemas(const QByteArray& existing);
// Whether the file holds lines the set-up added.
[[nodiscard]] bool hasSetupLines(const QByteArray& existing);

// When Rime last finished deploying into the folder, in seconds since 1970 (user.yaml's
// var/last_build_time); 0 when it has not, or the file cannot be read.
[[nodiscard]] qint64 lastBuildTime(const QByteArray& userSettings);

// The schema ids that a deployed default.yaml (the user folder's build/default.yaml) lists, in
// order; none when it cannot be read.
[[nodiscard]] QStringList deployedSchemaList(const QByteArray& deployedDefault);

} // namespace ime
