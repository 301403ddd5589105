// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recorder.h"
#include "record/testing/recordfolder.h"

#include <QDateTime>

// A learner's data folder with a session on its record, and runs recorded into it as the practice
// windows record them.
struct PractisedRecord {
    // A both-hands stroke: `expected` and `typed` two letters each, left hand first, a '-' where
    // a hand typed nothing.
    static record::StoredStroke stroke(
        const QString& expected, const QString& typed, qint64 reactionMs)
    {
        record::StoredStroke s;
        s.expected = expected;
        s.typed = typed;
        s.right = expected == typed;
        s.keys = { 'A', 'J' };
        s.reactionMs = reactionMs;
        s.spreadMs = 20;
        s.itemsDone = s.right ? 1 : 0;
        auto letter = [](QChar c) { return c == u'-' ? QChar() : c; };
        s.letters.append({ chords::Hand::Left, expected[0], letter(typed[0]), { 'A', 0 } });
        s.letters.append({ chords::Hand::Right, expected[1], letter(typed[1]), { 'J', 0 } });
        return s;
    }

    // A run `daysAgo` days before today at noon, local time, its strokes evenly spread over
    // `seconds`.
    void practise(int daysAgo, const QList<record::StoredStroke>& strokes, int seconds,
        record::Window practiceWindow = record::Window::KeyPractice)
    {
        folder.clock.set(QDateTime(Today.addDays(-daysAgo), QTime(12, 0)));
        record::RunRecorder recorder(&session, folder.ticks);
        record::RunStart run;
        run.window = practiceWindow;
        run.hands = chords::KeyMode::BothHands;
        run.sourceKind = record::SourceKind::Random;
        run.itemCount = int(strokes.size());
        recorder.startRun(run);
        int right = 0;
        for (const record::StoredStroke& stroke : strokes) {
            folder.ticks.advance(quint32(seconds * 1000 / strokes.size()));
            recorder.addStroke(stroke);
            right += stroke.right;
        }
        recorder.endRun({ { int(strokes.size()), right }, double(right), 1.0, true });
        // The writing thread reads the clock for the day: it must be done before the clock moves.
        session.waitForWrites();
        folder.clock.set(QDateTime(Today, QTime(12, 0)));
    }

    // The window's today.
    static inline const QDate Today { 2026, 3, 2 };

    record::testing::RecordFolder folder;
    record::RecordSession& session = folder.newSession();
};
