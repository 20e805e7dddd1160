#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace admin::imports {

// Registers the dialogs that fill a new database from lists kept elsewhere:
// machines ("Import strojů z externího CSV souboru (MS Excelu)") and partners
// ("Import partnerů z externího CSV souboru (MS Excelu)") under "Servis", the
// material catalogue ("Import číselníku materiálu z externího CSV souboru (MS
// Excelu)", after a caution question) under the stock's special procedures.
void registerImportScreens(shell::Shell &shell, core::AppContext &context);

} // namespace admin::imports
