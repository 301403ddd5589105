#include "ui/environment.h"

#include "ui/core/programfolder.h"

namespace ui {

Environment Environment::system()
{
    static ModalDialogs dialogs;
    static SystemTickCounter ticks;
    static TimeOfDayRandom random;
    return { &dialogs, &ticks, &random, ui::programFolder() };
}

} // namespace ui
