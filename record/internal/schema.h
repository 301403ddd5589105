// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace record {

// The record's tables, by version: PRAGMA user_version says which the file has. Every version the
// program knows comes with the steps from each earlier one.
inline constexpr int SchemaVersion = 6;
// The first version that keeps a keyboard check's kind and its skipped combinations.
inline constexpr int CheckStatesVersion = 4;
// The first version that keeps the course: its lessons, its letters' repetition, the offer.
inline constexpr int CourseVersion = 5;

struct Migration {
    enum class Outcome { Current, Failed, Newer };
    Outcome outcome = Outcome::Current;
    QSqlError error; // when it failed
    int version = 0; // the file's version before
};

// Brings the open database to SchemaVersion (or to the earlier version `target`, as a program of
// that version would have) in one transaction that reads the version first, so that two processes
// opening a new record at once migrate it once. A file of a later version is left as it is
// (Outcome::Newer). A migration that fails leaves the file as it was, and its -wal cut back to
// nothing.
[[nodiscard]] Migration migrate(QSqlDatabase& db, int target = SchemaVersion);

} // namespace record
