// SPDX-License-Identifier: GPL-3.0-or-later
// The progress charts' days: which days a span holds, what each shows, where the lines break, the
// tops of their axes, and each run as a dot at its day and time.
#include "stats/logic/dayseries.h"
#include "stats/logic/progressdisplay.h"

#include <QTest>

using namespace stats;

namespace {

// The tests' fixed today. The expected dates below count from it. The week runs from 2026-02-24 to
// 03-02, which is seven days across February's 28. The month runs from 02-01, which is thirty
// days. The year runs from 2025-03-03, which is 365 days.
const QDate Today(2026, 3, 2);

// A day's value as a table writes it: -1 for none.
double orMinusOne(const std::optional<double>& value) { return value.value_or(-1); }

} // namespace

// The day series are pure functions of summaries and a date, so the test needs no window. It runs
// under a GUI-less main.
class TestDaySeries : public QObject {
    Q_OBJECT
private slots:
    void aSpanEndsToday_data()
    {
        QTest::addColumn<Span>("span");
        QTest::addColumn<QDate>("first");
        // Each span ends on Today, so its first day is the span's length minus one days earlier.
        // For example, 2026-03-02 minus 6 days is 2026-02-24.
        QTest::newRow("week") << Span::Week << QDate(2026, 2, 24);
        QTest::newRow("month") << Span::Month << QDate(2026, 2, 1);
        QTest::newRow("year") << Span::Year << QDate(2025, 3, 3);
    }
    void aSpanEndsToday()
    {
        QFETCH(Span, span);
        QFETCH(QDate, first);
        QCOMPARE(firstDay(Today, span), first);
        // With no summaries, each day of the span must still be present, oldest first. Each day
        // has neither speed nor accuracy and has zero minutes.
        const QList<DayValues> days = dayValues({}, Today, span);
        QCOMPARE(days.size(), spanDays(span));
        QCOMPARE(days.front().day, first);
        QCOMPARE(days.back().day, Today);
        for (const DayValues& day : days) {
            QVERIFY(!day.speed && !day.accuracy);
            QCOMPARE(day.minutes, 0.0);
        }
    }

