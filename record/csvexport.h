// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace record {

class RecordReader;

// One CSV field as RFC 4180 writes it: quoted, with its quotes doubled, where it holds a comma, a
// quote or a line break.
[[nodiscard]] QString csvField(const QString& value);
[[nodiscard]] QString csvLine(const QStringList& fields);

// The header rows of the two files. runs.csv holds accuracy (percent) and speed (items or
// characters a minute) as numbers, empty where a run has none; strokes.csv an article stroke's
// typed text as the whole input code after it.
[[nodiscard]] QStringList runsColumns();
[[nodiscard]] QStringList strokesColumns();

// Writes the whole record, every profile, as `folder`/runs.csv, `folder`/strokes.csv and
// `folder`/keyboard_checks.csv: UTF-8, a header row, CR LF line ends. The files are replaced all
// together or not at all: an export that fails leaves no file of its own, and those there before
// as they were (unless one of them cannot be put in its place once the others are, when those go
// too). A failure says what went wrong, in Chinese, naming the file.
platform::Result<> exportRecord(RecordReader& reader, const QString& folder);

// The third file alone: a row for every combination held in every keyboard check.
inline const QString KeyboardChecksFile = QStringLiteral("keyboard_checks.csv");
platform::Result<> exportKeyboardChecks(RecordReader& reader, const QString& folder);

} // namespace record
