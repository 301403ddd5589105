// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ime/logic/rimesetup.h"
#include "platform/datafolders.h"
#include "platform/prompts.h"
#include "ui/dialoganswers.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace ime {

// "在其他程序中使用双打": what Chordlet brings to Rime; whether a Rime front end (fcitx5-rime,
// ibus-rime) is installed, running and used and whether the chord schemas are enabled for the
// learner, and in which form; the buttons that set them up and take them out again; what to
// install and how to switch, step by step; where typing through Rime differs from the practice
// windows; and the chord table as a picture, also in a window of its own to keep open beside
// another program. It looks again whenever it is activated. Everything scrolls where the screen
// is too small; Esc closes it.
class ImeSetupWindow final : public QWidget, private ui::DialogAnswers<SetupListener> {
public:
    ImeSetupWindow(FrontEndSystem& system, platform::Dialogs& dialogs,
        const platform::WallClock& clock, QWidget* parent = nullptr,
        const QString& settingsFile = platform::learnerSettingsFile());
    ~ImeSetupWindow() override;

    [[nodiscard]] RimeSetup& setup() { return m_setup; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void displayChanged() override;
    void showChart();

    RimeSetup m_setup;
    QLabel* m_intro = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_form = nullptr;
    QPushButton* m_install = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_steps = nullptr;
    QLabel* m_differences = nullptr;
    QPointer<QWidget> m_chartWindow;
    QTimer* m_deployWatch = nullptr;
    bool m_fitted = false;
};

} // namespace ime
