/*
 * Copies the rows of a machine, its maintenance kinds, further series, plan items and stops into
 * plain structs, and writes stops back to their table. The readers take values only, so a snapshot
 * does not change when a cursor moves on. Functions that walk a dataset pass it to ensureOpen
 * first and leave its cursor at the end, while item and the machine row rely on the caller's
 * position. Empty links are read as 0, and appendStops turns 0 back into an empty value for the
 * optional ones.
 */
#include "maintenance/planning/PlanSnapshots.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/planitems/DayValue.h"

using namespace Qt::StringLiterals;
using core::data::Dataset;

namespace maintenance::planning {

namespace {

using core::modules::tdm2::ensureOpen;

// Dates are held as doubles. DayValue converts them here and again in appendStops, so both
// directions have to keep using it.
double day(const Dataset &row, const QString &field)
{
    return core::planitems::DayValue::fromVariant(row[field].value());
}

quint32 whole(const Dataset &row, const QString &field)
{
    // NULL reads as 0, which the snapshots use for "no link". The cast keeps the low 32 bits:
    // 4294967295 still fits, while 4294967296 would become 0.
    return quint32(row[field].value().toLongLong());
}

// Serves two tables that share the column names of the five levels: the machine's own row, passed
// as number 0, and a row of a further series.
StepSeries series(const Dataset &row, int number)
{
    StepSeries s;
    s.number = number;
    // On a machine's row Nazev is the name of the machine, not of a series, so series 0 stays
    // without a name.
    if (number > 0)
        s.name = row[u"Nazev"_s].asString();
    // Columns count from 1 and the array from 0: k = 3 reads NazevUdrzba3, Interval3, T3e and T3o
    // into levels[2]. Levels without a kind are stored as well, so the position always gives the
    // level.
    for (int k = 1; k <= 5; ++k) {
        StepLevel &level = s.levels[size_t(k - 1)];
        const QString n = QString::number(k);
        level.kind = row[u"NazevUdrzba"_s + n].asString();
        level.lastDate = day(row, u"DatumUdrzba"_s + n);
        level.lastNumber = whole(row, u"PCUdrzba"_s + n);
        level.interval = whole(row, u"Interval"_s + n);
        level.toleranceEarlier = row[u"T"_s + n + u'e'].asInt();
        level.toleranceLater = row[u"T"_s + n + u'o'].asInt();
    }
    return s;
}

// Zero stays empty in a stop's optional links.
QVariant emptyWhenZero(quint32 value)
{
    // 0 gives a null variant and 7 gives 7, the reverse of whole, which reads NULL as 0.
    return value == 0 ? QVariant() : QVariant(qint64(value));
}

} // namespace

// The machine's dataset must already stand on the wanted row. Every row that kinds and further
// show is taken without comparing machine numbers, so the caller has to limit both to this machine
// beforehand.
MachineSettings PlanSnapshots::machine(Dataset &machine, Dataset &kinds, Dataset &further)
{
    MachineSettings m;
    m.number = machine[u"EvidCislo"_s].asString();
    m.name = machine[u"Nazev"_s].asString();
    m.repairGroup = machine[u"SkupinaOprav"_s].asString();
    m.location = machine[u"Umisteni"_s].asString();
    m.shutdownPoint = machine[u"BodOdstavky"_s].asString();
    m.costCentre = machine[u"NaklStredisko"_s].asString();
    m.dailyIncrease = machine[u"PrDenNapoc"_s].asFloat();
    m.diagnostic = machine[u"Diagnostika"_s].asString();
    m.state = machine[u"StavDg"_s].asFloat();
    m.readingTime = day(machine, u"DatCasOdectu"_s);
    m.own = series(machine, 0);
    // The same shift as in the levels: k = 2 reads UdrDg2, PerDg2 and DatDg2 into diagnostics[1].
    for (int k = 1; k <= 3; ++k) {
        DiagnosticSlot &slot = m.diagnostics[size_t(k - 1)];
        const QString n = QString::number(k);
        slot.kind = machine[u"UdrDg"_s + n].asString();
        slot.period = machine[u"PerDg"_s + n].asFloat();
        slot.tolerance = machine[u"TolDg"_s + n].asFloat();
        slot.lastState = machine[u"PoslDg"_s + n].asFloat();
        slot.daysPerPeriod = machine[u"DnuNaPerDg"_s + n].asInt();
        slot.lastDate = day(machine, u"DatDg"_s + n);
        slot.lastNumber = whole(machine, u"PoslPCdg"_s + n);
    }
    ensureOpen(kinds);
    // The kinds keep the order of the dataset; with no rows the list stays empty.
    for (kinds.first(); !kinds.eof(); kinds.next()) {
        MachineKind kind;
        kind.kind = kinds[u"IDstupneU"_s].asString();
        kind.lastDate = day(kinds, u"PoslUdrzba"_s);
        kind.lastNumber = whole(kinds, u"PoslPC"_s);
        kind.interval = kinds[u"Interval"_s].asInt();
        kind.toleranceEarlier = kinds[u"Te"_s].asInt();
        kind.toleranceLater = kinds[u"To"_s].asInt();
        kind.type = kinds[u"TypUdr"_s].asString();
        kind.control = kinds[u"RidU"_s].asString();
        kind.report = whole(kinds, u"PorHlas"_s);
        kind.toolMovement = whole(kinds, u"PorPoh"_s);
        kind.plannedCount = kinds[u"PocPlan"_s].asInt();
        kind.diagnostic = kinds[u"Diagnostika"_s].asString();
        kind.lastState = kinds[u"PoslStavDg"_s].asFloat();
        kind.period = kinds[u"PerDg"_s].asFloat();
        kind.tolerance = kinds[u"TolDg"_s].asFloat();
        kind.daysPerPeriod = kinds[u"DnuPerDg"_s].asInt();
        kind.dailyIncrease = kinds[u"PrDenNapoc"_s].asFloat();
        m.kinds.push_back(kind);
    }
    ensureOpen(further);
    // Rada becomes the number of the series. It has to be above 0 for series to read the name.
    for (further.first(); !further.eof(); further.next())
        m.further.push_back(series(further, further[u"Rada"_s].asInt()));
    return m;
}

// Reads the current row and neither opens nor moves the dataset, which lets items call it inside
// its loop.
PlanItem PlanSnapshots::item(const Dataset &plan)
{
    PlanItem i;
    i.machine = plan[u"EvidCisloStroje"_s].asString();
    i.name = plan[u"Nazev"_s].asString();
    i.kind = plan[u"DruhUdrzby"_s].asString();
    i.number = whole(plan, u"PC"_s);
    i.kindType = plan[u"TypUdr"_s].asString();
    i.level = plan[u"Stupen"_s].asInt();
    i.series = plan[u"RadaStup"_s].asInt();
    i.afterKind = plan[u"DleUdrzby"_s].asString();
    i.afterNumber = whole(plan, u"DlePC"_s);
    i.date = day(plan, u"Datum"_s);
    i.planned = day(plan, u"DatumP"_s);
    i.changed = day(plan, u"DatumZmena"_s);
    i.before = day(plan, u"DatumPuv"_s);
    i.notice = day(plan, u"DatumHlasit"_s);
    i.earliest = day(plan, u"DatE"_s);
    i.latest = day(plan, u"DatO"_s);
    i.skipped = plan[u"JeVynech"_s].asBool();
    i.fixedResources = plan[u"JeFixObs"_s].asBool();
    i.control = plan[u"RidU"_s].asString();
    i.report = whole(plan, u"PorHlas"_s);
    i.toolMovement = whole(plan, u"PorPoh"_s);
    i.start = day(plan, u"DatumStart"_s);
    i.finish = day(plan, u"DatumFinish"_s);
    i.caption = plan[u"Caption"_s].asString();
    // These four stay variants as read, so an empty column remains distinct from a stored 0.
    i.eventType = plan[u"EventType"_s].value();
    i.options = plan[u"Options"_s].value();
    i.labelColour = plan[u"LabelColor"_s].value();
    i.message = plan[u"Message"_s].value();
    return i;
}

std::vector<PlanItem> PlanSnapshots::items(Dataset &plan)
{
    // An empty plan gives an empty vector; otherwise the items follow the order of the dataset.
    ensureOpen(plan);
    std::vector<PlanItem> all;
    for (plan.first(); !plan.eof(); plan.next())
        all.push_back(item(plan));
    return all;
}

std::vector<PlanStop> PlanSnapshots::stops(Dataset &rows)
{
    ensureOpen(rows);
    std::vector<PlanStop> all;
    for (rows.first(); !rows.eof(); rows.next()) {
        PlanStop s;
        s.kind = rows[u"IdProf"_s].asString();
        s.level = rows[u"Stupen"_s].asInt();
        s.date = day(rows, u"Datum"_s);
        s.earliest = day(rows, u"DatE"_s);
        s.latest = day(rows, u"DatO"_s);
        s.changed = day(rows, u"DatumZmena"_s);
        s.before = day(rows, u"DatumPuv"_s);
        s.byKind = rows[u"IdProfZ"_s].asString();
        // An empty PCZ, PC or PCPuv arrives as 0, and appendStops writes that 0 back as a number,
        // not as NULL.
        s.byNumber = whole(rows, u"PCZ"_s);
        s.byLevel = rows[u"StupenZ"_s].asInt();
        s.number = whole(rows, u"PC"_s);
        s.formerNumber = whole(rows, u"PCPuv"_s);
        s.control = rows[u"RidU"_s].asString();
        s.report = whole(rows, u"PorHlas"_s);
        s.toolMovement = whole(rows, u"PorPoh"_s);
        all.push_back(s);
    }
    return all;
}

void PlanSnapshots::appendStops(core::data::TableDataset &target,
                                const std::vector<PlanStop> &stops)
{
    // Comes before the check for stops, so the target is opened even when there is nothing to
    // append. In that case nothing is announced or refreshed.
    ensureOpen(target);
    if (stops.empty())
        return;
    // Each stop is filled into a new record and taken as its post would
    // insert it; the stops then go in together, in their order, which the
    // cursor shows again when it reads them back.
    core::data::SqlRowBatch rows;
    for (const PlanStop &s : stops) {
        // The new record serves only as a form to fill. Its values must go to the batch before
        // cancel drops it; posting it too would insert the stop twice.
        target.append();
        target[u"IdProf"_s] = s.kind;
        target[u"Datum"_s] = core::planitems::DayValue::toVariant(s.date);
        target[u"DatE"_s] = core::planitems::DayValue::toVariant(s.earliest);
        target[u"DatO"_s] = core::planitems::DayValue::toVariant(s.latest);
        target[u"DatumZmena"_s] = core::planitems::DayValue::toVariant(s.changed);
        target[u"DatumPuv"_s] = core::planitems::DayValue::toVariant(s.before);
        target[u"IdProfZ"_s] = s.byKind;
        target[u"PCZ"_s] = qint64(s.byNumber);
        target[u"PCPuv"_s] = qint64(s.formerNumber);
        target[u"PC"_s] = qint64(s.number);
        target[u"StupenZ"_s] = s.byLevel;
        // An empty control is not assigned, so the column keeps what append gave it. The same
        // holds for a level of 0 below.
        if (!s.control.isEmpty())
            target[u"RidU"_s] = s.control;
        // A report of 0 goes in as NULL, unlike the numbers above, which are stored even when 0.
        target[u"PorHlas"_s] = emptyWhenZero(s.report);
        target[u"PorPoh"_s] = emptyWhenZero(s.toolMovement);
        if (s.level != 0)
            target[u"Stupen"_s] = s.level;
        rows.insert(target.appendedRow());
        target.cancel();
    }
    // The batch is written once all stops are collected, so a failure while filling one leaves the
    // table without any of them.
    rows.write(target.connection());
    // The rows went in past the dataset's own post, so the change to the table is announced here.
    core::data::TableWrites::of(target.connection(), target.table().name).announce(nullptr);
    // Has to follow the write; an earlier refresh would not show the new stops.
    target.refresh();
}

} // namespace maintenance::planning
