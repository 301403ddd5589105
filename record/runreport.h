// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/practiseditems.h"
#include "record/reader.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

namespace record {

// A letter as one hand typed it in one run.
struct RunLetter {
    chords::Hand hand = chords::Hand::Left;
    QChar letter;
    qint64 strokes = 0;
    qint64 right = 0;
    double meanReactionMs = -1; // -1: never measured
    [[nodiscard]] double accuracy() const { return strokes > 0 ? 100.0 * right / strokes : 0; }
};

// What a learner is shown after a run: its figures beside those of the profile's recent runs of
// the same kind, the letters it was least sure of and the letters struck in place of others.
struct RunReport {
    // The recent runs it is set beside, the weakest letters and the confusions it names at most.
    static constexpr int RecentRuns = 10;
    static constexpr int WeakestShown = 5;
    static constexpr int SlowestShown = 3;
    static constexpr int ConfusionsShown = 3;

    qint64 runId = 0;
    Window window = Window::KeyPractice;
    std::optional<chords::KeyMode> hands; // key practice
    std::optional<codetables::CodeKind> codeKind; // article
    int itemCount = 0;
    int items = 0;
    qint64 strokes = 0;
    bool completed = false;
    std::optional<double> accuracy;
    std::optional<double> perMinute;
    // The profile's runs before it in the same window with the same hands or code kind, the
    // latest RecentRuns of them that have strokes: how many, and the means of their figures.
    int recentRuns = 0;
    std::optional<double> recentAccuracy;
    std::optional<double> recentPerMinute;
    // The letters with a wrong stroke, lowest accuracy first and at equal accuracy the slowest;
    // when none went wrong, the slowest. Then the confusions, the most frequent first.
    QList<RunLetter> weakest;
    bool weakestAreSlowest = false;
    QList<Confusion> confusions;
    // A key practice run's items in order, each mistake in place.
    QList<PractisedItem> practised;
};

// The report of a finished run, read from the record through `db`; none when the run is not
// there or the record cannot be read.
[[nodiscard]] std::optional<RunReport> readRunReport(QSqlDatabase& db, qint64 runId);

} // namespace record
