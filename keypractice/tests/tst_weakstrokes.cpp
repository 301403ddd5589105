// SPDX-License-Identifier: GPL-3.0-or-later
// Practice of the weakest strokes: the weights from the record's summary, the letters dealt at
// first and unlocked later, and the items dealt in proportion to the weights.
#include "keypractice/logic/weakstrokes.h"

#include <QHash>
#include <QTest>

using namespace keypractice;
using chords::Hand;
using record::LetterSummary;

namespace {

// A plain linear congruential source: the same numbers every run, spread evenly enough to count.
class CountingRandom final : public platform::RandomSource {
public:
    void seedFromTimeOfDay() override { }
    double next() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }

private:
    quint64 m_state = 42;
};

// "y:20:20:400" — letter, strokes, right, mean time — for the given hand.
QList<LetterSummary> summary(chords::Hand hand, const QStringList& rows)
{
    QList<LetterSummary> letters;
    for (const QString& row : rows) {
        const QStringList f = row.split(u':');
        LetterSummary letter;
        letter.hand = hand;
        letter.letter = f[0][0];
        letter.strokes = f[1].toLongLong();
        letter.right = f[2].toLongLong();
        letter.meanReactionMs = f[3].toDouble();
        letters.append(letter);
    }
    return letters;
}

QString lettersOf(const QList<WeightedLetter>& plan)
{
    QString text;
    for (const WeightedLetter& letter : plan)
        text += letter.letter;
    return text;
}

} // namespace

class TestWeakStrokes : public QObject {
    Q_OBJECT
private slots:
    void anEmptyRecordDealsNothing()
    {
        const WeakPlan plan = weakPlan({}, chords::KeyMode::BothHands, 1000);
        QVERIFY(!plan.fromRecord);
        QVERIFY(plan.hands[0].isEmpty() && plan.hands[1].isEmpty());
        // Strokes of the other hand only: nothing for left-hand practice either.
        const QList<LetterSummary> right = summary(chords::Hand::Right, { "q:10:10:300" });
        QVERIFY(!weakPlan(right, chords::KeyMode::LeftHand, 1000).fromRecord);
        QVERIFY(weakPlan(right, chords::KeyMode::RightHand, 1000).fromRecord);
    }

