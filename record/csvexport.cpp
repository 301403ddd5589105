// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/csvexport.h"

#include "platform/numbertext.h"
#include "record/reader.h"
#include "record/writer.h"

#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <functional>
#include <memory>
#include <vector>

namespace record {

namespace {

    // A negative value means none and gives an empty field: -1 gives "", 0 gives "0".
    QString number(qint64 value) { return value < 0 ? QString() : QString::number(value); }

    QString figure(const std::optional<double>& value)
    {
        return value ? platform::ratioText(*value) : QString();
    }

    QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

    // Any run whose speed is not above 0 counts as free, and its fixed_speed field is left empty.
    QString mode(const RunRow& run)
    {
        return run.speed > 0 ? QStringLiteral("fixed") : QStringLiteral("free");
    }

    // The fields must stay in the order of runsColumns, one for one. ended_at is empty for a run
    // with no valid end.
    QStringList runFields(const RunRow& run)
    {
        return { QString::number(run.id), run.profile, isoUtc(run.startedAt),
            run.endedAt.isValid() ? isoUtc(run.endedAt) : QString(), storedText(run.window),
            mode(run), run.speed > 0 ? QString::number(run.speed) : QString(),
            storedText(run.hands), storedText(run.codeKind), storedText(run.sourceKind), run.source,
            QString::number(run.itemCount), QString::number(run.items), QString::number(run.right),
            figure(run.accuracy), figure(run.perMinute), QString::number(run.practiceMs),
            flag(run.finished), flag(run.completed), storedText(run.scheme) };
    }

    // The fields must stay in the order of strokesColumns. The reaction, spread and wait times are
    // empty where they are negative.
    QStringList strokeFields(qint64 runId, const ReadStroke& stroke)
    {
        return { QString::number(runId), QString::number(stroke.seq), QString::number(stroke.atMs),
            stroke.expected, stroke.typed, flag(stroke.right), flag(stroke.missed), stroke.keys,
            number(stroke.reactionMs), number(stroke.spreadMs), flag(stroke.overlap),
            stroke.missingKeys, stroke.extraKeys, stroke.intended, number(stroke.waitMs) };
    }

    using Rows = std::function<bool(const std::function<void(const QStringList&)>&)>;

    // The files of one export: each is written whole beside its place, and all are put in their
    // places only once every one is written, so that an export that fails leaves no file of it.
    class CsvFiles {
    public:
        explicit CsvFiles(const QString& folder)
            : m_folder(folder)
        {
        }

        // Writes the file `name` through `rows`, which calls its argument for every row and says
        // whether the record could be read: empty when it was written, else why not.
        QString write(const QString& name, const QStringList& header, const Rows& rows,
            const RecordReader& reader)
        {
            const QString path = m_folder.filePath(name);
            // QSaveFile writes beside the target and replaces it only on commit(). It is held by
            // unique_ptr so that it can be moved into m_files.
            auto file = std::make_unique<QSaveFile>(path);
            // Unbuffered, and every write checked whole: a full disk is said as such, and no file
            // cut short is put in its place.
            if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return platform::fileErrorText(file->errorString(), path);
            QByteArray buffer = csvLine(header).toUtf8();
            QString failure;
            const bool read = rows([&](const QStringList& fields) {
                buffer += csvLine(fields).toUtf8();
                // The buffer is written out at 65536 bytes (1 << 16) and again at the end. After a
                // first write failure, rows are still read but no longer written, and the buffer
                // is cleared to keep memory bounded.
                if (buffer.size() >= 1 << 16) {
                    if (failure.isEmpty())
                        failure = platform::writeWhole(*file, buffer);
                    buffer.clear();
                }
            });
            // A read failure is reported before any write failure. The file is not kept, so it is
            // never committed.
            if (!read)
                return QStringLiteral("练习记录无法读取:%1").arg(reader.status().message());
            if (failure.isEmpty())
                failure = platform::writeWhole(*file, buffer);
            if (!failure.isEmpty())
                return platform::fileErrorText(failure, path);
            // Only a file written whole is kept for commit().
            m_files.push_back(std::move(file));
            return {};
        }

        // Puts every file written in its place; when one cannot be, those put already go too.
        QString commit()
        {
            // Files are committed in the order they were written. If strokes.csv fails after
            // runs.csv was placed, runs.csv is removed, and files not yet committed are discarded
            // with m_files.
            QStringList placed;
            for (const auto& file : m_files) {
                if (file->commit()) {
                    placed << file->fileName();
                    continue;
                }
                const QString error
                    = platform::fileErrorText(file->errorString(), file->fileName());
                for (const QString& path : placed)
                    QFile::remove(path);
                return error;
            }
            return {};
        }

