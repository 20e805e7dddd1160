#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace machines {

// The machine card's dialogs: the date picker "TfrmVyberDatum" (no menu
// item; the call's argument is its label; OK keeps the date for chooseDate).
void registerMachineCardScreens(core::ScreenRegistry &screens, core::AppContext &context);

// Opens "TfrmVyberDatum" through the registry with the label; the date
// chosen, empty when cancelled.
std::optional<QDate> chooseDate(const core::ScreenRegistry &screens, const QString &label);

} // namespace machines
