#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace keypractice {

// The item caption lblAlph: centred text whose colour changes with nearly every stroke. It draws
// the text itself, so that a new colour costs a repaint and not a palette change.
class CaptionLabel : public QFrame {
public:
    explicit CaptionLabel(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignCenter);

    void setCaption(const QString& text, const QColor& colour);
    // The text drawn.
    [[nodiscard]] virtual QString text() const { return m_text; }
    [[nodiscard]] QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Takes `colour`, and repaints when it or, as `textChanged` says, the text changed.
    void showChange(bool textChanged, const QColor& colour);

private:
    QString m_text;
    QColor m_colour;
    Qt::Alignment m_alignment;
};

} // namespace keypractice
