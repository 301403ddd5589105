// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keycheck/logic/keysource.h"

#include <QList>
#include <QSet>

namespace keycheck::testing {

// A keyboard that loses keys the way one with ghosting does: a pressed key is reported only when
// the keys reported with it would not make one of the ghosting sets; otherwise it stays silent
// until it is let go. With the set {J, K, D, F}, the fourth of those keys pressed never arrives.
// Repeats of a reported key pass, as the keyboard sends them.
class GhostingKeySource final : public KeySource {
public:
    explicit GhostingKeySource(QList<QSet<int>> ghostingSets = {});

    void press(int virtualKey, quint64 eventTime) override;
    void release(int virtualKey, quint64 eventTime) override;

    // The keys pressed and not let go, reported or not.
    [[nodiscard]] const QSet<int>& pressed() const { return m_pressed; }

private:
    QList<QSet<int>> m_ghostingSets;
    QSet<int> m_pressed;
    QSet<int> m_reported;
};

} // namespace keycheck::testing
