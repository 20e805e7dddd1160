#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::permits {

// "Nový příkaz z plánu prevencí": a permit for planned preventive
// maintenance. The pickers collect the plan rows, the crew and two repair
// types first; then the permit, one failure report per plan row (on the
// permit, the kind's request in its text) and the plan rows linked to their
// reports are written in one transaction. The rows chosen are held by the
// caller, never marked in the plan, so nothing is left behind when a picker
// is left without OK.
class PermitFromPlan
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    struct Row
    {
        QString machine; // EvidCisloStroje
        QString kind;    // DruhUdrzby
        int pc = 0;      // PC
    };
    struct Choices
    {
        QList<Row> rows;
        QString type1, type2;
        QList<qint64> workers;
        QList<qint64> partners;
    };
    struct Written
    {
        qint64 permit = 0;
        QList<Row> rows;       // the rows that got a report
        QList<qint64> reports; // their reports, in the same order
    };

    PermitFromPlan(core::db::Connection &connection, const core::Clock &clock, QString login);

    // Rows still free (on no report, next to write, not skipped) get their
    // report; the others are left alone. Throws DatasetError, writing
    // nothing, when none is free.
    Written save(const Choices &choices) const;

    // The report's text: the kind's short description, LF CR, the request.
    static QString description(const QString &shortDescription, const QString &kind,
                               const QString &hours);

private:
    qint64 insertReport(qint64 permit, const Row &row, const QString &reportType) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_login;
};

} // namespace failures::permits
