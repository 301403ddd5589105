// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/introduction.h"

#include "chords/keylist.h"
#include "keypractice/logic/course/courseplan.h"
#include "platform/virtualkeys.h"

namespace keypractice {

namespace {

    using chords::Hand;

    // A single key is wrapped in a KeyList so that it gets the same text keysText gives a whole
    // key list.
    QString keyName(int key) { return chords::keysText(chords::KeyList { quint8(key) }); }

    // Joins letters with one space between them and none at the ends: {q, t, v} gives "q t v", and
    // an empty list gives "".
    QString lettersText(const QList<QChar>& letters)
    {
        QString text;
        for (QChar letter : letters)
            text += text.isEmpty() ? QString(letter) : u' ' + QString(letter);
        return text;
    }

    // The keys of one hand typing `letter`, pressed one after the other.
    void pressLetter(QList<DemoStep>& steps, chords::KeyList& down,
        const chords::ChordKeyboard& keyboard, QChar letter, Hand hand)
    {
        // Captions name the hand in the learner's words.
        const QString handName
            = hand == Hand::Left ? QStringLiteral("左手") : QStringLiteral("右手");
        const auto keys = keyboard.keysFor(letter, hand);
        // A zero entry of keysFor means no key in that slot, so it is skipped and produces no
        // step.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 0)
                continue;
            // `down` keeps growing, so each step shows every key pressed so far in the stroke. The
            // first key's caption says 按下 and each later key's says 同时按下.
            down.append(keys[i]);
            const QString caption = i == 0
                ? QStringLiteral("%1按下 %2").arg(handName, keyName(keys[i]))
                : QStringLiteral("%1同时按下 %2").arg(handName, keyName(keys[i]));
            steps << DemoStep { down, {}, caption };
        }
    }

    // A chord for one letter: one step per key going down, then one step with no keys down that
    // shows the letter typed.
    QList<DemoStep> chordDemo(const chords::ChordKeyboard& keyboard, QChar letter, Hand hand)
    {
        QList<DemoStep> steps;
        chords::KeyList down;
        pressLetter(steps, down, keyboard, letter, hand);
        steps << DemoStep { {}, QString(letter), QStringLiteral("松开:打出 %1").arg(letter) };
        return steps;
    }

    // Each hand's own letters are tinted in that hand's colour on the first key keysFor gives. The
    // letter is written on the key only when `withFigures` is set.
    QList<TintedKey> ownKeys(const chords::ChordKeyboard& keyboard, bool withFigures)
    {
        QList<TintedKey> keys;
        for (Hand hand : { Hand::Left, Hand::Right }) {
            for (QChar letter : ownLetters(keyboard, hand)) {
                keys << TintedKey { int(keyboard.keysFor(letter, hand)[0]), hand,
                    withFigures ? QString(letter) : QString() };
            }
        }
        return keys;
    }

    QList<TintedKey> halves(const chords::ChordKeyboard& keyboard)
    {
        QList<TintedKey> keys = ownKeys(keyboard, false);
        // Semicolon, comma and full stop are coloured by the hand handOf assigns them, so the
        // halves page shows where the split falls.
        for (int key : { platform::vk::Semicolon, platform::vk::Comma, platform::vk::FullStop })
            keys << TintedKey { key, keyboard.handOf(key), {} };
        return keys;
    }

    // Every non-zero key of the letter's chord is tinted, and each carries the letter it types.
    QList<TintedKey> chordKeys(const chords::ChordKeyboard& keyboard, QChar letter, Hand hand)
    {
        QList<TintedKey> keys;
        for (quint8 key : keyboard.keysFor(letter, hand)) {
            if (key != 0)
                keys << TintedKey { key, hand, QString(letter) };
        }
        return keys;
    }

} // namespace

// The left hand's first chord letter, or 'y' when it has none. The keys always come from keysFor
// for the letter chosen.
FirstChord firstChord(const chords::ChordKeyboard& keyboard)
{
    const QList<QChar> letters = chordLetters(keyboard, Hand::Left);
    const QChar letter = letters.isEmpty() ? QChar(u'y') : letters.front();
    return { letter, Hand::Left, keyboard.keysFor(letter, Hand::Left) };
}

