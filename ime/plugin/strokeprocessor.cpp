// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/plugin/strokeprocessor.h"

#include "chords/chordkeyboard.h"
#include "ime/logic/rimekeys.h"

#include <rime/context.h>
#include <rime/engine.h>
#include <rime/key_event.h>

#include <atomic>
#include <chrono>

namespace ime::plugin {

namespace {

    unsigned long long systemClock()
    {
        using namespace std::chrono;
        return (unsigned long long)duration_cast<milliseconds>(
            steady_clock::now().time_since_epoch())
            .count();
    }

    std::atomic<Clock> theClock { &systemClock };

    quint64 now() { return quint64(theClock.load()()); }

    // One chord table for every session of the process: it never changes.
    const chords::ChordKeyboard& keyboard()
    {
        static const chords::ChordKeyboard theKeyboard
            = chords::ChordKeyboard::withPunctuationKeys();
        return theKeyboard;
    }

} // namespace

void setClock(Clock clock) { theClock.store(clock ? clock : &systemClock); }

StrokeProcessor::StrokeProcessor(const rime::Ticket& ticket)
    : rime::Processor(ticket)
    , m_gatherer(keyboard())
{
}

rime::ProcessResult StrokeProcessor::ProcessKeyEvent(const rime::KeyEvent& keyEvent)
{
    // The letters of a stroke on their way to the rest of the schema.
    if (m_sending || !engine_)
        return rime::kNoop;
    if (engine_->context()->get_option("ascii_mode")) {
        m_gatherer.releaseAll();
        return rime::kNoop;
    }
    const int key = virtualKeyOfKeysym(keyEvent.keycode());
    if (key == 0)
        return rime::kNoop;
    StrokeResult result;
    if (keyEvent.release()) {
        result = m_gatherer.release(key, keyEvent.shift(), now());
    } else {
        // Shortcuts (Control+C, Alt+F) are the program's.
        if (keyEvent.ctrl() || keyEvent.alt() || keyEvent.super())
            return rime::kNoop;
        result = m_gatherer.press(key, now());
    }
    if (!result.taken)
        return rime::kNoop;
    if (!result.typed.isEmpty()) {
        send(result.typed);
        m_gatherer.settle(now());
    }
    return rime::kAccepted;
}

void StrokeProcessor::send(const QString& typed)
{
    m_sending = true;
    for (QChar c : typed) {
        // Printable ASCII: the keysym is the character itself, Space's too.
        const rime::KeyEvent key(c.unicode(), 0);
        if (!engine_->ProcessKey(key))
            engine_->CommitText(std::string(1, char(c.unicode())));
    }
    m_sending = false;
}

} // namespace ime::plugin
