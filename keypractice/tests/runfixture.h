// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/letterspeaker.h"
#include "keypractice/logic/practicerun.h"
#include "platform/testing/scriptedtime.h"

#include <QStringList>

#include <QList>

#include <utility>

// Writes down the letters spoken: "La" for a on the left voice.
class RecordingSpeaker final : public keypractice::LetterSpeaker {
public:
    void speakLetter(chords::Hand side, QChar letter) override
    {
        spoken << (side == chords::Hand::Left ? QStringLiteral("L") : QStringLiteral("R")) + letter;
    }
    QString silenceToTell() override { return std::exchange(silence, QString()); }
    QStringList spoken;
    QString silence; // why nothing is heard, told once
};

// Writes down the messages a run asks the window to show.
class RecordingListener final : public keypractice::RunListener {
public:
    void displayChanged(keypractice::DisplayParts) override { }
    void keyPictureChanged(int) override { }
    void showError(const QString& text) override { messages << text; }
    void showNotice(const QString& text) override { messages << text; }
    bool confirm(const QString& question) override
    {
        messages << question;
        return false;
    }
    void showReport(const report::ReportDisplay& report) override { reports << report; }
    QStringList messages;
    QList<report::ReportDisplay> reports;
};

// A practice run on a clock the test moves.
struct RunFixture {
    RunFixture() { run.setListener(&listener); }

    void down(const QList<int>& keys)
    {
        for (int key : keys)
            run.keyDown(key);
    }
    void up(const QList<int>& keys)
    {
        for (int key : keys)
            run.keyUp(key);
    }
    // All keys down in order, then up in the same order.
    void strike(const QList<int>& keys)
    {
        down(keys);
        up(keys);
    }
    void start(chords::KeyMode mode, const QStringList& items)
    {
        run.setPracticeItems(mode, items);
        run.clickStart();
    }
    void fixedSpeed(int speed)
    {
        run.clickOptSpeed(1);
        run.clickSpeedEntry(speed / 20 - 1);
    }
    // Moves the clock and lets the pacing look at it.
    void pass(quint32 milliseconds)
    {
        ticks.advance(milliseconds);
        run.checkPace();
    }

    platform::testing::ManualTickCounter ticks { 1000 };
    RecordingSpeaker speaker;
    RecordingListener listener;
    keypractice::PracticeRun run { ticks, &speaker };
};
