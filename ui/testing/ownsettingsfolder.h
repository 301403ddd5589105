// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace ui::testing {

// Qt's own dialogs keep their state in the user's settings (QtProject.conf in XDG_CONFIG_HOME):
// while this lives, the settings of the user's scope are kept in a temporary folder of the test's
// own, never in the folders of whoever runs the tests.
class OwnSettingsFolder {
public:
    OwnSettingsFolder()
    {
        for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }

private:
    QTemporaryDir m_folder;
};

} // namespace ui::testing
