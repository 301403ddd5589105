// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

// A label that serves as a command: it reports clicks, the mouse moving over it and the mouse
// leaving it, and keeps those moves from the control beneath.
class CommandLabel final : public QLabel {
    Q_OBJECT
public:
    explicit CommandLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace ui
