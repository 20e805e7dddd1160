#pragma once

namespace core::modules::tdm2 {

// What the rules of a maintenance record's rows and of external invoices ask
// of the maintenance register and the invoice form. The screens implement it
// and plug it into TDM2; unplugged, every answer is "inactive" and every
// notice goes nowhere.
class MaintenanceScreens
{
public:
    virtual ~MaintenanceScreens() = default;

    // The register's tabs the worker rules ask about: "Profese/Prac" (the
    // workers of a profession) and "Pracovníci" (all workers of the record).
    enum class Tab { Other, ProfessionWorkers, Workers };

    // The register is the active form, and its active tab.
    virtual bool registerActive() const = 0;
    virtual Tab registerTab() const = 0;
    // The register is moving a record to another machine.
    virtual bool registerMovingRecord() const = 0;
    // A worker row was stored while the register shows workers: it checks
    // the record's working times and sums its person-hours.
    virtual void workerRowStored() = 0;
    // A material row was stored while the register is active: the record's
    // costs are to be recalculated when the register's material tab is left.
    virtual void setCostsChanged() = 0;
    // The invoice form is generating a breakdown onto maintenance records.
    virtual bool invoiceBreakdownRunning() const = 0;

    // The stand-in while no screen is plugged.
    static MaintenanceScreens &inactive();
};

} // namespace core::modules::tdm2
