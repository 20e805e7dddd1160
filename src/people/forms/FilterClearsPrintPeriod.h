#pragma once

namespace core {
struct AppContext;
}

namespace ui::forms {
class RegisterWindow;
}

namespace people {

// The register's list lamp and stored-filter button first forget the print
// dialog's period, so a print after a new filter does not narrow it by a
// period chosen for the old one. storedWithInput: the stored filters list
// the user's input filters among them.
void clearPrintPeriodOnFilter(ui::forms::RegisterWindow &window, core::AppContext &context,
                              bool storedWithInput);

} // namespace people
