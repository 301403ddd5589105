// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypractice/logic/verdict.h"
#include "keypractice/window/captionlabel.h"

namespace keypractice {

// The verdict line verdictLine under the caption. It keeps the judged stroke and writes its words
// when it is drawn, once a frame, however many strokes came in between. Words that are too long
// for one line in the label's font are drawn in a smaller one, and on two lines when that is not
// enough, so that the whole verdict shows within the label.
class VerdictLabel final : public CaptionLabel {
public:
    explicit VerdictLabel(QWidget* parent = nullptr);

    void setVerdict(const VerdictLine& line, const QColor& colour);
    [[nodiscard]] QString text() const override { return m_line.text(); }
    [[nodiscard]] const VerdictLine& verdict() const { return m_line; }

    // How the words last drawn were fitted: their font, and whether on two lines.
    [[nodiscard]] QFont fittedFont() const { return m_fitted.font; }
    [[nodiscard]] bool fittedOnTwoLines() const { return m_fitted.firstLine > 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fitted {
        QString text;
        QFont base; // the label's font when fitted
        QFont font;
        qsizetype firstLine = 0; // on two lines: the first line's length, else 0
        qsizetype secondLine = 0; // where the second line begins
        QSize room;
        bool valid = false;
    };
    void fit(const QString& words);

    VerdictLine m_line;
    Fitted m_fitted;
};

} // namespace keypractice
