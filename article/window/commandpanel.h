// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/kindchoice.h"
#include "article/logic/wordlistener.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QRadioButton;
class QScrollBar;

namespace ui {
class CommandLabel;
class FileListBox;
}

namespace article {

// The command panel FraOpe of the article window: the code kinds, "开始"/"停止", "关闭", the font
// size, "打开" and the list of articles.
class CommandPanel final : public QGroupBox {
    Q_OBJECT
public:
    explicit CommandPanel(QWidget* parent = nullptr);

    void showDisplay(const WordDisplay& display);
    // Shows the learner's shuangpin scheme ("双拼方案") without telling of a choice.
    void showScheme(codetables::ShuangpinScheme scheme);
    [[nodiscard]] ui::FileListBox* fileList() const { return m_mFile; }
    [[nodiscard]] QWidget* fileFrame() const { return m_FraSelFile; }

signals:
    void codeKindClicked(int index);
    void startClicked();
    void exitClicked();
    void openClicked();
    void fontSizeChanged(int value);
    void fileClicked();
    void mouseOverStart();
    void mouseOverExit();
    void mouseOverOpen();
    void mouseOverPanel();
    // "练习记录": the statistics window of the practice record.
    void recordClicked();
    // "双打输入法": the set-up of the input method for other programs.
    void inputMethodClicked();
    // "双拼方案": the learner chose another shuangpin scheme.
    void schemeChosen(codetables::ShuangpinScheme scheme);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ui::CommandLabel* addCommand(
        const char* shapeName, const char* name, const QString& caption, int top);

    std::array<QRadioButton*, codetables::CodeKinds> m_OptSelCode {};
    ui::CommandLabel* m_lblStart = nullptr;
    ui::CommandLabel* m_lblExit = nullptr;
    ui::CommandLabel* m_lblOpen = nullptr;
    ui::CommandLabel* m_statsLabel = nullptr;
    ui::CommandLabel* m_imeLabel = nullptr;
    QScrollBar* m_HScroll1 = nullptr;
    QComboBox* m_schemeBox = nullptr;
    QGroupBox* m_FraSelFile = nullptr;
    ui::FileListBox* m_mFile = nullptr;
};

} // namespace article
