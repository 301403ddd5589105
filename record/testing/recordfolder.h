// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"
#include "record/session.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace record::testing {

// A learner's data folder of its own for a test (XDG_DATA_HOME points at it while the fixture
// lives), and a session on its record with a clock and dialogs that the test drives.
class RecordFolder {
    QTemporaryDir m_root;
    QByteArray m_previous;

public:
    RecordFolder()
        : m_previous(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_root.path().toLocal8Bit());
    }
    ~RecordFolder()
    {
        session.reset(); // its writes end before the folder goes
        if (m_previous.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_previous);
    }
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;

    [[nodiscard]] QString root() const { return m_root.path(); }
    [[nodiscard]] QString recordPath() const
    {
        return m_root.path() + QStringLiteral("/chordlet/record.sqlite");
    }

    // A new session on the record; the earlier one ends first, writing what it was given.
    RecordSession& newSession()
    {
        session.reset();
        session = std::make_unique<RecordSession>(recordPath(), clock, dialogs.prompts());
        return *session;
    }

    platform::testing::ManualWallClock clock;
    platform::testing::ManualTickCounter ticks;
    platform::testing::ScriptedDialogs dialogs;
    std::unique_ptr<RecordSession> session;
};

} // namespace record::testing
