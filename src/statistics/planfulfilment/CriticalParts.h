#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::planfulfilment {

// One material line of a critical spare part: exchanged in a performed
// maintenance or planned in the plan.
struct CriticalPartRow
{
    bool JeUdrzba = false;
    QString BodOdstavky;
    QString NazevBO;
    QString EvidCisloStroje;
    QString NazevStroje;
    QString Utvar;
    QString KodModul;
    QString KodMat;
    QString NazevMat;
    double Mnozstvi = 0;
    QDateTime Datum;
    QString DruhUdrzby;
    QString TypUdr;
    QString Popis40;
};

// The material lines of the parts marked critical for their machine and
// module (Soucasti), performed and planned, dated in a period (both days
// whole); by shutdown point, machine, department, module, material and date.
class CriticalParts
{
public:
    explicit CriticalParts(core::db::Connection &connection);

    std::vector<CriticalPartRow> rows(QDate from, QDate to) const;

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::planfulfilment
