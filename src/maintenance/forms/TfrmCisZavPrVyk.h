#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace maintenance {

// The faults of the daily work report: a code list whose rows name the
// repair-type level they are copied into and the code of that level.
class TfrmCisZavPrVyk : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisZavPrVyk(core::data::Dataset &defects, core::AppContext &context,
                    QWidget *owner = nullptr);

    static const Definition definition;

    // Chooses the current row's repair-type code on the repair-type list's
    // tab of the level it names; the row is left in edit, not posted.
    void chooseRepairType();

private:
    core::AppContext &m_context;
};

} // namespace maintenance
