#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace purchasing {

// "Suma schválených cen za řadu a dodavatele": the approved prices of the
// orders an approver approved, per series and supplier, over the issue dates
// the print dialog gives. An order another level or approver still decides,
// or rejected later, is not approved and is left out.
class ApprovedSumsPrint
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::ApprovedSumsPrint)

public:
    static inline const QString key = QStringLiteral("rSumaSchvObj");

    ApprovedSumsPrint(core::db::Connection &connection, reporting::ReportingServices &services);

    // Asks for the issue dates (none: every approval), then prints for the
    // approver.
    void print(int approver, const QString &approverName);

private:
    reporting::Report &report();

    core::db::Connection &m_connection;
    reporting::ReportingServices &m_services;
};

} // namespace purchasing
