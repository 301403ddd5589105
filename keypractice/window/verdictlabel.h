#pragma once

#include "keypractice/logic/verdict.h"
#include "keypractice/window/captionlabel.h"

namespace keypractice {

// The verdict line verdictLine under the caption. It keeps the judged stroke and writes its words
// when it is drawn, once a frame, however many strokes came in between.
class VerdictLabel final : public CaptionLabel {
public:
    explicit VerdictLabel(QWidget* parent = nullptr);

    void setVerdict(const VerdictLine& line, const QColor& colour);
    [[nodiscard]] QString text() const override { return m_line.text(); }

private:
    VerdictLine m_line;
};

} // namespace keypractice
