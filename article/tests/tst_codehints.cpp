// SPDX-License-Identifier: GPL-3.0-or-later
// Target pieces and their hints in the three code kinds, and the test whether an input code types
// a piece.
#include "article/logic/codehints.h"
#include "tables.h"

#include <QTest>

using namespace article;
using codetables::CodeTable;

// Declaring the enum as a metatype lets QTest::addColumn<CodeKind> and QFETCH carry it in the data
// rows. Without it the kind columns below do not compile.
Q_DECLARE_METATYPE(article::CodeKind)

namespace {

// Every piece of `source` as "piece=hint".
QStringList piecesOf(CodeHints& hints, CodeKind kind, const QString& source)
{
    // Collects the pieces in source order. findPiece searches from `from` and returns an empty
    // result once no piece is left, which ends the loop.
    QStringList pieces;
    qsizetype from = 0;
    while (const auto piece = hints.findPiece(kind, source, from)) {
        // Slicing by start and length gives the exact text of the piece, including a space the
        // piece may have taken up, ahead of its hint.
        pieces << source.sliced(piece->start, piece->length) + u'='
                + hints.hint(kind, source, *piece);
        // Restarting the search at the piece's end reports each piece once, and never reports part
        // of a piece already taken.
        from = piece->end();
    }
    return pieces;
}

} // namespace

// Data-driven test: each *_data slot fills rows that its same-named slot fetches, one run per row.
class TestCodeHints : public QObject {
    Q_OBJECT
private slots:
    void pieces_data()
    {
        QTest::addColumn<CodeKind>("kind");
        QTest::addColumn<CodeTable>("table");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("pieces");

        const CodeTable english = englishTable();
        // The expected English pieces here: a capital stands alone ("H"), the rest go in pairs,
        // and a space after a pair joins it ("lo "). Each hint is the piece between bars.
        QTest::newRow("Hello world.")
            << CodeKind::English << english << "Hello world."
            << QStringList { "H=|H|", "el=|el|", "lo =|lo |", "wo=|wo|", "rl=|rl|", "d.=|d.|" };
        // The digit and the "\r\n" give no piece. "b " takes one space and the second stands
        // alone. "c" ends alone before the capital "D", and "," alone before the line break.
        QTest::newRow("English: passed over, spaces, capitals")
            << CodeKind::English << english << "a1b  cD,\r\ne"
            << QStringList { "a=|a|", "b =|b |", " =| |", "c=|c|", "D=|D|", ",=|,|", "e=|e|" };

        // "中" has two entries, and only the first one's code, |vs|, is expected. "人"'s first entry
        // has an empty code, so "人" gives no piece even though "|rf|" follows.
        const CodeTable shuangpin = shuangpinTable({ { "|vs|", "中" }, { "|gos|", "国" },
            { "|zz|", "中" }, { "", "人" }, { "|rf|", "人" } });
        QTest::newRow("shuangpin: one character each, the first entry's code")
            << CodeKind::Shuangpin << shuangpin << "中，国x人中"
            << QStringList { "中=|vs|", "国=|gos|", "中=|vs|" };
        // Latin letters and the full-width comma have no entry, so the list stays empty.
        QTest::newRow("shuangpin: nothing with a code")
            << CodeKind::Shuangpin << shuangpin << "abc，" << QStringList {};

        const CodeTable fiveStroke
            = fiveStrokeTable({ { "|k|kh|", "中" }, { "|l|", "国" }, { "|khlg|", "中国" },
                { "|w|", "人" }, { "|g|", "一" }, { "|ggug|", "一心一意" }, { "|ny|", "心" } });
        // "一心一意" is one piece with the word's code, not four single characters. "中国" is taken as a
        // word the same way. The comma is skipped, and the last "国" falls back to its own code.
        QTest::newRow("five-stroke: the longest run wins")
            << CodeKind::FiveStroke << fiveStroke << "一心一意中国人，国"
            << QStringList { "一心一意=|ggug|", "中国=|khlg|", "人=|w|", "国=|l|" };
        // The word still matches when its last character is the last of the source.
        QTest::newRow("five-stroke: a word at the very end")
            << CodeKind::FiveStroke << fiveStroke << "x中国" << QStringList { "中国=|khlg|" };
        // With "x" between them, "一" and "心" are separate pieces, each with its own code.
        QTest::newRow("five-stroke: characters of a word apart")
            << CodeKind::FiveStroke << fiveStroke << "一x心" << QStringList { "一=|g|", "心=|ny|" };
    }
    void pieces()
    {
        QFETCH(CodeKind, kind);
        QFETCH(CodeTable, table);
        QFETCH(QString, source);
        QFETCH(QStringList, pieces);
        // A fresh CodeHints over the row's table for each row, so no row's lookups depend on
        // another's.
        CodeHints hints(table);
        QCOMPARE(piecesOf(hints, kind, source), pieces);
    }

