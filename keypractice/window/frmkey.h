// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/coachsettings.h"
#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/practicerun.h"
#include "record/recorder.h"
#include "report/window/runreportwindow.h"
#include "ui/dialoganswers.h"
#include "ui/environment.h"
#include "ui/form.h"

#include <functional>
#include <memory>
#include <optional>

namespace keypractice {

class KeyboardFrame;
class LetterSpeaker;
class RunPanel;
class SettingsPanel;

// The key practice window: settings or run panel above, the drawn keyboard below. It forwards
// keys and clicks to its practice run and practice items and shows what they decide.
class frmKey final : public ui::Form,
                     private ui::DialogAnswers<RunListener>,
                     private ui::DialogAnswers<ItemsListener> {
    Q_OBJECT
public:
    // Shows the start-up notice before anything else. Its runs are recorded in `record` (none:
    // nothing is recorded). `speaker` speaks right strokes when voice
    // prompts are on; without one the window speaks the voice files below its program folder on
    // the process-wide voice workers.
    frmKey(const ui::Environment& environment, record::RecordSession* record,
        LetterSpeaker* speaker = nullptr, QWidget* parent = nullptr);
    ~frmKey() override;

    [[nodiscard]] PracticeRun& practiceRun() { return m_run; }
    [[nodiscard]] ItemChoice& itemChoice() { return m_itemChoice; }
    // Called when the window closes, to end the voice workers (by default, the process-wide ones).
    void setVoiceShutdown(std::function<void()> endVoiceWorkers);

    // The Click of "文章练习": loads the shuangpin table and closes the window for the article
    // window.
    void clickWordExe();

signals:
    // The window has closed for the article window, which is now to be shown.
    void articleRequested();
    // "练习记录": the statistics window is to be shown, beside this one.
    void recordRequested();
    // "键盘检测": the keyboard check is to be shown, beside this window.
    void keyboardCheckRequested();
    // "双打输入法": the set-up of the input method "在其他程序中使用双打" is to be shown.
    void inputMethodRequested();
    // "双打入门": the course is to be shown, beside this window.
    void courseRequested();
    // The window has closed and the program is to end. With nothing connected, the window ends it
    // itself: every window closes and the event loop quits.
    void programEndRequested();

protected:
    KeyRoute keyDown(int virtualKey, quint64 eventTime) override;
    KeyRoute keyUp(int virtualKey, quint64 eventTime) override;
    void keysLost() override;
    void keysRegained(const platform::vk::KeySet& held) override;
    [[nodiscard]] KeyRoute routeAfterRun() const;
    void closeEvent(QCloseEvent* event) override;

private:
    void displayChanged(DisplayParts parts) override;
    void keyPictureChanged(int keyIndex) override;
    void showReport(const report::ReportDisplay& report) override;
    // 练习这些字母 in the report: a run of the weakest letters it named, waiting for its first key.
    void practiseReportedLetters();
    void itemsChanged() override;
    void endProgram();
    void applyCoachSettings();
    [[nodiscard]] QList<record::LetterSummary> recordedLetters() const;
    void keepCoachSettings();

    ui::Environment m_environment;
    platform::DialogPrompts m_prompts;
    std::unique_ptr<LetterSpeaker> m_voice;
    record::RecordSession* m_record;
    record::RunRecorder m_recorder; // before the run, which records through it
    PracticeRun m_run;
    ItemChoice m_itemChoice;
    std::function<void()> m_voiceShutdown;
    bool m_ToArticle = false;
    std::optional<CoachSettings> m_coach; // as kept in the settings file; none while applied
    // A failure of the settings file has been said: the next is said only after a save succeeds,
    // so that each click of a spin box does not say it again.
    bool m_settingsFailureSaid = false;
    SettingsPanel* m_PicSet = nullptr;
    RunPanel* m_PicShow = nullptr;
    KeyboardFrame* m_Frame1 = nullptr;
    report::RunReportWindow* m_report = nullptr; // made at the first report
    report::ReportDisplay m_reported; // the last report shown
};

} // namespace keypractice
