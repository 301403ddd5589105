// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a run, read from the record once its end is written: its figures beside those of
// the profile's recent runs of the same kind, its weakest letters and its confusions, and its items
// with each mistake in place.
#include "record/internal/storedvalues.h"
#include "record/reader.h"
#include "record/recorder.h"
#include "record/runreport.h"
#include "record/testing/recordfolder.h"

#include <QSqlQuery>
#include <QTest>

using namespace record;
using record::testing::RecordFolder;

namespace {

RunStart bothHands()
{
    RunStart run;
    run.hands = chords::KeyMode::BothHands;
    run.itemCount = 10;
    return run;
}

// A both-hands stroke: the letters expected and typed ('-' where a hand struck nothing).
StoredStroke stroke(const char* expected, const char* typed, qint64 reactionMs)
{
    StoredStroke s;
    s.right = qstrcmp(expected, typed) == 0;
    s.reactionMs = reactionMs;
    s.itemsDone = s.right;
    auto letter = [](char c) { return c == '-' ? QChar() : QChar(c); };
    s.letters.append({ chords::Hand::Left, letter(expected[0]), letter(typed[0]), {} });
    s.letters.append({ chords::Hand::Right, letter(expected[1]), letter(typed[1]), {} });
    return s;
}

struct Reported {
    RecordFolder folder;
    RecordSession& session = folder.newSession();
    RunRecorder recorder { &session, folder.ticks };
    QList<RunReport> reports;

    Reported()
    {
        recorder.setReportListener([this](const RunReport& report) { reports << report; });
    }
    // A run of `strokes`, a second apart, ended with `end`.
    void practise(const RunStart& run, const QList<StoredStroke>& strokes, const RunEnd& end,
        bool reported = false)
    {
        recorder.startRun(run);
        for (const StoredStroke& s : strokes) {
            folder.ticks.advance(1000);
            recorder.addStroke(s);
        }
        recorder.endRun(end, reported);
        session.waitForWrites();
        QCoreApplication::processEvents(); // the report comes to this thread
    }
};

} // namespace

class TestRunReport : public QObject {
    Q_OBJECT
private slots:
    void theRunBesideTheRecentOnes()
    {
        Reported r;
        // Three earlier both-hands runs, and a left-hand one that is of another kind.
        r.practise(bothHands(), { stroke("ab", "ab", 500), stroke("ab", "ab", 500) },
            { { 2, 2 }, std::nullopt, 40.0, true });
        r.practise(bothHands(), { stroke("ab", "ab", 500), stroke("ab", "aq", 500) },
            { { 1, 1 }, std::nullopt, 20.0, false });
        r.practise(
            bothHands(), { stroke("ab", "ab", 500) }, { { 1, 1 }, 75.0, std::nullopt, false });
        RunStart left = bothHands();
        left.hands = chords::KeyMode::LeftHand;
        r.practise(left, { stroke("m-", "p-", 500) }, { { 0, 0 }, std::nullopt, 90.0, false });
        QVERIFY(r.reports.isEmpty()); // none asked for

        r.practise(bothHands(),
            { stroke("ab", "ab", 9000), stroke("cd", "cq", 700), stroke("cd", "cq", 900),
                stroke("cd", "cd", 800), stroke("ed", "fd", 400), stroke("ab", "ab", 300) },
            { { 4, 3 }, std::nullopt, 30.0, false }, true);
        QCOMPARE(r.reports.size(), 1);
        const RunReport& report = r.reports[0];
        QCOMPARE(report.window, Window::KeyPractice);
        QCOMPARE(report.hands, chords::KeyMode::BothHands);
        QCOMPARE(report.items, 4);
        QCOMPARE(report.itemCount, 10);
        QVERIFY(!report.completed);
        QCOMPARE(report.strokes, 6);
        QCOMPARE(report.accuracy, 50.0); // three right strokes of six
        QCOMPARE(report.perMinute, 30.0);
        QCOMPARE(report.recentRuns, 3);
        QCOMPARE(report.recentAccuracy, (100.0 + 50.0 + 75.0) / 3);
        QCOMPARE(report.recentPerMinute, (40.0 + 20.0 + 60.0) / 3); // the last from its counts
        // e went wrong in its one stroke, d in two of four: e first; the other letters never.
        QCOMPARE(report.weakest.size(), 2);
        QCOMPARE(report.weakest[0].letter, QChar(u'e'));
        QCOMPARE(report.weakest[0].hand, chords::Hand::Left);
        QCOMPARE(report.weakest[1].letter, QChar(u'd'));
        QCOMPARE(report.weakest[1].hand, chords::Hand::Right);
        QCOMPARE(report.weakest[1].strokes, 4);
        QCOMPARE(report.weakest[1].right, 2);
        QCOMPARE(report.weakest[1].meanReactionMs, 700.0);
        QVERIFY(!report.weakestAreSlowest);
        QCOMPARE(report.confusions.size(), 2);
        QCOMPARE(report.confusions[0].expected, QChar(u'd'));
        QCOMPARE(report.confusions[0].typed, QChar(u'q'));
        QCOMPARE(report.confusions[0].count, 2);
        // The items in order, each mistake in place: cd struck as cq twice before it was right.
        QCOMPARE(report.practised,
            QList<PractisedItem>({ { "ab", {}, false, {} }, { "cd", { "cq", "cq" }, false, {} },
                { "ed", { "fd" }, false, {} }, { "ab", {}, false, {} } }));
    }

