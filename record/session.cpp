#include "record/session.h"

#include "platform/dialogs.h"
#include "platform/wallclock.h"
#include "record/runreport.h"

#include <future>

namespace record {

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

QString deleteFailedMessage(const QString& reason)
{
    return QStringLiteral("删除失败,练习记录保持原样.\n原因:%1").arg(reason);
}

RecordSession::RecordSession(
    QString path, const platform::WallClock& clock, platform::Dialogs& dialogs)
    : m_path(std::move(path))
    , m_clock(clock)
    , m_dialogs(dialogs)
{
}

RecordSession::~RecordSession()
{
    // The writer's connection belongs to the writing thread: it goes there, after every write.
    m_thread.post([this] { m_writer.reset(); });
}

template <typename Result> Result RecordSession::call(std::function<Result(RecordWriter&)> job)
{
    std::promise<Result> result;
    m_thread.post([&] { result.set_value(job(*m_writer)); });
    return result.get_future().get();
}

bool RecordSession::open()
{
    if (m_opened)
        return m_recording;
    m_opened = true;
    struct Opened {
        Opening opening;
        std::optional<qint64> profile;
        QSqlError error;
    };
    std::promise<Opened> promise;
    m_thread.post([&] {
        m_writer = std::make_unique<RecordWriter>(m_path, m_clock);
        Opened opened { m_writer->open(), std::nullopt, {} };
        if (opened.opening.outcome == Opening::Outcome::Ready
            || opened.opening.outcome == Opening::Outcome::Renewed) {
            opened.profile = m_writer->currentProfile();
            opened.error = m_writer->lastError();
        }
        if (!opened.profile)
            m_failed = true;
        promise.set_value(std::move(opened));
    });
    const Opened opened = promise.get_future().get();
    switch (opened.opening.outcome) {
    case Opening::Outcome::Renewed:
        m_message = renewedMessage(opened.opening.brokenCopy, m_path);
        m_dialogs.inform(m_message, platform::MessageIcon::Warning);
        break;
    case Opening::Outcome::NotWritable:
        stopRecording(notWritableMessage(m_path, opened.opening.reason));
        return false;
    case Opening::Outcome::Newer: stopRecording(newerMessage(m_path)); return false;
    case Opening::Outcome::Ready: break;
    }
    if (!opened.profile) {
        stopRecording(notWritableMessage(m_path, failureReason(opened.error)));
        return false;
    }
    m_profile = *opened.profile;
    m_recording = true;
    return true;
}

void RecordSession::stopRecording(const QString& message)
{
    m_recording = false;
    if (m_toldWhy)
        return;
    m_toldWhy = true;
    m_message = message;
    m_dialogs.inform(message, platform::MessageIcon::Warning);
}

void RecordSession::writeFailed(const QSqlError& error)
{
    if (m_failed)
        return;
    m_failed = true;
    const QString message = writeFailedMessage(m_path, failureReason(error));
    QMetaObject::invokeMethod(
        this, [this, message] { stopRecording(message); }, Qt::QueuedConnection);
}

RecordSession::RunHandle RecordSession::beginRun(const RunStart& run)
{
    if (!open() || !m_recording)
        return 0;
    const RunHandle handle = ++m_lastHandle;
    const qint64 profile = m_profile;
    const QDateTime startedAt = m_clock.nowUtc();
    m_thread.post([this, handle, profile, run, startedAt] {
        if (m_failed)
            return;
        if (const std::optional<qint64> id = m_writer->insertRun(profile, run, startedAt))
            m_runIds.insert(handle, *id);
        else
            writeFailed(m_writer->lastError());
    });
    return handle;
}

void RecordSession::appendStrokes(RunHandle run, int firstSeq, QList<Stroke> strokes,
    qint64 elapsedMs, const RunProgress& progress)
{
    if (run == 0 || !m_recording)
        return;
    m_thread.post([this, run, firstSeq, strokes = std::move(strokes), elapsedMs, progress] {
        const auto id = m_runIds.constFind(run);
        if (m_failed || id == m_runIds.cend())
            return;
        if (!m_writer->appendStrokes(*id, firstSeq, strokes, elapsedMs, progress))
            writeFailed(m_writer->lastError());
    });
}

void RecordSession::finishRun(
    RunHandle run, const RunEnd& end, qint64 elapsedMs, ReportReceiver reported)
{
    if (run == 0 || !m_recording)
        return;
    m_thread.post([this, run, end, elapsedMs, reported = std::move(reported)] {
        const auto id = m_runIds.constFind(run);
        if (m_failed || id == m_runIds.cend())
            return;
        const qint64 runId = *id;
        m_runIds.remove(run);
        if (!m_writer->finishRun(runId, end, elapsedMs)) {
            writeFailed(m_writer->lastError());
            return;
        }
        if (!reported)
            return;
        std::optional<RunReport> report = readRunReport(m_writer->db(), runId);
        if (report && report->strokes > 0)
            QMetaObject::invokeMethod(
                this, [reported, report = std::move(*report)] { reported(report); },
                Qt::QueuedConnection);
    });
}

void RecordSession::leaveRun(RunHandle run)
{
    if (run == 0 || !m_recording)
        return;
    m_thread.post([this, run] {
        if (const auto id = m_runIds.constFind(run); id != m_runIds.cend()) {
            m_writer->leaveRun(*id);
            m_runIds.erase(id);
        }
    });
}

void RecordSession::recordKeyboardCheck(QList<CheckedCombination> combinations, CheckKind kind)
{
    if (!open() || !m_recording)
        return;
    const qint64 profile = m_profile;
    const QDateTime checkedAt = m_clock.nowUtc();
    m_thread.post([this, profile, checkedAt, kind, combinations = std::move(combinations)] {
        if (m_failed)
            return;
        if (!m_writer->insertKeyboardCheck(profile, checkedAt, combinations, kind))
            writeFailed(m_writer->lastError());
    });
}

void RecordSession::keepCheckProgress(const CheckProgress& progress)
{
    if (!open() || !m_recording)
        return;
    const qint64 profile = m_profile;
    m_thread.post([this, profile, text = progressText(progress)] {
        if (!m_failed && !m_writer->keepCheckProgress(profile, text))
            writeFailed(m_writer->lastError());
    });
}

void RecordSession::forgetCheckProgress()
{
    if (!open() || !m_recording)
        return;
    const qint64 profile = m_profile;
    m_thread.post([this, profile] {
        if (!m_failed && !m_writer->keepCheckProgress(profile, QString()))
            writeFailed(m_writer->lastError());
    });
}

std::optional<CheckProgress> RecordSession::checkProgress()
{
    if (!open() || !m_recording)
        return std::nullopt;
    const qint64 profile = m_profile;
    const QString text = call<QString>([profile](RecordWriter& writer) {
        return writer.checkProgress(profile).value_or(QString());
    });
    return text.isEmpty() ? std::nullopt : progressFromText(text);
}

QList<Profile> RecordSession::profiles()
{
    if (!open())
        return {};
    return call<QList<Profile>>(
        [](RecordWriter& writer) { return writer.profiles().value_or(QList<Profile> {}); });
}

bool RecordSession::setCurrentProfile(qint64 id)
{
    if (!open())
        return false;
    if (!call<bool>([id](RecordWriter& writer) { return writer.setCurrentProfile(id); }))
        return false;
    m_profile = id;
    return true;
}

std::optional<qint64> RecordSession::addProfile(const QString& name)
{
    if (!open())
        return std::nullopt;
    return call<std::optional<qint64>>(
        [name](RecordWriter& writer) { return writer.addProfile(name); });
}

bool RecordSession::renameProfile(qint64 id, const QString& name)
{
    if (!open())
        return false;
    return call<bool>([id, name](RecordWriter& writer) { return writer.renameProfile(id, name); });
}

DeleteResult RecordSession::deleteRun(qint64 runId)
{
    if (!open() || !m_recording)
        return { NotRecordingMessage };
    struct Outcome {
        bool done = false;
        bool inProgress = false;
        QSqlError error;
    };
    const Outcome outcome = call<Outcome>([runId](RecordWriter& writer) {
        if (writer.writing(runId))
            return Outcome { false, true, {} };
        const bool done = writer.deleteRun(runId);
        return Outcome { done, false, writer.lastError() };
    });
    if (outcome.inProgress)
        return { RunInProgressMessage };
    if (!outcome.done)
        return { deleteFailedMessage(failureReason(outcome.error)) };
    return {};
}

DeleteResult RecordSession::deleteProfile(qint64 id)
{
    if (!open() || !m_recording)
        return { NotRecordingMessage };
    struct Outcome {
        std::optional<qint64> current;
        bool inProgress = false;
        QSqlError error;
    };
    const Outcome outcome = call<Outcome>([id](RecordWriter& writer) {
        if (writer.writingFor(id))
            return Outcome { std::nullopt, true, {} };
        if (!writer.deleteProfile(id))
            return Outcome { std::nullopt, false, writer.lastError() };
        return Outcome { writer.currentProfile(), false, writer.lastError() };
    });
    if (outcome.inProgress)
        return { RunInProgressMessage };
    if (!outcome.current)
        return { deleteFailedMessage(failureReason(outcome.error)) };
    m_profile = *outcome.current;
    return {};
}

void RecordSession::waitForWrites() { m_thread.waitIdle(); }

} // namespace record
