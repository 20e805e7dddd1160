/*
 * Gives a tool a maintenance kind as a StrojeProf row and turns that row into the next Plan item.
 * The path runs from assignAndPlan() or storeReturn() through addAssignment() to
 * ZaplanovatOpravu(), which reads the new row back, so the assignment has to be written first. The
 * methods share the connection of the data modules and open no transaction of their own. A missing
 * row is thrown as an exception, while an expected stop comes back as an Outcome that tell() can
 * put into words later.
 */
#include "machines/tools/RepairFromMovement.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/planitems/DayValue.h"
#include "core/planitems/PlanItemRules.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/upgrade/ParamRow.h"
#include "machines/KindResourcesToPlan.h"
#include "machines/PerformedSteps.h"
#include "machines/tools/ToolMovementLog.h"

using namespace Qt::StringLiterals;

namespace machines::tools {

namespace {

const QString repairState = u"Oprava"_s;

// Two placeholders, the tool first and then the kind; in the UPDATE below they come after the
// value being set.
QString assignmentOf()
{
    return core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0) + u" AND "_s
        + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 1);
}

QString toolKey()
{
    return core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
}

// Open plan items of the tool and kind (not skipped).
QString openItemsOf()
{
    // Binds three values in this order: tool, kind, false. The null test is needed because
    // JeVynech = ? is never true for a null, and such items would then not count as open.
    const QString index = u"byEC&DruhUdrzby&Datum"_s;
    return core::schema::keyEquals(u"Plan"_s, index, 0) + u" AND "_s
        + core::schema::keyEquals(u"Plan"_s, index, 1)
        + u" AND (JeVynech IS NULL OR JeVynech = ?)"_s;
}

// Null, empty text and zero all mean "no value": 0 gives false, 15 gives true. It keeps a zero
// number from being stored as if it referred to a record.
bool filled(const QVariant &value)
{
    return !value.isNull() && !value.toString().isEmpty() && value.toString() != u"0"_s;
}

core::db::Connection &connectionOf(core::data::DataModules &modules)
{
    return modules.context().connection;
}

} // namespace

RepairFromMovement::RepairFromMovement(core::data::DataModules &modules, const ToolMovementLog &log)
    : m_modules(modules)
    , m_log(log)
{
}

void RepairFromMovement::log(const QString &line) const
{
    m_log.write(line);
}

bool RepairFromMovement::hasAssignment(const QString &tool, const QString &kind) const
{
    return connectionOf(m_modules)
               .scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE "_s + assignmentOf(), {tool, kind})
               .toInt()
        > 0;
}

// Does not look for an existing row, so callers ask hasAssignment() first. The reading and date of
// the movement become the last maintenance state, from which ZaplanovatOpravu() takes the plan's
// date and reading.
void RepairFromMovement::addAssignment(const Movement &movement, const QString &kind)
{
    core::db::Connection &db = connectionOf(m_modules);
    QStringList columns{u"EvidCislostroje"_s, u"IDstupneU"_s, u"PoslUdrzba"_s,
                        u"PoslStavDg"_s,      u"PorPoh"_s,    u"PorHlas"_s};
    QVariantList values{movement.tool,   kind,
                        movement.date,   movement.reading,
                        movement.number, filled(movement.report) ? movement.report : QVariant()};
    // The column To is also an SQL keyword, so its name goes through the dialect here and in the
    // INSERT.
    const auto known =
        db.select(u"SELECT TypUdr, Interval, Te, "_s + db.dialect().identifier(u"To"_s)
                      + u", TolerDg, DnuNaPerDg, RidU FROM StupneUdrzby WHERE "_s
                      + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s, 0),
                  {kind});
    // A kind without a StupneUdrzby row is still assigned, just with the six columns above.
    if (known->next()) {
        columns << u"TypUdr"_s << u"Interval"_s << u"Te"_s << db.dialect().identifier(u"To"_s)
                << u"PerDg"_s << u"TolDg"_s << u"DnuPerDg"_s;
        // The order must match the columns appended above. PerDg has no source in the kind and
        // starts at 0, so value 4 (TolerDg) lands in TolDg and value 5 (DnuNaPerDg) in DnuPerDg.
        values << known->value(0) << known->value(1) << known->value(2) << known->value(3)
               << QVariant(0) << known->value(4) << known->value(5);
        if (filled(known->value(6))) {
            columns << u"RidU"_s;
            values << known->value(6);
        }
    }
    // The placeholders are counted from the column list: 6 for an unknown kind, 13 for a known
    // one, 14 when RidU is filled too.
    db.exec(u"INSERT INTO StrojeProf ("_s + columns.join(u", "_s) + u") VALUES ("_s
                + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s,
            values);
}

