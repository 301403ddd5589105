// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line that tells the learner how a stroke went as a chord.
#include "chords/chordkeyboard.h"
#include "chords/strokequality.h"
#include "keypractice/logic/verdict.h"

#include <QTest>

using namespace chords;
using keypractice::strokeVerdict;
using keypractice::Verdict;

namespace {

// "W+E+J" as virtual keys.
KeyList keyList(const QString& text)
{
    KeyList keys;
    for (const QString& name : text.split(u'+', Qt::SkipEmptyParts))
        keys.append(quint8(name[0].unicode()));
    return keys;
}

} // namespace

class TestVerdict : public QObject {
    Q_OBJECT
private slots:
    void theVerdictLine_data()
    {
        QTest::addColumn<QString>("struck");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint64>("spread");
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("good");
        QTest::newRow("together") << "J+K" << true << qint64(12) << false << "J+K 相隔 12 ms"
                                  << true;
        QTest::newRow("at the threshold")
            << "J+K" << true << qint64(50) << false << "J+K 相隔 50 ms" << true;
        QTest::newRow("apart") << "J+K" << true << qint64(85) << false << "J+K 相隔 85 ms (未齐按)"
                               << false;
        QTest::newRow("a single key") << "J" << true << qint64(0) << false << "J" << true;
        QTest::newRow("missing") << "W+E+J" << false << qint64(20) << false
                                 << "少按 K,  W+E+J 相隔 20 ms" << false;
        QTest::newRow("another chord, over the stroke before")
            << "W+E+K+L" << false << qint64(30) << true
            << "上一击未松开,  应按 W+E+J+K,  W+E+K+L 相隔 30 ms" << false;
        QTest::newRow("extra") << "W+E+J+K+L" << false << qint64(40) << false
                               << "多按 L,  W+E+J+K+L 相隔 40 ms" << false;
    }
    void theVerdictLine()
    {
        QFETCH(QString, struck);
        QFETCH(bool, right);
        QFETCH(qint64, spread);
        QFETCH(bool, overlap);
        const KeyList keys = keyList(struck);
        const QList<KeyList> intended { keyList(QStringLiteral("W+E+J+K")) };
        StrokeQuality quality
            = judgeStroke(keys, right ? QList<KeyList> {} : intended, right, ChordKeyboard());
        quality.spreadMs = spread;
        quality.overlap = overlap;
        const Verdict verdict = strokeVerdict(quality, keys, right, 50);
        QTEST(verdict.text, "verdict");
        QTEST(verdict.good, "good");
    }
};

QTEST_GUILESS_MAIN(TestVerdict)
#include "tst_verdict.moc"
