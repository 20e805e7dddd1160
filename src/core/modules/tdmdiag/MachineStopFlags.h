#pragma once

#include <QString>

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// Keeps a machine's STOP and warning flags (Stroje.JeStop, JeVystraha) in
// step with its unresolved failure reports: a flag is cleared when the report
// at hand is the last unresolved one carrying it. Setting the flags is the
// business of whoever writes a report.
class MachineStopFlags
{
public:
    explicit MachineStopFlags(TDMdiag &dm);

    // evidCislo: the report's machine. stop / vystraha: examine that flag.
    // zmenaTypHlas_*: the report is already stored without the flag (its type
    // changed); otherwise it is still stored unresolved with it and counts.
    // Runs inside the caller's transaction when there is one, so the flags
    // and the report change that caused them stand or fall together.
    void RefreshStavuStroje(const QString &evidCislo, bool stop, bool vystraha,
                            bool zmenaTypHlas_Stop, bool zmenaTypHlas_Vystraha);

private:
    int flaggedReports(const QString &evidCislo, const QString &flag) const;

    TDMdiag &m_dm;
};

} // namespace core::modules::tdmdiag
