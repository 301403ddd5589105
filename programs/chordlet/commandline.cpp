// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/chordlet/commandline.h"

#include "platform/programoptions.h"
#include "record/csvexport.h"
#include "record/reader.h"
#include "record/recordfile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace chordlet {

namespace {

    struct Options {
        platform::ProgramOptions common { QStringLiteral(
            "双打练习(Chordlet):双打和击输入的键位练习、文章练习与练习记录。") };
        QCommandLineOption record { QStringLiteral("record"),
            QStringLiteral("只打开练习记录窗口。") };
        QCommandLineOption exportRecord { QStringLiteral("export-record"),
            QStringLiteral("把练习记录导出为 CSV 文件,写入文件夹 <DIR>,不打开窗口。"),
            QStringLiteral("DIR") };

        Options()
        {
            common.parser().addOption(record);
            common.parser().addOption(exportRecord);
        }
    };

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    Options options;
    using Request = platform::ProgramOptions::Request;
    switch (options.common.parse(arguments)) {
    case Request::Refuse: return { CommandLine::Action::Refuse, {}, options.common.error() };
    case Request::ShowHelp: return { CommandLine::Action::ShowHelp, {}, {} };
    case Request::ShowHelpAll: return { CommandLine::Action::ShowHelpAll, {}, {} };
    case Request::ShowVersion: return { CommandLine::Action::ShowVersion, {}, {} };
    case Request::Run: break;
    }
    const QCommandLineParser& parser = options.common.parser();
    if (parser.isSet(options.record) && parser.isSet(options.exportRecord))
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("--record 与 --export-record 不能同时使用") };
    // An empty folder would be the current one, which the learner did not name.
    if (parser.isSet(options.exportRecord) && parser.value(options.exportRecord).isEmpty())
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("--export-record 需要一个文件夹") };
    if (parser.isSet(options.exportRecord))
        return { CommandLine::Action::ExportRecord, parser.value(options.exportRecord), {} };
    if (parser.isSet(options.record))
        return { CommandLine::Action::ShowRecord, {}, {} };
    return {};
}

QString helpText() { return Options().common.helpText(); }

void showHelpAll(const QStringList& arguments) { Options().common.showHelpAll(arguments); }

QString versionText() { return QStringLiteral("chordlet " CHORDLET_VERSION "\n"); }

int exportRecordTo(const QString& folder)
{
    record::RecordReader reader(record::defaultRecordPath());
    QString error;
    if (!reader.open())
        error = reader.error();
    else
        error = record::exportRecord(reader, folder);
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "chordlet: 不能导出练习记录:%s\n", qPrintable(error));
    return 1;
}

} // namespace chordlet
