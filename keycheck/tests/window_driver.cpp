// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the keyboard check window in a state worth a look, for screenshots:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" keycheck_window_driver holding &
//   sleep 4; DISPLAY=... import -window root shot.png
//
//   keycheck_window_driver STATE [SECONDS]
//     STATE    choice: the window as it opens, the quick and the full check offered;
//              holding: the quick check, its first eleven combinations held through, three keys
//              of a two-hand stroke down and its fourth lost by the keyboard;
//              results: every combination of the quick check held through a keyboard that loses
//              M+, S+D+J+K and C+V+L+;, each held past the time-out;
//              skipped: the full check through a keyboard that loses D+F+J+K, held past the
//              time-out, with the learner skipping C+V and S+F+M+K (the results);
//              skipping: the full check just after the learner skipped its eleventh combination;
//              stopped: the full check stopped after 37 combinations, offered to go on
//     SECONDS  how long the window stays (20); 0 until it is closed
#include "keycheck/testing/ghostingkeysource.h"
#include "keycheck/window/keycheckwindow.h"
#include "platform/testing/scriptedtime.h"
#include "ui/application.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

constexpr const char* States[]
    = { "choice", "holding", "results", "skipped", "skipping", "stopped" };

QSet<int> setOf(const chords::KeyList& keys) { return { keys.begin(), keys.end() }; }

// The learner holds every key of the combination, then lets go; a combination whose keys do not
// all arrive is held past the time-out first.
void holdThrough(keycheck::KeyboardCheck& check, keycheck::KeySource& keyboard,
    platform::testing::ManualTickCounter& ticks)
{
    const chords::KeyList keys = check.current();
    quint64 time = 1000;
    for (const quint8 key : keys)
        keyboard.press(key, time += 30);
    if (check.phase() == keycheck::KeyboardCheck::Phase::Holding) {
        ticks.advance(keycheck::KeyboardCheck::TimeoutMs);
        check.checkTimeout();
    }
    for (const quint8 key : keys)
        keyboard.release(key, time += 30);
}

QList<QSet<int>> lostKeys(const QByteArray& state)
{
    QList<QSet<int>> lost;
    if (state == "holding")
        lost.append(setOf(keycheck::checkLists().quick.at(46)));
    if (state == "results") {
        for (const chords::KeyList& keys : { chords::KeyList { 'M', 188 },
                 chords::KeyList { 'S', 'D', 'J', 'K' }, chords::KeyList { 'C', 'V', 'L', 186 } })
            lost.append(setOf(keys));
    }
    if (state == "skipped")
        lost.append({ 'D', 'F', 'J', 'K' });
    return lost;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray state = argc > 1 ? QByteArray(argv[1]) : QByteArray("holding");
    if (std::find(std::begin(States), std::end(States), state) == std::end(States)) {
        std::fprintf(stderr,
            "usage: keycheck_window_driver choice|holding|results|skipped|skipping|stopped "
            "[SECONDS]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;

    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    // The time-outs pass at once on a clock of the driver's own.
    platform::testing::ManualTickCounter ticks;
    ui::Environment environment = ui::Environment::system();
    environment.ticks = &ticks;
    auto owned = std::make_unique<keycheck::testing::GhostingKeySource>(lostKeys(state));
    keycheck::KeySource& keyboard = *owned;
    keycheck::KeyboardCheckWindow window(environment, nullptr, std::move(owned));
    window.show();

    keycheck::KeyboardCheck& check = window.check();
    const bool quick = state == "holding" || state == "results";
    if (state != "choice")
        check.start(quick ? record::CheckKind::Quick : record::CheckKind::Full);
    const auto holdUpTo = [&](int index) {
        while (check.index() < index && check.phase() != keycheck::KeyboardCheck::Phase::Finished)
            holdThrough(check, keyboard, ticks);
    };
    if (state == "holding") {
        holdUpTo(46);
        for (const quint8 key : check.current())
            keyboard.press(key, 5000);
    } else if (state == "results") {
        holdUpTo(check.count());
    } else if (state == "skipped") {
        for (const chords::KeyList& skipped :
            { chords::KeyList { 'C', 'V' }, chords::KeyList { 'S', 'F', 'M', 'K' } }) {
            holdUpTo(int(check.combinations().indexOf(skipped)));
            keyboard.press(skipped[0], 2000); // one key down, then 跳过
            check.skip();
            keyboard.release(skipped[0], 2100);
        }
        holdUpTo(check.count());
    } else if (state == "skipping") {
        holdUpTo(10);
        check.skip();
    } else if (state == "stopped") {
        holdUpTo(37);
        check.stop();
    }
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
