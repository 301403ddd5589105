// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/lessondeal.h"

#include "platform/randomsource.h"

#include <algorithm>

namespace keypractice {

namespace {

    // A letter's number of copies in the draw pool: the newest gets 4, a due letter 2, any other
    // 1.
    constexpr int NewestWeight = 4;
    constexpr int DueWeight = 2;
    // The most review units of earlier lessons mixed into a unit lesson.
    constexpr int ReviewUnits = 10;

    // Maps random.next() to an index below `size`; min keeps the result at `size - 1` or less.
    // With size 5, next() = 0.99 gives 4.
    int pick(platform::RandomSource& random, qsizetype size)
    {
        return std::min(int(random.next() * double(size)), int(size) - 1);
    }

    // Fisher–Yates shuffle: from the last index down, each element is swapped with a random index
    // at or below it.
    template <typename T> void shuffle(QList<T>& list, platform::RandomSource& random)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            std::swap(list[i], list[pick(random, i + 1)]);
    }

    // Draws come from a pool in which each letter appears as often as its weight. With q and t in
    // play, t newest and q due, the pool is q q t t t t, so t is drawn two times in three. A
    // letter that is both newest and due gets the newest weight.
    QList<LessonItem> dealLetters(const DealContext& context, const QList<QChar>& due, int count,
        platform::RandomSource& random)
    {
        QList<QChar> weighted;
        for (QChar letter : context.inPlay) {
            const int weight = letter == context.newest ? NewestWeight
                : due.contains(letter)                  ? DueWeight
                                                        : 1;
            for (int i = 0; i < weight; ++i)
                weighted << letter;
        }
        QList<LessonItem> items;
        // An empty pool returns no items, so pick is never called with size 0.
        if (weighted.isEmpty())
            return items;
        if (context.newestFirst && !context.newest.isNull())
            items << LessonItem { QString(context.newest), {} };
        while (items.size() < count) {
            const QChar letter = weighted[pick(random, weighted.size())];
            // Never the same letter three times running.
            const qsizetype n = items.size();
            // A draw that would make three identical letters in a row is thrown away. With one
            // letter in play the check is off, since every draw would then be rejected.
            if (n >= 2 && items[n - 1].stroke == letter && items[n - 2].stroke == letter
                && context.inPlay.size() > 1)
                continue;
            items << LessonItem { QString(letter), {} };
        }
        return items;
    }

    // Even positions of a code are left-hand letters and odd positions right-hand ones. For "vs",
    // v is looked up in dueLeft and s in dueRight.
    bool holdsDue(const CourseUnit& unit, const DealContext& context)
    {
        for (qsizetype i = 0; i < unit.code.size(); ++i) {
            const QList<QChar>& due = i % 2 == 0 ? context.dueLeft : context.dueRight;
            if (due.contains(unit.code[i]))
                return true;
        }
        return false;
    }

    QList<LessonItem> dealPairs(
        const Lesson& lesson, const DealContext& context, int count, platform::RandomSource& random)
    {
        QList<CourseUnit> withDue;
        for (const CourseUnit& unit : lesson.units) {
            if (holdsDue(unit, context))
                withDue << unit;
        }
        QList<LessonItem> items;
        // No units means no items, which keeps pick off an empty list.
        if (lesson.units.isEmpty())
            return items;
        while (items.size() < count) {
            // When some units hold a due letter, about one draw in three comes from those units.
            const bool dueOne = !withDue.isEmpty() && random.next() < 1.0 / 3;
            const QList<CourseUnit>& from = dueOne ? withDue : lesson.units;
            items << LessonItem { from[pick(random, from.size())].code, {} };
        }
        return items;
    }

    // A word's text with the character of its `part`-th stroke marked: 君[子].
    QString partText(const CourseUnit& unit, int part, int parts)
    {
        // Brackets are added only when there is more than one stroke and the text has exactly one
        // QChar per stroke; otherwise the text is returned whole. Part 1 of 2 for 君子 gives 君[子].
        if (parts <= 1 || unit.text.size() != parts)
            return unit.text;
        QString text;
        for (int i = 0; i < parts; ++i)
            text += i == part ? u'[' + QString(unit.text[i]) + u']' : QString(unit.text[i]);
        return text;
    }

    QList<LessonItem> dealUnits(
        const Lesson& lesson, const DealContext& context, platform::RandomSource& random)
    {
        QList<CourseUnit> units;
        for (const CourseUnit& unit : lesson.units) {
            units << unit;
            // A unit of at most two letters is one stroke, so it is added twice.
            if (unit.code.size() <= 2)
                units << unit;
        }
        QList<CourseUnit> review = lesson.reviewUnits;
        shuffle(review, random);
        // After the shuffle, units with a due letter move to the front and keep their shuffled
        // order among themselves; then the first ReviewUnits are taken.
        std::stable_partition(review.begin(), review.end(),
            [&context](const CourseUnit& unit) { return holdsDue(unit, context); });
        units << review.mid(0, ReviewUnits);
        shuffle(units, random);
        QList<LessonItem> items;
        for (const CourseUnit& unit : units) {
            const QStringList strokes = strokesOf(unit, lesson.hands);
            // Each unit becomes one item per stroke from strokesOf, and each item's text marks
            // that stroke's character.
            for (int part = 0; part < strokes.size(); ++part)
                items << LessonItem { strokes[part], partText(unit, part, int(strokes.size())) };
        }
        return items;
    }

} // namespace

QList<LessonItem> dealLesson(
    const Lesson& lesson, const DealContext& context, int count, platform::RandomSource& random)
{
    // `count` is used only by letter and both-hands lessons. Unit lessons deal everything they
    // hold, and article and other-program lessons deal nothing.
    switch (lesson.kind) {
    case LessonKind::OwnKeys:
    case LessonKind::Chords:
        return dealLetters(context,
            lesson.hands == chords::KeyMode::RightHand ? context.dueRight : context.dueLeft, count,
            random);
    case LessonKind::BothHands: return dealPairs(lesson, context, count, random);
    case LessonKind::Syllables:
    case LessonKind::Characters:
    case LessonKind::Words: return dealUnits(lesson, context, random);
    case LessonKind::Article:
    case LessonKind::OtherPrograms: break;
    }
    return {};
}

int lessonLength(const Lesson& lesson)
{
    // 16 items plus 10 for each new unit, so a lesson with 3 new letters has 46. Both-hands
    // lessons have 40, and all others have 0.
    if (lesson.unlocksLetters())
        return 16 + 10 * int(lesson.newUnits.size());
    return lesson.kind == LessonKind::BothHands ? 40 : 0;
}

} // namespace keypractice
