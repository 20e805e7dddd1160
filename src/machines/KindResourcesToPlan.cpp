#include "machines/KindResourcesToPlan.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace machines {

void copyKindResourcesToPlan(core::db::Connection &db, const QString &machine, const QString &kind,
                             int pc, const QVariant &planned)
{
    // A statement a table, the rows copied by the database in the order a
    // row-by-row copy inserted them (the hidden insertion order breaks ties
    // in the plan's cursors): each is a round trip on a server.
    const QVariantList item{machine, kind, pc};
    // Rows of a table of the kind's whose columns the plan's table shares.
    const auto copy = [&](const QString &target, const QString &columns, const QString &source,
                          const QString &index, const QString &order) {
        db.exec(u"INSERT INTO %1 (IDstroje, IDprof, ProfPC, %2, Datum) SELECT ?, ?, ?, %2, ?"
                " FROM %3 WHERE %4 ORDER BY %5"_s.arg(
                    target, columns, source, core::schema::keyEquals(source, index, 0), order),
                item + QVariantList{planned, kind});
    };
    copy(u"PlanProfs"_s, u"KodProfs, Hodiny, PocPrac, ZodProfese"_s, u"StupneUdrzbyProfs"_s,
         u"byDefault"_s, u"KodProfs"_s);
    // A worker under each of the kind's professions, named by the profession's
    // own code.
    db.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Hodiny,"
            " Popis, ZodOsoba, TypPrace, Datum) SELECT ?, ?, ?, p.KodProfs, w.OsobniCislo,"
            " w.Hodiny, w.Popis, w.ZodOsoba, w.TypPrace, ? FROM StupneUdrzbyProfs p"
            " JOIN StupneUdrzbyPrac w ON "_s
                + core::schema::keyColumn(u"StupneUdrzbyPrac"_s, u"byDefault"_s, 1, u"w"_s)
                + u" = p.KodProfs AND "_s
                + core::schema::keyEquals(u"StupneUdrzbyPrac"_s, u"byDefault"_s, 0, u"w"_s)
                + u" WHERE "_s
                + core::schema::keyEquals(u"StupneUdrzbyProfs"_s, u"byDefault"_s, 0, u"p"_s)
                + u" ORDER BY p.KodProfs, w.OsobniCislo"_s,
            item + QVariantList{planned, kind, kind});
    copy(u"PlanMat"_s, u"KodMat, Mnozstvi, KodModul, SkMod"_s, u"StupneUdrzbyMat"_s,
         u"byID&KodMat"_s, u"KodMat, KodModul"_s);
}

} // namespace machines
