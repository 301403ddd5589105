// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window's keyboard checks: the profile's checks the latest first, with their kind
// and their skipped combinations apart from the failed ones, the combinations of the one selected
// that never arrived, lost or skipped, and a line in their place when there is none; and the
// texts of its tables.
#include "stats/logic/checktexts.h"
#include "statsfixture.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>

// Lets `CheckKind` be a test data column and be fetched with `QFETCH`.
Q_DECLARE_METATYPE(record::CheckKind)

namespace {

// A combination counts as arrived only when the reported keys equal the held keys exactly. For
// example, holding D F J K and reporting D J K is lost.
record::CheckedCombination held(chords::KeyList keys, chords::KeyList reported)
{
    const bool arrived = keys == reported;
    return { std::move(keys), std::move(reported), arrived };
}

// Marks a combination as skipped and not arrived. The tests expect it counted as skipped, never as
// failed, whatever was reported.
record::CheckedCombination skipped(chords::KeyList keys, chords::KeyList reported)
{
    return { std::move(keys), std::move(reported), false, true };
}

// Joins each row's display texts with '|' so a whole table compares as a list of strings. An empty
// model gives an empty list.
QStringList rows(const QTableView* table)
{
    QStringList all;
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        all << cells.join(u'|');
    }
    return all;
}

} // namespace

class TestStatsWindowChecks : public QObject {
    Q_OBJECT
private slots:
    void theChecksOfTheProfile()
    {
        StatsFixture fixture;
        // Yesterday at 08:30 local time, a full check: of four, two lost and one skipped; today
        // at noon, a quick one with none lost and one skipped; and one of another profile's.
        fixture.folder.clock.set(QDateTime(StatsFixture::Today.addDays(-1), QTime(8, 30)));
        fixture.session.recordKeyboardCheck(
            { held({ 'D', 'F' }, { 'D', 'F' }), skipped({ 'S', 'F', 'M', 'K' }, { 'S' }),
                held({ 'D', 'F', 'J', 'K' }, { 'D', 'J', 'K' }), held({ 'M', 188 }, {}) },
            record::CheckKind::Full);
        fixture.folder.clock.set(QDateTime(StatsFixture::Today, QTime(12, 0)));
        // No kind is passed, and the expected row shows the same label the `checkCells` data gives
        // a Quick check.
        fixture.session.recordKeyboardCheck(
            { held({ 'S', 'D' }, { 'S', 'D' }), skipped({ 'C', 'V' }, {}) });
        const qint64 mine = fixture.session.currentProfile();
        const std::optional<qint64> other = fixture.session.addProfile(QStringLiteral("台式机"));
        // This check goes to another profile. The count of 2 shows it is left out of the first
        // profile's list.
        QVERIFY(other && fixture.session.setCurrentProfile(*other));
        fixture.session.recordKeyboardCheck({ held({ 'J', 'K' }, { 'J' }) });
        // Writes land before switching back and opening the window.
        fixture.session.waitForWrites();
        QVERIFY(fixture.session.setCurrentProfile(mine));
        fixture.open();

        auto* tabs = fixture.control<QTabWidget>(QStringLiteral("tabs"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("键盘检测"));
        tabs->setCurrentIndex(4);
        auto* checks = fixture.control<QTableView>(QStringLiteral("checksTable"));
        QVERIFY(checks->isVisible());
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("checkCountLabel"))->text(),
            QStringLiteral("共 2 次键盘检测, 最近的在前."));
        // Columns are the time, kind, number of combinations, lost, skipped and a summary. The
        // latest check comes first.
        QCOMPARE(rows(checks),
            (QStringList { "2026-03-02 12:00|快速|2|0|1|跳过 1 项, 其余均能送达",
                "2026-03-01 08:30|完整|4|2|1|2 项按键未能全部送达, 跳过 1 项" }));

