// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's default.custom.yaml with the chord schemas listed first by lines of their own, and
// without them again: every other byte as the learner wrote it.
#include "ime/logic/custompatch.h"

#include <QtTest>

namespace ime {

namespace {

    const QStringList Ids { QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_wubi86"),
        QStringLiteral("chordlet_letters") };

    // Builds the exact lines the set-up is expected to write: one line per id, in the order given,
    // keyed "schema_list/@before i" with i counting from 0, then the marker comment and `end`. For
    // example, entries("  ", {a, b}) gives two lines, keyed @before 0 and @before 1. `end` lets
    // the Windows case expect "\r\n" endings.
    QByteArray entries(
        const QByteArray& indent, const QStringList& ids, const QByteArray& end = "\n")
    {
        QByteArray text;
        for (qsizetype i = 0; i < ids.size(); ++i)
            text += indent + "\"schema_list/@before " + QByteArray::number(i)
                + "\": {schema: " + ids.at(i).toUtf8() + "}  # 由 Chordlet 加入" + end;
        return text;
    }

    // The lines of `text` that are not in `original`, in order.
    QList<QByteArray> addedLines(const QByteArray& original, const QByteArray& text)
    {
        // Both splits end in the same empty piece after the last "\n", and removeOne cancels it.
        // removeOne takes out only the first equal line, so a line the result repeats still counts
        // as added.
        QList<QByteArray> added = text.split('\n');
        for (const QByteArray& line : original.split('\n'))
            added.removeOne(line);
        return added;
    }

} // namespace

class CustomPatchTest final : public QObject {
    Q_OBJECT

private slots:
    // What the set-up writes, byte for byte: the learner's text as it was, and lines of its own.
    void listSchemas_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("written");
        const QByteArray patch = "patch:  # 由 Chordlet 加入\n";
        // With no file, the result is a header comment line, a marked patch line, and then the
        // entries at a two-space indent.
        QTest::newRow("no file") << QByteArray()
                                 << "# Rime 的设置补丁  # 由 Chordlet 建立\n" + patch
                + entries("  ", Ids);
        QTest::newRow("comments only")
            << QByteArray("# mine\n") << "# mine\n" + patch + entries("  ", Ids);
        // The entries go right under the existing patch line and take the indent of its first key,
        // which is four spaces here. Everything after them stays as written.
        QTest::newRow("comments, quoting, order and indent stay")
            << QByteArray("# my settings\ncustomization:   {generator: me}\npatch:   # mine\n"
                          "    \"menu/page_size\": 9   # nine\n    'switcher/hotkeys':\n"
                          "      - F4\n# the end\n")
            << "# my settings\ncustomization:   {generator: me}\npatch:   # mine\n"
                + entries("    ", Ids)
                + "    \"menu/page_size\": 9   # nine\n    'switcher/hotkeys':\n      - F4\n"
                  "# the end\n";
        QTest::newRow("a patch with nothing in it yet")
            << QByteArray("patch:\nother: 1\n") << "patch:\n" + entries("  ", Ids) + "other: 1\n";
        // The learner's list already names chordlet_wubi86, so only the other two ids are written.
        // They are numbered 0 and 1 by their place among the added lines, not by their place in
        // Ids.
        QTest::newRow("a list of the learner's own: ours first, not twice")
            << QByteArray("patch:\n  schema_list:\n    - schema: luna_pinyin\n"
                          "    - schema: chordlet_wubi86\n")
            << "patch:\n"
                + entries("  ",
                    { QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_letters") })
                + "  schema_list:\n    - schema: luna_pinyin\n    - schema: chordlet_wubi86\n";
        // A marked line naming an id outside Ids is dropped, not kept beside the new entries.
        QTest::newRow("lines of an earlier set-up are replaced")
            << "patch:\n" + entries("  ", { QStringLiteral("chordlet_shuangpin_flypy") })
                + "  menu/page_size: 9\n"
            << "patch:\n" + entries("  ", Ids) + "  menu/page_size: 9\n";
        QTest::newRow("a file the set-up made, made again")
            << "# Rime 的设置补丁  # 由 Chordlet 建立\npatch:  # 由 Chordlet 加入\n"
                + entries("  ", { QStringLiteral("chordlet_letters") })
            << "# Rime 的设置补丁  # 由 Chordlet 建立\npatch:  # 由 Chordlet 加入\n"
                + entries("  ", Ids);
        QTest::newRow("Windows line breaks")
            << QByteArray("# mine\r\npatch:\r\n  a: b\r\n")
            << "# mine\r\npatch:\r\n" + entries("  ", Ids, "\r\n") + "  a: b\r\n";
        // The set-up has to add a newline after "# mine". Its patch line carries a longer marker,
        // and the undo check in listSchemas still expects exactly "# mine" back.
        QTest::newRow("no line break at the end")
            << QByteArray("# mine")
            << "# mine\npatch:  # 由 Chordlet 加入：原文件末尾没有换行\n" + entries("  ", Ids);
        QTest::newRow("GBK-free Chinese comments and values")
            << QByteArray("# 我的设置\npatch:\n  \"punctuator/half_shape/`\": \"·\"\n")
            << "# 我的设置\npatch:\n" + entries("  ", Ids)
                + "  \"punctuator/half_shape/`\": \"·\"\n";
    }

    void listSchemas()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, written);
        const PatchResult patch = ime::listSchemas(existing, Ids);
        // The check needs changed as well as ok, so each row must really alter the text. The
        // message is printed only when the check fails.
        QVERIFY2(patch.ok() && patch->changed, qPrintable(patch.message()));
        QCOMPARE(patch->text, written);
        // Once written, nothing more to add; taken out, the file as it was.
        const PatchResult again = ime::listSchemas(patch->text, Ids);
        QVERIFY(again.ok() && !again->changed);
        QVERIFY(hasSetupLines(patch->text));
        const CustomPatch undone = unlistSchemas(patch->text);
        QVERIFY(undone.changed);
        // The learner's own text: without what an earlier set-up added.
        const QByteArray own = hasSetupLines(existing) ? unlistSchemas(existing).text : existing;
        QVERIFY(!hasSetupLines(own));
        QCOMPARE(undone.text, own);
        QCOMPARE(undone.removeFile, own.isEmpty());
    }

