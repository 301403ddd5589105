// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordkeys.h"
#include "chords/keymode.h"
#include "chords/keymodel.h"
#include "keypractice/logic/coaching.h"
#include "keypractice/logic/rundisplay.h"
#include "keypractice/logic/strokerecord.h"
#include "platform/prompts.h"
#include "platform/tickcounter.h"
#include "record/vocabulary.h"
#include "report/reporttexts.h"

#include <QStringList>
#include <QTimer>

#include <functional>

namespace record {
class RunRecorder;
}

namespace keypractice {

class LetterSpeaker;

// How a timed run ended: the items done and the right strokes, its time from the first key, and
// whether every item was done.
struct RunSummary {
    int items = 0;
    int right = 0;
    qint64 elapsedMs = 0;
    bool completed = false;
};

// Where the items of a run come from, for the practice record, with the practice file's name.
struct ItemSource {
    record::SourceKind kind = record::SourceKind::Random;
    QString name;
};

// What the window does with the run's changes, and the messages the run gives.
class RunListener : public platform::Prompts {
public:
    virtual void displayChanged(DisplayParts parts) = 0;
    // The up or down picture of a key is to be shown, as display().keyDown says.
    virtual void keyPictureChanged(int keyIndex) = 0;
    // A recorded run has ended and the record has its report: the learner is shown it, with the
    // weakest letters to practise.
    virtual void showReport(const report::ReportDisplay& report) = 0;
    // A stroke has been judged against the item on show (the course follows each letter).
    virtual void strokeJudged(const JudgedStroke& stroke) { Q_UNUSED(stroke) }
    // A timed run has ended, at its last item or stopped.
    virtual void runEnded(const RunSummary& summary) { Q_UNUSED(summary) }
};

// Whether the keys of a letter that a hand is to type are shown with the item.
using KeyHints = std::function<bool(chords::Hand hand, QChar letter)>;

// The chord practice run of the key practice window: shows the items one at a time, gathers the
// keys struck into a chord per hand, judges each chord at the release of its first key, paces the
// items in fixed-speed practice and reports count, speed and accuracy. It speaks virtual-key codes
// and reads the injected tick counter; the window shows display() and forwards its events.
class PracticeRun {
public:
    explicit PracticeRun(const platform::TickCounter& ticks, LetterSpeaker* speaker = nullptr);
    ~PracticeRun();
    PracticeRun(const PracticeRun&) = delete;
    PracticeRun& operator=(const PracticeRun&) = delete;

    void setListener(RunListener* listener) { m_listener = listener; }
    void setLetterSpeaker(LetterSpeaker* speaker) { m_speaker = speaker; }
    // Records the runs the learner practises (not the demonstrations); none by default. A run
    // that ends with no circular practice to follow is reported (RunListener::showReport).
    void setRecorder(record::RunRecorder* recorder);

    // The items of the next run, the hands they are for and where they come from.
    void setPracticeItems(chords::KeyMode mode, const QStringList& items, ItemSource source = {});
    // Called when a circular run ends, before the next one starts; without it the same items
    // are practised again.
    void setDealItems(std::function<void()> dealItems) { m_dealItems = std::move(dealItems); }
    // Circular practice needs items that can be dealt again: unavailable, it is off, whatever the
    // tick of its box; available again, it follows the box.
    void setCircularAvailable(bool available);
    // A run needs more than `fewest` - 1 items (5 in the key practice window, which refuses fewer
    // as no practice text).
    void setFewestItems(int fewest) { m_fewestItems = std::max(1, fewest); }
    // Shows the keys of the letters `hints` names with each item, and of the others only after a
    // mistake; none by default. 显示键位 shows every item's keys whatever the hints.
    void setKeyHints(KeyHints hints) { m_keyHints = std::move(hints); }
    // Replaces the items after the one on show, keeping the run's length (free practice): the
    // items dealt anew when a lesson of the course brings in a letter.
    void replaceUpcomingItems(const QStringList& items);
    // The item on show in free practice (the items done before it), or itemCount() after the last;
    // the first while the run waits for its first key.
    [[nodiscard]] int itemOnShow() const { return m_running ? m_doneCount : 0; }

    // Events of the window. `eventTime` is the key event's own time in milliseconds.
    void keyDown(int virtualKey, quint64 eventTime = 0);
    void keyUp(int virtualKey);
    // The window lost the keyboard (a message box opened, another window came to the front):
    // every key counts as up and is drawn up, and no stroke is judged.
    void releaseAllKeys();
    // The window has the keyboard again: the keys `held` are down and drawn down, every other key
    // is up. Those held belong to no stroke; their key-ups judge nothing.
    void keysRegained(const platform::vk::KeySet& held);
    void clickStart(); // cmdStart "练习"
    void clickShow(); // cmdShow "演示"
    void clickEndExe(); // cmdEndExe "结束/关闭"
    void clickShutMenu(); // cmdShutMenu "关闭菜单": the run panel, without a run
    void clickOptSpeed(int index);
    void clickSpeedEntry(int index); // the entry chosen in cmbSpeed
    void clickShowPos(bool ticked);
    void clickVoice(bool ticked); // and says once why nothing will be heard, where nothing will
    void clickCircal(bool ticked);
    void clickVerdict(bool ticked); // "和击提示": a verdict on each stroke as a chord
    void clickHintAfterMistake(bool ticked); // "错后提示": the keys shown after a wrong stroke
    void setTogetherMs(int milliseconds); // the widest spread of keys struck together
    // The tick of m_timer1 (every 2000 ms): the speed of a free-practice run.
    void Timer1Tick();
    // One look at the clock in fixed-speed practice: advances the items when a period has passed.
    // The pacing timer calls it; a test may call it after moving its clock.
    void checkPace();
    // The window closes: nothing is timed or paced any more.
    void endForClose();

