/*
 * Builds the code-manager window with its fixed title and client size, and keeps the environment
 * it was given.
 */
#include "editor/frmlexmend.h"

namespace editor {

frmLexmend::frmLexmend(const ui::Environment& environment, QWidget* parent)
    : ui::Form(parent)
    , m_environment(environment)
{
    setWindowTitle(QStringLiteral("编码管理"));
    setFixedClientSizeTwips(7200, 3645);
}

} // namespace editor
