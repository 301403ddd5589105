#include "ui/richtextbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace ui {

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::followUserEdits);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::followCursor);
}

void RichTextBox::setText(const QString& text)
{
    m_updating = true;
    m_text = text;
    indexLineEnds();
    // The document's own plain-text setter: new text takes the default look, not the colour
    // of the character at the cursor.
    document()->setPlainText(text);
    m_selStart = 0;
    m_selLength = 0;
    m_updating = false;
    showSelection();
}

void RichTextBox::indexLineEnds()
{
    m_crlfStarts.clear();
    for (int i = 0; i + 1 < m_text.size(); ++i) {
        if (m_text[i] == QLatin1Char('\r') && m_text[i + 1] == QLatin1Char('\n'))
            m_crlfStarts.push_back(i);
    }
}

int RichTextBox::documentPosition(int textPosition) const
{
    textPosition = std::clamp(textPosition, 0, int(m_text.size()));
    // Every CR LF that ends before the position is one character in the document.
    const auto ended = std::lower_bound(m_crlfStarts.begin(), m_crlfStarts.end(), textPosition - 1);
    return textPosition - int(ended - m_crlfStarts.begin());
}

int RichTextBox::textPosition(int documentPosition) const
{
    int position = documentPosition;
    for (int crStart : m_crlfStarts) {
        if (crStart < position)
            ++position;
        else
            break;
    }
    return std::min(position, int(m_text.size()));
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
    QTextEdit::focusInEvent(event);
    showSelection();
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    showSelection();
}

void RichTextBox::followUserEdits()
{
    if (m_updating)
        return;
    // Typed into by the user: the text is the document's, with CR LF line ends.
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    m_text = lines.join(QStringLiteral("\r\n"));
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
