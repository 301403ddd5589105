// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"

// A finished and completed both-hands key-practice run of random items: 98 of its 100 items done,
// 95 right, 42 per minute. Its start is built in local time and then converted to UTC.
inline record::RunRow keyRun()
{
    record::RunRow run;
    run.startedAt = QDateTime(QDate(2026, 3, 2), QTime(19, 5)).toUTC(); // local 19:05
    run.window = record::Window::KeyPractice;
    run.hands = chords::KeyMode::BothHands;
    run.sourceKind = record::SourceKind::Random;
    run.itemCount = 100;
    run.items = 98;
    run.right = 95;
    run.accuracy = 95;
    run.perMinute = 42;
    run.finished = true;
    run.completed = true;
    return run;
}

// Runs whose ids count from 1, the latest first.
inline QList<record::RunRow> runsNumbered(int count)
{
    // Every run is a copy of keyRun that differs only in its id. The runs are appended in id order
    // 1 to count, so zero or a negative count gives an empty list.
    QList<record::RunRow> runs;
    for (int i = 1; i <= count; ++i) {
        record::RunRow run = keyRun();
        run.id = i;
        runs.append(run);
    }
    return runs;
}
