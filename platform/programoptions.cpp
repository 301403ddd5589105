// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programoptions.h"

#include <cstdlib>

namespace platform {

// m_parser is declared before m_help and m_version, so it exists when these initializers add their
// options to it.
ProgramOptions::ProgramOptions(const QString& description)
    : m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
{
    m_parser.setApplicationDescription(description);
}

Result<ProgramOptions::Request> ProgramOptions::parse(const QStringList& arguments)
{
    // parse() rather than process(), so a bad command line comes back as a message instead of
    // being printed and ending the program.
    if (!m_parser.parse(arguments))
        return Failure { m_parser.errorText() };
    // Checked first, so --help-all wins over --help or --version given with it.
    if (m_parser.isSet(QStringLiteral("help-all")))
        return Request::ShowHelpAll;
    if (m_parser.isSet(m_help))
        return Request::ShowHelp;
    if (m_parser.isSet(m_version))
        return Request::ShowVersion;
    // Only the first extra argument is named in the message.
    if (!m_parser.positionalArguments().isEmpty())
        return Failure { QStringLiteral("多余的参数:%1(选项见 --help)")
                             .arg(m_parser.positionalArguments().first()) };
    return Request::Run;
}

void ProgramOptions::showHelpAll(const QStringList& arguments)
{
    // process() sees --help-all again and prints Qt's full help.
    m_parser.process(arguments);
    // process() has printed and ended the program; this is only reached if it did not.
    std::exit(EXIT_SUCCESS);
}

} // namespace platform
