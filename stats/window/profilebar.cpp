// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/profilebar.h"

#include "platform/dialogs.h"
#include "stats/logic/statsmodel.h"
#include "stats/window/deletionprompt.h"
#include "stats/window/profilenamedialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace stats {

// Puts the caption, the profile box and the three buttons in one margin-less row. The buttons open
// dialogs whose outcome goes to the model. The model's answer reaches the bar again through
// showProfiles, which refills the box and sets which buttons are enabled.
ProfileBar::ProfileBar(StatsModel& model, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(dialogs)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* caption = new QLabel(QStringLiteral("档案(&P):"), this);
    layout->addWidget(caption);
    m_profiles = new QComboBox(this);
    // The buddy makes the caption's &P mnemonic move focus to the box.
    caption->setBuddy(m_profiles);
    m_profiles->setObjectName(QStringLiteral("profileBox"));
    m_profiles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_profiles->setMinimumContentsLength(8);
    // A long name (up to record::MaxProfileNameLength characters) is cut off in the box rather
    // than widening the window; the list and the tooltip show it whole.
    m_profiles->setMaximumWidth(
        fontMetrics().horizontalAdvance(QString(14, QChar(0x6863))) + fontMetrics().height() * 2);
    layout->addWidget(m_profiles);
    m_add = new QPushButton(QStringLiteral("新建(&N)…"), this);
    m_add->setObjectName(QStringLiteral("newProfileButton"));
    layout->addWidget(m_add);
    m_rename = new QPushButton(QStringLiteral("改名(&M)…"), this);
    m_rename->setObjectName(QStringLiteral("renameProfileButton"));
    layout->addWidget(m_rename);
    m_delete = new QPushButton(QStringLiteral("删除档案(&D)…"), this);
    m_delete->setObjectName(QStringLiteral("deleteProfileButton"));
    layout->addWidget(m_delete);

    // The box emits activated only when the learner picks an item, not when setCurrentIndex runs.
    // Because of that, the refill in showProfiles never chooses a profile on its own.
    connect(m_profiles, &QComboBox::activated, this,
        [this](int index) { m_model.chooseProfile(index); });
    connect(m_add, &QPushButton::clicked, this, &ProfileBar::askNewProfile);
    connect(m_rename, &QPushButton::clicked, this, &ProfileBar::askNewName);
    connect(m_delete, &QPushButton::clicked, this, &ProfileBar::askDeletion);
}

void ProfileBar::showProfiles(const StatsDisplay& shown)
{
    // The blocker keeps the box's signals quiet while it is cleared, refilled and pointed at the
    // current profile.
    const QSignalBlocker quiet(m_profiles);
    m_profiles->clear();
    m_profiles->addItems(shown.profiles);
    // currentProfile may be -1. In that case no item is chosen, the tooltip is empty, and renaming
    // is disabled.
    m_profiles->setCurrentIndex(shown.currentProfile);
    m_profiles->setToolTip(m_profiles->currentText());
    m_profiles->setEnabled(shown.profilesChangeable);
    m_add->setEnabled(shown.profilesChangeable);
    m_rename->setEnabled(shown.profilesChangeable && shown.currentProfile >= 0);
    m_delete->setEnabled(shown.profileDeletable);
}

void ProfileBar::askNewProfile()
{
    // The dialog is a child of the bar and deletes itself once closed. open() returns at once, so
    // the model's addProfile runs later, each time the learner presses OK.
    auto* dialog = new ProfileNameDialog(
        QStringLiteral("新建档案"), QString(),
        [this](const QString& name) { return m_model.addProfile(name).message(); }, m_dialogs,
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void ProfileBar::askDeletion()
{
    // The model supplies what to ask about. The deletion itself goes through deleteProfile with
    // the id that askAndDelete passes back.
    askAndDelete(m_dialogs, m_model.profileDeletion(),
        [this](qint64 id) { return m_model.deleteProfile(id); });
}

void ProfileBar::askNewName()
{
    const StatsDisplay& shown = m_model.display();
    // This guard keeps the index into shown.profiles below valid when no profile is chosen.
    if (shown.currentProfile < 0)
        return;
    auto* dialog = new ProfileNameDialog(
        QStringLiteral("档案改名"), shown.profiles[shown.currentProfile],
        [this](const QString& name) { return m_model.renameProfile(name).message(); }, m_dialogs,
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace stats
