// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/keyboardchecks.h"
#include "record/recordfile.h"
#include "record/records.h"
#include "record/writer.h"

#include "platform/result.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace record {

struct RunReport;

// One day's practice in one window.
struct DaySummary {
    QDate day;
    qint64 strokes = 0;
    qint64 right = 0;
    qint64 items = 0; // items (key practice) or characters (article) done
    qint64 practiceMs = 0;

    [[nodiscard]] double accuracy() const { return strokes > 0 ? 100.0 * right / strokes : 0; }
    // Items or characters a minute of practice.
    [[nodiscard]] double speed() const { return practiceMs > 0 ? items * 60000.0 / practiceMs : 0; }
};

// A letter as one hand types it, over all runs of a window.
struct LetterSummary {
    chords::Hand hand = chords::Hand::Left;
    QChar letter;
    QString keys;
    qint64 strokes = 0;
    qint64 right = 0;
    double meanReactionMs = -1; // -1: never measured
    qint64 timedStrokes = 0; // the strokes whose time was a reaction: the mean is theirs
    double meanSpreadMs = -1;
    // Strokes in which this hand left out a key of its chord, struck a key beyond it, or began
    // over the stroke before.
    qint64 missing = 0;
    qint64 extra = 0;
    qint64 overlap = 0;

    [[nodiscard]] double accuracy() const { return strokes > 0 ? 100.0 * right / strokes : 0; }
};

// A letter struck by a hand in place of another.
struct Confusion {
    chords::Hand hand = chords::Hand::Left;
    QChar expected;
    QChar typed;
    qint64 count = 0;
};

struct RunRow {
    qint64 id = 0;
    QString profile;
    QDateTime startedAt;
    QDateTime endedAt; // invalid while unfinished
    Window window = Window::KeyPractice;
    int speed = 0;
    std::optional<chords::KeyMode> hands; // key practice
    std::optional<codetables::CodeKind> codeKind; // article
    std::optional<Scheme> scheme; // a shuangpin article run's, where known
    std::optional<SourceKind> sourceKind;
    QString source;
    int itemCount = 0;
    int items = 0; // items (key practice) or characters (article) done
    int right = 0; // right strokes (key practice) or characters typed (article)
    // Percent right, and items or characters a minute: as the window showed them, or computed
    // from the counts where it showed none. None without strokes or time.
    std::optional<double> accuracy;
    std::optional<double> perMinute;
    qint64 practiceMs = 0;
    bool finished = false; // ended in its window (not closed with it, nor lost with the program)
    bool completed = false; // every item done, or the article typed to its end
};

// A stroke as the reader reads it back from the record, its keys as texts (key names joined by
// "+"), for the tables and the export.
struct ReadStroke {
    int seq = 0;
    qint64 atMs = 0;
    QString expected;
    QString typed;
    bool right = false;
    bool missed = false;
    QString keys;
    qint64 reactionMs = -1;
    qint64 spreadMs = -1;
    bool overlap = false;
    QString missingKeys; // key names joined by "+", like keys
    QString extraKeys;
    QString intended;
    qint64 waitMs = -1; // the time before it where that was a wait, not a reaction
};

// A run as the progress charts place it: when it began, and its figures where it has them.
struct RunPoint {
    QDateTime startedAt;
    std::optional<double> perMinute;
    std::optional<double> accuracy;
};

