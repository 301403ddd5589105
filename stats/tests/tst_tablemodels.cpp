// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the window's tables: rows of texts, dimmed or not, and a list that goes on as the
// view asks for more.
#include "stats/logic/tablemodels.h"

#include <QTest>

using namespace stats;

class TestTableModels : public QObject {
    Q_OBJECT
private slots:
    void aSeldomLetterIsDimmedAndNumbersAlignRight()
    {
        TextTableModel model({ "字母", "次数" }, { 1 });
        model.setRows({ { "a", "10" }, { "b", "2" } }, { false, true });
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("2"));
        QVERIFY(!model.data(model.index(0, 0), TextTableModel::DimmedRole).toBool());
        QVERIFY(model.data(model.index(1, 0), TextTableModel::DimmedRole).toBool());
        const auto alignment = [&](int column) {
            return model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        };
        QVERIFY(alignment(1) & Qt::AlignRight);
        QVERIFY(alignment(0) & Qt::AlignLeft);
        model.setRows({ { "c", "5" } }); // no flags: none dimmed
        QVERIFY(!model.data(model.index(0, 0), TextTableModel::DimmedRole).toBool());
    }

    // The view asks for more while there is more; the rows it is given follow the last, and it is
    // told of them.
    void moreRowsAreAskedForAndAppended()
    {
        TextTableModel model({ "开始时间", "总数" }, { 1 });
        model.setRows({ { "19:05", "100" } });
        int asked = 0;
        QVERIFY(!model.canFetchMore({})); // nothing asks yet
        model.setReadMore([&] {
            ++asked;
            model.setMoreRows(false);
            model.appendRows({ { "19:07", "50" }, { "19:09", "20" } });
        });
        QVERIFY(!model.canFetchMore({})); // no more rows
        model.setMoreRows(true);
        QVERIFY(model.canFetchMore({}));
        QVERIFY(!model.canFetchMore(model.index(0, 0))); // rows have no children
        QList<std::pair<int, int>> inserted;
        connect(&model, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex&, int first, int last) {
                inserted.append({ first, last });
            });
        model.fetchMore({});
        QCOMPARE(asked, 1);
        QCOMPARE(inserted, (QList<std::pair<int, int>> { { 1, 2 } }));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("20"));
        QVERIFY(!model.data(model.index(2, 0), TextTableModel::DimmedRole).toBool());
        QVERIFY(!model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(asked, 1);
    }
};

QTEST_GUILESS_MAIN(TestTableModels)
#include "tst_tablemodels.moc"
