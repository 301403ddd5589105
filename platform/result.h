// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

// How anything that can fail says so: it returns a Result, which holds either what was asked for
// or a Failure with the learner's message (in Chinese, naming the file or the setting concerned).
// Windows show the message; logic never shows it itself.
namespace platform {

struct Failure {
    QString message;
};

// A value of type T, or a failure of type F (Failure, or a type derived from it that says more,
// such as whether a file was refused for what it is). Result<void> has no value: it only says
// whether something was done.
template <typename T = void, typename F = Failure> class [[nodiscard]] Result {
    static_assert(std::is_base_of_v<Failure, F>);

public:
    Result(T made)
        : m_state(std::in_place_index<0>, std::move(made))
    {
    }
    Result(F failure)
        : m_state(std::in_place_index<1>, std::move(failure))
    {
    }

    [[nodiscard]] bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    [[nodiscard]] const T& value() const& { return *std::get_if<0>(&m_state); }
    [[nodiscard]] T& value() & { return *std::get_if<0>(&m_state); }
    // By value, so that `for (x : made().value())` holds what it loops over.
    [[nodiscard]] T value() && { return std::move(*std::get_if<0>(&m_state)); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }

    [[nodiscard]] T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

    // Only when not ok().
    [[nodiscard]] const F& failure() const { return *std::get_if<1>(&m_state); }
    // The learner's message; empty when ok().
    [[nodiscard]] QString message() const { return ok() ? QString() : failure().message; }

private:
    std::variant<T, F> m_state;
};

template <typename F> class [[nodiscard]] Result<void, F> {
    static_assert(std::is_base_of_v<Failure, F>);

public:
    Result() = default;
    Result(F failure)
        : m_failed(true)
        , m_failure(std::move(failure))
    {
    }

    [[nodiscard]] bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const F& failure() const { return m_failure; }
    [[nodiscard]] QString message() const { return ok() ? QString() : m_failure.message; }

private:
    bool m_failed = false;
    F m_failure;
};

// Result<void> from a message: done when it is empty. For the system calls whose wrappers answer
// with an error text.
inline Result<> doneUnless(QString message)
{
    if (message.isEmpty())
        return {};
    return Failure { std::move(message) };
}

} // namespace platform
