// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/richtextbox.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace ui {

RichTextBox::RichTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::followUserEdits);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &RichTextBox::followCursor);
}

void RichTextBox::setText(const QString& text)
{
    m_updating = true;
    m_text = text;
    indexLineEnds();
    m_cuts.clear();
    m_cutter = {};
    m_cutter.scan(text, 0, m_cuts);
    // The document's own plain-text setter: new text takes the default look, not the colour
    // of the character at the cursor.
    document()->setPlainText(m_cuts.empty() ? text : ParagraphCuts::withCuts(text, 0, m_cuts));
    markCutParagraphs(0);
    m_selStart = 0;
    m_selLength = 0;
    m_updating = false;
    showSelection();
}

void RichTextBox::appendText(const QString& text)
{
    // A CR at the end and an LF at the start would make one line end of two.
    if (m_text.endsWith(QLatin1Char('\r')) && text.startsWith(QLatin1Char('\n'))) {
        setText(m_text + text);
        setSelStart(int(m_text.size()));
        return;
    }
    m_updating = true;
    const int oldSize = int(m_text.size());
    const std::size_t oldCuts = m_cuts.size();
    m_text += text;
    indexLineEnds(oldSize);
    m_cutter.scan(text, oldSize, m_cuts);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(m_cuts.size() == oldCuts ? text : ParagraphCuts::withCuts(text, oldSize, m_cuts),
        QTextCharFormat());
    markCutParagraphs(oldCuts);
    m_updating = false;
    setSelStart(int(m_text.size()));
}

// Indexes the line ends from `from` on; those before it are indexed already.
void RichTextBox::indexLineEnds(qsizetype from)
{
    m_crlfStarts.erase(
        std::lower_bound(m_crlfStarts.begin(), m_crlfStarts.end(), int(from)), m_crlfStarts.end());
    for (int i = int(from); i + 1 < m_text.size(); ++i) {
        if (m_text[i] == QLatin1Char('\r') && m_text[i + 1] == QLatin1Char('\n'))
            m_crlfStarts.push_back(i);
    }
}

// The paragraphs that begin at the cuts from `firstCut` on continue the line before them.
void RichTextBox::markCutParagraphs(std::size_t firstCut)
{
    for (std::size_t i = firstCut; i < m_cuts.size(); ++i)
        document()->findBlock(documentPosition(m_cuts[i])).setUserState(ContinuedLine);
}

int RichTextBox::documentPosition(int textPosition) const
{
    textPosition = std::clamp(textPosition, 0, int(m_text.size()));
    // Every CR LF that ends before the position is one character in the document, and every cut
    // at or before it adds one.
    const auto ended = std::lower_bound(m_crlfStarts.begin(), m_crlfStarts.end(), textPosition - 1);
    const auto cut = std::upper_bound(m_cuts.begin(), m_cuts.end(), textPosition);
    return textPosition - int(ended - m_crlfStarts.begin()) + int(cut - m_cuts.begin());
}

// The first text position at or past `documentPosition`; documentPosition() never decreases.
int RichTextBox::textPosition(int documentPosition) const
{
    int low = 0, high = int(m_text.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (this->documentPosition(middle) < documentPosition)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void RichTextBox::setSelStart(int start)
{
    m_selStart = std::clamp(start, 0, int(m_text.size()));
    m_selLength = 0;
    showSelection();
}

void RichTextBox::setSelLength(int length)
{
    m_selLength = std::clamp(length, 0, int(m_text.size()) - m_selStart);
    showSelection();
}

void RichTextBox::select(int start, int length)
{
    m_selStart = std::clamp(start, 0, int(m_text.size()));
    m_selLength = std::clamp(length, 0, int(m_text.size()) - m_selStart);
    showSelection();
}

void RichTextBox::showSelection()
{
    m_updating = true;
    QTextCursor cursor(document());
    const int end = documentPosition(m_selStart + m_selLength);
    if (hasFocus()) {
        cursor.setPosition(documentPosition(m_selStart));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(end);
    }
    setTextCursor(cursor);
    m_updating = false;
}

void RichTextBox::setSelColour(const QColor& colour)
{
    if (m_selLength == 0)
        return;
    m_updating = true;
    QTextCursor cursor(document());
    cursor.setPosition(documentPosition(m_selStart));
    cursor.setPosition(documentPosition(m_selStart + m_selLength), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
    m_updating = false;
}

void RichTextBox::setFontSize(double points)
{
    m_updating = true;
    QFont base = font();
    base.setPointSizeF(points);
    setFont(base);
    document()->setDefaultFont(base);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(points);
    all.mergeCharFormat(format);
    setCurrentCharFormat(format);
    m_updating = false;
}

double RichTextBox::fontSize() const { return font().pointSizeF(); }

void RichTextBox::takeFocus() { setFocus(Qt::OtherFocusReason); }

void RichTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    showSelection();
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    showSelection();
}

void RichTextBox::followUserEdits()
{
    if (m_updating)
        return;
    // Typed into by the user: the text is the document's, with CR LF line ends, and its cut
    // paragraphs joined again.
    m_text.clear();
    m_cuts.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) {
            if (block.userState() == ContinuedLine)
                m_cuts.push_back(int(m_text.size()));
            else
                m_text += QStringLiteral("\r\n");
        }
        m_text += block.text();
    }
    indexLineEnds();
    followCursor();
}

void RichTextBox::followCursor()
{
    if (m_updating || !hasFocus())
        return;
    const QTextCursor cursor = textCursor();
    m_selStart = textPosition(cursor.selectionStart());
    m_selLength = textPosition(cursor.selectionEnd()) - m_selStart;
}

} // namespace ui
