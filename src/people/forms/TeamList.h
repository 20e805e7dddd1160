#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QString>

class QGridLayout;
class QLineEdit;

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

// A "Team" row of a fill group: its label, the team's edit ("edTeam", five
// characters) and the "…" (btnTeam) that sets it from the team list; the edit.
QLineEdit *addTeamChoice(core::AppContext &context, QGridLayout &grid, int row);

} // namespace people
