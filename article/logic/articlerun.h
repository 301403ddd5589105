// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/codehints.h"
#include "article/logic/wordlistener.h"
#include "chords/chordkeyboard.h"
#include "chords/chordkeys.h"
#include "platform/tickcounter.h"

namespace record {
class RunRecorder;
}

namespace article {

inline constexpr QStringView NoPracticeText = u"无练习文本!";

// The speed shown in lblSpeed: characters a minute over `elapsed` milliseconds, to two decimals.
[[nodiscard]] QString speedText(qsizetype typedCount, quint32 elapsed);

// The article practice run: walks the source text one target piece at a time, gathers the keys
// struck into chords, appends the letters of each chord to the input code and advances when the
// input code types the piece. It reads Chordlet's code table for the pieces and the injected
// tick counter for the speed; the window forwards its events and shows what the run decides.
class ArticleRun {
public:
    ArticleRun(const codetables::CodeTable& table, const platform::TickCounter& ticks);
    ~ArticleRun();
    ArticleRun(const ArticleRun&) = delete;
    ArticleRun& operator=(const ArticleRun&) = delete;

    void setListener(WordListener* view) { m_listener = view; }
    // Records the runs, and has each reported when it ends (WordListener::showReport); none by
    // default.
    void setRecorder(record::RunRecorder* recorder);

    // An article has been read: it becomes the source text, shown black, with the input box empty.
    // `name` is the article's, for the record.
    void setSourceText(const QString& text, const QString& name = {});
    // The code kind of the next judged chord and the next search for a piece.
    void setCodeKind(CodeKind kind) { m_codeKind = kind; }
    // The learner's shuangpin scheme ("双拼方案"), which a shuangpin run records.
    void setScheme(codetables::ShuangpinScheme scheme) { m_scheme = scheme; }

    // Events of the window.
    void clickStart(); // lblStart: starts a run ("开始"), or stops the one running ("停止")
    // `eventTime` is the key event's own time in milliseconds.
    void keyDown(int virtualKey, quint64 eventTime = 0);
    void keyUp(int virtualKey);
    // The window lost the keyboard (a message box opened, another window came to the front):
    // every key counts as up, Shift included, and no chord is processed.
    void releaseAllKeys();
    // The window has the keyboard again: the keys `held` are down, every other key is up. Those
    // held belong to no chord; their key-ups process nothing. Shift counts as down if held.
    void keysRegained(platform::vk::KeySet held);
    void inputBoxKeyDown(int virtualKey); // rtbInp, after the window's own key-down
    void clickChkInp(bool ticked);
    void clickChkRemind(bool ticked);
    void mouseOverStart();
    void mouseOverExit();
    void mouseOverOpen();
    void mouseOverPanel(); // FraOpe outside its command labels
    // The window closes: a run still going is kept in the record as it stands, unfinished.
    void windowClosing();

    [[nodiscard]] const WordDisplay& display() const { return m_display; }
    [[nodiscard]] CodeHints& codeHints() { return m_hints; }
    [[nodiscard]] const chords::ChordKeys& chord() const { return m_chord; }
    [[nodiscard]] const QString& sourceText() const { return m_sourceText; }
    [[nodiscard]] CodeKind codeKind() const { return m_codeKind; }
    [[nodiscard]] codetables::ShuangpinScheme scheme() const { return m_scheme; }
    [[nodiscard]] bool runActive() const { return m_runActive; }
    [[nodiscard]] bool timing() const { return m_timing; }
    [[nodiscard]] qsizetype typedCount() const { return m_typedCount; }
    [[nodiscard]] qsizetype pieceEnd() const { return m_pieceEnd; }
    [[nodiscard]] const QString& pieceText() const { return m_pieceText; }
    [[nodiscard]] const QString& hint() const { return m_hint; }
    [[nodiscard]] const QString& inputCode() const { return m_inputCode; }
    [[nodiscard]] bool shiftDown() const { return m_shiftDown; }

private:
    void startRun();
    void stopRun();
    void ProcessChord();
    // The next piece at or after `from`, shown; its end, or nothing when none is left.
    std::optional<qsizetype> FindNextPiece(qsizetype from);
    void showPiece(const Piece& piece);
    // Colours a stretch of the source text; a stroke colours only what it changes, so that it
    // costs the same anywhere in an article of any size.
    void colourSource(qsizetype start, qsizetype length, platform::Rgb colour);
    // The input box shows the source text up to `end`, mostly by adding what lies past its text.
    void showTypedUpTo(qsizetype end);
    void endOfText();
    void showSpeed();
    void setIdle();
    void changed();
    void startRecording();
    void recordChord(
        const QString& left, const QString& right, const QString& codeBefore, bool pieceTyped);
    void endRecording();

    const platform::TickCounter& m_ticks;
    WordListener* m_listener = nullptr;
    record::RunRecorder* m_recorder = nullptr;
    chords::ChordKeyboard m_keyboard;
    chords::ChordKeys m_chord;
    CodeHints m_hints;
    WordDisplay m_display;

    QString m_sourceText;
    QString m_sourceName;
    // When the piece on show appeared, or the last chord was judged, whichever came later.
    quint32 m_strokeFromTick = 0;
    CodeKind m_codeKind = CodeKind::Shuangpin;
    codetables::ShuangpinScheme m_scheme = codetables::ShuangpinScheme::Ziranma;
    bool m_runActive = false;
    bool m_timing = false;
    quint32 m_startTick = 0;
    qsizetype m_typedCount = 0;
    // The speed lblSpeed shows, as a number; none while it shows none of this run.
    std::optional<double> m_speed;
    bool m_textTyped = false; // the run went to the end of the source text
    // Positions in the source text are 0-based, in UTF-16 units with a CR LF counting two, and an
    // end lies one past the last character: so m_pieceEnd is also the position of the piece's
    // last character counted from 1.
    qsizetype m_pieceEnd = 0;
    qsizetype m_colourFrom = 0; // where the colouring of typed text goes on from
    qsizetype m_colouredEnd = 0; // past the last character coloured other than black
    qsizetype m_typedShown = 0; // the input box holds the source text up to here
    QString m_pieceText;
    QString m_hint;
    QString m_inputCode;
    bool m_showInput = true;
    bool m_showHint = false;
    bool m_shiftDown = false;
};

} // namespace article
