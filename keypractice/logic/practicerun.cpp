// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/practicerun.h"

#include "keypractice/logic/letterspeaker.h"
#include "platform/numbertext.h"
#include "record/recorder.h"

#include <algorithm>
#include <cmath>

namespace keypractice {

namespace colours = platform::colours;

namespace {

    // The fixed speeds offered are 20, 40, … 360 items a minute: entry index i stands for (i + 1)
    // * FirstSpeed.
    constexpr int FirstSpeed = 20;
    constexpr int SpeedEntries = 18;

    QString accuracyText(double percent)
    {
        return QStringLiteral("正确率: ") + platform::ratioText(percent) + QStringLiteral("%");
    }

    QString speedText(const std::optional<double>& speed)
    {
        // No time, no speed yet.
        return QStringLiteral("当前速度: ")
            + (speed ? platform::ratioText(*speed) : QStringLiteral("0"));
    }

    // An empty item gives a null letter, which no typed letter matches.
    QChar firstLetter(const QString& item) { return item.isEmpty() ? QChar() : item.front(); }

    QChar lastLetter(const QString& item) { return item.isEmpty() ? QChar() : item.back(); }

} // namespace

PracticeRun::PracticeRun(const platform::TickCounter& ticks, LetterSpeaker* speaker)
    : m_ticks(ticks)
    , m_speaker(speaker)
{
    // What was struck is recorded as struck: a stroke begun over the last one has its keys.
    m_chord.keepKeysStruckOver(true);
    // In free practice this timer refreshes the speed label every two seconds while a run is
    // timed.
    m_timer1.setInterval(2000);
    QObject::connect(&m_timer1, &QTimer::timeout, &m_timer1, [this] { Timer1Tick(); });
    // Single-shot and rearmed by each check, so a fixed-speed run wakes once per period instead of
    // polling.
    m_paceTimer.setSingleShot(true);
    m_paceTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_paceTimer, &QTimer::timeout, &m_paceTimer, [this] { checkPace(); });
}

PracticeRun::~PracticeRun() { setRecorder(nullptr); }

void PracticeRun::setRecorder(record::RunRecorder* recorder)
{
    // The old recorder loses the report listener before it is replaced, so it never calls into
    // this run afterwards; the destructor passes null for the same reason.
    if (m_recorder)
        m_recorder->setReportListener({});
    m_recorder = recorder;
    if (m_recorder)
        m_recorder->setReportListener([this](const record::RunReport& report) {
            if (m_listener)
                m_listener->showReport(report::reportDisplay(report));
        });
}

QStringList PracticeRun::speedEntries()
{
    QStringList entries;
    for (int i = 1; i <= SpeedEntries; ++i)
        entries << QString::number(i * FirstSpeed);
    return entries;
}

void PracticeRun::setPracticeItems(
    chords::KeyMode mode, const QStringList& items, ItemSource source)
{
    m_keyMode = mode;
    m_items = items;
    m_source = std::move(source);
}

void PracticeRun::setCircularAvailable(bool available)
{
    m_display.ChkCircalEnabled = available;
    // A box shown ticked and enabled means circular practice, whatever happened while it was off.
    m_circular = available && m_display.ChkCircal;
    changed(DisplayPart::Settings);
}

void PracticeRun::replaceUpcomingItems(const QStringList& items)
{
    // The item on show (index m_doneCount) stays; replacement starts after it and stops at the
    // list's end. With 3 done, 10 items and 4 new ones, indices 4..7 are replaced and the list
    // keeps its length.
    const qsizetype next = std::min<qsizetype>(m_doneCount + 1, m_items.size());
    for (qsizetype i = next; i < m_items.size() && i - next < items.size(); ++i)
        m_items[i] = items[i - next];
}

