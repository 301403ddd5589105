// SPDX-License-Identifier: GPL-3.0-or-later
// Strokes gathered inside the input method, event by event with the clock the test plays.
#include "chords/chordkeyboard.h"
#include "ime/logic/rimekeys.h"
#include "ime/logic/strokegatherer.h"
#include "platform/virtualkeys.h"

#include <QtTest>

namespace ime {

namespace {

    // Built on the first call and kept in a function-local static, so every gatherer made by play
    // and the other tests borrows this one keyboard, which outlives each of them.
    const chords::ChordKeyboard& keyboard()
    {
        static const chords::ChordKeyboard theKeyboard
            = chords::ChordKeyboard::withPunctuationKeys();
        return theKeyboard;
    }

    // Space and the slash get their virtual keys by name. Any other single character goes through
    // virtualKeyOfKeysym, as the keysym rows below check. Longer names give 0, which play treats
    // as a mistake in the script.
    int keyOf(const QString& name)
    {
        if (name == QLatin1String("Space"))
            return platform::vk::Space;
        if (name == QLatin1String("/"))
            return platform::vk::Slash;
        return name.size() == 1 ? virtualKeyOfKeysym(name.at(0).unicode()) : 0;
    }

    // Plays a script of events, separated by spaces: "+K" K goes down, "-K" K comes up, "_K" K
    // comes up with Shift held; a number lets that many milliseconds pass; "~N" lets N pass while
    // the input method works on the stroke just typed, then settles. Returns what was typed and
    // the events that were left to the schema.
    struct Played {
        // Concatenation of the typed text of every press and release, in script order.
        QString typed;
        // Tokens exactly as written, such as "+Space", so the rows can compare both the sign and
        // the key.
        QStringList left;
    };

    // Each call makes a fresh gatherer, so no held key or repeat carries over between rows. The
    // clock starts at 1000 and only moves forward.
    Played play(const QString& script)
    {
        StrokeGatherer gatherer(keyboard());
        quint64 now = 1000;
        Played played;
        for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) {
            // Key tokens always begin with +, - or _, so "+4" is a key and only a bare number such
            // as "50" is a wait.
            if (token.front().isDigit()) {
                now += token.toULongLong();
                continue;
            }
            if (token.startsWith(u'~')) {
                now += token.mid(1).toULongLong();
                // The time is moved forward first, so settle sees the instant after the N
                // milliseconds have passed.
                gatherer.settle(now);
                continue;
            }
            // The first character is the sign, and the rest names the key. An unknown name aborts
            // the run, so a typo in a row fails loudly instead of showing up as a left-over event.
            const int key = keyOf(token.mid(1));
            if (key == 0)
                qFatal("no key %s", qPrintable(token));
            // "-" and "_" are both key-ups; only "_" passes true for Shift.
            const StrokeResult result = token.startsWith(u'+')
                ? gatherer.press(key, now)
                : gatherer.release(key, token.startsWith(u'_'), now);
            if (!result.taken)
                played.left << token;
            // Appended even when the event was not taken; such results are expected to carry no
            // text.
            played.typed += result.typed;
        }
        return played;
    }

} // namespace

