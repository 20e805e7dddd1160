#include "machines/KindResourcesToPlan.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace machines {

void copyKindResourcesToPlan(core::db::Connection &db, const QString &machine, const QString &kind,
                             int pc, const QVariant &planned)
{
    const QVariantList item{machine, kind, pc};
    const auto professions =
        db.select(u"SELECT KodProfs, Hodiny, PocPrac, ZodProfese FROM StupneUdrzbyProfs WHERE "_s
                      + core::schema::keyEquals(u"StupneUdrzbyProfs"_s, u"byDefault"_s, 0)
                      + u" ORDER BY KodProfs"_s,
                  {kind});
    while (professions->next()) {
        const QVariant profession = professions->value(0);
        db.exec(u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac,"
                " ZodProfese, Datum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                item
                    + QVariantList{profession, professions->value(1), professions->value(2),
                                   professions->value(3), planned});
        const auto workers = db.select(
            u"SELECT OsobniCislo, Hodiny, Popis, ZodOsoba, TypPrace FROM StupneUdrzbyPrac"
            " WHERE "_s
                + core::schema::keyEquals(u"StupneUdrzbyPrac"_s, u"byDefault"_s, 0) + u" AND "_s
                + core::schema::keyEquals(u"StupneUdrzbyPrac"_s, u"byDefault"_s, 1)
                + u" ORDER BY OsobniCislo"_s,
            {kind, profession});
        while (workers->next())
            db.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo,"
                    " Hodiny, Popis, ZodOsoba, TypPrace, Datum)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    item
                        + QVariantList{profession, workers->value(0), workers->value(1),
                                       workers->value(2), workers->value(3), workers->value(4),
                                       planned});
    }
    const auto material =
        db.select(u"SELECT KodMat, Mnozstvi, KodModul, SkMod FROM StupneUdrzbyMat WHERE "_s
                      + core::schema::keyEquals(u"StupneUdrzbyMat"_s, u"byID&KodMat"_s, 0)
                      + u" ORDER BY KodMat, KodModul"_s,
                  {kind});
    while (material->next())
        db.exec(u"INSERT INTO PlanMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, KodModul,"
                " SkMod, Datum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                item
                    + QVariantList{material->value(0), material->value(1), material->value(2),
                                   material->value(3), planned});
}

} // namespace machines
