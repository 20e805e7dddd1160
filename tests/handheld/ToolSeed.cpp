/*
 * Creates the movement table and the table of movement kinds from the shared schema, then fills
 * them and adds three tools to Stroje. Stroje itself has to exist beforehand, as it is not made
 * here.
 */
#include "ToolSeed.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace handheldtest {

void seedTools(core::db::Connection &c)
{
    core::log::VypisLog log;
    for (const QString &table : {u"PohNastr"_s, u"CisDrPnastr"_s})
        core::schema::TableDesigner(c, *core::schema::findTable(table), core::schema::allTables(),
                                    log)
            .makeTable();
    // Vyroba gets two codes, the later one first, so that choosing by code and choosing by
    // insertion give different results.
    for (const auto &[state, code] : QList<std::pair<QString, QString>>{
             {u"Sklad"_s, u"S"_s}, {u"Vyroba"_s, u"V2"_s}, {u"Vyroba"_s, u"V1"_s}})
        c.exec(u"INSERT INTO CisDrPnastr (Stav, KodStav) VALUES (?, ?)"_s, {state, code});
    c.exec(u"INSERT INTO PohNastr (EvidCislo, PorPoh, Stav, DatPoh) VALUES (?, ?, ?, ?)"_s,
           {u"T1"_s, 41, u"Sklad"_s, QDate(2024, 2, 1)});
    // The default QDateTime of T2 is invalid and is stored as NULL. The three tools share code S
    // and machine B1, T3 included although it is in production; tests rely on these values as the
    // previous ones.
    for (const auto &[number, state, moved] : QList<std::tuple<QString, QString, QDateTime>>{
             {u"T1"_s, u"Sklad"_s, QDateTime(QDate(2024, 3, 1), QTime(8, 15))},
             {u"T2"_s, u"Sklad"_s, QDateTime()},
             {u"T3"_s, u"Vyroba"_s, QDateTime(QDate(2024, 3, 1), QTime(8, 15))}})
        c.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, Stav, KodStav, PripojenK, "
               "DatCasPoh) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
               {number, QString(u"Nástroj "_s + number), true, state, u"S"_s, u"B1"_s, moved});
}

} // namespace handheldtest
