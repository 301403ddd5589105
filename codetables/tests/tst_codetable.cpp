// SPDX-License-Identifier: GPL-3.0-or-later
// The rule between LastIndex and the lists, which every reader and the saves go by.
#include "codetables/codetable.h"

#include <QTest>

using namespace codetables;

// Sets LastIndex and the lengths of the lists directly, then checks holdsItsEntries with and
// without sums, and entryCount.
class TestCodeTable : public QObject {
    Q_OBJECT
private slots:
    void lastIndexAgainstTheLists_data()
    {
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("codes");
        QTest::addColumn<int>("sums");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("holdsWithSums");
        QTest::addColumn<int>("entries");
        // The rows expect holdsItsEntries to be true only when −1 ≤ LastIndex < the length of both
        // Texts and Codes; passing true also needs LastIndex < the length of AnsiSums. They expect
        // entryCount to be LastIndex + 1, capped by the shorter of Texts and Codes, and never
        // below 0. For example, LastIndex 3 with 4 texts and 2 codes gives 2.
        QTest::newRow("empty") << -1 << 0 << 0 << 0 << true << true << 0;
        QTest::newRow("whole") << 2 << 3 << 3 << 3 << true << true << 3;
        QTest::newRow("room after the entries") << 1 << 5 << 5 << 5 << true << true << 2;
        QTest::newRow("beyond the texts") << 3 << 3 << 4 << 4 << false << false << 3;
        QTest::newRow("beyond the codes") << 3 << 4 << 2 << 4 << false << false << 2;
        QTest::newRow("beyond the sums only") << 2 << 3 << 3 << 1 << true << false << 3;
        QTest::newRow("below -1") << -5 << 3 << 3 << 3 << false << false << 0;
    }
    void lastIndexAgainstTheLists()
    {
        QFETCH(int, lastIndex);
        QFETCH(int, texts);
        QFETCH(int, codes);
        QFETCH(int, sums);
        QFETCH(bool, holds);
        QFETCH(bool, holdsWithSums);
        QFETCH(int, entries);
        CodeTable table;
        table.LastIndex = lastIndex;
        // resize fills the lists with empty values; only their lengths matter here.
        table.Texts.resize(texts);
        table.Codes.resize(codes);
        table.AnsiSums.resize(sums);
        QCOMPARE(table.holdsItsEntries(), holds);
        QCOMPARE(table.holdsItsEntries(true), holdsWithSums);
        QCOMPARE(table.entryCount(), entries);
    }
};

QTEST_GUILESS_MAIN(TestCodeTable)
#include "tst_codetable.moc"
