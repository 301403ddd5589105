#pragma once

#include <QString>

namespace article {

// What reading an article came to: its text, or the description of the failure.
struct ArticleText {
    QString text;
    QString error; // empty when the file was read
};

// Reads the article at `path`: UTF-8 (with or without the byte-order mark) or GBK, lines ended by
// CR LF or a CR alone as in the code files, joined again with CR LF. Empty lines before the first
// line with text are dropped; later empty lines stay.
[[nodiscard]] ArticleText readArticle(const QString& path);

// The joining alone, for a decoded text.
[[nodiscard]] QString joinArticleLines(QStringView text);

} // namespace article
