// SPDX-License-Identifier: GPL-3.0-or-later
// The practice windows taking turns on the program folder of the build, for measuring the memory
// of the process from outside or on any platform:
//
//   window_turns_driver [TURNS]   after 5 turns to warm up, TURNS turns (default 100); prints the
//                                 resident size and the heap in use every 10 turns, then the
//                                 growth a turn of each.
#include "ui/application.h"
#include "windowturns.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100;
    WindowTurns turns(QStringLiteral(CHORDLET_PROGRAM_DIR));
    for (int i = 0; i < 5; ++i)
        turns.turn();
    const qint64 residentBefore = WindowTurns::residentBytes();
    const qint64 heapBefore = WindowTurns::heapInUse();
    for (int i = 1; i <= count; ++i) {
        turns.turn();
        if (i % 10 == 0)
            std::printf("turn %d: resident %lld KB, heap in use %lld KB\n", i,
                WindowTurns::residentBytes() / 1024, WindowTurns::heapInUse() / 1024);
    }
    std::printf("a turn: resident %+.1f KB, heap in use %+.1f KB\n",
        double(WindowTurns::residentBytes() - residentBefore) / 1024 / count,
        double(WindowTurns::heapInUse() - heapBefore) / 1024 / count);
    return 0;
}
