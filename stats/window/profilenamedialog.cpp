// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/profilenamedialog.h"

#include "platform/dialogs.h"
#include "record/profilename.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace stats {

// Builds one name box above OK and Cancel. The box is capped at record::MaxProfileNameLength
// characters and starts with the given name fully selected, so typing replaces it. OK goes to
// accept, which tries the name before the dialog closes.
ProfileNameDialog::ProfileNameDialog(const QString& title, const QString& name, Attempt attempt,
    platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_attempt(std::move(attempt))
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("profileNameDialog"));
    setWindowTitle(title);
    auto* layout = new QFormLayout(this);
    layout->setSpacing(10);
    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("profileNameBox"));
    m_name->setMaxLength(int(record::MaxProfileNameLength));
    // The box is wide enough for about 28 average characters in the dialog's font.
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    m_name->selectAll();
    layout->addRow(QStringLiteral("档案名:"), m_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ProfileNameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProfileNameDialog::reject);
    layout->addRow(buttons);
}

void ProfileNameDialog::accept()
{
    // The attempt returns an empty string when it took the name. Otherwise the refusal is shown as
    // a warning under the dialog's own title, focus goes back to the box, and the dialog stays
    // open with the text as typed.
    const QString refusal = m_attempt(m_name->text());
    if (!refusal.isEmpty()) {
        m_dialogs.message({ refusal, platform::MessageButtons::Ok, platform::MessageIcon::Warning,
            windowTitle() });
        m_name->setFocus();
        return;
    }
    // The dialog closes only after the attempt has taken the name.
    QDialog::accept();
}

} // namespace stats
