#pragma once

#include "keypractice/rundisplay.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace keypractice {

class PracticeRun;

// PicSet: the settings panel. It holds the frames "练习方式" (Frame3: free or fixed-speed practice,
// the speed, circular practice) and "操作项目" (Frame5: start, demonstrate, mark keys, voice), and
// passes their clicks to the practice run.
class SettingsPanel final : public QWidget {
public:
    SettingsPanel(PracticeRun& run, QWidget* parent = nullptr);

    void showSettings(const RunDisplay& display);

private:
    QGroupBox* addFrame(const char* name, const QString& caption, int left);
    void addPracticeWay(PracticeRun& run);
    void addOperations(PracticeRun& run);

    std::array<QRadioButton*, 2> m_OptSpeed {};
    QComboBox* m_cmbSpeed = nullptr;
    QCheckBox* m_ChkCircal = nullptr;
    QPushButton* m_cmdShow = nullptr;
    QCheckBox* m_ChkShowPos = nullptr;
    QCheckBox* m_ChkVoice = nullptr;
};

} // namespace keypractice
