// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wholefile.h"

#include <QString>

namespace article {

// The largest article file that can be practised. The window shows and colours an article of this
// size without delay; a larger one is refused unread.
inline constexpr qint64 ArticleBound = 4 * 1024 * 1024;

// What reading an article came to: its text, or the description of the failure, refused when
// it was not read because of what the file is: no regular file, larger than ArticleBound, or no
// text (platform::readsAsText).
using ArticleText = platform::Result<QString, platform::FileFailure>;

// Reads the article at `path`, a regular file of at most ArticleBound bytes that reads as text:
// UTF-8 (with or without the byte-order mark) or GBK, lines ended by CR LF or a CR alone as in the
// code files, joined again with CR LF. Empty lines before the first line with text are dropped;
// later empty lines stay.
[[nodiscard]] ArticleText readArticle(const QString& path);

// The joining alone, for a decoded text.
[[nodiscard]] QString joinArticleLines(QStringView text);

} // namespace article
