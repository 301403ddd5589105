#include "programs/chordlet/commandline.h"

#include "record/csvexport.h"
#include "record/reader.h"
#include "record/recordfile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace chordlet {

namespace {

    struct Options {
        QCommandLineOption record { QStringLiteral("record"), QStringLiteral("练习记录") };
        QCommandLineOption exportRecord { QStringLiteral("export-record"),
            QStringLiteral("导出练习记录"), QStringLiteral("DIR") };
        QCommandLineOption help;
        QCommandLineOption version;

        explicit Options(QCommandLineParser& parser)
            : help(parser.addHelpOption())
            , version(parser.addVersionOption())
        {
            parser.setApplicationDescription(
                QStringLiteral("Chordlet 双打练习: chord typing practice (key practice, articles, "
                               "practice record)"));
            parser.addOption(record);
            parser.addOption(exportRecord);
        }
    };

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options options(parser);
    const QCommandLineOption& record = options.record;
    const QCommandLineOption& exportRecord = options.exportRecord;
    if (!parser.parse(arguments))
        return { CommandLine::Action::Refuse, {}, parser.errorText() };
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all")))
        return { CommandLine::Action::ShowHelp, {}, {} };
    if (parser.isSet(options.version))
        return { CommandLine::Action::ShowVersion, {}, {} };
    if (!parser.positionalArguments().isEmpty())
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()) };
    if (parser.isSet(record) && parser.isSet(exportRecord))
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("--record and --export-record cannot be given together") };
    // An empty folder would be the current one, which the learner did not name.
    if (parser.isSet(exportRecord) && parser.value(exportRecord).isEmpty())
        return { CommandLine::Action::Refuse, {},
            QStringLiteral("--export-record 需要一个文件夹") };
    if (parser.isSet(exportRecord))
        return { CommandLine::Action::ExportRecord, parser.value(exportRecord), {} };
    if (parser.isSet(record))
        return { CommandLine::Action::ShowRecord, {}, {} };
    return {};
}

QString helpText()
{
    QCommandLineParser parser;
    const Options options(parser);
    return parser.helpText();
}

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
    std::fprintf(stderr, "chordlet: cannot export the practice record: %s\n", qPrintable(error));
    return 1;
}

} // namespace chordlet
