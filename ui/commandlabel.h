// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLabel>

namespace ui {

// A label that serves as a command: it reports clicks, the mouse moving over it and the mouse
// leaving it, and keeps those moves from the control beneath. It looks like a label, yet it is a
// command for the keyboard too: it takes the focus (Tab), shows it with a dotted frame, is clicked
// by Space, Return or Enter while it has it and by its shortcut key in its window, and a screen
// reader takes it for a button.
class CommandLabel final : public QLabel {
    Q_OBJECT
public:
    explicit CommandLabel(const QString& caption, QWidget* parent = nullptr);

    // The key that clicks it wherever the focus is in its window, while it is shown and enabled;
    // its tooltip names the key.
    void setShortcut(const QKeySequence& key);
    [[nodiscard]] QKeySequence shortcut() const { return m_shortcut; }

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    bool m_spacePressed = false;
    QKeySequence m_shortcut;
};

} // namespace ui
