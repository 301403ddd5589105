#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace platform {
class Dialogs;
}

namespace stats {

// A small dialog that asks for a profile's name. A name that `problem` refuses is not taken: the
// message says why through the dialogs, and the dialog stays open with the name as typed.
class ProfileNameDialog final : public QDialog {
public:
    using Problem = std::function<QString(const QString& name)>;

    ProfileNameDialog(const QString& title, const QString& name, Problem problem,
        platform::Dialogs& dialogs, QWidget* parent);

    // The name as typed, without spaces at its ends.
    [[nodiscard]] QString name() const;
    [[nodiscard]] QLineEdit* nameEdit() const { return m_name; }

    void accept() override;

private:
    QLineEdit* m_name = nullptr;
    Problem m_problem;
    platform::Dialogs& m_dialogs;
};

} // namespace stats
