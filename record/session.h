// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/records.h"
#include "record/writer.h"

#include "platform/result.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace platform {
class Prompts;
class WallClock;
} // namespace platform

namespace record {

class JobThread;
struct RunReport;

// The outcome of a deletion: done, or why not in the learner's words.
using DeleteResult = platform::Result<>;

// The practice record of the running program: one file, written on a thread of its own so that
// nothing waits for it on the key path. It opens the file at first use, on that thread too, so
// that no window waits while another program holds the file: what is handed to it meanwhile waits
// in order on the thread and is written once the file is open. Whatever goes wrong with the file
// is said once, in one message naming the file, and practice goes on unrecorded; a file found
// damaged, at opening or by a later read or write, is set aside and a new one made in its place.
// Used from the window system's thread; its end writes everything handed to it.
class RecordSession final : public QObject {
    Q_OBJECT
signals:
    // On the window system's thread, once what a run's end, a run left or a keyboard check put
    // into the record is written, or a damaged file has been set aside for a new one: a view of
    // the record reads it again.
    void recordChanged();

public:
    RecordSession(QString path, const platform::WallClock& clock, platform::Prompts& prompts);
    ~RecordSession() override;

    [[nodiscard]] const QString& path() const { return m_path; }

    // Starts opening the record, once, and returns at once; what the opening found is said when
    // the window system's thread next handles its events, or at open().
    void openInBackground();
    // Opens the record, once, waiting for the opening: whether runs are recorded.
    [[nodiscard]] bool open();
    // Whether runs are recorded now: opening or open, and no write has failed since.
    [[nodiscard]] bool recording() const { return m_recording; }
    // The message that said why not, or that the file was set aside; empty when none was needed.
    [[nodiscard]] const QString& message() const { return m_message; }

    // A recorded run: handed out by beginRun, 0 when nothing is recorded.
    using RunHandle = qint64;
    [[nodiscard]] RunHandle beginRun(const RunStart& run);
    // The strokes of a run since the last call, numbered on from `firstSeq` (1 for the first),
    // and how far the run has come.
    void appendStrokes(RunHandle run, int firstSeq, QList<StoredStroke> strokes, qint64 elapsedMs,
        const RunProgress& progress = {});
    // The run's end. With `reported`, the run's report is read from the record once the end is
    // written, and handed to it on this thread later (not for a run without strokes).
    using ReportReceiver = std::function<void(const RunReport&)>;
    void finishRun(
        RunHandle run, const RunEnd& end, qint64 elapsedMs, ReportReceiver reported = {});
    // The run stops without an end (its window closed): it stays unfinished, and may be deleted.
    void leaveRun(RunHandle run);
    // A run begun here has not ended or been left: its writes are this program's own, told by
    // recordChanged when it ends.
    [[nodiscard]] bool runUnderWay() const { return !m_runsUnderWay.isEmpty(); }

    // A keyboard check that went through all its combinations, for the current profile, stamped
    // with the time it ended; the profile's stopped check is forgotten with it. Nothing is written
    // while nothing is recorded.
    void recordKeyboardCheck(
        QList<CheckedCombination> combinations, CheckKind kind = CheckKind::Quick);
    // The current profile's check stopped part way, kept until it is kept again, forgotten or
    // recorded; none when there is none or nothing is recorded.
    void keepCheckProgress(const CheckProgress& progress);
    void forgetCheckProgress();
    [[nodiscard]] std::optional<CheckProgress> checkProgress();

    // The course 双打入门 of the current profile: its progress, waiting for the record; none
    // while nothing is recorded or it cannot be read.
    [[nodiscard]] std::optional<CourseProgress> courseProgress();
    // An attempt at a lesson (none for an empty key) with the letters it practised, written in one
    // transaction; the record then says it changed.
    void recordCourseAttempt(const CourseAttempt& attempt, QList<CourseLetter> letters);
    void answerCourseOffer(bool accepted);
    // Calls `offer` on this thread once the record is open, when the current profile has not
    // practised yet and never answered the offer of the course; never while nothing is recorded
    // (the answer could not be kept, and the offer would come at every start).
    void whenCourseOfferDue(std::function<void()> offer);

