// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/codestore.h"

#include "codetables/codefilepath.h"
#include "codetables/tablewriter.h"

namespace codetables {

namespace {

    // What tells the table kinds apart when loading: the file name, the start of a failure
    // message, and the entry count below which a load warns.
    struct TableFile {
        QString name;
        QStringView failurePrefix;
        int warningSize;
    };

    // The shuangpin name depends on the scheme, so it is made for each call.
    TableFile shuangpinFile(ShuangpinScheme scheme)
    {
        return { shuangpinFileName(scheme), ShuangpinFailurePrefix, ShuangpinWarningSize };
    }
    const TableFile FiveStrokeFile { FiveStrokeFileName.toString(), FiveStrokeFailurePrefix,
        FiveStrokeWarningSize };

    // The prefix, the description, a line end and FailureHint, in one message.
    platform::Failure loadFailure(const TableFile& kind, const QString& description)
    {
        QString text = kind.failurePrefix.toString();
        text += description;
        text += u"\r\n";
        text += FailureHint;
        return { text };
    }

    template <typename Fill>
    TableLoad load(const TableFile& kind, const QString& dataFolder, Fill fill)
    {
        const QString path = CodeFilePath(dataFolder, kind.name);
        // A file that cannot be read returns before fill runs, so the table stays as it was.
        const platform::FileBytes file = platform::readWholeFile(path, CodeFileBound);
        if (!file)
            return loadFailure(kind, file.message());
        const FillResult result = fill(*file);
        if (!result.failure.isEmpty())
            return loadFailure(kind, platform::fileErrorText(result.failure, path));
        // Fewer entries than the kind's size still load: 2,999 shuangpin entries give TableLoaded
        // with SmallTableWarning.
        if (result.entries < kind.warningSize)
            return TableLoaded { SmallTableWarning.toString() };
        return TableLoaded {};
    }

    platform::SaveResult save(
        const CodeTable& table, CodeKind kind, const QString& path, const TableText& text)
    {
        // A table with no kind, never loaded, passes; one of the other kind, or one whose load
        // stopped halfway, is refused.
        if ((table.kind && table.kind != kind) || !table.complete)
            return platform::Failure { platform::fileErrorText(
                QStringLiteral("内存中的编码库不是这个文件的完整内容, 保存会丢失条目"), path) };
        if (!text)
            return platform::Failure { platform::fileErrorText(text.message(), path) };
        const TableBytes bytes = encodeTableText(table, *text);
        if (!bytes)
            return platform::Failure { platform::fileErrorText(bytes.message(), path) };
        return platform::replaceFile(path, *bytes);
    }

} // namespace

// On success the warning, which may be empty; on failure the message.
QString loadMessage(const TableLoad& load) { return load ? load->warning : load.message(); }

TableLoad LoadSpellData(CodeTable& table, const QString& dataFolder, ShuangpinScheme scheme)
{
    return load(shuangpinFile(scheme), dataFolder, [&table, scheme](QByteArrayView gbk) {
        // Set inside fill, which runs only once the file was read, so a failed read keeps the old
        // scheme and with it the old save target.
        table.scheme = scheme;
        return fillShuangpinTable(table, gbk);
    });
}

TableLoad LoadFiveData(CodeTable& table, const QString& dataFolder, FiveStrokeForm form)
{
    return load(FiveStrokeFile, dataFolder,
        [&table, form](QByteArrayView gbk) { return fillFiveStrokeTable(table, gbk, form); });
}

// English fills from no file and reports nothing.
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