    private:
        QDir m_folder;
        std::vector<std::unique_ptr<QSaveFile>> m_files; // those not committed are discarded
    };

    // Writes one row for each pair of a keyboard check and one of its results.
    QString writeKeyboardChecks(CsvFiles& files, RecordReader& reader)
    {
        return files.write(
            KeyboardChecksFile, keyboardChecksColumns(),
            [&](const auto& row) {
                return reader.forEachKeyboardCheckResult(
                    [&](const KeyboardCheckRow& check, const CheckResultRow& result) {
                        row(keyboardCheckFields(check, result));
                    });
            },
            reader);
    }

} // namespace

// "a,b" gives "\"a,b\"", a"b gives "\"a\"\"b\"", and abc stays abc.
QString csvField(const QString& value)
{
    const bool quoted = value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r');
    if (!quoted)
        return value;
    QString field = value;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

// Every line, the last one included, ends in CR LF.
QString csvLine(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += csvField(fields[i]);
    }
    return line + QStringLiteral("\r\n");
}

// The order must match runFields field for field.
QStringList runsColumns()
{
    return { QStringLiteral("run_id"), QStringLiteral("profile"), QStringLiteral("started_at"),
        QStringLiteral("ended_at"), QStringLiteral("window"), QStringLiteral("mode"),
        QStringLiteral("fixed_speed"), QStringLiteral("hands"), QStringLiteral("code_kind"),
        QStringLiteral("source_kind"), QStringLiteral("source"), QStringLiteral("item_count"),
        QStringLiteral("items"), QStringLiteral("right"), QStringLiteral("accuracy"),
        QStringLiteral("speed"), QStringLiteral("practice_ms"), QStringLiteral("finished"),
        QStringLiteral("completed"), QStringLiteral("scheme") };
}

// The order must match strokeFields field for field.
QStringList strokesColumns()
{
    return { QStringLiteral("run_id"), QStringLiteral("seq"), QStringLiteral("at_ms"),
        QStringLiteral("expected"), QStringLiteral("typed"), QStringLiteral("right"),
        QStringLiteral("missed"), QStringLiteral("keys"), QStringLiteral("reaction_ms"),
        QStringLiteral("spread_ms"), QStringLiteral("overlap"), QStringLiteral("missing_keys"),
        QStringLiteral("extra_keys"), QStringLiteral("intended"), QStringLiteral("wait_ms") };
}

platform::Result<> exportRecord(RecordReader& reader, const QString& folder)
{
    // The folder is made when missing. Then the reader's earlier failure is cleared, because the
    // runs callback checks reader.status() and would otherwise take an old failure as its own.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return platform::Failure { QStringLiteral("无法创建文件夹 %1").arg(folder) };
    reader.forgetFailure();
    CsvFiles files(folder);
    const QString runs = files.write(
        QStringLiteral("runs.csv"), runsColumns(),
        [&](const auto& row) {
            // The list comes newest first, so the loop below walks it backwards.
            const QList<RunRow> all = reader.runs(0);
            if (!reader.status())
                return false;
            for (auto run = all.crbegin(); run != all.crend(); ++run) // oldest first
                row(runFields(*run));
            return true;
        },
        reader);
    // Each file is written in turn, and the first failure returns before commit(), so no file of
    // this export is put in place.
    if (!runs.isEmpty())
        return platform::Failure { runs };
    const QString strokes = files.write(
        QStringLiteral("strokes.csv"), strokesColumns(),
        [&](const auto& row) {
            return reader.forEachStroke(
                [&](qint64 runId, const ReadStroke& stroke) { row(strokeFields(runId, stroke)); });
        },
        reader);
    if (!strokes.isEmpty())
        return platform::Failure { strokes };
    if (const QString checks = writeKeyboardChecks(files, reader); !checks.isEmpty())
        return platform::Failure { checks };
    return platform::doneUnless(files.commit());
}

// Unlike exportRecord, this does not make the folder.
platform::Result<> exportKeyboardChecks(RecordReader& reader, const QString& folder)
{
    reader.forgetFailure();
    CsvFiles files(folder);
    if (const QString checks = writeKeyboardChecks(files, reader); !checks.isEmpty())
        return platform::Failure { checks };
    return platform::doneUnless(files.commit());
}

} // namespace record
