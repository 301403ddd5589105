// SPDX-License-Identifier: GPL-3.0-or-later
// The practice windows taking turns: nothing of a window outlives it, so the heap does not grow
// with the turns.
#include "windowturns.h"

#include <QApplication>
#include <QTest>

class TestWindowTurns : public QObject {
    Q_OBJECT
private slots:
    void closedWindowsLeaveNothingBehind()
    {
        WindowTurns turns(QStringLiteral(CHORDLET_ASSETS));
        // Fonts, the code table and the style's first drawings are made once.
        for (int i = 0; i < 5; ++i)
            turns.turn();
        constexpr int Turns = 20;
        const qint64 before = WindowTurns::heapInUse();
        for (int i = 0; i < Turns; ++i)
            turns.turn();
        const qint64 perTurn = (WindowTurns::heapInUse() - before) / Turns;
        QVERIFY2(perTurn < 50 * 1024, qPrintable(QStringLiteral("%1 bytes a turn").arg(perTurn)));
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(TestWindowTurns)
#include "tst_windowturns.moc"
