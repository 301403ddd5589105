// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/statsmodel.h"

#include "platform/wallclock.h"
#include "record/csvexport.h"
#include "stats/logic/coursetexts.h"
#include "stats/logic/deletiontexts.h"
#include "stats/logic/profilenames.h"
#include "stats/logic/weakletters.h"

#include <QDir>
#include <QFileInfo>

namespace stats {

namespace {

    // Builds the weakest-letters table in weakestLetters' order, with one dimmed flag for each row
    // so the two lists stay the same length for the table model. Confusions are listed in the
    // order the reader gave them.
    WeakDisplay weakDisplay(
        const QList<record::LetterSummary>& letters, const QList<record::Confusion>& confusions)
    {
        WeakDisplay shown;
        for (const RankedLetter& letter : weakestLetters(letters)) {
            shown.letters.append(letterCells(letter));
            // A letter struck fewer than MinimumStrokes times is dimmed. For example, 2 strokes
            // gives a dimmed row and 3 strokes gives a plain one.
            shown.dimmed.append(!letter.judged);
        }
        for (const record::Confusion& confusion : confusions)
            shown.confusions.append(confusionCells(confusion));
        return shown;
    }

    // The warning shown when the record did not take a profile change: the action, then the
    // profile's name in quotes.
    QString notWritten(const QString& what, const QString& name)
    {
        return QStringLiteral("%1\"%2\": 练习记录无法写入.").arg(what, name);
    }

    const QString ReadOnlyRefusal = QStringLiteral("练习记录无法写入, 档案不能更改.");

