// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QDate>
#include <QString>

namespace record::testing {

// What a generated record holds: `days` days ending on `lastDay`, `runsPerDay` runs a day from
// 19:00 local time, `strokesPerRun` strokes each. With `restDays`, about one day in five is left
// without practice, as a learner's record has them.
struct RecordShape {
    int days = 60;
    int runsPerDay = 30;
    int strokesPerRun = 100;
    QDate lastDay;
    bool restDays = false;
    quint32 seed = 1;
};

// Writes a learner's record of that shape at `path` (the file and its folder are made where
// missing; its runs go to the current profile) through RecordWriter, each run's strokes in one
// batch. The practice looks real and is the same for the same shape: mostly key practice with
// both hands or one, free or at a fixed speed, some articles; every letter by both hands, chords
// less sure than single keys, a favourite wrong letter for each, accuracy and reaction times that
// improve day by day, a few missed items and unfinished runs. A failure says what went wrong.
platform::Result<> generateRecord(const QString& path, const RecordShape& shape);

} // namespace record::testing
