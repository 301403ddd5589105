// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/rimesetup.h"

#include "ime/logic/custompatch.h"
#include "ime/logic/schemas.h"
#include "ime/logic/setuptexts.h"
#include "platform/wallclock.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ime {

namespace {

    // Larger than any settings file a learner writes by hand.
    constexpr qint64 MaxSettingsBytes = 1024 * 1024;
    constexpr qint64 MaxSchemaBytes = 4 * 1024 * 1024;

    const QString CustomFile = QStringLiteral("default.custom.yaml");

    bool enabledIn(const QString& folder, const QStringList& schemaIds)
    {
        const QDir rime(folder);
        const platform::FileBytes deployed = platform::readWholeFile(
            rime.filePath(QStringLiteral("build/default.yaml")), MaxSettingsBytes);
        if (!deployed.ok())
            return false;
        const QStringList listed = deployedSchemaList(deployed.bytes);
        for (const QString& id : schemaIds) {
            if (!listed.contains(id)
                || !QFileInfo::exists(
                    rime.filePath(QStringLiteral("build/%1.schema.yaml").arg(id))))
                return false;
        }
        return true;
    }

} // namespace

RimeSetup::RimeSetup(FrontEndSystem& system, QString schemaFolder, const platform::WallClock& clock,
    QString settingsFile)
    : m_system(system)
    , m_schemaFolder(std::move(schemaFolder))
    , m_settingsFile(std::move(settingsFile))
    , m_clock(clock)
{
    refresh();
}

bool RimeSetup::schemaFilesPresent() const
{
    const QDir folder(m_schemaFolder);
    const QStringList& ids = m_schemaIds;
    return std::all_of(ids.begin(), ids.end(), [&folder](const QString& id) {
        return QFileInfo(folder.filePath(id + QStringLiteral(".schema.yaml"))).isFile();
    });
}

void RimeSetup::refresh()
{
    // The learner may have chosen another scheme in the practice window or the editor meanwhile.
    const codetables::ShuangpinScheme scheme
        = codetables::readShuangpinScheme(m_settingsFile).scheme;
    m_schemaIds = chordletSchemaIds(scheme);
    m_shuangpinSchemaName = shuangpinScheme(scheme).name;
    m_states.clear();
    for (FrontEnd frontEnd : FrontEnds) {
        FrontEndState state { frontEnd, m_system.installed(frontEnd), false, false };
        state.running = state.installed && m_system.running(frontEnd);
        state.enabled = state.installed && enabledIn(rimeUserFolder(frontEnd), m_schemaIds);
        m_states.push_back(state);
    }
    m_display.enabled = std::any_of(
        m_states.begin(), m_states.end(), [](const FrontEndState& s) { return s.enabled; });
    if (m_deployChecksLeft > 0) {
        askAgainWhereUnbuilt();
        m_deployChecksLeft = m_display.enabled ? 0 : m_deployChecksLeft - 1;
    }
    m_display.awaitingDeploy = m_deployChecksLeft > 0;
    m_display.statusText = statusText(m_states, m_display.awaitingDeploy);
    const bool anyInstalled = std::any_of(
        m_states.begin(), m_states.end(), [](const FrontEndState& s) { return s.installed; });
    m_display.installEnabled = anyInstalled && schemaFilesPresent();
    m_display.stepsText = stepsText(m_states, m_shuangpinSchemaName);
    changed();
}

QString RimeSetup::askToDeploy(FrontEnd frontEnd)
{
    m_deployAskedAt[size_t(frontEnd)] = m_clock.nowUtc().toSecsSinceEpoch();
    return m_system.redeploy(frontEnd);
}

