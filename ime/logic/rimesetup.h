// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/shuangpinscheme.h"
#include "ime/logic/frontend.h"
#include "platform/prompts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace platform {
class WallClock;
}

namespace ime {

// What the window "在其他程序中使用双打" shows.
struct SetupDisplay {
    // One line a front end: installed or not, running or not, the chord schemas enabled or not.
    QString statusText;
    // Whether the schemas are deployed in some front end's Rime folder.
    bool enabled = false;
    // The button that copies the schemas, lists them and asks for a redeploy: there is a front
    // end to set up and schema files to copy.
    bool installEnabled = false;
    // Step by step: what to install (when nothing is), how to switch to 双打·双拼.
    QString stepsText;
    // A redeploy was asked for and the schemas are not built yet: the window looks again every
    // few seconds (refresh()) until they are, or until it has looked DeployChecks times.
    bool awaitingDeploy = false;
};

// The window's listener: the display changed; the messages of the set-up.
class SetupListener : public platform::Prompts {
public:
    virtual void displayChanged() = 0;
};

// The state of one front end as the learner's folders and the system have it.
struct FrontEndState {
    FrontEnd frontEnd = FrontEnd::Fcitx5;
    bool installed = false;
    bool running = false;
    // Every chord schema listed in the Rime folder's deployed default settings and built there.
    bool enabled = false;
};

// Sets the chord schemas up for the learner in each installed Rime front end: copies the schema
// files into its Rime folder, lists them in default.custom.yaml (a backup of the learner's file
// first; a file that cannot be read or is not valid is left alone and named), and asks the
// running front end to redeploy.
class RimeSetup {
public:
    // `schemaFolder` holds the schema files Chordlet ships (the program folder's rime/, or the
    // shared Rime data folder as installed). The shuangpin schema set up is the one of the
    // learner's scheme ("双拼方案") in `settingsFile`, read again at every look (none: Ziranma's).
    RimeSetup(FrontEndSystem& system, QString schemaFolder, const platform::WallClock& clock,
        QString settingsFile = {});

    void setListener(SetupListener* listener) { m_listener = listener; }
    [[nodiscard]] const SetupDisplay& display() const { return m_display; }
    [[nodiscard]] const std::vector<FrontEndState>& states() const { return m_states; }

    // Looks at the front ends and the learner's folders again.
    void refresh();
    // How often the window looks again while a deploy is awaited: two minutes, every two seconds.
    static constexpr int DeployChecks = 60;
    static constexpr int DeployCheckMs = 2000;
    void clickInstall();

private:
    // One front end's set-up; the lines of the report, or an error in `problem`.
    QStringList install(FrontEnd frontEnd, QString& problem);
    [[nodiscard]] bool schemaFilesPresent() const;
    void changed();

    FrontEndSystem& m_system;
    QString m_schemaFolder;
    QString m_settingsFile;
    // The schemas set up: chordletSchemaIds of the learner's scheme.
    QStringList m_schemaIds;
    QString m_shuangpinSchemaName; // as the schema menu shows it
    const platform::WallClock& m_clock;
    SetupListener* m_listener = nullptr;
    // Asks the front end to deploy, and notes when.
    [[nodiscard]] QString askToDeploy(FrontEnd frontEnd);
    // A deploy that ended after it was asked for and still left the schemas unbuilt lost a race
    // with the front end's own reading of Rime's settings (fcitx5-rime does so while a deploy it
    // started itself, at its start, is running): it is asked for again, a few times.
    void askAgainWhereUnbuilt();

    std::vector<FrontEndState> m_states;
    int m_deployChecksLeft = 0;
    // By front end: when the last deploy was asked for (seconds since 1970, 0: not asked), and how
    // often it was asked again.
    std::array<qint64, 2> m_deployAskedAt {};
    std::array<int, 2> m_deployRetries {};
    // The end of the deploy that was answered by asking again: it is not answered twice.
    std::array<qint64, 2> m_answeredBuild {};
    static constexpr int DeployRetries = 3;
    SetupDisplay m_display;
};

} // namespace ime
