// SPDX-License-Identifier: GPL-3.0-or-later
// The chord schemas through the real engine: librime 1.8.5 in process, the schemas deployed into a
// user folder of the test's own against Debian's shared Rime data, keys down and up as a learner
// strikes them.
#include "chords/chordkeyboard.h"
#include "ime/logic/strokes.h"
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

    QString strokeName(const Stroke& keys)
    {
        QStringList names;
        for (int key : keys)
            names << vk::keyName(key);
        return names.join(u'+');
    }

    int keyOf(const QString& name)
    {
        static const QHash<QString, int> named { { QStringLiteral("Space"), vk::Space },
            { QStringLiteral("Shift"), vk::Shift }, { QStringLiteral("Comma"), vk::Comma },
            { QStringLiteral("FullStop"), vk::FullStop },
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
    // "<PageDown>", "<Control+Return>" a key tapped; "+G" and "-G" one key down or up.
    void play(const QString& script)
    {
        for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) {
            if (token.startsWith(QStringLiteral("code:"))) {
                const QList<Stroke> strokes = strokesForCode(keyboard(), token.mid(5));
                QVERIFY2(!strokes.isEmpty(), qPrintable(token));
                for (const Stroke& keys : strokes)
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
                Stroke keys;
                for (const QString& name : token.split(u'+')) {
                    keys << keyOf(name);
                    QVERIFY2(keys.last() != 0, qPrintable(token));
                }
                m_rime.stroke(keys);
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const SchemaSet schemas = chordletSchemas(keyboard());
        QVERIFY2(schemas.error.isEmpty(), qPrintable(schemas.error));
        QVERIFY2(m_rime.deploy(m_folder.path(), schemas.files), qPrintable(m_rime.problem()));
    }

    // Every stroke of the article window's chord table: 双打·字母 commits exactly the article
    // window's letters; 双打·双拼 and 双打·五笔 take a stroke of letters as their input.
    void everyStrokeTypesTheArticleLetters_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<Stroke>("keys");
        QTest::addColumn<QString>("letters");
        const QList<Stroke> strokes = tableStrokes(keyboard());
        QVERIFY(strokes.size() > 1000);
        for (const QString& schema : { QStringLiteral("chordlet_letters"),
                 QStringLiteral("chordlet_shuangpin"), QStringLiteral("chordlet_wubi86") }) {
            for (const Stroke& keys : strokes) {
                const QString letters = articleLetters(keyboard(), keys);
                QVERIFY2(!letters.isEmpty(), qPrintable(strokeName(keys)));
                if (schema == QLatin1String("chordlet_letters") || isLetters(letters))
                    QTest::addRow("%s %s", qPrintable(schema), qPrintable(strokeName(keys)))
                        << schema << keys << letters;
            }
        }
    }

    void everyStrokeTypesTheArticleLetters()
    {
        QFETCH(QString, schema);
        QFETCH(Stroke, keys);
        QFETCH(QString, letters);
        QVERIFY(m_rime.selectSchema(schema));
        m_rime.stroke(keys);
        if (schema == QLatin1String("chordlet_letters")) {
            QCOMPARE(m_rime.takeCommitted(), letters);
        } else {
            QCOMPARE(m_rime.input(), letters);
            QCOMPARE(m_rime.takeCommitted(), QString());
        }
    }

    // Words, the keys that edit and commit, punctuation; "page" -1: not looked at.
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
        QTest::newRow("中国 from V+M+K, G+O, Space") << sp << "V+M+K G+O Space"
                                                     << "中国"
                                                     << "" << -1;
        QTest::newRow("the strokes' letters are the input, the preedit pinyin") << sp << "V+M+K G+O"
                                                                                << ""
                                                                                << "vsgo" << 0;
        QTest::newRow("a sentence as a whole, simplified") << sp << "code:womfdbuivsgorf Space"
                                                           << "我们都是中国人"
                                                           << "" << -1;
        QTest::newRow("Space struck with the last stroke commits") << sp << "V+M+K G+O+Space"
                                                                   << "中国"
                                                                   << "" << -1;
        QTest::newRow("BackSpace takes one letter back") << sp << "V+M+K G+O <BackSpace>"
                                                         << ""
                                                         << "vsg" << -1;
        QTest::newRow("Esc clears") << sp << "V+M+K G+O <Escape>"
                                    << ""
                                    << "" << -1;
        QTest::newRow("Space alone with nothing composed") << sp << "Space"
                                                           << " "
                                                           << "" << -1;
        QTest::newRow("comma commits the word and ，") << sp << "V+M+K G+O Comma"
                                                       << "中国，"
                                                       << "" << -1;
        QTest::newRow("full stop with nothing composed is 。") << sp << "FullStop"
                                                               << "。"
                                                               << "" << -1;
        QTest::newRow("full stop while composing is the next page") << sp << "V+M+K FullStop"
                                                                    << ""
                                                                    << "vs" << 1;
        QTest::newRow("comma on a later page is the page before") << sp << "V+M+K FullStop Comma"
                                                                  << ""
                                                                  << "vs" << 0;
        QTest::newRow("Page_Down pages") << sp << "V+M+K <PageDown>"
                                         << ""
                                         << "vs" << 1;
        QTest::newRow("semicolon alone is ；") << sp << "Semicolon"
                                               << "；"
                                               << "" << -1;
        QTest::newRow("L+; is ？") << sp << "L+Semicolon"
                                   << "？"
                                   << "" << -1;
        QTest::newRow("a number chord with nothing composed commits its digit") << sp << "4+3"
                                                                                << "6"
                                                                                << "" << -1;
        QTest::newRow("a number chord's digit chooses: 7+8 is 1") << sp << "W+O 7+8"
                                                                  << "我"
                                                                  << "" << -1;
        // librime 1.8.5's chord_composer gives Return the keys struck, not the letters.
        QTest::newRow("Return commits the keys struck") << sp << "V+M+K G+O <Return>"
                                                        << "vmkgo"
                                                        << "" << -1;
        QTest::newRow("Control+Return commits the pinyin") << sp << "V+M+K G+O <Control+Return>"
                                                           << "zhong guo"
                                                           << "" << -1;
        // The learner's own scheme: 小鹤双拼 spells 双 ul, 中国 vsgo.
        const QString flypy = QStringLiteral("chordlet_shuangpin_flypy");
        QTest::newRow("小鹤 中国 from vsgo") << flypy << "code:vsgo Space"
                                             << "中国"
                                             << "" << -1;
        QTest::newRow("小鹤 ud is no 双") << flypy << "code:ud"
                                          << ""
                                          << "ud" << 0;
        QTest::newRow("five-stroke 中国") << wb << "code:khlg Space"
                                          << "中国"
                                          << "" << -1;
        QTest::newRow("five-stroke 汉字") << wb << "code:icpb Space"
                                          << "汉字"
                                          << "" << -1;
        QTest::newRow("five-stroke comma commits the word and ，") << wb << "code:khlg Comma"
                                                                   << "中国，"
                                                                   << "" << -1;
        QTest::newRow("five-stroke z looks up by pinyin") << wb << "code:zvs"
                                                          << ""
                                                          << "zvs" << -1;
        QTest::newRow("English letters as typed") << en << "code:helloworld"
                                                  << "helloworld"
                                                  << "" << -1;
        QTest::newRow("English comma and full stop") << en << "A+Comma FullStop"
                                                     << "a,."
                                                     << "" << -1;
        QTest::newRow("Shift held: capitals") << en << "Shift+W+E+J+K"
                                              << "MA"
                                              << "" << -1;
        QTest::newRow("Space struck with a stroke follows its letters") << en << "W+E+J+K+Space"
                                                                        << "ma "
                                                                        << "" << -1;
        QTest::newRow("a Shift tap keeps chords working") << en << "Shift G+O"
                                                          << "go"
                                                          << "" << -1;
        // Where Rime parts from the practice windows: a stroke ends when every key is up, so a key
        // that goes down before the last one is up joins the stroke (G+O, then V over O: "o").
        QTest::newRow("a key down before the stroke's last key-up joins it")
            << en << "+G +O -G +V -O -V"
            << "o"
            << "" << -1;
        QTest::newRow("three keys of a hand type nothing for it") << en << "W+E+R+J"
                                                                  << "j"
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
