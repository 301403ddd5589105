/*
 * Reads a file whole, decodes its bytes and rejoins the decoded lines with CR LF; a failed read
 * returns its error with no text.
 */
#include "article/articlefile.h"

#include "codetables/codelines.h"
#include "codetables/gbk.h"
#include "codetables/wholefile.h"

namespace article {

QString joinArticleLines(QStringView text)
{
    QString joined;
    joined.reserve(text.size());
    codetables::LineReader lines(text);
    while (const auto line = lines.next()) {
        // Joined stays empty through leading empty lines, so they are dropped.
        if (!joined.isEmpty())
            joined += QStringLiteral("\r\n");
        joined += *line;
    }
    return joined;
}

ArticleText readArticle(const QString& path)
{
    const codetables::FileBytes file = codetables::readWholeFile(path);
    if (!file.ok())
        return { {}, file.error };
    return { joinArticleLines(codetables::decodeTextFile(file.bytes)), {} };
}

} // namespace article
