/*
 * Turns short MachineRow literals into the RemoteRows a list takes, by way of the JSON form with
 * "fields" and "rows". The nine values of a row stand in the order of the nine column names, so a
 * column added or moved in one must be changed in the other.
 */
#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace handheldtest {

struct MachineRow
{
    QString evidCislo;
    QString nazev;
    // Empty becomes a JSON null, while 0 stays a number; the tree tests use both for parentId.
    std::optional<int> id;
    std::optional<int> parentId;
    QString umisteni = {};
};

// tblStroje's rows as the service answers them (the columns the list reads).
inline handheld::remote::RemoteRows machineRows(const QList<MachineRow> &machines)
{
    using namespace Qt::StringLiterals;
    QJsonArray rows;
    for (const MachineRow &m : machines) {
        rows.append(QJsonArray{m.evidCislo, m.nazev, QString(), QString(), QString(), m.umisteni,
                               false, m.id ? QJsonValue(*m.id) : QJsonValue(),
                               m.parentId ? QJsonValue(*m.parentId) : QJsonValue()});
    }
    return handheld::remote::RemoteRows::fromJson(
        {{QStringLiteral("fields"),
          QJsonArray::fromStringList({u"EvidCislo"_s, u"Nazev"_s, u"JineEvidCislo"_s, u"NaklStredisko"_s,
                                      u"BodOdstavky"_s, u"Umisteni"_s, u"JeNastroj"_s, u"ID"_s,
                                      u"ParentID"_s})},
         {QStringLiteral("rows"), rows}});
}

} // namespace handheldtest
