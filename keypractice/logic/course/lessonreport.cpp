// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/lessonreport.h"

#include "platform/numbertext.h"
#include "report/reporttexts.h"

namespace keypractice {

namespace {

    QString figureText(const std::optional<double>& value)
    {
        // A figure with no value is shown as a dash.
        return value ? platform::ratioText(*value) : QStringLiteral("—");
    }

    QString figuresText(const LessonOutcome& outcome, const LessonGoal& goal)
    {
        // The goal figures are printed as integers next to the measured ones, and the stroke count
        // comes last.
        return QStringLiteral("正确率 %1%(目标 ≥%2%),速度 %3/分(目标 ≥%4/分),共 %5 击")
            .arg(figureText(outcome.accuracy))
            .arg(goal.accuracy)
            .arg(figureText(outcome.perMinute))
            .arg(goal.perMinute)
            .arg(outcome.strokes);
    }

    QString lettersText(const LessonOutcome& outcome)
    {
        QStringList parts;
        // The two parts are joined with 。; the result is empty when no letter was brought in and
        // none is waiting.
        if (!outcome.broughtIn.isEmpty())
            parts << QStringLiteral("本次加入的字母:%1").arg(outcome.broughtIn.join(u' '));
        if (!outcome.waiting.isEmpty())
            parts << QStringLiteral("还没加入:%1(前面的字母达到目标后才加入)")
                         .arg(outcome.waiting.join(u' '));
        return parts.join(QStringLiteral("。"));
    }

    // What to do when the goal was not met: the first thing that kept it.
    QString adviceText(const LessonOutcome& outcome, const LessonGoal& goal)
    {
        // The checks run in order, and the first that applies decides: not finished, then accuracy
        // below the goal, then letters still waiting. A missing accuracy value skips the accuracy
        // check.
        if (!outcome.completed)
            return QStringLiteral("这次没有练完。按 Enter 再练一次本课。");
        if (outcome.accuracy && *outcome.accuracy < goal.accuracy)
            return QStringLiteral("先求准:放慢一点,看清键位再按,和击的两个键一起按下。"
                                  "按 Enter 再练一次本课。");
        if (!outcome.waiting.isEmpty())
            return QStringLiteral("再练一次,让字母都达到目标,剩下的字母就会加入。"
                                  "按 Enter 再练一次本课。");
        // Reached when the attempt was finished, accuracy was not below the goal and nothing is
        // waiting, so the advice turns to speed.
        return QStringLiteral("已经打得很准了,再练一次,试着打得更快一些。按 Enter 再练一次本课。");
    }

} // namespace

QString lessonHeading(const Lesson& lesson)
{
    return QStringLiteral("第 %1 课 %2").arg(lesson.number).arg(lesson.title);
}

// When the goal is not met, `next` gives advice. When it is met, it announces the next lesson, or
// the end of the course when `next` is null.
LessonReport lessonReport(const Lesson& lesson, const LessonOutcome& outcome, const Lesson* next)
{
    LessonReport report;
    report.title = lessonHeading(lesson);
    report.met = outcome.met;
    report.verdict
        = outcome.met ? QStringLiteral("达到目标了!") : QStringLiteral("这次还没有达到目标。");
    report.figures = figuresText(outcome, lesson.goal);
    report.letters = lettersText(outcome);
    if (!outcome.met)
        report.next = adviceText(outcome, lesson.goal);
    else if (next)
        report.next = QStringLiteral("第 %1 课「%2」已经开放。按 Enter 开始下一课。")
                          .arg(next->number)
                          .arg(next->title);
    else
        report.next = QStringLiteral("整个课程都学完了!");
    report.items = outcome.practised;
    // The heading over the practised items comes from report::practisedItemsHeading.
    report.itemsHeading = report::practisedItemsHeading(outcome.practised);
    return report;
}

} // namespace keypractice
