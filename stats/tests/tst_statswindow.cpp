// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics window shows of a record: the progress charts, the heat map, the weakest
// letters and confusions, the runs with their strokes, and what it says when there is nothing to
// show or the record cannot be read.
#include "record/recordfile.h"
#include "record/testing/generatedrecord.h"
#include "stats/logic/heatmap.h"
#include "stats/window/heatkeyboard.h"
#include "statsfixture.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>

using record::StoredStroke;
using record::Window;

namespace {

// Builds a run's strokes as `count` identical copies of one stroke made by the fixture. Tests join
// several such lists with + so that one run mixes right and wrong strokes, or quick and slow ones.
QList<StoredStroke> strokes(
    int count, const QString& expected, const QString& typed, qint64 reactionMs)
{
    return QList<StoredStroke>(count, StatsFixture::stroke(expected, typed, reactionMs));
}

// The series must be a line or scatter series, since it is cast to QXYSeries without a check. Area
// series, like the minutes bars, are read through upperSeries instead.
QList<QPointF> pointsOf(const QAbstractSeries* series)
{
    return static_cast<const QXYSeries*>(series)->points();
}

// A chart's series of one kind: the lines of its days, or the dots of its runs.
QList<QAbstractSeries*> seriesOf(const QChartView* chart, QAbstractSeries::SeriesType type)
{
    QList<QAbstractSeries*> found;
    // Keeps the chart's own order of series. chartsShowEachRunAsADot relies on this when it checks
    // that the run dots come first, which means they are drawn beneath the day lines.
    for (QAbstractSeries* series : chart->chart()->series()) {
        if (series->type() == type)
            found.append(series);
    }
    return found;
}

QList<QAbstractSeries*> linesOf(const QChartView* chart)
{
    // Day lines are drawn as separate line series, one per unbroken stretch of practised days. So
    // the count of these series tells how many gaps split the practice.
    return seriesOf(chart, QAbstractSeries::SeriesTypeLine);
}

QString cell(const QTableView* table, int row, int column)
{
    // Reads the display text of one cell. An index outside the model is invalid and yields an
    // empty string rather than failing.
    return table->model()->index(row, column).data().toString();
}

QStringList column(const QTableView* table, int columnIndex)
{
    QStringList cells;
    // Reads every row the model holds now. For a paged list this is only the pages already loaded,
    // not the whole record.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells << cell(table, row, columnIndex);
    return cells;
}

QString axisTitle(const QChartView* chart, Qt::Orientation orientation)
{
    // Takes the first axis of that orientation, so the chart must have at least one axis that way.
    // An empty list here would make front() invalid.
    return chart->chart()->axes(orientation).front()->titleText();
}

// Whether two colours are alike within the shading of a key's face.
bool alike(const QColor& a, const QColor& b)
{
    // Each channel may differ by up to 40, so shading and edge blending on the key face still
    // match. For example, (200,100,50) and (230,120,80) are alike, while a red of 241 against 200
    // is not.
    return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40
        && std::abs(a.blue() - b.blue()) <= 40;
}

} // namespace

