// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/shuangpinscheme.h"
#include "ime/logic/frontend.h"
#include "ime/logic/schemas.h"
#include "platform/prompts.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace platform {
class WallClock;
}

namespace ime {

// What the window "在其他程序中使用双打" shows.
struct SetupDisplay {
    // What Chordlet brings: how many schemas, which of them the set-up enables.
    QString introText;
    // One line a front end: installed or not, running or not, used or not, the chord schemas
    // enabled or not.
    QString statusText;
    // Which form of the schemas the learner has, and why.
    QString formText;
    // Whether the schemas are deployed in some front end's Rime folder.
    bool enabled = false;
    // The button that sets the schemas up: there is a front end to set up.
    bool installEnabled = false;
    // The button that takes them out again: a front end's folder holds what the set-up added.
    bool removeEnabled = false;
    // Step by step: what to install (when nothing is), how to switch to the chosen schema.
    QString stepsText;
    // Where typing through Rime differs from the practice windows, in the learner's form.
    QString differencesText;
    // A redeploy was asked for and the schemas are not built yet, or a front end is still being
    // asked: the window looks again every few seconds (refresh()).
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
    // The learner uses it: it runs, the session names it, or its Rime folder is there (it ran
    // before). Only those are set up; where none of the installed ones is used, all of them are.
    bool used = false;
    // Every chord schema listed in the Rime folder's deployed default settings and built there,
    // by a deploy that has ended.
    bool enabled = false;
    // default.custom.yaml holds the lines the set-up added.
    bool listed = false;
    // The folder holds schema files Chordlet copied there, and some are not what this version
    // would write (an older version's, the other form, or copies where the package serves).
    bool copies = false;
    bool staleCopies = false;
    // A redeploy asked of it is still under way (ibus restart).
    bool restarting = false;
};

// Sets the chord schemas up for the learner in each Rime front end used, and takes them out again.
//
// The schemas are Rime's shared ones where the package chordlet-rime serves them (they lie in the
// system's shared Rime folder and its plugin is installed): nothing is copied then, and copies an
// earlier version made are removed, so that an upgrade of the package reaches the learner. Else
// the schemas are written into the learner's Rime folder, in the form with the plugin's processor
// where the plugin is installed and in the chord_composer form where it is not, replacing the
// copies an older version wrote. They are listed first in default.custom.yaml by lines of their
// own (custompatch.h), under a lock file beside it, after a backup of the learner's file; a file
// that cannot be read, or is not valid, is left alone and named. A running front end is then asked
// to deploy again, without waiting for it.
class RimeSetup {
public:
    // The shuangpin schema set up is the one of the learner's scheme ("双拼方案") in
    // `settingsFile`, read again at every look (none: Ziranma's).
    RimeSetup(FrontEndSystem& system, const platform::WallClock& clock, QString settingsFile = {});
    ~RimeSetup();
    RimeSetup(const RimeSetup&) = delete;
    RimeSetup& operator=(const RimeSetup&) = delete;

    void setListener(SetupListener* listener) { m_listener = listener; }
    [[nodiscard]] const SetupDisplay& display() const { return m_display; }
    [[nodiscard]] const std::vector<FrontEndState>& states() const { return m_states; }
    [[nodiscard]] SchemaForm form() const { return m_form; }

    // Looks at the front ends and the learner's folders again.
    void refresh();
    // How often the window looks again while a deploy is awaited: two minutes, every two seconds.
    static constexpr int DeployChecks = 60;
    static constexpr int DeployCheckMs = 2000;
    // How long a front end is given to take a redeploy request (ibus restart) before the set-up
    // gives up on it and says so.
    static constexpr int RequestTimeoutSeconds = 20;
    void clickInstall();
    // "从输入法中移除双打": the lines the set-up added to default.custom.yaml and the schema files
    // it copied go, everything else stays; running front ends deploy again. Asks first.
    void clickRemove();
    // How long a set-up waits for another one (in this program or another) to finish with a
    // front end's folder.
    void setLockWaitMs(int milliseconds) { m_lockWaitMs = milliseconds; }

private:
    // Why one front end's set-up or undoing stopped, with the lines of the report of the steps
    // done before.
    struct StepFailure : platform::Failure {
        QStringList done;
    };
    // One front end's set-up or undoing: the lines of its report, or why it stopped.
    using Steps = platform::Result<QStringList, StepFailure>;
    Steps install(FrontEnd frontEnd);
    Steps remove(FrontEnd frontEnd);
    void clickDone(QStringList report, const QStringList& problems, const QString& next);
    void changed();

    // Asks the front end to deploy, and notes when.
    [[nodiscard]] QString askToDeploy(FrontEnd frontEnd);
    void requestFinished(FrontEnd frontEnd, const QString& problem);
    // A deploy that ended after it was asked for and still left the schemas unbuilt lost a race
    // with the front end's own reading of Rime's settings (fcitx5-rime does so while a deploy it
    // started itself, at its start, is running): it is asked for again, a few times.
    void askAgainWhereUnbuilt();
    void giveUpSlowRequests();
    [[nodiscard]] const std::vector<SchemaFile>& schemaFiles(SchemaForm form);

    FrontEndSystem& m_system;
    const platform::WallClock& m_clock;
    QString m_settingsFile;
    SetupListener* m_listener = nullptr;
    // The schemas set up: chordletSchemaIds of the learner's scheme.
    QStringList m_schemaIds;
    QString m_shuangpinSchemaName; // as the schema menu shows it
    SchemaForm m_form = SchemaForm::ChordComposer;
    // chordlet-rime serves the schemas from the shared Rime folder.
    bool m_packageServes = false;
    std::map<SchemaForm, std::vector<SchemaFile>> m_schemaFiles;
    // Another set-up holds the lock for one read and one write: the window waits no longer.
    int m_lockWaitMs = 1000;
    bool m_clicking = false;

    std::vector<FrontEndState> m_states;
    int m_deployChecksLeft = 0;
    // By front end: when the last deploy was asked for (seconds since 1970, 0: not asked), and how
    // often it was asked again.
    std::array<qint64, 2> m_deployAskedAt {};
    std::array<int, 2> m_deployRetries {};
    // The end of the deploy that was answered by asking again: it is not answered twice.
    std::array<qint64, 2> m_answeredBuild {};
    static constexpr int DeployRetries = 3;
    // By front end: a request still under way (ibus restart), and since when.
    std::array<bool, 2> m_requesting {};
    std::array<qint64, 2> m_requestedAt {};
    SetupDisplay m_display;
};

} // namespace ime
