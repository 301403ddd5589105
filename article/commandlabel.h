#pragma once

#include <QLabel>

namespace article {

// A label that serves as a command: it reports clicks and the mouse moving over it, and keeps
// those moves from the control beneath.
class CommandLabel final : public QLabel {
    Q_OBJECT
public:
    explicit CommandLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace article
