#pragma once

#include <QLabel>

namespace keypractice {

// lblWordExe "文章练习", the round button at the right end of the settings panel that switches to
// the article window: its caption turns red while the mouse is on it and yellow again when the
// mouse leaves it for the panel.
class WordExeLabel final : public QLabel {
    Q_OBJECT
public:
    explicit WordExeLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showCaptionColour(const QColor& colour);
};

} // namespace keypractice
