#include "machines/card/SpareParts.h"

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
    return m_connection.scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = ?"_s, {material})
        .toString();
}

void SpareParts::replaceCurrent(const QString &material)
{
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
    QSqlQuery slots = m_connection.exec(
        u"SELECT NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5 "
        u"FROM Stroje WHERE EvidCislo = ?"_s,
        {machine});
    if (slots.next())
        for (int slot = 0; slot < 5; ++slot)
            if (const QString kind = slots.value(slot).toString(); !kind.isEmpty())
                kinds << kind;
    QSqlQuery repairs = m_connection.exec(
        u"SELECT IDstupneU FROM StrojeProf WHERE EvidCislostroje = ? ORDER BY IDstupneU"_s,
        {machine});
    while (repairs.next())
        if (const QString kind = repairs.value(0).toString(); !kind.isEmpty())
            kinds << kind;

    QStringList codes;
    std::map<QString, KindMaterial> materials;
    for (const QString &kind : std::as_const(kinds)) {
        QSqlQuery rows = m_connection.exec(
            u"SELECT m.KodMat, c.NazevMat, m.KodModul, m.SkMod FROM StupneUdrzbyMat m "
            u"JOIN StupneUdrzby k ON k.Nazev = m.IDprof "
            u"LEFT JOIN MatCis c ON c.KodMat = m.KodMat WHERE m.IDprof = ? ORDER BY m.KodMat"_s,
            {kind});
        while (rows.next()) {
            const QString code = rows.value(0).toString();
            if (materials.contains(code))
                continue;
            codes << code;
            materials[code] = {rows.value(1).toString(), rows.value(2), rows.value(3)};
        }
    }
    return DetailRows::addMissing(m_parts, m_connection, codeField, codes,
                                  [&materials](core::data::Dataset &row, const QString &code) {
                                      const KindMaterial &material = materials.at(code);
                                      row[u"Nazev"_s] = material.name;
                                      row[u"KodModul"_s] = material.module;
                                      row[u"SkMod"_s] = material.moduleGroup;
                                  });
}

int SpareParts::copyTo(core::db::Connection &connection, const QString &source,
                       const QStringList &targets, bool overwrite)
{
    core::db::SaveScope scope(connection);
    int written = 0;
    for (const QString &target : targets) {
        if (target.compare(source, Qt::CaseInsensitive) == 0)
            continue;
        if (overwrite)
            connection.exec(u"DELETE FROM Soucasti WHERE EvidCisloStroje = ?"_s, {target});
        // The source's active parts the target does not hold in any form.
        QSqlQuery copied = connection.exec(
            u"INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, KodModul, SkMod, Nazev, "
            u"Poznamka, Potreba, JeKriticky, JeNeaktivni) "
            u"SELECT ?, s.EvidCislo, s.KodModul, s.SkMod, s.Nazev, s.Poznamka, s.Potreba, ?, ? "
            u"FROM Soucasti s WHERE s.EvidCisloStroje = ? AND s.JeNeaktivni = ? "
            u"AND NOT EXISTS (SELECT 1 FROM Soucasti t WHERE t.EvidCisloStroje = ? "
            u"AND t.EvidCislo = s.EvidCislo)"_s,
            {target, false, false, source, false, target});
        written += copied.numRowsAffected();
    }
    scope.commit();
    return written;
}

} // namespace machines::card