    [[nodiscard]] const RunDisplay& display() const { return m_display; }
    [[nodiscard]] const chords::KeyModel& keyModel() const { return m_model; }
    [[nodiscard]] const chords::ChordKeys& chordKeys() const { return m_chord; }
    [[nodiscard]] const Coaching& coaching() const { return m_coaching; }
    [[nodiscard]] static QStringList speedEntries();

    [[nodiscard]] chords::KeyMode keyMode() const { return m_keyMode; }
    [[nodiscard]] const QStringList& practiceItems() const { return m_items; }
    [[nodiscard]] int itemCount() const { return int(m_items.size()); }
    [[nodiscard]] int speed() const { return m_speed; }
    [[nodiscard]] int doneCount() const { return m_doneCount; }
    [[nodiscard]] int rightCount() const { return m_rightCount; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool armed() const { return m_armed; }
    [[nodiscard]] bool demoMode() const { return m_demoMode; }
    [[nodiscard]] bool circular() const { return m_circular; }
    [[nodiscard]] const std::array<int, 4>& shownKeys() const { return m_shownKeys; }
    [[nodiscard]] bool timer1Active() const { return m_timer1.isActive(); }
    // Milliseconds until the next look at the clock in fixed-speed practice; -1 when not pacing.
    [[nodiscard]] int paceCheckDelay() const;

private:
    void StartRun();
    void ShowItem(const QString& item);
    void BeginTiming();
    void JudgeChord();
    void StopRun();

    // The keys of the item; with `hintedOnly`, of the letters the key hints name only.
    void markItemKeys(const QString& item, bool hintedOnly = false);
    void fillShownKeys(int slot, QChar letter, chords::Hand hand);
    void setKeyPicture(int keyIndex, bool down);
    void setProgress(double widthTwips);
    void schedulePaceCheck(quint32 now);
    // Items done a minute since the timing began; none before any time has passed.
    [[nodiscard]] std::optional<double> itemsAMinute() const;
    void showAccuracy(int right, int items);
    // How far the run has come, for the record: the items done (the last item's second period
    // adds none) and the right strokes.
    void recordProgress();
    void speak(const ShownLetters& struck);
    void changed(DisplayParts parts);
    void recordStroke(const JudgedStroke& judged);
    void showVerdict(bool isRight);
    void showHintAfterMistake();
    void recordMissedItem();
    void clearCaption();
    [[nodiscard]] bool recording() const;

    const platform::TickCounter& m_ticks;
    LetterSpeaker* m_speaker = nullptr;
    RunListener* m_listener = nullptr;
    record::RunRecorder* m_recorder = nullptr;
    std::function<void()> m_dealItems;

    chords::KeyModel m_model;
    chords::ChordKeys m_chord;
    Coaching m_coaching;
    RunDisplay m_display;

    chords::KeyMode m_keyMode = chords::KeyMode::BothHands;
    QStringList m_items;
    ItemSource m_source;
    // The letters of the item on show, as the caption shows them; none once struck right.
    ShownLetters m_shown;
    // When the item on show appeared, and whether a stroke has met it.
    quint32 m_itemShownTick = 0;
    bool m_itemStruck = false;
    int m_speed = 0;
    int m_doneCount = 0;
    int m_rightCount = 0;
    // The accuracy that lblRight shows, as a number; none while it shows none.
    std::optional<double> m_accuracy;
    bool m_running = false;
    bool m_armed = false;
    quint32 m_startTick = 0;
    quint32 m_advanceTick = 0;
    double m_period = 0; // milliseconds per item, taken when fixed-speed timing begins
    // The keys marked for the item: slots 0 and 1 the left hand's, 2 and 3 the right hand's.
    std::array<int, 4> m_shownKeys { chords::NoKey, chords::NoKey, chords::NoKey, chords::NoKey };
    bool m_showPositions = false;
    bool m_voiceOn = false;
    bool m_demoMode = false;
    bool m_circular = false;
    bool m_hintShown = false; // the keys are on show after a wrong stroke
    int m_fewestItems = 5;
    KeyHints m_keyHints;

    QTimer m_timer1;
    QTimer m_paceTimer;
};

} // namespace keypractice
