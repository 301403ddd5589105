// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymode.h"

#include <QGroupBox>

class QPushButton;

namespace platform {
class Dialogs;
}
namespace ui {
class FileListBox;
}

namespace keypractice {

class ItemChoice;

// FraFile "选择文本": the practice files of the current hands in the list mFile, "另选" (cmdOK) for
// any text file through the open dialog, and "关闭" (cmdShut). It lies over the frame "练习内容"
// and is hidden until "打开文本" shows it.
class FileFrame final : public QGroupBox {
public:
    FileFrame(ItemChoice& items, platform::Dialogs& dialogs, QString dataFolder,
        QWidget* parent = nullptr);

    // Lists the practice folder of `mode`. A folder that cannot be listed is reported, at load in
    // the words for a missing practice folder, later with the system's description.
    void pointAt(chords::KeyMode mode, bool atLoad);

    [[nodiscard]] ui::FileListBox* fileList() const { return m_mFile; }

private:
    void clickFile();
    void clickOK();

    ItemChoice& m_itemChoice;
    platform::Dialogs& m_dialogs;
    QString m_dataFolder;
    ui::FileListBox* m_mFile = nullptr;
};

} // namespace keypractice