// The code is taken two letters at a time, so an odd last letter gives no steps. For "vs", v's
// left-hand keys go down, then s's right-hand keys join them, then a release step shows "vs"
// typed. An empty `text` leaves the character out of the caption.
QList<DemoStep> demoStrokes(
    const chords::ChordKeyboard& keyboard, const QString& code, const QString& text)
{
    QList<DemoStep> steps;
    for (qsizetype at = 0; at + 1 < code.size(); at += 2) {
        // A fresh `down` for each pair, so each stroke starts with no keys held.
        chords::KeyList down;
        pressLetter(steps, down, keyboard, code[at], Hand::Left);
        pressLetter(steps, down, keyboard, code[at + 1], Hand::Right);
        const QString typed = code.mid(at, 2);
        steps << DemoStep { {}, typed,
            text.isEmpty() ? QStringLiteral("松开:一击打出 %1").arg(typed)
                           : QStringLiteral("松开:一击打出 %1,就是「%2」").arg(typed, text) };
    }
    return steps;
}

QList<IntroPage> introductionPages(
    const chords::ChordKeyboard& keyboard, const QString& example, const QString& exampleCode)
{
    const QList<QChar> leftOwn = ownLetters(keyboard, Hand::Left);
    const QList<QChar> rightOwn = ownLetters(keyboard, Hand::Right);
    const QList<QChar> leftChords = chordLetters(keyboard, Hand::Left);
    const QList<QChar> rightChords = chordLetters(keyboard, Hand::Right);
    const FirstChord first = firstChord(keyboard);
    // The right-hand chord shown beside the left one falls back to 'a' when the right hand has no
    // chord letters.
    const QChar rightExample = rightChords.isEmpty() ? QChar(u'a') : rightChords.front();
    const auto rightKeys = keyboard.keysFor(rightExample, Hand::Right);

    QList<IntroPage> pages;
    pages << IntroPage { QStringLiteral("键盘分成两半"),
        QStringLiteral("双打把键盘分成左右两半:左手只管左边的键(蓝色),右手只管右边的键"
                       "(橙色)。两只手各打各的字母,而且可以同时打。"),
        halves(keyboard), {} };
    pages << IntroPage { QStringLiteral("本键:一个键打一个字母"),
        QStringLiteral("每只手的键都打出键上的字母,和平常打字一样。左手的本键是 %1(%2 个),"
                       "右手的本键是 %3(%4 个)。")
            .arg(lettersText(leftOwn))
            .arg(leftOwn.size())
            .arg(lettersText(rightOwn))
            .arg(rightOwn.size()),
        ownKeys(keyboard, true), {} };
    // The chord page's demo plays the left chord, then the right.
    QList<DemoStep> chords = chordDemo(keyboard, first.letter, Hand::Left);
    chords << chordDemo(keyboard, rightExample, Hand::Right);
    pages << IntroPage { QStringLiteral("和击:两个键一起按,打出另一只手的字母"),
        QStringLiteral("对方手的字母,用本手的两个键同时按下再松开来打,这叫和击。"
                       "左手同时按 %1 和 %2 打出 %3;右手同时按 %4 和 %5 打出 %6。"
                       "这样每只手都能打出全部 26 个字母:左手用和击打 %7,右手用和击打 %8。"
                       "和击在先松开的那个键抬起时判定,所以两个键要一起按下。")
            .arg(keyName(first.keys[0]), keyName(first.keys[1]), QString(first.letter),
                keyName(rightKeys[0]), keyName(rightKeys[1]), QString(rightExample),
                lettersText(leftChords), lettersText(rightChords)),
        chordKeys(keyboard, first.letter, Hand::Left)
            + chordKeys(keyboard, rightExample, Hand::Right),
        chords };
    // The code's first letter is the left hand's and its second the right hand's, so for "vs" the
    // text says left v, right s.
    pages << IntroPage { QStringLiteral("一击两个字母"),
        QStringLiteral("两只手同时打,一击就打出两个字母:左手的在前,右手的在后。双拼的一个字"
                       "正好是两个字母,所以一击就是一个字。例如「%1」是 %2:左手打 %3,"
                       "同时右手打 %4。")
            .arg(example, exampleCode, exampleCode.left(1), exampleCode.mid(1, 1)),
        {}, demoStrokes(keyboard, exampleCode, example) };
    // The last page tints only the chord from firstChord, which is the one the learner is asked to
    // strike.
    pages << IntroPage { QStringLiteral("试一试"),
        QStringLiteral("现在请你自己打一个和击:左手同时按下 %1 和 %2,再松开,打出 %3。"
                       "打错了,下面会说哪里不对。")
            .arg(keyName(first.keys[0]), keyName(first.keys[1]), QString(first.letter)),
        chordKeys(keyboard, first.letter, Hand::Left), {} };
    return pages;
}

} // namespace keypractice
