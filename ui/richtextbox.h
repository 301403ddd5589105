// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/paragraphcuts.h"

#include <QPlainTextEdit>
#include <QVector>

namespace ui {

// A rich text box addressed by positions in its text as set: characters counted from 0, a CR LF
// line end counting two. The selection belongs to the box: it is kept while the box lacks the
// focus and shown only while the box has it, and colouring the selection colours exactly the
// selected characters.
//
// Built on the plain text editor, which lays out only the paragraphs on show and, when characters
// change colour, only their paragraphs; lines too long to lay out again at every change show as
// several paragraphs (ParagraphCuts). A box holding megabytes of text colours a few characters,
// or takes a few more at its end, as quickly as a box holding a page.
class RichTextBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    // Adds `text` at the end, in the box's own look; the caret goes after it.
    void appendText(const QString& text);

    [[nodiscard]] int selStart() const { return m_selStart; }
    [[nodiscard]] int selLength() const { return m_selLength; }
    void setSelStart(int start);
    void setSelLength(int length);
    void select(int start, int length);

    void setSelColour(const QColor& colour);
    void setFontSize(double points);
    [[nodiscard]] double fontSize() const;
    void takeFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr int ContinuedLine = 1; // the user state of a paragraph begun at a cut

    void markCutParagraphs(std::size_t firstCut);
    [[nodiscard]] int documentPosition(int textPosition) const;
    [[nodiscard]] int textPosition(int documentPosition) const;
    void indexLineEnds(qsizetype from = 0);
    void showSelection();
    void followUserEdits();
    void followCursor();

    QString m_text;
    QVector<int> m_crlfStarts; // text positions of the CR of each CR LF, ascending
    // Text positions where a long line is cut into another paragraph, ascending.
    std::vector<int> m_cuts;
    ParagraphCuts m_cutter;
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_updating = false;
};

} // namespace ui
