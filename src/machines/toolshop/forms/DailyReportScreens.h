#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines::toolshop::forms {

// The daily work report screens of the tool shop: "Pracovní výkaz pracovníka
// nástrojárny" → "Pořízení" (the worker picker, then the entry), "Přehled /
// opravy", "Evidence řádků prac.výkazů", and the rows behind a planned or a
// performed worker ("plan" as the argument for a planned one).
void registerDailyReportScreens(shell::Shell &shell, core::AppContext &context);

} // namespace machines::toolshop::forms
