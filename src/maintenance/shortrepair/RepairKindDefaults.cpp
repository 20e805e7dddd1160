/*
 * Collects what a repair kind proposes by a few separate queries: its own row first, then the name
 * of each repair type, whether it has tasks, and its first planned worker. Only a missing kind
 * ends the work early; a type, task or worker that is not found leaves its member empty, false or
 * 0.
 */
#include "maintenance/shortrepair/RepairKindDefaults.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

RepairKindDefaults::RepairKindDefaults(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<KindDefaults> RepairKindDefaults::of(const QString &kind) const
{
    if (kind.isEmpty())
        return std::nullopt;
    QSqlQuery row = m_connection.exec(u"SELECT Nazev, Popis40, ImplHodin, TypOpr1, TypOpr2, "
                                      "TypOpr3, TypOpr4 FROM StupneUdrzby WHERE Nazev = ?"_s,
                                      {kind});
    if (!row.next())
        return std::nullopt;
    KindDefaults defaults;
    defaults.name = row.value(0).toString();
    defaults.shortText = row.value(1).toString();
    defaults.hours = row.value(2).toDouble();
    // The index runs from 0 while levels and tables count from 1: index 2 reads column 5, TypOpr3,
    // and looks its name up as level 3.
    for (int level = 0; level < 4; ++level) {
        const QString type = row.value(3 + level).toString();
        defaults.repairTypes[size_t(level)] = type;
        defaults.repairTypeNames[size_t(level)] = repairTypeName(level + 1, type);
    }
    row.finish();
    defaults.hasTasks =
        m_connection.exec(u"SELECT 1 FROM UkonyDrUdr WHERE IDprof = ?"_s, {kind}).next();
    // The ordering decides who is first, as only one value is taken. With no matching row the
    // conversion gives 0.
    defaults.defaultWorker =
        m_connection
            .scalar(u"SELECT w.OsobniCislo FROM StupneUdrzbyPrac w JOIN StupneUdrzbyProfs p ON "
                    "p.IDprof = w.IDprof AND p.KodProfs = w.KodProfs WHERE w.IDprof = ? AND "
                    "w.OsobniCislo <> 0 ORDER BY p.KodProfs, w.OsobniCislo"_s,
                    {kind})
            .toUInt();
    return defaults;
}

QString RepairKindDefaults::repairTypeName(int level, const QString &type) const
{
    if (type.isEmpty() || level < 1 || level > 4)
        return {};
    // The level becomes part of the table and column names, hence the range check above; level 2
    // reads Nazev from TypOpr2 by Typ2. The code itself is bound.
    return m_connection.scalar(u"SELECT Nazev FROM TypOpr%1 WHERE Typ%1 = ?"_s.arg(level), {type})
        .toString();
}

std::vector<std::pair<QString, QString>> RepairKindDefaults::repairTypes(int level) const
{
    std::vector<std::pair<QString, QString>> types;
    if (level < 1 || level > 4)
        return types;
    QSqlQuery rows =
        m_connection.exec(u"SELECT Typ%1, Nazev FROM TypOpr%1 ORDER BY Typ%1"_s.arg(level));
    while (rows.next())
        types.emplace_back(rows.value(0).toString(), rows.value(1).toString());
    return types;
}

QDateTime RepairKindDefaults::proposedEnd(const QDateTime &start, double hours)
{
    if (hours <= 0)
        return start;
    // Rounded to whole seconds, so a binary fraction just under a second is not cut off: 1.5 hours
    // adds 5400 seconds.
    return start.addSecs(std::llround(hours * 3600));
}

} // namespace maintenance::shortrepair
