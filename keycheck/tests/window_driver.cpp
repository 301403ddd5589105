// Shows the keyboard check window in a state worth a look, for screenshots:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" keycheck_window_driver holding &
//   sleep 4; DISPLAY=... import -window root shot.png
//
//   keycheck_window_driver STATE [SECONDS]
//     STATE    holding: the first eleven combinations held through, three keys of a two-hand
//              stroke down and its fourth lost by the keyboard; results: every combination held
//              through a keyboard that loses M+, S+D+J+K and C+V+L+;, which are skipped
//     SECONDS  how long the window stays (20); 0 until it is closed
#include "keycheck/testing/ghostingkeysource.h"
#include "keycheck/window/keycheckwindow.h"
#include "ui/application.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

QSet<int> setOf(const chords::KeyList& keys) { return { keys.begin(), keys.end() }; }

// The learner holds every key of the combination, then lets go; a combination that does not
// arrive is skipped with its keys down.
void holdThrough(keycheck::KeyboardCheckWindow& window, keycheck::KeySource& keyboard)
{
    keycheck::KeyboardCheck& check = window.check();
    const chords::KeyList keys = check.current();
    quint64 time = 1000;
    for (const quint8 key : keys)
        keyboard.press(key, time += 30);
    if (check.phase() == keycheck::KeyboardCheck::Phase::Holding)
        check.skip();
    for (const quint8 key : keys)
        keyboard.release(key, time += 30);
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray state = argc > 1 ? QByteArray(argv[1]) : QByteArray("holding");
    if (state != "holding" && state != "results") {
        std::fprintf(stderr, "usage: keycheck_window_driver holding|results [SECONDS]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;

    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    const ui::Environment environment = ui::Environment::system();
    QList<QSet<int>> lost;
    if (state == "holding") {
        lost.append(setOf(keycheck::checkCombinations().at(46)));
    } else {
        for (const chords::KeyList& keys : { chords::KeyList { 'M', 188 },
                 chords::KeyList { 'S', 'D', 'J', 'K' }, chords::KeyList { 'C', 'V', 'L', 186 } })
            lost.append(setOf(keys));
    }
    auto owned = std::make_unique<keycheck::testing::GhostingKeySource>(lost);
    keycheck::KeySource& keyboard = *owned;
    keycheck::KeyboardCheckWindow window(environment, std::move(owned));
    window.show();

    keycheck::KeyboardCheck& check = window.check();
    if (state == "holding") {
        while (check.index() < 46)
            holdThrough(window, keyboard);
        const chords::KeyList keys = check.current();
        for (const quint8 key : keys)
            keyboard.press(key, 5000);
    } else {
        while (check.phase() != keycheck::KeyboardCheck::Phase::Finished)
            holdThrough(window, keyboard);
    }
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
