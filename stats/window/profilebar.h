// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace stats {

class StatsModel;
struct StatsDisplay;

// The learner's profiles: a list to choose the current one (future runs belong to it), "新建…"
// and "改名…" through a small name dialog, and "删除档案…" after a question. All but the list
// are disabled while the record cannot be written, and the list cannot be changed then.
class ProfileBar final : public QWidget {
public:
    ProfileBar(StatsModel& model, platform::Dialogs& dialogs, QWidget* parent = nullptr);

    void showProfiles(const StatsDisplay& shown);

private:
    void askNewProfile();
    void askNewName();
    void askDeletion();

    StatsModel& m_model;
    platform::Dialogs& m_dialogs;
    QComboBox* m_profiles = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
};

} // namespace stats
