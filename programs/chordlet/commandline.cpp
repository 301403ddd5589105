#include "programs/chordlet/commandline.h"

#include "record/csvexport.h"
#include "record/reader.h"
#include "record/recordfile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace chordlet {

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption record(QStringLiteral("record"), QStringLiteral("练习记录"));
    const QCommandLineOption exportRecord(
        QStringLiteral("export-record"), QStringLiteral("导出练习记录"), QStringLiteral("DIR"));
    parser.addOption(record);
    parser.addOption(exportRecord);
    if (!parser.parse(arguments))
        return { CommandLine::Action::Refuse, {}, parser.errorText() };
    if (!parser.positionalArguments().isEmpty())
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()) };
    if (parser.isSet(record) && parser.isSet(exportRecord))
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("--record and --export-record cannot be given together") };
    if (parser.isSet(exportRecord))
        return { CommandLine::Action::ExportRecord, parser.value(exportRecord), {} };
    if (parser.isSet(record))
        return { CommandLine::Action::ShowRecord, {}, {} };
    return {};
}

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
    std::fprintf(stderr, "chordlet: cannot export the practice record: %s\n", qPrintable(error));
    return 1;
}

} // namespace chordlet
