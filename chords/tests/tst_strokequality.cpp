// SPDX-License-Identifier: GPL-3.0-or-later
// How a stroke went as a chord: missing and extra keys per hand (a hand that struck another
// chord has both), and the nearest intended stroke of a wrong one.
#include "chords/chordkeys.h"
#include "chords/strokequality.h"

#include <QTest>

using namespace chords;

namespace {

// "W+E+J" as virtual keys; "Space" is the space mark.
QList<int> keyCodes(const QString& text)
{
    // Names split at '+', and empty parts are dropped. Each name stands for the code of its first
    // character, so "W+E" gives 87, 69. Only "Space" is taken whole, as the space mark.
    QList<int> keys;
    for (const QString& name : text.split(u'+', Qt::SkipEmptyParts))
        keys.append(name == QStringLiteral("Space") ? ChordKeys::SpaceMark : name[0].unicode());
    return keys;
}

// The same keys in the same order, each narrowed to a byte.
KeyList keyList(const QString& text)
{
    KeyList keys;
    for (const int key : keyCodes(text))
        keys.append(quint8(key));
    return keys;
}

} // namespace

class TestStrokeQuality : public QObject {
    Q_OBJECT
private slots:
    // What the hands type: m is W+E for the left hand, a is J+K for the right, j its own key.
    void theKeysOfTheLetters()
    {
        // The first character is the left hand's and the second the right's. An empty character
        // means that hand strikes nothing, and the keys come out left hand first.
        const ChordKeyboard keyboard;
        QCOMPARE(keysText(strokeKeys(keyboard, u'm', u'a')), QStringLiteral("W+E+J+K"));
        QCOMPARE(keysText(strokeKeys(keyboard, {}, u'j')), QStringLiteral("J"));
        QCOMPARE(keysText(strokeKeys(keyboard, u'm', {})), QStringLiteral("W+E"));
    }

    // Columns: the strokes that would have been right, the keys struck, the rightness given to
    // judgeStroke, and the expected missing, extra and intended keys written as keysText. The rows
    // show that intended is filled only when the stroke is judged wrong and a candidate exists. A
    // stroke passed as right still reports its extra keys, and the same keys struck in another
    // order are wrong with nothing missing or extra.
    void missingExtraAndIntended_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("struck");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("intended");
        const QStringList ma { "W+E+J+K" };
        QTest::newRow("both hands right") << ma << "W+E+J+K" << true << ""
                                          << ""
                                          << "";
        QTest::newRow("Space is a mark of its own") << ma << "W+E+Space+J+K" << true << ""
                                                    << ""
                                                    << "";
        QTest::newRow("right hand struck one key of its pair") << ma << "W+E+J" << false << "K"
                                                               << ""
                                                               << "W+E+J+K";
        QTest::newRow("left hand struck one key of its pair") << ma << "E+J+K" << false << "W"
                                                              << ""
                                                              << "W+E+J+K";
        QTest::newRow("a third key touched") << ma << "W+E+J+K+L" << false << ""
                                             << "L"
                                             << "W+E+J+K";
        QTest::newRow("a right stroke with a key too many")
            << QStringList { "J+L" } << "J+K+L" << true << ""
            << "K"
            << "";
        QTest::newRow("the intended keys in another order, judged wrong")
            << ma << "K+J+E+W" << false << ""
            << ""
            << "W+E+J+K";
        QTest::newRow("a key struck twice counts once")
            << QStringList { "J" } << "J+K+K" << false << ""
            << "K"
            << "J";
        QTest::newRow("a chord struck for a single key")
            << QStringList { "J" } << "J+K" << false << ""
            << "K"
            << "J";
        QTest::newRow("a hand that struck nothing") << ma << "W+E" << false << "J+K"
                                                    << ""
                                                    << "W+E+J+K";
        QTest::newRow("one hand short, the other over") << ma << "W+J+K+L" << false << "E"
                                                        << "L"
                                                        << "W+E+J+K";
        QTest::newRow("another chord altogether") << ma << "W+E+K+L" << false << "J"
                                                  << "L"
                                                  << "W+E+J+K";
        QTest::newRow("another key for one hand, nothing for the other")
            << QStringList { "V+N" } << "Z" << false << "V+N"
            << "Z"
            << "V+N";
        // Struck S+D+K is one key from S+D+K+L but three from W+E+J+K, so the nearer stroke is
        // intended and L is missing.
        QTest::newRow("the nearest of several strokes")
            << QStringList { "W+E+J+K", "S+D+K+L" } << "S+D+K" << false << "L"
            << ""
            << "S+D+K+L";
        // K is equally near J+K and K+L; the earlier candidate wins.
        QTest::newRow("the first of equally near strokes")
            << QStringList { "J+K", "K+L" } << "K" << false << "J"
            << ""
            << "J+K";
        // With no candidate there is nothing to compare against: missing, extra and intended all
        // stay empty.
        QTest::newRow("nothing would have been right") << QStringList {} << "J" << false << ""
                                                       << ""
                                                       << "";
    }
    // The rightness comes from the data row, not from comparing the keys, so judgeStroke takes it
    // as given.
    void missingExtraAndIntended()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QString, struck);
        QFETCH(bool, right);
        QList<KeyList> strokes;
        for (const QString& candidate : candidates)
            strokes.append(keyList(candidate));
        const KeyList keys = keyList(struck);
        // QTEST below compares each result with the data column of the same name.
        const StrokeQuality quality = judgeStroke(keys, strokes, right, ChordKeyboard());
        QTEST(keysText(quality.missing), "missing");
        QTEST(keysText(quality.extra), "extra");
        QTEST(keysText(quality.intended), "intended");
    }
};

QTEST_GUILESS_MAIN(TestStrokeQuality)
#include "tst_strokequality.moc"
