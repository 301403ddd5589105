// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/rimesetup.h"

#include "chords/chordkeyboard.h"
#include "ime/logic/backupfile.h"
#include "ime/logic/custompatch.h"
#include "ime/logic/setuptexts.h"
#include "platform/systemerror.h"
#include "platform/wallclock.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace ime {

namespace {

    // Larger than any settings file a learner writes by hand.
    constexpr qint64 MaxSettingsBytes = 1024 * 1024;
    // The cap for reading a schema file in chordletCopies: a larger or unreadable file is not
    // counted as Chordlet's copy, so later steps treat it like the learner's own.
    constexpr qint64 MaxSchemaBytes = 4 * 1024 * 1024;

    const QString CustomFile = QStringLiteral("default.custom.yaml");

    // "chordlet_shuangpin" gives "chordlet_shuangpin.schema.yaml", the name used both in the user
    // folder and under its build/ folder.
    QString schemaFileName(const QString& id) { return id + QStringLiteral(".schema.yaml"); }

    // The deploy that built the folder's default.yaml has ended: Rime notes the end in user.yaml,
    // after every schema of the list is built (ours come first, and the rest can take a minute,
    // while the front end passes keys by untouched).
    bool deployEnded(const QDir& rime)
    {
        const platform::FileBytes user
            = platform::readWholeFile(rime.filePath(QStringLiteral("user.yaml")), MaxSettingsBytes);
        const QDateTime built
            = QFileInfo(rime.filePath(QStringLiteral("build/default.yaml"))).lastModified();
        // Compares whole seconds: build/default.yaml modified at 1000 with a last build time of
        // 1005 counts as ended, with 990 as still deploying; a missing or unreadable user.yaml, or
        // no build/default.yaml, counts as not ended.
        return user.ok() && built.isValid()
            && lastBuildTime(user.value()) >= built.toSecsSinceEpoch();
    }

    // True only when the deploy has ended, the deployed list names every id, and each id has a
    // built schema file under build/; an empty id list passes as soon as a deploy has ended.
    bool enabledIn(const QString& folder, const QStringList& schemaIds)
    {
        const QDir rime(folder);
        const platform::FileBytes deployed = platform::readWholeFile(
            rime.filePath(QStringLiteral("build/default.yaml")), MaxSettingsBytes);
        if (!deployed.ok() || !deployEnded(rime))
            return false;
        const QStringList listed = deployedSchemaList(deployed.value());
        return std::all_of(schemaIds.begin(), schemaIds.end(), [&](const QString& id) {
            return listed.contains(id)
                && QFileInfo::exists(rime.filePath(QStringLiteral("build/") + schemaFileName(id)));
        });
    }

    // The schema files of `folder` that Chordlet wrote, by id, with their text.
    std::map<QString, QByteArray> chordletCopies(const QString& folder)
    {
        std::map<QString, QByteArray> copies;
        const QDir rime(folder);
        for (const QString& id : allChordletSchemaIds()) {
            const QString path = rime.filePath(schemaFileName(id));
            // Ids with no regular file are skipped; a file that fails to read or that
            // isChordletSchemaFile rejects is left out of the map.
            if (!QFileInfo(path).isFile())
                continue;
            const platform::FileBytes bytes = platform::readWholeFile(path, MaxSchemaBytes);
            if (bytes.ok() && isChordletSchemaFile(bytes.value()))
                copies[id] = bytes.value();
        }
        return copies;
    }

    // The learner's default.custom.yaml: its bytes (none when there is no file), or why it
    // cannot be read.
    platform::FileBytes readCustom(const QString& path)
    {
        // QFileInfo::exists follows links, so a dangling symlink looks absent to it; isSymLink
        // sends such a link on to the read rather than letting it count as no file. An empty
        // result stands both for no file and for an empty one.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            return QByteArray();
        return platform::readWholeFile(path, MaxSettingsBytes);
    }

    // Why the file at `path` (or, when it is not there, its folder) cannot be written; empty when
    // it can. Said before anything is made, the backup above all.
    QString unwritable(const QString& path)
    {
        // An existing file is checked itself, else its folder; the folder is checked in both
        // cases, so a read-only folder stops the write even when the file itself is not marked
        // read-only.
        const QString target = QFileInfo::exists(path) ? path : QFileInfo(path).path();
        for (const QString& place : { target, QFileInfo(path).path() }) {
            if (platform::isMarkedReadOnly(place))
                return platform::systemErrorText(platform::readOnlyErrorNumber(place), place);
        }
        return {};
    }

} // namespace

