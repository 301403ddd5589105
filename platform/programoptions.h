// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/result.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace platform {

// What every program's command line has alike, in Chinese: -h/--help, --help-all (with Qt's own
// options), -v/--version, and no argument beyond the options. The program adds its own options to
// parser() before parse().
class ProgramOptions {
public:
    enum class Request {
        Run, // the program's own options, if any, say what to do
        ShowHelp, // helpText() on the standard output
        ShowHelpAll, // showHelpAll()
        ShowVersion, // "<name> <version>" on the standard output
    };

    explicit ProgramOptions(const QString& description);

    QCommandLineParser& parser() { return m_parser; }

    // `arguments` as the application object leaves them: the program's name first, Qt's own
    // options (-platform, -style, …) already taken out.
    // A command line it does not understand fails: the message goes on the error output, and
    // the exit code is 2.
    [[nodiscard]] Result<Request> parse(const QStringList& arguments);

    // The program's options; Qt's own texts in it ("Usage:", the help and version options) are
    // Chinese once the programs' translations are installed.
    [[nodiscard]] QString helpText() const { return m_parser.helpText(); }

    // Prints the help with the options of Qt's application object (-platform, -style, …) on the
    // standard output and ends the program, as QCommandLineParser::process does: only Qt knows
    // them.
    [[noreturn]] void showHelpAll(const QStringList& arguments);

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};

} // namespace platform
