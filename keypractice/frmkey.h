#pragma once

#include "ui/environment.h"
#include "ui/form.h"

namespace keypractice {

// The key practice window: settings or run panel above, the drawn keyboard below.
class frmKey final : public ui::Form {
    Q_OBJECT
public:
    explicit frmKey(const ui::Environment& environment, QWidget* parent = nullptr);

private:
    ui::Environment m_environment;
};

} // namespace keypractice
