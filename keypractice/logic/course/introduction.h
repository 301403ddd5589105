// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keylist.h"

#include <QList>
#include <QString>

namespace keypractice {

// Keys of the drawn keyboard in one of the introduction's colours, with the letter each types
// written on it where it has one.
struct TintedKey {
    int virtualKey = 0;
    chords::Hand hand = chords::Hand::Left; // the colour: the hand's
    QString figure;
    friend bool operator==(const TintedKey&, const TintedKey&) = default;
};

// One moment of a demonstration: the keys down, and what the stroke has typed so far.
struct DemoStep {
    chords::KeyList keysDown;
    QString typed;
    QString caption; // what happens, in the learner's words
    friend bool operator==(const DemoStep&, const DemoStep&) = default;
};

// A page of the introduction to 双打: its title and text, the keys it colours and the strokes it
// shows key by key (played in a loop).
struct IntroPage {
    QString title;
    QString text;
    QList<TintedKey> tinted;
    QList<DemoStep> demo;
};

// What the introduction ends with: the learner strikes a chord, a letter of the right hand typed
// by two keys of the left.
struct FirstChord {
    QChar letter;
    chords::Hand hand = chords::Hand::Left;
    chords::ChordKeyboard::HandKeys keys {};
};

// The introduction, made from the chord table: the two halves of the keyboard, each hand's own
// letters, the chords that type the other hand's letters, one stroke of both hands typing a
// character of the learner's scheme (`example` with its code), and the chord to strike.
[[nodiscard]] QList<IntroPage> introductionPages(
    const chords::ChordKeyboard& keyboard, const QString& example, const QString& exampleCode);
[[nodiscard]] FirstChord firstChord(const chords::ChordKeyboard& keyboard);

// The strokes of a code, key by key: each key of the left hand's letter going down, then each of
// the right hand's, then all up with the letters typed.
[[nodiscard]] QList<DemoStep> demoStrokes(
    const chords::ChordKeyboard& keyboard, const QString& code, const QString& text);

} // namespace keypractice