// Every slot builds its own StatsFixture, so each test starts from a fresh record and window.
// Data-driven slots run once per row of their _data twin.
class TestStatsWindow : public QObject {
    Q_OBJECT
private slots:
    void theWindowIsATitledResizableWindow()
    {
        StatsFixture fixture;
        stats::StatsWindow& window = fixture.open();
        QVERIFY(window.isWindow());
        QCOMPARE(window.windowTitle(), QStringLiteral("练习记录"));
        // Unequal minimum and maximum sizes are what make the window resizable. Equal sizes would
        // fix it at one size.
        QVERIFY(window.minimumSize() != window.maximumSize());
        // Never larger than the screen has room for, whatever its scale.
        const QRect room = window.screen()->availableGeometry();
        QVERIFY2(window.frameGeometry().width() <= room.width()
                && window.frameGeometry().height() <= room.height(),
            qPrintable(QStringLiteral("%1x%2 on %3x%4")
                           .arg(window.frameGeometry().width())
                           .arg(window.frameGeometry().height())
                           .arg(room.width())
                           .arg(room.height())));
        // The tab order matters beyond this test. Other slots pick the heat map by index 1 and the
        // runs list by index 3.
        const QStringList tabs { "进度", "键盘热图", "薄弱字母", "练习列表", "键盘检测",
            "双打入门" };
        auto* tabWidget = fixture.control<QTabWidget>(QStringLiteral("tabs"));
        QCOMPARE(tabWidget->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(tabWidget->tabText(i), tabs[i]);
    }

    // Two days of key practice, two days apart; each chart has a point or bar on those days
    // only, at the day's place in the span.
    void chartsShowTheDaysPractised_data()
    {
        // Each row names the span's option button and the number of days that span shows on the
        // date axis.
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("days");
        QTest::newRow("7 days") << "optWeek" << 7;
        QTest::newRow("30 days") << "optMonth" << 30;
        QTest::newRow("365 days") << "optYear" << 365;
    }
    void chartsShowTheDaysPractised()
    {
        QFETCH(QString, option);
        QFETCH(int, days);
        StatsFixture fixture;
        // Two days ago: 8 of 10 right in a minute; today: 10 right in half a minute.
        fixture.practise(2, strokes(8, "ab", "ab", 400) + strokes(2, "ab", "qb", 400), 60);
        fixture.practise(0, strokes(10, "ab", "ab", 400), 30);
        fixture.open();
        fixture.control<QAbstractButton>(option)->click();

        // Each day fills one unit slot, today is slot days-1, and a point sits at its slot's
        // middle. For the week, days=7 puts two days ago at 7-3+0.5=4.5 and today at 6.5.
        const qreal twoDaysAgo = days - 3 + 0.5, today = days - 1 + 0.5;
        auto* speed = fixture.control<QChartView>(QStringLiteral("chartSpeed"));
        const QList<QAbstractSeries*> speedLines = linesOf(speed);
        QCOMPARE(speedLines.size(), 2); // the day between breaks the line
        // Two days ago has 8 right strokes in 60 s, which is 8 a minute. Today has 10 in 30 s,
        // which is 20 a minute. Accuracy is 8 of 10, 80%, then 10 of 10, 100%.
        QCOMPARE(pointsOf(speedLines[0]), (QList<QPointF> { { twoDaysAgo, 8 } }));
        QCOMPARE(pointsOf(speedLines[1]), (QList<QPointF> { { today, 20 } }));

        auto* accuracy = fixture.control<QChartView>(QStringLiteral("chartAccuracy"));
        const QList<QAbstractSeries*> accuracyLines = linesOf(accuracy);
        QCOMPARE(accuracyLines.size(), 2);
        QCOMPARE(pointsOf(accuracyLines[0]), (QList<QPointF> { { twoDaysAgo, 80 } }));
        QCOMPARE(pointsOf(accuracyLines[1]), (QList<QPointF> { { today, 100 } }));

        // Bars: four points a day, the top two at the day's minutes.
        auto* minutes = fixture.control<QChartView>(QStringLiteral("chartMinutes"));
        QCOMPARE(minutes->chart()->series().size(), 1);
        auto* bars = static_cast<QAreaSeries*>(minutes->chart()->series().front());
        // The bar outline has four points a day: rise, top, top, fall. Points 1 and 2 are the top,
        // at the day's minutes: 60 s gives 1.0 and 30 s gives 0.5.
        const QList<QPointF> outline = bars->upperSeries()->points();
        QCOMPARE(outline.size(), days * 4);
        for (int day = 0; day < days; ++day) {
            const qreal height = day == days - 3 ? 1.0 : day == days - 1 ? 0.5 : 0.0;
            QCOMPARE(outline[day * 4 + 1].y(), height);
            QCOMPARE(outline[day * 4 + 2].y(), height);
            // The top corners lie strictly inside the day's slot, so neighbouring bars never touch
            // and each stays on its own day.
            QVERIFY(outline[day * 4 + 1].x() > day && outline[day * 4 + 2].x() < day + 1);
        }

        const auto* dates = static_cast<QCategoryAxis*>(speed->chart()->axes(Qt::Horizontal)[0]);
        // The axis ends at `days`, so the slots 0 to days-1 fill the whole span.
        QCOMPARE(dates->max(), qreal(days));
        QCOMPARE(axisTitle(speed, Qt::Horizontal), QStringLiteral("日期"));
        QCOMPARE(axisTitle(speed, Qt::Vertical), QStringLiteral("速度 (个/分)"));
        QCOMPARE(axisTitle(accuracy, Qt::Vertical), QStringLiteral("正确率 (%)"));
        QCOMPARE(axisTitle(minutes, Qt::Vertical), QStringLiteral("练习时间 (分钟)"));
        // The hint for an empty record stays hidden once any practice exists.
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isHidden());
    }

