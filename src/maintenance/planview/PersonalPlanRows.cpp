/*
 * Loads the plan items a worker is assigned to and decides how each is drawn. read() runs one
 * joined query, with a day's range added when a valid day is given, and copies the result into
 * rows. look() then works on such a row alone, with the colours taken once from the parameter
 * table, so drawing needs no database.
 */
#include "maintenance/planview/PersonalPlanRows.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "maintenance/planview/calendar/StoredDay.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

PersonalPlanRows::Colours PersonalPlanRows::Colours::read(const core::data::TableDataset &param)
{
    Colours c;
    // Without a parameter record the zeros stay: with warningDays at 0 no row can become Warned,
    // because days up to 0 are already Due.
    if (!param.isActive() || param.isEmpty())
        return c;
    const auto colour = [&param](const QString &field) {
        // Read as 64 bits and then narrowed, so a colour stored unsigned keeps its bits:
        // 4278190088 becomes -16777208.
        return qint32(param[field].value().toLongLong());
    };
    c.warningDays = param[u"VarovatDniPred"_s].asInt();
    c.due = colour(u"ColPlanGrid1"_s);
    c.dueFont = colour(u"ColPlanGridF1"_s);
    c.warned = colour(u"ColPlanGrid2"_s);
    c.warnedFont = colour(u"ColPlanGridF2"_s);
    return c;
}

std::vector<PersonalPlanRows::Row> PersonalPlanRows::read(core::db::Connection &connection,
                                                          quint32 worker, QDate today)
{
    // The columns are read back by position below, so their order and the indexes must change
    // together. The left join keeps items whose responsible person is not among the workers.
    QString sql = u"SELECT A.EvidCisloStroje, A.Nazev, A.DruhUdrzby, A.BodOdstavky, A.PC, "
                  "A.DatumP, A.DatumZmena, A.JeFixObs, A.JeKonVyk, A.ZodOsoba, Z.Prijmeni, "
                  "A.NaklStredisko, A.Umisteni, A.TypUdr, A.PorHlas, A.Stupen "
                  "FROM Plan A JOIN PlanPrac B ON A.EvidCisloStroje = B.IDstroje "
                  "AND A.DruhUdrzby = B.IDprof AND A.PC = B.ProfPC "
                  "LEFT JOIN Pracovnici Z ON Z.OsobniCislo = A.ZodOsoba "
                  "WHERE A.JeVynech = ? AND B.OsobniCislo = ?"_s;
    QVariantList values{false, worker};
    if (today.isValid()) {
        // A half-open range, so an item stored with a time of day, such as 14:30, still counts for
        // its day.
        sql += u" AND A.DatumP >= ? AND A.DatumP < ?"_s;
        values << today.startOfDay() << today.addDays(1).startOfDay();
    }
    sql += u" ORDER BY A.DatumP, A.EvidCisloStroje, A.DruhUdrzby, A.PC"_s;
    std::vector<Row> rows;
    const auto found = connection.select(sql, values);
    while (found->next()) {
        Row r;
        r.machine = found->value(0).toString();
        r.name = found->value(1).toString();
        r.kind = found->value(2).toString();
        r.shutdownPoint = found->value(3).toString();
        r.pc = found->value(4).toInt();
        r.planned = calendar::storedDay(found->value(5));
        r.changed = calendar::storedDay(found->value(6));
        r.fixed = found->value(7).toBool();
        r.finishedWork = found->value(8).toBool();
        r.responsible = found->value(9);
        r.responsibleSurname = found->value(10).toString();
        r.costCentre = found->value(11).toString();
        r.location = found->value(12).toString();
        r.type = found->value(13).toString();
        r.report = found->value(14);
        r.level = found->value(15);
        rows.push_back(r);
    }
    return rows;
}

PersonalPlanRows::Look PersonalPlanRows::look(const Row &row, const Colours &colours, QDate today)
{
    Look look;
    // Tested before the date, so finished work never turns Due or Warned, however late it is.
    if (row.finishedWork) {
        look.kind = Look::Kind::FinishedWork;
        return look;
    }
    // Negative when overdue. With 3 warning days on 10 July, an item of the 8th gives -2 and is
    // Due, the 13th gives 3 and is Warned, the 14th stays Plain.
    const int days = row.daysTo(today);
    if (days <= 0)
        return {Look::Kind::Due, colours.due, colours.dueFont, true};
    if (days <= colours.warningDays)
        return {Look::Kind::Warned, colours.warned, colours.warnedFont, true};
    return look;
}

} // namespace maintenance::planview
