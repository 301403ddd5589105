#pragma once

#include <QWidget>

class QComboBox;

namespace platform {
class Dialogs;
}

namespace stats {

class StatsModel;
struct ProfileResult;

// The learner's profiles: a list to choose the current one (future runs belong to it), and
// "新建…" and "改名…" through a small name dialog.
class ProfileBar final : public QWidget {
public:
    ProfileBar(StatsModel& model, platform::Dialogs& dialogs, QWidget* parent = nullptr);

    void showProfiles(const QStringList& names, int current);

private:
    void askNewProfile();
    void askNewName();
    // Says what went wrong with a change of profiles, but for a name refused: that is returned,
    // for the name dialog to say.
    QString report(const ProfileResult& result);
    void tell(const QString& text);

    StatsModel& m_model;
    platform::Dialogs& m_dialogs;
    QComboBox* m_profiles = nullptr;
};

} // namespace stats
