// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keycheck/logic/combinations.h"
#include "keycheck/logic/keysource.h"
#include "platform/prompts.h"
#include "platform/tickcounter.h"
#include "record/keyboardchecks.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <bitset>

namespace record {
class RecordSession;
}

namespace keycheck {

// What the keyboard check tells its window: what it shows has changed (the phase, the combination,
// a key held), or every combination is done (results() holds them all).
class CheckListener : public platform::Prompts {
public:
    virtual void checkChanged() = 0;
    virtual void checkFinished() = 0;
};

// The keyboard check: asks for one combination of keys at a time and watches which keys the
// keyboard reports held. It begins by waiting for the learner to choose a quick or a full check,
// or to resume one stopped before. A combination arrived when all its keys were reported down at
// once; the check then moves on once every key is up. A combination whose keys do not all arrive
// is lost when keys are held for TimeoutMs without all arriving, and skipped when the learner
// leaves it (skip(), or Space): a skip says nothing about the keyboard. Either is kept with the
// most of its keys that were reported down at once. Keys still held when the check moves on count
// for nothing until every key is up, so that the next combination starts from a bare keyboard. A
// key-down of a key already held (an auto-repeat) changes nothing.
//
// The learner may stop the check (stop(), or Esc) and resume it later at the combination not yet
// ended. With a record, the combinations ended so far are kept there as each one ends, so that
// the check can be resumed in another window, after the program has been closed or killed.
class KeyboardCheck final : public QObject, public KeySink {
    Q_OBJECT
public:
    // How long keys may be held without all arriving: a try lasts from the first key down to the
    // moment every key is up again.
    static constexpr quint32 TimeoutMs = 5000;

    enum class Phase {
        Choosing, // no combination is asked for: a check is to be chosen, begun or resumed
        Holding, // the combination is asked for; its keys have not all arrived
        Arrived, // every key of it was reported down at once; waits for every key to come up
        Releasing, // keys held over from the combination before; waits for every key to come up
        Finished, // every combination is done
    };
    // How the last combination left was ended.
    enum class Ending { None, Arrived, Skipped, TimedOut };

    KeyboardCheck(CheckLists lists, const platform::TickCounter& ticks, QObject* parent = nullptr);

    // Where the check is kept when it ends, and its progress while it is under way, for the
    // current profile; a check stopped before in that record can be resumed. None: nothing is
    // kept beyond the check itself.
    void setRecord(record::RecordSession* record);
    // Who is told of the check's changes; none: nobody.
    void setListener(CheckListener* listener) { m_listener = listener; }

    // A new check of `kind` from its first combination; one stopped before is forgotten.
    void start(record::CheckKind kind);
    // Whether a check was stopped part way and can go on.
    [[nodiscard]] bool resumable() const;
    // The stopped check goes on at its first combination not yet ended.
    void resume();
    // "停止": the check waits for the learner's choice; what has ended so far is kept for
    // resume(). A combination that arrived and is being let go of is kept as arrived first.
    // After the end, back to the choice.
    void stop();

    void keyDown(int virtualKey, quint64 eventTime) override;
    void keyUp(int virtualKey, quint64 eventTime) override;
    // "跳过": the shown combination is kept as skipped and the next one is asked for.
    void skip();
    // One look at the clock: ends the shown combination as lost when keys have been held for
    // TimeoutMs without all arriving. The check's own timer calls it; a test may call it after
    // moving its clock.
    void checkTimeout();

    [[nodiscard]] Phase phase() const { return m_phase; }
    // Whether a combination is asked for or its keys are being let go.
    [[nodiscard]] bool checking() const
    {
        return m_phase != Phase::Choosing && m_phase != Phase::Finished;
    }
    [[nodiscard]] Ending lastEnding() const { return m_lastEnding; }
    [[nodiscard]] const CheckLists& lists() const { return m_lists; }
    // The kind of the check begun, stopped or finished.
    [[nodiscard]] record::CheckKind kind() const { return m_kind; }
    [[nodiscard]] const QList<chords::KeyList>& combinations() const { return m_lists.of(m_kind); }
    [[nodiscard]] int count() const { return int(combinations().size()); }
    // The 0-based index of the shown combination (of the one to resume at, while choosing);
    // count() once finished.
    [[nodiscard]] int index() const { return m_index; }
    // The shown combination's keys; none while choosing and once finished.
    [[nodiscard]] chords::KeyList current() const;
    // Whether the keyboard reports the key held now.
    [[nodiscard]] bool isHeld(int virtualKey) const;
    // The keys of the shown combination reported down now, and the most of them at once so far.
    [[nodiscard]] chords::KeyList reportedNow() const;
    [[nodiscard]] const chords::KeyList& mostReported() const { return m_mostReported; }
    // From the first key of the last arrived combination down to its last, by the events' times.
    [[nodiscard]] quint64 arrivalSpreadMs() const { return m_arrivalSpreadMs; }

    // Every combination ended so far, in order; those the keyboard lost, and those skipped.
    [[nodiscard]] const QList<record::CheckedCombination>& results() const { return m_results; }
    [[nodiscard]] QList<record::CheckedCombination> failures() const;
    [[nodiscard]] QList<record::CheckedCombination> skipped() const;

private:
    void tellChanged();
    void begin();
    void endCombination(record::CombinationState state, Ending ending);
    void startTry(quint64 eventTime);
    void endTry();
    void armTimer();
    [[nodiscard]] chords::KeyList heldOf(const chords::KeyList& keys) const;
    [[nodiscard]] QList<record::CheckedCombination> ofState(record::CombinationState state) const;

    CheckLists m_lists;
    const platform::TickCounter& m_ticks;
    record::RecordSession* m_record = nullptr;
    CheckListener* m_listener = nullptr;
    QTimer m_timer;

    Phase m_phase = Phase::Choosing;
    record::CheckKind m_kind = record::CheckKind::Quick;
    Ending m_lastEnding = Ending::None;
    int m_index = 0;
    std::bitset<256> m_held;
    bool m_spaceHeld = false;
    bool m_trying = false;
    quint32 m_tryStart = 0; // tick count at the try's first key down
    quint64 m_firstDownTime = 0; // the event time of the try's first key down
    quint64 m_arrivalSpreadMs = 0;
    chords::KeyList m_mostReported;
    QList<record::CheckedCombination> m_results;
};

} // namespace keycheck