class StrokeGathererTest final : public QObject {
    Q_OBJECT

private slots:
    void strokes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("left");
        const QStringList none;
        QTest::newRow("a key alone") << "+J 50 -J"
                                     << "j" << none;
        QTest::newRow("a chord of one hand") << "+W +E 50 -E -W"
                                             << "m" << none;
        QTest::newRow("both hands, the left hand's letter first") << "+M +K +V 60 -V -M -K"
                                                                  << "vs" << none;
        // The stroke V+M+K ends at "-K" and types "vs". G, struck after that, starts the next
        // stroke, while V and M are still held and add nothing. The "-G" with O down ends the
        // second stroke as "go".
        QTest::newRow("the first key-up ends the stroke, what is struck after begins the next")
            << "+V +M +K 60 -K +G 5 -V -M +O 40 -G -O"
            << "vsgo" << none;
        QTest::newRow("a key struck before the first key-up joins the stroke")
            << "+V +M +K +G 60 -K -V -M -G"
            << "s" << none;
        // J+K ends at "-J" and types "a". The "-K" 300 ms later belongs to a finished stroke and
        // types nothing more.
        QTest::newRow("keys held from the stroke count for nothing") << "+J +K 50 -J 300 -K"
                                                                     << "a" << none;
        QTest::newRow("three keys of a hand: its first and its latest")
            << "+W +E +R +J 50 -W -E -R -J"
            << "pj" << none;
        QTest::newRow("a pair the table lacks types nothing") << "+Q +A 50 -Q -A"
                                                              << "" << none;
        QTest::newRow("a number chord") << "+4 +3 50 -4 -3"
                                        << "6" << none;
        QTest::newRow("a symbol chord") << "+L +; 50 -L -;"
                                        << "?" << none;
        QTest::newRow("the semicolon alone is itself, for the punctuation") << "+; 50 -;"
                                                                            << ";" << none;
        QTest::newRow("comma and full stop alone") << "+, 50 -, +. 50 -."
                                                   << ",." << none;
        QTest::newRow("Space struck with a stroke follows its letters")
            << "+G +O +Space 50 -Space -G -O"
            << "go " << none;
        QTest::newRow("Space struck alone is the schema's")
            << "+Space 50 -Space"
            << "" << QStringList { "+Space", "-Space" };
        // Space went down before J, so it is not part of J's stroke: J types alone, and both Space
        // events are left to the schema.
        QTest::newRow("Space held from before a stroke stays the schema's")
            << "+Space +J 50 -J -Space"
            << "j" << QStringList { "+Space", "-Space" };
        QTest::newRow("keys outside the table are the schema's")
            << "+/ 50 -/"
            << "" << QStringList { "+/", "-/" };
        QTest::newRow("a key-up whose key-down never came is the schema's")
            << "-J"
            << "" << QStringList { "-J" };
    }

    // QTEST compares each field with the column of that name in strokes_data.
    void strokes()
    {
        QFETCH(QString, script);
        const Played played = play(script);
        QTEST(played.typed, "typed");
        QTEST(played.left, "left");
    }

    // Either Shift held at the stroke's first key-up: capitals, as the article window gives;
    // a symbol key alone its shifted symbol, which the schema's punctuation takes.
    void shift_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("typed");
        // Shift is held at the first key-up "_V", so the whole stroke comes out in capitals.
        QTest::newRow("a two-hand stroke") << "+V +M +K 50 _V _M _K"
                                           << "VS";
        QTest::newRow("a letter alone") << "+J 50 _J"
                                        << "J";
        QTest::newRow("Shift let go before the first key-up: small") << "+J 50 -J"
                                                                     << "j";
        QTest::newRow("1 alone: !") << "+1 50 _1"
                                    << "!";
        QTest::newRow("; alone: :") << "+; 50 _;"
                                    << ":";
        // The shifted digit of a lone key, such as "!" for 1, does not apply to a chord; the chord
        // still types its digit.
        QTest::newRow("a number chord keeps its digit") << "+4 +3 50 _4 _3"
                                                        << "6";
    }

    void shift()
    {
        QFETCH(QString, script);
        QTEST(play(script).typed, "typed");
    }

    // Auto-repeat in both forms, and a key struck again after a human gap.
    void repeats_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("typed");
        // After a 600 ms hold, presses 33 ms apart with no key-up between are repeats of the same
        // key, and only one "j" is typed.
        QTest::newRow("presses with no key-up between") << "+J 600 +J 33 +J 33 +J 100 -J"
                                                        << "j";
        QTest::newRow("X11: a key-up and a key-down at the same instant")
            << "+J 600 -J +J 33 -J +J 33 -J +J 100 -J"
            << "j";
        QTest::newRow("X11: a stroke held, its last key repeating")
            << "+V +M +K 600 -K +K 33 -K +K 33 -K +K 50 -V -M -K"
            << "vs";
        // Here the gaps are 20 and 5 ms after a long hold, and they still count as repeats.
        // Compare "let go and struck again after a human gap", where 60 ms after the key-up types
        // a second "j".
        QTest::newRow("X11: the key-down a little after the key-up")
            << "+J 600 -J 20 +J 33 -J 5 +J 60 -J"
            << "j";
        // "~80" is time spent by the input method on the stroke, not time the learner waited, so
        // the following presses are still repeats.
        QTest::newRow("the time the stroke's letters took is not the learner's")
            << "+J 600 -J ~80 +J 33 -J +J 40 -J"
            << "j";
        QTest::newRow("let go and struck again after a human gap") << "+J 600 -J 60 +J 50 -J"
                                                                   << "jj";
        // The first hold lasts only 80 ms, so the next press 20 ms later is a new stroke and not a
        // repeat.
        QTest::newRow("held briefly, struck again at once") << "+J 80 -J 20 +J 50 -J"
                                                            << "jj";
        QTest::newRow("a repeating key struck again after a gap")
            << "+J 600 -J +J 33 -J 90 +J 50 -J"
            << "jj";
        QTest::newRow("the next stroke after a held one") << "+J 600 -J +J 33 -J 80 +G +O 40 -G -O"
                                                          << "jgo";
    }

    void repeats()
    {
        QFETCH(QString, script);
        QTEST(play(script).typed, "typed");
    }

    // After releaseAll (西文, another schema), nothing from before counts.
    void releaseAllForgetsTheKeysHeld()
    {
        // Raw letters serve as virtual keys here, as the keysym rows show with 'V' for both v and
        // V.
        StrokeGatherer gatherer(keyboard());
        QVERIFY(gatherer.press('J', 0).taken);
        gatherer.releaseAll();
        // The key-down of J was forgotten, so its key-up is treated like one whose key-down never
        // came.
        QVERIFY(!gatherer.release('J', false, 50).taken);
        QVERIFY(gatherer.press('K', 100).taken);
        // The gatherer still works after releaseAll: a fresh press and release of K types "k".
        QCOMPARE(gatherer.release('K', false, 150).typed, QStringLiteral("k"));
    }

    void keysymsNameOneKeyWithAndWithoutShift_data()
    {
        // A key of 0 is expected for keysyms that name no key of the table, such as Return and the
        // left Shift.
        QTest::addColumn<int>("keysym");
        QTest::addColumn<int>("key");
        QTest::newRow("v") << int('v') << int('V');
        QTest::newRow("V") << int('V') << int('V');
        QTest::newRow("1") << int('1') << int('1');
        QTest::newRow("!") << int('!') << int('1');
        QTest::newRow(")") << int(')') << int('0');
        QTest::newRow(":") << int(':') << platform::vk::Semicolon;
        QTest::newRow("<") << int('<') << platform::vk::Comma;
        QTest::newRow(">") << int('>') << platform::vk::FullStop;
        QTest::newRow("space") << 0x20 << platform::vk::Space;
        QTest::newRow("Return") << 0xff0d << 0;
        QTest::newRow("Shift_L") << 0xffe1 << 0;
    }

    void keysymsNameOneKeyWithAndWithoutShift()
    {
        QFETCH(int, keysym);
        QTEST(virtualKeyOfKeysym(keysym), "key");
    }
};

} // namespace ime

// Runs the slots without a GUI application. The moc include below is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ime::StrokeGathererTest)
#include "tst_strokegatherer.moc"