// Stops at the first condition that rules planning out. A tool that already has the kind is left
// alone, even when the plan holds no open item for it.
RepairFromMovement::Outcome RepairFromMovement::assignAndPlan(const Movement &movement)
{
    const QString kind = movement.repairKind;
    if (kind.isEmpty())
        return Outcome::Nothing;
    const bool repair = movement.state == repairState;
    if (!repair) {
        const core::schema::ParamRow param(connectionOf(m_modules));
        if (!param.value(u"ImpDiagPellar"_s).toBool())
            return Outcome::Nothing;
    }
    if (hasAssignment(movement.tool, kind))
        return Outcome::Nothing;
    addAssignment(movement, kind);
    log(u"10.zápis do StrojeProfAll OK - "_s + movement.tool);
    log(u"11.Start ZaplanovatOpravu a) OK - "_s + movement.tool);
    return ZaplanovatOpravu(movement.tool, kind);
}

// Needs the StrojeProf row of the tool and kind to exist. Throwing on a missing row, instead of
// returning an outcome, makes the caller's transaction fail as a whole.
RepairFromMovement::Outcome RepairFromMovement::ZaplanovatOpravu(const QString &tool,
                                                                 const QString &kind)
{
    core::db::Connection &db = connectionOf(m_modules);
    const auto machine = db.select(u"SELECT Nazev, Diagnostika, BodOdstavky, NaklStredisko,"
                                   " Umisteni, Utvar, JeNastroj, JeMimoProvoz FROM Stroje WHERE "_s
                                       + toolKey(),
                                   {tool});
    if (!machine->next())
        throw std::runtime_error("the tool to plan a repair for is gone");
    // Returns before the plan is touched, but normally: an assignment the caller has just added is
    // committed with the rest.
    if (machine->value(7).toBool()) {
        log(u"12.ZaplanovatOpravu: mimo provoz - "_s + tool);
        return Outcome::OutOfService;
    }
    const auto assignment =
        db.select(u"SELECT PoslPC, PoslUdrzba, RidU, TolDg, PerDg, DnuPerDg, PoslStavDg, PorPoh,"
                  " PorHlas FROM StrojeProf WHERE "_s
                      + assignmentOf(),
                  {tool, kind});
    if (!assignment->next())
        throw std::runtime_error("the repair kind's assignment is gone");
    int last = assignment->value(0).toInt();
    const int performed = lastPerformedStep(db, tool, kind);
    // The performed steps overrule the counter in the assignment, which is corrected on the way.
    // With PoslPC 3 and a last performed step 5 the row becomes 5 and the new item gets PC 6. With
    // nothing performed the counter stands; a new assignment has none, reads as 0 and gives PC 1.
    if (performed > 0 && performed != last) {
        last = performed;
        db.exec(u"UPDATE StrojeProf SET PoslPC = ? WHERE "_s + assignmentOf(), {last, tool, kind});
    }
    log(u"12.ZaplanovatOpravu: PoslPC "_s + QString::number(last) + u" - "_s + tool);
    const int next = last + 1;
    // Only an open item with this very PC blocks the planning; open items of the kind with other
    // numbers do not.
    if (db.scalar(u"SELECT COUNT(*) FROM Plan WHERE "_s + openItemsOf() + u" AND PC = ?"_s,
                  {tool, kind, false, next})
            .toInt()
        > 0) {
        log(u"13.ZaplanovatOpravu: již v plánu - "_s + tool);
        return Outcome::AlreadyPlanned;
    }

    // The plan cursor's rules add the caption, the kind's defaults and the
    // schedule.
    core::data::TableDataset &plan = m_modules.get<core::modules::TDM>().fftPlan;
    // This cursor is shared through TDM and may already be open.
    if (!plan.isActive())
        plan.open();
    plan.append();
    plan[u"EvidCisloStroje"_s] = tool;
    plan[u"Nazev"_s] = machine->value(0);
    plan[u"DruhUdrzby"_s] = kind;
    plan[u"PC"_s] = next;
    plan[u"Stupen"_s] = QVariant(0);
    const QVariant date = assignment->value(1);
    plan[u"Datum"_s] = date;
    // Read only after Datum is set. A date standing in DatumZmena wins over the assignment's last
    // maintenance date and also moves the notice date below.
    const QVariant planned = plan[u"DatumZmena"_s].isNull() ? date : plan[u"DatumZmena"_s].value();
    plan[u"DatumP"_s] = planned;
    // DniPred is not assigned in this method; the value the cursor holds at this point counts.
    plan[u"DatumHlasit"_s] =
        core::planitems::DayValue::toVariant(core::planitems::PlanItemRules::noticeDate(
            core::planitems::DayValue::fromDateTime(planned.toDateTime()),
            plan[u"DniPred"_s].asInt()));
    plan[u"RidU"_s] = assignment->value(2);
    plan[u"TolerDg"_s] = assignment->value(3);
    plan[u"PeriodaDg"_s] = assignment->value(4);
    plan[u"DnuNaPerDg"_s] = assignment->value(5);
    plan[u"PlanStavDg"_s] = assignment->value(6);
    if (filled(assignment->value(7)))
        plan[u"PorPoh"_s] = assignment->value(7);
    if (filled(assignment->value(8)))
        plan[u"PorHlas"_s] = assignment->value(8);
    // The names follow columns 1 to 6 of the Stroje SELECT: i = 0 reads Diagnostika from column 1,
    // i = 5 reads JeNastroj from column 6. A column inserted into that SELECT shifts this mapping
    // and the value(7) test above.
    const QStringList fromTool{u"Diagnostika"_s, u"BodOdstavky"_s, u"NaklStredisko"_s,
                               u"Umisteni"_s,    u"Utvar"_s,       u"JeNastroj"_s};
    for (int i = 0; i < fromTool.size(); ++i)
        plan[fromTool[i]] = machine->value(1 + i);
    const auto kindRow =
        db.select(u"SELECT ZodOsoba, ZodProfese FROM StupneUdrzby WHERE "_s
                      + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s, 0),
                  {kind});
    const bool kindFound = kindRow->next();
    if (kindFound) {
        // An empty person or profession of the kind leaves the plan field as the cursor has it.
        if (filled(kindRow->value(0)))
            plan[u"ZodOsoba"_s] = kindRow->value(0);
        if (filled(kindRow->value(1)))
            plan[u"ZodProfese"_s] = kindRow->value(1);
    }
    plan.post();
    log(u"13.ZaplanovatOpravu: Plan PC "_s + QString::number(next) + u" - "_s + tool);
    if (kindFound) {
        // Follows the post, so the item with this PC is already stored. DatumP is read back from
        // the cursor, not taken from the local value.
        copyKindResourcesToPlan(db, tool, kind, next, plan[u"DatumP"_s].value());
        log(u"14.ZaplanovatOpravu: zdroje OK - "_s + tool);
    }
    return Outcome::Planned;
}

