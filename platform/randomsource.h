// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace platform {

// Uniform random numbers in [0, 1). The practice items reseed it from the time of day before each
// deal; tests inject a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromTimeOfDay() = 0;
    [[nodiscard]] virtual double next() = 0;
};

class TimeOfDayRandom final : public RandomSource {
public:
    TimeOfDayRandom();
    void seedFromTimeOfDay() override;
    [[nodiscard]] double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_uniform { 0.0, 1.0 };
};

} // namespace platform
