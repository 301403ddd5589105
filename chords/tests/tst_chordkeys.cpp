// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the keys of a chord: slots per hand, the release that takes the chord, repeats, too
// many keys, and the space mark.
#include "chords/chordkeys.h"

#include <QTest>

using namespace chords;
using Press = ChordKeys::Press;

namespace {

// The strokes that `events` make, as whatEachKeyUpJudges writes them.
QStringList judgeEvents(ChordKeys& chord, const QStringList& events)
{
    QStringList judged;
    auto hand = [](int key) {
        return QStringView(u"QWERTASDFGZXCVB").contains(QChar(key)) ? Hand::Left : Hand::Right;
    };
    for (const QString& event : events) {
        if (event == u"*") {
            chord.releaseAll();
            continue;
        }
        if (event.startsWith(u'~')) {
            platform::vk::KeySet held;
            for (const QChar key : event.mid(1))
                held.set(key.unicode());
            chord.resume(held);
            continue;
        }
        const int key = event[1].unicode();
        if (event[0] == u'+') {
            (void)chord.press(key, hand(key));
        } else if (chord.release(key)) {
            judged << keysText(chord.struckKeys()) + QLatin1String(chord.overlapped() ? "!" : "");
            chord.clearHands();
        }
    }
    return judged;
}

} // namespace

