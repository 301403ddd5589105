// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of the shipped tables, each checked against the file worked out line by line, and the
// file loaded afresh.
#include "editfixture.h"
#include "shippedtables.h"

#include <QTest>

using codetables::CodeKind;

class TestShippedEdits : public QObject {
    Q_OBJECT
private:
    // The file holds exactly `expected`, and loads with one entry per line.
    static void verifyFile(EditFixture& f, CodeKind selected, const FileLines& expected)
    {
        // filter keeps each shown prompt that contains "! " anywhere; the check needs none of
        // them.
        QCOMPARE(f.prompts.shown.filter(QStringLiteral("! ")), QStringList());
        const QString name = selected == CodeKind::FiveStroke ? FiveStrokeFile : ShuangpinFile;
        // The file must equal the worked-out lines byte for byte.
        QCOMPARE(f.folder.read(name), expected.bytes());
        codetables::CodeTable fresh;
        Reports reports;
        // A fresh table is loaded with the loader of the selected kind, so the count below rests
        // on the file alone and not on the fixture's table; five-stroke files are read in the
        // AnsiSums form.
        if (selected == CodeKind::FiveStroke)
            reports.take(codetables::LoadFiveData(
                fresh, f.folder.path(), codetables::FiveStrokeForm::AnsiSums));
        else
            reports.take(codetables::LoadSpellData(fresh, f.folder.path()));
        QCOMPARE(reports.texts, QStringList());
        // LastIndex counts from zero: a file of 79000 lines gives 78999.
        QCOMPARE(fresh.LastIndex, expected.size() - 1);
    }

private slots:
    void fiveStrokeTable()
    {
        constexpr auto fiveStroke = CodeKind::FiveStroke;
        EditFixture f;
        QVERIFY(f.folder.write(FiveStrokeFile, shippedTable(FiveStrokeFile)));
        f.reload(fiveStroke);
        FileLines expected(shippedTable(FiveStrokeFile));
        QCOMPARE(expected.size(), 79000);

        // 中国 is there once: a second entry goes after it and every other line of its sum.
        f.edits.add(QStringLiteral("中国"), QStringLiteral("khlg "), fiveStroke);
        // The code was passed as "khlg " with a trailing space, yet the line expected has |khlg|.
        // insertBySum returns the index of the new line, so the line before it must carry the same
        // sum.
        const qsizetype second = expected.insertBySum(QStringLiteral("|khlg|:中国:-28470"));
        QVERIFY(expected.lines()[second - 1].endsWith(QStringLiteral(":-28470")));
        verifyFile(f, fiveStroke, expected);

        f.edits.add(QStringLiteral("双打练习"), QStringLiteral("cruu"), fiveStroke);
        expected.insertBySum(QStringLiteral("|cruu|:双打练习:-60924"));
        verifyFile(f, fiveStroke, expected);

        f.edits.remove(QStringLiteral("中国"), fiveStroke);
        // Both entries go: the shipped one and the one added above.
        QCOMPARE(expected.removeText(QStringLiteral("中国")), 2);
        verifyFile(f, fiveStroke, expected);

        f.edits.change(QStringLiteral("国"), QStringLiteral("lgyi"), fiveStroke);
        // Only the first line that carries 国 gets the new code.
        expected.replaceFirstCode(QStringLiteral("国"), QStringLiteral("|lgyi|"));
        verifyFile(f, fiveStroke, expected);

        // Loaded afresh, without the deleted slots.
        f.reload(fiveStroke);
        // 79000 lines + 2 added − 2 removed leaves 79000, so a LastIndex of 78999 shows the reload
        // kept no empty slots.
        QCOMPARE(f.table.LastIndex, 78999);
        f.edits.add(QStringLiteral("中国"), QStringLiteral("khlg"), fiveStroke);
        expected.insertBySum(QStringLiteral("|khlg|:中国:-28470"));
        verifyFile(f, fiveStroke, expected);
    }

    void shuangpinTable()
    {
        constexpr auto shuangpin = CodeKind::Shuangpin;
        EditFixture f;
        QVERIFY(f.folder.write(ShuangpinFile, shippedTable(ShuangpinFile)));
        f.reload(shuangpin);
        FileLines expected(shippedTable(ShuangpinFile));
        QCOMPARE(expected.size(), 6763);

        f.edits.add(QStringLiteral("中国"), QStringLiteral("vs"), shuangpin);
        // A shuangpin add keeps only the first character, 中, and its line goes at the end of the
        // file rather than by sum.
        expected.append(QStringLiteral("|vs|:中"));
        verifyFile(f, shuangpin, expected);

        f.edits.remove(QStringLiteral("中"), shuangpin);
        // The shipped 中 and the one just appended.
        QCOMPARE(expected.removeText(QStringLiteral("中")), 2);
        verifyFile(f, shuangpin, expected);

        f.edits.change(QStringLiteral("了"), QStringLiteral("le"), shuangpin);
        expected.replaceFirstCode(QStringLiteral("了"), QStringLiteral("|le|"));
        verifyFile(f, shuangpin, expected);

        f.reload(shuangpin);
        // 6763 + 1 − 2 = 6762 lines, the last at index 6761.
        QCOMPARE(f.table.LastIndex, 6762 - 1);
    }
};

// Runs the slots under a core application, without a GUI.
QTEST_GUILESS_MAIN(TestShippedEdits)
#include "tst_tableeditor_shipped.moc"
