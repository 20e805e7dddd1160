#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace machines {

// "Číselník skupin údajů": the groups of extended machine data with their
// description. Also the picker of a data group for the machine register and
// the item lists.
class TfrmStrExCiSkup : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmStrExCiSkup(core::AppContext &context, QWidget *owner = nullptr);

    static const Definition definition;

    // The picker: stands on the current group (the first without one) and
    // answers the group chosen with OK, nothing otherwise.
    static std::optional<QString> pick(core::AppContext &context, const QString &current,
                                       QWidget *owner);
};

} // namespace machines
