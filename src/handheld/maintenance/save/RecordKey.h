#pragma once

#include <QString>
#include <QVariantList>

namespace handheld::maintenance {

// A maintenance record's key (Udrzby: EvidCisloStroje, DruhUdrzby, ProfPC),
// repeated by its rows as IDstroje, IDprof, ProfPC.
struct RecordKey
{
    QString machine;
    QString kind;
    qint64 profPC = 0;

    QVariantList values() const { return {machine, kind, profPC}; }
};

} // namespace handheld::maintenance
