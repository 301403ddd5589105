// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycheck/window/choicepanel.h"

#include "keycheck/window/panellook.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keycheck {

// Builds three rows in a grid: a button in column 0 and wrapped text in column 1. Column 1
// stretches, so the text takes whatever width the buttons leave. The object name "choice" is what
// the page stack reports for this page.
ChoicePanel::ChoicePanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("choice"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(16);
    grid->setColumnStretch(1, 1);
    // Writes each new widget back through a reference into its member pointer, so showChoice can
    // reach it; AlignTop keeps a button level with the first line of text that wraps.
    const auto addChoice = [&](int row, const char* button, const QString& caption,
                               const char* text, QPushButton*& buttonMember, QLabel*& textMember) {
        buttonMember = panelButton(button, caption, this);
        buttonMember->setMinimumWidth(140);
        textMember = panelText(text, this);
        grid->addWidget(buttonMember, row, 0, Qt::AlignTop);
        grid->addWidget(textMember, row, 1);
    };
    // Resume is row 0, so when it is shown it sits above the quick and full checks.
    addChoice(
        0, "resumeButton", QStringLiteral("继续检测(&C)"), "resumeText", m_resume, m_resumeText);
    addChoice(1, "quickButton", QStringLiteral("快速检测(&Q)"), "quickText", m_quick, m_quickText);
    addChoice(2, "fullButton", QStringLiteral("完整检测(&F)"), "fullText", m_full, m_fullText);
    layout->addLayout(grid);
    layout->addStretch();
}

// All three texts are set on every call, but the resume row is shown only when shown.resumable.
void ChoicePanel::showChoice(const ChoiceDisplay& shown)
{
    m_quickText->setText(shown.quick);
    m_fullText->setText(shown.full);
    m_resumeText->setText(shown.resume);
    m_resume->setVisible(shown.resumable);
    m_resumeText->setVisible(shown.resumable);
    // The space bar takes the check the learner most likely wants: the one stopped, else the
    // quick one.
    (shown.resumable ? m_resume : m_quick)->setFocus();
}

} // namespace keycheck
