// SPDX-License-Identifier: GPL-3.0-or-later
// The fills from a code file's GBK bytes against the fills from its decoded text: whatever the
// bytes, both must give the same table and the same failure.

#include "codetables/testing/codefiles.h"

#include "codetables/tablereader.h"
#include "platform/gbk.h"

#include <QTest>

#include <random>

using namespace codetables;

namespace {

// Returns an empty array when the file cannot be opened, so such a row compares the fills of an
// empty input.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three fills each input goes through: shuangpin, and five-stroke in the Blocks and the
// AnsiSums forms.
enum class Fill { Shuangpin, FiveStrokeBlocks, FiveStrokeSums };

// The auto parameter takes either a QByteArrayView or a QStringView, so one switch reaches both
// the byte and the text overloads of each fill.
FillResult fill(CodeTable& table, Fill kind, const auto& file)
{
    switch (kind) {
    case Fill::Shuangpin: return fillShuangpinTable(table, file);
    case Fill::FiveStrokeBlocks: return fillFiveStrokeTable(table, file, FiveStrokeForm::Blocks);
    case Fill::FiveStrokeSums: return fillFiveStrokeTable(table, file, FiveStrokeForm::AnsiSums);
    }
    return {};
}

// Fails the test unless every fill from `bytes` equals the same fill from their decoded text,
// both into a table that holds an earlier load.
void compareFills(const QByteArray& bytes)
{
    const QString text = platform::decodeGbk(bytes);
    for (const Fill kind : { Fill::Shuangpin, Fill::FiveStrokeBlocks, Fill::FiveStrokeSums }) {
        // Fresh tables for each kind, so whatever one kind's fill leaves behind never reaches the
        // next comparison.
        CodeTable fromBytes, fromText;
        // Both tables first hold the same two-entry shuangpin load, with its result ignored, so
        // any difference in how a fill keeps, clears or leaves that earlier load on bytes and on
        // text shows up below.
        for (CodeTable* table : { &fromBytes, &fromText })
            (void)fillShuangpinTable(*table, QStringView(u"|old|:旧\r\n|older|:更旧"));
        // The view type picks the overload: raw bytes here, the decoded text on the next line.
        const FillResult bytesResult = fill(fromBytes, kind, QByteArrayView(bytes));
        const FillResult textResult = fill(fromText, kind, QStringView(text));
        // QCOMPARE returns from compareFills at the first difference, which skips the remaining
        // fields and kinds; the caller checks for that.
        QCOMPARE(bytesResult.entries, textResult.entries);
        QCOMPARE(bytesResult.failure, textResult.failure);
        // Every field is compared, so equal entry lists with different indexes, kind or
        // completeness still fail.
        QCOMPARE(fromBytes.Codes, fromText.Codes);
        QCOMPARE(fromBytes.Texts, fromText.Texts);
        QCOMPARE(fromBytes.LastIndex, fromText.LastIndex);
        QCOMPARE(fromBytes.AnsiSums, fromText.AnsiSums);
        QCOMPARE(fromBytes.Blocks, fromText.Blocks);
        QCOMPARE(fromBytes.BlockCount, fromText.BlockCount);
        QCOMPARE(fromBytes.kind, fromText.kind);
        QCOMPARE(fromBytes.complete, fromText.complete);
    }
}

} // namespace

class TestCodeBytes : public QObject {
    Q_OBJECT
private slots:
    void fillAsTheDecodedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("the shipped five-stroke table")
            << readFile(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/fiveCode.txt"));
        QTest::newRow("the shipped shuangpin table")
            << readFile(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/SpellCode.txt"));
        QTest::newRow("odd shuangpin fields") << readFile(QFINDTESTDATA("data/spell_fields.txt"));
        QTest::newRow("odd five-stroke fields") << readFile(QFINDTESTDATA("data/five_fields.txt"));
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("lone lead bytes before every end")
            << QByteArray("|a\x81:\xD6\xD0\x81:5\x81:x\x81\r\n|b\x81:\xB9\xFA\x81\r\n:\x81");
        // The literal is split after each \x81 because a hex escape takes every hex digit after
        // it, so "\x815" would be a single escape.
        QTest::newRow("lead bytes before digits and signs")
            << QByteArray("|a|:\xD6\xD0:\x81"
                          "5\r\n|b|:\xD6\xD0:\x81-7\r\n|c|:\xD6\xD0:-\x81"
                          "7\r\n");
        // Split the same way, since a, b and c are hex digits too.
        QTest::newRow("lead bytes that take the letter after them") << QByteArray("|\x81"
                                                                                  "a|:\x81"
                                                                                  "b:\x81"
                                                                                  "c\r\n");
        // QByteArrayLiteral keeps the embedded NUL and what follows it, whereas QByteArray built
        // from a char pointer would stop at the NUL.
        QTest::newRow("single bytes outside ASCII, NUL and DEL")
            << QByteArrayLiteral("\x80|\xFF|\x00\x7F:\xD6\xD0\xFF:1\x80\r\n");
        QTest::newRow("full-width digits") << QByteArray("|a|:\xD6\xD0:\xA3\xB5\xA3\xB6\r\n");
        QTest::newRow("CR alone, LF inside lines")
            << QByteArray("|a|:\xD6\xD0:1\r|b\n|:\xB9\xFA\n:2\n\r\n\n|c|:\xD6:3");
        QTest::newRow("a sum out of range after a lead byte")
            << QByteArray("|a|:\xD6\xD0:1\r\n|b|:\xB9\xFA:99999999999\x81\r\n|c|:d:2\r\n");
        QTest::newRow("a sum out of range, plain")
            << QByteArray("|a|:\xD6\xD0:1\r\n|b|:\xB9\xFA:-2147483649\r\n");
        // One entry more than MaxBlockEntries, so both paths reach the block index's limit.
        QTest::newRow("more entries than the block index holds")
            << platform::encodeGbk(fiveStrokeLines(MaxBlockEntries + 1)).value();
        QTest::newRow("last line without an end, lead byte last")
            << QByteArray("|a|:\xD6\xD0:1\r\n|b|:\xB9\xFA:2\xB9");
    }
    void fillAsTheDecodedText()
    {
        QFETCH(QByteArray, bytes);
        compareFills(bytes);
    }

    // Files of bytes drawn from those that matter: the separators, digits and signs, letters
    // that GBK may take as trail bytes, lead bytes, and single bytes outside ASCII.
    void fillRandomBytesAsTheDecodedText()
    {
        // ':' and '\r' appear twice, so each is drawn twice as often as any other byte.
        static constexpr char alphabet[]
            = { ':', ':', '\r', '\r', '\n', '|', 'a', '@', '0', '5', '9', '-', '+', '.', ' ',
                  '\x00', '\x7F', '\x80', '\x81', '\xA1', '\xB9', '\xD0', '\xD6', '\xFE', '\xFF' };
        // The seed is fixed, so the 300 files are the same on every run and a failure repeats.
        std::mt19937 random(16);
        std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 1);
        std::uniform_int_distribution<int> length(0, 400);
        for (int file = 0; file < 300; ++file) {
            QByteArray bytes(length(random), '\0');
            for (char& byte : bytes)
                byte = alphabet[pick(random)];
            compareFills(bytes);
            // compareFills stops at its first failed QCOMPARE without ending this loop, so the
            // failure is checked here and the file is logged in hex to reproduce it; QVERIFY then
            // ends the test.
            if (QTest::currentTestFailed())
                qWarning() << "bytes:" << bytes.toHex(' ');
            QVERIFY(!QTest::currentTestFailed());
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCodeBytes)
#include "tst_tablereader.moc"
