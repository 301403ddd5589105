#include "stats/window/profilebar.h"

#include "platform/dialogs.h"
#include "stats/logic/statsmodel.h"
#include "stats/window/profilenamedialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace stats {

ProfileBar::ProfileBar(StatsModel& model, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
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

    connect(m_profiles, &QComboBox::activated, this,
        [this](int index) { report(m_model.chooseProfile(index)); });
    connect(add, &QPushButton::clicked, this, &ProfileBar::askNewProfile);
    connect(rename, &QPushButton::clicked, this, &ProfileBar::askNewName);
}

void ProfileBar::showProfiles(const QStringList& names, int current)
{
    const QSignalBlocker quiet(m_profiles);
    m_profiles->clear();
    m_profiles->addItems(names);
    m_profiles->setCurrentIndex(current);
}

void ProfileBar::tell(const QString& text)
{
    m_dialogs.message({ text, platform::MessageButtons::Ok, platform::MessageIcon::Warning,
        QStringLiteral("练习记录") });
}

QString ProfileBar::report(const ProfileResult& result)
{
    if (result.outcome == ProfileResult::Outcome::NameRefused)
        return result.message;
    if (!result.message.isEmpty())
        tell(result.message);
    return {};
}

void ProfileBar::askNewProfile()
{
    auto* dialog = new ProfileNameDialog(
        QStringLiteral("新建档案"), QString(),
        [this](const QString& name) { return report(m_model.addProfile(name)); }, m_dialogs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void ProfileBar::askNewName()
{
    const StatsDisplay& shown = m_model.display();
    if (shown.currentProfile < 0)
        return;
    auto* dialog = new ProfileNameDialog(
        QStringLiteral("档案改名"), shown.profiles[shown.currentProfile],
        [this](const QString& name) { return report(m_model.renameProfile(name)); }, m_dialogs,
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace stats