    // The learner's profiles; every run belongs to the current one. Another program on the same
    // record may choose another: each run and keyboard check goes to the profile current in the
    // record as it begins, and the current profile here follows it.
    [[nodiscard]] QList<Profile> profiles();
    // The current profile's id; 0 while nothing is recorded.
    [[nodiscard]] qint64 currentProfile() { return open() ? m_writerProfile.load() : 0; }
    bool setCurrentProfile(qint64 id);
    [[nodiscard]] std::optional<qint64> addProfile(const QString& name);
    bool renameProfile(qint64 id, const QString& name);

    // Deletes a run with its strokes, taking out of the summaries what they added; a run still
    // being practised, here or by another program that still runs, is not deleted. The learner is
    // asked first, by the window that offers it.
    DeleteResult deleteRun(qint64 runId);
    // Deletes a profile with its runs and keyboard checks; when it was the current one, the first
    // profile left becomes current (or a new first profile is made). Not while one of its runs is
    // being practised, here or by another program.
    DeleteResult deleteProfile(qint64 id);

    // Returns once everything handed to the writing thread is written (or has failed).
    void waitForWrites();

    // A read of the record (RecordReader::damaged) found the file damaged: it is set aside and a
    // new one made, as when a write finds it damaged, with one message. A reader open on the file
    // reads the damaged one still: once waitForWrites() returns, a new reader reads the new one.
    void noticeDamage();

private:
    struct Opened {
        Opening opening;
        std::optional<qint64> profile;
        QString reason; // why there is no profile, when there is none
    };
    [[nodiscard]] static DeleteResult deleted(const Written<RecordWriter::Deletion>& deletion);

    // Runs `job` on the writing thread and waits for its result.
    template <typename Result> Result call(std::function<Result(RecordWriter&)> job);
    // On the window system's thread: says what the opening found, once it has.
    void takeOpening();
    // On the writing thread: a write failed. A damaged file is set aside and a new one made, once
    // in a session; otherwise nothing more is written. The window system's thread is told.
    void writeFailed(const WriteFailure& failure);
    void renewDamaged();
    void stopRecording(const QString& message);
    // Runs `task` on the window system's thread when it next handles its events.
    void tell(std::function<void()> task);
    // On the writing thread: the profile current in the record now, which new rows belong to;
    // none when it cannot be read (the failure is taken as a write's).
    [[nodiscard]] std::optional<qint64> followCurrentProfile();
    // On the writing thread, as a run or keyboard check begins: a file that went while the
    // program ran (its folder deleted) is made again, and the learner told once, so that what is
    // practised from now on is kept. False when it could not be made (the failure is said).
    [[nodiscard]] bool keepFileInPlace();
    // On the writing thread: tells the window system's thread that the record changed.
    void tellChanged();

    QString m_path;
    const platform::WallClock& m_clock;
    platform::Prompts& m_prompts;

    // The window system's thread's.
    std::shared_future<Opened> m_opening; // valid once opening has started
    bool m_opened = false; // what the opening found has been taken
    bool m_recording = false;
    bool m_toldWhy = false; // the one message of a failure has been shown
    QString m_message;
    RunHandle m_lastHandle = 0;
    QSet<RunHandle> m_runsUnderWay;

    // The writing thread's.
    std::unique_ptr<RecordWriter> m_writer;
    QHash<RunHandle, qint64> m_runIds;
    // The profile that new runs belong to: set on the writing thread, read on both.
    std::atomic<qint64> m_writerProfile = 0;
    bool m_failed = false;
    bool m_renewed = false; // a damaged file has been set aside in this session
    bool m_remadeSaid = false; // the learner has been told that the file was made again

    // Last: its end runs what is left while the rest still stands.
    std::unique_ptr<JobThread> m_thread;
};

// The messages of the record.
[[nodiscard]] QString renewedMessage(const QString& brokenCopy, const QString& path);
[[nodiscard]] QString notWritableMessage(const QString& path, const QString& reason);
[[nodiscard]] QString newerMessage(const QString& path);
[[nodiscard]] QString writeFailedMessage(const QString& path, const QString& reason);
[[nodiscard]] QString remadeMessage(const QString& path);
[[nodiscard]] QString deleteFailedMessage(const QString& reason);
// A run or a profile whose run is being practised is not deleted.
inline const QString RunInProgressMessage = QStringLiteral("这次练习还在进行中,结束后才能删除.");
inline const QString NotRecordingMessage = QStringLiteral("练习记录不可用,无法删除.");

} // namespace record
