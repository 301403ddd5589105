// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace keycheck {

// What hears the keys as the keyboard reported them: a virtual-key code and the key event's own
// time in milliseconds.
class KeySink {
public:
    virtual ~KeySink() = default;
    virtual void keyDown(int virtualKey, quint64 eventTime) = 0;
    virtual void keyUp(int virtualKey, quint64 eventTime) = 0;
};

// The keyboard as the check hears it, between the window's key events and the check. The window
// hands it every press and release of a key; it tells its sink the ones the keyboard reports.
class KeySource {
public:
    virtual ~KeySource() = default;

    void setSink(KeySink* sink) { m_sink = sink; }

    virtual void press(int virtualKey, quint64 eventTime) = 0;
    virtual void release(int virtualKey, quint64 eventTime) = 0;

protected:
    [[nodiscard]] KeySink* sink() const { return m_sink; }

private:
    KeySink* m_sink = nullptr;
};

// The real keyboard: the window's key events are what the keyboard reported, every one of them.
class KeyboardKeySource final : public KeySource {
public:
    void press(int virtualKey, quint64 eventTime) override
    {
        if (KeySink* to = sink())
            to->keyDown(virtualKey, eventTime);
    }
    void release(int virtualKey, quint64 eventTime) override
    {
        if (KeySink* to = sink())
            to->keyUp(virtualKey, eventTime);
    }
};

} // namespace keycheck
