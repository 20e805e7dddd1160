#pragma once

#include <QCoreApplication>
#include <QString>

namespace reporting {

struct ReportCommandContext;

// The lists of performed maintenance of "Tisky/grafy" > "Údržby" over the
// maintenance register's records (DM.fftUdrzbyAll). While the register has a
// filter of the user's, a list prints exactly its records: no period is asked
// and none is printed. Otherwise the print dialog's period filters the
// records through the register's record filter (the user's rights stay) and
// the register gets back its own filter afterwards; closing the dialog prints
// nothing. The register's order and current record are as before on every way
// out, also after an error.
class MaintenanceListPrints
{
    Q_DECLARE_TR_FUNCTIONS(reporting::MaintenanceListPrints)

public:
    enum class List {
        OneLine,
        RepairsOnly, // the one-line list of the period's repairs, the layout it has
        PerMachine,
        PerMachineAndKind,
        DetailedStandard, // the detailed list in the standard layout, stored on its first print
        Detailed,         // the detailed list in the user's own layout
        WithWorkers,
    };

    explicit MaintenanceListPrints(ReportCommandContext &context);

    // False when the user closed the period dialog.
    bool print(List list);
    // The report of the report form and its template key (empty: none).
    static QString reportOf(List list);
    static QString keyOf(List list);

private:
    ReportCommandContext &m_context;
};

} // namespace reporting
