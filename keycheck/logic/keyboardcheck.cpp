#include "keycheck/logic/keyboardcheck.h"

#include "platform/virtualkeys.h"
#include "record/session.h"

namespace keycheck {

KeyboardCheck::KeyboardCheck(
    QList<chords::KeyList> combinations, const platform::TickCounter& ticks, QObject* parent)
    : QObject(parent)
    , m_combinations(std::move(combinations))
    , m_ticks(ticks)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &KeyboardCheck::checkTimeout);
    if (m_combinations.isEmpty())
        m_phase = Phase::Finished;
}

chords::KeyList KeyboardCheck::current() const
{
    return m_phase == Phase::Finished ? chords::KeyList {} : m_combinations[m_index];
}

bool KeyboardCheck::isHeld(int virtualKey) const
{
    return virtualKey > 0 && virtualKey < int(m_held.size()) && m_held[virtualKey];
}

chords::KeyList KeyboardCheck::heldOf(const chords::KeyList& keys) const
{
    chords::KeyList held;
    for (const quint8 key : keys) {
        if (m_held[key])
            held.append(key);
    }
    return held;
}

chords::KeyList KeyboardCheck::reportedNow() const
{
    return m_phase == Phase::Holding || m_phase == Phase::Arrived ? heldOf(current())
                                                                  : chords::KeyList {};
}

QList<record::CheckedCombination> KeyboardCheck::failures() const
{
    QList<record::CheckedCombination> failed;
    for (const record::CheckedCombination& combination : m_results) {
        if (!combination.arrived)
            failed.append(combination);
    }
    return failed;
}

void KeyboardCheck::keyDown(int virtualKey, quint64 eventTime)
{
    // Keys are followed after the end too, so that a check begun again knows what is held.
    if (virtualKey <= 0 || virtualKey >= int(m_held.size()))
        return;
    const bool spaceAsked = current().contains(quint8(platform::vk::Space));
    if (virtualKey == platform::vk::Space && !spaceAsked) {
        // Space skips, once a press: its repeats are no more skips.
        if (!m_spaceHeld) {
            m_spaceHeld = true;
            skip();
        }
        return;
    }
    if (m_held[virtualKey])
        return;
    m_held[virtualKey] = true;
    if (m_phase == Phase::Holding) {
        if (!m_trying)
            startTry(eventTime);
        const chords::KeyList reported = reportedNow();
        if (reported.size() == 1 && current().contains(quint8(virtualKey)))
            m_firstDownTime = eventTime;
        if (reported.size() > m_mostReported.size())
            m_mostReported = reported;
        if (reported.size() == current().size()) {
            m_phase = Phase::Arrived;
            m_arrivalSpreadMs = eventTime >= m_firstDownTime ? eventTime - m_firstDownTime : 0;
            m_timer.stop();
        }
    }
    emit changed();
}

void KeyboardCheck::keyUp(int virtualKey, quint64)
{
    if (virtualKey == platform::vk::Space && m_spaceHeld) {
        m_spaceHeld = false;
        return;
    }
    if (!isHeld(virtualKey))
        return;
    m_held[virtualKey] = false;
    if (m_held.none()) {
        endTry();
        if (m_phase == Phase::Arrived)
            endCombination(true, Ending::Arrived);
        else if (m_phase == Phase::Releasing)
            m_phase = Phase::Holding;
    }
    emit changed();
}

void KeyboardCheck::skip()
{
    if (m_phase == Phase::Finished)
        return;
    // A combination that arrived and is being let go of is kept as arrived.
    endCombination(m_phase == Phase::Arrived, Ending::Skipped);
    emit changed();
}

void KeyboardCheck::checkTimeout()
{
    if (m_phase != Phase::Holding || !m_trying)
        return;
    const quint32 held = platform::ticksBetween(m_tryStart, m_ticks.now());
    if (held < TimeoutMs) {
        armTimer();
        return;
    }
    endCombination(false, Ending::TimedOut);
    emit changed();
}

void KeyboardCheck::restart()
{
    m_results.clear();
    m_index = 0;
    m_lastEnding = Ending::None;
    m_mostReported.clear();
    m_trying = false;
    m_timer.stop();
    if (m_combinations.isEmpty())
        m_phase = Phase::Finished;
    else
        m_phase = m_held.none() ? Phase::Holding : Phase::Releasing;
    emit changed();
}

void KeyboardCheck::startTry(quint64 eventTime)
{
    m_trying = true;
    m_tryStart = m_ticks.now();
    m_firstDownTime = eventTime;
    armTimer();
}

void KeyboardCheck::endTry()
{
    m_trying = false;
    m_timer.stop();
}

void KeyboardCheck::armTimer()
{
    const quint32 held = platform::ticksBetween(m_tryStart, m_ticks.now());
    m_timer.start(int(held < TimeoutMs ? TimeoutMs - held : 0));
}

void KeyboardCheck::endCombination(bool arrived, Ending ending)
{
    const chords::KeyList& keys = m_combinations[m_index];
    m_results.append({ keys, arrived ? keys : m_mostReported, arrived });
    m_lastEnding = arrived && ending == Ending::Skipped ? Ending::Arrived : ending;
    m_mostReported.clear();
    m_trying = false;
    m_timer.stop();
    ++m_index;
    if (m_index < m_combinations.size()) {
        m_phase = m_held.none() ? Phase::Holding : Phase::Releasing;
        return;
    }
    m_phase = Phase::Finished;
    if (m_record)
        m_record->recordKeyboardCheck(m_results);
    emit finished();
}

} // namespace keycheck
