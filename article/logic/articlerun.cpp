// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/articlerun.h"

#include "article/logic/chordrecord.h"
#include "platform/numbertext.h"
#include "record/recorder.h"

#include "platform/virtualkeys.h"
#include <algorithm>
#include <limits>

namespace article {

namespace colours = platform::colours;

namespace {

    double charactersAMinute(qsizetype typedCount, quint32 elapsed)
    {
        // Characters over elapsed milliseconds, scaled to a minute: 30 characters in 45,000 ms
        // give 60 * 30 / 45 = 40.
        return 60.0 * double(typedCount) / (double(elapsed) * 0.001);
    }

} // namespace

QString speedText(qsizetype typedCount, quint32 elapsed)
{
    return platform::singleRatioText(charactersAMinute(typedCount, elapsed));
}

ArticleRun::ArticleRun(const codetables::CodeTable& table, const platform::TickCounter& ticks)
    : m_ticks(ticks)
    // Comma and full stop alone type themselves here, and nothing in key practice.
    , m_keyboard(chords::ChordKeyboard::withPunctuationKeys())
    , m_hints(table)
{
}

// Detaching on destruction clears the report listener, whose callback captures this run.
ArticleRun::~ArticleRun() { setRecorder(nullptr); }

void ArticleRun::setRecorder(record::RunRecorder* recorder)
{
    // The previous recorder loses its listener, so it no longer calls into this run.
    if (m_recorder)
        m_recorder->setReportListener({});
    m_recorder = recorder;
    if (m_recorder)
        m_recorder->setReportListener([this](const record::RunReport& report) {
            if (m_listener)
                m_listener->showReport(report::reportDisplay(report));
        });
}

void ArticleRun::changed()
{
    if (m_listener)
        m_listener->displayChanged();
}

void ArticleRun::setSourceText(const QString& text, const QString& name)
{
    m_sourceText = text;
    m_sourceName = name;
    // A new text has nothing coloured or shown typed, so the bookkeeping for partial colouring and
    // appending starts from 0.
    m_colouredEnd = 0;
    m_typedShown = 0;
    if (!m_listener)
        return;
    m_listener->setSourceText(text);
    m_listener->setTypedText(QString());
}

void ArticleRun::clickStart()
{
    if (!m_runActive)
        startRun();
    else
        stopRun();
}

void ArticleRun::startRun()
{
    // Black again: what the last run coloured, the rest is black still.
    colourSource(0, m_colouredEnd, colours::Black);
    m_colouredEnd = 0;
    m_display.lblRemind.clear();
    m_display.lblInp.clear();
    m_colourFrom = 0;
    m_pieceEnd = 0;
    // A run starts only if the text has a piece from the start; otherwise the error is shown and
    // the window stays idle.
    if (const std::optional<qsizetype> end = FindNextPiece(0)) {
        m_pieceEnd = *end;
        m_inputCode.clear();
        m_chord.clearHands();
        // Timing and recording wait for the first stored key, in keyDown.
        m_timing = false;
        m_runActive = true;
        m_typedCount = 0;
        m_speed.reset();
        m_textTyped = false;
        m_display.OptSelCodeEnabled = false;
        m_display.lblSpeed.clear();
        m_display.lblStart = QStringLiteral("停止");
        m_display.mFileEnabled = false;
        changed();
        if (m_listener)
            m_listener->focusInput();
        return;
    }
    changed();
    if (m_listener)
        m_listener->showError(NoPracticeText.toString());
    setIdle();
}

void ArticleRun::stopRun()
{
    // Recording ends before setIdle clears m_timing, which endRecording checks.
    endRecording();
    setIdle();
    m_display.lblStart = QStringLiteral("开始");
    changed();
}

void ArticleRun::setIdle()
{
    m_display.OptSelCodeEnabled = true;
    m_display.mFileEnabled = true;
    m_timing = false;
    m_runActive = false;
    changed();
}

void ArticleRun::keyDown(int virtualKey, quint64 eventTime)
{
    // Shift never enters the chord; it only uppercases English input.
    if (virtualKey == platform::vk::Shift) {
        m_shiftDown = true;
        return;
    }
    switch (m_chord.press(virtualKey, m_keyboard.handOf(virtualKey), eventTime)) {
    case chords::ChordKeys::Press::Stored:
        // The first key stored in an active run starts the clock and the record, so waiting before
        // typing does not count.
        if (m_runActive && !m_timing) {
            m_timing = true;
            m_startTick = m_ticks.now();
            startRecording();
        }
        break;
    case chords::ChordKeys::Press::TooMany:
        if (m_listener)
            m_listener->showError(chords::TooManyKeysMessage.toString());
        // The keys were let go while the message had the keyboard.
        releaseAllKeys();
        break;
    case chords::ChordKeys::Press::Ignored:
    case chords::ChordKeys::Press::Space: break;
    }
}

void ArticleRun::releaseAllKeys() { keysRegained({}); }

void ArticleRun::keysRegained(platform::vk::KeySet held)
{
    // The Shift state comes from the held set but is taken out before the chord resumes, since the
    // chord never holds Shift.
    m_shiftDown = held.test(platform::vk::Shift);
    held.reset(platform::vk::Shift);
    m_chord.resume(held);
}

void ArticleRun::keyUp(int virtualKey)
{
    if (virtualKey == platform::vk::Shift) {
        m_shiftDown = false;
        return;
    }
    // A chord is judged only when release returns true while timing; otherwise the key-up only
    // updates the chord.
    if (m_chord.release(virtualKey) && m_timing)
        ProcessChord();
}

void ArticleRun::ProcessChord()
{
    if (!m_timing)
        return;
    const auto& left = m_chord.leftKeys();
    const auto& right = m_chord.rightKeys();
    // Each hand's first two keys look up its letter; the left letter goes before the right one in
    // the code.
    const QString leftLetter = m_keyboard.letter(left[0], left[1]);
    const QString rightLetter = m_keyboard.letter(right[0], right[1]);
    const QString codeBefore = m_inputCode;
    m_inputCode += leftLetter;
    m_inputCode += rightLetter;
    // Only English input takes Shift as uppercasing the whole code and Space as a typed space.
    if (m_codeKind == CodeKind::English) {
        if (m_shiftDown)
            m_inputCode = m_inputCode.toUpper();
        if (m_chord.spaceStruck())
            m_inputCode += u' ';
    }
    if (m_showInput)
        m_display.lblInp = m_inputCode;

    // The match is judged on the code with this chord's letters already added.
    const bool pieceTyped = InputMatches(m_hint, m_inputCode, m_codeKind, m_chord.spaceStruck());
    // The chord is recorded before the code is cleared, so the record sees the code as the chord
    // left it.
    recordChord(leftLetter, rightLetter, codeBefore, pieceTyped);
    if (pieceTyped) {
        // The typed count grows by the piece's characters, not by chords: a two-character piece
        // adds 2.
        m_typedCount += m_pieceText.size();
        if (m_recorder)
            m_recorder->setProgress({ int(m_typedCount), int(m_typedCount) });
        m_inputCode.clear();
        m_display.lblInp.clear();
        if (const std::optional<qsizetype> end = FindNextPiece(m_pieceEnd))
            m_pieceEnd = *end;
        else
            endOfText();
    } else if (m_inputCode.size() == 1) {
        m_inputCode.clear();
        m_display.lblInp.clear();
    }
    showSpeed();
    m_chord.clearHands();
    changed();
}

void ArticleRun::showSpeed()
{
    // Speed updates only once some time has passed, which keeps the division away from zero.
    const quint32 elapsed = platform::ticksBetween(m_startTick, m_ticks.now());
    if (elapsed > 0) {
        m_speed = charactersAMinute(m_typedCount, elapsed);
        m_display.lblSpeed = speedText(m_typedCount, elapsed);
    }
}

std::optional<qsizetype> ArticleRun::FindNextPiece(qsizetype from)
{
    // With no piece left, the source selection collapses and the caller ends the run or refuses to
    // start it.
    const std::optional<Piece> piece = m_hints.findPiece(m_codeKind, m_sourceText, from);
    if (!piece) {
        if (m_listener)
            m_listener->collapseSourceSelection();
        return std::nullopt;
    }
    showPiece(*piece);
    return piece->end();
}

void ArticleRun::showPiece(const Piece& piece)
{
    // The reaction time of the first stroke on this piece counts from its appearance.
    m_strokeFromTick = m_ticks.now();
    m_pieceText = m_sourceText.sliced(piece.start, piece.length);
    m_hint = m_hints.hint(m_codeKind, m_sourceText, piece);
    if (m_showHint) {
        m_display.lblRemind = m_hint;
        changed();
    }
    // Shuangpin marks only the piece's first character blue; other kinds turn the stretch typed
    // since the previous piece blue and the piece red.
    if (m_codeKind == CodeKind::Shuangpin) {
        colourSource(piece.start, 1, colours::Blue);
    } else {
        if (piece.start > m_colourFrom)
            colourSource(m_colourFrom, piece.start - m_colourFrom, colours::Blue);
        colourSource(piece.start, piece.length, colours::Red);
    }
    showTypedUpTo(piece.start);
    // All before the piece is coloured now; the next piece's colouring turns this one blue.
    m_colourFrom = piece.start;
}

void ArticleRun::colourSource(qsizetype start, qsizetype length, platform::Rgb colour)
{
    // Empty stretches and a missing view do nothing; black does not move m_colouredEnd, so
    // startRun's reset covers only what was coloured.
    if (!m_listener || length <= 0)
        return;
    m_listener->selectSource(start, length);
    m_listener->colourSourceSelection(colour);
    if (colour != colours::Black)
        m_colouredEnd = std::max(m_colouredEnd, start + length);
}

void ArticleRun::showTypedUpTo(qsizetype end)
{
    if (!m_listener)
        return;
    // Moving forward appends only the new stretch (shown 10, end 15 appends characters 10..14);
    // moving back rewrites the box with the first `end` characters.
    if (end >= m_typedShown)
        m_listener->appendTypedText(m_sourceText.sliced(m_typedShown, end - m_typedShown));
    else
        m_listener->setTypedText(m_sourceText.first(end));
    m_typedShown = end;
}

void ArticleRun::endOfText()
{
    // The whole text turns blue and is shown typed, then the speed is taken before the record
    // closes with the text marked as typed.
    showTypedUpTo(m_sourceText.size());
    colourSource(0, m_sourceText.size(), colours::Blue);
    m_display.lblStart = QStringLiteral("开始");
    showSpeed(); // the run's last figure, for the record
    m_textTyped = true;
    endRecording();
    setIdle();
}

void ArticleRun::startRecording()
{
    if (!m_recorder)
        return;
    record::RunStart run;
    run.window = record::Window::Article;
    run.codeKind = m_codeKind;
    if (m_codeKind == CodeKind::Shuangpin)
        run.scheme = m_scheme;
    run.sourceKind = record::SourceKind::Article;
    run.source = m_sourceName;
    run.itemCount = int(std::min<qsizetype>(m_sourceText.size(), std::numeric_limits<int>::max()));
    m_recorder->startRun(run);
}

void ArticleRun::recordChord(
    const QString& left, const QString& right, const QString& codeBefore, bool pieceTyped)
{
    const quint32 now = m_ticks.now();
    // A chord cleared by Enter or Esc typed nothing and is no stroke: no figure counts it.
    if (m_recorder && m_recorder->recording() && !m_chord.wasReset()) {
        record::StoredStroke stroke = articleStroke(
            { m_pieceText, m_hint, codeBefore, m_inputCode, left, right, pieceTyped }, m_chord,
            m_keyboard);
        stroke.reactionMs = platform::ticksBetween(m_strokeFromTick, now);
        m_recorder->addStroke(std::move(stroke));
    }
    // The next reaction counts from here, even when nothing was recorded.
    m_strokeFromTick = now;
}

void ArticleRun::endRecording()
{
    // The window shows no accuracy: the record computes it from the strokes.
    const int typed = int(m_typedCount);
    // Only a run whose clock started opened a record, so only that one is ended.
    if (m_recorder && m_timing)
        m_recorder->endRun({ { typed, typed }, std::nullopt, m_speed, m_textTyped }, true);
}

void ArticleRun::windowClosing()
{
    if (m_recorder)
        m_recorder->abandonRun();
}

void ArticleRun::inputBoxKeyDown(int virtualKey)
{
    switch (virtualKey) {
    case platform::vk::Backspace:
        // Backspace drops the last code letter; on an empty code, chop does nothing.
        m_inputCode.chop(1);
        m_display.lblInp = m_inputCode;
        changed();
        break;
    case platform::vk::Enter:
    case platform::vk::Escape:
        // The reset chord is the one that recordChord later leaves out of the record.
        m_chord.reset();
        m_inputCode.clear();
        m_display.lblInp.clear();
        changed();
        break;
    default: break;
    }
}

void ArticleRun::clickChkInp(bool ticked)
{
    m_showInput = ticked;
    if (m_listener)
        m_listener->focusInput();
}

void ArticleRun::clickChkRemind(bool ticked)
{
    m_showHint = ticked;
    // Ticking shows the current hint at once; unticking leaves the label as it is until the next
    // piece.
    if (ticked) {
        m_display.lblRemind = m_hint;
        changed();
    }
    if (m_listener)
        m_listener->focusInput();
}

void ArticleRun::mouseOverStart()
{
    // Start lights up only when there is a text to practise, and only on a change, to spare a
    // displayChanged call.
    if (!m_sourceText.isEmpty() && m_display.lblStartColour != colours::Red) {
        m_display.lblStartColour = colours::Red;
        changed();
    }
}

void ArticleRun::mouseOverExit()
{
    if (m_display.lblExitColour != colours::Red) {
        m_display.lblExitColour = colours::Red;
        changed();
    }
}

void ArticleRun::mouseOverOpen()
{
    if (m_display.mFileEnabled && m_display.lblOpenColour != colours::Red) {
        m_display.lblOpenColour = colours::Red;
        changed();
    }
}

void ArticleRun::mouseOverPanel()
{
    // Already in the resting colours: nothing changes and no notice is sent.
    if (m_display.lblStartColour == colours::Cyan && m_display.lblExitColour == colours::Cyan
        && m_display.lblOpenColour == colours::Green)
        return;
    m_display.lblStartColour = colours::Cyan;
    m_display.lblExitColour = colours::Cyan;
    m_display.lblOpenColour = colours::Green;
    changed();
}

} // namespace article
