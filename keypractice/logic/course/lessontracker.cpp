// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/lessontracker.h"

#include "keypractice/logic/course/repetition.h"

#include <algorithm>

namespace keypractice {

namespace {

    using chords::Hand;

    // A hand's index into the per-hand arrays.
    constexpr size_t at(Hand hand) { return size_t(hand); }

    // One character per hand the lesson uses, with '-' where that hand has no letter. In a
    // both-hands lesson, a left 'q' and no right letter give "q-".
    QString lettersOf(const ShownLetters& letters, chords::KeyMode hands)
    {
        QString text;
        if (hands != chords::KeyMode::RightHand)
            text += letters.left.isNull() ? QChar(u'-') : letters.left;
        if (hands != chords::KeyMode::LeftHand)
            text += letters.right.isNull() ? QChar(u'-') : letters.right;
        return text;
    }

} // namespace

// Only the latest LetterGoal::Latest strokes count, and there must be at least FewestStrokes in
// all. Accuracy is compared in integers as right/size ≥ goal. Speed uses only right strokes timed
// from 0 to PauseMs, and their average must be at most 60000/perMinute ms: 10 timed strokes
// totalling 9000 ms pass a goal of 60/min, since 540000 ≤ 600000.
bool reachesGoal(const QList<LetterStroke>& strokes, const LessonGoal& goal)
{
    if (strokes.size() < LetterGoal::FewestStrokes)
        return false;
    const auto latest = strokes.mid(std::max<qsizetype>(0, strokes.size() - LetterGoal::Latest));
    int right = 0, timed = 0;
    qint64 time = 0;
    for (const LetterStroke& stroke : latest) {
        if (!stroke.right)
            continue;
        ++right;
        if (stroke.ms >= 0 && stroke.ms <= LetterGoal::PauseMs) {
            ++timed;
            time += stroke.ms;
        }
    }
    if (100 * right < goal.accuracy * latest.size())
        return false;
    if (goal.perMinute <= 0)
        return true;
    return timed > 0 && time * goal.perMinute <= 60000LL * timed;
}

// `m_hand` is the right hand only for right-hand lessons; every other mode uses the left.
LessonTracker::LessonTracker(const Lesson& lesson, const record::CourseProgress& progress)
    : m_lesson(lesson)
    , m_hand(lesson.hands == chords::KeyMode::RightHand ? Hand::Right : Hand::Left)
{
    for (const record::CourseLetter& letter : progress.letters)
        m_letters[at(letter.hand)].insert(letter.letter, letter);
    // Lessons that bring in no letters keep no letters in play or to come.
    if (!lesson.unlocksLetters())
        return;
    for (const CourseUnit& unit : lesson.reviewUnits)
        m_inPlay << unit.code.front();
    // New letters the learner already knows are in play at once; unknown ones wait in the lesson's
    // order.
    for (const QString& fresh : lesson.newUnits) {
        if (knows(m_hand, fresh.front()))
            m_inPlay << fresh.front();
        else
            m_toCome << fresh.front();
    }
    // A lesson starts with a letter of its own in play, and with two letters at least.
    const auto ownInPlay = [this] {
        return std::any_of(m_lesson.newUnits.cbegin(), m_lesson.newUnits.cend(),
            [this](const QString& fresh) { return m_inPlay.contains(fresh.front()); });
    };
    // Waiting letters are brought in from the front until at least one of the lesson's new letters
    // is in play and two letters are in play, or until none are left. With no review units and new
    // q and t unknown, both are brought in, and t becomes the newest.
    while (!m_toCome.isEmpty() && (!ownInPlay() || m_inPlay.size() < 2))
        bringIn(m_toCome.front());
}

void LessonTracker::bringIn(QChar letter)
{
    // `m_newest` and `m_broughtIn` record each letter brought in, for the deal and the report.
    m_toCome.removeOne(letter);
    m_inPlay << letter;
    m_newest = letter;
    m_broughtIn << QString(letter);
}

QStringList LessonTracker::waiting() const
{
    QStringList letters;
    for (QChar letter : m_toCome)
        letters << QString(letter);
    return letters;
}

bool LessonTracker::knows(Hand hand, QChar letter) const
{
    const auto found = m_letters[at(hand)].constFind(letter);
    // True only when the hand has a record for the letter and that record is known.
    return found != m_letters[at(hand)].cend() && found->known();
}

// Known letters that isDue reports due at `now`, sorted by letter.
QList<QChar> LessonTracker::dueLetters(Hand hand, const QDateTime& now) const
{
    QList<QChar> due;
    for (const record::CourseLetter& letter : m_letters[at(hand)]) {
        if (letter.known() && isDue(letter, now))
            due << letter.letter;
    }
    std::sort(due.begin(), due.end());
    return due;
}

// Counts the stroke, then updates each hand that showed a letter. If letters are waiting and every
// letter in play is at its goal, the next one is brought in and returned. At most one letter comes
// in per stroke.
std::optional<QChar> LessonTracker::addStroke(
    const JudgedStroke& stroke, const QString& text, const QDateTime& now)
{
    ++m_strokes;
    m_right += stroke.right;
    m_items.addStroke(
        lettersOf(stroke.shown, stroke.hands), lettersOf(stroke.typed, stroke.hands), stroke.right);
    m_items.setText(text);
    if (!stroke.shown.left.isNull())
        takeStroke(Hand::Left, stroke.shown.left, stroke.typed.left, stroke.reactionMs, now);
    if (!stroke.shown.right.isNull())
        takeStroke(Hand::Right, stroke.shown.right, stroke.typed.right, stroke.reactionMs, now);
    if (m_toCome.isEmpty() || !inPlayAtGoal())
        return std::nullopt;
    bringIn(m_toCome.front());
    return m_newest;
}

// A letter with no record gets one first. The letter's stroke history for this attempt grows, and
// knownAt is set the first time the history reaches the goal.
void LessonTracker::takeStroke(Hand hand, QChar shown, QChar typed, qint64 ms, const QDateTime& now)
{
    const bool right = typed == shown;
    auto& letters = m_letters[at(hand)];
    auto found = letters.find(shown);
    if (found == letters.end())
        found = letters.insert(shown, newCourseLetter(hand, shown, now));
    strikeLetter(*found, right, now);
    m_struck[at(hand)].insert(shown);
    QList<LetterStroke>& strokes = m_strokesOf[at(hand)][shown];
    strokes.append({ right, ms });
    if (!found->known() && reachesGoal(strokes, m_lesson.goal))
        found->knownAt = now;
}

bool LessonTracker::inPlayAtGoal() const
{
    for (QChar letter : m_inPlay) {
        // Only `m_hand` is judged. A known letter counts only after FewestStrokes strokes in this
        // attempt. An unknown letter is always judged, and reachesGoal fails below FewestStrokes,
        // so a new letter holds the next one back until it has enough strokes.
        const QList<LetterStroke> strokes = m_strokesOf[at(m_hand)].value(letter);
        const bool judged = !knows(m_hand, letter) || strokes.size() >= LetterGoal::FewestStrokes;
        if (judged && !reachesGoal(strokes, m_lesson.goal))
            return false;
    }
    return true;
}

LessonOutcome LessonTracker::outcome(int items, qint64 elapsedMs, bool completed) const
{
    LessonOutcome outcome;
    outcome.strokes = m_strokes;
    outcome.right = m_right;
    outcome.items = items;
    outcome.completed = completed;
    // Accuracy is left unset when there were no strokes, and speed when no time passed. Speed
    // counts items, not strokes: 30 items in 60000 ms gives 30 per minute.
    if (m_strokes > 0)
        outcome.accuracy = 100.0 * m_right / m_strokes;
    if (elapsedMs > 0)
        outcome.perMinute = items * 60000.0 / double(elapsedMs);
    outcome.broughtIn = m_broughtIn;
    outcome.waiting = waiting();
    outcome.practised = m_items.items();
    const LessonGoal& goal = m_lesson.goal;
    // Met needs a finished attempt, no letters waiting, and both figures present and at or above
    // the goal.
    outcome.met = completed && m_toCome.isEmpty() && outcome.accuracy
        && *outcome.accuracy >= goal.accuracy && outcome.perMinute
        && *outcome.perMinute >= goal.perMinute;
    return outcome;
}

QList<record::CourseLetter> LessonTracker::struckLetters() const
{
    QList<record::CourseLetter> letters;
    // Only letters struck in this attempt are returned, with their updated records, sorted by hand
    // and then by letter.
    for (Hand hand : { Hand::Left, Hand::Right }) {
        for (QChar letter : m_struck[at(hand)])
            letters << m_letters[at(hand)].value(letter);
    }
    std::sort(letters.begin(), letters.end(), [](const auto& a, const auto& b) {
        return std::pair(a.hand, a.letter) < std::pair(b.hand, b.letter);
    });
    return letters;
}

} // namespace keypractice
