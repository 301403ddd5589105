// SPDX-License-Identifier: GPL-3.0-or-later
// The items of an attempt at a lesson: a letter lesson deals only the letters in play, the newest
// more often than the rest and first when it just came in, never one letter three times running;
// a both-hands lesson deals its pairs, a share of them with a letter due again; a syllable,
// character or word lesson deals every new unit, one-stroke units twice, a few units of the
// lessons before with the due ones first, and a word stroke by stroke with its character marked.
#include "keypractice/logic/course/lessondeal.h"
#include "platform/testing/scriptedtime.h"

#include <QTest>

using namespace keypractice;

namespace {

// Numbers spread evenly over [0, 1) in a scrambled order.
platform::testing::ScriptedRandom spread()
{
    QList<double> values;
    for (int i = 0; i < 101; ++i)
        values << double((i * 37) % 101) / 101;
    return platform::testing::ScriptedRandom(values);
}

Lesson lessonOf(LessonKind kind, chords::KeyMode hands, const QList<CourseUnit>& units,
    const QList<CourseUnit>& review = {})
{
    Lesson lesson;
    lesson.kind = kind;
    lesson.hands = hands;
    lesson.units = units;
    lesson.reviewUnits = review;
    for (const CourseUnit& unit : units)
        lesson.newUnits << unit.code;
    return lesson;
}

QMap<QString, int> counts(const QList<LessonItem>& items)
{
    QMap<QString, int> counted;
    for (const LessonItem& item : items)
        ++counted[item.stroke];
    return counted;
}

} // namespace

class TestLessonDeal : public QObject {
    Q_OBJECT
private slots:
    void lettersInPlayTheNewestMoreOften()
    {
        auto random = spread();
        const Lesson lesson = lessonOf(LessonKind::OwnKeys, chords::KeyMode::LeftHand,
            { { "f", {} }, { "d", {} }, { "s", {} }, { "a", {} } });
        DealContext context;
        context.inPlay = { u'f', u'd', u's' };
        context.newest = u's';
        context.dueLeft = { u'd' };
        context.newestFirst = true;
        const QList<LessonItem> items = dealLesson(lesson, context, 60, random);
        QCOMPARE(items.size(), 60);
        QCOMPARE(items.first().stroke, QStringLiteral("s"));
        const QMap<QString, int> counted = counts(items);
        QCOMPARE(counted.keys(), QStringList({ "d", "f", "s" }));
        // Weights 4 (newest), 2 (due), 1.
        QVERIFY(counted["s"] > counted["d"]);
        QVERIFY(counted["d"] > counted["f"]);
        for (qsizetype i = 2; i < items.size(); ++i)
            QVERIFY(!(
                items[i].stroke == items[i - 1].stroke && items[i].stroke == items[i - 2].stroke));
    }

    void pairsWithADueLetterTakeAShare()
    {
        auto random = spread();
        QList<CourseUnit> pairs;
        for (QChar left : QStringLiteral("fdsa"))
            for (QChar right : QStringLiteral("jklh"))
                pairs << CourseUnit { QString(left) + right, {} };
        const Lesson lesson = lessonOf(LessonKind::BothHands, chords::KeyMode::BothHands, pairs);
        DealContext context;
        context.dueRight = { u'h' };
        const QList<LessonItem> items = dealLesson(lesson, context, 90, random);
        QCOMPARE(items.size(), 90);
        int withDue = 0;
        for (const LessonItem& item : items) {
            QVERIFY(lesson.units.contains(CourseUnit { item.stroke, {} }));
            withDue += item.stroke.endsWith(u'h');
        }
        // A quarter by chance alone, a third more on purpose.
        QVERIFY2(withDue > 90 / 3, qPrintable(QString::number(withDue)));
    }

    void unitsEveryNewOneAndAFewBefore()
    {
        auto random = spread();
        QList<CourseUnit> review;
        for (int i = 0; i < 30; ++i)
            review << CourseUnit { QStringLiteral("b%1").arg(QChar(u'a' + i % 26)), {} };
        review << CourseUnit { QStringLiteral("vh"), QStringLiteral("张") };
        const Lesson syllables = lessonOf(LessonKind::Syllables, chords::KeyMode::BothHands,
            { { "vs", "中" }, { "ui", "是" } }, review);
        DealContext context;
        context.dueRight = { u'h' };
        const QList<LessonItem> items = dealLesson(syllables, context, 0, random);
        const QMap<QString, int> counted = counts(items);
        QCOMPARE(counted["vs"], 2);
        QCOMPARE(counted["ui"], 2);
        QCOMPARE(items.size(), 4 + 10);
        // The review unit with the due letter is among the few.
        QCOMPARE(counted["vh"], 1);
    }

    void aWordStrokeByStroke()
    {
        auto random = spread();
        const Lesson words
            = lessonOf(LessonKind::Words, chords::KeyMode::BothHands, { { "jpzi", "君子" } });
        const QList<LessonItem> items = dealLesson(words, {}, 0, random);
        QCOMPARE(items, QList<LessonItem>({ { "jp", "[君]子" }, { "zi", "君[子]" } }));
    }
};

QTEST_GUILESS_MAIN(TestLessonDeal)
#include "tst_lessondeal.moc"
