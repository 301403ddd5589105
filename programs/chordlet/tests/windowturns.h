// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/window/frmword.h"
#include "keypractice/window/frmkey.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

// Chordlet's two practice windows taking turns as a learner makes them, on the shipped data
// under `dataFolder`: the key practice window opens and switches to the article window, whose
// "关闭" brings a new key practice window. Each window deletes itself when it closes, as in the
// program.
class WindowTurns {
public:
    explicit WindowTurns(const QString& dataFolder)
        : m_environment { &m_dialogs, &m_ticks, &m_random, dataFolder }
    {
    }

    // One turn: a key practice window, then an article window, each shown and closed.
    void turn()
    {
        auto* keys = new keypractice::frmKey(m_environment, nullptr);
        keys->setAttribute(Qt::WA_DeleteOnClose);
        keys->show();
        settle();
        keys->clickWordExe();
        settle();
        auto* article = new article::frmWord(m_environment, nullptr);
        article->setAttribute(Qt::WA_DeleteOnClose);
        article->show();
        settle();
        QTest::mouseClick(article->findChild<QLabel*>(QStringLiteral("lblExit")), Qt::LeftButton);
        settle();
        m_dialogs.clear(); // the notice of each key practice window
    }

    // Bytes the heap of the process holds, in use.
    [[nodiscard]] static qint64 heapInUse()
    {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    }

    // The resident size of the process.
    [[nodiscard]] static qint64 residentBytes()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    }

private:
    // Shows what was asked for and deletes what closed.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    platform::testing::ScriptedDialogs m_dialogs;
    platform::testing::ManualTickCounter m_ticks { 1000 };
    platform::testing::ScriptedRandom m_random;
    ui::Environment m_environment;
};
