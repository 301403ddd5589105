// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/coursetexts.h"

#include "platform/numbertext.h"

#include <algorithm>

namespace stats {

namespace {

    // The introduction is kept as a lesson of number 0; it is no lesson of the list.
    bool isLesson(const record::CourseLesson& lesson) { return lesson.number > 0; }

    // A missing value shows as "—". Otherwise the number text is followed directly by the unit,
    // such as "%" or "/分".
    QString figure(const std::optional<double>& value, QStringView unit)
    {
        return value ? platform::ratioText(*value) + unit.toString() : QStringLiteral("—");
    }

    // Collects the known letters of one hand, in the order of progress.letters, separated by
    // single spaces.
    QString lettersText(const record::CourseProgress& progress, chords::Hand hand)
    {
        QString known;
        for (const record::CourseLetter& letter : progress.letters) {
            if (letter.hand == hand && letter.known())
                known += known.isEmpty() ? QString(letter.letter) : u' ' + QString(letter.letter);
        }
        const QString name
            = hand == chords::Hand::Left ? QStringLiteral("左手") : QStringLiteral("右手");
        // The count comes from the string length: n one-character letters with n−1 spaces make
        // 2n−1 characters. For example, "a s d" is 5 long, and (5+1)/2 gives 3.
        const qsizetype count = known.isEmpty() ? 0 : (known.size() + 1) / 2;
        return count == 0 ? QStringLiteral("%1还没有学会的字母").arg(name)
                          : QStringLiteral("%1已会 %2 个字母:%3").arg(name).arg(count).arg(known);
    }

} // namespace

QStringList courseLessonHeadings()
{
    return { QStringLiteral("课"), QStringLiteral("内容"), QStringLiteral("达到目标"),
        QStringLiteral("最佳正确率"), QStringLiteral("最佳速度"), QStringLiteral("练习次数") };
}

CourseDisplay courseDisplay(const record::CourseProgress& progress, const QDateTime& now)
{
    CourseDisplay shown;
    QList<record::CourseLesson> lessons;
    // Lesson 0 is left out, and the rest are sorted by number whatever order the progress holds
    // them in.
    std::copy_if(
        progress.lessons.cbegin(), progress.lessons.cend(), std::back_inserter(lessons), isLesson);
    std::sort(lessons.begin(), lessons.end(),
        [](const auto& a, const auto& b) { return a.number < b.number; });
    const auto met = std::count_if(
        lessons.cbegin(), lessons.cend(), [](const auto& lesson) { return lesson.met(); });
    const int due = record::dueToday(progress.letters, now);
    // The not-started text is used only when there are neither lessons nor letters; otherwise
    // counts are shown, even when they are zero.
    if (lessons.isEmpty() && progress.letters.isEmpty())
        shown.summary
            = QStringLiteral("还没有开始「双打入门」课程:点键位练习窗口的「双打入门」开始。");
    else
        shown.summary
            = QStringLiteral("「双打入门」:已完成 %1 课(练过 %2 课),今天有 %3 个字母要复习")
                  .arg(met)
                  .arg(lessons.size())
                  .arg(due);
    shown.leftLetters = lettersText(progress, chords::Hand::Left);
    shown.rightLetters = lettersText(progress, chords::Hand::Right);
    for (const record::CourseLesson& lesson : lessons) {
        // The cells follow courseLessonHeadings' column order. An unmet lesson shows 未达到 instead
        // of a time.
        shown.lessons.append({ QString::number(lesson.number), lesson.title,
            lesson.met() ? lesson.metAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                         : QStringLiteral("未达到"),
            figure(lesson.bestAccuracy, u"%"), figure(lesson.bestPerMinute, u"/分"),
            QString::number(lesson.attempts) });
    }
    return shown;
}

} // namespace stats
