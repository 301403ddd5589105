#pragma once

#include "platform/randomsource.h"
#include "platform/tickcounter.h"

#include <QList>

namespace platform::testing {

// A tick counter that moves only when the test says so.
class ManualTickCounter final : public TickCounter {
public:
    explicit ManualTickCounter(quint32 start = 1000)
        : m_now(start)
    {
    }
    [[nodiscard]] quint32 now() const override { return m_now; }
    void set(quint32 ticks) { m_now = ticks; }
    void advance(quint32 milliseconds) { m_now += milliseconds; }

private:
    quint32 m_now;
};

// Random numbers from a list, repeated from the start when used up; counts the reseeds.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = { 0.0 })
        : m_values(std::move(values))
    {
    }
    void seedFromTimeOfDay() override { ++seeds; }
    [[nodiscard]] double next() override
    {
        const double value = m_values[m_next % m_values.size()];
        ++m_next;
        return value;
    }
    int seeds = 0;

private:
    QList<double> m_values;
    qsizetype m_next = 0;
};

} // namespace platform::testing
