// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/testing/shippedtexts.h"

#include "article/logic/articlefile.h"

#include <QDir>

using namespace article;

namespace {

// The folder that the tables and article folders are read from, as the CHORDLET_ASSETS macro names
// it.
const QString Assets = QStringLiteral(CHORDLET_ASSETS);

} // namespace

codetables::CodeTable shippedTable(CodeKind kind)
{
    codetables::CodeTable table;
    // A non-empty message means the load failed; qFatal ends the test program, so no comparison
    // ever runs on a partly filled table.
    const QString said = codetables::loadMessage(loadCodeTable(kind, table, Assets));
    if (!said.isEmpty())
        qFatal("loading the shipped table: %s", qPrintable(said));
    return table;
}

QStringList shippedArticles(CodeKind kind)
{
    const QDir folder(Assets + u'/' + articleFolderName(kind));
    QStringList texts;
    // The files are listed in name order, so the texts come in a fixed order; any article that
    // fails to read ends the program rather than being skipped.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        const ArticleText article = readArticle(folder.filePath(name));
        if (!article.ok())
            qFatal("%s", qPrintable(article.message()));
        texts << article.value();
    }
    if (texts.isEmpty())
        qFatal("no articles in %s", qPrintable(folder.path()));
    return texts;
}

QString articleOfLength(CodeKind kind, qsizetype length)
{
    // The articles are joined with CR LF, which counts as two characters; asking for more than
    // they hold together is fatal, otherwise the text is cut to exactly `length`.
    QString text = shippedArticles(kind).join(QStringLiteral("\r\n"));
    if (text.size() < length)
        qFatal("the articles of %s hold fewer than %lld characters",
            qPrintable(articleFolderName(kind)), static_cast<long long>(length));
    text.truncate(length);
    return text;
}
