// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processidentity.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

    // The token is "<boot>/<id space>/<start>"; empty where the system has no process table to
    // read them from.
    constexpr char Separator = '/';

#ifdef Q_OS_LINUX
    QByteArray firstLine(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readLine(256).trimmed();
    }

    QByteArray bootId() { return firstLine(QStringLiteral("/proc/sys/kernel/random/boot_id")); }

    // The space the process ids of this process belong to ("pid:[4026531836]").
    QByteArray idSpace()
    {
        char target[128];
        const ssize_t length = ::readlink("/proc/self/ns/pid", target, sizeof target);
        return length > 0 ? QByteArray(target, length) : QByteArray();
    }

    struct Stat {
        QByteArray start; // clock ticks from the boot to the process's start
        bool ended = false; // ended and not yet reaped by its parent
    };

    // /proc/<id>/stat: "id (name) state …", the start the 22nd field. The name may hold spaces
    // and parentheses, so the fields are counted from the last parenthesis.
    std::optional<Stat> statOf(qint64 id)
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(id));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray line = file.readLine(4096);
        const qsizetype nameEnd = line.lastIndexOf(')');
        if (nameEnd < 0)
            return std::nullopt;
        const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
        // fields[0] is the state (field 3), fields[19] the start (field 22).
        if (fields.size() < 20)
            return std::nullopt;
        return Stat { fields[19], fields[0] == "Z" || fields[0] == "X" };
    }

    QString tokenOf(const QByteArray& start)
    {
        const QByteArray boot = bootId();
        const QByteArray space = idSpace();
        if (boot.isEmpty() || space.isEmpty() || start.isEmpty())
            return {};
        return QString::fromLatin1(boot + Separator + space + Separator + start);
    }
#endif

#ifdef Q_OS_UNIX
    // Whether a process of that id exists, as far as the system lets this process see it.
    bool idInUse(qint64 id)
    {
        if (id <= 0 || id > std::numeric_limits<pid_t>::max())
            return false;
        return ::kill(pid_t(id), 0) == 0 || errno == EPERM;
    }
#endif

} // namespace

ProcessIdentity thisProcess()
{
    const qint64 id = QCoreApplication::applicationPid();
    return runningProcess(id).value_or(ProcessIdentity { id, {} });
}

std::optional<ProcessIdentity> runningProcess(qint64 id)
{
#ifdef Q_OS_LINUX
    const std::optional<Stat> stat = statOf(id);
    if (!stat || stat->ended)
        return std::nullopt;
    return ProcessIdentity { id, tokenOf(stat->start) };
#elif defined(Q_OS_UNIX)
    if (!idInUse(id))
        return std::nullopt;
    return ProcessIdentity { id, {} };
#else
    return ProcessIdentity { id, {} };
#endif
}

bool stillRunning(const ProcessIdentity& process)
{
    if (process.id <= 0)
        return false;
#ifdef Q_OS_LINUX
    const QStringList parts = process.startToken.split(QLatin1Char(Separator));
    const QString mine = thisProcess().startToken;
    const QStringList own = mine.split(QLatin1Char(Separator));
    if (parts.size() == 3 && own.size() == 3) {
        if (parts[0] != own[0])
            return false; // the machine has started again since
        if (parts[1] != own[1])
            return true; // its id means another process here
        const std::optional<ProcessIdentity> now = runningProcess(process.id);
        return now && now->startToken == process.startToken;
    }
#endif
#ifdef Q_OS_UNIX
    // Without a start to compare: a process of that id at least.
    return idInUse(process.id);
#else
    return true;
#endif
}

} // namespace platform
