#pragma once

#include <QString>

namespace keypractice {

// The coaching options the learner sets, kept between sessions in the settings file.
struct CoachSettings {
    bool verdict = false; // "和击提示"
    bool hintAfterMistake = false; // "错后提示"
    int togetherMs = 50; // the widest spread of keys struck together
    int targetMs = 1000; // the time a stroke of the weakest-stroke practice aims at
    friend bool operator==(const CoachSettings&, const CoachSettings&) = default;
};

// The settings in `file`; the defaults for what it does not hold, for a value out of its range,
// and for an empty path (settings not kept).
[[nodiscard]] CoachSettings readCoachSettings(const QString& file);
// Keeps them in `file`; nothing for an empty path.
void writeCoachSettings(const QString& file, const CoachSettings& settings);

} // namespace keypractice