    // One summary, and what the week shows on its day: -1 for no value, index -1 for a day the
    // week does not show.
    void aDayShowsWhatWasPractised_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("practiceMs");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("accuracy");
        QTest::addColumn<double>("minutes");
        // Yesterday is index 5, because Today is the week's last index, 6. Here 30 items in 120000
        // ms is 2 minutes, which gives 15 per minute, and 30 right of 40 strokes gives 75%.
        QTest::newRow("a day of practice")
            << 1 << 40 << 30 << 30 << 120000 << 5 << 15.0 << 75.0 << 2.0;
        QTest::newRow("today") << 0 << 10 << 10 << 10 << 60000 << 6 << 10.0 << 100.0 << 1.0;
        // Six days ago is index 0. One item in half a minute gives 2.0 per minute, and 1 right of
        // 4 gives 25%.
        QTest::newRow("the span's first day")
            << 6 << 4 << 1 << 1 << 30000 << 0 << 2.0 << 25.0 << 0.5;
        // With time but no items the speed is 0 items a minute, and with no strokes the accuracy
        // is absent. In the other row, strokes without time give an accuracy of 4 of 5 (80%) but
        // no speed, since there are no minutes to divide by.
        QTest::newRow("time but no stroke") << 2 << 0 << 0 << 0 << 30000 << 4 << 0.0 << -1.0 << 0.5;
        QTest::newRow("strokes but no time counted")
            << 2 << 5 << 4 << 4 << 0 << 4 << -1.0 << 80.0 << 0.0;
        // Seven days ago falls before 2026-02-24, and -1 days ago falls after Today. With index -1
        // no day is shown, so the speed, accuracy and minutes columns of these rows are never
        // compared.
        QTest::newRow("before the span") << 7 << 10 << 10 << 10 << 60000 << -1 << 0.0 << 0.0 << 0.0;
        QTest::newRow("after today") << -1 << 10 << 10 << 10 << 60000 << -1 << 0.0 << 0.0 << 0.0;
    }
    void aDayShowsWhatWasPractised()
    {
        QFETCH(int, daysAgo);
        QFETCH(int, strokes);
        QFETCH(int, right);
        QFETCH(int, items);
        QFETCH(int, practiceMs);
        QFETCH(int, index);
        QFETCH(double, speed);
        QFETCH(double, accuracy);
        QFETCH(double, minutes);
        // The brace order is day, strokes, right, items, practiceMs, the same as the named fields
        // used further down.
        const record::DaySummary summary { Today.addDays(-daysAgo), strokes, right, items,
            practiceMs };
        const QList<DayValues> days = dayValues({ summary }, Today, Span::Week);
        QCOMPARE(days.size(), 7);
        // Each day other than index must be empty, and this holds every day when index is -1.
        for (int i = 0; i < days.size(); ++i) {
            const bool shown = i == index;
            QCOMPARE(orMinusOne(days[i].speed), shown ? speed : -1.0);
            QCOMPARE(orMinusOne(days[i].accuracy), shown ? accuracy : -1.0);
            QCOMPARE(days[i].minutes, shown ? minutes : 0.0);
        }
    }

    // A pattern of days, x practised and . not, and the lines drawn: where each starts and how
    // many days it spans.
    void linesBreakOnDaysWithoutPractice_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("lengths");
        // Each run of consecutive x days is one line. For example, "x.xx..x" gives lines at 0, 2
        // and 6 of lengths 1, 2 and 1. A pattern with no x gives no line.
        QTest::newRow("every day") << "xxxxxxx" << QList<int> { 0 } << QList<int> { 7 };
        QTest::newRow("no day") << "......." << QList<int> {} << QList<int> {};
        QTest::newRow("gaps") << "x.xx..x" << QList<int> { 0, 2, 6 } << QList<int> { 1, 2, 1 };
        QTest::newRow("ends without practice")
            << ".xxx.x." << QList<int> { 1, 5 } << QList<int> { 3, 1 };
    }
    void linesBreakOnDaysWithoutPractice()
    {
        QFETCH(QString, pattern);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, lengths);
        QList<record::DaySummary> summaries;
        for (int i = 0; i < pattern.size(); ++i) {
            // Day i: i + 1 items in a minute, every stroke right.
            if (pattern[i] == u'x')
                summaries.append({ firstDay(Today, Span::Week).addDays(i), 10, 10, i + 1, 60000 });
        }
        const QList<DayValues> days = dayValues(summaries, Today, Span::Week);
        // Each practised day has both a speed and an accuracy, so both metrics must break at the
        // same days.
        for (const DayMetric metric : { DayMetric::Speed, DayMetric::Accuracy }) {
            const QList<QList<DayPoint>> lines = lineStretches(days, metric);
            QCOMPARE(lines.size(), starts.size());
            for (int line = 0; line < lines.size(); ++line) {
                QCOMPARE(lines[line].size(), lengths[line]);
                for (int j = 0; j < lengths[line]; ++j) {
                    // A point's day index is its line's start plus its place in the line. On that
                    // day i+1 items in one minute give a speed of i+1, and 10 of 10 right give
                    // 100.
                    const int day = starts[line] + j;
                    QCOMPARE(lines[line][j].day, days[day].day);
                    QCOMPARE(lines[line][j].value, metric == DayMetric::Speed ? day + 1.0 : 100.0);
                }
            }
        }
    }

    // The labels of the date axis, as "position=text" separated by spaces, for today 2026-03-02.
    void dateLabelsNameDaysAtTheirPoints_data()
    {
        QTest::addColumn<Span>("span");
        QTest::addColumn<QString>("labels");
        // Day i's label sits at i + 0.5, the middle of its slot. The week names every day, 0.5
        // being 2/24 and 6.5 being Today.
        QTest::newRow("week") << Span::Week
                              << "0.5=2/24 1.5=2/25 2.5=2/26 3.5=2/27 4.5=2/28 5.5=3/1 6.5=3/2";
        // The month labels every fifth day counted from the span's first day. Position 4.5 is
        // index 4, which is 2/5, and 29.5 is the last index, Today.
        QTest::newRow("month") << Span::Month
                               << "4.5=2/5 9.5=2/10 14.5=2/15 19.5=2/20 24.5=2/25 29.5=3/2";
        // The year names each month at its first day. Position 29.5 is index 29 from 2025-03-03,
        // which is 2025-04-01, and 363.5 is 2026-03-01.
        QTest::newRow("year") << Span::Year
                              << "29.5=4月 59.5=5月 90.5=6月 120.5=7月 151.5=8月 182.5=9月 "
                                 "212.5=10月 243.5=11月 273.5=12月 304.5=1月 335.5=2月 "
                                 "363.5=3月";
    }
    void dateLabelsNameDaysAtTheirPoints()
    {
        QFETCH(Span, span);
        QFETCH(QString, labels);
        QStringList shown;
        for (const AxisLabel& label : dayAxisLabels(Today, span))
            shown << QString::number(label.position) + u'=' + label.text;
        QCOMPARE(shown.join(u' '), labels);
    }

    void theSpanIsSummedUp_data()
    {
        QTest::addColumn<QList<int>>("practiceMs"); // one day each, 30 strokes, 27 right, 30 items
        QTest::addColumn<record::Window>("window");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QList<int> {} << record::Window::KeyPractice
                                 << "最近 30 天没有练习";
        // Two days of 60000 and 120000 ms make 3 minutes. Their 60 items over 3 minutes give 20.0
        // per minute, and 54 right of 60 strokes give 90.0%.
        QTest::newRow("minutes")
            << QList<int> { 60000, 120000 } << record::Window::KeyPractice
            << "最近 30 天练习了 2 天, 共 3 分钟; 平均速度 20.0 个/分, 正确率 90.0%";
        // The 4800000 ms make 80 minutes, written as 1 hour 20 minutes. The 60 items over 80
        // minutes give 0.75, which is written 0.8. The article window counts 字 where key practice
        // counts 个.
        QTest::newRow("hours, article")
            << QList<int> { 3600000, 1200000 } << record::Window::Article
            << "最近 30 天练习了 2 天, 共 1 小时 20 分钟; 平均速度 0.8 字/分, 正确率 90.0%";
        // The 30 items in 25 seconds give 72.0 per minute, and a total under a minute is written
        // in seconds.
        QTest::newRow("under a minute, in seconds")
            << QList<int> { 25000 } << record::Window::KeyPractice
            << "最近 30 天练习了 1 天, 共 25 秒; 平均速度 72.0 个/分, 正确率 90.0%";
        // The 59600 ms is written as 1 minute, yet the speed uses the exact time: 30 items over
        // 0.9933 minutes gives 30.2.
        QTest::newRow("a minute, rounded")
            << QList<int> { 59600 } << record::Window::KeyPractice
            << "最近 30 天练习了 1 天, 共 1 分钟; 平均速度 30.2 个/分, 正确率 90.0%";
        // With no time counted the speed is left out of the text, and only the accuracy follows
        // the duration.
        QTest::newRow("strokes but no time counted")
            << QList<int> { 0 } << record::Window::KeyPractice
            << "最近 30 天练习了 1 天, 共 0 秒, 正确率 90.0%";
    }
    void theSpanIsSummedUp()
    {
        QFETCH(QList<int>, practiceMs);
        QFETCH(record::Window, window);
        QFETCH(QString, text);
        QList<record::DaySummary> days;
        for (int i = 0; i < practiceMs.size(); ++i)
            days.append({ Today.addDays(-i), 30, 27, 30, practiceMs[i] });
        QCOMPARE(totalsText(spanTotals(days), Span::Month, window), text);
    }

    void theAccuracyAxisStartsBelowTheLowestDay_data()
    {
        QTest::addColumn<QList<double>>("accuracies"); // consecutive days
        QTest::addColumn<double>("bottom");
        // Each expected bottom is the lowest accuracy less 5, rounded down to a multiple of 10 and
        // never below 0. For example, 92.5 gives 87.5, so 80; 100 gives 90; 0 gives 0. With no day
        // the bottom is 0.
        QTest::newRow("no day") << QList<double> {} << 0.0;
        QTest::newRow("all perfect") << QList<double> { 100, 100 } << 90.0;
        QTest::newRow("good days") << QList<double> { 97, 92.5 } << 80.0;
        QTest::newRow("just above a multiple of 10") << QList<double> { 95, 85.5 } << 80.0;
        QTest::newRow("a bad day") << QList<double> { 95, 41 } << 30.0;
        QTest::newRow("nothing right") << QList<double> { 0, 90 } << 0.0;
    }
    void theAccuracyAxisStartsBelowTheLowestDay()
    {
        QFETCH(QList<double>, accuracies);
        QFETCH(double, bottom);
        QList<QList<DayPoint>> lines;
        // All accuracies go into one line ending on Today. The line is only created at i == 0, so
        // an empty list gives no line at all.
        for (int i = 0; i < accuracies.size(); ++i) {
            if (i == 0)
                lines.append(QList<DayPoint> {});
            lines.back().append({ Today.addDays(i - accuracies.size() + 1), accuracies[i] });
        }
        QCOMPARE(accuracyAxisBottom(lines), bottom);
    }

    void axesEndOnRoundNumbers_data()
    {
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("top");
        // The least value is a floor, so 0 and 7 both give 10. A value already round stays as it
        // is. The other rows give: 101 gives 150, 73 gives 80, 2100 gives 2500, 0.27 gives 0.3,
        // and 0 with no least gives 1.
        QTest::newRow("nothing yet") << 0.0 << 10.0 << 10.0;
        QTest::newRow("below the least") << 7.0 << 10.0 << 10.0;
        QTest::newRow("round already") << 100.0 << 10.0 << 100.0;
        QTest::newRow("just above a round number") << 101.0 << 10.0 << 150.0;
        QTest::newRow("between") << 73.0 << 10.0 << 80.0;
        QTest::newRow("thousands") << 2100.0 << 10.0 << 2500.0;
        QTest::newRow("below one") << 0.27 << 0.0 << 0.3;
        QTest::newRow("no value and no least") << 0.0 << 0.0 << 1.0;
    }
    void axesEndOnRoundNumbers()
    {
        QFETCH(double, highest);
        QFETCH(double, least);
        QFETCH(double, top);
        QCOMPARE(axisTop(highest, least), top);
    }

    // A run lies at its day and the time of day it began, local time; runs outside the span, or
    // without the chart's figure, are not drawn. The axes reach the runs too: a quick run above
    // the days' speeds, a poor one below their accuracy.
    void eachRunIsADotAtItsTime()
    {
        // A run time at noon or any hour on a local day, converted to UTC in the same way the run
        // rows store it.
        const auto at = [](int daysAgo, int hour) {
            return QDateTime(Today.addDays(-daysAgo), QTime(hour, 0)).toUTC();
        };
        // Each point holds a start time, an optional speed and an accuracy. The run 40 days ago is
        // outside the 30-day month, and the run today has no speed.
        const QList<record::RunPoint> runs { { at(40, 12), 30.0, 90.0 }, { at(1, 6), 120.0, 40.0 },
            { at(0, 18), std::nullopt, 95.0 } };
        record::DaySummary yesterday;
        yesterday.day = Today.addDays(-1);
        yesterday.strokes = 10;
        yesterday.right = 9;
        yesterday.items = 9;
        yesterday.practiceMs = 60000;
        const ProgressDisplay shown
            = progressDisplay({ yesterday }, runs, Today, Span::Month, record::Window::KeyPractice);
        // Yesterday is index 28 of the month, and 06:00 is a quarter of its day, giving 28.25. The
        // run today at 18:00 sits at 29 + 0.75. The speedless run appears on the accuracy chart
        // only.
        QCOMPARE(shown.speed.runs, (QList<QPointF> { { 28.25, 120 } }));
        QCOMPARE(shown.accuracy.runs, (QList<QPointF> { { 28.25, 40 }, { 29.75, 95 } }));
        QVERIFY(shown.minutes.runs.isEmpty());
        // Yesterday's speed is 9 per minute, but the run's 120 raises the top to 150. Its 40%
        // accuracy, less 5, brings the bottom down to 30 where yesterday's 90% alone gives 80.
        QCOMPARE(shown.speed.top, 150.0);
        QCOMPARE(shown.accuracy.bottom, 30.0);
    }
};

QTEST_GUILESS_MAIN(TestDaySeries)
#include "tst_dayseries.moc"
