// Edits of the shipped tables, each checked against the file worked out line by line, and the
// file loaded afresh.
#include "editfixture.h"
#include "shippedtables.h"

#include <QTest>

using editor::SelectedTable;

class TestShippedEdits : public QObject {
    Q_OBJECT
private:
    // The file holds exactly `expected`, and loads with one entry per line.
    static void verifyFile(EditFixture& f, SelectedTable selected, const FileLines& expected)
    {
        // No message shown during the edits may contain "! "; the filter is a substring match over
        // every prompt shown so far.
        QCOMPARE(f.prompts.shown.filter(QStringLiteral("! ")), QStringList());
        const QString name = selected == SelectedTable::Five ? fiveFile : spellFile;
        QCOMPARE(f.folder.read(name), expected.bytes());
        // A separate table loaded from the folder, not f.table, so the check covers what the next
        // run would read from the written file.
        codetables::CodeTable fresh;
        Reports reports;
        if (selected == SelectedTable::Five)
            codetables::LoadFiveData(
                fresh, f.folder.path(), codetables::FiveForm::AnsiSums, reports.reporter());
        else
            codetables::LoadSpellData(fresh, f.folder.path(), reports.reporter());
        QCOMPARE(reports.texts, QStringList());
        // LastIndex is the index of the last slot, so a count one less than the line count means
        // every line became exactly one entry.
        QCOMPARE(fresh.LastIndex, expected.size() - 1);
    }

private slots:
    void fiveStrokeTable()
    {
        constexpr auto five = SelectedTable::Five;
        EditFixture f;
        QVERIFY(f.folder.write(fiveFile, shippedTable(fiveFile)));
        f.reload(five);
        FileLines expected(shippedTable(fiveFile));
        QCOMPARE(expected.size(), 79000);

        // 中国 is there once: a second entry goes after it and every other line of its sum.
        f.edits.add(QStringLiteral("中国"), QStringLiteral("khlg "), five);
        // insertBySum returns the new line's index. The line before it must carry the same sum, so
        // the second 中国 goes after the existing one rather than before it.
        const qsizetype second = expected.insertBySum(QStringLiteral("|khlg|:中国:-28470"));
        QVERIFY(expected.lines()[second - 1].endsWith(QStringLiteral(":-28470")));
        verifyFile(f, five, expected);

        f.edits.add(QStringLiteral("双打练习"), QStringLiteral("cruu"), five);
        expected.insertBySum(QStringLiteral("|cruu|:双打练习:-60924"));
        verifyFile(f, five, expected);

        f.edits.remove(QStringLiteral("中国"), five);
        // Two lines go: the shipped 中国 and the one added above.
        QCOMPARE(expected.removeText(QStringLiteral("中国")), 2);
        verifyFile(f, five, expected);

        f.edits.change(QStringLiteral("国"), QStringLiteral("lgyi"), five);
        expected.replaceFirstCode(QStringLiteral("国"), QStringLiteral("|lgyi|"));
        verifyFile(f, five, expected);

        // Loaded afresh, without the deleted slots.
        f.reload(five);
        // The file now holds 79000 lines: two were added and two removed. A fresh load gives
        // LastIndex 78999, with no empty slots left by the Delete.
        QCOMPARE(f.table.LastIndex, 78999);
        // The trailing blank given at the first Add is trimmed there, so this code yields the same
        // line as before.
        f.edits.add(QStringLiteral("中国"), QStringLiteral("khlg"), five);
        expected.insertBySum(QStringLiteral("|khlg|:中国:-28470"));
        verifyFile(f, five, expected);
    }

    void shuangpinTable()
    {
        constexpr auto spell = SelectedTable::Spell;
        EditFixture f;
        QVERIFY(f.folder.write(spellFile, shippedTable(spellFile)));
        f.reload(spell);
        FileLines expected(shippedTable(spellFile));
        QCOMPARE(expected.size(), 6763);

        // Only the first character 中 is stored, and the line is appended at the end because the
        // shuangpin table has no sums to order by.
        f.edits.add(QStringLiteral("中国"), QStringLiteral("vs"), spell);
        expected.append(QStringLiteral("|vs|:中"));
        verifyFile(f, spell, expected);

        f.edits.remove(QStringLiteral("中"), spell);
        // Two lines go, the one just appended and one shipped 中 line, which leaves 6762 lines and
        // a LastIndex of 6761.
        QCOMPARE(expected.removeText(QStringLiteral("中")), 2);
        verifyFile(f, spell, expected);

        f.edits.change(QStringLiteral("了"), QStringLiteral("le"), spell);
        expected.replaceFirstCode(QStringLiteral("了"), QStringLiteral("|le|"));
        verifyFile(f, spell, expected);

        f.reload(spell);
        QCOMPARE(f.table.LastIndex, 6762 - 1);
    }
};

QTEST_GUILESS_MAIN(TestShippedEdits)
#include "tst_shippededits.moc"
