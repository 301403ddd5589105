#pragma once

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
// `folder`/keyboard_checks.csv: UTF-8, a header row, CR LF line ends. Each file is replaced whole
// or not at all. Empty when it worked, else what went wrong, naming the file.
[[nodiscard]] QString exportRecord(RecordReader& reader, const QString& folder);

// The third file alone: a row for every combination held in every keyboard check.
inline const QString KeyboardChecksFile = QStringLiteral("keyboard_checks.csv");
[[nodiscard]] QString exportKeyboardChecks(RecordReader& reader, const QString& folder);

} // namespace record
