// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/chordlet/commandline.h"

#include "keypractice/logic/course/coursesources.h"
#include "platform/datafolders.h"
#include "platform/programfolder.h"
#include "platform/programoptions.h"
#include "record/csvexport.h"
#include "record/reader.h"
#include "record/recordfile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace chordlet {

namespace {

    // Builds a fresh parser holding the shared options plus the four actions. The constructor
    // registers them, so that parsing and help text both see every option.
    struct Options {
        platform::ProgramOptions common { QStringLiteral(
            "双打练习(Chordlet):双打和击输入的键位练习、文章练习与练习记录。") };
        QCommandLineOption record { QStringLiteral("record"),
            QStringLiteral("只打开练习记录窗口。") };
        QCommandLineOption course { QStringLiteral("course"),
            QStringLiteral("打开双打入门课程(和键位练习窗口一起)。") };
        QCommandLineOption coursePlan { QStringLiteral("course-plan"),
            QStringLiteral("列出双打入门课程的计划,每课一行(课号、标题、手、新字母或音节、目标,"
                           "以制表符分隔),不打开窗口。") };
        QCommandLineOption exportRecord { QStringLiteral("export-record"),
            QStringLiteral("把练习记录导出为 CSV 文件,写入文件夹 <DIR>,不打开窗口。"),
            QStringLiteral("DIR") };

        Options()
        {
            common.parser().addOption(record);
            common.parser().addOption(exportRecord);
            common.parser().addOption(course);
            common.parser().addOption(coursePlan);
        }
    };

} // namespace

platform::Result<CommandLine> parseCommandLine(const QStringList& arguments)
{
    Options options;
    using Request = platform::ProgramOptions::Request;
    const platform::Result<Request> request = options.common.parse(arguments);
    // The failure carries the parser's message, which main prints before exiting with 2.
    if (!request)
        return request.failure();
    // Any request but Run returns at once, without the action options being examined.
    switch (*request) {
    case Request::ShowHelp: return CommandLine { CommandLine::Action::ShowHelp, {} };
    case Request::ShowHelpAll: return CommandLine { CommandLine::Action::ShowHelpAll, {} };
    case Request::ShowVersion: return CommandLine { CommandLine::Action::ShowVersion, {} };
    case Request::Run: break;
    }
    const QCommandLineParser& parser = options.common.parser();
    // The order of this list is the order of names in the message: --course with --record gives
    // "--record 与 --course 不能同时使用".
    const QList<const QCommandLineOption*> actions { &options.record, &options.exportRecord,
        &options.course, &options.coursePlan };
    QStringList chosen;
    for (const QCommandLineOption* action : actions) {
        if (parser.isSet(*action))
            chosen << QStringLiteral("--") + action->names().constFirst();
    }
    if (chosen.size() > 1)
        return platform::Failure {
            QStringLiteral("%1 不能同时使用").arg(chosen.join(QStringLiteral(" 与 ")))
        };
    // An empty folder would be the current one, which the learner did not name.
    if (parser.isSet(options.exportRecord) && parser.value(options.exportRecord).isEmpty())
        return platform::Failure { QStringLiteral("--export-record 需要一个文件夹") };
    // At most one action is set past this point, so the order of these tests does not matter. With
    // none set, the default CommandLine asks for Practise.
    if (parser.isSet(options.exportRecord))
        return CommandLine { CommandLine::Action::ExportRecord,
            parser.value(options.exportRecord) };
    if (parser.isSet(options.record))
        return CommandLine { CommandLine::Action::ShowRecord, {} };
    if (parser.isSet(options.course))
        return CommandLine { CommandLine::Action::ShowCourse, {} };
    if (parser.isSet(options.coursePlan))
        return CommandLine { CommandLine::Action::PrintCoursePlan, {} };
    return CommandLine {};
}

// A new Options just for its text, so the help lists the same options that parsing accepts.
QString helpText() { return Options().common.helpText(); }

void showHelpAll(const QStringList& arguments) { Options().common.showHelpAll(arguments); }

// The version macro is joined to the literals when compiled.
QString versionText() { return QStringLiteral("chordlet " CHORDLET_VERSION "\n"); }

int exportRecordTo(const QString& folder)
{
    record::RecordReader reader(record::defaultRecordPath());
    // Exporting runs only if the record opens. `exported` keeps the first failure, so the message
    // says whether opening or exporting failed.
    platform::Result<> exported = reader.open();
    if (exported)
        exported = record::exportRecord(reader, folder);
    if (exported)
        return 0;
    std::fprintf(stderr, "chordlet: 不能导出练习记录:%s\n", qPrintable(exported.message()));
    return 1;
}

} // namespace chordlet

namespace chordlet {

int printCoursePlan()
{
    const platform::DataLayout layout = platform::readableLayout(platform::runningDataLayout());
    // Spellfile is looked for in the learner's folder or the shipped one, whichever holds it, and
    // the path is then resolved below that folder.
    const keypractice::CourseFolders folders { layout.learnerFolder,
        platform::resolveBelow(platform::dataFolderHolding(layout.learnerFolder,
                                   layout.shippedFolder, QStringLiteral("Spellfile")),
            QStringLiteral("Spellfile")) };
    const codetables::ShuangpinScheme scheme
        = codetables::readShuangpinScheme(platform::learnerSettingsFile())
              .valueOr(codetables::ShuangpinScheme::Ziranma);
    const keypractice::CourseSourcesRead read = keypractice::readCourseSources(folders, scheme);
    const keypractice::CoursePlan plan = keypractice::buildCoursePlan(read.sources);
    // The problem is reported but does not stop the plan. Whatever lessons were built are still
    // printed, and only an empty plan makes the exit status 1.
    if (!read.problem.isEmpty())
        std::fprintf(stderr, "chordlet: %s\n", qPrintable(read.problem));
    std::fputs(keypractice::planText(plan).toUtf8().constData(), stdout);
    return plan.lessons.isEmpty() ? 1 : 0;
}

} // namespace chordlet
