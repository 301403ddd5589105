// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/system/systemfrontends.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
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

} // namespace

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

QString SystemFrontEnds::redeploy(FrontEnd frontEnd)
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
        return {};
    }
    QProcess ibus;
    ibus.start(QStringLiteral("ibus"), { QStringLiteral("restart") });
    if (!ibus.waitForFinished(15000) || ibus.exitStatus() != QProcess::NormalExit
        || ibus.exitCode() != 0) {
        ibus.kill();
        ibus.waitForFinished(1000);
        return QStringLiteral("ibus restart 没有成功。请在 ibus 的中州韵菜单里选“部署”。");
    }
    return {};
}

} // namespace ime
