// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/testing/wavfile.h"

#include <QFile>
#include <QtEndian>

namespace platform::testing {

namespace {

    // Appends the lowest `size` bytes of `value`, least significant first, as the wave format
    // stores numbers: 0x1234 with size 2 gives 0x34 then 0x12.
    void appendLE(QByteArray& bytes, quint32 value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    }

} // namespace

QByteArray audibleSamples(const WavFormat& format, int frames)
{
    QByteArray samples;
    // One frame holds one sample per channel: 2205 frames of 16-bit mono make 4410 bytes.
    const int bytes = frames * format.frameBytes();
    samples.reserve(bytes);
    for (int i = 0; i < bytes; ++i) {
        // A ramp that skips the silence byte and never makes a float NaN or infinity.
        char value = char(0x11 + (i * 7) % 0x60);
        if (value == format.silence())
            value = 0x7A;
        samples.append(value);
    }
    return samples;
}

QByteArray wavFile(const WavFormat& format, const QByteArray& samples)
{
    QByteArray file("RIFF");
    // The RIFF size counts everything after itself. That is "WAVE" (4), the fmt chunk's header and
    // body (8 + 16) and the data chunk's header (8), so 36 plus the samples.
    appendLE(file, quint32(36 + samples.size()), 4);
    file.append("WAVEfmt ");
    appendLE(file, 16, 4);
    // Format tag 3 is IEEE float and 1 is integer PCM.
    appendLE(file, format.isFloat ? 3 : 1, 2);
    appendLE(file, quint32(format.channels), 2);
    appendLE(file, quint32(format.frequency), 4);
    // Bytes per second: 22050 Hz mono 16-bit gives 44100.
    appendLE(file, quint32(format.frequency * format.frameBytes()), 4);
    appendLE(file, quint32(format.frameBytes()), 2);
    appendLE(file, quint32(format.bits), 2);
    file.append("data");
    appendLE(file, quint32(samples.size()), 4);
    file.append(samples);
    return file;
}

QByteArray wavSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    qsizetype at = 12; // past "RIFF", the size and "WAVE"
    // A chunk's eight-byte header (id and size) must fit before it is read. A file ending inside
    // one yields no data.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (id == "data")
            return bytes.mid(at + 8, size);
        // A chunk of odd size is followed by one pad byte, so the next chunk starts at an even
        // offset.
        at += 8 + size + (size & 1);
    }
    return {};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure, like a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace platform::testing
