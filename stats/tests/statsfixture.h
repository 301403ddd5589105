// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practisedrecord.h"
#include "stats/window/statswindow.h"

#include <QTest>

#include <memory>

// A practised record with the statistics window on it.
struct StatsFixture : PractisedRecord {
    // Shows the window on what was recorded.
    stats::StatsWindow& open()
    {
        session.waitForWrites();
        folder.clock.set(QDateTime(Today, QTime(12, 0)));
        window = std::make_unique<stats::StatsWindow>(session, folder.clock, folder.dialogs);
        window->show();
        return *window;
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        auto* found = window->findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    std::unique_ptr<stats::StatsWindow> window;
};
