// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordfile.h"
#include "record/records.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <map>
#include <tuple>
#include <utility>

namespace record {

// What strokes add to the summaries that the statistics window opens with, added up before they
// are written: a batch of a thousand strokes touches a few dozen rows.
struct StrokeSums {
    using LetterKey = std::pair<QString, QString>; // hand, letter
    struct Letter {
        QString keys;
        qint64 strokes = 0, right = 0, reactionSum = 0, reactionCount = 0, spreadSum = 0,
               spreadCount = 0, missing = 0, extra = 0, overlap = 0;
    };
    using ConfusionKey = std::tuple<QString, QString, QString>; // hand, expected, typed

    qint64 strokes = 0, right = 0, items = 0;
    std::map<LetterKey, Letter> letters;
    std::map<ConfusionKey, qint64> confusions;

    StrokeSums() = default;
    explicit StrokeSums(const QList<StoredStroke>& batch);
    void add(const StoredStroke& stroke);
};

// The summary rows of a profile in a window, written by the record's own connection inside the
// caller's transaction. A sign of -1 takes sums out again, never below nothing, and drops the
// rows that come to nothing. Each says whether it worked, and else why.
struct SummaryRows {
    QSqlDatabase& db;
    qint64 profile;
    QString window;

    [[nodiscard]] Written<> addDay(const QString& day, const StrokeSums& sums, qint64 practiceMs);
    [[nodiscard]] Written<> takeDay(const QString& day, const StrokeSums& sums, qint64 practiceMs);
    [[nodiscard]] Written<> addLetters(const StrokeSums& sums);
    [[nodiscard]] Written<> takeLetters(const StrokeSums& sums);
};

} // namespace record
