// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/articlefile.h"

#include "codetables/codelines.h"
#include "platform/gbk.h"
#include "platform/wholefile.h"

namespace article {

QString joinArticleLines(QStringView text)
{
    QString joined;
    joined.reserve(text.size());
    codetables::LineReader lines(text);
    while (const auto line = lines.next()) {
        // No separator until some text is kept, so leading empty lines vanish: lines "", "ab", "",
        // "cd" join to "ab\r\n\r\ncd".
        if (!joined.isEmpty())
            joined += QStringLiteral("\r\n");
        joined += *line;
    }
    return joined;
}

ArticleText readArticle(const QString& path)
{
    const platform::FileBytes file = platform::readWholeFile(path, ArticleBound);
    // A failed read, including a refused one, is passed on as it is.
    if (!file.ok())
        return file.failure();
    // Bytes that do not read as text are refused with a not-text error, flagged as refused.
    if (!platform::readsAsText(file.value()))
        return platform::FileFailure { { platform::notTextError(path) }, true };
    return joinArticleLines(platform::decodeTextFile(file.value()));
}

} // namespace article
