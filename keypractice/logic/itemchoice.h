// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymode.h"
#include "keypractice/logic/rundisplay.h"
#include "keypractice/logic/weakstrokes.h"
#include "platform/prompts.h"
#include "platform/randomsource.h"
#include "platform/result.h"
#include "record/reader.h"

#include <QString>

#include <array>
#include <functional>

namespace keypractice {

class PracticeRun;

// The background of the frames on the settings panel: a highlight shape of this colour vanishes.
inline constexpr platform::Rgb FrameBack { 149, 211, 141 };

// What the key practice window shows of the choice of practice items, under the names of its
// controls.
struct ItemsDisplay {
    int OptKeyPos = 0;
    std::array<platform::Rgb, chords::KeyModes> OptKeyPosColour { platform::colours::Red,
        platform::colours::Black, platform::colours::Black };
    QString txtCharSum = QStringLiteral("100");
    bool ChkReset = false;
    // The orange ring around cmdOpen (Shape1) marks file text as the source of the items, the one
    // around cmdRnd (Shape2) random items.
    platform::Rgb Shape1 = FrameBack;
    platform::Rgb Shape2 = FrameBack;
    // The weakest strokes are the source of the items ("弱项练习"), and the time a stroke of
    // theirs aims at.
    bool weakSource = false;
    int targetMs = 1000;
};

// What the window does when the choice changes, and the messages the choice gives.
class ItemsListener : public platform::Prompts {
public:
    virtual void itemsChanged() = 0;
};

// The largest practice text that is read; far more than the letters that can be dealt.
inline constexpr qint64 PracticeTextBound = 4 * 1024 * 1024;

// Why a practice file was not taken. A file that could not be read is the caller's to tell, and
// its message holds the system's description; the others have been told already and carry no
// message. Refused: no regular file, or one larger than PracticeTextBound.
struct PracticeFileFailure : platform::Failure {
    enum class Reason { Unreadable, Refused, TooShort, TooFewLetters, TooManyLetters };
    Reason reason = Reason::Unreadable;
};
using PracticeFileLoad = platform::Result<void, PracticeFileFailure>;

// The choice of the key practice window's items: which hands are practised, and whether the items
// are the letters of a practice text (in order or shuffled) or drawn at random. It deals them to
// the practice run (PracticeItems, the run's list), again whenever the hands or the shuffle change
// and at each restart of circular practice.
class ItemChoice {
public:
    ItemChoice(PracticeRun& run, platform::RandomSource& random);
    ItemChoice(const ItemChoice&) = delete;
    ItemChoice& operator=(const ItemChoice&) = delete;
    ~ItemChoice();

    void setListener(ItemsListener* listener) { m_listener = listener; }
    // Where the weakest-stroke practice reads the current profile's per-letter summary of the key
    // practice window; none: it reads an empty record.
    using LetterSource = std::function<QList<record::LetterSummary>()>;
    void setLetterSource(LetterSource source) { m_letterSource = std::move(source); }

    // Events of the window.
    void clickOptKeyPos(int index);
    void clickReset(bool ticked); // ChkReset "文本内容置乱"
    void clickRnd() { PickRandomItems(); } // cmdRnd "随机选择"
    void clickWeak(); // "弱项练习": items weighted toward the weakest strokes
    // 练习这些字母 in a run's report: the weakest-stroke practice of those letters of each hand.
    void practiseLetters(const QString& left, const QString& right);
    void setTargetMs(int milliseconds);
    // The learner typed in txtCharSum.
    void editCharSum(const QString& text) { m_display.txtCharSum = text; }

    // Reads the practice file at `path` and deals its letters; refusals leave the items as they
    // were.
    [[nodiscard]] PracticeFileLoad LoadPracticeFile(const QString& path);

    void DealItems();
    void PickRandomItems();

    [[nodiscard]] const ItemsDisplay& display() const { return m_display; }
    [[nodiscard]] chords::KeyMode keyMode() const { return m_keyMode; }
    [[nodiscard]] const QString& sourceLetters() const { return m_SourceLetters; }

private:
    void highlight(bool fileText);
    // Deals the weakest strokes; with an empty record, random items, and when `announce`, says so.
    void dealWeakItems(bool announce);
    void critical(const QString& text);
    void changed();

    PracticeRun& m_run;
    platform::RandomSource& m_random;
    ItemsListener* m_listener = nullptr;

    chords::KeyMode m_keyMode = chords::KeyMode::BothHands;
    QString m_SourceLetters;
    QString m_sourceName; // the practice file's, for the record
    ItemsDisplay m_display;
    LetterSource m_letterSource;
    FocusLetters m_focus; // the letters of a report, while they are practised
};

} // namespace keypractice
