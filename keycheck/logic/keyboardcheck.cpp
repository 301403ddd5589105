// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/logic/keyboardcheck.h"

#include "platform/virtualkeys.h"
#include "record/session.h"

namespace keycheck {

namespace {

    // Whether `done` can be the start of `combinations`, with at least one left to hold: the
    // chord list may have changed since it was kept.
    bool beginsWith(
        const QList<chords::KeyList>& combinations, const QList<record::CheckedCombination>& done)
    {
        // An empty `done` gives nothing to resume. A `done` as long as the list or longer leaves
        // no combination to hold. With 4 quick combinations and 4 kept, this is false.
        if (done.isEmpty() || done.size() >= combinations.size())
            return false;
        for (qsizetype i = 0; i < done.size(); ++i) {
            // Only the keys are compared, position by position, so kept progress from a list whose
            // order or chords differ is turned down.
            if (done[i].keys != combinations[i])
                return false;
        }
        return true;
    }

} // namespace

// The timer fires once per start. checkTimeout reads the clock itself and starts it again when the
// try is still younger than TimeoutMs.
KeyboardCheck::KeyboardCheck(CheckLists lists, const platform::TickCounter& ticks, QObject* parent)
    : QObject(parent)
    , m_lists(std::move(lists))
    , m_ticks(ticks)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &KeyboardCheck::checkTimeout);
}

void KeyboardCheck::setRecord(record::RecordSession* record)
{
    m_record = record;
    // Kept progress is taken up only while choosing. A check under way or finished keeps its own
    // state, though later endings still go to the new record.
    if (!m_record || m_phase != Phase::Choosing)
        return;
    const std::optional<record::CheckProgress> kept = m_record->checkProgress();
    // Progress that does not fit the current list is ignored, and the check starts out not
    // resumable.
    if (!kept || !beginsWith(m_lists.of(kept->kind), kept->done))
        return;
    m_kind = kept->kind;
    m_results = kept->done;
    // Placing the index after the kept ones makes resumable() true, so resume() asks for the first
    // combination not yet ended.
    m_index = int(m_results.size());
    tellChanged();
}

chords::KeyList KeyboardCheck::current() const
{
    // The index is read only while checking. While choosing it may point at a combination, but
    // none is shown.
    return checking() ? combinations()[m_index] : chords::KeyList {};
}

bool KeyboardCheck::isHeld(int virtualKey) const
{
    // The range test keeps any code outside the 256 bits of m_held, and 0, from being read as
    // held.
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
    // While releasing, keys held over from the combination before are not counted for the shown
    // one.
    return m_phase == Phase::Holding || m_phase == Phase::Arrived ? heldOf(current())
                                                                  : chords::KeyList {};
}

QList<record::CheckedCombination> KeyboardCheck::ofState(record::CombinationState state) const
{
    QList<record::CheckedCombination> all;
    for (const record::CheckedCombination& combination : m_results) {
        if (combination.state() == state)
            all.append(combination);
    }
    return all;
}

QList<record::CheckedCombination> KeyboardCheck::failures() const
{
    return ofState(record::CombinationState::Lost);
}

QList<record::CheckedCombination> KeyboardCheck::skipped() const
{
    return ofState(record::CombinationState::Skipped);
}

void KeyboardCheck::start(record::CheckKind kind)
{
    // A check under way is not begun again; it must be stopped first.
    if (checking())
        return;
    m_kind = kind;
    m_results.clear();
    m_index = 0;
    // The old check's kept progress is forgotten, so a program killed now cannot resume the check
    // given up.
    if (m_record)
        m_record->forgetCheckProgress();
    begin();
}

bool KeyboardCheck::resumable() const
{
    return m_phase == Phase::Choosing && m_index > 0 && m_index < count();
}

void KeyboardCheck::resume()
{
    if (resumable())
        begin();
}

void KeyboardCheck::begin()
{
    m_lastEnding = Ending::None;
    m_mostReported.clear();
    m_trying = false;
    m_timer.stop();
    // An empty list ends at once: with 0 combinations, index 0 is already count().
    if (m_index >= count())
        m_phase = Phase::Finished;
    else
        m_phase = m_held.none() ? Phase::Holding : Phase::Releasing;
    tellChanged();
}

void KeyboardCheck::stop()
{
    if (m_phase == Phase::Choosing)
        return;
    if (m_phase == Phase::Arrived) {
        endCombination(record::CombinationState::Arrived, Ending::Arrived);
        // Ending the arrived combination may have ended the last one. The check then stays
        // finished instead of going back to choosing.
        if (m_phase == Phase::Finished) {
            tellChanged();
            return;
        }
    }
    // m_index and m_results are left as they are; resumable() and resume() rely on them.
    m_phase = Phase::Choosing;
    m_mostReported.clear();
    m_trying = false;
    m_timer.stop();
    tellChanged();
}

