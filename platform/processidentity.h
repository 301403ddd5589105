// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace platform {

// A process as another process can tell later whether it still runs: its id, and a token of its
// start (the machine's boot, the space its id belongs to, the moment it started). An id alone is
// not enough: the system gives it again once its process has ended.
struct ProcessIdentity {
    qint64 id = 0;
    QString startToken;
    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// This process.
[[nodiscard]] ProcessIdentity thisProcess();

// The process running with the id `id` now; none when there is none.
[[nodiscard]] std::optional<ProcessIdentity> runningProcess(qint64 id);

// Whether the process still runs. False once it has ended: its id is gone, belongs to a process
// that started at another moment, or the machine has started again since. True while it runs,
// and wherever that cannot be told (a process of another id space, a system without a process
// table to read), so that nothing of a running process is ever taken for left behind.
[[nodiscard]] bool stillRunning(const ProcessIdentity& process);

} // namespace platform