class TestChordKeys : public QObject {
    Q_OBJECT
private slots:
    void handSlots_data()
    {
        QTest::addColumn<QList<int>>("left"); // keys struck by the left hand, in order
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("leftSlots");
        QTest::addColumn<QList<int>>("rightSlots");
        QTest::newRow("one key") << QList<int> { 'A' } << QList<int> {} << QList<int> { 'A', 0 }
                                 << QList<int> { 0, 0 };
        QTest::newRow("a chord per hand") << QList<int> { 'W', 'E' } << QList<int> { 'J', 'K' }
                                          << QList<int> { 'W', 'E' } << QList<int> { 'J', 'K' };
        QTest::newRow("a third key replaces the second")
            << QList<int> { 'W', 'E', 'R' } << QList<int> {} << QList<int> { 'W', 'R' }
            << QList<int> { 0, 0 };
    }
    void handSlots()
    {
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, leftSlots);
        QFETCH(QList<int>, rightSlots);
        ChordKeys keys;
        for (int code : left)
            QCOMPARE(keys.press(code, Hand::Left), Press::Stored);
        for (int code : right)
            QCOMPARE(keys.press(code, Hand::Right), Press::Stored);
        QCOMPARE((QList<int> { keys.leftKeys()[0], keys.leftKeys()[1] }), leftSlots);
        QCOMPARE((QList<int> { keys.rightKeys()[0], keys.rightKeys()[1] }), rightSlots);
        QCOMPARE(keys.heldCount(), int(left.size() + right.size()));
    }

    void theFirstReleaseTakesTheChordOnce()
    {
        ChordKeys keys;
        (void)keys.press('W', Hand::Left);
        (void)keys.press('E', Hand::Left);
        QVERIFY(keys.release('E'));
        QVERIFY(keys.chordTaken());
        QCOMPARE(
            keys.press('R', Hand::Left), Press::Ignored); // nothing counts until all keys are up
        QVERIFY(!keys.release('W'));
        QVERIFY(!keys.chordTaken());
        QCOMPARE(keys.heldCount(), 1); // R, struck over the chord, begins the next stroke
        QVERIFY(keys.release('R'));
        QCOMPARE(keys.heldCount(), 0);
        QCOMPARE(keys.press('R', Hand::Left), Press::Stored);
    }

    void aRepeatOfAHeldKeyAddsNothing()
    {
        ChordKeys keys;
        (void)keys.press('W', Hand::Left);
        QCOMPARE(keys.press('W', Hand::Left), Press::Ignored);
        QCOMPARE(keys.press('W', Hand::Left), Press::Ignored);
        QCOMPARE(keys.heldCount(), 1);
        QCOMPARE(keys.leftKeys()[1], 0);
        QCOMPARE(keys.heldKeys().size(), 1u);
    }

    // Enter or Esc in the article window's input box counts every key up while keys are down:
    // their key-ups still come, and take chords, but never count below zero.
    void releasesNeverCountBelowZero()
    {
        ChordKeys keys;
        (void)keys.press('W', Hand::Left);
        keys.reset();
        QVERIFY(keys.release('W'));
        QCOMPARE(keys.heldCount(), 0);
        QVERIFY(!keys.chordTaken());
    }

    void theEleventhKeyIsCountedNotStored()
    {
        ChordKeys keys;
        const QList<int> ten { '1', '2', '3', '4', '5', 'Q', 'W', 'E', 'R', 'T' };
        for (int code : ten)
            QCOMPARE(keys.press(code, Hand::Left), Press::Stored);
        QCOMPARE(keys.press('Y', Hand::Right), Press::TooMany);
        QCOMPARE(keys.heldCount(), 11);
        QCOMPARE(keys.heldKeys().size(), 10u);
        QCOMPARE(keys.rightKeys()[0], 0);
        // Further keys and the eleventh key's repeats wait until keys come up.
        QCOMPARE(keys.press('Y', Hand::Right), Press::Ignored);
        QCOMPARE(keys.press('U', Hand::Right), Press::Ignored);
        QCOMPARE(keys.heldCount(), 11);
        // Letting go of every key clears the chord.
        for (int code : ten)
            (void)keys.release(code);
        (void)keys.release('Y');
        (void)keys.release('U');
        QCOMPARE(keys.heldCount(), 0);
        QVERIFY(!keys.chordTaken());
    }

    // Space marks the chord but is not recorded; held, it repeats without counting again.
    void spaceSetsOnlyTheSpaceMark()
    {
        ChordKeys keys;
        QCOMPARE(keys.press(ChordKeys::SpaceMark, Hand::Right), Press::Space);
        QCOMPARE(keys.press(ChordKeys::SpaceMark, Hand::Right), Press::Ignored);
        QCOMPARE(keys.press('J', Hand::Right), Press::Stored);
        QCOMPARE(keys.heldCount(), 2);
        QCOMPARE(keys.heldKeys().size(), 1u);
        QCOMPARE(keys.rightKeys(), (std::array<int, 3> { 'J', 0, ChordKeys::SpaceMark }));
        QVERIFY(keys.spaceStruck());
        QVERIFY(keys.release(ChordKeys::SpaceMark));
        QVERIFY(!keys.release('J'));
        keys.clearHands();
        QVERIFY(!keys.spaceStruck());
        QCOMPARE(
            keys.press(ChordKeys::SpaceMark, Hand::Right), Press::Space); // released: counts again
    }

    void resetLetsGoOfEveryKey()
    {
        ChordKeys keys;
        (void)keys.press('W', Hand::Left);
        (void)keys.press('J', Hand::Right);
        keys.reset();
        QCOMPARE(keys.heldCount(), 0);
        QCOMPARE(keys.heldKeys().size(), 0u);
        QCOMPARE(keys.leftKeys(), (std::array<int, 2> {}));
        QCOMPARE(keys.press('W', Hand::Left), Press::Ignored); // still down: it repeats
        QCOMPARE(keys.press('E', Hand::Left), Press::Stored);
        QCOMPARE(keys.heldCount(), 1);
    }

    // Keys held when the window lost the keyboard (a message box, another window): every key
    // counts as up at once, and the late key-ups of the keys held then neither count down nor
    // judge, even in the middle of the next chord. A key struck again is an ordinary key.
    void releaseAllForgetsTheKeysHeld()
    {
        ChordKeys keys;
        (void)keys.press('W', Hand::Left);
        (void)keys.press('E', Hand::Left);
        QVERIFY(keys.release('E')); // taken, W still down
        (void)keys.press('R', Hand::Left); // over the taken chord
        keys.releaseAll();
        QCOMPARE(keys.heldCount(), 0);
        QVERIFY(!keys.chordTaken());
        QCOMPARE(keys.leftKeys(), (std::array<int, 2> {}));
        QVERIFY(!keys.release('W'));
        QCOMPARE(keys.heldCount(), 0);

        QCOMPARE(keys.press('J', Hand::Right), Press::Stored);
        QCOMPARE(keys.press('K', Hand::Right), Press::Stored);
        QVERIFY(!keys.release('R')); // lost before this chord began
        QCOMPARE(keys.heldCount(), 2);
        QVERIFY(!keys.chordTaken());
        QVERIFY(keys.release('K'));
        QVERIFY(!keys.release('J'));
        QCOMPARE(keys.struckKeys().size(), 2);
        QVERIFY(!keys.overlapped());

        // Lost, then struck anew before its key-up came: it counts like any key.
        keys.releaseAll();
        (void)keys.press('W', Hand::Left);
        keys.releaseAll();
        QCOMPARE(keys.press('W', Hand::Left), Press::Stored);
        QVERIFY(keys.release('W'));
        QCOMPARE(keys.heldCount(), 0);
    }

    // Which key-ups judge a stroke, and what each stroke holds. Events: "+X" a key-down, "-X" a
    // key-up, "*" the window loses the keyboard, "~" it has it again with the keys after the sign
    // held. A judged stroke is written as its keys, "!" when it began over the one before; keys
    // struck over a taken chord are its keys when kept (key practice), and not otherwise (the
    // article window): "ignored" lists the strokes then, where they differ.
    void whatEachKeyUpJudges_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("judged");
        QTest::addColumn<QStringList>("ignored");
        QTest::newRow("a chord") << QStringList { "+J", "+K", "-J", "-K" } << QStringList { "J+K" }
                                 << QStringList { "J+K" };
        QTest::newRow("a key-up whose key-down never came")
            << QStringList { "-W" } << QStringList {} << QStringList {};
        QTest::newRow("one in the middle of a chord") << QStringList { "+J", "-W", "+K", "-J",
            "-K" } << QStringList { "J+K" } << QStringList { "J+K" };
        QTest::newRow("a repeat adds nothing") << QStringList { "+W", "+W", "+E", "+W", "-E", "-W" }
                                               << QStringList { "W+E" } << QStringList { "W+E" };
        // The learner answered a message box with Return; its key-up came to the window.
        QTest::newRow("keys lost to a message box")
            << QStringList { "+W", "+E", "*", "-W", "-E", "-M", "+J", "-J" } << QStringList { "J" }
            << QStringList { "J" };
        QTest::newRow("lost after their chord was taken")
            << QStringList { "+W", "+E", "-W", "+R", "*", "-E", "-R", "+J", "-J" }
            << QStringList { "W+E", "J" } << QStringList { "W+E", "J" };
        QTest::newRow("lost in the middle of the next chord")
            << QStringList { "+W", "+E", "*", "+J", "-W", "+K", "-E", "-J", "-K" }
            << QStringList { "J+K" } << QStringList { "J+K" };
        // Pressed again while K of the chord is held: keys of that chord again, no stroke.
        QTest::newRow("a chord's keys struck again over its last key") << QStringList { "+W", "+E",
            "+J", "+K", "-W", "-E", "-J", "+W", "+E", "+J", "-K", "-W", "-E", "-J", "+A",
            "-A" } << QStringList { "W+E+J+K", "A" } << QStringList { "W+E+J+K", "A" };
        QTest::newRow("O let go and struck again while U is held") << QStringList { "+O", "+U",
            "-O", "+O", "-U", "-O" } << QStringList { "O+U" } << QStringList { "O+U" };
        QTest::newRow("struck over a taken chord, judged once")
            << QStringList { "+J", "+K", "-J", "+D", "+F", "-K", "-D", "-F" }
            << QStringList { "J+K", "D+F!" } << QStringList { "J+K", "!" };
        QTest::newRow("three keys struck while S is held")
            << QStringList { "+A", "+S", "-A", "+D", "+V", "+M", "-S", "-D", "-V", "-M" }
            << QStringList { "A+S", "D+V+M!" } << QStringList { "A+S", "!" };
        QTest::newRow("a key joins those struck over")
            << QStringList { "+J", "+K", "-J", "+D", "-K", "+F", "-D", "-F" }
            << QStringList { "J+K", "D+F!" } << QStringList { "J+K", "F!" };
        QTest::newRow("one of those struck over let go before the chord ended")
            << QStringList { "+J", "+K", "-J", "+D", "+F", "-D", "-K", "-F" }
            << QStringList { "J+K", "F!" } << QStringList { "J+K", "!" };
        QTest::newRow("struck and let go over a taken chord")
            << QStringList { "+W", "+E", "-E", "+R", "-R", "-W", "+J", "-J" }
            << QStringList { "W+E", "J!" } << QStringList { "W+E", "J!" };
        QTest::newRow("held when the keyboard came back") << QStringList { "+J", "*", "~J", "+J",
            "+A", "-J", "-A" } << QStringList { "A" } << QStringList { "A" };
        QTest::newRow("let go while the keyboard was away") << QStringList { "+J", "*", "~", "-J",
            "+A", "-A" } << QStringList { "A" } << QStringList { "A" };
        QTest::newRow("held through and struck again") << QStringList { "*", "~J", "-J", "+J",
            "-J" } << QStringList { "J" } << QStringList { "J" };
    }
    void whatEachKeyUpJudges()
    {
        QFETCH(QStringList, events);
        for (const bool kept : { true, false }) {
            ChordKeys chord;
            chord.keepKeysStruckOver(kept);
            const QStringList judged = judgeEvents(chord, events);
            if (kept)
                QTEST(judged, "judged");
            else
                QTEST(judged, "ignored");
            QCOMPARE(chord.heldCount(), 0);
            QVERIFY(!chord.chordTaken());
        }
    }

    // Keys struck while the last chord is still held are the next stroke's, as if struck then:
    // its slots, the keys recorded, the spread by their own times. A key of the last chord struck
    // again changes neither stroke.
    void keysStruckOverAChordAreTheNextStrokes()
    {
        ChordKeys chord;
        chord.keepKeysStruckOver(true);
        (void)chord.press('A', Hand::Left, 100);
        (void)chord.press('S', Hand::Left, 110);
        QVERIFY(chord.release('A'));
        chord.clearHands();
        QCOMPARE(chord.press('A', Hand::Left, 150), Press::Ignored); // A of the taken chord
        QVERIFY(!chord.release('A'));
        QCOMPARE(chord.press('D', Hand::Left, 200), Press::Ignored);
        QCOMPARE(chord.press('V', Hand::Left, 215), Press::Ignored);
        QCOMPARE(chord.press('M', Hand::Right, 240), Press::Ignored);
        QCOMPARE(chord.struckKeys(), (KeyList { 'A', 'S' }));
        QCOMPARE(chord.spreadMs(), 10);
        QVERIFY(!chord.release('S')); // the last key of A+S
        QCOMPARE(chord.heldCount(), 3);
        QVERIFY(!chord.chordTaken());
        QVERIFY(chord.release('V'));
        QCOMPARE(chord.struckKeys(), (KeyList { 'D', 'V', 'M' }));
        QCOMPARE(chord.leftKeys(), (std::array<int, 2> { 'D', 'V' }));
        QCOMPARE(chord.rightKeys(), (std::array<int, 3> { 'M', 0, 0 }));
        QCOMPARE(QList<int>(chord.heldKeys().begin(), chord.heldKeys().end()),
            (QList<int> { 'D', 'V', 'M' }));
        QCOMPARE(chord.spreadMs(), 40);
        QVERIFY(chord.overlapped());
        QVERIFY(!chord.release('D'));
        QVERIFY(!chord.release('M'));
        QCOMPARE(chord.heldCount(), 0);
    }

    // The keys of a stroke in the order struck, Space included, and the time from its first
    // key-down to its last by the events' own clock, which wraps at 32 bits.
    void struckKeysAndSpread_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<quint64>>("times");
        QTest::addColumn<qint64>("spread");
        QTest::newRow("one key") << QList<int> { 'A' } << QList<quint64> { 500 } << qint64(0);
        QTest::newRow("a chord 60 ms apart")
            << QList<int> { 'J', 'K' } << QList<quint64> { 1000, 1060 } << qint64(60);
        QTest::newRow("with Space") << QList<int> { 'W', 'E', ChordKeys::SpaceMark }
                                    << QList<quint64> { 10, 20, 45 } << qint64(35);
        QTest::newRow("across the wrap of the clock")
            << QList<int> { 'J', 'K' } << QList<quint64> { 0xFFFFFFF0, 0x10 } << qint64(32);
    }
    void struckKeysAndSpread()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<quint64>, times);
        QFETCH(qint64, spread);
        ChordKeys chord;
        for (qsizetype i = 0; i < keys.size(); ++i)
            (void)chord.press(keys[i], keys[i] < 'H' ? Hand::Left : Hand::Right, times[i]);
        (void)chord.press(keys[0], keys[0] < 'H' ? Hand::Left : Hand::Right,
            times.last() + 500); // a repeat adds nothing
        QCOMPARE(QList<int>(chord.struckKeys().begin(), chord.struckKeys().end()), keys);
        QCOMPARE(chord.spreadMs(), spread);
        for (int key : keys)
            (void)chord.release(key);
        // The next stroke starts anew.
        (void)chord.press('L', Hand::Right, 9000);
        QCOMPARE(chord.struckKeys().size(), 1);
        QCOMPARE(chord.spreadMs(), 0);
    }

    // A stroke begun over the one before: a new key goes down after that chord was taken, before
    // all its keys are up. Keys of the taken chord repeating are not a new stroke.
    void overlapWithTheStrokeBefore_data()
    {
        // Events after J and K went down: "+X" a key-down, "-X" a key-up.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("released, then struck") << QStringList { "-J", "-K", "+D", "+F" } << false;
        QTest::newRow("D down before K up") << QStringList { "-J", "+D", "-K", "+F" } << true;
        QTest::newRow("a taken key repeats") << QStringList { "-J", "+K", "-K", "+F" } << false;
        QTest::newRow("D joins before the chord is taken")
            << QStringList { "+D", "-J", "-K", "-D", "+F" } << false;
    }
    void overlapWithTheStrokeBefore()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, overlap);
        ChordKeys chord;
        (void)chord.press('J', Hand::Right);
        (void)chord.press('K', Hand::Right);
        for (const QString& event : events) {
            const int key = event[1].unicode();
            if (event[0] == u'+')
                (void)chord.press(key, key < 'H' ? Hand::Left : Hand::Right);
            else
                (void)chord.release(key);
        }
        QCOMPARE(chord.overlapped(), overlap);
        // It belongs to that one stroke only.
        for (const int key : { 'D', 'F' })
            (void)chord.release(key);
        (void)chord.press('A', Hand::Left);
        QVERIFY(!chord.overlapped());
    }
};

QTEST_GUILESS_MAIN(TestChordKeys)
#include "tst_chordkeys.moc"
