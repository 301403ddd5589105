// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"
#include "platform/tickcounter.h"
#include "platform/wallclock.h"

#include <QList>
#include <QTimeZone>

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

// A wall clock that shows the time the test sets; it moves only when the test says so.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC))
        : m_now(std::move(now))
    {
    }
    [[nodiscard]] QDateTime nowUtc() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now.toUTC(); }
    void advance(qint64 milliseconds) { m_now = m_now.addMSecs(milliseconds); }

private:
    QDateTime m_now;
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
