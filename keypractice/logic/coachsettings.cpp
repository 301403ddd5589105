// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/coachsettings.h"

#include "platform/settingsfile.h"

namespace keypractice {

namespace {

    // All four options live under this group. The writer sets only these keys and leaves the rest
    // of the file alone.
    const QString Group = QStringLiteral("coaching");

    // A value as QSettings turns its text into a truth: empty, "0" and "false" are false.
    bool truth(const QString& text, bool fallback)
    {
        // A null text means the key is absent, so the current default stays. A key that is present
        // but empty reads as false.
        if (text.isNull())
            return fallback;
        return !(text.isEmpty() || text == QLatin1String("0")
            || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }

    int inRange(const QString& text, int fallback, int low, int high)
    {
        bool ok = false;
        // Spaces around the number are allowed. Text that is not an integer, or lies outside
        // low..high, falls back; for example together_ms "5" against 10..500 keeps the default.
        const int value = text.trimmed().toInt(&ok);
        return ok && value >= low && value <= high ? value : fallback;
    }

    QString truthText(bool value)
    {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }

    QString readError(const QString& error)
    {
        return QStringLiteral("练习选项文件无法读取,本次使用默认选项,选项的改动也不会保存.\n")
            + error;
    }

} // namespace

CoachSettingsRead readCoachSettings(const QString& file)
{
    CoachSettings coach;
    // An empty path means settings are not kept: the defaults, with no message.
    if (file.isEmpty())
        return coach;
    const platform::SettingsRead read = platform::readSettingsFile(file);
    // The message puts the learner's line before the reader's own text. The caller then holds the
    // defaults.
    if (!read.ok())
        return platform::Failure { readError(read.message()) };
    const platform::SettingsFile& settings = read.value();
    coach.verdict = truth(settings.value(Group, QStringLiteral("verdict")), coach.verdict);
    coach.hintAfterMistake = truth(
        settings.value(Group, QStringLiteral("hint_after_mistake")), coach.hintAfterMistake);
    coach.togetherMs
        = inRange(settings.value(Group, QStringLiteral("together_ms")), coach.togetherMs, 10, 500);
    coach.targetMs
        = inRange(settings.value(Group, QStringLiteral("target_ms")), coach.targetMs, 200, 5000);
    return coach;
}

platform::SaveResult writeCoachSettings(const QString& file, const CoachSettings& coach)
{
    if (file.isEmpty())
        return {};
    // Read afresh, so that what else the file holds stays.
    platform::SettingsRead read = platform::readSettingsFile(file);
    // A read failure stops the save before anything is written.
    if (!read.ok())
        return platform::Failure { QStringLiteral("练习选项无法保存.\n") + read.message() };
    platform::SettingsFile& settings = read.value();
    settings.setValue(
        Group, QStringLiteral("hint_after_mistake"), truthText(coach.hintAfterMistake));
    settings.setValue(Group, QStringLiteral("target_ms"), QString::number(coach.targetMs));
    settings.setValue(Group, QStringLiteral("together_ms"), QString::number(coach.togetherMs));
    settings.setValue(Group, QStringLiteral("verdict"), truthText(coach.verdict));
    // The write's own message is prefixed the same way as a read failure's, so both reach the
    // learner in one form.
    if (const platform::SaveResult saved = platform::writeSettingsFile(file, settings); !saved.ok())
        return platform::Failure { QStringLiteral("练习选项无法保存.\n") + saved.message() };
    return {};
}

} // namespace keypractice
