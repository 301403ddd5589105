// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/session.h"

#include "platform/prompts.h"
#include "platform/wallclock.h"
#include "record/internal/jobthread.h"
#include "record/runreport.h"

#include <future>

namespace record {

// Each message fills its placeholders in order with QString::arg.
QString renewedMessage(const QString& brokenCopy, const QString& path)
{
    return QStringLiteral("练习记录文件已损坏,已改名保留为:\n%1\n并在原处新建了练习记录:\n%2")
        .arg(brokenCopy, path);
}

QString notWritableMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("练习记录无法写入,本次练习不作记录.\n记录文件:%1\n原因:%2")
        .arg(path, reason);
}

QString newerMessage(const QString& path)
{
    return QStringLiteral("练习记录文件由更新版本的程序写成,本次练习不作记录.\n记录文件:%1")
        .arg(path);
}

QString writeFailedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("练习记录写入失败,此后的练习不作记录.\n记录文件:%1\n原因:%2")
        .arg(path, reason);
}

QString remadeMessage(const QString& path)
{
    return QStringLiteral("练习记录文件不见了(它所在的文件夹可能被删除了),已在原处重新建立,"
                          "此后的练习记在新文件里:\n%1")
        .arg(path);
}

QString deleteFailedMessage(const QString& reason)
{
    return QStringLiteral("删除失败,练习记录保持原样.\n原因:%1").arg(reason);
}

// Only the writing thread is started here; the file is opened at first use by openInBackground.
RecordSession::RecordSession(
    QString path, const platform::WallClock& clock, platform::Prompts& prompts)
    : m_path(std::move(path))
    , m_clock(clock)
    , m_prompts(prompts)
    , m_thread(std::make_unique<JobThread>())
{
}

RecordSession::~RecordSession()
{
    // The writer's connection belongs to the writing thread: it goes there, after every write.
    m_thread->post([this] { m_writer.reset(); });
}

// The job takes the promise and `job` by reference, which stay valid because this frame waits on
// the future until the job has set the value; m_writer must exist, so callers open first.
template <typename Result> Result RecordSession::call(std::function<Result(RecordWriter&)> job)
{
    std::promise<Result> result;
    m_thread->post([&] { result.set_value(job(*m_writer)); });
    return result.get_future().get();
}

void RecordSession::openInBackground()
{
    // A valid future means opening has started, so the writer is made once per session.
    if (m_opening.valid())
        return;
    auto promise = std::make_shared<std::promise<Opened>>();
    m_opening = promise->get_future().share();
    m_recording = true; // until the opening says otherwise: runs begun meanwhile wait for it
    m_thread->post([this, promise] {
        // The writer is made on the writing thread, where its connection is used from then on.
        m_writer = std::make_unique<RecordWriter>(m_path, m_clock);
        // The profile is read only when the file opened; otherwise the opening carries the reason
        // itself.
        Opened opened { m_writer->open(), std::nullopt, {} };
        if (opened.opening) {
            const Written<qint64> profile = m_writer->currentProfile();
            if (profile)
                opened.profile = *profile;
            else
                opened.reason = profile.message();
        }
        // Without a profile, m_failed makes every later job on the writing thread skip its write.
        if (opened.profile)
            m_writerProfile = *opened.profile;
        else
            m_failed = true;
        // The value is set before takeOpening is queued, so takeOpening finds it ready whether it
        // runs from the queue or from open().
        promise->set_value(std::move(opened));
        tell([this] { takeOpening(); });
    });
}

// Waits in takeOpening, whose m_opening.get() blocks until the writing thread has set the value,
// then answers with m_recording.
bool RecordSession::open()
{
    openInBackground();
    takeOpening();
    return m_recording;
}

void RecordSession::takeOpening()
{
    // takeOpening runs both from the queued call and from open(); the flag makes the second a
    // no-op.
    if (m_opened)
        return;
    m_opened = true;
    const Opened& opened = m_opening.get();
    if (!opened.opening) {
        // A file written by a newer program gets its own message; any other opening failure gives
        // the reason it carries.
        stopRecording(opened.opening.failure().newer
                ? newerMessage(m_path)
                : notWritableMessage(m_path, opened.opening.message()));
        return;
    }
    // A renewed file is announced, but recording goes on in the new one.
    if (opened.opening->renewed()) {
        m_message = renewedMessage(opened.opening->brokenCopy, m_path);
        m_prompts.showWarning(m_message);
    }
    if (!opened.profile) {
        stopRecording(notWritableMessage(m_path, opened.reason));
        return;
    }
}

