// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace ui {

// Where a text box cuts its long lines into paragraphs of their own. The document lays out a
// paragraph whole, and again whenever a character of it changes colour, so one line of megabytes
// would be laid out anew at every stroke; paragraphs of at most LongestParagraph characters keep
// that cost small. A cut goes after a sentence end near the limit where there is one, so the break
// falls where a reader expects one.
class ParagraphCuts {
public:
    static constexpr int LongestParagraph = 500;

    // Scans `text`, which follows the text scanned so far and starts at position `offset` of the
    // whole, and adds the positions before which it is cut to `cuts`.
    void scan(QStringView text, int offset, std::vector<int>& cuts);

    // `text` with a line feed at each of `cuts` (positions of the whole) that falls within it.
    [[nodiscard]] static QString withCuts(
        QStringView text, int offset, const std::vector<int>& cuts);

private:
    int m_run = 0; // characters since the last line end or cut
    int m_sentenceEnd = -1; // position after the last sentence end of the run, or -1
};

} // namespace ui
