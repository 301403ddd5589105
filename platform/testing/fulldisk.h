// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

// Full disks for tests, as an ordinary user. A test program runs a part of itself again as a
// child whose folder is a small file system of its own (a tmpfs in user and mount namespaces of
// the child's own, where the system lets an ordinary user make them), or else, where it does not,
// whose writes are limited in size (the file size limit, RLIMIT_FSIZE): a write beyond it fails as
// on a full disk, though the system names it "file too large".
namespace platform::testing {

enum class FullDisk { OwnFileSystem, FileSizeLimit };

// The child learns which from its environment.
inline constexpr char FullDiskVariable[] = "CHORDLET_TEST_FULL_DISK";

struct FullDiskChild {
    FullDisk disk = FullDisk::FileSizeLimit;
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

namespace detail {

    // Runs `program` with `arguments`, `disk` in its environment, to its end.
    inline FullDiskChild runChild(
        FullDisk disk, const QString& program, const QStringList& arguments)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(FullDiskVariable),
            disk == FullDisk::OwnFileSystem ? QStringLiteral("own") : QStringLiteral("limit"));
        child.setProcessEnvironment(environment);
        child.start(program, arguments);
        FullDiskChild run;
        run.disk = disk;
        run.finished = child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit;
        run.exitCode = child.exitCode();
        run.output = child.readAllStandardOutput();
        run.errors = child.readAllStandardError();
        return run;
    }

    // The arguments of util-linux's unshare that run `command` with `folder` a tmpfs of `size`
    // bytes, in namespaces of its own, as root of its own user namespace.
    inline QStringList unshared(const QString& folder, qint64 size, const QStringList& command)
    {
        return QStringList { QStringLiteral("--user"), QStringLiteral("--map-root-user"),
            QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" && shift 2"
                           " && exec \"$@\""),
            QStringLiteral("sh"), QString::number(size), folder }
        + command;
    }

} // namespace detail

// Runs this test program again with `arguments`, `folder` (which exists) a file system of its own
// of `size` bytes where the system allows it.
inline FullDiskChild runOnFullDisk(const QString& folder, qint64 size, const QStringList& arguments)
{
    const FullDiskChild probe = detail::runChild(FullDisk::OwnFileSystem, QStringLiteral("unshare"),
        detail::unshared(folder, size, { QStringLiteral("true") }));
    const QString self = QCoreApplication::applicationFilePath();
    if (probe.finished && probe.exitCode == 0)
        return detail::runChild(FullDisk::OwnFileSystem, QStringLiteral("unshare"),
            detail::unshared(folder, size, QStringList { self } + arguments));
    return detail::runChild(FullDisk::FileSizeLimit, self, arguments);
}

// In the child: how its disk is full.
[[nodiscard]] inline FullDisk fullDisk()
{
    return qgetenv(FullDiskVariable) == "own" ? FullDisk::OwnFileSystem : FullDisk::FileSizeLimit;
}

// In the child: leaves `room` bytes to be written in `folder`. On a file system of its own, a
// file fills it up to that; else no file this process writes from now on grows beyond `room`.
[[nodiscard]] inline bool leaveRoom(const QString& folder, qint64 room)
{
    if (fullDisk() == FullDisk::FileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
        const rlimit limit { rlim_t(room), rlim_t(room) };
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray zeros(64 * 1024, '\0');
    for (qint64 left = QStorageInfo(folder).bytesAvailable() - room; left > 0;) {
        const qint64 count = filler.write(zeros.constData(), std::min<qint64>(left, zeros.size()));
        if (count <= 0 || !filler.flush())
            return false;
        left -= count;
    }
    return true;
}

} // namespace platform::testing
