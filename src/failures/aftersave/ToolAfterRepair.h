#pragma once

#include <QCoreApplication>

namespace core::data {
class DataModules;
}

namespace failures::aftersave {

// After a saved repair of a tool: the movement "Po oprave" (after the repair,
// before the check) in the tool's journal and the tool in that state, in one
// transaction. The movement kind is created as "POPK" where the code list
// lacks it.
class ToolAfterRepair
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    explicit ToolAfterRepair(core::data::DataModules &modules);

    // The tool is the record's machine (DM.fftUdrzbyAll's current record).
    void PohybNastrojePoOprave();

private:
    // KodStav of the kind "Po oprave", created when missing.
    QString afterRepairCode();

    core::data::DataModules &m_modules;
};

} // namespace failures::aftersave
