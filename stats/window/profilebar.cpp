#include "stats/window/profilebar.h"

#include "platform/dialogs.h"
#include "record/session.h"
#include "stats/logic/profilenames.h"
#include "stats/window/profilenamedialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace stats {

ProfileBar::ProfileBar(record::RecordSession& session, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_dialogs(dialogs)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("档案:"), this));
    m_profiles = new QComboBox(this);
    m_profiles->setObjectName(QStringLiteral("profileBox"));
    m_profiles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_profiles->setMinimumContentsLength(8);
    layout->addWidget(m_profiles);
    auto* add = new QPushButton(QStringLiteral("新建…"), this);
    add->setObjectName(QStringLiteral("newProfileButton"));
    layout->addWidget(add);
    auto* rename = new QPushButton(QStringLiteral("改名…"), this);
    rename->setObjectName(QStringLiteral("renameProfileButton"));
    layout->addWidget(rename);

    fill();
    connect(m_profiles, &QComboBox::activated, this, &ProfileBar::choose);
    connect(add, &QPushButton::clicked, this, &ProfileBar::askNewProfile);
    connect(rename, &QPushButton::clicked, this, &ProfileBar::askNewName);
}

qint64 ProfileBar::profile() const { return m_profiles->currentData().toLongLong(); }

void ProfileBar::fill()
{
    const QSignalBlocker quiet(m_profiles);
    m_profiles->clear();
    const qint64 current = m_session.currentProfile();
    for (const record::Profile& profile : m_session.profiles()) {
        m_profiles->addItem(profile.name, profile.id);
        if (profile.id == current)
            m_profiles->setCurrentIndex(m_profiles->count() - 1);
    }
}

void ProfileBar::tell(const QString& text)
{
    m_dialogs.message({ text, platform::MessageButtons::Ok, platform::MessageIcon::Warning,
        QStringLiteral("练习记录") });
}

void ProfileBar::choose(int index)
{
    const qint64 id = m_profiles->itemData(index).toLongLong();
    if (id == m_session.currentProfile())
        return;
    if (!m_session.setCurrentProfile(id))
        tell(QStringLiteral("无法切换到档案\"%1\": 练习记录无法写入.")
                 .arg(m_profiles->itemText(index)));
    fill();
    emit profileChanged();
}

void ProfileBar::askNewProfile()
{
    auto* dialog = new ProfileNameDialog(
        QStringLiteral("新建档案"), QString(),
        [this](const QString& name) { return profileNameProblem(name, m_session.profiles()); },
        m_dialogs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::optional<qint64> id = m_session.addProfile(dialog->name());
        if (!id || !m_session.setCurrentProfile(*id))
            tell(QStringLiteral("无法新建档案\"%1\": 练习记录无法写入.").arg(dialog->name()));
        fill();
        emit profileChanged();
    });
    dialog->open();
}

void ProfileBar::askNewName()
{
    const qint64 id = profile();
    if (id == 0)
        return;
    auto* dialog = new ProfileNameDialog(
        QStringLiteral("档案改名"), m_profiles->currentText(),
        [this, id](
            const QString& name) { return profileNameProblem(name, m_session.profiles(), id); },
        m_dialogs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, id] {
        if (!m_session.renameProfile(id, dialog->name()))
            tell(QStringLiteral("无法把档案改名为\"%1\": 练习记录无法写入.").arg(dialog->name()));
        fill();
        emit profileChanged();
    });
    dialog->open();
}

} // namespace stats
