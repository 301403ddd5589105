#pragma once

#include <QTextEdit>
#include <QVector>

namespace ui {

// A rich text box addressed by positions in its text as set: characters counted from 0, a CR LF
// line end counting two. The selection belongs to the box: it is kept while the box lacks the
// focus and shown only while the box has it, and colouring the selection colours exactly the
// selected characters.
class RichTextBox final : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);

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
    [[nodiscard]] int documentPosition(int textPosition) const;
    [[nodiscard]] int textPosition(int documentPosition) const;
    void indexLineEnds();
    void showSelection();
    void followUserEdits();
    void followCursor();

    QString m_text;
    QVector<int> m_crlfStarts; // text positions of the CR of each CR LF, ascending
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_updating = false;
};

} // namespace ui
