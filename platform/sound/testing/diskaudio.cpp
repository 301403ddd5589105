// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/testing/diskaudio.h"

#include <QFile>

namespace platform::testing {

DiskAudio::DiskAudio(const QString& outputFile, Pace pace)
{
    // SDL reads these variables when its audio starts, so they must be set before the first
    // playback.
    qputenv("SDL_AUDIODRIVER", "disk");
    writeTo(outputFile);
    setPace(pace);
}

void DiskAudio::writeTo(const QString& outputFile)
{
    m_outputFile = outputFile;
    // The name in the system's local encoding, as SDL opens the file.
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputFile));
}

void DiskAudio::setPace(Pace pace)
{
    // A delay of 0 lets the driver write without waiting; unsetting it leaves the driver's own
    // pacing.
    if (pace == Pace::Instant)
        qputenv("SDL_DISKAUDIODELAY", "0");
    else
        qunsetenv("SDL_DISKAUDIODELAY");
}

bool DiskAudio::outputExists() const { return QFile::exists(m_outputFile); }

QByteArray DiskAudio::output() const
{
    QFile file(m_outputFile);
    // An output not yet written, or one that cannot be opened, reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qsizetype leadingSilence(const QByteArray& output, char silence)
{
    qsizetype count = 0;
    // All-silence output counts its whole size.
    while (count < output.size() && output[count] == silence)
        ++count;
    return count;
}

} // namespace platform::testing
