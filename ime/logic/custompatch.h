// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ime {

// Rime reads a learner's changes to its default settings from default.custom.yaml in the user
// folder: a map whose "patch" map edits default.yaml. The chord schemas join the schema list
// through "schema_list/+" (appended to the list the installed data gives, as librime 1.8.5
// takes it; "__append" is not taken there), or, where the learner already replaces the whole
// list with "schema_list", through that list. Everything else in the file stays as it was.
// The file is read by yaml-cpp, the parser librime itself reads it with, so what is refused
// here is what Rime would refuse.
struct CustomPatch {
    enum class Outcome {
        Unchanged, // every schema is listed already
        Changed, // `text` is the new file
        Invalid, // not YAML, or not the map that Rime reads: left alone
    };
    Outcome outcome = Outcome::Unchanged;
    QByteArray text;
    // For Invalid: why, in Chinese (with the line where the parser stopped).
    QString problem;
};

// `existing` is the file's bytes, empty when there is none.
[[nodiscard]] CustomPatch listSchemas(const QByteArray& existing, const QStringList& schemaIds);

// When Rime last finished deploying into the folder, in seconds since 1970 (user.yaml's
// var/last_build_time); 0 when it has not, or the file cannot be read.
[[nodiscard]] qint64 lastBuildTime(const QByteArray& userSettings);

// The schema ids that a deployed default.yaml (the user folder's build/default.yaml) lists;
// none when it cannot be read.
[[nodiscard]] QStringList deployedSchemaList(const QByteArray& deployedDefault);

} // namespace ime
