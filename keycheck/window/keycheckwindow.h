// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keycheck/logic/keyboardcheck.h"
#include "ui/dialoganswers.h"
#include "ui/environment.h"
#include "ui/form.h"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace keycheck {

class CheckKeyboard;
class ChoicePanel;
class ResultPanel;

// "键盘检测": offers a quick or a full check (or the one stopped before), asks the learner to hold
// each combination of it in turn, on the drawn keyboard of the key practice window, and shows at
// the end the combinations whose keys never all arrived and those skipped. Its keys go through a
// key source to the check; the real keyboard's passes them all. The check is kept in the
// practice record it is given (none: nothing is kept) as it goes and when it ends.
class KeyboardCheckWindow final : public ui::Form, private ui::DialogAnswers<CheckListener> {
public:
    KeyboardCheckWindow(const ui::Environment& environment, record::RecordSession* record,
        std::unique_ptr<KeySource> keySource = nullptr, CheckLists lists = checkLists(),
        QWidget* parent = nullptr);
    ~KeyboardCheckWindow() override;

    [[nodiscard]] KeyboardCheck& check() { return m_check; }

protected:
    KeyRoute keyDown(int virtualKey, quint64 eventTime) override;
    KeyRoute keyUp(int virtualKey, quint64 eventTime) override;

private:
    QWidget* addPrompt();
    void showCheck();
    void showResults();

    void checkChanged() override { showCheck(); }
    void checkFinished() override { showResults(); }
    void showPage(QWidget* page);

    std::unique_ptr<KeySource> m_keySource;
    KeyboardCheck m_check;
    QLabel* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_skip = nullptr;
    QLabel* m_instruction = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_status = nullptr;
    QStackedWidget* m_pages = nullptr;
    CheckKeyboard* m_keyboard = nullptr;
    ResultPanel* m_results = nullptr;
    ChoicePanel* m_choice = nullptr;
};

} // namespace keycheck
