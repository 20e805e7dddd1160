#pragma once

#include <QString>

namespace admin::archiving {

// A table of performed maintenance and its archive twin, with the columns
// that hold the record's key (machine, kind, sequence number).
struct MaintenanceKeyTable
{
    QString live;
    QString archive;
    QString machine;
    QString kind;
};

// The record itself, then its six detail tables.
inline const MaintenanceKeyTable maintenanceRecords{
    QStringLiteral("Udrzby"), QStringLiteral("UdrzbyA"), QStringLiteral("EvidCisloStroje"),
    QStringLiteral("DruhUdrzby")};

inline const MaintenanceKeyTable maintenanceDetails[] = {
    {QStringLiteral("UdrzbyProfs"), QStringLiteral("UdrzbyProfsA"), QStringLiteral("IDstroje"),
     QStringLiteral("IDprof")},
    {QStringLiteral("UdrzbyPrac"), QStringLiteral("UdrzbyPracA"), QStringLiteral("IDstroje"),
     QStringLiteral("IDprof")},
    {QStringLiteral("UdrzbyMat"), QStringLiteral("UdrzbyMatA"), QStringLiteral("IDstroje"),
     QStringLiteral("IDprof")},
    {QStringLiteral("DokProvUdr"), QStringLiteral("DokProvUdrA"), QStringLiteral("IDstroje"),
     QStringLiteral("IDprof")},
    {QStringLiteral("EWO"), QStringLiteral("EwoA"), QStringLiteral("EvidCisloStroje"),
     QStringLiteral("DruhUdrzby")},
    {QStringLiteral("UkonyUdrzby"), QStringLiteral("UkonyUdrzbyA"), QStringLiteral("IDstroje"),
     QStringLiteral("IDprof")},
};

} // namespace admin::archiving