    // Each run is a dot at its day and time, under the day's line: three runs today, one of
    // them alone in the morning, and one two days ago.
    void chartsShowEachRunAsADot()
    {
        StatsFixture fixture;
        // One run two days ago and two runs today. Each run is 60 s or 30 s long, and the dots
        // carry each run's own speed.
        fixture.practise(2, strokes(10, "ab", "ab", 400), 60);
        fixture.practise(0, strokes(4, "ab", "ab", 400), 60);
        fixture.practise(0, strokes(2, "ab", "qb", 400), 30);
        fixture.open();
        fixture.control<QAbstractButton>(QStringLiteral("optWeek"))->click();
        auto* speed = fixture.control<QChartView>(QStringLiteral("chartSpeed"));
        const QList<QAbstractSeries*> runs = seriesOf(speed, QAbstractSeries::SeriesTypeScatter);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0]->name(), QStringLiteral("runs"));
        // At noon, as practised; each run's own speed.
        const QList<QPointF> dots = pointsOf(runs[0]);
        // Dots come in time order. The run from two days ago sits at 7-3+0.5=4.5, and both of
        // today's runs sit at 6.5, the same day's middle.
        QCOMPARE(dots.size(), 3);
        QCOMPARE(dots[0].x(), 4.5);
        QCOMPARE(dots[1].x(), 6.5);
        QCOMPARE(dots[2].x(), 6.5);
        QCOMPARE(speed->chart()->series().front(), runs[0]); // drawn first: under the lines
        auto* accuracy = fixture.control<QChartView>(QStringLiteral("chartAccuracy"));
        QCOMPARE(
            pointsOf(seriesOf(accuracy, QAbstractSeries::SeriesTypeScatter).value(0)).size(), 3);
        auto* minutes = fixture.control<QChartView>(QStringLiteral("chartMinutes"));
        QVERIFY(seriesOf(minutes, QAbstractSeries::SeriesTypeScatter).isEmpty());
    }

    // The article window's practice is apart from key practice's, in characters a minute.
    void theWindowChoiceShowsThatWindowsPractice()
    {
        StatsFixture fixture;
        fixture.practise(0, strokes(10, "ab", "ab", 400), 60);
        // The same day holds 10 key-practice strokes and 5 article strokes, each set in 60 s. So
        // the speed reads 10 for key practice and 5 once the article window is chosen.
        fixture.practise(0, strokes(5, "cd", "cd", 400), 60, Window::Article);
        fixture.open();
        auto* speed = fixture.control<QChartView>(QStringLiteral("chartSpeed"));
        QCOMPARE(pointsOf(linesOf(speed)[0]).back().y(), 10.0);
        fixture.control<QAbstractButton>(QStringLiteral("optArticle"))->click();
        // The choice is held in the window model's display settings. The charts, the axis unit and
        // the letters table all follow it.
        QCOMPARE(fixture.window->model().display().window, Window::Article);
        QCOMPARE(pointsOf(linesOf(speed)[0]).back().y(), 5.0);
        QCOMPARE(axisTitle(speed, Qt::Vertical), QStringLiteral("速度 (字/分)"));
        auto* letters = fixture.control<QTableView>(QStringLiteral("lettersTable"));
        // Only the article run's letters remain, so key practice's a and b drop out of the table.
        QCOMPARE(column(letters, 0), (QStringList { "c", "d" }));
    }

    // Left a: always right and quick; left c: half wrong and slow; right b: always right, in
    // between; d and j: too few strokes.
    void heatMapColoursEachLettersKey_data()
    {
        // The strokes give letter a four quick right strikes at 300 ms and letter c four slow
        // strikes at 900 ms, half of them wrong. Letters d and j get two strikes each, which the
        // rows expect to be too few to judge. So the judging threshold lies above two and at most
        // four.
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<platform::Rgb>("colour");
        const QString left = QStringLiteral("optLeftHand"), right = QStringLiteral("optRightHand");
        const QString accuracy = QStringLiteral("optAccuracy");
        const QString time = QStringLiteral("optMeanTime");
        QTest::newRow("accuracy: left a") << left << accuracy << QChar(u'a') << stats::HeatGood;
        QTest::newRow("accuracy: left c") << left << accuracy << QChar(u'c') << stats::HeatWeak;
        QTest::newRow("accuracy: left d, too few")
            << left << accuracy << QChar(u'd') << stats::HeatNoData;
        QTest::newRow("accuracy: left z, never struck")
            << left << accuracy << QChar(u'z') << stats::HeatNoData;
        QTest::newRow("accuracy: right b") << right << accuracy << QChar(u'b') << stats::HeatGood;
        QTest::newRow("accuracy: right a, never by that hand")
            << right << accuracy << QChar(u'a') << stats::HeatNoData;
        QTest::newRow("time: left a, the fastest")
            << left << time << QChar(u'a') << stats::HeatGood;
        QTest::newRow("time: left c, the slowest")
            << left << time << QChar(u'c') << stats::HeatWeak;
        // Alone among the right hand's judged letters, b takes the good colour under mean time.
        // The rows thus expect time colours to be ranked within the chosen hand.
        QTest::newRow("time: right b, alone") << right << time << QChar(u'b') << stats::HeatGood;
        QTest::newRow("time: right j, too few")
            << right << time << QChar(u'j') << stats::HeatNoData;
    }
    void heatMapColoursEachLettersKey()
    {
        QFETCH(QString, hand);
        QFETCH(QString, metric);
        QFETCH(QChar, letter);
        QFETCH(platform::Rgb, colour);
        StatsFixture fixture;
        fixture.practise(0,
            strokes(4, "ab", "ab", 300) + strokes(2, "cb", "cb", 900) + strokes(2, "cb", "qb", 900)
                + strokes(2, "dj", "dj", 500),
            60);
        fixture.open();
        // Index 1 is the heat map tab, as checked in theWindowIsATitledResizableWindow. The hand
        // and metric buttons are clicked only after it is shown.
        fixture.control<QTabWidget>(QStringLiteral("tabs"))->setCurrentIndex(1);
        fixture.control<QAbstractButton>(hand)->click();
        fixture.control<QAbstractButton>(metric)->click();

        auto* keyboard = fixture.control<stats::HeatKeyboard>(QStringLiteral("heatKeyboard"));
        QCOMPARE(keyboard->keyColour(letter), ui::toColour(colour));
        // The key is drawn in that colour, on the letter's own key: its face, left of the legend.
        const QImage picture = keyboard->grab().toImage();
        const QRectF key = keyboard->letterKeyRect(letter);
        const QPoint face(
            qRound(key.left() + key.width() * 0.2), qRound(key.top() + key.height() * 0.7));
        // The key rectangle is in logical pixels, while the grabbed image is in device pixels. So
        // the point is scaled: at a ratio of 2, logical (10,20) reads pixel (20,40).
        const QColor drawn = picture.pixelColor(face * picture.devicePixelRatio());
        QVERIFY2(alike(drawn, ui::toColour(colour)), qPrintable(drawn.name()));
    }

    void weakestLettersAndConfusionsAreListed()
    {
        StatsFixture fixture;
        // These are the same strokes as the heat map test. Letter c is struck 4 times with 2 wrong
        // at 900 ms, and letter a is struck 4 times, all right, at 300 ms.
        fixture.practise(0,
            strokes(4, "ab", "ab", 300) + strokes(2, "cb", "cb", 900) + strokes(2, "cb", "qb", 900)
                + strokes(2, "dj", "dj", 500),
            60);
        fixture.open();
        auto* letters = fixture.control<QTableView>(QStringLiteral("lettersTable"));
        // The weakest judged letters come first, and the letters too seldom struck to judge come
        // last.
        QCOMPARE(column(letters, 0), (QStringList { "c", "b", "a", "d", "j" }));
        QCOMPARE(column(letters, 1), (QStringList { "左手", "右手", "左手", "左手", "右手" }));
        QCOMPARE(cell(letters, 0, 3), QStringLiteral("4"));
        QCOMPARE(cell(letters, 0, 4), QStringLiteral("50.0%"));
        // Row c shows 4 strikes, 2 of 4 right as 50.0%, and a mean reaction of 900 ms.
        QCOMPARE(cell(letters, 0, 5), QStringLiteral("900"));
        QCOMPARE(cell(letters, 0, 6), QStringLiteral("20"));
        // The last two were struck too seldom to judge, and are greyed.
        const auto dimmed = [&](int row) {
            // Greying is read from a custom role, one past Qt::UserRole, on the letter's cell
            // rather than from its text.
            return letters->model()->index(row, 0).data(Qt::UserRole + 1).toBool();
        };
        QVERIFY(!dimmed(2));
        QVERIFY(dimmed(3) && dimmed(4));

        auto* confusions = fixture.control<QTableView>(QStringLiteral("confusionsTable"));
        QCOMPARE(confusions->model()->rowCount(), 1);
        QCOMPARE(cell(confusions, 0, 0), QStringLiteral("左手"));
        // The only wrong stroke types q for c, so there is one confusion row: on the left hand,
        // counted twice.
        QCOMPARE(cell(confusions, 0, 1), QStringLiteral("把 c 打成 q"));
        QCOMPARE(cell(confusions, 0, 2), QStringLiteral("2"));
    }

    void runsAreListedLatestFirstWithTheirStrokes()
    {
        StatsFixture fixture;
        // Yesterday's run has 3 right strokes. Today's run has 2 strokes, cd typed as cx at 700 ms
        // being the wrong one.
        fixture.practise(1, strokes(3, "ab", "ab", 400), 30);
        fixture.practise(0, strokes(1, "ab", "ab", 400) + strokes(1, "cd", "cx", 700), 20);
        fixture.open();
        auto* runs = fixture.control<QTableView>(QStringLiteral("runsTable"));
        QCOMPARE(runs->model()->rowCount(), 2);
        const QString noon = QStringLiteral(" 12:00");
        // Runs are dated at noon, their practice time, and the newest run is listed first.
        QCOMPARE(cell(runs, 0, 0), StatsFixture::Today.toString(Qt::ISODate) + noon);
        QCOMPARE(cell(runs, 1, 0), StatsFixture::Today.addDays(-1).toString(Qt::ISODate) + noon);
        QCOMPARE(cell(runs, 0, 1), QStringLiteral("键位练习 · 双手"));
        QCOMPARE(cell(runs, 0, 7), QStringLiteral("1%"));
        QCOMPARE(cell(runs, 0, 9), QStringLiteral("完成"));
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("runCountLabel"))->text(),
            QStringLiteral("共 2 次练习, 最近的在前."));

        auto* strokesTable = fixture.control<QTableView>(QStringLiteral("strokesTable"));
        // The strokes table stays empty until a run is chosen, then shows that run's strokes.
        QCOMPARE(strokesTable->model()->rowCount(), 0);
        runs->selectRow(0);
        QCOMPARE(strokesTable->model()->rowCount(), 2);
        QCOMPARE(cell(strokesTable, 1, 0), QStringLiteral("2"));
        QCOMPARE(cell(strokesTable, 1, 1), QStringLiteral("20.0s"));
        QCOMPARE(cell(strokesTable, 1, 2), QStringLiteral("cd"));
        QCOMPARE(cell(strokesTable, 1, 3), QStringLiteral("cx"));
        QCOMPARE(cell(strokesTable, 1, 4), QStringLiteral("错"));
        // Row 1 is today's second stroke: numbered 2, timed at 20.0s, expecting cd, typed cx,
        // marked wrong, with a 700 ms reaction.
        QCOMPARE(cell(strokesTable, 1, 6), QStringLiteral("700"));
        runs->selectRow(1);
        // Choosing yesterday's run replaces the rows with its 3 strokes.
        QCOMPARE(strokesTable->model()->rowCount(), 3);
    }

    // A long list opens with its latest page; scrolling to its end reads the next.
    void aLongListIsReadAsItScrolls()
    {
        StatsFixture fixture;
        // An empty message means the record was generated without error.
        QCOMPARE(record::testing::generateRecord(
                     fixture.folder.recordPath(), { 3, 150, 1, StatsFixture::Today, false, 3 })
                     .message(),
            QString());
        fixture.open();
        fixture.control<QTabWidget>(QStringLiteral("tabs"))->setCurrentIndex(3);
        auto* runs = fixture.control<QTableView>(QStringLiteral("runsTable"));
        // Only the first page of 200 rows is loaded, while the count label tells the full 450.
        QCOMPARE(runs->model()->rowCount(), 200);
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("runCountLabel"))->text(),
            QStringLiteral("共 450 次练习, 最近的在前."));
        for (const int rows : { 400, 450 }) {
            // Lets the view lay out the new rows, so the scroll bar's maximum reaches the new
            // bottom before it is dragged there. Each drag to the end loads one more page, first
            // to 400 rows and then to all 450.
            QCoreApplication::processEvents(); // the view lays out the rows it was given
            runs->verticalScrollBar()->setValue(runs->verticalScrollBar()->maximum());
            QCOMPARE(runs->model()->rowCount(), rows);
        }
        QCOMPARE(
            cell(runs, 449, 0).left(10), StatsFixture::Today.addDays(-2).toString(Qt::ISODate));
    }

    void anEmptyRecordShowsEmptyChartsWithAHint()
    {
        StatsFixture fixture;
        fixture.open();
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isVisible());
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))
                    ->text()
                    .startsWith(QStringLiteral("还没有练习记录")));
        auto* speed = fixture.control<QChartView>(QStringLiteral("chartSpeed"));
        // The chart stays visible but holds no series. Only an unreadable record hides the charts.
        QVERIFY(speed->isVisible());
        QVERIFY(speed->chart()->series().isEmpty());
        QCOMPARE(fixture.control<QTableView>(QStringLiteral("runsTable"))->model()->rowCount(), 0);
        QCOMPARE(
            fixture.control<QTableView>(QStringLiteral("lettersTable"))->model()->rowCount(), 0);
    }

    // Read anew, as when it is asked for again or as soon as the run's end is written, the
    // window shows a run ended since it opened; the tab and the run chosen stay.
    void aRefreshShowsARunEndedSince_data()
    {
        QTest::addColumn<bool>("asked"); // else told by the session
        QTest::newRow("asked") << true;
        QTest::newRow("told by the session") << false;
    }
    void aRefreshShowsARunEndedSince()
    {
        QFETCH(bool, asked);
        StatsFixture fixture;
        // Yesterday's run of 2 strokes exists before the window opens, and today's run is written
        // only after.
        fixture.practise(1, strokes(2, "cd", "cd", 400), 30);
        fixture.open();
        auto* tabs = fixture.control<QTabWidget>(QStringLiteral("tabs"));
        tabs->setCurrentIndex(3);
        auto* runs = fixture.control<QTableView>(QStringLiteral("runsTable"));
        auto* strokesTable = fixture.control<QTableView>(QStringLiteral("strokesTable"));
        auto* speed = fixture.control<QChartView>(QStringLiteral("chartSpeed"));
        runs->selectRow(0);
        QCOMPARE(strokesTable->model()->rowCount(), 2);
        fixture.practise(0, strokes(4, "ab", "ab", 400), 60);
        // Writing the run alone does not change the list. A refresh is needed first.
        QCOMPARE(runs->model()->rowCount(), 1);

        // Either the model is asked to refresh, or pending events let the session's notice of the
        // written run reach the window.
        if (asked)
            fixture.window->model().refresh();
        else
            QCoreApplication::processEvents();
        QCOMPARE(runs->model()->rowCount(), 2);
        QCOMPARE(tabs->currentIndex(), 3);
        // The new run is inserted at the top, so yesterday's chosen run moves from row 0 to row 1
        // and stays chosen, with its strokes still shown.
        QCOMPARE(runs->currentIndex().row(), 1); // yesterday's run, chosen before
        QCOMPARE(strokesTable->model()->rowCount(), 2);
        QCOMPARE(cell(strokesTable, 0, 2), QStringLiteral("cd"));
        QVERIFY(fixture.control<QAbstractButton>(QStringLiteral("deleteRunButton"))->isEnabled());
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("runCountLabel"))->text(),
            QStringLiteral("共 2 次练习, 最近的在前."));
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isHidden());
        QCOMPARE(linesOf(speed).size(), 1);
        // The default span puts yesterday at 28.5 and today at 29.5, matching a 30-day axis. Both
        // days read 4 a minute: 2 strokes in 30 s and 4 in 60 s. Being consecutive, they form one
        // unbroken line.
        QCOMPARE(pointsOf(linesOf(speed)[0]), (QList<QPointF> { { 28.5, 4 }, { 29.5, 4 } }));
        QCOMPARE(column(fixture.control<QTableView>(QStringLiteral("lettersTable")), 0),
            (QStringList { "a", "b", "c", "d" }));
    }

    // The session cannot open the record, or it opens and the record then cannot be read: the
    // body says so, and no chart is shown.
    void aRecordThatCannotBeReadIsSaidSo_data()
    {
        QTest::addColumn<bool>("sessionOpensFirst");
        QTest::newRow("the session cannot open it") << false;
        QTest::newRow("the reader cannot read it") << true;
    }
    void aRecordThatCannotBeReadIsSaidSo()
    {
        QFETCH(bool, sessionOpensFirst);
        StatsFixture fixture;
        QVERIFY(fixture.session.open());
        // Without sessionOpensFirst, a new session takes over before the version is raised. So the
        // session the window uses meets the raised version itself, and its own message is what the
        // label must show.
        if (!sessionOpensFirst)
            fixture.folder.newSession();
        {
            // This connection lives only in this block, so it closes before the window reads the
            // record.
            record::RecordConnection connection(fixture.folder.recordPath());
            QVERIFY(connection.db().open());
            QSqlQuery query(connection.db());
            // Marks the record with a user_version of 99. The window then reports the record as
            // made by a newer version.
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        record::RecordSession& session = *fixture.folder.session;
        stats::StatsWindow window(session, fixture.folder.clock, fixture.folder.dialogs);
        window.show();
        auto* problem = window.findChild<QLabel*>(QStringLiteral("problemLabel"));
        QVERIFY(problem && problem->isVisible());
        if (sessionOpensFirst) {
            QVERIFY(problem->text().contains(QStringLiteral("较新版本")));
        } else {
            QVERIFY(!session.message().isEmpty());
            QCOMPARE(problem->text(), session.message());
        }
        // Both ways of failing name the record's path in the message.
        QVERIFY(problem->text().contains(fixture.folder.recordPath()));
        for (auto* chart : window.findChildren<QChartView*>())
            QVERIFY(!chart->isVisible());
    }
};

// Runs every private slot, and each data row of the data-driven ones. The moc include that follows
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStatsWindow)
#include "tst_statswindow.moc"
