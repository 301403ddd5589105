#pragma once

#include "keycheck/logic/combinations.h"
#include "keycheck/logic/keysource.h"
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

// The keyboard check: asks for one combination of keys at a time and watches which keys the
// keyboard reports held. A combination arrived when all its keys were reported down at once; the
// check then moves on once every key is up. A combination whose keys do not all arrive is left by
// skipping it (skip(), or Space) or by holding keys for TimeoutMs without all arriving; it is kept
// with the most of its keys that were reported down at once. Keys still held when the check moves
// on count for nothing until every key is up, so that the next combination starts from a bare
// keyboard. A key-down of a key already held (an auto-repeat) changes nothing.
class KeyboardCheck final : public QObject, public KeySink {
    Q_OBJECT
public:
    // How long keys may be held without all arriving: a try lasts from the first key down to the
    // moment every key is up again.
    static constexpr quint32 TimeoutMs = 5000;

    enum class Phase {
        Holding, // the combination is asked for; its keys have not all arrived
        Arrived, // every key of it was reported down at once; waits for every key to come up
        Releasing, // keys held over from the combination before; waits for every key to come up
        Finished, // every combination is done
    };
    // How the last combination left was ended.
    enum class Ending { None, Arrived, Skipped, TimedOut };

    KeyboardCheck(QList<chords::KeyList> combinations, const platform::TickCounter& ticks,
        QObject* parent = nullptr);

    // Where the check is kept when it ends, for the current profile; none: it is not kept. A
    // check left before its end is never kept.
    void setRecord(record::RecordSession* record) { m_record = record; }

    void keyDown(int virtualKey, quint64 eventTime) override;
    void keyUp(int virtualKey, quint64 eventTime) override;
    // "跳过": the shown combination is kept as it stands and the next one is asked for.
    void skip();
    // One look at the clock: ends the shown combination when keys have been held for TimeoutMs
    // without all arriving. The check's own timer calls it; a test may call it after moving its
    // clock.
    void checkTimeout();
    // From the first combination again, with nothing kept.
    void restart();

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] Ending lastEnding() const { return m_lastEnding; }
    [[nodiscard]] int count() const { return int(m_combinations.size()); }
    // The 0-based index of the shown combination; count() once finished.
    [[nodiscard]] int index() const { return m_index; }
    // The shown combination's keys; none once finished.
    [[nodiscard]] chords::KeyList current() const;
    // Whether the keyboard reports the key held now.
    [[nodiscard]] bool isHeld(int virtualKey) const;
    // The keys of the shown combination reported down now, and the most of them at once so far.
    [[nodiscard]] chords::KeyList reportedNow() const;
    [[nodiscard]] const chords::KeyList& mostReported() const { return m_mostReported; }
    // From the first key of the last arrived combination down to its last, by the events' times.
    [[nodiscard]] quint64 arrivalSpreadMs() const { return m_arrivalSpreadMs; }

    // Every combination ended so far, in order, and those whose keys never all arrived.
    [[nodiscard]] const QList<record::CheckedCombination>& results() const { return m_results; }
    [[nodiscard]] QList<record::CheckedCombination> failures() const;

signals:
    // Anything shown has changed: the phase, the combination, a key held.
    void changed();
    // Every combination is done; results() holds them all.
    void finished();

private:
    void endCombination(bool arrived, Ending ending);
    void startTry(quint64 eventTime);
    void endTry();
    void armTimer();
    [[nodiscard]] chords::KeyList heldOf(const chords::KeyList& keys) const;

    QList<chords::KeyList> m_combinations;
    const platform::TickCounter& m_ticks;
    record::RecordSession* m_record = nullptr;
    QTimer m_timer;

    Phase m_phase = Phase::Holding;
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
