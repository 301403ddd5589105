// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/testing/ghostingkeysource.h"

namespace keycheck::testing {

GhostingKeySource::GhostingKeySource(QList<QSet<int>> ghostingSets)
    : m_ghostingSets(std::move(ghostingSets))
{
}

void GhostingKeySource::press(int virtualKey, quint64 eventTime)
{
    // A second press of a pressed key is a repeat. It reaches the sink only when the key was
    // reported, so a lost key stays silent.
    if (m_pressed.contains(virtualKey)) {
        if (m_reported.contains(virtualKey) && sink())
            sink()->keyDown(virtualKey, eventTime);
        return;
    }
    m_pressed.insert(virtualKey);
    QSet<int> withIt = m_reported;
    withIt.insert(virtualKey);
    // A key is lost only when the keys reported plus it exactly equal a set. For {D,F,J,K} with D,
    // F and J reported, K is lost.
    if (m_ghostingSets.contains(withIt))
        return;
    m_reported = withIt;
    if (sink())
        sink()->keyDown(virtualKey, eventTime);
}

void GhostingKeySource::release(int virtualKey, quint64 eventTime)
{
    m_pressed.remove(virtualKey);
    // Only the release of a reported key is passed on.
    if (m_reported.remove(virtualKey) && sink())
        sink()->keyUp(virtualKey, eventTime);
}

} // namespace keycheck::testing
