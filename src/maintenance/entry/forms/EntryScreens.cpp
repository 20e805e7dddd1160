#include "maintenance/entry/forms/EntryScreens.h"

#include "maintenance/entry/forms/TfrmUdrzbyPracVzor.h"
#include "maintenance/entry/forms/TfrmUdrzbyProstoj.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"

namespace maintenance::entry {

void registerEntryScreens(shell::Shell &shell, core::AppContext &context)
{
    TfrmZapisUdrzby::registerScreen(shell, context);
    TfrmUdrzbyPracVzor::registerScreen(shell, context);
    TfrmUdrzbyProstoj::registerScreen(shell, context);
}

} // namespace maintenance::entry
