// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/strokequality.h"
#include "platform/wholefile.h"

#include <QString>

namespace keypractice {

// The coaching options the learner sets, kept between sessions in the settings file.
struct CoachSettings {
    bool verdict = false; // "和击提示"
    bool hintAfterMistake = false; // "错后提示"
    int togetherMs = chords::DefaultTogetherMs; // the widest spread of keys struck together
    int targetMs = 1000; // the time a stroke of the weakest-stroke practice aims at
    friend bool operator==(const CoachSettings&, const CoachSettings&) = default;
};

// The options read, or the learner's message when the file could not be read (the defaults,
// CoachSettings{}, then hold).
using CoachSettingsRead = platform::Result<CoachSettings>;

// The settings in `file`; the defaults for what it does not hold, for a value out of its range,
// for a missing file and for an empty path (settings not kept). A file that cannot be read (no
// regular file, too large, a folder) gives the defaults and says why.
[[nodiscard]] CoachSettingsRead readCoachSettings(const QString& file);
// Keeps them in `file`, with whatever else it holds; nothing for an empty path. A file that cannot
// be read is not written over; the learner's message says why it was not kept.
platform::SaveResult writeCoachSettings(const QString& file, const CoachSettings& settings);

} // namespace keypractice
