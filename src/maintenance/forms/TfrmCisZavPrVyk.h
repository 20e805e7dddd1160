#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core::modules {
class TDMLookUp;
}

namespace maintenance {

// The faults of the daily work report: a code list whose rows name the
// repair-type level they are copied into and the code of that level.
class TfrmCisZavPrVyk : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisZavPrVyk(core::data::Dataset &defects, core::modules::TDMLookUp &lookUp,
                    core::Prompt &prompt, QWidget *owner = nullptr);

    static const Definition definition;

    // Chooses the current row's repair-type code from the level it names.
    void chooseRepairType();

private:
    core::modules::TDMLookUp &m_lookUp;
};

} // namespace maintenance
