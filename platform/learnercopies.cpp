// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/learnercopies.h"

#include "platform/programfolder.h"
#include "platform/systemerror.h"
#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

namespace {

    // Far above the largest table (the five-stroke one, about 2 MB), and the manifest's hundreds of
    // lines; a bound, so that a file planted in their place is never read without end.
    constexpr qint64 MaxDataBytes = 64 * 1024 * 1024;
    constexpr qint64 MaxListBytes = 4 * 1024 * 1024;
    // No origin known: a copy the learner had before the manifest, and changed.
    const QByteArray UnknownOrigin = QByteArrayLiteral("-");

    struct Entry {
        QByteArray copiedFrom; // the SHA-256, in hex, of the shipped file the copy was made from
        QByteArray lastShipped; // of the shipped file last seen
        bool operator==(const Entry&) const = default;
    };
    using Manifest = QHash<QString, Entry>;

    QByteArray sha256(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    bool isHash(const QByteArray& word)
    {
        if (word.size() != 64)
            return false;
        for (const char c : word) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        }
        return true;
    }

    // Lines of "<hash> <hash> <path>" (the manifest, `hashes` 2) or "<hash>  <path>" (sha256sum's
    // form, `hashes` 1); the path is the rest of the line, blanks and all. Lines of another shape
    // are passed over.
    QList<QPair<QList<QByteArray>, QString>> readLines(const QString& path, int hashes)
    {
        QList<QPair<QList<QByteArray>, QString>> lines;
        const FileBytes file = readWholeFile(path, MaxListBytes);
        if (!file.ok())
            return lines;
        for (const QByteArray& line : file.value().split('\n')) {
            if (line.startsWith('#'))
                continue;
            QList<QByteArray> words;
            qsizetype at = 0;
            for (int n = 0; n < hashes && at >= 0; ++n) {
                const qsizetype blank = line.indexOf(' ', at);
                words << line.mid(at, blank < 0 ? -1 : blank - at);
                at = blank < 0 ? -1 : blank + 1;
            }
            if (at < 0)
                continue;
            while (at < line.size() && line[at] == ' ')
                ++at;
            const QString name = QString::fromUtf8(line.mid(at));
            bool valid = !name.isEmpty();
            for (const QByteArray& word : words)
                valid = valid && (isHash(word) || (hashes == 2 && word == UnknownOrigin));
            if (valid)
                lines.append({ words, name });
        }
        return lines;
    }

    Manifest readManifest(const QString& path)
    {
        Manifest manifest;
        for (const auto& [hashes, name] : readLines(path, 2))
            manifest.insert(name, { hashes[0], hashes[1] });
        return manifest;
    }

    QByteArray manifestBytes(const Manifest& manifest)
    {
        QStringList names = manifest.keys();
        names.sort();
        QByteArray bytes = QStringLiteral(
            "# "
            "双打练习:"
            "这些文件是安装带来的文件的副本。每行是复制自的文件与最近一次见到的安装文件的\n"
            "# SHA-256, 然后是文件。副本未改动时随新版本更新, 改动过的保留。\n")
                               .toUtf8();
        for (const QString& name : names) {
            const Entry& entry = manifest[name];
            bytes += entry.copiedFrom + ' ' + entry.lastShipped + ' ' + name.toUtf8() + '\n';
        }
        return bytes;
    }

    // Every version of each file that earlier versions shipped, by the file's path.
    QHash<QString, QSet<QByteArray>> readEarlierShipped(const QString& path)
    {
        QHash<QString, QSet<QByteArray>> earlier;
        for (const auto& [hashes, name] : readLines(path, 1))
            earlier[name].insert(hashes[0]);
        return earlier;
    }

    // The error number that `code` stands for, as systemErrorText takes it.
    int errorNumber(const std::error_code& code)
    {
        const std::error_condition condition = code.default_error_condition();
        return condition.category() == std::generic_category() ? condition.value() : EIO;
    }

