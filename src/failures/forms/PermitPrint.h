#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}
namespace reporting {
class ReportingServices;
struct ReportLayout;
} // namespace reporting

namespace failures {

// "Povolenka" under the report key "Povolenka": the permit's failure
// reports, titled with its number and, while it is not fixed, "nefixováno!";
// the user's own layouts are kept under the key.
class PermitPrint
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    static inline const QString key = QStringLiteral("Povolenka");

    PermitPrint(reporting::ReportingServices &services, core::db::Connection &connection);

    void print(qint64 permit);
    static QString title(qint64 permit, bool fixed);

private:
    static reporting::ReportLayout builtInLayout();

    reporting::ReportingServices &m_services;
    core::db::Connection &m_connection;
};

} // namespace failures
