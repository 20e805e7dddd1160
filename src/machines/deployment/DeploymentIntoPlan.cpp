/*
 * Turns the current row of the deployment plan into an item of the maintenance plan and takes it
 * out again. Putting in first settles the row (default kind, posted edits), checks its flags and
 * its tool's record, then writes the item, its professions, the worker and the row's own mark
 * within one SaveScope. Removal deletes by the same tool, kind and number and clears the mark.
 * Both directions take the tool from DeploymentRowKey::planTool, so an item is looked for under
 * the code it was stored under.
 */
#include "machines/deployment/DeploymentIntoPlan.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdmzak/MaintenanceFilterOff.h"
#include "machines/deployment/DeploymentRowKey.h"

#include <QDateTime>

#include <optional>

using namespace Qt::StringLiterals;

namespace machines::deployment {

namespace {

// The values are bound as tool, kind, number, the order of the list in removeFromPlan. It fits the
// three detail tables; Plan names these columns differently and has its own condition.
const QString itemKey = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;

// The first row's columns, read and let go; none without a row.
std::optional<QVariantList> firstRow(const core::db::Connection &db, const QString &sql,
                                     const QVariantList &values, int columns)
{
    const auto rows = db.select(sql, values);
    // A row whose columns are null still gives a list, so a caller can tell a missing record from
    // a record with empty values.
    if (!rows->next())
        return std::nullopt;
    QVariantList row;
    for (int column = 0; column < columns; ++column)
        row.append(rows->value(column));
    return row;
}

} // namespace

DeploymentIntoPlan::DeploymentIntoPlan(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

int DeploymentIntoPlan::nextNumber(const QString &tool, const QString &kind) const
{
    const core::db::Connection &db = m_modules.context().connection;
    // MAX over no rows gives null, which toInt turns into 0, so the first number of a tool and
    // kind is 1. An item with JeVynech unset counts as not skipped. With 4 as the last planned and
    // 6 as the last performed, the result is 7.
    const int planned = db.scalar(u"SELECT MAX(PC) FROM Plan WHERE EvidCisloStroje = ? AND "
                                  "DruhUdrzby = ? AND (JeVynech IS NULL OR JeVynech = ?)"_s,
                                  {tool, kind, false})
                            .toInt();
    const int performed =
        db.scalar(u"SELECT MAX(ProfPC) FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"_s,
                  {tool, kind})
            .toInt();
    return std::max(planned, performed) + 1;
}

bool DeploymentIntoPlan::putIntoPlan(core::data::TableDataset &plan)
{
    // An empty dataset still passes while it is being edited: that is a first row typed in and not
    // yet posted.
    if (!plan.isActive() || (plan.isEmpty() && !plan.isEditing()))
        return false;
    core::data::TableDataset &param = m_modules.get<core::modules::TDM>().fftParam;
    core::modules::tdm2::ensureOpen(param);
    // The kind is part of the item's key and of its numbering, so a row without one takes the
    // default from the parameters. When that is empty too, the command stops before the row is
    // touched.
    if (plan[u"IDprof"_s].asString().isEmpty()) {
        const QString kind = param[u"NasazPlanDruhUdr"_s].asString();
        if (kind.isEmpty()) {
            m_prompt.message(
                tr("Nastavte Druh údržby pro plán nasazování (Glob.parametry -> Diagnostika)"));
            return false;
        }
        if (!plan.isEditing())
            plan.edit();
        plan[u"IDprof"_s] = kind;
    }
    // Posted before the key is read, because the UPDATE at the end looks for the row by its stored
    // values and would miss one that exists only in the edit buffer.
    if (plan.isEditing())
        plan.post();
    // A row with either mark set is left as it is, without a message; the edit above stays posted.
    if (plan[u"JePlan"_s].asBool() || plan[u"JeUdrzba"_s].asBool())
        return false;

    core::db::Connection &db = m_modules.context().connection;
    const QString tool = DeploymentRowKey::planTool(plan);
    const QString kind = plan[u"IDprof"_s].asString();
    // The five columns stand in the order of the INSERT into Plan below, where the list is spliced
    // in whole. Change both together.
    const std::optional<QVariantList> machine =
        firstRow(db,
                 u"SELECT Nazev, BodOdstavky, NaklStredisko, Umisteni, JeNastroj FROM Stroje "
                 "WHERE EvidCislo = ?"_s,
                 {tool}, 5);
    if (tool.isEmpty() || !machine) {
        m_prompt.message(tr("Nástroj nenalezen. Nelze zaplánovat!"));
        return false;
    }
    // The numbers are read past the register's filter, which goes with its lamp.
    core::modules::tdmzak::switchOffMaintenanceFilter(m_modules);

    // The list must keep the order of the placeholders in DeploymentRowKey::whereSql, which the
    // closing UPDATE uses.
    const QVariantList rowKey = DeploymentRowKey::values(plan);
    const QVariant worker = plan[u"ZodpOsoba"_s].value();
    const QVariant duration = plan[u"PredbezneTrvani"_s].value();
    const QDateTime day(plan[u"Datum"_s].asDate(), QTime(0, 0));
    {
        core::db::SaveScope write(db);
        // Held until the commit: a second workstation numbering the same
        // tool waits and then reads this one's item.
        db.exec(u"SELECT EvidCislo FROM Stroje WHERE EvidCislo = ?"_s + db.dialect().lockRowsSql(),
                {tool});
        // Taken only after the tool's row is locked; read earlier, two workstations could get the
        // same number.
        const int number = nextNumber(tool, kind);
        // nextNumber passes over skipped items, so its number can still belong to one of them.
        // With item 3 live, item 4 skipped and nothing performed above 3, it gives 4, and the
        // count here finds it.
        if (db.scalar(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
                      "AND PC = ?"_s,
                      {tool, kind, number})
                .toInt()
            > 0) {
            m_prompt.message(tr("Toto Nasazovaní(demontáž) je již v plánu zařazeno."));
            // Leaves the scope without a commit; nothing has been written up to this point.
            return false;
        }
        const std::optional<QVariantList> kindRow = firstRow(
            db,
            u"SELECT DniPred, ImplHodin, ZodOsoba, ZodProfese FROM StupneUdrzby WHERE Nazev = ?"_s,
            {kind}, 4);
        // A kind without a record does not stop the planning: the item then has zero days ahead,
        // no hours, no responsible person and no professions.
        const bool kindFound = kindRow.has_value();
        const int daysBefore = kindFound ? kindRow->at(0).toInt() : 0;
        const QVariant hours = kindFound ? kindRow->at(1) : QVariant();
        QVariant responsible = kindFound ? kindRow->at(2) : QVariant();
        // Zero stands for nobody here and is stored as a null that keeps its integer type. The
        // empty profession below is treated the same way, as a null text.
        if (responsible.toInt() == 0)
            responsible = QVariant(QMetaType(QMetaType::Int));
        QVariant profession = kindFound ? kindRow->at(3) : QVariant();
        if (profession.toString().isEmpty())
            profession = QVariant(QMetaType(QMetaType::QString));
        // Null hours read as 0, so a kind without hours falls in the second case: 1.5 hours give
        // 2, none give 3.
        const QVariant options = hours.toDouble() > 0 ? QVariant(2) : QVariant(3);
        // The list matches the columns by position: the tool, the five machine values, then
        // fourteen more. DatumHlasit is the day less DniPred, so a row for 10 May with 3 days
        // ahead gets 7 May.
        db.exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, BodOdstavky, NaklStredisko, "
                "Umisteni, JeNastroj, DruhUdrzby, Datum, DatumP, DatumHlasit, DniPred, ImplHodin, "
                "Stupen, TypUdr, PC, Options, JeFixObs, Message, ZodOsoba, ZodProfese) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                QVariantList{tool} + *machine
                    + QVariantList{kind, day, day, day.addDays(-daysBefore), daysBefore, hours, 0,
                                   itemType, number, options, true, plan[u"EvcStroj"_s].value(),
                                   responsible, profession});
        if (kindFound) {
            // Without a responsible worker the profession stays empty, and the loop below writes
            // no PlanPrac row.
            const QString workerProfession = worker.isNull()
                ? QString()
                : db.scalar(u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker})
                      .toString();
            // The professions are collected first so that the query's result is released before
            // the inserts start on the same connection.
            std::vector<QVariantList> rows;
            {
                const auto professions = db.select(
                    u"SELECT KodProfs, Hodiny, PocPrac, ZodProfese FROM StupneUdrzbyProfs "
                    "WHERE IDprof = ? ORDER BY KodProfs"_s,
                    {kind});
                while (professions->next())
                    rows.push_back({professions->value(0), professions->value(1),
                                    professions->value(2), professions->value(3)});
            }
            for (const QVariantList &row : rows) {
                db.exec(u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, "
                        "PocPrac, ZodProfese, Datum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                        QVariantList{tool, kind, number} + row + QVariantList{day});
                // The worker is entered only under the kind's profession that equals their own. If
                // the kind does not list it, the item is planned without a worker. The row's
                // preliminary duration becomes the worker's hours.
                if (!workerProfession.isEmpty() && row[0].toString() == workerProfession)
                    db.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                            "OsobniCislo, Hodiny, ZodOsoba, Datum) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                            {tool, kind, number, row[0], worker, duration, true, day});
            }
        }
        // Stored in the same transaction as the item, so the mark and the item appear together.
        // ProfPC is what removeFromPlan later finds the item by.
        db.exec(u"UPDATE NasazPlan SET ProfPC = ?, JePlan = ? WHERE "_s
                    + DeploymentRowKey::whereSql(),
                QVariantList{number, true} + rowKey);
        write.commit();
    }
    // The UPDATE went past the dataset, which would otherwise still show the row as not planned.
    plan.refresh();
    m_prompt.message(tr("Nasazovaní(demontáž) úspěšně zařazeno do plánu!"));
    return true;
}

bool DeploymentIntoPlan::removeFromPlan(core::data::TableDataset &plan)
{
    if (!plan.isActive() || plan.isEmpty())
        return false;
    // Pending edits are stored first, so the key built below agrees with the row in the table.
    if (plan.isEditing())
        plan.post();
    if (!plan[u"JePlan"_s].asBool())
        return false;
    core::db::Connection &db = m_modules.context().connection;
    const QVariantList item{DeploymentRowKey::planTool(plan), plan[u"IDprof"_s].value(),
                            plan[u"ProfPC"_s].value()};
    {
        core::db::SaveScope write(db);
        // The detail rows are deleted before the Plan row they belong to, all by the same three
        // values.
        for (const QString &table : {u"PlanPrac"_s, u"PlanProfs"_s, u"PlanMat"_s})
            db.exec(u"DELETE FROM "_s + table + u" WHERE "_s + itemKey, item);
        db.exec(u"DELETE FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"_s,
                item);
        // Only the mark is cleared. ProfPC keeps the old number until the row is planned again and
        // gets a new one.
        db.exec(u"UPDATE NasazPlan SET JePlan = ? WHERE "_s + DeploymentRowKey::whereSql(),
                QVariantList{false} + DeploymentRowKey::values(plan));
        write.commit();
    }
    plan.refresh();
    m_prompt.message(tr("Nasazovaní(demontáž) z plánu odstraněno."));
    return true;
}

} // namespace machines::deployment
