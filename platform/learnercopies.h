// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/datafolders.h"

#include <QString>
#include <QStringList>

namespace platform {

// The learner's copies of the shipped files (the code tables and the practice texts,
// learnerDataNames) follow a newer install as long as the learner has not changed them. The
// learner's folder keeps a small manifest, CopiesManifestName: for each copy, the SHA-256 of the
// shipped file it was made from and of the shipped file last seen. A copy still equal to the file
// it was made from is replaced when a different file is shipped; a copy the learner changed is
// kept, and after an upgrade the changed copies are said once. Copies made before the manifest
// existed are known as unchanged when they equal a file that an earlier version shipped
// (EarlierShippedName in the shipped folder).
inline constexpr QStringView CopiesManifestName = u"shipped-copies.txt";
inline constexpr QStringView EarlierShippedName = u"shipped-before.sha256";

struct LearnerCopies {
    // The copies that could not be made or renewed, each with the system's reason.
    QStringList failures;
    // The files the learner changed, which keep the learner's version, as paths below the
    // learner's folder: named at the first start after an install that brought a shipped file
    // the copies had not seen (an upgrade that mends any of them), empty at the others.
    QStringList keptEdits;
};

// When installed: copies each file of the learner's data folders that the learner's folder lacks,
// renews each unchanged copy whose shipped file changed, keeps the changed ones and records what
// it did in the manifest. Nothing when portable. A table that Lexmend is saving at that moment
// (its lock file is held) is left for the next start.
[[nodiscard]] LearnerCopies updateLearnerCopies(const DataLayout& layout);

// What the learner is told of `keptEdits` (LearnerCopies): which files kept their version, and
// where the shipped ones are. Empty when none was kept.
[[nodiscard]] QString keptEditsText(const QStringList& keptEdits, const QString& shippedFolder);

} // namespace platform
