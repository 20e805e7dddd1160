/*
 * Reads the maintenance record that fftUdrzbyAll stands on and decides from its kind whether the
 * machines below the record's machine are to be written too. The tree under that machine is first
 * read into a list; nothing is written until the list is complete. Then one transaction inserts,
 * machine by machine, a row in Udrzby, the profession rows and the worker rows. The record's
 * ProfPC goes into each copy, and together with machine and kind it is the key by which the source
 * rows are picked. The user is told the number of machines after the commit.
 */
#include "maintenance/entry/save/SubMachineCopies.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

SubMachineCopies::SubMachineCopies(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// Returns 0 without a message when the kind belongs to another group or when the machine has
// nothing below it, so a caller can run it for a record of another kind as well.
int SubMachineCopies::run()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &connection = m_modules.context().connection;
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const QString machine = record[u"EvidCisloStroje"_s].asString();
    const QString kind = record[u"DruhUdrzby"_s].asString();
    const QString group =
        connection
            .scalar(u"SELECT SkMod FROM StupneUdrzby WHERE "_s
                        + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s),
                    {kind})
            .toString();
    // The group is compared in upper case, so "Podstroj" in StupneUdrzby counts too. A kind whose
    // group comes back empty ends here.
    if (group.toUpper() != u"PODSTROJ"_s)
        return 0;
    // Every machine below, level by level.
    std::vector<std::pair<QString, QString>> nodes; // number, name
    // The walk starts from the ID because ParentID refers to IDs, while the record knows its
    // machine only by EvidCislo. A null ID finds no children, as an SQL comparison with NULL is
    // not true, and the run then ends with 0.
    QVariantList parents{
        connection.scalar(u"SELECT ID FROM Stroje WHERE "_s
                              + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
                          {machine})};
    // One pass handles one level. With A and B under the record's machine and A1 under A, the
    // first pass lists A and B, the second A1, the third finds nothing and the loop ends. The
    // record's own machine is not put in the list, so it gets no second record.
    while (!parents.isEmpty()) {
        QVariantList next;
        for (const QVariant &parent : std::as_const(parents)) {
            QSqlQuery children = connection.exec(
                u"SELECT ID, EvidCislo, Nazev FROM Stroje WHERE ParentID = ? ORDER BY EvidCislo"_s,
                {parent});
            while (children.next()) {
                next.append(children.value(0));
                nodes.emplace_back(children.value(1).toString(), children.value(2).toString());
            }
        }
        parents = next;
    }
    if (nodes.empty())
        return 0;
    const QVariant pc = record[u"ProfPC"_s].value();
    const bool locked = record[u"Zamek"_s].asBool();
    const QString note = tr("Plánovaná údržba vykonaná v rámci údržby stroja [") + machine + u"] "_s
        + record[u"NazevStroje"_s].asString();
    core::db::SaveScope scope(connection);
    for (const auto &[number, name] : nodes) {
        // SkMod is written as the fixed text 'PODSTROJ', whatever case StupneUdrzby has. UISzamek
        // is taken over only with a set Zamek; an unlocked copy gets NULL there.
        connection.exec(
            u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, Datum, DruhUdrzby, TypUdr, RidU, "
            "ProfPC, TypOpr1, CisPracPri, DatumZapisu, Zapsal, Poznamka, SkMod, Zamek, UISzamek) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PODSTROJ', ?, ?)"_s,
            {number, name, record[u"Datum"_s].value(), kind, record[u"TypUdr"_s].value(),
             record[u"RidU"_s].value(), pc, record[u"TypOpr1"_s].value(),
             record[u"CisPracPri"_s].value(), record[u"DatumZapisu"_s].value(),
             record[u"Zapsal"_s].value(), note, locked,
             locked ? record[u"UISzamek"_s].value() : QVariant()});
        // IDstroje holds the machine's EvidCislo here and IDprof the kind. The number is bound
        // twice, first as the new row's machine and last for the NOT EXISTS test, which leaves out
        // a profession the lower machine already has under this kind and ProfPC.
        connection.exec(
            u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, PocPrac, Datum, "
            "ZodProfese) SELECT ?, p.IDprof, p.ProfPC, p.KodProfs, p.PocPrac, p.Datum, "
            "p.ZodProfese FROM UdrzbyProfs p WHERE p.IDstroje = ? AND p.IDprof = ? AND "
            "p.ProfPC = ? AND NOT EXISTS (SELECT 1 FROM UdrzbyProfs o WHERE o.IDstroje = ? AND "
            "o.IDprof = p.IDprof AND o.ProfPC = p.ProfPC AND o.KodProfs = p.KodProfs)"_s,
            {number, machine, kind, pc, number});
        // The test also compares OsobniCislo, so two workers of one profession are both copied.
        connection.exec(
            u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, Datum, "
            "TypOpr1, ZodOsoba) SELECT ?, w.IDprof, w.ProfPC, w.OsobniCislo, w.KodProfs, "
            "w.Datum, w.TypOpr1, w.ZodOsoba FROM UdrzbyPrac w WHERE w.IDstroje = ? AND "
            "w.IDprof = ? AND w.ProfPC = ? AND NOT EXISTS (SELECT 1 FROM UdrzbyPrac o WHERE "
            "o.IDstroje = ? AND o.IDprof = w.IDprof AND o.ProfPC = w.ProfPC AND "
            "o.KodProfs = w.KodProfs AND o.OsobniCislo = w.OsobniCislo)"_s,
            {number, machine, kind, pc, number});
    }
    scope.commit();
    m_prompt.message(tr("Údržba úspěšně zapsána i pro podstroje.") + u"\n\r"_s
                     + tr("Celkem podstrojů : ") + QString::number(nodes.size()));
    return int(nodes.size());
}

} // namespace maintenance::entry