// State and display are ready as soon as the object exists; changed() does nothing while no
// listener is set.
RimeSetup::RimeSetup(FrontEndSystem& system, const platform::WallClock& clock, QString settingsFile)
    : m_system(system)
    , m_clock(clock)
    , m_settingsFile(std::move(settingsFile))
{
    refresh();
}

RimeSetup::~RimeSetup()
{
    // Cancelling keeps a request still under way from calling requestFinished on this object after
    // it is gone.
    for (FrontEnd frontEnd : FrontEnds)
        if (m_requesting[size_t(frontEnd)])
            m_system.cancelRedeploy(frontEnd);
}

const std::vector<SchemaFile>& RimeSetup::schemaFiles(SchemaForm form)
{
    // Built once per form and kept; when chordletSchemas fails, the empty list is kept too, so
    // later calls do not try again.
    auto found = m_schemaFiles.find(form);
    if (found == m_schemaFiles.end())
        found = m_schemaFiles
                    .emplace(form,
                        chordletSchemas(chords::ChordKeyboard::withPunctuationKeys(), form)
                            .valueOr({}))
                    .first;
    return found->second;
}

void RimeSetup::refresh()
{
    // The learner may have chosen another scheme in the practice window or the editor meanwhile.
    const codetables::ShuangpinScheme scheme = codetables::readShuangpinScheme(m_settingsFile)
                                                   .valueOr(codetables::ShuangpinScheme::Ziranma);
    m_schemaIds = chordletSchemaIds(scheme);
    m_shuangpinSchemaName = shuangpinScheme(scheme).name;
    // With the plugin file present the Plugin form is used, else ChordComposer; the package serves
    // only when the plugin is there and every wanted schema is a regular file in the shared
    // folder.
    const bool pluginInstalled = QFileInfo(m_system.pluginFile()).isFile();
    const QDir shared(m_system.sharedDataFolder());
    m_packageServes = pluginInstalled
        && std::all_of(m_schemaIds.begin(), m_schemaIds.end(), [&shared](const QString& id) {
               return QFileInfo(shared.filePath(schemaFileName(id))).isFile();
           });
    m_form = pluginInstalled ? SchemaForm::Plugin : SchemaForm::ChordComposer;

    // The bytes install would write for each wanted id, used below to tell current copies from
    // stale ones.
    std::map<QString, QByteArray> wanted;
    for (const SchemaFile& file : schemaFiles(m_form))
        if (m_schemaIds.contains(file.id))
            wanted[file.id] = file.text.toUtf8();
    m_states.clear();
    for (FrontEnd frontEnd : FrontEnds) {
        const QString folder = rimeUserFolder(frontEnd);
        FrontEndState state;
        state.frontEnd = frontEnd;
        state.installed = m_system.installed(frontEnd);
        state.running = state.installed && m_system.running(frontEnd);
        // A front end counts as used when it runs, is chosen for the session, or already has a
        // Rime folder; one not installed is never used, running or enabled.
        state.used = state.installed
            && (state.running || m_system.chosen(frontEnd) || QFileInfo(folder).isDir());
        state.enabled = state.installed && enabledIn(folder, m_schemaIds);
        const platform::FileBytes custom = readCustom(QDir(folder).filePath(CustomFile));
        state.listed = custom.ok() && hasSetupLines(custom.value());
        const std::map<QString, QByteArray> copies = chordletCopies(folder);
        state.copies = !copies.empty();
        // With the package serving, any copy is stale; otherwise a copy is stale when its id is
        // not wanted, such as another scheme's schema, or when its bytes differ from what install
        // would write.
        state.staleCopies = state.copies
            && (m_packageServes || std::any_of(copies.begin(), copies.end(), [&](const auto& copy) {
                   const auto want = wanted.find(copy.first);
                   return want == wanted.end() || want->second != copy.second;
               }));
        state.restarting = m_requesting[size_t(frontEnd)];
        m_states.push_back(state);
    }
    // Where the learner uses none of the front ends installed, nothing tells which one to set up.
    if (std::none_of(m_states.begin(), m_states.end(), [](const auto& s) { return s.used; }))
        for (FrontEndState& state : m_states)
            state.used = state.installed;

    m_display.enabled = std::any_of(
        m_states.begin(), m_states.end(), [](const FrontEndState& s) { return s.enabled; });
    // After a deploy request the count starts above zero; each refresh may ask again where a
    // deploy ended unbuilt, then the count drops by one, or straight to 0 once some front end is
    // enabled, so a count of 3 goes 2, 1, 0 over three refreshes with nothing enabled.
    if (m_deployChecksLeft > 0) {
        askAgainWhereUnbuilt();
        m_deployChecksLeft = m_display.enabled ? 0 : m_deployChecksLeft - 1;
    }
    // Runs after m_states is rebuilt, since it clears restarting through m_states[index]; that
    // index works because the states are pushed in FrontEnds order, Fcitx5 then IBus, matching the
    // enum values 0 and 1.
    giveUpSlowRequests();
    const bool requesting
        = std::any_of(m_requesting.begin(), m_requesting.end(), [](bool r) { return r; });
    m_display.awaitingDeploy = m_deployChecksLeft > 0 || requesting;
    m_display.introText = introText(m_shuangpinSchemaName);
    m_display.statusText = statusText(m_states, m_deployChecksLeft > 0);
    m_display.formText
        = formText(m_form, m_packageServes, m_system.pluginFile(), m_system.sharedDataFolder());
    m_display.installEnabled = std::any_of(
        m_states.begin(), m_states.end(), [](const FrontEndState& s) { return s.used; });
    m_display.removeEnabled = std::any_of(m_states.begin(), m_states.end(),
        [](const FrontEndState& s) { return s.listed || s.copies; });
    m_display.stepsText = stepsText(m_states, m_shuangpinSchemaName);
    m_display.differencesText = differencesText(m_form);
    changed();
}

