#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// The saved record's downtime into the machine's downtime journal
// (StrSledPro): one row per day, rows the journal holds already (same day
// and start) left alone. A failure is said once and never undoes the record.
class MtbfDowntime
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    MtbfDowntime(core::data::DataModules &modules, core::Prompt &prompt);

    // ZapisProstojeMTBF for the record TDM::fftUdrzbyAll stands on; the
    // rows written (0 after a failure, which was shown).
    int ZapisProstojeMTBF();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