// With several open items the one with the lowest PC is reported; without any there is no message.
std::optional<QString> RepairFromMovement::openItemNotice(const QString &tool,
                                                          const QString &kind) const
{
    const auto item = connectionOf(m_modules).select(u"SELECT DatumP FROM Plan WHERE "_s
                                                         + openItemsOf() + u" ORDER BY PC"_s,
                                                     {tool, kind, false});
    if (!item->next())
        return std::nullopt;
    return tr("V plánu je neodepsaná oprava [") + kind + tr("] ze dne ")
        + item->value(0).toDate().toString(u"d.M.yyyy"_s) + u"\r\n"_s
        + tr("Odepište tl. \"Zapsat údržbu\"");
}

// Writes only for a return from production by a tool that lacks the kind; the other paths just
// read. The outcome is reset first, so an early return leaves it at Nothing.
std::optional<QString> RepairFromMovement::storeReturn(const Movement &movement, Outcome *planned)
{
    if (planned)
        *planned = Outcome::Nothing;
    if (movement.state != u"Sklad"_s)
        return std::nullopt;
    core::db::Connection &db = connectionOf(m_modules);
    if (movement.previousState == repairState) {
        // The nearest lower PorPoh of the tool is the movement before this one. Its repair kind is
        // needed because the store movement is not the one that named it; if that row is no repair
        // or has no kind, there is nothing to look up.
        const auto before =
            db.select(u"SELECT Stav, DruhOpravy FROM PohNastr WHERE EvidCislo = ? AND PorPoh < ?"
                      " ORDER BY PorPoh DESC"_s,
                      {movement.tool, movement.number});
        if (!before->next() || before->value(0).toString() != repairState
            || before->value(1).toString().isEmpty())
            return std::nullopt;
        return openItemNotice(movement.tool, before->value(1).toString());
    }
    if (movement.previousState != u"Vyroba"_s)
        return std::nullopt;
    if (!hasAssignment(movement.tool, storeReturnKind)) {
        Movement store = movement;
        store.repairKind = storeReturnKind;
        addAssignment(store, storeReturnKind);
        const Outcome outcome = ZaplanovatOpravu(movement.tool, storeReturnKind);
        if (planned)
            *planned = outcome;
    }
    // Reached with an old assignment as well as a new one, so an item planned just above is also
    // pointed out.
    return openItemNotice(movement.tool, storeReturnKind);
}

void RepairFromMovement::tell(Outcome outcome, core::Prompt &prompt) const
{
    switch (outcome) {
    case Outcome::Planned:
        prompt.message(tr("Oprava úspěšně zařazena do plánu!", "IDS_11"),
                       core::Prompt::Icon::Information);
        break;
    case Outcome::AlreadyPlanned:
        prompt.message(tr("Tato oprava je již v plánu zařazena.", "IDS_14"),
                       core::Prompt::Icon::Information);
        break;
    case Outcome::OutOfService:
        prompt.warning(tr("Tento stroj je mimo provoz. Nelze plánovat.", "IDS_2"));
        break;
    case Outcome::Nothing: break;
    }
}

} // namespace machines::tools
