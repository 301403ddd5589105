#include "keypractice/frmkey.h"

#include "ui/maker.h"

namespace keypractice {

frmKey::frmKey(const ui::Environment& environment, QWidget* parent)
    : ui::Form(parent)
    , m_environment(environment)
{
    setWindowTitle(QStringLiteral("中英Zorfel速录(") + ui::kMakerWebAddress + QStringLiteral(")-键位练习v4"));
    setFixedClientSizeTwips(14535, 7965);
    setKeyPreview(true);
    setInputMethodsEnabled(false);
}

} // namespace keypractice
