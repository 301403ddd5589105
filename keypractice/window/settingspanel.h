// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/rundisplay.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
struct Environment;
class ShapeControl;
}

namespace ui {
class CommandLabel;
}

namespace keypractice {

class CoachControls;
class FileFrame;
class PracticeRun;

// PicSet: the settings panel. Left to right: the hands (Frame2 "练习键位"), the source of the items
// (Frame4 "练习内容", covered by FraFile when a practice file is chosen), the way of practice
// (Frame3 "练习方式") and the operations (Frame5 "操作项目"), with the round "文章练习" at the
// right end; the coaching options stand in the free column at the left end. It passes the clicks to
// the practice items and the practice run.
class SettingsPanel final : public QWidget {
public:
    SettingsPanel(PracticeRun& run, ItemChoice& items, const ui::Environment& environment,
        QWidget* parent = nullptr);
    ~SettingsPanel() override;

    void showSettings(const RunDisplay& display);
    void showItems(const ItemsDisplay& display);

    [[nodiscard]] FileFrame* fileFrame() const { return m_FraFile; }
    [[nodiscard]] QPushButton* shutMenuButton() const { return m_cmdShutMenu; }
    [[nodiscard]] ui::CommandLabel* wordExeLabel() const { return m_lblWordExe; }
    // "练习记录": opens the statistics window of the practice record.
    [[nodiscard]] QPushButton* recordButton() const { return m_statsButton; }
    // "键盘检测": opens the check of what the keyboard reports.
    [[nodiscard]] QPushButton* keyboardCheckButton() const { return m_keyCheckButton; }
    // "双打输入法": opens "在其他程序中使用双打", the input method's set-up.
    [[nodiscard]] QPushButton* inputMethodButton() const { return m_imeButton; }
    [[nodiscard]] QPushButton* courseButton() const { return m_courseButton; }

private:
    void addKeyPositions(ItemChoice& items);
    void addContent(ItemChoice& items);
    void addPracticeWay(PracticeRun& run);
    void addOperations(PracticeRun& run);
    void addWordExe();
    void addKeyboardCheck();
    // Tab through the columns from left to right, each from top to bottom.
    void orderTabs();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<QRadioButton*, chords::KeyModes> m_OptKeyPos {};
    ui::ShapeControl* m_Shape1 = nullptr;
    ui::ShapeControl* m_Shape2 = nullptr;
    QCheckBox* m_ChkReset = nullptr;
    QLineEdit* m_txtCharSum = nullptr;
    QGroupBox* m_Frame4 = nullptr;
    FileFrame* m_FraFile = nullptr;

    std::array<QRadioButton*, 2> m_OptSpeed {};
    QComboBox* m_cmbSpeed = nullptr;
    QCheckBox* m_ChkCircal = nullptr;
    QPushButton* m_cmdShow = nullptr;
    QPushButton* m_cmdShutMenu = nullptr;
    QCheckBox* m_ChkShowPos = nullptr;
    QCheckBox* m_ChkVoice = nullptr;
    ui::CommandLabel* m_lblWordExe = nullptr;
    QPushButton* m_statsButton = nullptr;
    QPushButton* m_keyCheckButton = nullptr;
    QPushButton* m_imeButton = nullptr;
    QPushButton* m_courseButton = nullptr;
    std::unique_ptr<CoachControls> m_coach;
};

} // namespace keypractice
