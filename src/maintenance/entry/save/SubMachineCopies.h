#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// A kind of the module group "PODSTROJ" counts as performed on every machine
// under the record's machine too (children, grandchildren …): each gets a
// copy of the record with its professions and workers, all in one
// transaction.
class SubMachineCopies
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    SubMachineCopies(core::data::DataModules &modules, core::Prompt &prompt);

    // For the record TDM::fftUdrzbyAll stands on; the machines written.
    int run();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
