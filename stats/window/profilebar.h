#pragma once

#include <QWidget>

class QComboBox;

namespace platform {
class Dialogs;
}
namespace record {
class RecordSession;
}

namespace stats {

// The learner's profiles: a list to choose the current one (future runs belong to it), and
// "新建…" and "改名…" through a small name dialog.
class ProfileBar final : public QWidget {
    Q_OBJECT
public:
    ProfileBar(
        record::RecordSession& session, platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // The profile shown: the session's current one.
    [[nodiscard]] qint64 profile() const;

signals:
    // Another profile is current, or the current one was renamed.
    void profileChanged();

private:
    void fill();
    void choose(int index);
    void askNewProfile();
    void askNewName();
    void tell(const QString& text);

    record::RecordSession& m_session;
    platform::Dialogs& m_dialogs;
    QComboBox* m_profiles = nullptr;
};

} // namespace stats
