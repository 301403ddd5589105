// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keycheck/logic/keyboardcheck.h"
#include "keycheck/testing/ghostingkeysource.h"
#include "platform/testing/scriptedtime.h"
#include "platform/virtualkeys.h"
#include "record/session.h"

#include <QSet>
#include <QStringList>

#include <optional>

// What a check told: how often it finished; its prompts are never asked.
struct CheckTold final : keycheck::CheckListener {
    int finishes = 0;
    void checkChanged() override { }
    void checkFinished() override { ++finishes; }
    void showError(const QString&) override { }
    void showNotice(const QString&) override { }
    bool confirm(const QString&) override { return false; }
};

// A keyboard check on a few combinations, heard through a keyboard that loses chosen sets of keys,
// with a clock the test moves, driven by a script of what the learner does. The check is begun at
// once unless `kind` is none.
struct CheckScript {
    // Quick: D+F, J+K, S+D and D+F+J+K: two chords of each hand's keys, and a two-hand stroke.
    // Full: those and S+D+J+K.
    static keycheck::CheckLists fewCombinations()
    {
        const QList<chords::KeyList> quick { { 'D', 'F' }, { 'J', 'K' }, { 'S', 'D' },
            { 'D', 'F', 'J', 'K' } };
        return { quick, quick + QList<chords::KeyList> { { 'S', 'D', 'J', 'K' } } };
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
        keycheck::CheckLists lists = fewCombinations(),
        std::optional<record::CheckKind> kind = record::CheckKind::Quick,
        record::RecordSession* record = nullptr)
        : keyboard(keySets(ghostingSets))
        , check(std::move(lists), ticks)
    {
        keyboard.setSink(&check);
        check.setRecord(record);
        check.setListener(&told);
        if (kind)
            check.start(*kind);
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
    // lets go of both; "space" strikes the space bar and "esc" the Esc key; "skip" clicks 跳过,
    // "stop" 停止 and "resume" 继续检测; "wait:5000" holds still for that many milliseconds, and
    // the check looks at its clock.
    void run(const QString& script)
    {
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("skip")) {
                check.skip();
            } else if (step == QLatin1String("stop")) {
                check.stop();
            } else if (step == QLatin1String("resume")) {
                check.resume();
            } else if (step == QLatin1String("space")) {
                press(platform::vk::Space);
                release(platform::vk::Space);
            } else if (step == QLatin1String("esc")) {
                press(platform::vk::Escape);
                release(platform::vk::Escape);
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

    // The learner holds every key of the shown combination, and lets go once it arrived or,
    // when the keyboard loses one of them, once it was held past the time-out.
    void holdThrough()
    {
        const chords::KeyList keys = check.current();
        for (const quint8 key : keys)
            press(key);
        if (check.phase() == keycheck::KeyboardCheck::Phase::Holding)
            run(QStringLiteral("wait:%1").arg(keycheck::KeyboardCheck::TimeoutMs));
        for (const quint8 key : keys)
            release(key);
    }

    // Each combination ended so far as "keys|reported|state": "D+F+J+K|D+J+K|lost".
    static QStringList texts(const QList<record::CheckedCombination>& combinations)
    {
        QStringList texts;
        for (const record::CheckedCombination& result : combinations) {
            texts.append(QStringLiteral("%1|%2|%3")
                             .arg(chords::keysText(result.keys), chords::keysText(result.reported),
                                 record::storedText(result.state())));
        }
        return texts;
    }
    QStringList results() const { return texts(check.results()); }

    platform::testing::ManualTickCounter ticks;
    keycheck::testing::GhostingKeySource keyboard;
    keycheck::KeyboardCheck check;
    CheckTold told;
    quint64 eventTime = 50'000;
};