    // Without a letter gone wrong, the slowest are named; the wait before the first stroke
    // counts for none.
    void allRightTheSlowest()
    {
        Reported r;
        r.practise(bothHands(),
            { stroke("ab", "ab", 9000), stroke("cd", "cd", 700), stroke("ef", "ef", 900),
                stroke("gh", "gh", 300) },
            { { 4, 4 }, std::nullopt, 30.0, false }, true);
        QCOMPARE(r.reports.size(), 1);
        const RunReport& report = r.reports[0];
        QVERIFY(report.weakestAreSlowest);
        QCOMPARE(report.weakest.size(), RunReport::SlowestShown);
        QCOMPARE(report.weakest[0].letter, QChar(u'e'));
        QCOMPARE(report.weakest[0].meanReactionMs, 900.0);
        QCOMPARE(report.weakest[1].letter, QChar(u'f'));
        QCOMPARE(report.weakest[2].meanReactionMs, 700.0);
        QCOMPARE(report.recentRuns, 0);
        QVERIFY(!report.recentAccuracy);
        QVERIFY(report.confusions.isEmpty());
    }

    // A run whose rows were changed behind the program's back reports within bounds: no count
    // below nothing, no sum of its times overflowing, no time longer than a run can take.
    void absurdStoredValuesReportWithinBounds()
    {
        Reported r;
        r.practise(bothHands(),
            { stroke("ab", "aq", 500), stroke("ab", "aq", 500), stroke("ab", "aq", 500) },
            RunEnd::counted(0, 0));
        const QString path = r.folder.recordPath();
        {
            RecordConnection behindItsBack(path);
            QVERIFY(behindItsBack.db().open());
            QSqlQuery query(behindItsBack.db());
            for (const char* sql : { "UPDATE strokes SET reaction_ms = 9000000000000000000",
                     "UPDATE runs SET items = -1692753985, item_count = 1e20" })
                QVERIFY2(query.exec(QLatin1String(sql)), sql);
        }
        RecordReader reader(path);
        QVERIFY(reader.open());
        const std::optional<RunReport> report = reader.runReport(1);
        QVERIFY(report);
        QCOMPARE(report->items, 0);
        QCOMPARE(report->itemCount, int(MaxCount));
        QCOMPARE(report->weakest.size(), 1);
        QCOMPARE(report->weakest[0].letter, QChar(u'b'));
        QCOMPARE(report->weakest[0].meanReactionMs, double(MaxDurationMs));
    }

    void noReportForARunWithoutStrokesOrARecorderGone()
    {
        Reported r;
        r.practise(bothHands(), {}, RunEnd::counted(0, 0), true);
        QVERIFY(r.reports.isEmpty());

        QList<RunReport> late;
        {
            RunRecorder recorder(&r.session, r.folder.ticks);
            recorder.setReportListener([&late](const RunReport& report) { late << report; });
            recorder.startRun(bothHands());
            recorder.addStroke(stroke("ab", "ab", 500));
            recorder.endRun(RunEnd::counted(1, 1), true);
            r.session.waitForWrites();
        } // the window closed before the report came
        QCoreApplication::processEvents();
        QVERIFY(late.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRunReport)
#include "tst_runreport.moc"
