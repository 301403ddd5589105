// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the course, made from the chord table and the learner's scheme: every letter of each
// hand taught by its own key or by a chord, a few at a time, before both hands come together;
// every syllable of each scheme reached, the most frequent first, and the scheme's syllables only;
// the characters and words the articles hold most; one line a lesson on the command line; and the
// introduction's chord and demonstration made from the same table.
#include "keypractice/logic/course/coursesources.h"

#include <QSet>
#include <QTest>

using namespace keypractice;
using chords::Hand;
using codetables::ShuangpinScheme;

namespace {

CourseFolders shippedFolders()
{
    return { QStringLiteral(CHORDLET_ASSETS),
        QStringLiteral(CHORDLET_ASSETS) + QStringLiteral("/Spellfile") };
}

CourseSources sourcesOf(ShuangpinScheme scheme)
{
    CourseSourcesRead read = readCourseSources(shippedFolders(), scheme);
    [&] { QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem)); }();
    return std::move(read.sources);
}

qsizetype firstOf(const CoursePlan& plan, LessonKind kind)
{
    for (qsizetype i = 0; i < plan.lessons.size(); ++i) {
        if (plan.lessons[i].kind == kind)
            return i;
    }
    return -1;
}

// The codes of the scheme's table that the left hand and then the right hand can type.
QSet<QString> typeableCodes(const CourseSources& sources)
{
    QSet<QString> codes;
    for (const auto& [text, readings] : sources.characters) {
        for (const QString& code : readings) {
            if (code.size() == 2 && sources.keyboard.keysFor(code[0], Hand::Left)[0] != 0
                && sources.keyboard.keysFor(code[1], Hand::Right)[0] != 0)
                codes.insert(code);
        }
    }
    return codes;
}

} // namespace

class TestCoursePlan : public QObject {
    Q_OBJECT
private slots:
    void everyLetterOfEachHandComesBeforeBothHands()
    {
        const CourseSources sources = sourcesOf(ShuangpinScheme::Ziranma);
        const CoursePlan plan = buildCoursePlan(sources);
        const qsizetype bothHands = firstOf(plan, LessonKind::BothHands);
        QVERIFY(bothHands > 0);
        std::array<QStringList, chords::Hands> taught;
        for (qsizetype i = 0; i < plan.lessons.size(); ++i) {
            const Lesson& lesson = plan.lessons[i];
            if (!lesson.unlocksLetters())
                continue;
            QVERIFY2(i < bothHands, qPrintable(lesson.title));
            QVERIFY(lesson.hands != chords::KeyMode::BothHands);
            const Hand hand = lesson.hands == chords::KeyMode::LeftHand ? Hand::Left : Hand::Right;
            // Few new letters a lesson, each typed as the lesson says by that hand.
            QVERIFY(!lesson.newUnits.isEmpty() && lesson.newUnits.size() <= 4);
            for (const QString& letter : lesson.newUnits) {
                const auto keys = sources.keyboard.keysFor(letter[0], hand);
                QVERIFY(keys[0] != 0);
                QCOMPARE(keys[1] != 0, lesson.kind == LessonKind::Chords);
            }
            taught[size_t(hand)] << lesson.newUnits;
        }
        for (const QStringList& letters : taught) {
            QCOMPARE(letters.size(), 26);
            QCOMPARE(QSet<QString>(letters.cbegin(), letters.cend()).size(), 26);
        }
        // The lessons of each kind mix in the letters of the lessons before them.
        const Lesson& secondChords = plan.lessons[firstOf(plan, LessonKind::Chords) + 1];
        QVERIFY(secondChords.reviewUnits.size() >= 15);
    }

    void everySyllableOfTheSchemeIsReached_data()
    {
        QTest::addColumn<ShuangpinScheme>("scheme");
        for (ShuangpinScheme scheme : codetables::ShuangpinSchemes)
            QTest::newRow(qPrintable(codetables::schemeId(scheme))) << scheme;
    }
    void everySyllableOfTheSchemeIsReached()
    {
        QFETCH(ShuangpinScheme, scheme);
        const CourseSources sources = sourcesOf(scheme);
        const CoursePlan plan = buildCoursePlan(sources);
        QStringList reached;
        for (const Lesson& lesson : plan.lessons) {
            if (lesson.kind != LessonKind::Syllables)
                continue;
            QVERIFY(lesson.key.contains(codetables::schemeId(scheme)));
            QVERIFY(lesson.newUnits.size() <= 20);
            reached << lesson.newUnits;
            for (const CourseUnit& unit : lesson.units)
                QVERIFY2(!unit.text.isEmpty(), qPrintable(unit.code));
        }
        const QSet<QString> expected = typeableCodes(sources);
        QCOMPARE(reached.size(), expected.size());
        QCOMPARE(QSet<QString>(reached.cbegin(), reached.cend()), expected);
        // Every code of the table, but for a key the chord table gives no hand a letter for.
        QVERIFY(expected.size() >= 390);
    }

