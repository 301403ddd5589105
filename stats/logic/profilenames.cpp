// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/profilenames.h"

#include "record/profilename.h"

namespace stats {

QString profileNameProblem(const QString& name, const QList<record::Profile>& profiles, qint64 self)
{
    // Both the emptiness test and the duplicate test use the name as record::profileName gives it,
    // not as typed.
    const QString wanted = record::profileName(name);
    if (wanted.isEmpty())
        return QStringLiteral("档案名不能为空,请输入一个名字.");
    for (const record::Profile& profile : profiles) {
        // Skipping `self` lets a renamed profile keep its own name; a new profile passes 0.
        if (profile.id != self && profile.name == wanted)
            return QStringLiteral("已有名为\"%1\"的档案,请换一个名字.").arg(wanted);
    }
    return {};
}

} // namespace stats
