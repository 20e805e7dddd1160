#pragma once

#include <QString>

namespace statistics::exports {

// The customers' period sheets of "Speciální importy / exporty": one query
// over the period's two bound bounds (the first day's start, the start of the
// day after the last) and the file it proposes. The column aliases are the
// sheet's titles.
struct PeriodExport
{
    QString sql;
    QString fileName;

    // "Export Brixom" › "Export spotřeby materiálu": the maintenance material
    // of records with a stock document dated in the period.
    static PeriodExport brixomMaterial();
    // "Export Brixom" › "Export výkonů pracovníků": worker hours by home cost
    // centre, work code, job and note; workers gone from the register count
    // under an empty cost centre.
    static PeriodExport brixomWork();
    // "Export Sandrow" › "Pro MTBF": the records' duration and count by job
    // and shutdown point.
    static PeriodExport sandrowMtbf();
    // "Expot Stenhal": person-hours by machine and cost centre.
    static PeriodExport stenhal();
};

} // namespace statistics::exports
