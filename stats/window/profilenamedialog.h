// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace platform {
class Dialogs;
}

namespace stats {

// A small dialog that asks for a profile's name and tries it. A name refused is not taken: the
// message says why through the dialogs, and the dialog stays open with the name as typed.
class ProfileNameDialog final : public QDialog {
public:
    // Tries the name as typed: why it is refused, empty when it was taken.
    using Attempt = std::function<QString(const QString& name)>;

    ProfileNameDialog(const QString& title, const QString& name, Attempt attempt,
        platform::Dialogs& dialogs, QWidget* parent);

    [[nodiscard]] QLineEdit* nameEdit() const { return m_name; }

    void accept() override;

private:
    QLineEdit* m_name = nullptr;
    Attempt m_attempt;
    platform::Dialogs& m_dialogs;
};

} // namespace stats