void KeyboardCheck::keyDown(int virtualKey, quint64 eventTime)
{
    // Keys are followed after the end too, so that a check begun again knows what is held.
    if (virtualKey <= 0 || virtualKey >= int(m_held.size()))
        return;
    // Outside a check, Esc is followed like any other key.
    if (virtualKey == platform::vk::Escape && checking()) {
        stop();
        return;
    }
    // When the shown combination asks for Space, Space is held like any other key instead of
    // skipping.
    const bool spaceAsked = current().contains(quint8(platform::vk::Space));
    if (virtualKey == platform::vk::Space && !spaceAsked) {
        // Space skips, once a press: its repeats are no more skips.
        if (!m_spaceHeld) {
            m_spaceHeld = true;
            skip();
        }
        return;
    }
    // A repeat returns before tellChanged, so the window is not told of it.
    if (m_held[virtualKey])
        return;
    m_held[virtualKey] = true;
    if (m_phase == Phase::Holding) {
        if (!m_trying)
            startTry(eventTime);
        const chords::KeyList reported = reportedNow();
        // When the report has just reached one key of the combination, that key counts as the
        // first down. Spread is then measured from it, not from an unasked key that began the try.
        // Example: X at 100, D at 110, F at 120 for D+F gives 10.
        if (reported.size() == 1 && current().contains(quint8(virtualKey)))
            m_firstDownTime = eventTime;
        // Only a larger set replaces it, so the first set of the largest size is kept.
        if (reported.size() > m_mostReported.size())
            m_mostReported = reported;
        if (reported.size() == current().size()) {
            m_phase = Phase::Arrived;
            // Event times out of order give 0 instead of wrapping the unsigned difference.
            m_arrivalSpreadMs = eventTime >= m_firstDownTime ? eventTime - m_firstDownTime : 0;
            m_timer.stop();
        }
    }
    tellChanged();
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
    // Letting go of only some keys keeps the try and its clock running.
    if (m_held.none()) {
        endTry();
        if (m_phase == Phase::Arrived)
            endCombination(record::CombinationState::Arrived, Ending::Arrived);
        else if (m_phase == Phase::Releasing)
            m_phase = Phase::Holding;
    }
    tellChanged();
}

void KeyboardCheck::skip()
{
    if (!checking())
        return;
    // A combination that arrived and is being let go of is kept as arrived.
    if (m_phase == Phase::Arrived)
        endCombination(record::CombinationState::Arrived, Ending::Arrived);
    else
        endCombination(record::CombinationState::Skipped, Ending::Skipped);
    tellChanged();
}

void KeyboardCheck::checkTimeout()
{
    if (m_phase != Phase::Holding || !m_trying)
        return;
    const quint32 held = platform::ticksBetween(m_tryStart, m_ticks.now());
    // If the timer fired before TimeoutMs had passed on the tick clock, it is started again for
    // what is left.
    if (held < TimeoutMs) {
        armTimer();
        return;
    }
    endCombination(record::CombinationState::Lost, Ending::TimedOut);
    tellChanged();
}

void KeyboardCheck::startTry(quint64 eventTime)
{
    m_trying = true;
    // Two clocks: the tick count times the time-out, and the event time measures arrival spread.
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
    // Held 3000 ms gives a 2000 ms wait. Held 5200 gives 0, and the time-out is checked on the
    // next pass of the event loop.
    m_timer.start(int(held < TimeoutMs ? TimeoutMs - held : 0));
}

void KeyboardCheck::endCombination(record::CombinationState state, Ending ending)
{
    const chords::KeyList& keys = combinations()[m_index];
    const bool arrived = state == record::CombinationState::Arrived;
    // An arrived combination is kept as reported in full; a lost or skipped one keeps the most
    // keys reported at once.
    m_results.append({ keys, arrived ? keys : m_mostReported, arrived,
        state == record::CombinationState::Skipped });
    m_lastEnding = ending;
    m_mostReported.clear();
    m_trying = false;
    m_timer.stop();
    ++m_index;
    if (m_index < count()) {
        m_phase = m_held.none() ? Phase::Holding : Phase::Releasing;
        if (m_record)
            m_record->keepCheckProgress({ m_kind, m_results });
        return;
    }
    m_phase = Phase::Finished;
    // At the last ending the whole check is recorded, and the listener is told it finished.
    if (m_record)
        m_record->recordKeyboardCheck(m_results, m_kind);
    if (m_listener)
        m_listener->checkFinished();
}

void KeyboardCheck::tellChanged()
{
    if (m_listener)
        m_listener->checkChanged();
}

} // namespace keycheck
