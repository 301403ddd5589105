// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::testing {

struct WavFormat {
    int frequency = 22050;
    int channels = 1;
    int bits = 16; // 8 is unsigned, 16 and 32 signed, 32 with isFloat IEEE float
    bool isFloat = false;

    [[nodiscard]] int frameBytes() const { return bits / 8 * channels; }
    [[nodiscard]] char silence() const { return bits == 8 ? char(0x80) : char(0); }
};

// `frames` frames of a sound in `format` in which no byte is silence, so that any sample lost,
// moved or altered on its way shows.
[[nodiscard]] QByteArray audibleSamples(const WavFormat& format, int frames);

// A whole wave file holding `samples`.
[[nodiscard]] QByteArray wavFile(const WavFormat& format, const QByteArray& samples);

// The bytes of the "data" chunk of the wave file at `path`, read without SDL; empty when there
// is none.
[[nodiscard]] QByteArray wavSamples(const QString& path);

[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace platform::testing
