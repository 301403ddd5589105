#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace keypractice {

// The item caption lblAlph: centred text whose colour changes with nearly every stroke. It draws
// the text itself, so that a new colour costs a repaint and not a palette change. The verdict
// line under it is one too, its text to the left.
class CaptionLabel final : public QFrame {
public:
    explicit CaptionLabel(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignCenter);

    void setCaption(const QString& text, const QColor& colour);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_colour;
    Qt::Alignment m_alignment;
};

} // namespace keypractice
