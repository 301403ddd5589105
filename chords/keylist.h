// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace chords {

// The keys of one stroke as virtual-key codes, in the order struck, held in place. A stroke has
// at most Capacity keys: a run stops taking keys at its held-keys limit long before. Lists of
// them are made, copied and compared after every stroke, so they are plain bytes and never
// allocate.
class KeyList {
public:
    static constexpr qsizetype Capacity = 15;

    KeyList() = default;
    KeyList(std::initializer_list<quint8> keys) { append(keys.begin(), qsizetype(keys.size())); }

    // A key beyond Capacity is not kept.
    void append(quint8 key)
    {
        Q_ASSERT(m_size < Capacity);
        if (m_size < Capacity)
            m_keys[m_size++] = key;
    }
    void append(const quint8* keys, qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i)
            append(keys[i]);
    }
    void clear() { *this = {}; }

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    [[nodiscard]] bool contains(quint8 key) const
    {
        return std::find(begin(), end(), key) != end();
    }
    [[nodiscard]] quint8 operator[](qsizetype i) const { return m_keys[size_t(i)]; }
    [[nodiscard]] const quint8* constData() const { return m_keys.data(); }
    [[nodiscard]] const quint8* data() const { return m_keys.data(); }
    [[nodiscard]] const quint8* begin() const { return m_keys.data(); }
    [[nodiscard]] const quint8* end() const { return m_keys.data() + m_size; }

    // The keys of `first`, then those of `then`.
    friend KeyList operator+(KeyList first, const KeyList& then)
    {
        first.append(then.data(), then.size());
        return first;
    }

    // The places past the size stay 0, so that equal lists are equal bytes.
    friend bool operator==(const KeyList&, const KeyList&) = default;

private:
    std::array<quint8, Capacity> m_keys {};
    quint8 m_size = 0;
};

// The keys' names as the learner reads them on the caps, in the given order, joined by
// `separator` and leaving out 0: "J+K". Appended to `text`, which the key path keeps and reuses.
void appendKeysText(QString& text, std::span<const quint8> keys, QStringView separator = u"+");
[[nodiscard]] QString keysText(std::span<const quint8> keys, QStringView separator = u"+");
[[nodiscard]] inline QString keysText(const KeyList& keys, QStringView separator = u"+")
{
    return keysText(std::span<const quint8>(keys.begin(), keys.end()), separator);
}
inline void appendKeysText(QString& text, const KeyList& keys, QStringView separator = u"+")
{
    appendKeysText(text, std::span<const quint8>(keys.begin(), keys.end()), separator);
}

} // namespace chords
