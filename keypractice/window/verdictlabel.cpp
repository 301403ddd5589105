#include "keypractice/window/verdictlabel.h"

namespace keypractice {

VerdictLabel::VerdictLabel(QWidget* parent)
    : CaptionLabel(parent, Qt::AlignLeft | Qt::AlignVCenter)
{
}

void VerdictLabel::setVerdict(const VerdictLine& line, const QColor& colour)
{
    // A line not shown is empty, whatever quality the run keeps in it.
    const bool lineChanged = (line.judged || m_line.judged) && !(line == m_line);
    if (lineChanged)
        m_line = line;
    showChange(lineChanged, colour);
}

} // namespace keypractice
