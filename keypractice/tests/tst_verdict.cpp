// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line that tells the learner how a stroke went as a chord: per hand what was left
// out and what was struck too many, then the keys struck.
#include "chords/chordkeyboard.h"
#include "chords/strokequality.h"
#include "keypractice/logic/verdict.h"
#include "record/strokeletters.h"

#include <QTest>

using namespace chords;
using keypractice::strokeVerdict;
using keypractice::Verdict;

class TestVerdict : public QObject {
    Q_OBJECT
private slots:
    void theVerdictLine_data()
    {
        QTest::addColumn<QString>("intended"); // the keys of the item on show
        QTest::addColumn<QString>("struck");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint64>("spread");
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("good");
        const QString ma = QStringLiteral("W+E+J+K");
        QTest::newRow("together") << ma << "W+E+J+K" << true << qint64(12) << false
                                  << "实按 W+E+J+K 相隔 12 ms" << true;
        QTest::newRow("at the threshold")
            << ma << "W+E+J+K" << true << qint64(50) << false << "实按 W+E+J+K 相隔 50 ms" << true;
        QTest::newRow("apart") << ma << "W+E+J+K" << true << qint64(85) << false
                               << "实按 W+E+J+K 相隔 85 ms (未齐按)" << false;
        QTest::newRow("a single key") << "J"
                                      << "J" << true << qint64(0) << false << "实按 J" << true;
        QTest::newRow("a key left out") << ma << "W+E+J" << false << qint64(20) << false
                                        << "右手少按 K,  实按 W+E+J 相隔 20 ms" << false;
        QTest::newRow("a key too many") << ma << "W+E+J+K+L" << false << qint64(40) << false
                                        << "右手多按 L,  实按 W+E+J+K+L 相隔 40 ms" << false;
        QTest::newRow("another chord, over the stroke before")
            << ma << "W+E+K+L" << false << qint64(30) << true
            << "上一击未松开,  右手少按 J、多按 L,  实按 W+E+K+L 相隔 30 ms" << false;
        // vn: V alone and N alone; Z struck for V, nothing for N.
        QTest::newRow("vn struck with Z") << "V+N"
                                          << "Z" << false << qint64(0) << false
                                          << "左手少按 V、多按 Z,  右手少按 N,  实按 Z" << false;
        QTest::newRow("vi struck with V alone")
            << "V+I"
            << "V" << false << qint64(0) << false << "右手少按 I,  实按 V" << false;
        // aw: A alone, K with the full stop; Tab lies under neither hand.
        QTest::newRow("aw struck with Tab")
            << "A+K+."
            << "Tab" << false << qint64(0) << false
            << "左手少按 A,  右手少按 K+.,  多按 Tab,  实按 Tab" << false;
        QTest::newRow("both hands over and short")
            << ma << "W+R+J+K+L" << false << qint64(10) << false
            << "左手少按 E、多按 R,  右手多按 L,  实按 "
               "W+R+J+K+L 相隔 10 ms"
            << false;
        // The intended keys in another order: nothing left out or struck too many.
        QTest::newRow("judged wrong with the keys meant")
            << ma << "K+J+E+W" << false << qint64(5) << false
            << "应按 W+E+J+K,  实按 K+J+E+W 相隔 5 ms" << false;
    }
    void theVerdictLine()
    {
        QFETCH(QString, intended);
        QFETCH(QString, struck);
        QFETCH(bool, right);
        QFETCH(qint64, spread);
        QFETCH(bool, overlap);
        const ChordKeyboard keyboard;
        const KeyList keys = record::keysFromText(struck);
        const QList<KeyList> meant { record::keysFromText(intended) };
        StrokeQuality quality = judgeStroke(keys, meant, right, keyboard);
        quality.spreadMs = spread;
        quality.overlap = overlap;
        const Verdict verdict = strokeVerdict(quality, keys, right, 50, keyboard);
        QTEST(verdict.text, "verdict");
        QTEST(verdict.good, "good");
    }
};

QTEST_GUILESS_MAIN(TestVerdict)
#include "tst_verdict.moc"
