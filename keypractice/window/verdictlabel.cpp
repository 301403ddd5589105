#include "keypractice/window/verdictlabel.h"

namespace keypractice {

VerdictLabel::VerdictLabel(QWidget* parent)
    : CaptionLabel(parent, Qt::AlignLeft | Qt::AlignVCenter)
{
}

void VerdictLabel::setVerdict(const VerdictLine& line, const QColor& colour)
{
    const bool lineChanged = !(line == m_line);
    if (lineChanged)
        m_line = line;
    showChange(lineChanged, colour);
}

} // namespace keypractice
