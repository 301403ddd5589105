// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What librime-chordlet offers beside its processor, through Rime's module interface:
//   auto* api = reinterpret_cast<ChordletRimeApi*>(
//       rime_get_api()->find_module("chordlet")->get_api());
// Rime's key events carry no time, so the processor reads a clock of its own to tell a held
// key's auto-repeat from a key struck again; a test that plays key events at chosen moments
// gives it its own clock here (milliseconds, any start). Null restores the system's.
extern "C" {
struct ChordletRimeApi {
    int data_size; // as every Rime custom api: the size of the rest
    void (*set_clock)(unsigned long long (*nowMs)(void));
};
}
