// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/strokegatherer.h"

#include <rime/processor.h>

namespace ime::plugin {

using Clock = unsigned long long (*)();
// The clock every processor reads from now on; null: the system's monotonic clock.
void setClock(Clock clock);

// chordlet_strokes, the Rime processor of librime-chordlet: the keys of the chord table gathered
// into strokes as the practice windows gather them (StrokeGatherer), each stroke's letters sent
// on to the rest of the schema as if typed (the speller, the punctuator, the selector's digits),
// or committed where nothing takes them. It stands where chord_composer stood, right after
// ascii_composer. 西文 (ascii_mode) and keys with Control, Alt or Super pass untouched.
class StrokeProcessor final : public rime::Processor {
public:
    explicit StrokeProcessor(const rime::Ticket& ticket);

    rime::ProcessResult ProcessKeyEvent(const rime::KeyEvent& keyEvent) override;

private:
    void send(const QString& typed);

    StrokeGatherer m_gatherer;
    bool m_sending = false;
};

} // namespace ime::plugin