    // Left-hand practice deals y u i o p h j k l n m, in that order.
    void lettersDealtAndUnlocked_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("dealt");
        const QString sure = QStringLiteral(":20:20:400");
        QTest::newRow("two practised: the first six")
            << QStringList { "y" + sure, "u" + sure } << "yuioph";
        QTest::newRow("practised letters come first, in order")
            << QStringList { "n:3:1:900", "k" + sure } << "knyuio";
        QStringList six;
        for (const QChar c : QStringLiteral("yuioph"))
            six << c + sure;
        QTest::newRow("all six at the target: two more") << six << "yuiophjk";
        QStringList oneSlow = six;
        oneSlow[2] = QStringLiteral("i:20:20:1500");
        QTest::newRow("one slower than the target: no more") << oneSlow << "yuioph";
        QStringList oneWrong = six;
        oneWrong[2] = QStringLiteral("i:20:18:400");
        QTest::newRow("one below 95 %: no more") << oneWrong << "yuioph";
        QStringList fewStrokes = six;
        fewStrokes[2] = QStringLiteral("i:4:4:400");
        QTest::newRow("one struck too seldom to judge: no more") << fewStrokes << "yuioph";
    }
    void lettersDealtAndUnlocked()
    {
        QFETCH(QStringList, record);
        QFETCH(QString, dealt);
        const WeakPlan plan
            = weakPlan(summary(chords::Hand::Left, record), chords::KeyMode::LeftHand, 1000);
        QVERIFY(plan.fromRecord);
        QVERIFY(plan.hands[1].isEmpty());
        QCOMPARE(lettersOf(plan.hands[0]), dealt);
    }

    // y is never right, the other ten are sure: y weighs 1.1, each of the others the floor 0.1,
    // so y comes 1.1 / 2.1 of the time and every other letter 0.1 / 2.1.
    void itemsComeInProportionToTheWeights()
    {
        QStringList rows { "y:20:0:400" };
        for (const QChar c : QStringLiteral("uiophjklnm"))
            rows << QString(c) + QStringLiteral(":20:20:400");
        const WeakPlan plan
            = weakPlan(summary(chords::Hand::Left, rows), chords::KeyMode::LeftHand, 1000);
        QCOMPARE(plan.hands[0].size(), 11);
        CountingRandom random;
        constexpr int Count = 100000;
        const QStringList items = dealWeakItems(plan, Count, chords::KeyMode::LeftHand, random);
        QCOMPARE(items.size(), Count);
        QHash<QString, int> counts;
        for (const QString& item : items)
            ++counts[item];
        QCOMPARE(counts.size(), 11);
        QVERIFY(qAbs(counts["y"] / double(Count) - 1.1 / 2.1) < 0.01);
        for (const QChar c : QStringLiteral("uiophjklnm"))
            QVERIFY(qAbs(counts[QString(c)] / double(Count) - 0.1 / 2.1) < 0.005);
    }

    // A slow letter weighs more than a quick one of the same accuracy.
    void slowLettersWeighMore()
    {
        const WeakPlan plan
            = weakPlan(summary(chords::Hand::Right, { "q:20:20:2000", "w:20:20:500" }),
                chords::KeyMode::RightHand, 1000);
        const auto weightOf = [&plan](QChar c) {
            for (const WeightedLetter& w : plan.hands[1]) {
                if (w.letter == c)
                    return w.weight;
            }
            return -1.0;
        };
        QCOMPARE(weightOf(u'q'), WeightFloor + 0.5);
        QCOMPARE(weightOf(u'w'), WeightFloor);
        QCOMPARE(weightOf(u'e'), WeightFloor + 1); // never practised
    }

    // 练习这些字母 in a run's report: the letters it named, of those the mode deals, weighed by
    // the record; a hand it named none of keeps its usual plan.
    void theLettersOfAReport_data()
    {
        QTest::addColumn<chords::KeyMode>("mode");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("dealtLeft");
        QTest::addColumn<QString>("dealtRight");
        QTest::newRow("left-hand practice: the letters named") << chords::KeyMode::LeftHand << "ko"
                                                               << ""
                                                               << "ko"
                                                               << "";
        QTest::newRow("a letter the hands practised cannot type is left out")
            << chords::KeyMode::LeftHand << "kqk"
            << ""
            << "k"
            << "";
        QTest::newRow("both hands: the hand without named letters keeps its plan")
            << chords::KeyMode::BothHands << ""
            << "b"
            << "kabcde"
            << "b";
    }
    void theLettersOfAReport()
    {
        QFETCH(chords::KeyMode, mode);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, dealtLeft);
        QFETCH(QString, dealtRight);
        const QList<LetterSummary> letters = summary(chords::Hand::Left, { "k:20:10:900" });
        const WeakPlan plan = weakPlan(letters, mode, 1000, { left, right });
        QVERIFY(plan.fromRecord);
        QCOMPARE(lettersOf(plan.hands[0]), dealtLeft);
        QCOMPARE(lettersOf(plan.hands[1]), dealtRight);
        // Named letters are dealt even where the record has none of theirs.
        QVERIFY(weakPlan({}, mode, 1000, { left, right }).fromRecord);
    }

    void bothHandsDealALetterEach()
    {
        QList<LetterSummary> letters = summary(chords::Hand::Left, { "a:20:20:400" });
        letters += summary(chords::Hand::Right, { "b:20:20:400" });
        const WeakPlan plan = weakPlan(letters, chords::KeyMode::BothHands, 1000);
        CountingRandom random;
        const QStringList items = dealWeakItems(plan, 500, chords::KeyMode::BothHands, random);
        for (const QString& item : items) {
            QCOMPARE(item.size(), 2);
            QVERIFY(lettersOf(plan.hands[0]).contains(item[0]));
            QVERIFY(lettersOf(plan.hands[1]).contains(item[1]));
        }
    }
};

QTEST_GUILESS_MAIN(TestWeakStrokes)
#include "tst_weakstrokes.moc"
