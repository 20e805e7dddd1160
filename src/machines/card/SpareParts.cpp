/*
 * Fills the current machine's part rows from the material catalogue and copies parts between
 * machines. The adding methods go through the dataset: they settle the list of codes, and
 * DetailRows::addMissing calls back with each new row so that its other columns can be filled.
 * copyTo is static and uses no dataset; it runs SQL on the Soucasti table directly, inside one
 * save scope. Key comparisons carry the collation of the index they name.
 */
#include "machines/card/SpareParts.h"

#include "core/schema/tables/IndexKeys.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "machines/card/DetailRows.h"

#include <QSqlQuery>

#include <map>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

const QString codeField = u"EvidCislo"_s;

// A material of a kind: its module and group go with it.
struct KindMaterial
{
    QString name;
    // Module and group stay QVariant so that a null in the kind's material reaches the part row as
    // null rather than as zero or an empty string.
    QVariant module;
    QVariant moduleGroup;
};

} // namespace

SpareParts::SpareParts(core::data::Dataset &parts, core::db::Connection &connection)
    : m_parts(parts)
    , m_connection(connection)
{
}

QString SpareParts::materialName(const QString &material) const
{
    return m_connection
        .scalar(u"SELECT NazevMat FROM MatCis WHERE "_s + u"KodMat"_s
                    + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s) + u" = ?"_s,
                {material})
        .toString();
}

void SpareParts::replaceCurrent(const QString &material)
{
    // Checked before the dataset enters append or edit, so an empty choice leaves no row open.
    if (material.isEmpty())
        return;
    if (m_parts.isEmpty())
        m_parts.append();
    else
        m_parts.edit();
    m_parts[codeField] = material;
    m_parts[u"Nazev"_s] = materialName(material);
    m_parts.post();
}

int SpareParts::addMaterials(const QStringList &materials)
{
    return DetailRows::addMissing(m_parts, m_connection, codeField, materials,
                                  [this](core::data::Dataset &row, const QString &code) {
                                      row[u"Nazev"_s] = materialName(code);
                                  });
}

int SpareParts::addKindsMaterial(const QString &machine)
{
    // The kinds in their order: the five slots, then the repair kinds.
    QStringList kinds;
    // One row answers for all five slots: columns 0 to 4 are slots 1 to 5. An unknown machine
    // gives no row, and an empty slot is passed over.
    QSqlQuery slots = m_connection.exec(
        u"SELECT NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5 "
        u"FROM Stroje WHERE "_s
            + u"EvidCislo"_s + core::schema::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s)
            + u" = ?"_s,
        {machine});
    if (slots.next())
        for (int slot = 0; slot < 5; ++slot)
            if (const QString kind = slots.value(slot).toString(); !kind.isEmpty())
                kinds << kind;
    QSqlQuery repairs =
        m_connection.exec(u"SELECT IDstupneU FROM StrojeProf WHERE "_s + u"EvidCislostroje"_s
                              + core::schema::keyCollation(u"StrojeProf"_s, u"byDefault"_s)
                              + u" = ? ORDER BY IDstupneU"_s,
                          {machine});
    while (repairs.next())
        if (const QString kind = repairs.value(0).toString(); !kind.isEmpty())
            kinds << kind;

    // The list keeps the codes in the order in which they were first met, which decides the order
    // handed to addMissing; the map alone would give them back sorted by code.
    QStringList codes;
    std::map<QString, KindMaterial> materials;
    for (const QString &kind : std::as_const(kinds)) {
        // Only a kind that exists counts.
        if (!m_connection
                 .scalar(u"SELECT COUNT(*) FROM StupneUdrzby WHERE "_s + u"Nazev"_s
                             + core::schema::keyCollation(u"StupneUdrzby"_s, u"byNazevAsc"_s)
                             + u" = ?"_s,
                         {kind})
                 .toInt())
            continue;
        // The left join keeps a material whose code has no catalogue row; its name is then an
        // empty string.
        QSqlQuery rows = m_connection.exec(
            u"SELECT m.KodMat, c.NazevMat, m.KodModul, m.SkMod FROM StupneUdrzbyMat m "
            u"LEFT JOIN MatCis c ON "_s
                + u"c.KodMat"_s + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s)
                + u" = m.KodMat" + u" WHERE "_s + u"m.IDprof"_s
                + core::schema::keyCollation(u"StupneUdrzbyMat"_s, u"byID&KodMat"_s)
                + u" = ? ORDER BY m.KodMat"_s,
            {kind});
        while (rows.next()) {
            const QString code = rows.value(0).toString();
            // The first kind to bring a material decides its module and group. If slot 1's kind
            // and a repair kind both list M1, the values read for slot 1 stay and the later row is
            // skipped.
            if (materials.contains(code))
                continue;
            codes << code;
            materials[code] = {rows.value(1).toString(), rows.value(2), rows.value(3)};
        }
    }
    return DetailRows::addMissing(m_parts, m_connection, codeField, codes,
                                  [&materials](core::data::Dataset &row, const QString &code) {
                                      // at() throws for a code the map lacks, so this relies on
                                      // the callback getting the code exactly as it stands in the
                                      // list, which was filled together with the map.
                                      const KindMaterial &material = materials.at(code);
                                      row[u"Nazev"_s] = material.name;
                                      row[u"KodModul"_s] = material.module;
                                      row[u"SkMod"_s] = material.moduleGroup;
                                  });
}