// Reads the record for the statistics window and the export, on a read-only connection of the
// calling thread, so that a record the learner may not write can still be read. It reads what is
// there and never changes, moves or makes a file. A read that fails, halfway through its rows
// too, answers what it read and leaves its failure in status().
class RecordReader {
public:
    explicit RecordReader(const QString& path);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Whether the record can be read: a file of a version the program knows (a missing file
    // reads as an empty record); else the failure with its reason in Chinese (failureReason). A
    // file of an earlier version is read from a copy of it brought up to date in a temporary
    // folder, which goes with the reader.
    [[nodiscard]] platform::Result<> open();
    // The version of a file that an earlier version of the program wrote, read from such a copy;
    // 0 for a file of this version.
    [[nodiscard]] int olderVersion() const { return m_olderVersion; }
    // Done while the opening and every read since went through (since forgetFailure); else the
    // failure of the last that did not, with its reason in Chinese (failureReason).
    [[nodiscard]] platform::Result<> status() const { return platform::doneUnless(m_error); }
    // SQLite's count of the changes others committed to the file since this reader opened it (any
    // connection, any program): a new value means there is more to read. None for a record that
    // had no file, or when it cannot be asked.
    [[nodiscard]] std::optional<qint64> dataVersion();
    // Forgets the last failure, before reads whose failure is to be told apart.
    void forgetFailure() { m_error.clear(); }
    // Whether a read found the file damaged: the record's session is to set it aside
    // (RecordSession::noticeDamage).
    [[nodiscard]] bool damaged() const { return m_damaged; }

    // The profile the runs are recorded for: the one chosen last, else the first; none in a
    // record without profiles. Read without making one, for a record that cannot be written.
    [[nodiscard]] std::optional<qint64> currentProfile();

    [[nodiscard]] QList<Profile> profiles();
    [[nodiscard]] QList<DaySummary> days(qint64 profile, Window window, QDate from, QDate to);
    [[nodiscard]] QList<LetterSummary> letters(qint64 profile, Window window);
    // The most frequent confusions first.
    [[nodiscard]] QList<Confusion> confusions(qint64 profile, Window window, int limit);
    // The runs of a profile, the latest first; of every profile when `profile` is 0. `limit` runs
    // at most (-1: all), after skipping the first `offset`: a long list is read a page at a time.
    [[nodiscard]] QList<RunRow> runs(qint64 profile, int limit = -1, int offset = 0);
    // The runs of a profile in a window that began at `from` or later, the earliest first.
    [[nodiscard]] QList<RunPoint> runPoints(qint64 profile, Window window, const QDateTime& from);
    // How many runs a profile has (every profile's when `profile` is 0); -1 when it cannot be read.
    [[nodiscard]] qint64 runCount(qint64 profile);
    // A run's strokes in order; an article stroke's typed text is the whole input code after it.
    [[nodiscard]] QList<ReadStroke> strokes(qint64 runId);
    // What the learner is shown after the run (record/runreport.h); none when it cannot be read.
    [[nodiscard]] std::optional<RunReport> runReport(qint64 runId);

    // Calls `row` for every stroke of every run, in run and stroke order, with its run's id; for
    // the export, which must not hold a year of strokes in memory.
    bool forEachStroke(const std::function<void(qint64 runId, const ReadStroke&)>& row);

    // The keyboard checks of a profile, the latest first, and the combinations of one check in the
    // order they were held; in record/keyboardchecks.cpp.
    [[nodiscard]] QList<KeyboardCheckRow> keyboardChecks(qint64 profile);
    [[nodiscard]] QList<CheckResultRow> keyboardCheckResults(qint64 checkId);
    // Calls `row` for every combination of every check of every profile, in check and combination
    // order; for the export.
    // The course's progress of a profile (record/course.cpp); none when it cannot be read.
    [[nodiscard]] std::optional<CourseProgress> courseProgress(qint64 profile);

    bool forEachKeyboardCheckResult(
        const std::function<void(const KeyboardCheckRow&, const CheckResultRow&)>& row);

private:
    // open(): whether the file can be read, its reason in m_error when not.
    [[nodiscard]] bool openFile();
    // Reads the open file of the earlier `version` from a copy brought up to date.
    [[nodiscard]] bool readUpdatedCopy(int version);
    // Connects with `access` and reads the record's version, or why it cannot.
    [[nodiscard]] Written<int> openAt(RecordConnection::Access access);
    void failed(const QSqlError& error);
    [[nodiscard]] bool run(QSqlQuery& query);
    // After the last row: whether the rows ended because there were no more.
    [[nodiscard]] bool endOfRows(const QSqlQuery& query);

    QString m_path;
    std::unique_ptr<QTemporaryDir> m_copyFolder; // goes after the connection to the copy in it
    std::unique_ptr<RecordConnection> m_connection;
    int m_olderVersion = 0;
    bool m_empty = false; // no file: every query answers nothing
    QString m_error;
    bool m_damaged = false;
};

// Why a record shown is a copy brought up to date, in the learner's words.
[[nodiscard]] QString olderVersionNote(int version);

} // namespace record
