// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

class QWidget;

namespace ui {

// What "关于" says of the running program, besides its version (QCoreApplication's), licence
// and home, which every program of the package shares.
struct AboutText {
    QString program; // "双打练习 (Chordlet)": the desktop entry's name and the program's own
    QString summary; // one line of what it does
    // Where the learner's files live: what they are, and the folder or file.
    QList<std::pair<QString, QString>> places;
    // The keys that are commands in its windows: the key, and what it does.
    QList<std::pair<QString, QString>> keys;
};

// The program's text, set once before its first window.
void setAboutText(AboutText text);
[[nodiscard]] const AboutText& aboutText();

// F1 in `window` opens "关于" over it (once the window's own key preview has seen the key).
void addAboutKey(QWidget* window);

// "关于": the program, its version, licence and home, the places of the learner's files and the
// keys; it closes with Esc or 关闭, and scrolls what its screen has no room for.
class AboutWindow final : public QDialog {
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace ui