void RimeSetup::askAgainWhereUnbuilt()
{
    for (const FrontEndState& state : m_states) {
        const auto index = size_t(state.frontEnd);
        if (state.enabled || !state.running || m_deployAskedAt[index] == 0
            || m_deployRetries[index] >= DeployRetries)
            continue;
        const platform::FileBytes user = platform::readWholeFile(
            QDir(rimeUserFolder(state.frontEnd)).filePath(QStringLiteral("user.yaml")),
            MaxSettingsBytes);
        const qint64 built = user.ok() ? lastBuildTime(user.bytes) : 0;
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

void RimeSetup::clickInstall()
{
    if (!schemaFilesPresent()) {
        if (m_listener)
            m_listener->showError(missingSchemasText(m_schemaFolder));
        return;
    }
    QStringList report, problems;
    for (const FrontEndState& state : m_states) {
        if (!state.installed)
            continue;
        QString problem;
        report << install(state.frontEnd, problem);
        if (!problem.isEmpty())
            problems << problem;
    }
    refresh();
    if (!m_listener)
        return;
    if (!problems.isEmpty())
        m_listener->showError((report + problems).join(u'\n'));
    else if (!report.isEmpty())
        m_listener->showNotice((report << nextStepText(m_shuangpinSchemaName)).join(u'\n'));
}

QStringList RimeSetup::install(FrontEnd frontEnd, QString& problem)
{
    const QString name = packageName(frontEnd);
    const QDir folder(rimeUserFolder(frontEnd));
    if (!folder.mkpath(QStringLiteral("."))) {
        problem = QStringLiteral("%1：无法建立文件夹 %2。").arg(name, folder.path());
        return {};
    }
    const QDir source(m_schemaFolder);
    for (const QString& id : std::as_const(m_schemaIds)) {
        const QString file = id + QStringLiteral(".schema.yaml");
        const platform::FileBytes bytes
            = platform::readWholeFile(source.filePath(file), MaxSchemaBytes);
        const platform::SaveResult saved = bytes.ok()
            ? platform::replaceFile(folder.filePath(file), bytes.bytes)
            : platform::SaveResult { bytes.error };
        if (!saved.ok()) {
            problem = QStringLiteral("%1：方案文件没能复制（%2）。").arg(name, saved.error);
            return {};
        }
    }
    QStringList report { QStringLiteral("%1：方案文件已复制到 %2。").arg(name, folder.path()) };

    const QString customPath = folder.filePath(CustomFile);
    QByteArray existing;
    if (QFileInfo::exists(customPath)) {
        const platform::FileBytes read = platform::readWholeFile(customPath, MaxSettingsBytes);
        if (!read.ok()) {
            problem = QStringLiteral(
                "%1：无法读取 %2（%3），这个文件保持原样，双打方案没有加入方案列表。")
                          .arg(name, customPath, read.error);
            return report;
        }
        existing = read.bytes;
    }
    const CustomPatch patch = listSchemas(existing, m_schemaIds);
    switch (patch.outcome) {
    case CustomPatch::Outcome::Invalid:
        problem = QStringLiteral(
            "%1：%2 %3，这个文件保持原样，双打方案没有加入方案列表。请改正后再按一次。")
                      .arg(name, customPath, patch.problem);
        return report;
    case CustomPatch::Outcome::Unchanged:
        report << QStringLiteral("%1：%2 已列出双打方案。").arg(name, CustomFile);
        break;
    case CustomPatch::Outcome::Changed: {
        if (!existing.isEmpty()) {
            const QString backup = customPath
                + m_clock.nowUtc().toLocalTime().toString(QStringLiteral(".'bak'-yyyyMMdd-HHmmss"));
            const platform::SaveResult kept = platform::replaceFile(backup, existing);
            if (!kept.ok()) {
                problem = QStringLiteral("%1：无法备份 %2（%3），这个文件保持原样。")
                              .arg(name, customPath, kept.error);
                return report;
            }
            report << QStringLiteral("%1：原来的 %2 已备份为 %3。")
                          .arg(name, CustomFile, QFileInfo(backup).fileName());
        }
        const platform::SaveResult saved = platform::replaceFile(customPath, patch.text);
        if (!saved.ok()) {
            problem = QStringLiteral("%1：无法写入 %2（%3）。").arg(name, customPath, saved.error);
            return report;
        }
        report << QStringLiteral("%1：双打方案已加入 %2 的方案列表。").arg(name, CustomFile);
        break;
    }
    }

    if (!m_system.running(frontEnd)) {
        report << QStringLiteral("%1：输入法没有在运行，下次启动时自动部署。").arg(name);
        return report;
    }
    const QString refused = askToDeploy(frontEnd);
    if (!refused.isEmpty()) {
        problem = QStringLiteral("%1：%2").arg(name, refused);
    } else {
        report << QStringLiteral("%1：已请输入法重新部署，约半分钟后可用。").arg(name);
        m_deployChecksLeft = DeployChecks + 1;
    }
    return report;
}

} // namespace ime