    // Says, above the pages, why a record shown cannot be changed: the session's message, on one
    // line, and for a record of an earlier version that what is shown is a copy brought up to date.
    QString readOnlyNote(QString why, int olderVersion)
    {
        // Only a positive older version adds its note. Zero or less leaves the session's message
        // alone.
        if (olderVersion > 0)
            why += u' ' + record::olderVersionNote(olderVersion);
        // Line breaks in the message become spaces so the note stays on one line. When the message
        // is empty, trimmed() drops the space that would otherwise be left after the fixed text.
        return QStringLiteral("只能查看: 档案不能新建, 改名, 删除或切换. %1")
            .arg(why.replace(u'\n', u' '))
            .trimmed();
    }

} // namespace

// open() runs before anything is connected, so the first display is already read when the window
// asks for it. Exports start in the home folder until one is made.
StatsModel::StatsModel(record::RecordSession& session, const platform::WallClock& clock)
    : m_session(session)
    , m_clock(clock)
    , m_exportFolder(QDir::homePath())
{
    open();
    // The connection is kept so the destructor can break it. The lambda has no context object, so
    // it would otherwise outlive the model it calls.
    m_changes = QObject::connect(
        &m_session, &record::RecordSession::recordChanged, [this] { refresh(); });
    m_changeCheck.setInterval(ChangeCheckMs);
    // The timer is both sender and context, so this connection ends with the member timer and
    // needs no disconnect.
    QObject::connect(
        &m_changeCheck, &QTimer::timeout, &m_changeCheck, [this] { checkForChanges(); });
    m_changeCheck.start();
}

void StatsModel::checkForChanges()
{
    // During a run of this program nothing is compared, because the session's recordChanged
    // refreshes at the run's end.
    if (m_session.runUnderWay() || !m_reader)
        return;
    // A record that had no file when it was read is there once another program made it.
    const bool made = m_readWithoutFile && QFileInfo::exists(m_session.path());
    // A refresh needs both versions known and different, for example read at 5 and now at 6. When
    // either is unknown, only a newly made file triggers it.
    const std::optional<qint64> version = m_reader->dataVersion();
    if (made || (version && m_readVersion && *version != *m_readVersion))
        refresh();
}

StatsModel::~StatsModel() { QObject::disconnect(m_changes); }

void StatsModel::changed(StatsParts parts)
{
    if (m_listener)
        m_listener->displayChanged(parts);
}

// The chosen run and check are kept by id (0 for none), not by row, because a new read can shift
// rows. With 40 runs loaded and one chosen, the new list is read to at least 40 rows and the id is
// looked for there.
void StatsModel::refresh()
{
    const int run = m_display.runs.chosen;
    const int check = m_display.checks.chosen;
    const qint64 runId = run >= 0 ? m_runs.runs()[run].id : 0;
    const qint64 checkId = check >= 0 ? m_checks[check].id : 0;
    const qsizetype rows = m_runs.runs().size();
    open();
    chooseAgain(runId, checkId, rows);
    changed(EveryPart);
}

// Opens the session first (its result says whether the record is writable), then makes a new
// reader whose version and file presence later checks compare against.
void StatsModel::open()
{
    const bool recording = m_session.open();
    // A reader of its own for each reading: the file may have been set aside since and a new one
    // made in its place. The list of runs reads through the reader: it goes first.
    m_runs = RunList();
    m_reader = std::make_unique<record::RecordReader>(m_session.path());
    // The version is taken right after opening, so checkForChanges compares against exactly what
    // this read saw.
    m_readable = m_reader->open().ok();
    m_readVersion = m_reader->dataVersion();
    m_readWithoutFile = !QFileInfo::exists(m_session.path());
    // A record that cannot be written is shown read-only, when it can be read and has profiles.
    m_display.opened = recording
        || (m_readable && m_reader->currentProfile().has_value() && m_reader->status().ok());
    // When the record can be neither written nor read, m_readable is forced false so no later step
    // reads through the reader. The session's message is shown, or a default naming the file.
    if (!m_display.opened) {
        noticeDamage();
        m_readable = false;
        showProblem(m_session.message().isEmpty()
                ? QStringLiteral("练习记录无法打开.\n记录文件:%1").arg(m_session.path())
                : m_session.message());
        return;
    }
    readEverything();
}

void StatsModel::noticeDamage()
{
    if (m_reader && m_reader->damaged())
        m_session.noticeDamage();
}

// Does nothing when the record was not opened. A run or check whose id is gone stays unchosen, as
// readRuns and readChecks left it.
void StatsModel::chooseAgain(qint64 run, qint64 check, qsizetype rows)
{
    if (!m_display.opened)
        return;
    // Reads pages until at least `rows` runs are held or the list ends.
    while (m_runs.more() && m_runs.runs().size() < rows)
        m_runs.readMore();
    m_display.runs.rows = m_runs.cells();
    m_display.runs.more = m_runs.more();
    for (int row = 0; run != 0 && row < m_runs.runs().size(); ++row) {
        if (m_runs.runs()[row].id == run)
            showStrokes(row);
    }
    for (int row = 0; check != 0 && row < m_checks.size(); ++row) {
        if (m_checks[row].id == check)
            showFailed(row);
    }
    settle();
}

// Profiles come first because every later read uses m_profile. settle() runs last so any failure
// seen during the reads decides the problem shown.
void StatsModel::readEverything()
{
    readProfiles();
    readWindowParts();
    readRuns();
    readChecks();
    readCourse();
    settle();
}

void StatsModel::showProblem(const QString& text)
{
    m_display.problem = text;
    m_display.exportEnabled = false;
}

QString StatsModel::unreadableText() const
{
    return QStringLiteral("练习记录无法读取.\n记录文件:%1\n原因:%2")
        .arg(m_session.path(), m_reader->status().message());
}

// Runs after each read. A failed read shows the reader's reason and disables export. A good one
// clears any earlier problem and enables export again. A record that was not opened keeps the
// session's message.
void StatsModel::settle()
{
    noticeDamage();
    if (!m_display.opened)
        return; // the session's problem stands
    if (!m_readable || !m_reader->status()) {
        showProblem(unreadableText());
        return;
    }
    m_display.problem.clear();
    m_display.exportEnabled = true;
}

// A writable record takes its profiles from the session. A read-only one takes them from the
// reader, with profile 0 when none is current.
void StatsModel::readProfiles()
{
    const bool writable = m_session.recording();
    if (writable) {
        m_profiles = m_session.profiles();
        m_profile = m_session.currentProfile();
    } else {
        m_profiles = m_readable ? m_reader->profiles() : QList<record::Profile> {};
        m_profile = m_readable ? m_reader->currentProfile().value_or(0) : 0;
    }
    m_display.profilesChangeable = writable;
    // A profile can only be deleted while more than one exists, so the last one always stays.
    m_display.profileDeletable = writable && m_profiles.size() > 1;
    m_display.readOnlyNote
        = writable ? QString() : readOnlyNote(m_session.message(), m_reader->olderVersion());
    m_display.profiles.clear();
    // This stays -1 when the current id is not listed, for example 0 in a read-only record.
    // renameProfile and profileDeletion then do nothing.
    m_display.currentProfile = -1;
    for (const record::Profile& profile : m_profiles) {
        if (profile.id == m_profile)
            m_display.currentProfile = int(m_display.profiles.size());
        m_display.profiles.append(profile.name);
    }
}

// Today is the wall clock's date in local time, and the span decides the first day. An unreadable
// record gives empty lists, but the span is still drawn.
void StatsModel::readProgress()
{
    const QDate today = m_clock.nowUtc().toLocalTime().date();
    const Span span = m_display.progress.span;
    const record::Window window = m_display.window;
    const QDate first = firstDay(today, span);
    m_display.progress = progressDisplay(
        m_readable ? m_reader->days(m_profile, window, first, today) : QList<record::DaySummary> {},
        m_readable ? m_reader->runPoints(m_profile, window, first.startOfDay())
                   : QList<record::RunPoint> {},
        today, span, window);
}

void StatsModel::readWindowParts()
{
    readProgress();
    const record::Window window = m_display.window;
    // The letters are kept so that chooseHand and chooseMetric can redraw the heat map without
    // reading again.
    m_letters = m_readable ? m_reader->letters(m_profile, window) : QList<record::LetterSummary> {};
    m_display.heat = heatDisplay(m_letters, m_display.heat.hand, m_display.heat.metric);
    m_display.weak = weakDisplay(m_letters,
        m_readable ? m_reader->confusions(m_profile, window, ConfusionsShown)
                   : QList<record::Confusion> {});
}

// Resets the runs display, which drops any chosen run. RunList reads pages through the raw reader
// pointer. That is why open() empties m_runs before replacing the reader. The hint is shown only
// for a profile with no runs.
void StatsModel::readRuns()
{
    RunsDisplay& shown = m_display.runs;
    shown = RunsDisplay();
    if (!m_readable) {
        m_runs = RunList();
        m_display.hintShown = false;
        return;
    }
    const qint64 total = m_reader->runCount(m_profile);
    m_runs = RunList([reader = m_reader.get(), profile = m_profile](
                         int limit, int offset) { return reader->runs(profile, limit, offset); },
        total);
    shown.count = runCountText(total);
    shown.rows = m_runs.cells();
    shown.more = m_runs.more();
    m_display.hintShown = total == 0;
}

// All checks are read at once, without pages.
void StatsModel::readChecks()
{
    ChecksDisplay& shown = m_display.checks;
    shown = ChecksDisplay();
    m_checks
        = m_readable ? m_reader->keyboardChecks(m_profile) : QList<record::KeyboardCheckRow> {};
    for (const record::KeyboardCheckRow& check : m_checks)
        shown.rows.append(checkCells(check));
    shown.listed = !m_checks.isEmpty();
    shown.count = checkCountText(m_checks.size());
}

void StatsModel::readCourse()
{
    const std::optional<record::CourseProgress> progress
        = m_readable ? m_reader->courseProgress(m_profile) : std::nullopt;
    // A profile without course progress is shown with default progress, so the course display is
    // always built.
    m_display.course
        = courseDisplay(progress.value_or(record::CourseProgress {}), m_clock.nowUtc());
}

// An index out of range or the current profile changes nothing. A read-only record only warns.
void StatsModel::chooseProfile(int index)
{
    if (index < 0 || index >= m_profiles.size() || m_profiles[index].id == m_profile)
        return;
    if (!m_display.profilesChangeable) {
        warn(ReadOnlyRefusal);
        return;
    }
    const bool written = m_session.setCurrentProfile(m_profiles[index].id);
    // Everything is read again even when the switch failed, so the display shows the profiles as
    // the record has them. The warning comes after the display changed.
    readEverything();
    changed(EveryPart);
    if (!written)
        warn(notWritten(QStringLiteral("无法切换到档案"), m_profiles[index].name));
}

platform::Result<> StatsModel::addProfile(const QString& name)
{
    if (!m_display.profilesChangeable) {
        warn(ReadOnlyRefusal);
        return {};
    }
    const QString wanted = name.trimmed();
    // The name is checked after trimming. A refused name returns its message and leaves the record
    // untouched.
    if (QString problem = profileNameProblem(wanted, m_session.profiles()); !problem.isEmpty())
        return platform::Failure { std::move(problem) };
    const std::optional<qint64> id = m_session.addProfile(wanted);
    // A failure either to add the profile or to make it current counts as not written.
    const bool written = id && m_session.setCurrentProfile(*id);
    readEverything();
    changed(EveryPart);
    if (!written)
        warn(notWritten(QStringLiteral("无法新建档案"), wanted));
    return {};
}

platform::Result<> StatsModel::renameProfile(const QString& name)
{
    if (m_display.currentProfile < 0)
        return {};
    if (!m_display.profilesChangeable) {
        warn(ReadOnlyRefusal);
        return {};
    }
    const QString wanted = name.trimmed();
    if (QString problem = profileNameProblem(wanted, m_session.profiles(), m_profile);
        !problem.isEmpty())
        return platform::Failure { std::move(problem) };
    const bool written = m_session.renameProfile(m_profile, wanted);
    // A new name changes nothing but the profile list, so only that part is read again and
    // reported.
    readProfiles();
    changed(StatsPart::Profiles);
    if (!written)
        warn(notWritten(QStringLiteral("无法把档案改名为"), wanted));
    return {};
}

void StatsModel::warn(const QString& text)
{
    if (m_listener)
        m_listener->showWarning(text);
}

// A different window rereads progress, heat map and weak letters. The span and the heat map's
// switches stay as they were.
void StatsModel::chooseWindow(record::Window window)
{
    if (window == m_display.window)
        return;
    m_display.window = window;
    readWindowParts();
    settle();
    changed(StatsPart::Body | StatsPart::PracticeWindow | StatsPart::Progress | StatsPart::Heat
        | StatsPart::Weak);
}

void StatsModel::chooseSpan(Span span)
{
    if (span == m_display.progress.span)
        return;
    m_display.progress.span = span;
    readProgress();
    settle();
    changed(StatsPart::Body | StatsPart::Progress);
}

// The heat map is recomputed from the letters already held, without a read.
void StatsModel::chooseHand(chords::Hand hand)
{
    if (hand == m_display.heat.hand)
        return;
    m_display.heat = heatDisplay(m_letters, hand, m_display.heat.metric);
    changed(StatsPart::Heat);
}

void StatsModel::chooseMetric(HeatMetric metric)
{
    if (metric == m_display.heat.metric)
        return;
    m_display.heat = heatDisplay(m_letters, m_display.heat.hand, metric);
    changed(StatsPart::Heat);
}

// The stroke cells depend on this limit, so the chosen run's strokes are rebuilt. With no run
// chosen, the value is only stored for the next showStrokes.
void StatsModel::setTogetherMs(int milliseconds)
{
    if (milliseconds == m_togetherMs)
        return;
    m_togetherMs = milliseconds;
    if (m_display.runs.chosen < 0)
        return;
    showStrokes(m_display.runs.chosen);
    changed(StatsPart::Strokes);
}

void StatsModel::readMoreRuns()
{
    if (!m_runs.more())
        return;
    // A page read can fail, so settle() follows it.
    m_runs.readMore();
    m_display.runs.rows = m_runs.cells();
    m_display.runs.more = m_runs.more();
    settle();
    changed(StatsPart::Body | StatsPart::MoreRuns);
}

// A row out of range leaves nothing chosen, no strokes and the prompt title. A run can be deleted
// only when profiles can be changed. Strokes are read from the reader for the chosen run only.
void StatsModel::showStrokes(int row)
{
    RunsDisplay& shown = m_display.runs;
    shown.strokes.clear();
    shown.strokesTitle = ChooseRunText;
    shown.chosen = row >= 0 && row < m_runs.runs().size() ? row : -1;
    shown.deletable = shown.chosen >= 0 && m_display.profilesChangeable;
    if (shown.chosen >= 0) {
        const record::RunRow& run = m_runs.runs()[row];
        for (const record::ReadStroke& stroke : m_reader->strokes(run.id))
            shown.strokes.append(strokeCells(stroke, m_togetherMs));
        shown.strokesTitle = strokesTitle(run, shown.strokes.size());
    }
}

void StatsModel::chooseRun(int row)
{
    // settle() only when a run was chosen, because only then was the reader used.
    showStrokes(row);
    if (m_display.runs.chosen >= 0)
        settle();
    changed(StatsPart::Body | StatsPart::Strokes);
}

void StatsModel::showFailed(int row)
{
    ChecksDisplay& shown = m_display.checks;
    shown.failed.clear();
    shown.failedTitle = ChooseCheckText;
    shown.chosen = row >= 0 && row < m_checks.size() ? row : -1;
    if (shown.chosen >= 0) {
        const record::KeyboardCheckRow& check = m_checks[row];
        // Only the combinations that did not arrive are listed.
        for (const record::CheckResultRow& result :
            notArrived(m_reader->keyboardCheckResults(check.id)))
            shown.failed.append(failedCells(result));
        shown.failedTitle = notArrivedTitle(check);
    }
}

void StatsModel::chooseCheck(int row)
{
    showFailed(row);
    if (m_display.checks.chosen >= 0)
        settle();
    changed(StatsPart::Body | StatsPart::Failed);
}

DeletionQuestion StatsModel::runDeletion() const
{
    const int row = m_display.runs.chosen;
    // Returns id 0 and no text when no run is chosen or the record is read-only.
    if (row < 0 || !m_display.profilesChangeable)
        return {};
    const record::RunRow& run = m_runs.runs()[row];
    return { run.id, runDeletionQuestion(run) };
}

DeletionQuestion StatsModel::profileDeletion()
{
    const int shown = m_display.currentProfile;
    if (shown < 0 || !m_display.profileDeletable)
        return {};
    // A negative run count is shown as 0. The checks are counted from those already read.
    const qint64 runs = m_readable ? std::max<qint64>(m_reader->runCount(m_profile), 0) : 0;
    return { m_profile,
        profileDeletionQuestion(m_display.profiles[shown], runs, qint64(m_checks.size())) };
}

record::DeleteResult StatsModel::deleteRun(qint64 runId)
{
    // The record is read again whatever the session answered, so the display matches it. The
    // result goes back to the caller.
    const record::DeleteResult result = m_session.deleteRun(runId);
    refresh();
    return result;
}

record::DeleteResult StatsModel::deleteProfile(qint64 id)
{
    const record::DeleteResult result = m_session.deleteProfile(id);
    refresh();
    return result;
}

void StatsModel::exportRecord(const QString& folder)
{
    // The folder is remembered even when the export fails.
    m_exportFolder = folder;
    const QString error
        = m_readable ? record::exportRecord(*m_reader, folder).message() : m_display.problem;
    // Without a listener the export still happens, but nothing is told.
    if (!m_listener)
        return;
    if (!error.isEmpty()) {
        m_listener->showError(QStringLiteral("导出失败.\n%1").arg(error));
        return;
    }
    const QDir target(folder);
    m_listener->showNotice(
        QStringLiteral("练习记录已导出到:\n%1\n%2\n%3")
            .arg(QDir::toNativeSeparators(target.filePath(QStringLiteral("runs.csv"))),
                QDir::toNativeSeparators(target.filePath(QStringLiteral("strokes.csv"))),
                QDir::toNativeSeparators(target.filePath(record::KeyboardChecksFile))));
}

} // namespace stats