QString RimeSetup::askToDeploy(FrontEnd frontEnd)
{
    // The ask time serves both askAgainWhereUnbuilt, which compares it with Rime's last build
    // time, and the timeout in giveUpSlowRequests.
    const auto index = size_t(frontEnd);
    m_deployAskedAt[index] = m_clock.nowUtc().toSecsSinceEpoch();
    m_requestedAt[index] = m_deployAskedAt[index];
    // Set before the call because redeploy may call back before it returns, and requestFinished
    // then clears the flag; a refusal clears it below.
    m_requesting[index] = true;
    const QString refused = m_system.redeploy(
        frontEnd, [this, frontEnd](const QString& problem) { requestFinished(frontEnd, problem); });
    if (!refused.isEmpty())
        m_requesting[index] = false;
    return refused;
}

void RimeSetup::requestFinished(FrontEnd frontEnd, const QString& problem)
{
    // While a click's work goes on, only an error is shown and the refresh waits for clickDone;
    // otherwise a failed request also ends the deploy checks before refreshing.
    m_requesting[size_t(frontEnd)] = false;
    // Answered at once, while a button's work goes on: it says what went wrong itself.
    if (m_clicking) {
        if (!problem.isEmpty() && m_listener)
            m_listener->showError(QStringLiteral("%1：%2").arg(packageName(frontEnd), problem));
        return;
    }
    if (!problem.isEmpty()) {
        m_deployChecksLeft = 0;
        if (m_listener)
            m_listener->showError(QStringLiteral("%1：%2").arg(packageName(frontEnd), problem));
    }
    refresh();
}

void RimeSetup::giveUpSlowRequests()
{
    const qint64 now = m_clock.nowUtc().toSecsSinceEpoch();
    for (FrontEnd frontEnd : FrontEnds) {
        const auto index = size_t(frontEnd);
        // A request asked at second 100 is kept until 100 + RequestTimeoutSeconds and given up on
        // the first refresh after that; a cancelled request never calls back, so its flags are
        // cleared here.
        if (!m_requesting[index] || now - m_requestedAt[index] <= RequestTimeoutSeconds)
            continue;
        m_system.cancelRedeploy(frontEnd);
        m_requesting[index] = false;
        m_states[index].restarting = false;
        if (m_listener)
            m_listener->showError(requestTimedOutText(frontEnd, RequestTimeoutSeconds));
    }
}

