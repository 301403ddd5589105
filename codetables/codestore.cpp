// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codestore.h"

#include "codetables/codefilepath.h"
#include "codetables/tablewriter.h"

namespace codetables {

namespace {

    struct TableFile {
        QString name;
        QStringView failurePrefix;
        int warningSize;
    };

    TableFile shuangpinFile(ShuangpinScheme scheme)
    {
        return { shuangpinFileName(scheme), ShuangpinFailurePrefix, ShuangpinWarningSize };
    }
    const TableFile FiveStrokeFile { FiveStrokeFileName.toString(), FiveStrokeFailurePrefix,
        FiveStrokeWarningSize };

    void reportFailure(const TableFile& kind, const QString& description, const Reporter& report)
    {
        QString text = kind.failurePrefix.toString();
        text += description;
        text += u"\r\n";
        text += FailureHint;
        report(text);
    }

    // The whole file, or nothing after reporting why not.
    std::optional<QByteArray> readCodeFile(
        const TableFile& kind, const QString& path, const Reporter& report)
    {
        platform::FileBytes file = platform::readWholeFile(path, CodeFileBound);
        if (!file.ok()) {
            reportFailure(kind, file.message(), report);
            return std::nullopt;
        }
        return std::move(file.value());
    }

    template <typename Fill>
    void load(const TableFile& kind, const QString& dataFolder, const Reporter& report, Fill fill)
    {
        const QString path = CodeFilePath(dataFolder, kind.name);
        const std::optional<QByteArray> bytes = readCodeFile(kind, path, report);
        if (!bytes)
            return;
        const FillResult result = fill(*bytes);
        if (!result.failure.isEmpty())
            reportFailure(kind, platform::fileErrorText(result.failure, path), report);
        else if (result.entries < kind.warningSize)
            report(SmallTableWarning.toString());
    }

    platform::SaveResult save(
        const CodeTable& table, CodeKind kind, const QString& path, const TableText& text)
    {
        if ((table.kind && table.kind != kind) || !table.complete)
            return platform::Failure { platform::fileErrorText(
                QStringLiteral("内存中的编码库不是这个文件的完整内容, 保存会丢失条目"), path) };
        if (!text.problem.isEmpty())
            return platform::Failure { platform::fileErrorText(text.problem, path) };
        const TableBytes bytes = encodeTableText(table, text);
        if (!bytes.problem.isEmpty())
            return platform::Failure { platform::fileErrorText(bytes.problem, path) };
        return platform::replaceFile(path, bytes.bytes);
    }

} // namespace

void LoadSpellData(
    CodeTable& table, const QString& dataFolder, const Reporter& report, ShuangpinScheme scheme)
{
    load(shuangpinFile(scheme), dataFolder, report, [&table, scheme](QByteArrayView gbk) {
        table.scheme = scheme;
        return fillShuangpinTable(table, gbk);
    });
}

void LoadFiveData(
    CodeTable& table, const QString& dataFolder, FiveStrokeForm form, const Reporter& report)
{
    load(FiveStrokeFile, dataFolder, report,
        [&table, form](QByteArrayView gbk) { return fillFiveStrokeTable(table, gbk, form); });
}

void LoadEnglishData(CodeTable& table) { fillEnglishTable(table); }

platform::SaveResult SaveSpellData(const CodeTable& table, const QString& dataFolder)
{
    return save(table, CodeKind::Shuangpin,
        CodeFilePath(dataFolder, shuangpinFileName(table.scheme)), shuangpinTableText(table));
}

platform::SaveResult SaveFiveData(const CodeTable& table, const QString& dataFolder)
{
    return save(table, CodeKind::FiveStroke, CodeFilePath(dataFolder, FiveStrokeFileName),
        fiveStrokeTableText(table));
}

} // namespace codetables