    // Copies `from` to `to` where `to` is missing, through a temporary name so that a copy cut
    // short never stands as the learner's file. Returns the failure with the system's reason (a
    // read-only or full disk, say), or an empty text.
    QString copyWhereMissing(const QString& from, const QString& to)
    {
        const QFileInfo target(to);
        std::error_code error;
        std::filesystem::create_directories(QFileInfo(target.path()).filesystemFilePath(), error);
        if (error)
            return systemErrorText(errorNumber(error), target.path());
        const QString partial = to + QStringLiteral(".copying");
        QFile::remove(partial);
        std::filesystem::copy_file(
            QFileInfo(from).filesystemFilePath(), QFileInfo(partial).filesystemFilePath(), error);
        if (error) {
            QFile::remove(partial);
            return systemErrorText(errorNumber(error), to);
        }
        // Writable by the learner, whatever the shipped file's permissions.
        QFile::setPermissions(partial,
            QFile::permissions(partial) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile copy(partial);
        if (!copy.rename(to)) {
            QFile::remove(partial);
            // Another start of the programs made it meanwhile: theirs stands.
            if (QFileInfo::exists(to))
                return {};
            return fileErrorText(copy.errorString(), to);
        }
        return {};
    }

    enum class Renewal { Renewed, Changed, Busy };

    // Replaces the learner's unchanged copy `to` (whose bytes hash to `unchanged`) with `bytes`;
    // what came of it, or why it failed. A code table is renewed under the lock that Lexmend
    // holds from reading a table to saving it, so that an edit saved meanwhile is never replaced.
    Result<Renewal> renew(
        const QString& to, const QByteArray& unchanged, const QByteArray& bytes, bool isTable)
    {
        QLockFile lock(to + QStringLiteral(".lock"));
        if (isTable) {
            lock.setStaleLockTime(10000);
            if (!lock.tryLock(1000)) {
                if (lock.error() == QLockFile::LockFailedError)
                    return Renewal::Busy;
                return Failure { systemErrorText(EIO, to) };
            }
        }
        const FileBytes current = readWholeFile(to, MaxDataBytes);
        if (!current.ok() || sha256(current.value()) != unchanged)
            return Renewal::Changed;
        const SaveResult saved = replaceFile(to, bytes);
        if (!saved.ok())
            return Failure { saved.message() };
        return Renewal::Renewed;
    }

    // The files of the learner's data folders as shipped, below the shipped folder.
    QStringList shippedLearnerFiles(const QString& shippedFolder)
    {
        QStringList relatives;
        for (const QString& name : learnerDataNames()) {
            const QString shipped = resolveBelow(shippedFolder, name);
            const QFileInfo info(shipped);
            if (info.isDir()) {
                QStringList files;
                QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                while (it.hasNext())
                    files << name + u'/' + QDir(shipped).relativeFilePath(it.next());
                files.sort();
                relatives << files;
            } else if (info.isFile()) {
                relatives << name;
            }
        }
        return relatives;
    }

} // namespace

LearnerCopies updateLearnerCopies(const DataLayout& layout)
{
    LearnerCopies result;
    if (!layout.installed)
        return result;
    const QString manifestPath = layout.learnerFolder + u'/' + CopiesManifestName.toString();
    const Manifest before = readManifest(manifestPath);
    Manifest manifest = before;
    QHash<QString, QSet<QByteArray>>
        earlier; // read only when a copy from before the manifest needs it
    bool earlierRead = false;

    // Whether this install brought a shipped file that the learner's copies have not seen yet: an
    // upgrade (or the first start); then the copies the learner changed are named, once.
    bool newShipment = false;
    QStringList changed;
    for (const QString& relative : shippedLearnerFiles(layout.shippedFolder)) {
        const FileBytes shipped
            = readWholeFile(resolveBelow(layout.shippedFolder, relative), MaxDataBytes);
        if (!shipped.ok())
            continue;
        const QByteArray shippedHash = sha256(shipped.value());
        const QString copy = resolveBelow(layout.learnerFolder, relative);
        const QFileInfo info(copy);
        const std::optional<Entry> known = manifest.contains(relative)
            ? std::optional<Entry>(manifest.value(relative))
            : std::nullopt;
        const bool seen = known && known->lastShipped == shippedHash;
        newShipment = newShipment || !seen;
        if (!info.exists() && !info.isSymLink()) {
            const QString failure
                = copyWhereMissing(resolveBelow(layout.shippedFolder, relative), copy);
            if (failure.isEmpty())
                manifest.insert(relative, { shippedHash, shippedHash });
            else
                result.failures << failure;
            continue;
        }
        // A link or something that is no file: the learner's own, never followed nor replaced.
        if (info.isSymLink() || !info.isFile())
            continue;
        const FileBytes current = readWholeFile(copy, MaxDataBytes);
        if (!current.ok())
            continue;
        const QByteArray copyHash = sha256(current.value());
        if (copyHash == shippedHash) {
            manifest.insert(relative, { shippedHash, shippedHash });
            continue;
        }
        bool unchanged = false;
        if (known) {
            unchanged = known->copiedFrom == copyHash;
        } else {
            if (!earlierRead) {
                earlier = readEarlierShipped(
                    layout.shippedFolder + u'/' + EarlierShippedName.toString());
                earlierRead = true;
            }
            unchanged = earlier.value(relative).contains(copyHash);
        }
        if (!unchanged) {
            changed << relative;
            manifest.insert(relative, { known ? known->copiedFrom : UnknownOrigin, shippedHash });
            continue;
        }
        // Nothing newer shipped for it since it was made, or marked read-only: the learner's word
        // that the file stays as it is.
        if (seen)
            continue;
        if (isMarkedReadOnly(copy)) {
            manifest.insert(relative, { known ? known->copiedFrom : copyHash, shippedHash });
            continue;
        }
        const Result<Renewal> renewal
            = renew(copy, copyHash, shipped.value(), relative.startsWith(u"code/"));
        if (!renewal)
            result.failures << renewal.message();
        else if (*renewal == Renewal::Renewed)
            manifest.insert(relative, { shippedHash, shippedHash });
        // Otherwise saved by Lexmend meanwhile, or being saved: looked at again at the next start.
    }
    if (newShipment)
        result.keptEdits = changed;

    if (manifest != before) {
        const SaveResult saved = replaceFile(manifestPath, manifestBytes(manifest));
        if (!saved.ok())
            result.failures << saved.message();
    }
    return result;
}

QString keptEditsText(const QStringList& keptEdits, const QString& shippedFolder)
{
    if (keptEdits.isEmpty())
        return {};
    constexpr qsizetype Shown = 8;
    QString text
        = QStringLiteral("以下文件你改动过, 保留了你的版本, 没有换成这次安装带来的文件:\n");
    for (const QString& file : keptEdits.mid(0, Shown))
        text += QStringLiteral("    ") + file + u'\n';
    if (keptEdits.size() > Shown)
        text += QStringLiteral("    ……(共%1个文件)\n").arg(keptEdits.size());
    text += QStringLiteral("安装带来的文件在 %1 中, 可以对照。")
                .arg(QDir::toNativeSeparators(shippedFolder));
    return text;
}

} // namespace platform
