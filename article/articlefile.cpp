#include "article/articlefile.h"

#include "codetables/atomicfile.h"
#include "codetables/codelines.h"
#include "codetables/gbk.h"
#include "ui/core/systemerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace article {

QString joinArticleLines(QStringView text)
{
    QString joined;
    joined.reserve(text.size());
    codetables::LineReader lines(text);
    while (const auto line = lines.next()) {
        if (!joined.isEmpty())
            joined += QStringLiteral("\r\n");
        joined += *line;
    }
    return joined;
}

ArticleText readArticle(const QString& path)
{
    if (QFileInfo(path).isDir())
        return { {}, ui::systemErrorText(EISDIR, path) };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, codetables::fileErrorText(file.errorString(), path) };
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { {}, codetables::fileErrorText(file.errorString(), path) };
    return { joinArticleLines(codetables::decodeTextFile(bytes)), {} };
}

} // namespace article
