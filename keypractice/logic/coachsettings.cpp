#include "keypractice/logic/coachsettings.h"

#include <QSettings>

namespace keypractice {

namespace {

    const QString Group = QStringLiteral("coaching");

    int inRange(const QSettings& settings, const QString& key, int fallback, int low, int high)
    {
        bool ok = false;
        const int value = settings.value(key).toInt(&ok);
        return ok && value >= low && value <= high ? value : fallback;
    }

} // namespace

CoachSettings readCoachSettings(const QString& file)
{
    CoachSettings coach;
    if (file.isEmpty())
        return coach;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(Group);
    coach.verdict = settings.value(QStringLiteral("verdict"), coach.verdict).toBool();
    coach.hintAfterMistake
        = settings.value(QStringLiteral("hint_after_mistake"), coach.hintAfterMistake).toBool();
    coach.togetherMs = inRange(settings, QStringLiteral("together_ms"), coach.togetherMs, 10, 500);
    coach.targetMs = inRange(settings, QStringLiteral("target_ms"), coach.targetMs, 200, 5000);
    return coach;
}

void writeCoachSettings(const QString& file, const CoachSettings& coach)
{
    if (file.isEmpty())
        return;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("verdict"), coach.verdict);
    settings.setValue(QStringLiteral("hint_after_mistake"), coach.hintAfterMistake);
    settings.setValue(QStringLiteral("together_ms"), coach.togetherMs);
    settings.setValue(QStringLiteral("target_ms"), coach.targetMs);
}

} // namespace keypractice
