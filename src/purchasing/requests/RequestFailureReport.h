#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// A new failure report for the current request: on the request's machine,
// of the chosen type with its warning and STOP flags, written now by the
// logged user, with the machine's place, cost centre and types. The report
// is stored straight into its table (it notifies nobody) and the request
// names it, both in one transaction: a refused request stores no report.
class RequestFailureReport
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmPozadavky)

public:
    explicit RequestFailureReport(core::modules::TDMobj &dm);

    // The new report's number.
    qint64 make(const QString &type, const QString &login, const QDateTime &now);

    // "Hlášení vytvořeno dle požadavku č." and the number.
    static QString description(qint64 request);

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::requests