void RimeSetup::askAgainWhereUnbuilt()
{
    for (const FrontEndState& state : m_states) {
        const auto index = size_t(state.frontEnd);
        // Only a running front end that is not yet enabled, was asked at least once, has retries
        // left and has no request pending is looked at.
        if (state.enabled || !state.running || m_deployAskedAt[index] == 0
            || m_deployRetries[index] >= DeployRetries || m_requesting[index])
            continue;
        const platform::FileBytes user = platform::readWholeFile(
            QDir(rimeUserFolder(state.frontEnd)).filePath(QStringLiteral("user.yaml")),
            MaxSettingsBytes);
        const qint64 built = user.ok() ? lastBuildTime(user.value()) : 0;
        // A build at or after the ask and newer than the last one answered means a deploy ended
        // without enabling the schemas, so it asks once more and restarts the checks; asked at
        // 1000, a build time of 1010 brings one retry and is remembered, and a later refresh still
        // seeing 1010 does nothing.
        if (built >= m_deployAskedAt[index] && built > m_answeredBuild[index]) {
            m_answeredBuild[index] = built;
            ++m_deployRetries[index];
            m_deployChecksLeft = DeployChecks + 1;
            (void)askToDeploy(state.frontEnd);
        }
    }
}

void RimeSetup::changed()
{
    if (m_listener)
        m_listener->displayChanged();
}

void RimeSetup::clickDone(QStringList report, const QStringList& problems, const QString& next)
{
    // Cleared before the refresh so that callbacks arriving after the click refresh by themselves.
    m_clicking = false;
    refresh();
    if (!m_listener)
        return;
    // Problems go out as one error with the report lines before them; without problems the report,
    // with the next step appended when there is one, becomes a notice.
    if (!problems.isEmpty())
        m_listener->showError((report + problems).join(u'\n'));
    else if (!report.isEmpty())
        m_listener->showNotice((next.isEmpty() ? report : report << next).join(u'\n'));
}

void RimeSetup::clickInstall()
{
    refresh();
    // Set after the opening refresh, so a request answered during install only shows an error;
    // each used front end is tried even when an earlier one failed, and the steps it did finish
    // still go into the report.
    m_clicking = true;
    QStringList report, problems;
    const std::vector<FrontEndState> states = m_states;
    for (const FrontEndState& state : states) {
        if (!state.used)
            continue;
        const Steps steps = install(state.frontEnd);
        report << (steps.ok() ? steps.value() : steps.failure().done);
        if (!steps.ok())
            problems << steps.message();
    }
    // The next step is worked out from the states of the opening refresh, before clickDone
    // refreshes again.
    clickDone(report, problems, nextStepText(m_states, m_shuangpinSchemaName));
}

void RimeSetup::clickRemove()
{
    refresh();
    std::vector<FrontEnd> frontEnds;
    for (const FrontEndState& state : m_states)
        if (state.listed || state.copies)
            frontEnds.push_back(state.frontEnd);
    // Nothing to remove, or a declined confirmation, ends here without marking a click; with no
    // listener nothing asks and the removal goes ahead.
    if (frontEnds.empty() || (m_listener && !m_listener->confirm(removeQuestionText(frontEnds))))
        return;
    m_clicking = true;
    QStringList report, problems;
    for (FrontEnd frontEnd : frontEnds) {
        const Steps steps = remove(frontEnd);
        report << (steps.ok() ? steps.value() : steps.failure().done);
        if (!steps.ok())
            problems << steps.message();
    }
    clickDone(report, problems, {});
}

