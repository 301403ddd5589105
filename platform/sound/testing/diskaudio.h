// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::testing {

// Sends every playback of the process to SDL's disk driver, which writes exactly the samples
// handed to the device into one file. Must be set up before the first playback of the process.
class DiskAudio {
public:
    enum class Pace {
        Instant, // the device takes samples as fast as it is given them
        RealTime, // the device takes them at the rate of the sound, like a sound card
    };

    DiskAudio(const QString& outputFile, Pace pace);

    // Later playbacks write to `outputFile`, or cannot open the device when it cannot be created.
    void writeTo(const QString& outputFile);
    void setPace(Pace pace);

    [[nodiscard]] bool outputExists() const;
    [[nodiscard]] QByteArray output() const;

private:
    QString m_outputFile;
};

// The number of bytes of `silence` that open `output`. SDL starts a device paused, and its
// thread may write one buffer of silence before the playback unpauses it.
[[nodiscard]] qsizetype leadingSilence(const QByteArray& output, char silence);

} // namespace platform::testing
