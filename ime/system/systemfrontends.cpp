// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/system/systemfrontends.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStandardPaths>

namespace ime {

namespace {

    const QString FcitxService = QStringLiteral("org.fcitx.Fcitx5");
    // ibus-daemon holds it on the session bus so that others can follow its life.
    const QString IBusService = QStringLiteral("org.freedesktop.IBus");

    // Who holds a name on the session bus; empty when nobody does. Asking the bus, not the name,
    // starts nothing: a call to org.fcitx.Fcitx5 itself would start fcitx5 through D-Bus
    // activation.
    QString ownerOf(const QString& service)
    {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface())
            return {};
        const QDBusReply<QString> owner = bus.interface()->serviceOwner(service);
        return owner.isValid() ? owner.value() : QString();
    }

    const QString IBusRestartFailed
        = QStringLiteral("ibus restart 没有成功。请在 ibus 的中州韵菜单里选“部署”。");

} // namespace

SystemFrontEnds::~SystemFrontEnds() { cancelRedeploy(FrontEnd::IBus); }

bool SystemFrontEnds::installed(FrontEnd frontEnd) const
{
    const QString addon = frontEnd == FrontEnd::Fcitx5 ? QStringLiteral("fcitx5/addon/rime.conf")
                                                       : QStringLiteral("ibus/component/rime.xml");
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation, addon).isEmpty();
}

bool SystemFrontEnds::running(FrontEnd frontEnd) const
{
    const QString fcitx = ownerOf(FcitxService);
    if (frontEnd == FrontEnd::Fcitx5)
        return !fcitx.isEmpty();
    // fcitx5's IBus front end may hold the IBus name too: then it is fcitx5 that runs.
    const QString ibus = ownerOf(IBusService);
    return !ibus.isEmpty() && ibus != fcitx;
}

bool SystemFrontEnds::chosen(FrontEnd frontEnd) const
{
    const QString name
        = frontEnd == FrontEnd::Fcitx5 ? QStringLiteral("fcitx") : QStringLiteral("ibus");
    for (const char* variable : { "QT_IM_MODULE", "GTK_IM_MODULE" })
        if (qEnvironmentVariable(variable).startsWith(name))
            return true;
    return qEnvironmentVariable("XMODIFIERS").startsWith(QStringLiteral("@im=") + name);
}

QString SystemFrontEnds::sharedDataFolder() const
{
    return QStringLiteral(CHORDLET_RIME_SHARED_DATA_DIR);
}

QString SystemFrontEnds::pluginFile() const
{
    return QStringLiteral(CHORDLET_RIME_PLUGINS_DIR "/librime-chordlet.so");
}

QString SystemFrontEnds::redeploy(FrontEnd frontEnd, Finished finished)
{
    if (frontEnd == FrontEnd::Fcitx5) {
        QDBusMessage call
            = QDBusMessage::createMethodCall(FcitxService, QStringLiteral("/controller"),
                QStringLiteral("org.fcitx.Fcitx.Controller1"), QStringLiteral("SetConfig"));
        call << QStringLiteral("fcitx://config/addon/rime/deploy")
             << QVariant::fromValue(QDBusVariant(QString()));
        // fcitx5-rime answers only once the deploy is done, which compiles dictionaries for half
        // a minute or more: the request is sent without waiting, and the window looks at Rime's
        // folder until the schemas are built. Never a start through D-Bus activation.
        call.setAutoStartService(false);
        if (!QDBusConnection::sessionBus().send(call))
            return QStringLiteral(
                "无法向 fcitx5 发出重新部署的请求（%1）。请在 fcitx5 的中州韵菜单里选“重新部署”。")
                .arg(QDBusConnection::sessionBus().lastError().message());
        finished({});
        return {};
    }
    cancelRedeploy(FrontEnd::IBus);
    auto* process = new QProcess;
    m_ibusRestart = process;
    process->setProgram(QStringLiteral("ibus"));
    process->setArguments({ QStringLiteral("restart") });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Done with the process before the set-up hears of it: what it does next may ask again.
    auto done = [this, process] {
        if (m_ibusRestart == process)
            m_ibusRestart = nullptr;
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process,
        [done, finished](int exitCode, QProcess::ExitStatus status) {
            done();
            finished(
                status == QProcess::NormalExit && exitCode == 0 ? QString() : IBusRestartFailed);
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
        [done, process, finished](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            const QString reason = process->errorString();
            done();
            finished(QStringLiteral("无法运行 ibus（%1）。请在 ibus 的中州韵菜单里选“部署”。")
                         .arg(reason));
        });
    process->start();
    return {};
}

void SystemFrontEnds::cancelRedeploy(FrontEnd frontEnd)
{
    if (frontEnd != FrontEnd::IBus || !m_ibusRestart)
        return;
    QProcess* process = m_ibusRestart;
    m_ibusRestart = nullptr;
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    delete process;
}

} // namespace ime