int SpareParts::copyTo(core::db::Connection &connection, const QString &source,
                       const QStringList &targets, bool overwrite)
{
    // The last argument picks the part of the index key: 0 collates the machine number, 1 the
    // material code. The stated return type forces a finished QString, since with Qt's string
    // builder enabled an expression could outlive the temporaries it refers to.
    const auto machineOf = [](const QString &column) -> QString {
        return column + core::schema::keyCollation(u"Soucasti"_s, u"byEvidCislo"_s, 0);
    };
    const auto materialOf = [](const QString &column) -> QString {
        return column + core::schema::keyCollation(u"Soucasti"_s, u"byEvidCislo"_s, 1);
    };
    const QString remove =
        u"DELETE FROM Soucasti WHERE "_s + machineOf(u"EvidCisloStroje"_s) + u" = ?"_s;
    // The source's active parts the target does not hold in any form.
    const QString copy =
        u"INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, KodModul, SkMod, Nazev, "
        u"Poznamka, Potreba, JeKriticky, JeNeaktivni) "
        u"SELECT ?, s.EvidCislo, s.KodModul, s.SkMod, s.Nazev, s.Poznamka, s.Potreba, ?, ? "
        u"FROM Soucasti s WHERE "_s
        + machineOf(u"s.EvidCisloStroje"_s) + u" = ? AND s.JeNeaktivni = ? "
        + u"AND NOT EXISTS (SELECT 1 FROM Soucasti t WHERE "_s + machineOf(u"t.EvidCisloStroje"_s)
        + u" = ? AND "_s + materialOf(u"t.EvidCislo"_s) + u" = "_s + materialOf(u"s.EvidCislo"_s)
        + u')';
    // Opened before the first delete and committed after the last insert, so the work on all
    // targets belongs together and no target's old parts go separately from the arrival of the new
    // ones.
    core::db::SaveScope scope(connection);
    int written = 0;
    for (const QString &target : targets) {
        // The source may be among the targets. With overwrite, the delete would otherwise remove
        // the very rows the copy is about to read.
        if (target.compare(source, Qt::CaseInsensitive) == 0)
            continue;
        // After this delete the NOT EXISTS test finds nothing on the target, so the same insert
        // statement serves both modes.
        if (overwrite)
            connection.exec(remove, {target});
        // The values follow the question marks in order: target as the new machine number,
        // JeKriticky false, JeNeaktivni false, then source, the active-only filter, and target
        // again for the NOT EXISTS test. A copied part is therefore never marked critical,
        // whatever the source row says.
        QSqlQuery copied = connection.exec(copy, {target, false, false, source, false, target});
        written += copied.numRowsAffected();
    }
    scope.commit();
    return written;
}

} // namespace machines::card
