#pragma once

// A plan item as the plan screens' tests store it: a stepped calendar item
// of level 1, not skipped, that may be written off quickly; more overrides.
#include <QDateTime>
#include <QVariantMap>

namespace plantest {

inline QVariantMap planItemRow(const QString &machine, const QString &kind, int pc,
                               const QDateTime &date, const QVariantMap &more = {})
{
    using namespace Qt::StringLiterals;
    QVariantMap row{{u"EvidCisloStroje"_s, machine},
                    {u"DruhUdrzby"_s, kind},
                    {u"PC"_s, pc},
                    {u"DatumP"_s, date},
                    {u"Stupen"_s, 1},
                    {u"RadaStup"_s, 0},
                    {u"RidU"_s, u"KAL"_s},
                    {u"TypUdr"_s, u"Stupnovita"_s},
                    {u"JeVynech"_s, false},
                    {u"JeZapis"_s, false},
                    {u"RZapDrUdr"_s, true},
                    {u"Nazev"_s, u"Lis"_s}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

} // namespace plantest
