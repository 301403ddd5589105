#pragma once

#include "keypractice/practicerun.h"
#include "ui/environment.h"
#include "ui/form.h"

#include <functional>
#include <memory>

namespace keypractice {

class KeyboardFrame;
class LetterSpeaker;
class RunPanel;
class SettingsPanel;

// The key practice window: settings or run panel above, the drawn keyboard below. It forwards
// keys and clicks to its practice run and shows what the run decides.
class frmKey final : public ui::Form, private RunListener {
    Q_OBJECT
public:
    // `speaker` speaks right strokes when voice prompts are on; without one the window speaks
    // the voice files below its program folder on the process-wide voice workers.
    explicit frmKey(const ui::Environment& environment, LetterSpeaker* speaker = nullptr,
        QWidget* parent = nullptr);
    ~frmKey() override;

    // The run, for whoever supplies its items.
    [[nodiscard]] PracticeRun& practiceRun() { return m_run; }
    // Called when the window closes, to end the voice workers (by default, the process-wide ones).
    void setVoiceShutdown(std::function<void()> endVoiceWorkers);

protected:
    KeyRoute keyDown(int virtualKey) override;
    KeyRoute keyUp(int virtualKey) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void displayChanged(DisplayParts parts) override;
    void keyPictureChanged(int keyIndex) override;
    void showCriticalMessage(const QString& text) override;

    ui::Environment m_environment;
    std::unique_ptr<LetterSpeaker> m_voice;
    PracticeRun m_run;
    std::function<void()> m_voiceShutdown;
    SettingsPanel* m_PicSet = nullptr;
    RunPanel* m_PicShow = nullptr;
    KeyboardFrame* m_Frame1 = nullptr;
};

} // namespace keypractice