RimeSetup::Steps RimeSetup::install(FrontEnd frontEnd)
{
    const QString name = packageName(frontEnd);
    const QDir folder(rimeUserFolder(frontEnd));
    // Makes the front end's Rime folder with any missing parents; when that fails, nothing else is
    // attempted for this front end.
    if (!folder.mkpath(QStringLiteral("."))) {
        return StepFailure { { QStringLiteral("%1：无法建立文件夹 %2。").arg(name, folder.path()) },
            {} };
    }
    const QString customPath = folder.filePath(CustomFile);
    // Two set-ups at once, in this program or two, take turns with the learner's file.
    QLockFile lock(customPath + QStringLiteral(".lock"));
    // Waits up to m_lockWaitMs; only a lock held elsewhere stops the step, while any other locking
    // error lets it go on.
    if (!lock.tryLock(m_lockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        return StepFailure { { busyText(name, customPath) }, {} };
    }

    QStringList report;
    const std::map<QString, QByteArray> copies = chordletCopies(folder.path());
    // When the package serves the schemas, Chordlet's copies in the user folder are deleted,
    // without checking whether each deletion worked.
    if (m_packageServes) {
        for (const auto& copy : copies)
            QFile::remove(folder.filePath(schemaFileName(copy.first)));
        report << servedText(name, m_system.sharedDataFolder(), !copies.empty());
    } else {
        for (const SchemaFile& schema : schemaFiles(m_form)) {
            const QString path = folder.filePath(schema.fileName());
            const bool wanted = m_schemaIds.contains(schema.id);
            const auto copy = copies.find(schema.id);
            // Another shuangpin scheme's schema, copied when it was the learner's.
            if (!wanted) {
                // A schema of an unwanted id is deleted only when it is Chordlet's copy; anything
                // else of that name stays.
                if (copy != copies.end())
                    QFile::remove(path);
                continue;
            }
            const QByteArray text = schema.text.toUtf8();
            // An identical copy is left as it is, so a repeated install rewrites nothing.
            if (copy != copies.end() && copy->second == text)
                continue;
            // A file or dangling link of that name that is not recognised as Chordlet's copy stops
            // this front end's install and is left untouched, with the report so far carried
            // along.
            if (copy == copies.end() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
                return StepFailure { { QStringLiteral(
                                         "%1：%2 不是 Chordlet 写的，保持原样；双打方案没有装好。")
                                             .arg(name, path) },
                    report };
            }
            const platform::SaveResult saved = platform::replaceFile(path, text);
            if (!saved.ok()) {
                return StepFailure {
                    { QStringLiteral("%1：方案文件没能写入（%2）。").arg(name, saved.message()) },
                    report
                };
            }
        }
        report << copiedText(name, folder.path(), m_form);
    }

    // Each failure from here on leaves default.custom.yaml as it was and passes on the report of
    // the schema steps already done.
    const platform::FileBytes read = readCustom(customPath);
    if (!read.ok()) {
        return StepFailure {
            { QStringLiteral("%1：无法读取 %2（%3），这个文件保持原样，双打方案没有加入方案列表。")
                    .arg(name, customPath, read.message()) },
            report
        };
    }
    const PatchResult patch = listSchemas(read.value(), m_schemaIds);
    if (!patch) {
        return StepFailure {
            { QStringLiteral(
                "%1：%2 %3，这个文件保持原样，双打方案没有加入方案列表。请改正后再按一次。")
                    .arg(name, customPath, patch.message()) },
            report
        };
    }
    if (!patch->changed) {
        report << QStringLiteral("%1：%2 已列出双打方案。").arg(name, CustomFile);
    } else {
        // Writability is checked before the backup, so no backup is made for a write that cannot
        // happen.
        if (const QString refused = unwritable(customPath); !refused.isEmpty()) {
            return StepFailure { { QStringLiteral("%1：无法写入 %2（%3），这个文件保持原样。")
                                         .arg(name, customPath, refused) },
                report };
        }
        // Empty bytes mean no file or an empty one: there is nothing to back up, and the write
        // creates the file.
        if (!read.value().isEmpty()) {
            const BackupResult backup
                = keepBackup(customPath, read.value(), m_clock.nowUtc().toLocalTime());
            if (!backup.ok()) {
                return StepFailure { { QStringLiteral("%1：无法备份 %2（%3），这个文件保持原样。")
                                             .arg(name, customPath, backup.message()) },
                    report };
            }
            report << QStringLiteral("%1：原来的 %2 已备份为 %3。")
                          .arg(name, CustomFile, QFileInfo(backup.value()).fileName());
        }
        const platform::SaveResult saved = platform::replaceFile(customPath, patch->text);
        if (!saved.ok()) {
            return StepFailure { { QStringLiteral("%1：无法写入 %2（%3）。")
                                         .arg(name, customPath, saved.message()) },
                report };
        }
        report << QStringLiteral("%1：双打方案已排在 %2 的方案列表最前面。").arg(name, CustomFile);
    }
    // The lock covers only the file edits; asking for a deploy happens after it is released.
    lock.unlock();

    // A front end that is not running gets no request and starts no deploy checks.
    if (!m_system.running(frontEnd)) {
        report << QStringLiteral("%1：输入法没有在运行，下次启动时自动部署。").arg(name);
        return report;
    }
    const QString refused = askToDeploy(frontEnd);
    if (!refused.isEmpty())
        return StepFailure { { QStringLiteral("%1：%2").arg(name, refused) }, report };
    report << QStringLiteral("%1：已请输入法重新部署，约半分钟后可用。").arg(name);
    // The checks that refresh counts down start only once the request was accepted.
    m_deployChecksLeft = DeployChecks + 1;
    return report;
}

RimeSetup::Steps RimeSetup::remove(FrontEnd frontEnd)
{
    const QString name = packageName(frontEnd);
    const QDir folder(rimeUserFolder(frontEnd));
    const QString customPath = folder.filePath(CustomFile);
    QLockFile lock(customPath + QStringLiteral(".lock"));
    if (!lock.tryLock(m_lockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        return StepFailure { { busyText(name, customPath) }, {} };
    }
    QStringList report;
    const platform::FileBytes read = readCustom(customPath);
    if (!read.ok()) {
        return StepFailure { { QStringLiteral("%1：无法读取 %2（%3），这个文件保持原样。")
                                     .arg(name, customPath, read.message()) },
            report };
    }
    // unlistSchemas cannot fail; with no added lines it reports no change and the file is not
    // touched.
    const CustomPatch patch = unlistSchemas(read.value());
    if (patch.changed) {
        if (const QString refused = unwritable(customPath); !refused.isEmpty()) {
            return StepFailure { { QStringLiteral("%1：无法写入 %2（%3），这个文件保持原样。")
                                         .arg(name, customPath, refused) },
                report };
        }
        // removeFile means nothing but what Chordlet wrote is left, so the whole file is deleted
        // rather than rewritten.
        if (patch.removeFile) {
            if (!QFile::remove(customPath)) {
                return StepFailure { { QStringLiteral("%1：无法删除 %2。").arg(name, customPath) },
                    report };
            }
            report << QStringLiteral("%1：已删除 Chordlet 建立的 %2。").arg(name, CustomFile);
        } else {
            const platform::SaveResult saved = platform::replaceFile(customPath, patch.text);
            if (!saved.ok()) {
                return StepFailure { { QStringLiteral("%1：无法写入 %2（%3）。")
                                             .arg(name, customPath, saved.message()) },
                    report };
            }
            report << QStringLiteral("%1：已从 %2 删去 Chordlet 加入的几行，其余保持原样。")
                          .arg(name, CustomFile);
        }
    }
    QStringList stillListed;
    // The learner's own schema_list lines naming a Chordlet schema are kept and reported; the text
    // checked is the patched one when there was a change.
    for (const QString& id : ownListedSchemas(patch.changed ? patch.text : read.value()))
        if (allChordletSchemaIds().contains(id))
            stillListed << id;
    if (!stillListed.isEmpty())
        report << QStringLiteral("%1：%2 里你自己列出的 %3 没有删去。")
                      .arg(name, CustomFile, stillListed.join(QStringLiteral("、")));
    int removed = 0;
    // Only files chordletCopies recognises are deleted; a failed deletion is simply not counted.
    for (const auto& copy : chordletCopies(folder.path()))
        removed += QFile::remove(folder.filePath(schemaFileName(copy.first))) ? 1 : 0;
    if (removed > 0)
        report
            << QStringLiteral("%1：已删除 Chordlet 复制的 %2 个方案文件。").arg(name).arg(removed);
    lock.unlock();
    // Unlike install, removal starts no deploy checks after asking.
    if (m_system.running(frontEnd)) {
        const QString refused = askToDeploy(frontEnd);
        if (!refused.isEmpty())
            return StepFailure { { QStringLiteral("%1：%2").arg(name, refused) }, report };
        report << QStringLiteral("%1：已请输入法重新部署。").arg(name);
    }
    return report;
}

} // namespace ime
