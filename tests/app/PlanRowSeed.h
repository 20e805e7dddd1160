#pragma once

#include <QString>
#include <QVariantMap>

namespace apptest {

// A row of a machine's plan as the tests seed it: a stepped calendar item of
// level 1 in the machine's own series of "Lis", neither skipped nor written
// off; more adds to it or overrides it.
inline QVariantMap planRowSeed(const QString &machine, const QString &kind, int pc,
                               const QVariantMap &more = {})
{
    using namespace Qt::StringLiterals;
    QVariantMap row{{u"EvidCisloStroje"_s, machine},
                    {u"DruhUdrzby"_s, kind},
                    {u"PC"_s, pc},
                    {u"Stupen"_s, 1},
                    {u"RadaStup"_s, 0},
                    {u"RidU"_s, u"KAL"_s},
                    {u"TypUdr"_s, u"Stupnovita"_s},
                    {u"JeVynech"_s, false},
                    {u"JeZapis"_s, false},
                    {u"Nazev"_s, u"Lis"_s}};
    row.insert(more);
    return row;
}

} // namespace apptest
