// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/coursesession.h"

#include "keypractice/logic/course/lessonreport.h"
#include "keypractice/logic/course/repetition.h"
#include "platform/wallclock.h"
#include "record/reader.h"
#include "record/session.h"

#include <algorithm>

namespace keypractice {

namespace {

    using chords::Hand;

    // The introduction's place in the record: a lesson of its own, met once its chord is struck.
    const QString IntroductionKey = QStringLiteral("intro");
    const QString IntroductionTitle = QStringLiteral("入门介绍");

    // Joins the letters with single spaces, so ["a", "s"] reads "a s"; an empty list gives an
    // empty string.
    QString lettersOf(const QStringList& letters) { return letters.join(u' '); }

    // Any mode but RightHand reads as the left hand, BothHands included; only the OwnKeys and
    // Chords texts use it.
    QString handWord(chords::KeyMode hands)
    {
        return hands == chords::KeyMode::RightHand ? QStringLiteral("右手")
                                                   : QStringLiteral("左手");
    }

    // The lesson's explanation on its page, picked by kind; the letter kinds and Syllables fill in
    // the new units joined by spaces.
    QString aboutText(const Lesson& lesson)
    {
        const QString letters = lettersOf(lesson.newUnits);
        switch (lesson.kind) {
        case LessonKind::OwnKeys:
            return QStringLiteral(
                "练习%1的本键 %2:一个键打出键上的字母。新字母一个一个加入,前面的字母"
                "达到目标,下一个才来。还不会的字母,键盘上圈出它的键;打错了也会圈出。")
                .arg(handWord(lesson.hands), letters);
        case LessonKind::Chords:
            return QStringLiteral(
                "练习%1的和击 %2:两个键同时按下再松开,打出另一只手的字母。新字母一个"
                "一个加入,键盘上圈出还不会的字母的两个键。")
                .arg(handWord(lesson.hands), letters);
        case LessonKind::BothHands:
            return QStringLiteral("两只手同时打:一击里左手打前一个字母,右手打后一个字母。");
        case LessonKind::Syllables:
            return QStringLiteral(
                "双拼的音节:一击一个音节,左手打声母的字母,右手打韵母的字母。上面写着"
                "一个读这个音节的字。本课新音节:%1")
                .arg(letters);
        case LessonKind::Characters: return QStringLiteral("文章里最常见的字,一击一个字。");
        case LessonKind::Words:
            return QStringLiteral("文章里最常见的词,一击一个字,方括号里是正在打的字。");
        case LessonKind::Article:
            // The article's name is the title after its first ':', so a title "文章:春" gives "春"; a
            // title with no ':' gives an empty name.
            return QStringLiteral("在文章练习窗口里用双拼打完一篇短文《%1》,打完全文就算练完。")
                .arg(lesson.title.section(u':', 1));
        case LessonKind::OtherPrograms:
            return QStringLiteral(
                "双打输入法让你在任何程序里用和击打中文。先按「设置输入法」把双打"
                "方案加入输入法,切换到「双打·双拼」,然后在下面的框里(或者任何程序里)"
                "打出这句话:");
        }
        // Reached only when kind holds a value outside the enumerators, since each enumerator
        // returns above.
        return {};
    }

