// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keylist.h"
#include "ime/logic/schemas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <set>
#include <vector>

namespace ime::testing {

// librime in this process, driven through its C API the way a front end drives it: a user folder
// of its own, deployed against Debian's shared Rime data (/usr/share/rime-data), one session,
// key-down and key-up events by virtual-key code in the order a learner strikes them. librime sets
// itself up once a process, so a test deploys once (initTestCase) and shares the session.
//
// The plugins Rime loads are those of the build (librime-chordlet.so from the build tree), never
// those installed on the machine. The plugin's processor reads the harness's clock, which stands
// still until advanced.
class RimeHarness {
public:
    RimeHarness();
    ~RimeHarness();
    RimeHarness(const RimeHarness&) = delete;
    RimeHarness& operator=(const RimeHarness&) = delete;

    // Writes the schemas into `userFolder`, makes them the whole schema list (or writes
    // `customPatch` as the folder's default.custom.yaml), deploys (a full check, as a front end's
    // deploy does) and opens a session. True when every schema was built; else `problem()` says
    // what went wrong.
    [[nodiscard]] bool deploy(const QString& userFolder, const std::vector<SchemaFile>& schemas,
        const QByteArray& customPatch = {});
    [[nodiscard]] const QString& problem() const { return m_problem; }

    // Selects the schema anew: its processors start afresh.
    [[nodiscard]] bool selectSchema(const QString& id);
    // The same when another schema is selected; else only clear(), which is much quicker (a
    // selection writes Rime's user settings).
    [[nodiscard]] bool useSchema(const QString& id);
    // Clears the composition, the text committed so far and the keys held.
    void clear();

    // Key events as X reports them: the modifiers held before the event, the release mask on a
    // key-up. Returns whether Rime took the event. Shift is virtual key 16 or LeftShift (the left
    // one), RightShift the right one.
    static constexpr int LeftShift = 160;
    static constexpr int RightShift = 161;
    bool keyDown(int virtualKey);
    bool keyUp(int virtualKey);
    // Shift held without Rime seeing its own key events, only their mark on the other keys' (a
    // front end that keeps Shift for itself, as fcitx5 keeps its switch key).
    void holdHiddenShift(bool held) { m_hiddenShift = held; }
    // The clock of the plugin's processor moves on.
    static void advance(quint64 milliseconds);
    // The keys go down in this order, then up in the same order.
    void stroke(const chords::KeyList& virtualKeys);
    // A key by its X keysym (BackSpace 0xff08, Return 0xff0d, Escape 0xff1b, …), down and up;
    // whether Rime took its key-down.
    bool tap(int keysym, int modifiers = 0);

    [[nodiscard]] QString input() const;
    [[nodiscard]] QString preedit() const;
    [[nodiscard]] QStringList candidates() const;
    [[nodiscard]] int page() const;
    // The text committed since the last call (or clear()).
    [[nodiscard]] QString takeCommitted();

    static constexpr int ReleaseMask = 1 << 30;
    static constexpr int ShiftMask = 1 << 0;
    static constexpr int ControlMask = 1 << 2;

private:
    bool send(int keysym, int mask);

    std::uintptr_t m_session = 0;
    [[nodiscard]] bool shiftHeld() const;

    std::set<int> m_down;
    bool m_hiddenShift = false;
    QString m_schema;
    QString m_committed;
    QString m_problem;
};

} // namespace ime::testing