// Queued on this object's thread, so `task` runs later, when its event loop gets to it.
void RecordSession::tell(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void RecordSession::tellChanged()
{
    tell([this] { emit recordChanged(); });
}

// Runs on the writing thread before a run or check is inserted; true when the file is there or was
// made again.
bool RecordSession::keepFileInPlace()
{
    if (!m_writer->fileGone())
        return true;
    // The runs begun in the file that went are not in the new one: what is left of them goes.
    m_runIds.clear();
    // m_failed is set here so later jobs skip at once, while m_recording, which the window
    // system's thread owns, is cleared through the queued stopRecording.
    if (const Opening opening = m_writer->remake(); !opening) {
        m_failed = true;
        const QString message = notWritableMessage(m_path, opening.message());
        tell([this, message] { stopRecording(message); });
        return false;
    }
    // Only the first remake of the session is announced, but each one still emits recordChanged.
    const bool say = !m_remadeSaid;
    m_remadeSaid = true;
    tell([this, say] {
        if (say) {
            m_message = remadeMessage(m_path);
            m_prompts.showWarning(m_message);
        }
        emit recordChanged();
    });
    return true;
}

// Also updates m_writerProfile, which later jobs for check progress and the course write to.
std::optional<qint64> RecordSession::followCurrentProfile()
{
    if (!keepFileInPlace())
        return std::nullopt;
    const Written<qint64> profile = m_writer->currentProfile();
    if (!profile) {
        writeFailed(profile.failure());
        return std::nullopt;
    }
    m_writerProfile = *profile;
    return *profile;
}

// Recording stops at every call; only the first message is shown and kept.
void RecordSession::stopRecording(const QString& message)
{
    m_recording = false;
    if (m_toldWhy)
        return;
    m_toldWhy = true;
    m_message = message;
    m_prompts.showWarning(message);
}

// Once a failure has stopped writing, later failures say nothing; a damaged file is renewed once
// per session, and a second damage stops writing like any other failure.
void RecordSession::writeFailed(const WriteFailure& failure)
{
    if (m_failed)
        return;
    if (isDamaged(failure.error) && !m_renewed) {
        renewDamaged();
        return;
    }
    m_failed = true;
    const QString message = writeFailedMessage(m_path, failure.message);
    tell([this, message] { stopRecording(message); });
}

void RecordSession::renewDamaged()
{
    m_renewed = true;
    // The runs begun in the damaged file are not in the new one: what is left of them goes.
    m_runIds.clear();
    const Opening opening = m_writer->renew();
    // A failed renewal is wrapped as a write failure, so both failures reach the same message
    // below.
    const Written<qint64> profile = opening
        ? m_writer->currentProfile()
        : Written<qint64>(WriteFailure { { opening.message() }, {} });
    if (!profile) {
        m_failed = true;
        const QString message = notWritableMessage(m_path, profile.message());
        tell([this, message] { stopRecording(message); });
        return;
    }
    m_writerProfile = *profile;
    // A profile was read, so the renewal succeeded and its broken copy is there to name.
    const QString message = renewedMessage(opening->brokenCopy, m_path);
    tell([this, message] {
        m_message = message;
        m_prompts.showWarning(message);
        emit recordChanged();
    });
}

// Without an opening there is no writer yet, so nothing is done; otherwise the renewal waits
// behind the jobs already queued and is skipped if writing has stopped or the file was already
// renewed.
void RecordSession::noticeDamage()
{
    if (!m_opening.valid())
        return;
    m_thread->post([this] {
        if (m_failed || m_renewed)
            return;
        renewDamaged();
    });
}

// The handle is handed out at once, before the insert has run, so strokes can be queued for it; it
// maps to a run id only when the insert succeeds. While opening, m_recording is still true, so
// runs begun then get handles too.
RecordSession::RunHandle RecordSession::beginRun(const RunStart& run)
{
    openInBackground();
    if (!m_recording)
        return 0;
    const RunHandle handle = ++m_lastHandle;
    m_runsUnderWay.insert(handle);
    // The start time is taken now, so a queue of earlier writes does not delay it.
    const QDateTime startedAt = m_clock.nowUtc();
    m_thread->post([this, handle, run, startedAt] {
        if (m_failed)
            return;
        const std::optional<qint64> profile = followCurrentProfile();
        if (!profile)
            return;
        if (const Written<qint64> id = m_writer->insertRun(*profile, run, startedAt))
            m_runIds.insert(handle, *id);
        else
            writeFailed(id.failure());
    });
    return handle;
}

void RecordSession::appendStrokes(RunHandle run, int firstSeq, QList<StoredStroke> strokes,
    qint64 elapsedMs, const RunProgress& progress)
{
    if (run == 0 || !m_recording)
        return;
    m_thread->post([this, run, firstSeq, strokes = std::move(strokes), elapsedMs, progress] {
        // A run whose insert failed, or whose file was renewed or made again, has no id, and its
        // strokes are dropped.
        const auto id = m_runIds.constFind(run);
        if (m_failed || id == m_runIds.cend())
            return;
        if (const Written<> written
            = m_writer->appendStrokes(*id, firstSeq, strokes, elapsedMs, progress);
            !written)
            writeFailed(written.failure());
    });
}

void RecordSession::finishRun(
    RunHandle run, const RunEnd& end, qint64 elapsedMs, ReportReceiver reported)
{
    // Taken out of the runs under way before the checks, so a run given handle 0 or begun before
    // recording stopped does not stay under way.
    m_runsUnderWay.remove(run);
    if (run == 0 || !m_recording)
        return;
    m_thread->post([this, run, end, elapsedMs, reported = std::move(reported)] {
        const auto id = m_runIds.constFind(run);
        if (m_failed || id == m_runIds.cend())
            return;
        const qint64 runId = *id;
        // The handle is dropped from the map first, so strokes still queued for it are not written
        // to a finished run.
        m_runIds.remove(run);
        if (const Written<> written = m_writer->finishRun(runId, end, elapsedMs); !written) {
            writeFailed(written.failure());
            return;
        }
        tellChanged();
        if (!reported)
            return;
        // The report is read on the writing thread through the writer's connection and handed over
        // by a queued call; none goes out when the read fails or the run has no strokes.
        std::optional<RunReport> report = readRunReport(m_writer->db(), runId);
        if (report && report->strokes > 0)
            QMetaObject::invokeMethod(
                this, [reported, report = std::move(*report)] { reported(report); },
                Qt::QueuedConnection);
    });
}

void RecordSession::leaveRun(RunHandle run)
{
    m_runsUnderWay.remove(run);
    if (run == 0 || !m_recording)
        return;
    // Only a run that got an id is left in the record and announced.
    m_thread->post([this, run] {
        if (const auto id = m_runIds.constFind(run); id != m_runIds.cend()) {
            m_writer->leaveRun(*id);
            m_runIds.erase(id);
            tellChanged();
        }
    });
}

void RecordSession::recordKeyboardCheck(QList<CheckedCombination> combinations, CheckKind kind)
{
    openInBackground();
    if (!m_recording)
        return;
    // The check is stamped when it is handed over, not when the writing thread reaches it.
    const QDateTime checkedAt = m_clock.nowUtc();
    m_thread->post([this, checkedAt, kind, combinations = std::move(combinations)] {
        if (m_failed)
            return;
        const std::optional<qint64> profile = followCurrentProfile();
        if (!profile)
            return;
        if (const Written<qint64> id
            = m_writer->insertKeyboardCheck(*profile, checkedAt, combinations, kind))
            tellChanged();
        else
            writeFailed(id.failure());
    });
}

void RecordSession::keepCheckProgress(const CheckProgress& progress)
{
    if (!open() || !m_recording)
        return;
    m_thread->post([this, text = progressText(progress)] {
        if (m_failed)
            return;
        if (const Written<> written = m_writer->keepCheckProgress(m_writerProfile, text); !written)
            writeFailed(written.failure());
    });
}

void RecordSession::forgetCheckProgress()
{
    if (!open() || !m_recording)
        return;
    m_thread->post([this] {
        if (m_failed)
            return;
        // An empty text forgets the progress; checkProgress reads an empty text as none.
        if (const Written<> written = m_writer->keepCheckProgress(m_writerProfile, QString());
            !written)
            writeFailed(written.failure());
    });
}

std::optional<CheckProgress> RecordSession::checkProgress()
{
    if (!open() || !m_recording)
        return std::nullopt;
    // A failed read also gives an empty text, and so none.
    const QString text = call<QString>([this](RecordWriter& writer) {
        return writer.checkProgress(m_writerProfile).valueOr(QString());
    });
    return text.isEmpty() ? std::nullopt : progressFromText(text);
}

std::optional<CourseProgress> RecordSession::courseProgress()
{
    if (!open() || !m_recording)
        return std::nullopt;
    // Follows the profile current in the record, which can make the file again or count a failed
    // read as a write's failure.
    return call<std::optional<CourseProgress>>([this](RecordWriter& writer) {
        const std::optional<qint64> profile = followCurrentProfile();
        if (!profile)
            return std::optional<CourseProgress>();
        const Written<CourseProgress> progress = writer.courseProgress(*profile);
        return progress ? std::optional(*progress) : std::nullopt;
    });
}

void RecordSession::recordCourseAttempt(const CourseAttempt& attempt, QList<CourseLetter> letters)
{
    openInBackground();
    if (!m_recording)
        return;
    m_thread->post([this, attempt, letters = std::move(letters)] {
        if (m_failed)
            return;
        if (const Written<> written
            = m_writer->recordCourseAttempt(m_writerProfile, attempt, letters))
            tellChanged();
        else
            writeFailed(written.failure());
    });
}

void RecordSession::answerCourseOffer(bool accepted)
{
    openInBackground();
    if (!m_recording)
        return;
    m_thread->post([this, accepted] {
        if (m_failed)
            return;
        if (const Written<> written = m_writer->answerCourseOffer(m_writerProfile, accepted);
            !written)
            writeFailed(written.failure());
    });
}

void RecordSession::whenCourseOfferDue(std::function<void()> offer)
{
    openInBackground();
    if (!m_recording)
        return;
    m_thread->post([this, offer = std::move(offer)] {
        if (m_failed)
            return;
        const Written<CourseProgress> progress = m_writer->courseProgress(m_writerProfile);
        // The offer is made only when the progress reads and shows neither practice nor an
        // accepted offer, and only if recording still goes on when the queued call runs.
        if (progress && !progress->practised && !progress->offerAccepted)
            tell([this, offer] {
                if (m_recording)
                    offer();
            });
    });
}

QList<Profile> RecordSession::profiles()
{
    if (!open())
        return {};
    return call<QList<Profile>>(
        [](RecordWriter& writer) { return writer.profiles().valueOr(QList<Profile> {}); });
}

bool RecordSession::setCurrentProfile(qint64 id)
{
    if (!open())
        return false;
    // m_writerProfile changes only when the writer accepts the new profile.
    if (!call<bool>([this, id](RecordWriter& writer) {
            if (!writer.setCurrentProfile(id))
                return false;
            m_writerProfile = id;
            return true;
        }))
        return false;
    return true;
}

std::optional<qint64> RecordSession::addProfile(const QString& name)
{
    if (!open())
        return std::nullopt;
    return call<std::optional<qint64>>([name](RecordWriter& writer) {
        const Written<qint64> id = writer.addProfile(name);
        return id ? std::optional(*id) : std::nullopt;
    });
}

bool RecordSession::renameProfile(qint64 id, const QString& name)
{
    if (!open())
        return false;
    return call<bool>(
        [id, name](RecordWriter& writer) { return writer.renameProfile(id, name).ok(); });
}

DeleteResult RecordSession::deleteRun(qint64 runId)
{
    if (!open() || !m_recording)
        return platform::Failure { NotRecordingMessage };
    return deleted(call<Written<RecordWriter::Deletion>>(
        [runId](RecordWriter& writer) { return writer.deleteRun(runId); }));
}

// A failed deletion gives its reason, a run in progress gives RunInProgressMessage, and anything
// else succeeds.
DeleteResult RecordSession::deleted(const Written<RecordWriter::Deletion>& deletion)
{
    if (!deletion)
        return platform::Failure { deleteFailedMessage(failureReason(deletion.failure().error)) };
    if (*deletion == RecordWriter::Deletion::InProgress)
        return platform::Failure { RunInProgressMessage };
    return {};
}

DeleteResult RecordSession::deleteProfile(qint64 id)
{
    if (!open() || !m_recording)
        return platform::Failure { NotRecordingMessage };
    return deleted(call<Written<RecordWriter::Deletion>>([this, id](RecordWriter& writer) {
        const Written<RecordWriter::Deletion> deletion = writer.deleteProfile(id);
        // The deleted profile may have been the current one, so the current profile is read again;
        // if that read fails, the old value is kept.
        if (deletion && *deletion == RecordWriter::Deletion::Done)
            m_writerProfile = writer.currentProfile().valueOr(m_writerProfile);
        return deletion;
    }));
}

// Blocks the caller until the writing thread has run every job handed to it.
void RecordSession::waitForWrites() { m_thread->waitIdle(); }

} // namespace record