    // The keys of the lesson's new letters, coloured, with the letter on them.
    QList<TintedKey> newLetterKeys(const Lesson& lesson, const chords::ChordKeyboard& keyboard)
    {
        // Non-letter lessons tint nothing.
        QList<TintedKey> keys;
        if (!lesson.unlocksLetters())
            return keys;
        // Only RightHand maps to the right hand; every other mode tints the left hand's keys.
        const Hand hand = lesson.hands == chords::KeyMode::RightHand ? Hand::Right : Hand::Left;
        for (const QString& letter : lesson.newUnits) {
            // Each new unit is taken by its first character; zero entries from keysFor are left
            // out, so they are never tinted.
            for (quint8 key : keyboard.keysFor(letter.front(), hand)) {
                if (key != 0)
                    keys << TintedKey { key, hand, letter };
            }
        }
        return keys;
    }

} // namespace

CourseSession::CourseSession(CoursePlan plan, QList<IntroPage> introduction, FirstChord firstChord,
    const CourseServices& services)
    : m_plan(std::move(plan))
    , m_introduction(std::move(introduction))
    , m_firstChord(firstChord)
    , m_services(services)
    , m_recorder(services.record, services.ticks)
    , m_run(services.ticks)
{
    // The session hears the run's display changes, judged strokes and end through the RunListener
    // overrides below.
    m_run.setListener(this);
    m_run.setFewestItems(1);
    // The course coaches every stroke: the verdict line, and the keys after a mistake.
    m_run.clickVerdict(true);
    m_run.clickHintAfterMistake(true);
    // The page count the display shows, fixed for the session's life.
    m_display.introSteps = int(m_introduction.size());
}

CourseSession::~CourseSession()
{
    // From here the run no longer calls back into this session nor records through m_recorder.
    m_run.setListener(nullptr);
    m_run.setRecorder(nullptr);
}

// Without readable progress m_progress stays empty, so every lesson but the first starts locked
// and nothing met is kept between windows; with no record at all no warning is added.
void CourseSession::start(const QString& problem)
{
    m_display.problem = problem;
    if (record::RecordSession* record = m_services.record) {
        if (const std::optional<record::CourseProgress> progress = record->courseProgress())
            m_progress = *progress;
        else
            m_display.problem = (problem.isEmpty() ? QString() : problem + u'\n')
                + QStringLiteral("练习记录不可用:课程的进度这次不会保存。");
    }
    // showIntroduction does not fill the lesson rows itself, so they are filled here before either
    // page is shown.
    fillLessons();
    const record::CourseLesson* introduction = m_progress.lesson(IntroductionKey);
    if (introduction && introduction->met())
        showLesson(currentLesson());
    else
        showIntroduction();
}

// Rebuilds the lesson list from the plan and m_progress; called after each change of progress so
// states and counts stay current.
void CourseSession::fillLessons()
{
    m_display.lessons.clear();
    int met = 0;
    for (int i = 0; i < m_plan.lessons.size(); ++i) {
        const Lesson& lesson = m_plan.lessons[i];
        const LessonState state = stateOf(i);
        met += state == LessonState::Met;
        m_display.lessons << LessonRow { lesson.number, lesson.title, handsText(lesson.hands),
            goalText(lesson.goal), state };
    }
    // Counts the kept letters whose review falls due by now, in UTC.
    const int due = dueToday(m_progress.letters, m_services.clock.nowUtc());
    m_display.dueText = due > 0 ? QStringLiteral("今天有 %1 个字母要复习").arg(due)
                                : QStringLiteral("今天没有要复习的字母");
    // For example, 3 lessons met of a 12-lesson plan reads "已完成 3 / 12 课".
    m_display.progressText
        = QStringLiteral("已完成 %1 / %2 课").arg(met).arg(m_plan.lessons.size());
}

// A met row makes the lesson Met. Any row at all, even one with only failed attempts, keeps it
// Open, so a lesson jumped to stays open; otherwise it opens only when the lesson just before is
// met. With lessons 1 and 2 untried, 1 is Open and 2 Locked.
LessonState CourseSession::stateOf(int index) const
{
    const Lesson& lesson = m_plan.lessons[index];
    const record::CourseLesson* row = m_progress.lesson(lesson.key);
    if (row && row->met())
        return LessonState::Met;
    if (index == 0 || row)
        return LessonState::Open;
    const record::CourseLesson* before = m_progress.lesson(m_plan.lessons[index - 1].key);
    return before && before->met() ? LessonState::Open : LessonState::Locked;
}

// With every lesson met this gives the last lesson, so the learner lands on a lesson rather than
// past the end.
int CourseSession::currentLesson() const
{
    for (int i = 0; i < m_plan.lessons.size(); ++i) {
        if (stateOf(i) != LessonState::Met)
            return i;
    }
    return int(m_plan.lessons.size()) - 1;
}

void CourseSession::showIntroduction()
{
    // Ignored while a run is armed or running, so the run's keys are never cut off by a page
    // change.
    if (takesKeys())
        return;
    m_display.page = CoursePage::Introduction;
    // -1 marks no lesson on show; startLesson, nextLesson and repeatLesson check it before
    // touching m_plan.
    m_display.shown = -1;
    m_display.introStep = 0;
    // value(0) gives a default page when the introduction is empty.
    m_display.intro = m_introduction.value(0);
    m_display.tinted = m_display.intro.tinted;
    m_display.firstChordStruck = false;
    m_display.running = false;
    changed(CoursePart::Page | CoursePart::Lessons);
}

void CourseSession::introNext()
{
    if (m_display.page != CoursePage::Introduction || takesKeys())
        return;
    // Empty introductions also land here, since 0 + 1 >= 0, and go straight to the chord.
    if (m_display.introStep + 1 >= m_introduction.size()) {
        // Past the last page once its chord is struck: the first lesson; else the chord again.
        if (m_display.firstChordStruck)
            showLesson(currentLesson());
        else
            startFirstChord();
        return;
    }
    // Arriving on the last page starts its chord run at once: with 3 pages, stepping from page 1
    // to 2 makes 2 + 1 == 3.
    m_display.intro = m_introduction[++m_display.introStep];
    m_display.tinted = m_display.intro.tinted;
    changed(CoursePart::Page);
    if (m_display.introStep + 1 == m_introduction.size())
        startFirstChord();
}

void CourseSession::introBack()
{
    if (m_display.page != CoursePage::Introduction || m_display.introStep == 0)
        return;
    // Leaving the last page ends its chord run, so the run does not keep taking keys on an earlier
    // page.
    if (takesKeys())
        m_run.clickEndExe();
    m_display.intro = m_introduction[--m_display.introStep];
    m_display.tinted = m_display.intro.tinted;
    changed(CoursePart::Page);
}

void CourseSession::startFirstChord()
{
    // Set before the run starts so strokeJudged ignores the chord's strokes and runEnded treats
    // its end as the introduction's.
    m_firstChordRun = true;
    // No tracker during the chord: dealContext gives defaults and no letter is tracked.
    m_tracker.reset();
    m_items = { LessonItem { QString(m_firstChord.letter), {} } };
    // The chord is not recorded as practice; its only trace is the introduction's attempt kept in
    // runEnded.
    m_run.setRecorder(nullptr);
    // Every key is hinted, whatever the learner knows.
    m_run.setKeyHints([](Hand, QChar) { return true; });
    m_run.setPracticeItems(chords::KeyMode::LeftHand, { QString(m_firstChord.letter) });
    m_display.running = true;
    m_run.clickStart();
    changed(CoursePart::Page);
}

void CourseSession::chooseLesson(int index)
{
    if (index < 0 || index >= m_plan.lessons.size() || takesKeys())
        return;
    // Without a listener confirm answers no, so a locked lesson cannot be chosen.
    if (stateOf(index) == LessonState::Locked
        && !confirm(QStringLiteral("还没有学完前面的课。要跳到第 %1 课吗?")
                        .arg(m_plan.lessons[index].number)))
        return;
    showLesson(index);
}

void CourseSession::showLesson(int index)
{
    const Lesson& lesson = m_plan.lessons[index];
    m_display.shown = index;
    // Practice kinds get the lesson page; Article and OtherPrograms each get their own.
    m_display.page = lesson.isPractice()     ? CoursePage::Lesson
        : lesson.kind == LessonKind::Article ? CoursePage::Article
                                             : CoursePage::OtherPrograms;
    m_display.lessonTitle = lessonHeading(lesson);
    m_display.goalText = QStringLiteral("目标:") + goalText(lesson.goal);
    m_display.aboutText = aboutText(lesson);
    m_display.tinted = newLetterKeys(lesson, m_run.keyModel().keyboard());
    m_display.running = false;
    m_display.itemText.clear();
    m_display.notice.clear();
    m_display.lettersText = lesson.unlocksLetters()
        ? QStringLiteral("新字母:%1").arg(lettersOf(lesson.newUnits))
        : QString();
    m_display.itemsDone = 0;
    // A length from the plan; startLesson replaces it with the count of strokes actually dealt.
    m_display.itemCount = lessonLength(lesson);
    m_display.articleName = lesson.article;
    m_display.articleOpenable = !lesson.article.isEmpty();
    m_display.sentence = lesson.sentence;
    // An article or other-programs step already met shows as done and is not met again by
    // recordChanged or sentenceTyped.
    m_display.stepDone = stateOf(index) == LessonState::Met;
    fillLessons();
    changed(CoursePart::Page | CoursePart::Lessons);
}

// Without a tracker every field keeps its default; newestFirst is true only for the re-deal after
// a letter comes in.
DealContext CourseSession::dealContext(bool newestFirst) const
{
    DealContext context;
    const QDateTime now = m_services.clock.nowUtc();
    if (m_tracker) {
        context.inPlay = m_tracker->inPlay();
        context.newest = m_tracker->newest();
        context.dueLeft = m_tracker->dueLetters(Hand::Left, now);
        context.dueRight = m_tracker->dueLetters(Hand::Right, now);
    }
    context.newestFirst = newestFirst;
    return context;
}

void CourseSession::startLesson()
{
    if (m_display.shown < 0 || takesKeys())
        return;
    const Lesson& lesson = m_plan.lessons[m_display.shown];
    if (!lesson.isPractice())
        return;
    // After a run the page is the report, so the lesson's display is reset before the new attempt.
    if (m_display.page != CoursePage::Lesson)
        showLesson(m_display.shown);
    m_firstChordRun = false;
    // Each attempt starts a fresh tracker from the kept progress, so letters met in earlier
    // attempts count as known.
    m_tracker.emplace(lesson, m_progress);
    m_items = dealLesson(lesson, dealContext(false), lessonLength(lesson), m_services.random);
    // Nothing is started: the display stays on the lesson, not running.
    if (m_items.isEmpty()) {
        showError(QStringLiteral("这一课没有可以练习的内容。"));
        return;
    }
    QStringList strokes;
    for (const LessonItem& item : m_items)
        strokes << item.stroke;
    // Recording goes through m_recorder only when a record exists.
    m_run.setRecorder(m_services.record ? &m_recorder : nullptr);
    m_run.setKeyHints(
        [this](Hand hand, QChar letter) { return m_tracker && !m_tracker->knows(hand, letter); });
    m_run.setPracticeItems(lesson.hands, strokes,
        { record::SourceKind::Course, QStringLiteral("双打入门 ") + lessonHeading(lesson) });
    m_display.running = true;
    m_display.notice.clear();
    m_display.itemCount = int(strokes.size());
    m_display.itemsDone = 0;
    m_run.clickStart();
    // Sets the first item's text and counts before the page is redrawn.
    showItem();
    changed(CoursePart::Page);
}

void CourseSession::stopLesson()
{
    if (takesKeys())
        m_run.clickEndExe();
    // A run left before its first key was never timed: back to the lesson as it was.
    if (m_display.running) {
        m_display.running = false;
        changed(CoursePart::Page);
    }
}

void CourseSession::nextLesson()
{
    if (m_display.shown < 0 || takesKeys())
        return;
    // On the last lesson "next" shows the same lesson again.
    showLesson(std::min(m_display.shown + 1, int(m_plan.lessons.size()) - 1));
}

void CourseSession::repeatLesson()
{
    if (m_display.shown < 0 || takesKeys())
        return;
    // Resets the report page to the lesson before starting, as startLesson would.
    showLesson(m_display.shown);
    startLesson();
}

// Armed covers a run waiting for its first key; such a run already owns the keyboard.
bool CourseSession::takesKeys() const { return m_run.armed() || m_run.running(); }

void CourseSession::keyDown(int virtualKey, quint64 eventTime)
{
    m_run.keyDown(virtualKey, eventTime);
}

void CourseSession::keyUp(int virtualKey) { m_run.keyUp(virtualKey); }

void CourseSession::releaseAllKeys() { m_run.releaseAllKeys(); }

void CourseSession::keysRegained(const platform::vk::KeySet& held) { m_run.keysRegained(held); }

void CourseSession::endForClose() { m_run.endForClose(); }

void CourseSession::displayChanged(DisplayParts parts)
{
    if (m_listener)
        m_listener->runDisplayChanged(parts);
    // A new caption or labels mean the run moved to another item, so the item text and letter
    // lines follow.
    if (parts & (DisplayPart::Caption | DisplayPart::Labels))
        showItem();
}

void CourseSession::keyPictureChanged(int keyIndex)
{
    if (m_listener)
        m_listener->keyPictureChanged(keyIndex);
}

void CourseSession::showItem()
{
    const int onShow = m_run.itemOnShow();
    // Clamped so the count never shows more done than dealt.
    m_display.itemsDone = std::min(m_run.doneCount(), m_display.itemCount);
    // Empty once the run has stopped or the index passes the dealt items.
    m_display.itemText
        = onShow < m_items.size() && m_run.running() ? m_items[onShow].text : QString();
    // For letter lessons the line lists letters in play and those waiting, e.g. "在练:a s  待加入:d".
    if (m_tracker && m_tracker->lesson().unlocksLetters()) {
        QStringList inPlay;
        for (QChar letter : m_tracker->inPlay())
            inPlay << QString(letter);
        const QStringList waiting = m_tracker->waiting();
        m_display.lettersText = QStringLiteral("在练:%1").arg(lettersOf(inPlay))
            + (waiting.isEmpty() ? QString()
                                 : QStringLiteral("  待加入:%1").arg(lettersOf(waiting)));
    }
    changed(CoursePart::Item);
}

void CourseSession::strokeJudged(const JudgedStroke& stroke)
{
    if (m_firstChordRun || !m_tracker)
        return;
    const int onShow = m_run.itemOnShow();
    const QString text = onShow < m_items.size() ? m_items[onShow].text : QString();
    // A value only when this stroke brought a new letter into play.
    const std::optional<QChar> cameIn
        = m_tracker->addStroke(stroke, text, m_services.clock.nowUtc());
    if (!cameIn)
        return;
    // The rest of the lesson is dealt anew, the new letter first.
    const qsizetype next = onShow + 1;
    const QList<LessonItem> dealt = dealLesson(m_tracker->lesson(), dealContext(true),
        int(std::max<qsizetype>(0, m_items.size() - next)), m_services.random);
    QStringList strokes;
    for (qsizetype i = 0; i < dealt.size() && next + i < m_items.size(); ++i) {
        m_items[next + i] = dealt[i];
        strokes << dealt[i].stroke;
    }
    m_run.replaceUpcomingItems(strokes);
    m_display.notice = QStringLiteral("新字母 %1 加入了:键盘上圈出了它的键。").arg(*cameIn);
    showItem();
}

void CourseSession::runEnded(const RunSummary& summary)
{
    // A lesson's run ends in its report; the chord's run is handled below.
    if (!m_firstChordRun) {
        finishLesson(summary);
        return;
    }
    m_firstChordRun = false;
    m_display.running = false;
    // An unfinished chord leaves the introduction's page as it was, with the chord to strike again
    // via introNext.
    if (!summary.completed) {
        changed(CoursePart::Page);
        return;
    }
    m_display.firstChordStruck = true;
    // The introduction's attempt has number 0, is met and has no accuracy or speed; met, it sends
    // start straight to a lesson next time.
    keepAttempt({ IntroductionKey, 0, IntroductionTitle, true, std::nullopt, std::nullopt }, {});
    changed(CoursePart::Page | CoursePart::Lessons);
}

void CourseSession::finishLesson(const RunSummary& summary)
{
    if (!m_tracker || m_display.shown < 0)
        return;
    const Lesson& lesson = m_plan.lessons[m_display.shown];
    // The tracker judges the goal from the run's items, time and whether it was completed.
    const LessonOutcome outcome
        = m_tracker->outcome(summary.items, summary.elapsedMs, summary.completed);
    keepAttempt({ lesson.key, lesson.number, lesson.title, outcome.met, outcome.accuracy,
                    outcome.perMinute },
        m_tracker->struckLetters());
    // Null on the last lesson, for the report to say there is no next one.
    const Lesson* next = m_display.shown + 1 < m_plan.lessons.size()
        ? &m_plan.lessons[m_display.shown + 1]
        : nullptr;
    m_display.report = lessonReport(lesson, outcome, next);
    m_display.page = CoursePage::Report;
    m_display.running = false;
    fillLessons();
    changed(CoursePart::Page | CoursePart::Lessons);
}

// Kept in the progress at once, and in the record on its thread.
void CourseSession::keepAttempt(
    const record::CourseAttempt& attempt, const QList<record::CourseLetter>& letters)
{
    const QDateTime now = m_services.clock.nowUtc();
    // Rows are matched by key only, so a lesson keeps one row whatever its number.
    auto row = std::find_if(m_progress.lessons.begin(), m_progress.lessons.end(),
        [&](const record::CourseLesson& lesson) { return lesson.key == attempt.key; });
    if (row == m_progress.lessons.end()) {
        // A new row starts at zero attempts, raised to one just below.
        m_progress.lessons.append({ attempt.key, attempt.number, attempt.title, 0, {}, {}, {} });
        row = m_progress.lessons.end() - 1;
    }
    ++row->attempts;
    row->number = attempt.number;
    row->title = attempt.title;
    // metAt is set only the first time the lesson is met; later met attempts keep the earlier
    // time.
    if (attempt.met && !row->met())
        row->metAt = now;
    // Keeps the larger value; an absent value never replaces one kept. Best 85 then 92 gives 92; a
    // later 88 leaves 92.
    auto best = [](std::optional<double>& kept, const std::optional<double>& value) {
        if (value && (!kept || *value > *kept))
            kept = value;
    };
    best(row->bestAccuracy, attempt.accuracy);
    best(row->bestPerMinute, attempt.perMinute);
    // Each struck letter replaces the kept entry of the same hand and letter whole, or is added if
    // none.
    for (const record::CourseLetter& letter : letters) {
        auto kept = std::find_if(m_progress.letters.begin(), m_progress.letters.end(),
            [&](const record::CourseLetter& l) {
                return l.hand == letter.hand && l.letter == letter.letter;
            });
        if (kept == m_progress.letters.end())
            m_progress.letters.append(letter);
        else
            *kept = letter;
    }
    if (m_services.record)
        m_services.record->recordCourseAttempt(attempt, letters);
}

void CourseSession::openArticle()
{
    // Nothing opens without a listener or a lesson on show.
    if (m_display.shown < 0 || !m_listener)
        return;
    const Lesson& lesson = m_plan.lessons[m_display.shown];
    if (lesson.kind == LessonKind::Article)
        m_listener->openArticleWindow(lesson.article);
}

// An article run of the lesson's article, typed to its end at the goal, meets the lesson.
void CourseSession::recordChanged()
{
    // Only on an article page not yet done, and only with a record to read.
    if (m_display.page != CoursePage::Article || m_display.stepDone || !m_services.record)
        return;
    const Lesson& lesson = m_plan.lessons[m_display.shown];
    record::RecordReader reader(m_services.record->path());
    // An unreadable record leaves the step as it was until the next change.
    if (!reader.open())
        return;
    const qint64 profile = m_services.record->currentProfile();
    // Looks at the profile's latest 20 runs and stops at the first one at goal. With a goal of 90%
    // and 20 a minute, a completed run of 92% at 18 a minute does not count.
    for (const record::RunRow& run : reader.runs(profile, 20)) {
        const bool atGoal = run.window == record::Window::Article && run.source == lesson.article
            && run.completed && run.accuracy && *run.accuracy >= lesson.goal.accuracy
            && run.perMinute && *run.perMinute >= lesson.goal.perMinute;
        if (!atGoal)
            continue;
        keepAttempt(
            { lesson.key, lesson.number, lesson.title, true, run.accuracy, run.perMinute }, {});
        m_display.stepDone = true;
        fillLessons();
        changed(CoursePart::Page | CoursePart::Lessons);
        return;
    }
}

void CourseSession::setUpInputMethod()
{
    if (m_listener)
        m_listener->openInputMethodSetUp();
}

void CourseSession::sentenceTyped(const QString& text)
{
    if (m_display.page != CoursePage::OtherPrograms || m_display.stepDone)
        return;
    // ASCII spaces are dropped before an exact comparison; any other difference leaves the step
    // open.
    QString typed = text;
    typed.remove(u' ');
    if (typed != m_display.sentence)
        return;
    const Lesson& lesson = m_plan.lessons[m_display.shown];
    keepAttempt({ lesson.key, lesson.number, lesson.title, true, std::nullopt, std::nullopt }, {});
    m_display.stepDone = true;
    fillLessons();
    changed(CoursePart::Page | CoursePart::Lessons);
}

void CourseSession::showError(const QString& text)
{
    if (m_listener)
        m_listener->showError(text);
}

void CourseSession::showNotice(const QString& text)
{
    if (m_listener)
        m_listener->showNotice(text);
}

bool CourseSession::confirm(const QString& question)
{
    // Without a listener every question is answered no.
    return m_listener && m_listener->confirm(question);
}

void CourseSession::changed(CourseParts parts)
{
    // Without a listener changes go unshown; the display still holds them for display().
    if (m_listener)
        m_listener->courseChanged(parts);
}

} // namespace keypractice
