#include "machines/history/RecordMaterialToParts.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/card/DetailRows.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines::history {

namespace {

// The record's key columns of UdrzbyMat, compared as its index compares them.
QString materialKey(const QString &column, int position)
{
    return column + core::schema::keyCollation(u"UdrzbyMat"_s, u"byDefault"_s, position);
}

// The catalogue's name of each material code (the rows' first and second
// columns); a code the catalogue lacks is named by itself, since a part
// needs a name.
int addParts(core::data::Dataset &parts, core::db::Connection &connection, QSqlQuery &rows)
{
    QStringList codes;
    QHash<QString, QString> names;
    while (rows.next()) {
        const QString code = rows.value(0).toString();
        codes.append(code);
        const QString name = rows.value(1).toString();
        names.insert(code, name.isEmpty() ? code : name);
    }
    return card::DetailRows::addMissing(parts, connection, u"EvidCislo"_s, codes,
                                        [&names](core::data::Dataset &part, const QString &code) {
                                            part[u"Nazev"_s] = names.value(code);
                                        });
}

// The material with its catalogue name, joined to the rows of UdrzbyMat m.
QString withNames(const QString &from)
{
    return u"SELECT m.KodMat, c.NazevMat FROM "_s + from + u" LEFT JOIN MatCis c ON c.KodMat"_s
        + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s) + u" = m.KodMat"_s;
}

} // namespace

RecordMaterialToParts::RecordMaterialToParts(core::data::Dataset &parts,
                                             core::db::Connection &connection)
    : m_parts(parts)
    , m_connection(connection)
{
}

bool RecordMaterialToParts::offered(bool administrator, bool maintenanceRight,
                                    bool maintenanceInstallation)
{
    return administrator || (maintenanceInstallation && maintenanceRight);
}

int RecordMaterialToParts::copyRecord(const QString &machine, const QString &kind, int number)
{
    QSqlQuery rows = m_connection.exec(withNames(u"UdrzbyMat m"_s) + u" WHERE "_s
                                           + materialKey(u"m.IDstroje"_s, 0) + u" = ? AND "_s
                                           + materialKey(u"m.IDprof"_s, 1)
                                           + u" = ? AND m.ProfPC = ? ORDER BY m.KodMat"_s,
                                       {machine, kind, number});
    return addParts(m_parts, m_connection, rows);
}

int RecordMaterialToParts::copyListed(const core::data::TableDataset &records)
{
    const auto shown = records.shownCondition();
    if (!shown)
        throw core::data::DatasetError(QCoreApplication::translate(
            "machines::history::RecordMaterialToParts", "Materiál nelze zjistit pro tento filtr."));
    const core::db::Dialect &dialect = m_connection.dialect();
    // The listed records' condition names Udrzby's own columns: it stands in
    // a statement of its own, which the material joins by the record's key.
    QSqlQuery rows = m_connection.exec(
        withNames(u"UdrzbyMat m JOIN (SELECT EvidCisloStroje, DruhUdrzby, ProfPC FROM %1 WHERE "
                  u"%2) u ON "_s.arg(dialect.identifier(u"Udrzby"_s), shown->sql)
                  + materialKey(u"m.IDstroje"_s, 0) + u" = u.EvidCisloStroje AND "_s
                  + materialKey(u"m.IDprof"_s, 1) + u" = u.DruhUdrzby AND m.ProfPC = u.ProfPC"_s)
            + u" ORDER BY m.KodMat"_s,
        shown->values);
    return addParts(m_parts, m_connection, rows);
}

} // namespace machines::history
