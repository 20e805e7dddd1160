#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// "Přepočet" of the register's worker tabs, also run after every stored
// worker row: each profession's person-hours (Hodiny) and number of worker
// rows (PocPrac), the record's SumaClovHod and its internal costs
// (IntNaklady). The whole recalculation is one transaction: a refusal (a
// locked record, say) leaves every total as it was.
class RecordPersonHours
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RecordPersonHours(core::data::DataModules &modules, core::Prompt &prompt);

    // What a worker row costs: its own rate × hours when it has one, else the
    // worker's standard rate × hours when it has no surcharge, else nothing
    // (a surcharged row without a rate of its own).
    static core::services::Money rowCost(double hours, core::services::Money ownRate,
                                         const QString &surcharge,
                                         core::services::Money standardRate);

    // The stored worker rows are summed (pending edits are posted first),
    // whichever cursor wrote them; only what changed is written and the
    // cursors come back to their rows. False when refused (the refusal was
    // shown once).
    bool recalculate();

private:
    void recalculateInScope();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::performed