        auto* failed = fixture.control<QTableView>(QStringLiteral("failedKeysTable"));
        // The not-arrived table stays empty until a check is selected.
        QVERIFY(rows(failed).isEmpty());
        checks->selectRow(1);
        // For yesterday's check, the lost combinations come first in the order held, then the
        // skipped one. D+F, which arrived, is left out. A combination with nothing reported shows
        // a dash.
        QCOMPARE(rows(failed),
            (QStringList { "D + F + J + K|D + J + K|未能全部送达", "M + ,|—|未能全部送达",
                "S + F + M + K|S|已跳过" }));
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("failedTitleLabel"))->text(),
            QStringLiteral("2026-03-01 08:30 的检测, 2 项按键未能全部送达, 跳过 1 项:"));
        checks->selectRow(0);
        // Today's check shows only its skipped combination.
        QCOMPARE(rows(failed), QStringList { "C + V|—|已跳过" });
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("failedTitleLabel"))->text(),
            QStringLiteral("2026-03-02 12:00 的检测: 跳过 1 项, 其余均能送达:"));
    }

    void noCheckYet()
    {
        StatsFixture fixture;
        fixture.practise(0, { StatsFixture::stroke("ab", "ab", 400) }, 10);
        fixture.open();
        fixture.control<QTabWidget>(QStringLiteral("tabs"))->setCurrentIndex(4);
        QVERIFY(fixture.control<QLabel>(QStringLiteral("checkCountLabel"))
                    ->text()
                    .startsWith(QStringLiteral("还没有键盘检测.")));
        // With no checks the table is hidden and the count label shows its own line instead.
        QVERIFY(!fixture.control<QTableView>(QStringLiteral("checksTable"))->isVisible());
    }

    // The lost first, then the skipped, each in the order held; the arrived left out.
    void notArrivedKeepsTheLostThenTheSkippedInOrder()
    {
        // Ids 1 and 4 arrived and are dropped. Lost ids 3 and 6 come before skipped ids 2 and 5.
        // Id 2 counts as skipped although its keys also differ.
        const QList<record::CheckResultRow> all { { 1, "D+F", "D+F", true },
            { 2, "J+K", "J", false, true }, { 3, "J+K", "J", false }, { 4, "S+D", "S+D", true },
            { 5, "C+V", "", false, true }, { 6, "M+,", "", false } };
        QCOMPARE(stats::notArrived(all),
            (QList<record::CheckResultRow> { { 3, "J+K", "J", false }, { 6, "M+,", "", false },
                { 2, "J+K", "J", false, true }, { 5, "C+V", "", false, true } }));
    }

    // A check in the list: skipped combinations are counted apart and never as failed.
    void checkCells_data()
    {
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("skippedCount");
        QTest::addColumn<record::CheckKind>("kind");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("title");
        // With nothing lost or skipped, the title ends in a full stop. The other rows end in a
        // colon, before the list that follows.
        QTest::newRow("all arrived") << 0 << 0 << record::CheckKind::Quick
                                     << QStringList { "快速", "124", "0", "0", "全部组合均能送达" }
                                     << "2026-03-02 09:00 的检测: 全部组合均能送达.";
        QTest::newRow("some lost")
            << 3 << 0 << record::CheckKind::Full
            << QStringList { "完整", "124", "3", "0", "3 项按键未能全部送达" }
            << "2026-03-02 09:00 的检测, 3 项按键未能全部送达:";
        QTest::newRow("some skipped")
            << 0 << 2 << record::CheckKind::Quick
            << QStringList { "快速", "124", "0", "2", "跳过 2 项, 其余均能送达" }
            << "2026-03-02 09:00 的检测: 跳过 2 项, 其余均能送达:";
        QTest::newRow("some of each")
            << 1 << 2 << record::CheckKind::Full
            << QStringList { "完整", "124", "1", "2", "1 项按键未能全部送达, 跳过 2 项" }
            << "2026-03-02 09:00 的检测, 1 项按键未能全部送达, 跳过 2 项:";
    }
    void checkCells()
    {
        QFETCH(int, failed);
        QFETCH(int, skippedCount);
        QFETCH(record::CheckKind, kind);
        // Id 1, today at 09:00, 124 combinations, with the row's counts and kind.
        const record::KeyboardCheckRow check { 1, QStringLiteral("默认"),
            QDateTime(StatsFixture::Today, QTime(9, 0)), 124, failed, skippedCount, kind };
        // `sliced(1)` drops the time cell. The time is checked through the title instead.
        QTEST(stats::checkCells(check).sliced(1), "cells");
        QTEST(stats::notArrivedTitle(check), "title");
    }
};

QTEST_MAIN(TestStatsWindowChecks)
#include "tst_statswindow_checks.moc"
