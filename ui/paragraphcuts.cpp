// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/paragraphcuts.h"

#include <algorithm>

namespace ui {

namespace {

    // The characters that end a paragraph in a document.
    bool endsParagraph(QChar c)
    {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0)
            || c == QChar(0xfdd1);
    }

    bool endsSentence(QChar c)
    {
        static constexpr QStringView Ends = u"。！？；，、.!?;, ";
        return Ends.contains(c);
    }

    // How far back from the limit a sentence end is taken for the cut.
    constexpr int SentenceReach = ParagraphCuts::LongestParagraph / 4;

} // namespace

void ParagraphCuts::scan(QStringView text, int offset, std::vector<int>& cuts)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int position = offset + i;
        if (endsParagraph(c)) {
            m_run = 0;
            m_sentenceEnd = -1;
            continue;
        }
        // Never between the two halves of a character outside the basic plane.
        if (m_run >= LongestParagraph && !c.isLowSurrogate()) {
            // Text scanned before is in its paragraphs already.
            const bool nearEnd
                = m_sentenceEnd >= offset && position - m_sentenceEnd <= SentenceReach;
            const int cut = nearEnd ? m_sentenceEnd : position;
            cuts.push_back(cut);
            m_run = position - cut;
            m_sentenceEnd = -1;
        }
        ++m_run;
        if (endsSentence(c))
            m_sentenceEnd = position + 1;
    }
}

QString ParagraphCuts::withCuts(QStringView text, int offset, const std::vector<int>& cuts)
{
    auto cut = std::lower_bound(cuts.begin(), cuts.end(), offset);
    QString result;
    result.reserve(text.size() + (cuts.end() - cut));
    int from = 0;
    for (; cut != cuts.end() && *cut < offset + text.size(); ++cut) {
        result += text.sliced(from, *cut - offset - from);
        result += u'\n';
        from = *cut - offset;
    }
    result += text.sliced(from);
    return result;
}

} // namespace ui