    void syllablesComeMostFrequentFirst()
    {
        CourseSources sources;
        // 不 and 部 both read bu: together more frequent than 的 alone, which outranks 是.
        sources.characters = { { QStringLiteral("的"), { QStringLiteral("de") } },
            { QStringLiteral("是"), { QStringLiteral("ui") } },
            { QStringLiteral("不"), { QStringLiteral("bu") } },
            { QStringLiteral("部"), { QStringLiteral("bu") } },
            { QStringLiteral("哦"), { QStringLiteral("o;") } } };
        const CoursePlan plan = buildCoursePlan(sources);
        const Lesson& syllables = plan.lessons[firstOf(plan, LessonKind::Syllables)];
        QCOMPARE(syllables.newUnits,
            QStringList({ QStringLiteral("bu"), QStringLiteral("de"), QStringLiteral("ui") }));
        QCOMPARE(
            syllables.units.first(), (CourseUnit { QStringLiteral("bu"), QStringLiteral("不") }));
    }

    void aChangeOfSchemeChangesTheSyllablesOnly()
    {
        const CoursePlan ziranma = buildCoursePlan(sourcesOf(ShuangpinScheme::Ziranma));
        const CoursePlan xiaohe = buildCoursePlan(sourcesOf(ShuangpinScheme::Xiaohe));
        const qsizetype syllables = firstOf(ziranma, LessonKind::Syllables);
        QCOMPARE(firstOf(xiaohe, LessonKind::Syllables), syllables);
        for (qsizetype i = 0; i < syllables; ++i) {
            QCOMPARE(xiaohe.lessons[i].key, ziranma.lessons[i].key);
            QCOMPARE(xiaohe.lessons[i].newUnits, ziranma.lessons[i].newUnits);
        }
        QVERIFY(xiaohe.lessons[syllables].newUnits != ziranma.lessons[syllables].newUnits);
        QVERIFY(xiaohe.lessons[syllables].key != ziranma.lessons[syllables].key);
        QVERIFY(planText(xiaohe).contains(QStringLiteral("小鹤双拼音节 1")));
    }

    void charactersWordsAndTheArticleComeFromTheArticles()
    {
        CourseSources sources;
        sources.characters = { { QStringLiteral("子"), { QStringLiteral("zi") } },
            { QStringLiteral("君"), { QStringLiteral("jp") } },
            { QStringLiteral("曰"), { QStringLiteral("yt") } },
            { QStringLiteral("学"), { QStringLiteral("xt") } } };
        sources.words = { QStringLiteral("君子"), QStringLiteral("学子") };
        sources.articles
            = { { QStringLiteral("长.txt"), QStringLiteral("子曰君子学。子曰君子。学子。") },
                  { QStringLiteral("短.txt"), QStringLiteral("君子曰学") } };
        const CoursePlan plan = buildCoursePlan(sources);
        const Lesson& characters = plan.lessons[firstOf(plan, LessonKind::Characters)];
        QCOMPARE(
            characters.units.first(), (CourseUnit { QStringLiteral("zi"), QStringLiteral("子") }));
        QVERIFY(characters.newUnits.isEmpty());
        const Lesson& words = plan.lessons[firstOf(plan, LessonKind::Words)];
        // 君子 stands three times, 学子 once: a word met once is left out.
        QCOMPARE(
            words.units, QList<CourseUnit>({ { QStringLiteral("jpzi"), QStringLiteral("君子") } }));
        const Lesson& article = plan.lessons[firstOf(plan, LessonKind::Article)];
        QCOMPARE(article.article, QStringLiteral("短.txt"));
        QCOMPARE(plan.lessons.last().kind, LessonKind::OtherPrograms);
        QCOMPARE(plan.lessons.last().sentence, QStringLiteral("君子曰学"));
    }

    void thePlanIsALessonALineWithTabs()
    {
        const CoursePlan plan = buildCoursePlan(sourcesOf(ShuangpinScheme::Ziranma));
        const QStringList lines = planText(plan).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), plan.lessons.size());
        QCOMPARE(lines.first(),
            QStringLiteral("1\t左手本键:f d s a\t左\tf d s a\t正确率≥90% 速度≥30/分"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(u'\t');
            QCOMPARE(fields.size(), 5);
            QCOMPARE(fields[0].toInt(), i + 1);
            QVERIFY(QStringList({ "左", "右", "双" }).contains(fields[2]));
            QCOMPARE(fields[3], fields[3].toLower());
        }
    }

    void theIntroductionEndsWithAChordOfTheLeftHand()
    {
        const chords::ChordKeyboard keyboard;
        const FirstChord chord = firstChord(keyboard);
        QCOMPARE(chord.letter, QChar(u'y'));
        QCOMPARE(chord.keys, (std::array<quint8, 2> { 'D', 'F' }));
        const QList<IntroPage> pages
            = introductionPages(keyboard, QStringLiteral("中"), QStringLiteral("vs"));
        QCOMPARE(pages.size(), 5);
        QVERIFY(pages.last().text.contains(QStringLiteral("D 和 F")));
        // 中: V alone, then M and K with it, then all up with vs typed.
        const QList<DemoStep> steps
            = demoStrokes(keyboard, QStringLiteral("vs"), QStringLiteral("中"));
        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps[0].keysDown, chords::KeyList({ 'V' }));
        QCOMPARE(steps[2].keysDown.size(), 3);
        QVERIFY(steps[2].keysDown.contains('M') && steps[2].keysDown.contains('K'));
        QVERIFY(steps[3].keysDown.isEmpty());
        QCOMPARE(steps[3].typed, QStringLiteral("vs"));
        QCOMPARE(pages[3].demo, steps);
    }
};

QTEST_GUILESS_MAIN(TestCoursePlan)
#include "tst_courseplan.moc"
