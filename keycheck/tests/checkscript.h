#pragma once

#include "keycheck/logic/keyboardcheck.h"
#include "keycheck/testing/ghostingkeysource.h"
#include "platform/testing/scriptedtime.h"
#include "platform/virtualkeys.h"

#include <QSet>
#include <QStringList>

// A keyboard check on a few combinations, heard through a keyboard that loses chosen sets of keys,
// with a clock the test moves, driven by a script of what the learner does.
struct CheckScript {
    // D+F, J+K, S+D and D+F+J+K: two chords of each hand's keys, and a two-hand stroke.
    static QList<chords::KeyList> fewCombinations()
    {
        return { { 'D', 'F' }, { 'J', 'K' }, { 'S', 'D' }, { 'D', 'F', 'J', 'K' } };
    }

    // The virtual key of a key name of one character: a letter, a digit, ",", "." or ";".
    static int keyOf(QChar name)
    {
        switch (name.unicode()) {
        case u',': return platform::vk::Comma;
        case u'.': return platform::vk::FullStop;
        case u';': return platform::vk::Semicolon;
        default: return name.toUpper().unicode();
        }
    }

    // Each text names the keys of one set that the keyboard cannot report together: "DFJK".
    static QList<QSet<int>> keySets(const QStringList& texts)
    {
        QList<QSet<int>> sets;
        for (const QString& text : texts) {
            QSet<int> keys;
            for (const QChar name : text)
                keys.insert(keyOf(name));
            sets.append(keys);
        }
        return sets;
    }

    explicit CheckScript(const QStringList& ghostingSets = {},
        QList<chords::KeyList> combinations = fewCombinations())
        : keyboard(keySets(ghostingSets))
        , check(std::move(combinations), ticks)
    {
        keyboard.setSink(&check);
    }

    void press(int key)
    {
        eventTime += 10;
        keyboard.press(key, eventTime);
    }
    void release(int key)
    {
        eventTime += 10;
        keyboard.release(key, eventTime);
    }

    // Space-separated steps: "+D" presses D and "-D" lets it go; "DF" presses D, then F, then
    // lets go of both; "space" strikes the space bar; "skip" clicks 跳过; "wait:5000" holds still
    // for that many milliseconds, and the check looks at its clock.
    void run(const QString& script)
    {
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("skip")) {
                check.skip();
            } else if (step == QLatin1String("space")) {
                press(platform::vk::Space);
                release(platform::vk::Space);
            } else if (step.startsWith(QLatin1String("wait:"))) {
                const quint32 milliseconds = step.mid(5).toUInt();
                ticks.advance(milliseconds);
                eventTime += milliseconds;
                check.checkTimeout();
            } else if (step.startsWith(u'+')) {
                press(keyOf(step[1]));
            } else if (step.startsWith(u'-')) {
                release(keyOf(step[1]));
            } else {
                for (const QChar name : step)
                    press(keyOf(name));
                for (const QChar name : step)
                    release(keyOf(name));
            }
        }
    }

    // Each combination ended so far as "keys|reported|arrived": "D+F+J+K|D+J+K|0".
    QStringList results() const
    {
        QStringList texts;
        for (const record::CheckedCombination& result : check.results()) {
            texts.append(QStringLiteral("%1|%2|%3")
                             .arg(chords::keysText(result.keys), chords::keysText(result.reported),
                                 result.arrived ? "1" : "0"));
        }
        return texts;
    }

    platform::testing::ManualTickCounter ticks;
    keycheck::testing::GhostingKeySource keyboard;
    keycheck::KeyboardCheck check;
    quint64 eventTime = 50'000;
};
