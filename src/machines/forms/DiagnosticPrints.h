#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QSettings;

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace machines {

// The prints of the machine card's "Diag." tab: the machine's tool links
// ("rStrojNastr") and the other diagnostics' readings of the machines of the
// list ("DGoOdecty"), for the period the print dialog asks, of the report's
// diagnostic codes, or with the increments summed per machine and code of the
// chart's codes. The codes are the workstation's settings (group
// "Diagnostics"), the report's stored layouts its own.
class DiagnosticPrints
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineDiagnosticsTab)

public:
    static inline const QString linksKey = QStringLiteral("rStrojNastr");
    static inline const QString readingsKey = QStringLiteral("DGoOdecty");

    DiagnosticPrints(reporting::ReportingServices &services, core::db::Connection &connection,
                     const QSettings &settings);

    void printLinks(core::data::Dataset &links, const QString &machine, const QString &name);
    // "Tisk" (withSums false) or "Tisk + graf" over the given machines.
    void printReadings(const QStringList &machines, bool withSums);
    void editTemplate();
    void resetTemplate();

    QStringList reportCodes() const;
    QStringList chartCodes() const;

private:
    reporting::Report &readingsReport();

    reporting::ReportingServices &m_services;
    core::db::Connection &m_connection;
    const QSettings &m_settings;
};

} // namespace machines
