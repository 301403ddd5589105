// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompts.h"
#include "platform/rgb.h"
#include "report/reporttexts.h"

#include <QString>

namespace article {

// What the article window shows of a run in its labels and enabled states, under the names of its
// controls. The run decides it; the window mirrors it.
struct WordDisplay {
    QString lblRemind;
    QString lblInp;
    QString lblSpeed = QStringLiteral("000");
    QString lblStart = QStringLiteral("开始");
    // OptSelCode(0) and OptSelCode(1); OptSelCode(2) stays enabled during a run.
    bool OptSelCodeEnabled = true;
    bool mFileEnabled = true;
    // The command labels' text colours, which follow the mouse.
    platform::Rgb lblStartColour = platform::colours::Cyan;
    platform::Rgb lblExitColour = platform::colours::Cyan;
    platform::Rgb lblOpenColour = platform::colours::Green;
};

// What the article window does with the run's changes, and the messages the run gives. The run
// drives two boxes step by step, since a stroke changes a few characters of texts that may be
// long: the source box rtbOri, addressed by 0-based positions in the source text where a CR LF
// counts two, and the input box rtbInp.
class WordListener : public platform::Prompts {
public:
    // Shows `text` in the source box, all of it black, nothing selected.
    virtual void setSourceText(const QString& text) = 0;
    virtual void selectSource(qsizetype start, qsizetype length) = 0;
    // Colours the selected characters; the selection stays.
    virtual void colourSourceSelection(platform::Rgb colour) = 0;
    // Keeps the start of the selection and makes it empty.
    virtual void collapseSourceSelection() = 0;

    // The text of the input box, with the caret after its last character.
    virtual void setTypedText(const QString& text) = 0;
    // Adds `text` at the end of the input box, with the caret after it.
    virtual void appendTypedText(const QString& text) = 0;
    virtual void focusInput() = 0;

    // The run's display() has changed.
    virtual void displayChanged() = 0;
    // A recorded run has ended and the record has its report: the learner is shown it.
    virtual void showReport(const report::ReportDisplay& report) = 0;
};

} // namespace article
