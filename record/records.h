// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeyboard.h"
#include "chords/keylist.h"
#include "chords/strokequality.h"
#include "record/vocabulary.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <optional>

// What the practice record keeps: runs, and the strokes judged in them.
namespace record {

// A run as it starts.
struct RunStart {
    Window window = Window::KeyPractice;
    int speed = 0; // fixed speed in items a minute; 0 for free practice
    std::optional<chords::KeyMode> hands; // key practice
    std::optional<codetables::CodeKind> codeKind; // article
    std::optional<Scheme> scheme; // a shuangpin article run's scheme
    SourceKind sourceKind = SourceKind::Random;
    QString source; // the practice file's or the article's name; empty for random items
    int itemCount = 0; // the items of the run, or the characters of the article
};

// Keys as virtual-key codes (chords::KeyList), in the order struck. Kept as codes on the key path;
// the record writes their names ("J+K").

// What one hand of a stroke was to type and typed: a letter each, null where there was none,
// and the keys with which that hand types the expected letter (W and E for m by the left hand;
// 0 for no key).
struct HandLetter {
    chords::Hand hand = chords::Hand::Left;
    QChar expected;
    QChar typed;
    chords::ChordKeyboard::HandKeys keys {};
    // This hand left out a key of its chord, or struck a key beyond it.
    bool missing = false;
    bool extra = false;
};

// A stroke as the record stores it: judged by its window (keypractice::JudgedStroke,
// article::JudgedChord) and written by the recorder; read back as a ReadStroke.
struct StoredStroke {
    qint64 atMs = 0; // since the run started
    // The item's letters, or the article's piece and its code. Left empty, both are written from
    // `letters`: the expected letters, and the typed ones with a '-' for a hand that typed none
    // (so that the key practice window builds no text on the key path).
    QString expected;
    QString typed;
    // An article stroke's typed text is the whole input code after it; of that, the first
    // `codeKept` characters are those of the stroke before, which the record does not store again
    // (a long wrong streak would grow the record with its square). -1: a key practice stroke.
    int codeKept = -1;
    bool right = false;
    bool missed = false; // a fixed-speed item that passed with no stroke
    chords::KeyList keys; // the keys struck, in the order struck
    qint64 reactionMs = -1; // from the item's appearance to the judgement; -1: none
    // The same time where it was no reaction but a wait (the first stroke of a run, a stroke after
    // a pause: WaitRule); then reactionMs is -1. No figure counts it.
    qint64 waitMs = -1;
    qint64 spreadMs = -1; // from the stroke's first key-down to its last; -1: none
    // How it went as a chord: begun before the keys of the stroke before were all up; the keys
    // of the intended stroke left out and those struck beyond it; for a wrong stroke the keys
    // of the nearest stroke that would have been right.
    bool overlap = false;
    chords::KeyList missingKeys;
    chords::KeyList extraKeys;
    chords::KeyList intended;
    int itemsDone = 0; // the items (key practice) or characters (article) it completed
    QVarLengthArray<HandLetter, 2> letters;
};

// How far a run has come: the items (key practice) or characters (article) done, and the right
// strokes (key practice) or characters typed (article), as the window counts them.
struct RunProgress {
    int items = 0;
    int right = 0;
    friend bool operator==(const RunProgress&, const RunProgress&) = default;
};

// A run as it ends: its counts, and its figures as numbers where the window showed them; where it
// showed none, the record computes them from the counts (RunFigures).
struct RunEnd {
    RunProgress progress;
    std::optional<double> accuracy; // percent
    std::optional<double> perMinute; // items (key practice) or characters (article) a minute
    bool completed = false; // every item done, or the article typed to its end

    // An end with its counts alone, not completed: the record computes its figures.
    [[nodiscard]] static RunEnd counted(int items, int right)
    {
        RunEnd end;
        end.progress = { items, right };
        return end;
    }
};

// A stroke's expected and typed texts, as the record writes them.
[[nodiscard]] QString expectedText(const StoredStroke& stroke);
[[nodiscard]] QString typedText(const StoredStroke& stroke);

// Writes how the stroke went as a chord into the stroke the record keeps, marking each hand that
// left out a key of its chord or struck one beyond it.
void addQuality(StoredStroke& stroke, const chords::StrokeQuality& quality,
    const chords::ChordKeyboard& keyboard);

} // namespace record
