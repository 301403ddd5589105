// SPDX-License-Identifier: GPL-3.0-or-later
// The chord schemas through the real engine: librime 1.8.5 in process with the build's plugin, the
// schemas of both forms deployed side by side into a user folder of the test's own against Debian's
// shared Rime data (the chord_composer form under ids of its own, cc_chordlet_…), keys down and up
// as a learner strikes them.
#include "chords/chordkeyboard.h"
#include "ime/logic/custompatch.h"
#include "ime/logic/strokes.h"
#include "ime/testing/keytimeline.h"
#include "ime/testing/rimeharness.h"
#include "platform/virtualkeys.h"

#include <QTemporaryDir>
#include <QtTest>

namespace ime {

namespace {

    namespace vk = platform::vk;

    constexpr int BackSpace = 0xff08;
    constexpr int Return = 0xff0d;
    constexpr int Escape = 0xff1b;
    constexpr int PageDown = 0xff56;

    const chords::ChordKeyboard& keyboard()
    {
        static const chords::ChordKeyboard theKeyboard
            = chords::ChordKeyboard::withPunctuationKeys();
        return theKeyboard;
    }

    // The chord_composer form's schemas, deployed beside the plugin's.
    const QString ChordComposer = QStringLiteral("cc_");

    // The schemas the tests type in, in both forms.
    std::vector<SchemaFile> testedSchemas()
    {
        const QStringList ids { QStringLiteral("chordlet_shuangpin"),
            QStringLiteral("chordlet_shuangpin_flypy"), QStringLiteral("chordlet_wubi86"),
            QStringLiteral("chordlet_letters") };
        std::vector<SchemaFile> files;
        for (SchemaForm form : { SchemaForm::Plugin, SchemaForm::ChordComposer }) {
            for (SchemaFile file : chordletSchemas(keyboard(), form).value()) {
                if (!ids.contains(file.id))
                    continue;
                if (form == SchemaForm::ChordComposer) {
                    file.text.replace(QStringLiteral("schema_id: ") + file.id,
                        QStringLiteral("schema_id: ") + ChordComposer + file.id);
                    file.text.replace(QStringLiteral("prism: ") + file.id,
                        QStringLiteral("prism: ") + ChordComposer + file.id);
                    file.id = ChordComposer + file.id;
                }
                files.push_back(file);
            }
        }
        return files;
    }

    QString strokeName(const chords::KeyList& keys)
    {
        QStringList names;
        for (int key : keys)
            names << vk::keyName(key);
        return names.join(u'+');
    }

    int keyOf(const QString& name)
    {
        static const QHash<QString, int> named { { QStringLiteral("Space"), vk::Space },
            { QStringLiteral("Shift"), vk::Shift },
            { QStringLiteral("ShiftL"), testing::RimeHarness::LeftShift },
            { QStringLiteral("ShiftR"), testing::RimeHarness::RightShift },
            { QStringLiteral("Comma"), vk::Comma }, { QStringLiteral("FullStop"), vk::FullStop },
            { QStringLiteral("Semicolon"), vk::Semicolon } };
        if (named.contains(name))
            return named.value(name);
        return name.size() == 1 ? name.at(0).unicode() : 0;
    }

    bool isLetters(const QString& text)
    {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= u'a' && c <= u'z';
        });
    }

} // namespace

class ChordSchemasTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    testing::RimeHarness m_rime;

    // A script of key events, separated by spaces: "V+M+K" a stroke (the keys down in order, then
    // up); "code:vsgo" the strokes of a code; "<BackSpace>", "<Return>", "<Escape>",
    // "<PageDown>", "<Control+Return>" a key tapped; "+G" and "-G" one key down or up; "[" and
    // "]" Shift held and let go where Rime sees only its mark on the other keys; "@600" 600
    // milliseconds pass.
    void play(const QString& script)
    {
        for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) {
            if (token == QLatin1String("[") || token == QLatin1String("]")) {
                m_rime.holdHiddenShift(token == QLatin1String("["));
            } else if (token.startsWith(u'@')) {
                testing::RimeHarness::advance(token.mid(1).toULongLong());
            } else if (token.startsWith(QStringLiteral("code:"))) {
                const QList<chords::KeyList> strokes = strokesForCode(keyboard(), token.mid(5));
                QVERIFY2(!strokes.isEmpty(), qPrintable(token));
                for (const chords::KeyList& keys : strokes)
                    m_rime.stroke(keys);
            } else if (token.startsWith(u'<')) {
                static const QHash<QString, std::pair<int, int>> taps {
                    { QStringLiteral("<BackSpace>"), { BackSpace, 0 } },
                    { QStringLiteral("<Return>"), { Return, 0 } },
                    { QStringLiteral("<Control+Return>"),
                        { Return, testing::RimeHarness::ControlMask } },
                    { QStringLiteral("<Escape>"), { Escape, 0 } },
                    { QStringLiteral("<PageDown>"), { PageDown, 0 } },
                };
                QVERIFY2(taps.contains(token), qPrintable(token));
                m_rime.tap(taps.value(token).first, taps.value(token).second);
            } else if (token.startsWith(u'+') || token.startsWith(u'-')) {
                const int key = keyOf(token.mid(1));
                QVERIFY2(key != 0, qPrintable(token));
                if (token.startsWith(u'+'))
                    m_rime.keyDown(key);
                else
                    m_rime.keyUp(key);
            } else {
                chords::KeyList keys;
                for (const QString& name : token.split(u'+')) {
                    const int key = keyOf(name);
                    QVERIFY2(key != 0, qPrintable(token));
                    keys.append(quint8(key));
                }
                m_rime.stroke(keys);
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const std::vector<SchemaFile> schemas = testedSchemas();
        QCOMPARE(schemas.size(), size_t(8));
        // The learner's own list, and the set-up's lines that put two of ours before it.
        QByteArray own = "# mine\npatch:\n  schema_list:\n";
        for (const SchemaFile& schema : schemas)
            if (schema.id != QLatin1String("chordlet_shuangpin")
                && schema.id != QLatin1String("chordlet_wubi86"))
                own += "    - schema: " + schema.id.toUtf8() + '\n';
        const PatchResult patch = listSchemas(own, chordletSchemaIds());
        QVERIFY(patch.ok() && patch->changed);
        QVERIFY2(
            m_rime.deploy(m_folder.path(), schemas, patch->text), qPrintable(m_rime.problem()));
        QFile deployed(m_folder.filePath(QStringLiteral("build/default.yaml")));
        QVERIFY(deployed.open(QIODevice::ReadOnly));
        const QStringList list = deployedSchemaList(deployed.readAll());
        QCOMPARE(list.mid(0, 3),
            (QStringList { QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_wubi86"),
                QStringLiteral("chordlet_shuangpin_flypy") }));
        QCOMPARE(list.size(), 8);
    }

    // Every stroke of the article window's chord table: 双打·字母 commits exactly the article
    // window's letters; 双打·双拼 and 双打·五笔 take a stroke of letters as their input.
    void everyStrokeTypesTheArticleLetters_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<chords::KeyList>("keys");
        QTest::addColumn<QString>("letters");
        const QList<chords::KeyList> strokes = tableStrokes(keyboard());
        QVERIFY(strokes.size() > 1000);
        for (const QString& form : { QString(), ChordComposer }) {
            for (const QString& id : { QStringLiteral("chordlet_letters"),
                     QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_wubi86") }) {
                const QString schema = form + id;
                for (const chords::KeyList& keys : strokes) {
                    const QString letters = articleLetters(keyboard(), keys);
                    QVERIFY2(!letters.isEmpty(), qPrintable(strokeName(keys)));
                    if (id == QLatin1String("chordlet_letters") || isLetters(letters))
                        QTest::addRow("%s %s", qPrintable(schema), qPrintable(strokeName(keys)))
                            << schema << keys << letters;
                }
            }
        }
    }

    void everyStrokeTypesTheArticleLetters()
    {
        QFETCH(QString, schema);
        QFETCH(chords::KeyList, keys);
        QFETCH(QString, letters);
        // Every key of the row before is up: the schema's processors have nothing left of it.
        QVERIFY(m_rime.useSchema(schema));
        m_rime.stroke(keys);
        if (schema.endsWith(QLatin1String("chordlet_letters"))) {
            QCOMPARE(m_rime.takeCommitted(), letters);
        } else {
            QCOMPARE(m_rime.input(), letters);
            QCOMPARE(m_rime.takeCommitted(), QString());
        }
    }

    // Words, the keys that edit and commit, punctuation; "page" -1: not looked at.
    // Words, the keys that edit and commit, punctuation, in both forms; "page" -1: not looked at.
    void keys_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("page");
        const QString sp = QStringLiteral("chordlet_shuangpin");
        const QString wb = QStringLiteral("chordlet_wubi86");
        const QString en = QStringLiteral("chordlet_letters");
        const QString flypy = QStringLiteral("chordlet_shuangpin_flypy");
        // The same in both forms.
        auto both = [](const char* name, const QString& schema, const QString& script,
                        const QString& committed, const QString& input, int page) {
            QTest::addRow("plugin: %s", name) << schema << script << committed << input << page;
            QTest::addRow("chord_composer: %s", name)
                << ChordComposer + schema << script << committed << input << page;
        };
        both("中国 from V+M+K, G+O, Space", sp, "V+M+K G+O Space", "中国", "", -1);
        both("the strokes' letters are the input, the preedit pinyin", sp, "V+M+K G+O", "", "vsgo",
            0);
        both("a sentence as a whole, simplified", sp, "code:womfdbuivsgorf Space", "我们都是中国人",
            "", -1);
        both("Space struck with the last stroke commits", sp, "V+M+K G+O+Space", "中国", "", -1);
        both("BackSpace takes one letter back", sp, "V+M+K G+O <BackSpace>", "", "vsg", -1);
        both("Esc clears", sp, "V+M+K G+O <Escape>", "", "", -1);
        QTest::newRow("chord_composer: Space alone with nothing composed")
            << ChordComposer + sp << "Space"
            << " "
            << "" << -1;
        both("comma commits the word and ，", sp, "V+M+K G+O Comma", "中国，", "", -1);
        both("full stop with nothing composed is 。", sp, "FullStop", "。", "", -1);
        both("full stop while composing is the next page", sp, "V+M+K FullStop", "", "vs", 1);
        both("comma on a later page is the page before", sp, "V+M+K FullStop Comma", "", "vs", 0);
        both("Page_Down pages", sp, "V+M+K <PageDown>", "", "vs", 1);
        both("semicolon alone is ；", sp, "Semicolon", "；", "", -1);
        both("L+; is ？", sp, "L+Semicolon", "？", "", -1);
        both("a number chord with nothing composed commits its digit", sp, "4+3", "6", "", -1);
        both("a number chord's digit chooses: 7+8 is 1", sp, "W+O 7+8", "我", "", -1);
        both("Control+Return commits the pinyin", sp, "V+M+K G+O <Control+Return>", "zhong guo", "",
            -1);
        // The learner's own scheme: 小鹤双拼 spells 双 ul, 中国 vsgo.
        both("小鹤 中国 from vsgo", flypy, "code:vsgo Space", "中国", "", -1);
        both("小鹤 ud is no 双", flypy, "code:ud", "", "ud", 0);
        both("five-stroke 中国", wb, "code:khlg Space", "中国", "", -1);
        both("five-stroke 汉字", wb, "code:icpb Space", "汉字", "", -1);
        both("five-stroke comma commits the word and ，", wb, "code:khlg Comma", "中国，", "", -1);
        both("five-stroke z looks up by pinyin", wb, "code:zvs", "", "zvs", -1);
        both("English letters as typed", en, "code:helloworld", "helloworld", "", -1);
        both("English comma and full stop", en, "A+Comma FullStop", "a,.", "", -1);
        both("Shift held: capitals", en, "+Shift W+E+J+K -Shift", "MA", "", -1);
        both("Space struck with a stroke follows its letters", en, "W+E+J+K+Space", "ma ", "", -1);
        both("a Shift tap keeps chords working", en, "Shift G+O", "go", "", -1);

        // Where the forms part. The plugin ends a stroke at its first key-up, as the practice
        // windows do: a key struck after it begins the next stroke. chord_composer ends it when
        // every key is up, so the key joins it (G+O, then V over O: "o").
        QTest::newRow("plugin: a key struck after the first key-up begins the next stroke")
            << en << "+G +O -G +V -O -V"
            << "gov"
            << "" << -1;
        QTest::newRow("chord_composer: a key down before the stroke's last key-up joins it")
            << ChordComposer + en << "+G +O -G +V -O -V"
            << "o"
            << "" << -1;
        QTest::newRow("plugin: three keys of a hand, its first and latest, as the article window")
            << en << "W+E+R+J"
            << "pj"
            << "" << -1;
        QTest::newRow("chord_composer: three keys of a hand type nothing for it")
            << ChordComposer + en << "W+E+R+J"
            << "j"
            << "" << -1;
        QTest::newRow("plugin: Return commits the letters") << sp << "V+M+K G+O <Return>"
                                                            << "vsgo"
                                                            << "" << -1;
        // librime 1.8.5's chord_composer gives Return the keys struck, not the letters.
        QTest::newRow("chord_composer: Return commits the keys struck")
            << ChordComposer + sp << "V+M+K G+O <Return>"
            << "vmkgo"
            << "" << -1;
        // Shift held over a stroke gives the article window's capitals in every schema, with
        // either Shift, and where the front end keeps Shift's own events (fcitx5's switch key).
        QTest::newRow("plugin: Shift let go before the first key-up, as the article window")
            << en << "Shift+W+E+J+K"
            << "ma"
            << "" << -1;
        QTest::newRow("chord_composer: Shift is one of the stroke's keys")
            << ChordComposer + en << "Shift+W+E+J+K"
            << "MA"
            << "" << -1;
        QTest::newRow("plugin: capitals with the left Shift") << en << "+ShiftL V+M+K -ShiftL"
                                                              << "VS"
                                                              << "" << -1;
        QTest::newRow("plugin: capitals with the right Shift") << en << "+ShiftR V+M+K -ShiftR"
                                                               << "VS"
                                                               << "" << -1;
        QTest::newRow("plugin: capitals with a Shift only marked") << en << "[ V+M+K ]"
                                                                   << "VS"
                                                                   << "" << -1;
        QTest::newRow("plugin: capitals in 双打·双拼, not the keys")
            << sp << "+ShiftL V+M+K -ShiftL"
            << ""
            << "VS" << -1;
        QTest::newRow("plugin: Shift with a symbol key alone gives its symbol")
            << sp << "+ShiftR Semicolon 1 -ShiftR"
            << "：！"
            << "" << -1;
    }

    void keys()
    {
        QFETCH(QString, schema);
        QFETCH(QString, script);
        QVERIFY(m_rime.selectSchema(schema));
        play(script);
        QTEST(m_rime.takeCommitted(), "committed");
        QTEST(m_rime.input(), "input");
        QFETCH(int, page);
        if (page >= 0)
            QCOMPARE(m_rime.page(), page);
    }

    // Strokes rolled into each other, the next one's first key down while the last one's keys
    // are still coming up, over a whole sentence: every stroke types its letters.
    void rolledStrokesTypeRight_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("overlapMs");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("input");
        for (int overlap : { 5, 20, 60 }) {
            QTest::addRow("双拼, %d ms", overlap)
                << QStringLiteral("chordlet_shuangpin") << QStringLiteral("womfdbuivsgorf")
                << overlap << QString() << QStringLiteral("womfdbuivsgorf");
            QTest::addRow("字母, %d ms", overlap)
                << QStringLiteral("chordlet_letters") << QStringLiteral("thequickbrownfoxjumps")
                << overlap << QStringLiteral("thequickbrownfoxjumps") << QString();
        }
    }

    void rolledStrokesTypeRight()
    {
        QFETCH(QString, schema);
        QFETCH(QString, code);
        QFETCH(int, overlapMs);
        QVERIFY(m_rime.selectSchema(schema));
        const QList<chords::KeyList> strokes = strokesForCode(keyboard(), code);
        QVERIFY(!strokes.isEmpty());
        const QList<testing::TimedKey> events = testing::rolledStrokes(strokes, quint64(overlapMs));
        // The events do overlap: some key goes down while another is held from the stroke before.
        quint64 now = 0;
        for (const testing::TimedKey& event : events) {
            testing::RimeHarness::advance(event.atMs - now);
            now = event.atMs;
            if (event.down)
                m_rime.keyDown(event.key);
            else
                m_rime.keyUp(event.key);
        }
        QTEST(m_rime.takeCommitted(), "committed");
        QTEST(m_rime.input(), "input");
        if (schema == QLatin1String("chordlet_shuangpin")) {
            play(QStringLiteral("Space"));
            QCOMPARE(m_rime.takeCommitted(), QStringLiteral("我们都是中国人"));
        }
    }

    // A key held past the keyboard's auto-repeat delay types once, in both forms front ends
    // deliver the repeats; struck again after a human gap, it types again.
    void heldKeysTypeOnce_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("committed");
        QTest::newRow("repeated key-downs") << "+J @600 +J @33 +J @33 +J @33 +J @100 -J"
                                            << "j";
        QTest::newRow("X11: key-up and key-down at once")
            << "+J @600 -J +J @33 -J +J @33 -J +J @33 -J +J @100 -J"
            << "j";
        QTest::newRow("X11: a stroke held, its last key repeating")
            << "+V +M +K @600 -K +K @33 -K +K @33 -K +K @40 -V -M -K"
            << "vs";
        QTest::newRow("let go and struck again after a human gap") << "+J @600 -J @80 +J @50 -J"
                                                                   << "jj";
    }

    void heldKeysTypeOnce()
    {
        QFETCH(QString, script);
        QVERIFY(m_rime.selectSchema(QStringLiteral("chordlet_letters")));
        play(script);
        QTEST(m_rime.takeCommitted(), "committed");
    }

    // With nothing composed, Return and Space go on to the program: after a stroke that typed
    // nothing (a pair the table lacks, four keys of a hand) too.
    void keysGoOnToTheProgram_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("keysym");
        QTest::addColumn<QString>("typed");
        for (const QString& schema : { QStringLiteral("chordlet_shuangpin"),
                 QStringLiteral("chordlet_letters"), QStringLiteral("chordlet_wubi86") }) {
            QTest::addRow("%s: Return after an empty stroke", qPrintable(schema))
                << schema << "Q+A W+E+R+T" << Return << "";
            QTest::addRow("%s: Space alone", qPrintable(schema)) << schema << "" << int(' ') << "";
        }
        QTest::newRow("chordlet_letters: Return after letters")
            << QStringLiteral("chordlet_letters") << "code:go" << Return << "go";
    }

    void keysGoOnToTheProgram()
    {
        QFETCH(QString, schema);
        QFETCH(QString, script);
        QFETCH(int, keysym);
        QVERIFY(m_rime.selectSchema(schema));
        play(script);
        QTEST(m_rime.takeCommitted(), "typed");
        QVERIFY(!m_rime.tap(keysym));
        QCOMPARE(m_rime.takeCommitted(), QString());
        QCOMPARE(m_rime.input(), QString());
    }

    // 小鹤双拼 spells 双 ul: the strokes of ul offer it on the first page.
    void flypyStrokesOfUlOfferShuang()
    {
        QVERIFY(m_rime.selectSchema(QStringLiteral("chordlet_shuangpin_flypy")));
        play(QStringLiteral("code:ul"));
        QCOMPARE(m_rime.preedit(), QStringLiteral("shuang"));
        QVERIFY(m_rime.candidates().contains(QStringLiteral("双")));
        play(QStringLiteral("<Escape>"));
    }

    void preeditShowsThePinyin()
    {
        QVERIFY(m_rime.selectSchema(QStringLiteral("chordlet_shuangpin")));
        play(QStringLiteral("V+M+K G+O"));
        QCOMPARE(m_rime.preedit(), QStringLiteral("zhong guo"));
        QCOMPARE(m_rime.candidates().value(0), QStringLiteral("中国"));
    }

    // The digit keys choose on the page shown: whatever the second candidate is once learning
    // has reordered them.
    void digitChoosesTheCandidateShown_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("code");
        QTest::newRow("双拼 vs, 2") << QStringLiteral("chordlet_shuangpin") << QStringLiteral("vs");
        QTest::newRow("五笔 k, 2") << QStringLiteral("chordlet_wubi86") << QStringLiteral("kh");
    }

    void digitChoosesTheCandidateShown()
    {
        QFETCH(QString, schema);
        QFETCH(QString, code);
        QVERIFY(m_rime.selectSchema(schema));
        play(QStringLiteral("code:") + code);
        const QStringList shown = m_rime.candidates();
        QVERIFY(shown.size() >= 2);
        play(QStringLiteral("2"));
        QCOMPARE(m_rime.takeCommitted(), shown.at(1));
        QCOMPARE(m_rime.input(), QString());
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::ChordSchemasTest)
#include "tst_chordschemas.moc"