void PracticeRun::keyDown(int virtualKey, quint64 eventTime)
{
    // A key with no place on the model's keyboard is neither drawn nor stored.
    const int index = m_model.keyIndex(virtualKey);
    if (index < 0)
        return;
    setKeyPicture(index, true);
    switch (m_chord.press(virtualKey, m_model.keyboard().handOf(virtualKey), eventTime)) {
    case chords::ChordKeys::Press::Stored:
        // The first key of an armed run starts the timing and belongs to the first chord.
        if (m_armed && !m_running)
            BeginTiming();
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

void PracticeRun::keyUp(int virtualKey)
{
    const int index = m_model.keyIndex(virtualKey);
    // A key-up whose key-down came elsewhere (the Return that closed a message box) is no stroke.
    if (index < 0 || !m_chord.downKeys().test(size_t(virtualKey) & 0xFF))
        return;
    setKeyPicture(index, false);
    if (m_chord.release(virtualKey) && m_running)
        JudgeChord();
}

void PracticeRun::releaseAllKeys() { keysRegained({}); }

void PracticeRun::keysRegained(const platform::vk::KeySet& held)
{
    // Every key drawn down before, or held now, is redrawn as held or not, so keys let go while
    // another window had the keyboard come up. releaseAllKeys passes an empty set: every key comes
    // up.
    const platform::vk::KeySet drawn = m_chord.downKeys() | held;
    m_chord.resume(held);
    for (size_t key = 0; key < drawn.size(); ++key) {
        if (drawn.test(key))
            setKeyPicture(m_model.keyIndex(int(key)), held.test(key));
    }
}

void PracticeRun::clickStart()
{
    m_demoMode = false;
    StartRun();
}

void PracticeRun::clickShow()
{
    m_demoMode = true;
    m_display.ChkShowPos = true;
    m_showPositions = true;
    changed(DisplayPart::Settings);
    StartRun();
}

void PracticeRun::clickEndExe()
{
    // Ending a running run also unticks circular practice, so StopRun ends it instead of dealing
    // and starting again.
    if (m_running) {
        m_circular = false;
        m_display.ChkCircal = false;
        changed(DisplayPart::Settings);
        StopRun();
        return;
    }
    m_display.PicShow = false;
    changed(DisplayPart::Panels);
    // A run left before its first key is abandoned: it must not start from the settings panel.
    if (m_armed) {
        m_armed = false;
        for (RingMark& ring : m_display.ShpPos)
            ring.visible = false;
        changed(DisplayPart::Rings);
    }
}

void PracticeRun::clickShutMenu()
{
    m_display.PicShow = true;
    changed(DisplayPart::Panels);
}

void PracticeRun::clickOptSpeed(int index)
{
    // Index 1 is fixed speed; any other index means free practice. Fixed speed starts at the first
    // entry (20 items a minute), and free practice sets m_speed to 0, which BeginTiming reads as
    // having no period.
    const bool fixed = index == 1;
    m_display.OptSpeed = fixed ? 1 : 0;
    m_display.OptSpeedColour = fixed ? std::array { colours::Black, colours::Red }
                                     : std::array { colours::Red, colours::Black };
    m_display.cmbSpeedEnabled = fixed;
    m_display.cmdShowEnabled = fixed;
    if (fixed)
        m_display.cmbSpeedIndex = 0;
    m_speed = fixed ? FirstSpeed : 0;
    changed(DisplayPart::Settings);
}

void PracticeRun::clickSpeedEntry(int index)
{
    if (index < 0 || index >= SpeedEntries)
        return;
    m_display.cmbSpeedIndex = index;
    m_speed = (index + 1) * FirstSpeed;
    changed(DisplayPart::Settings);
}

void PracticeRun::clickShowPos(bool ticked)
{
    m_display.ChkShowPos = m_showPositions = ticked;
    changed(DisplayPart::Settings);
}

void PracticeRun::clickVoice(bool ticked)
{
    m_display.ChkVoice = m_voiceOn = ticked;
    changed(DisplayPart::Settings);
    if (!ticked || !m_speaker || !m_listener)
        return;
    // The notice appears only while the speaker still has a reason to give; once told,
    // silenceToTell returns empty.
    if (const QString silence = m_speaker->silenceToTell(); !silence.isEmpty())
        m_listener->showNotice(
            QStringLiteral("声音提示不会发声:%1.练习照常进行,只是听不到字母.").arg(silence));
}

void PracticeRun::clickCircal(bool ticked)
{
    m_display.ChkCircal = m_circular = ticked;
    changed(DisplayPart::Settings);
}

void PracticeRun::clickVerdict(bool ticked)
{
    m_coaching.setVerdictShown(ticked);
    m_display.verdictShown = ticked;
    m_display.verdictLine = {};
    changed(DisplayPart::Settings | DisplayPart::Caption);
}

void PracticeRun::clickHintAfterMistake(bool ticked)
{
    m_coaching.setHintAfterMistake(ticked);
    m_display.hintAfterMistake = ticked;
    changed(DisplayPart::Settings);
}

void PracticeRun::setTogetherMs(int milliseconds)
{
    m_coaching.setTogetherMs(milliseconds);
    m_display.togetherMs = m_coaching.togetherMs();
    changed(DisplayPart::Settings);
}

void PracticeRun::StartRun()
{
    // Too few items leave the run as it was: nothing is armed or shown.
    if (itemCount() < m_fewestItems) {
        if (m_listener)
            m_listener->showError(QStringLiteral("请选择练习文本!"));
        return;
    }
    // Indexed by the key mode's value, so this order follows the enum's order.
    static const QString ModeNames[]
        = { QStringLiteral("双键位"), QStringLiteral("左键位"), QStringLiteral("右键位") };
    m_display.PicShow = true;
    m_display.lblKeyPos = QStringLiteral("练习键位: ") + ModeNames[int(m_keyMode)];
    m_display.lblCharSum = QStringLiteral("字符总数: ") + QString::number(itemCount());
    m_display.lblSpeed = QStringLiteral("当前速度: 0");
    m_display.lblCharCur = QStringLiteral("当前字数: 0");
    m_display.lblRight = QStringLiteral("正确率");
    m_display.verdictLine = {};
    m_chord.clearHands();
    m_display.lblPosVisible = true;
    m_display.lblPosWidth = 30;
    changed(DisplayPart::Panels | DisplayPart::Labels);

    // A demonstration is timed at once; a practice run waits, armed, until its first key press
    // starts the timing in keyDown.
    ShowItem(m_items.first());
    if (m_demoMode)
        BeginTiming();
    else
        m_armed = true;
}

void PracticeRun::ShowItem(const QString& item)
{
    // Each stroke's time is measured from this tick in JudgeChord.
    m_itemShownTick = m_ticks.now();
    m_itemStruck = false;
    // Consecutive items alternate between green and red; a wrong stroke's yellow turns red.
    m_display.lblAlphColour
        = m_display.lblAlphColour == colours::Red ? colours::Green : colours::Red;
    // The caption is centred: a one-hand letter stands on its hand's side.
    switch (m_keyMode) {
    case chords::KeyMode::BothHands:
        // Both hands show the two letters with a space between them; one hand leaves the other
        // side's shown letter null, so any letter typed with that hand is not checked against one.
        m_display.lblAlph = item.left(1) + u' ' + item.right(1);
        m_shown = { firstLetter(item), lastLetter(item) };
        break;
    case chords::KeyMode::LeftHand:
        m_display.lblAlph = item + QStringLiteral("  ");
        m_shown = { firstLetter(item), {} };
        break;
    case chords::KeyMode::RightHand:
        m_display.lblAlph = QStringLiteral("  ") + item;
        m_shown = { {}, lastLetter(item) };
        break;
    }
    changed(DisplayPart::Caption);

    // Keys shown after a wrong stroke go with the item they were shown for.
    if (m_hintShown && !m_showPositions) {
        for (RingMark& ring : m_display.ShpPos)
            ring.visible = false;
        changed(DisplayPart::Rings);
    }
    m_hintShown = false;

    // The demonstration presses the keys of each item on the drawn keyboard.
    if (m_demoMode) {
        // The demonstration first lets go of the previous item's keys, then presses the new item's
        // keys once they are marked below.
        for (int key : m_shownKeys)
            setKeyPicture(key, false);
    }
    // With positions off, m_keyHints chooses which hands' keys are still ringed; if it is not set,
    // no rings are drawn.
    if (m_showPositions)
        markItemKeys(item);
    else if (m_keyHints)
        markItemKeys(item, true);
    if (m_demoMode) {
        for (int key : m_shownKeys) {
            if (key != chords::NoKey)
                setKeyPicture(key, true);
        }
    }
}

void PracticeRun::markItemKeys(const QString& item, bool hintedOnly)
{
    switch (m_keyMode) {
    case chords::KeyMode::BothHands:
        fillShownKeys(0, firstLetter(item), chords::Hand::Left);
        fillShownKeys(2, lastLetter(item), chords::Hand::Right);
        break;
    case chords::KeyMode::LeftHand:
        fillShownKeys(0, firstLetter(item), chords::Hand::Left);
        m_shownKeys[2] = m_shownKeys[3] = chords::NoKey;
        break;
    case chords::KeyMode::RightHand:
        fillShownKeys(2, lastLetter(item), chords::Hand::Right);
        m_shownKeys[0] = m_shownKeys[1] = chords::NoKey;
        break;
    }
    if (hintedOnly) {
        // The pair for each hand is dropped when m_keyHints refuses that hand's letter.
        if (!m_keyHints(chords::Hand::Left, firstLetter(item)))
            m_shownKeys[0] = m_shownKeys[1] = chords::NoKey;
        if (!m_keyHints(chords::Hand::Right, lastLetter(item)))
            m_shownKeys[2] = m_shownKeys[3] = chords::NoKey;
    }
    // Slots 0 and 1 ring the left hand's keys, and slots 2 and 3 the right hand's; NoKey hides a
    // ring.
    for (std::size_t slot = 0; slot < m_shownKeys.size(); ++slot) {
        RingMark& ring = m_display.ShpPos[slot];
        if (m_shownKeys[slot] == chords::NoKey)
            ring.visible = false;
        else
            ring = { true, m_shownKeys[slot] };
    }
    changed(DisplayPart::Rings);
}

// A letter of the hand's own is struck with its one key, any other with a chord of two: which
// one, the chord table says.
void PracticeRun::fillShownKeys(int slot, QChar letter, chords::Hand hand)
{
    // A letter whose second key is 0 is struck with one key of the hand's own; the others need a
    // two-key chord.
    const bool ownKey = m_model.keyboard().keysFor(letter, hand)[1] == 0;
    const chords::PositionTexts& positions
        = ownKey ? m_model.oneKeyPositions() : m_model.twoKeyPositions();
    // A letter beyond the position table gives empty text, which readPositionText turns into the
    // keys to ring.
    const QString text
        = letter.unicode() < positions.size() ? positions[letter.unicode()] : QString();
    const chords::KeyPair keys = chords::readPositionText(text);
    m_shownKeys[slot] = keys.first;
    m_shownKeys[slot + 1] = keys.second;
}

void PracticeRun::BeginTiming()
{
    const quint32 now = m_ticks.now();
    // m_advanceTick marks the start of the current item's period; checkPace moves it forward.
    m_startTick = m_advanceTick = now;
    m_rightCount = 0;
    m_doneCount = 0;
    m_accuracy.reset();
    m_running = true;
    // Demonstrations are never recorded.
    if (m_recorder && !m_demoMode) {
        record::RunStart run;
        run.window = record::Window::KeyPractice;
        run.speed = m_speed;
        run.hands = m_keyMode;
        run.sourceKind = m_source.kind;
        run.source = m_source.name;
        run.itemCount = itemCount();
        m_recorder->startRun(run);
    }
    m_display.lblPosVisible = true;
    m_display.lblPosWidth = 15;
    changed(DisplayPart::Labels);

    // Free practice has no period and only refreshes its speed. Fixed speed gives each item 60000
    // / speed ms: at 40 items a minute, that is 1500 ms.
    if (m_speed == 0) {
        m_period = 0;
        m_timer1.start();
        return;
    }
    m_timer1.stop();
    m_period = 60000.0 / m_speed;
    schedulePaceCheck(now);
}

// Instead of watching the clock without pause, sleep until the period ends, then look.
void PracticeRun::schedulePaceCheck(quint32 now)
{
    const double waited = platform::ticksBetween(m_advanceTick, now);
    // The wait is the rest of the period, rounded up: with a period of 1500 and 400 ms gone, it is
    // 1100 ms. A late check gives 0 and fires at once.
    m_paceTimer.start(std::max(0, int(std::ceil(m_period - waited))));
}

void PracticeRun::checkPace()
{
    if (!m_running || m_period <= 0)
        return;
    const quint32 now = m_ticks.now();
    // The timer can fire a little early; the check then waits for the rest of the period.
    if (platform::ticksBetween(m_advanceTick, now) < m_period) {
        schedulePaceCheck(now);
        return;
    }
    // A period ending without a stroke is recorded as missed before the count moves on.
    recordMissedItem();
    ++m_doneCount;
    // The count passes the item total only one period after the last item was shown, so that item
    // gets a full period before the run ends, scored against every item.
    if (m_doneCount > itemCount()) {
        showAccuracy(m_rightCount, itemCount());
        changed(DisplayPart::Labels);
        StopRun();
        return;
    }
    recordProgress();
    // The last item's own period is over: the one the run still waits is no practice.
    if (m_doneCount == itemCount() && recording())
        m_recorder->stopPracticeTime();
    m_display.lblCharCur = QStringLiteral("已练字数: ") + QString::number(m_doneCount);
    // Fixed speed draws the bar 50 twips short of the share done; setProgress turns a negative
    // width into an empty bar.
    setProgress(double(ProgressTrackWidth) * m_doneCount / itemCount() - 50);
    showAccuracy(m_rightCount, m_doneCount);
    changed(DisplayPart::Labels);
    // The last item stays a second period; the run ends at the next.
    if (m_doneCount < itemCount())
        ShowItem(m_items[m_doneCount]);
    // Measured from this look, so lateness adds up over a run.
    m_advanceTick = now;
    schedulePaceCheck(now);
}

void PracticeRun::endForClose()
{
    if (m_recorder)
        m_recorder->abandonRun();
    m_running = false;
    m_armed = false;
    m_timer1.stop();
    m_paceTimer.stop();
}

int PracticeRun::paceCheckDelay() const
{
    // Returns -1 when no pace check is waiting.
    return m_paceTimer.isActive() ? m_paceTimer.interval() : -1;
}

void PracticeRun::Timer1Tick()
{
    if (!m_running)
        return;
    m_display.lblSpeed = speedText(itemsAMinute());
    changed(DisplayPart::Labels);
}

void PracticeRun::JudgeChord()
{
    if (!m_running)
        return;
    const chords::ChordKeyboard& keyboard = m_model.keyboard();
    const std::array<int, 2>& left = m_chord.leftKeys();
    const std::array<int, 3>& right = m_chord.rightKeys();
    auto letter = [&keyboard](const auto& keys) {
        const QString typed = keyboard.letter(keys[0], keys[1]);
        return typed.isEmpty() ? QChar() : typed.front();
    };
    // Each hand's letter comes from its stored keys; keys that make no letter give a null letter.
    const ShownLetters typed { letter(left), letter(right) };
    // Right from the letters each hand was to type and typed, whatever the caption shows.
    const bool isRight = strikesItem(m_shown, typed);
    m_coaching.judge(m_chord, chords::strokeKeys(keyboard, m_shown.left, m_shown.right), isRight,
        keyboard, recording());
    const JudgedStroke judged { m_keyMode, m_shown, typed, isRight,
        platform::ticksBetween(m_itemShownTick, m_ticks.now()) };
    recordStroke(judged);
    if (m_listener)
        m_listener->strokeJudged(judged);
    showVerdict(isRight);
    if (!isRight) {
        m_display.lblAlphColour = colours::Yellow;
    } else {
        ++m_rightCount;
        clearCaption();
        if (m_voiceOn)
            speak(typed);
    }
    changed(DisplayPart::Caption);

    // At fixed speed the stroke counts against the item on show (doneCount + 1 items so far); only
    // checkPace moves the count on.
    if (m_speed > 0) {
        // The item stays until the period ends; a further stroke meets the empty caption.
        showAccuracy(m_rightCount, m_doneCount + 1);
        changed(DisplayPart::Labels);
    } else {
        // A wrong stroke shows the same item again.
        m_doneCount = m_rightCount;
        if (m_doneCount < itemCount())
            ShowItem(m_items[m_doneCount]);
        else
            StopRun();
        m_display.lblCharCur = QStringLiteral("当前字数: ") + QString::number(m_doneCount);
        setProgress(double(ProgressTrackWidth) * m_doneCount / itemCount());
        changed(DisplayPart::Labels);
    }
    // This comes after ShowItem, so the hint rings the item still on show, not the previous one.
    if (!isRight)
        showHintAfterMistake();
    // The hands are cleared so the next chord starts with no keys stored.
    m_chord.clearHands();
    if (m_running)
        recordProgress();
}

void PracticeRun::showAccuracy(int right, int items)
{
    // For example, 7 right strokes out of 8 items gives 87.5.
    m_accuracy = 100.0 * right / items;
    m_display.lblRight = accuracyText(*m_accuracy);
}

void PracticeRun::recordProgress()
{
    if (recording())
        m_recorder->setProgress({ std::min(m_doneCount, itemCount()), m_rightCount });
}

void PracticeRun::showVerdict(bool isRight)
{
    if (!m_coaching.verdictShown())
        return;
    m_display.verdictColour = m_coaching.isGood(isRight) ? colours::Green : colours::Yellow;
    m_display.verdictLine = m_coaching.verdictLine(m_chord.struckKeys(), isRight);
    // Shown with the caption, which the judgement changes next.
}

// The keys of the item on show, after a wrong stroke on it, until the next item.
void PracticeRun::showHintAfterMistake()
{
    if (!m_coaching.hintAfterMistake() || m_showPositions || !m_running
        || m_display.lblAlph.isEmpty() || m_doneCount >= itemCount())
        return;
    markItemKeys(m_items[m_doneCount]);
    m_hintShown = true;
}

bool PracticeRun::recording() const { return m_recorder && m_recorder->recording(); }

void PracticeRun::recordStroke(const JudgedStroke& judged)
{
    if (!recording())
        return;
    m_itemStruck = true;
    m_recorder->addStroke(keyStroke(judged, m_chord, m_coaching.quality(), m_model.keyboard()));
}

// A fixed-speed item whose time is up without a stroke.
void PracticeRun::recordMissedItem()
{
    // Only items with no recorded stroke are missed; m_itemStruck is set only while recording, and
    // cleared by ShowItem.
    if (!recording() || m_itemStruck || m_doneCount >= itemCount())
        return;
    m_recorder->addStroke(missedStroke(m_items[m_doneCount], m_keyMode, m_model.keyboard()));
}

void PracticeRun::speak(const ShownLetters& struck)
{
    if (!m_speaker)
        return;
    if (m_keyMode != chords::KeyMode::RightHand)
        m_speaker->speakLetter(chords::Hand::Left, struck.left);
    if (m_keyMode != chords::KeyMode::LeftHand)
        m_speaker->speakLetter(chords::Hand::Right, struck.right);
}

void PracticeRun::StopRun()
{
    // Only a run that was being timed reports or records; an armed run stopped before its first
    // key does neither.
    const bool timed = m_running;
    m_running = false;
    m_armed = false;
    m_timer1.stop();
    m_paceTimer.stop();
    m_period = 0;
    if (m_speed == 0)
        m_display.lblSpeed = speedText(itemsAMinute());
    clearCaption();
    for (std::size_t slot = 0; slot < m_shownKeys.size(); ++slot) {
        m_display.ShpPos[slot].visible = false;
        setKeyPicture(m_shownKeys[slot], false);
    }
    changed(DisplayPart::Caption | DisplayPart::Labels | DisplayPart::Rings);
    if (m_listener && timed && !m_demoMode) {
        // The count is clamped because fixed speed counts one period past the last item.
        const int done = std::min(m_doneCount, itemCount());
        m_listener->runEnded({ done, m_rightCount,
            platform::ticksBetween(m_startTick, m_ticks.now()), done >= itemCount() });
    }
    if (m_recorder && timed) {
        // Free practice shows its speed and no accuracy, fixed speed its accuracy and no speed
        // (its label stays at 0): the record computes what was not shown from the counts.
        const int done = std::min(m_doneCount, itemCount());
        record::RunEnd end { { done, m_rightCount }, std::nullopt, std::nullopt,
            done >= itemCount() };
        // If no time has passed, the speed is recorded as 0.
        if (m_speed == 0)
            end.perMinute = itemsAMinute().value_or(0);
        else
            end.accuracy = m_accuracy;
        m_recorder->endRun(end, !m_circular);
    }

    // The next run starts from here and returns at once: a demonstration's pacing runs on the
    // timer, so endless circular practice never nests.
    if (m_circular) {
        // Items are dealt again through the callback set with setDealItems before the restart, so
        // a shuffle or weak-stroke choice is drawn anew each round.
        if (m_dealItems)
            m_dealItems();
        StartRun();
    }
}

std::optional<double> PracticeRun::itemsAMinute() const
{
    const quint32 elapsed = platform::ticksBetween(m_startTick, m_ticks.now());
    if (elapsed == 0)
        return std::nullopt;
    // For example, 30 items in 90000 ms gives 20 items a minute.
    return m_doneCount / (elapsed / 60000.0);
}

void PracticeRun::clearCaption()
{
    m_display.lblAlph.clear();
    m_shown = {};
}

void PracticeRun::setKeyPicture(int keyIndex, bool down)
{
    // An index outside the keyboard, such as -1 for a key not on the model, is ignored, and a key
    // already drawn this way sends no notice.
    if (keyIndex < 0 || keyIndex >= chords::KeyCount || m_display.keyDown[keyIndex] == down)
        return;
    m_display.keyDown[keyIndex] = down;
    if (m_listener)
        m_listener->keyPictureChanged(keyIndex);
}

void PracticeRun::setProgress(double widthTwips)
{
    // Long fixed-speed runs start below zero: an empty bar.
    m_display.lblPosWidth = std::max(0, int(std::lround(widthTwips)));
}

void PracticeRun::changed(DisplayParts parts)
{
    if (m_listener)
        m_listener->displayChanged(parts);
}

} // namespace keypractice
