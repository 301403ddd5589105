// The statistics window's keyboard checks: the profile's checks the latest first, the failed
// combinations of the one selected, and a line in their place when there is none; and the texts
// of its tables.
#include "stats/logic/checktexts.h"
#include "statsfixture.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace {

record::CheckedCombination held(chords::KeyList keys, chords::KeyList reported)
{
    const bool arrived = keys == reported;
    return { std::move(keys), std::move(reported), arrived };
}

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
        // Yesterday at 08:30 local time, two of three lost; today at noon, none; and one of
        // another profile's.
        fixture.folder.clock.set(QDateTime(StatsFixture::Today.addDays(-1), QTime(8, 30)));
        fixture.session.recordKeyboardCheck({ held({ 'D', 'F' }, { 'D', 'F' }),
            held({ 'D', 'F', 'J', 'K' }, { 'D', 'J', 'K' }), held({ 'M', 188 }, {}) });
        fixture.folder.clock.set(QDateTime(StatsFixture::Today, QTime(12, 0)));
        fixture.session.recordKeyboardCheck({ held({ 'S', 'D' }, { 'S', 'D' }) });
        const qint64 mine = fixture.session.currentProfile();
        const std::optional<qint64> other = fixture.session.addProfile(QStringLiteral("台式机"));
        QVERIFY(other && fixture.session.setCurrentProfile(*other));
        fixture.session.recordKeyboardCheck({ held({ 'J', 'K' }, { 'J' }) });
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
        QCOMPARE(rows(checks),
            (QStringList { "2026-03-02 12:00|1|0|全部组合均能送达",
                "2026-03-01 08:30|3|2|2 项按键未能全部送达" }));

        auto* failed = fixture.control<QTableView>(QStringLiteral("failedKeysTable"));
        QVERIFY(rows(failed).isEmpty());
        checks->selectRow(1);
        QCOMPARE(rows(failed), (QStringList { "D + F + J + K|D + J + K", "M + ,|—" }));
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("failedTitleLabel"))->text(),
            QStringLiteral("2026-03-01 08:30 的检测, 2 项按键未能全部送达:"));
        checks->selectRow(0);
        QVERIFY(rows(failed).isEmpty());
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("failedTitleLabel"))->text(),
            QStringLiteral("2026-03-02 12:00 的检测: 全部组合均能送达."));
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
        QVERIFY(!fixture.control<QTableView>(QStringLiteral("checksTable"))->isVisible());
    }

    void failedOnlyKeepsTheLostInOrder()
    {
        const QList<record::CheckResultRow> all { { 1, "D+F", "D+F", true },
            { 2, "J+K", "J", false }, { 3, "S+D", "S+D", true }, { 4, "M+,", "", false } };
        QCOMPARE(stats::failedOnly(all),
            (QList<record::CheckResultRow> { { 2, "J+K", "J", false }, { 4, "M+,", "", false } }));
    }
};

QTEST_MAIN(TestStatsWindowChecks)
#include "tst_statswindow_checks.moc"