    // A hand-written file gains lines and nothing else changes.
    void onlyLinesAreAdded()
    {
        const QByteArray mine = "# 自己的设置\npatch:\n  menu/page_size: 9  # 九个\n"
                                "  \"ascii_composer/switch_key/Shift_L\": commit_code\n";
        const PatchResult patch = ime::listSchemas(mine, Ids);
        QVERIFY(patch.ok() && patch->changed);
        // Every line that changed would also show up here. The count equal to Ids.size therefore
        // means the learner's lines came through untouched.
        const QList<QByteArray> added = addedLines(mine, patch->text);
        QCOMPARE(added.size(), Ids.size());
        for (const QByteArray& line : added)
            QVERIFY(line.endsWith("# 由 Chordlet 加入"));
    }

    // A file that Rime could not read, or whose patch cannot take lines of its own, is left alone,
    // and the reason is said in Chinese, never in yaml-cpp's English.
    void invalidFilesAreLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QString>("said");
        // Each row pairs a file that must be refused with a fragment the refusal message must
        // contain.
        QTest::newRow("not YAML") << QByteArray("patch:\n  a: [1, 2\n") << QStringLiteral("第 ");
        QTest::newRow("a bad escape")
            << QByteArray("patch:\n  a: \"\\q\"\n") << QStringLiteral("转义");
        QTest::newRow("tab in the indentation")
            << QByteArray("patch:\n\ta: 1\n") << QStringLiteral("YAML 错误");
        QTest::newRow("not UTF-8 (GBK)")
            << QByteArray("# \xce\xd2\npatch:\n  a: 1\n") << QStringLiteral("UTF-8");
        QTest::newRow("a list, not a map") << QByteArray("- a\n- b\n") << QStringLiteral("映射");
        QTest::newRow("patch not a map") << QByteArray("patch: 5\n") << QStringLiteral("patch");
        QTest::newRow("patch in braces")
            << QByteArray("patch: {menu/page_size: 9}\n") << QStringLiteral("花括号");
        QTest::newRow("schema_list not a list")
            << QByteArray("patch:\n  schema_list: 5\n") << QStringLiteral("schema_list 不是列表");
        QTest::newRow("a patch that is null on its own line")
            << QByteArray("patch: ~\n") << QStringLiteral("读不回来");
        // A key the learner wrote with the same name as one the set-up would write.
        QTest::newRow("the learner's own key of the same name")
            << QByteArray("patch:\n  \"schema_list/@before 0\": {schema: luna_pinyin}\n")
            << QStringLiteral("最前面");
    }

    void invalidFilesAreLeftAlone()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QString, said);
        const PatchResult patch = ime::listSchemas(existing, Ids);
        QVERIFY(!patch.ok());
        QVERIFY2(patch.message().contains(said), qPrintable(patch.message()));
        // yaml-cpp's English words stay out of the learner's message.
        static const QRegularExpression english(QStringLiteral("[a-z]{4,} [a-z]{2,}"));
        QVERIFY2(!english.match(patch.message()).hasMatch(), qPrintable(patch.message()));
    }

    void ownListedSchemasAreTheLearners()
    {
        // The marked @before line is the set-up's own, so it is excluded. Only the schema_list/+
        // entry, which has no marker, counts as listed by the learner.
        const QByteArray text = "patch:\n" + entries("  ", { QStringLiteral("chordlet_shuangpin") })
            + "  schema_list/+:\n    - schema: chordlet_letters\n";
        QCOMPARE(ownListedSchemas(text), QStringList { QStringLiteral("chordlet_letters") });
    }

    void deployedSchemaListReadsTheBuiltDefaults()
    {
        QCOMPARE(deployedSchemaList(
                     "schema_list:\n  - schema: luna_pinyin\n  - schema: chordlet_letters\n"
                     "menu:\n  page_size: 5\n"),
            (QStringList { QStringLiteral("luna_pinyin"), QStringLiteral("chordlet_letters") }));
        // Input that does not parse as YAML gives an empty list rather than a failure.
        QCOMPARE(deployedSchemaList("schema_list: [\n"), QStringList());
    }
};

} // namespace ime

// The tests need no windows, so they run without a GUI application.
QTEST_GUILESS_MAIN(ime::CustomPatchTest)
#include "tst_custompatch.moc"