    // `space` says whether Space closed the input. `matches` is the expected result of
    // InputMatches.
    void inputMatches_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("input");
        QTest::addColumn<CodeKind>("kind");
        QTest::addColumn<bool>("space");
        QTest::addColumn<bool>("matches");
        // The hint is nine characters long with two codes, a short one and a four-letter one.
        const QString nine = QStringLiteral("|ab|abcd|");
        // Rows 87–97 bound the five-stroke Space rule by hint length. At 7 or 9 characters a short
        // code without Space is refused. At 6 characters ("|abcd|") no Space is needed.
        QTest::newRow("short code without Space, long field")
            << nine << "ab" << CodeKind::FiveStroke << false << false;
        QTest::newRow("short code with Space")
            << nine << "ab" << CodeKind::FiveStroke << true << true;
        QTest::newRow("four letters without Space")
            << nine << "abcd" << CodeKind::FiveStroke << false << true;
        QTest::newRow("six characters: no Space rule")
            << "|abcd|"
            << "abcd" << CodeKind::FiveStroke << false << true;
        QTest::newRow("seven characters, short code")
            << "|ab|abc|"
            << "ab" << CodeKind::FiveStroke << false << false;
        // The same nine-character hint in shuangpin accepts the short code without Space.
        QTest::newRow("no Space rule in shuangpin") << "|ab|abcd|"
                                                    << "ab" << CodeKind::Shuangpin << false << true;
        // A prefix of a code is refused even with Space: only a whole field between bars matches.
        QTest::newRow("part of a code") << "|abc|"
                                        << "ab" << CodeKind::FiveStroke << true << false;
        // Any field of the hint may match, not only the first.
        QTest::newRow("second of the codes") << "|vs|zz|"
                                             << "zz" << CodeKind::Shuangpin << false << true;
        QTest::newRow("case matters") << "|H|"
                                      << "h" << CodeKind::English << false << false;
        // In English the space is part of the code, so "lo " matches "|lo |".
        QTest::newRow("English with its space") << "|lo |"
                                                << "lo " << CodeKind::English << true << true;
        // Empty input matches no field of "|ab|".
        QTest::newRow("empty input") << "|ab|"
                                     << "" << CodeKind::Shuangpin << false << false;
        // The two bars in a row hold an empty field, and that empty field matches empty input.
        QTest::newRow("empty input, two bars in a row")
            << "|ab||"
            << "" << CodeKind::Shuangpin << false << true;
    }
    void inputMatches()
    {
        QFETCH(QString, hint);
        QFETCH(QString, input);
        QFETCH(CodeKind, kind);
        QFETCH(bool, space);
        QFETCH(bool, matches);
        QCOMPARE(InputMatches(hint, input, kind, space), matches);
    }
};

// The GUI-less main is enough: nothing here needs widgets.
QTEST_GUILESS_MAIN(TestCodeHints)
#include "tst_codehints.moc"
