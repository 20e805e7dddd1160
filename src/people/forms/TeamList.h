#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QString>

#include <optional>

namespace core {
struct AppContext;
}

namespace people {

// "Číselník Team" (TDM2.nxCisTeam): the code list of the main menu and the
// team picker of the worker screens.
extern const ui::forms::CodeListDialog::Definition TfrmCisTeam;

// Shows the team list modally as a picker standing on current (the first
// team when empty or unknown); the chosen team on OK, nothing otherwise.
std::optional<QString> chooseTeam(core::AppContext &context, QWidget *owner,
                                  const QVariant &current);

} // namespace people
