// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/coursesources.h"

#include "codetables/codestore.h"
#include "platform/gbk.h"
#include "platform/wholefile.h"

#include <QDir>

namespace keypractice {

namespace {

    // An article of the course is a few thousand characters; the bound keeps a stray large file
    // in the folder from being read whole.
    constexpr qint64 ArticleBound = 1024 * 1024;

    // Splits a table's code field on '|' and drops empty pieces, so "vs||vz" gives two codes and
    // an empty field gives none.
    QStringList codesOf(const QString& field) { return field.split(u'|', Qt::SkipEmptyParts); }

    // The character the introduction types: 中, else the table's first.
    std::pair<QString, QString> exampleOf(const CourseSources& sources)
    {
        // The whole table is searched for 中 before falling back. `codes.first()` has a value
        // because readCourseSources only keeps characters with at least one code.
        for (const auto& [text, codes] : sources.characters) {
            if (text == QStringLiteral("中"))
                return { text, codes.first() };
        }
        // The first entry's first code is used for the same reason: every kept entry has at least
        // one code.
        if (!sources.characters.isEmpty())
            return { sources.characters.first().first, sources.characters.first().second.first() };
        // Reached only when the scheme's table gave no characters, for example when it could not
        // be loaded.
        return { QStringLiteral("中"), QStringLiteral("vs") };
    }

} // namespace

// The three sources are read in turn: the scheme's table, then the five-stroke table, then the
// articles. A failure adds a message to `problems` and the reading goes on.
CourseSourcesRead readCourseSources(
    const CourseFolders& folders, codetables::ShuangpinScheme scheme)
{
    CourseSourcesRead read;
    CourseSources& sources = read.sources;
    sources.scheme = scheme;
    QStringList problems;
    // Only non-empty messages from loadMessage are kept, so a table that loads adds nothing.
    const auto collect = [&problems](const codetables::TableLoad& load) {
        if (const QString said = codetables::loadMessage(load); !said.isEmpty())
            problems << said;
    };

    codetables::CodeTable shuangpin;
    collect(codetables::LoadSpellData(shuangpin, folders.dataFolder, scheme));
    // Each entry keeps its text with its split codes; an entry whose code field splits to nothing
    // is left out.
    for (qint32 i = 0; i < shuangpin.entryCount(); ++i) {
        const QStringList codes = codesOf(shuangpin.Codes[i]);
        if (!codes.isEmpty())
            sources.characters.append({ shuangpin.Texts[i], codes });
    }

    codetables::CodeTable fiveStroke;
    collect(codetables::LoadFiveData(
        fiveStroke, folders.dataFolder, codetables::FiveStrokeForm::Blocks));
    // Only texts longer than one QChar become words, so the five-stroke table's single characters
    // are not taken.
    for (qint32 i = 0; i < fiveStroke.entryCount(); ++i) {
        if (fiveStroke.Texts[i].size() > 1)
            sources.words << fiveStroke.Texts[i];
    }

    // Files are listed sorted by name, so the articles keep the same order from run to run. Each
    // read is capped at ArticleBound.
    const QDir articles(folders.articleFolder);
    for (const QString& name :
        articles.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name)) {
        const platform::FileBytes file
            = platform::readWholeFile(articles.filePath(name), ArticleBound);
        // On failure the file's own message joins the problems, and that article is skipped.
        if (file.ok())
            sources.articles.append({ name, platform::decodeTextFile(file.value()) });
        else
            problems << file.message();
    }
    // The messages are joined one per line; the string is empty when every source was read.
    read.problem = problems.join(u'\n');
    return read;
}

// The sources are read once, and the plan, the introduction pages and the first chord are all
// built from that one read. The example character and its code come from exampleOf.
CourseMaterial courseMaterial(const CourseFolders& folders, codetables::ShuangpinScheme scheme)
{
    const CourseSourcesRead read = readCourseSources(folders, scheme);
    const auto [example, code] = exampleOf(read.sources);
    return { buildCoursePlan(read.sources), introductionPages(read.sources.keyboard, example, code),
        firstChord(read.sources.keyboard), read.problem };
}

} // namespace keypractice
