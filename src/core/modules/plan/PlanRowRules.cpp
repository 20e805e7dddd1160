/*
 * Attaches change handlers to a plan cursor, so that writing one field fills others of the same
 * row. The constructor does the wiring; the handlers work on the dataset of the changed field and
 * find the other modules when they run, not when they are attached. A handler sees only what the
 * row holds at that moment, so the order in which a caller assigns fields matters: the machine and
 * the kind have to be set before PC, and the date before PC for saved times to be restored.
 */
#include "core/modules/plan/PlanRowRules.h"

#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"
#include "core/modules/plan/HeldReads.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/planitems/PlanItemRules.h"

#include <QDateTime>

namespace core::modules::plan {

using namespace Qt::StringLiterals;
using core::planitems::PlanItemRules;
using data::Dataset;
using data::Field;

namespace {

// Copies a value where the target cursor declares the field (a plan cursor
// may declare only the columns it uses).
void copyInto(Dataset &row, const QString &name, const QVariant &value)
{
    if (Field *field = row.findField(name))
        field->setValue(value);
}

using core::modules::tdm2::ensureOpen;

} // namespace

// The handlers keep a pointer to this object, so it has to live as long as the plan cursor's
// fields can change.
PlanRowRules::PlanRowRules(Dataset &plan, data::DataModules &modules, Options options)
    : m_modules(modules)
    , m_options(options)
{
    Field &date = plan[u"DatumP"_s];
    // Validation gets the new value as its argument while the field still gives the old one; it is
    // kept here because dateChanged() needs both dates to move a schedule.
    date.onValidate += [this](Field &f, const QVariant &) { m_dateBefore = f.value(); };
    date.onChange += [this](Field &f) { dateChanged(f.dataset(), m_dateBefore); };
    plan[u"DruhUdrzby"_s].onChange += [this](Field &f) { kindChanged(f.dataset()); };
    plan[u"PC"_s].onChange += [this](Field &f) { numberChanged(f.dataset()); };
    plan[u"EvidCisloStroje"_s].onChange += [this](Field &f) { machineChanged(f.dataset()); };
    plan[u"TypUdr"_s].onChange += [](Field &f) {
        if (const auto colour = PlanItemRules::labelColour(f.asString()))
            f.dataset()[u"LabelColor"_s] = *colour;
    };
    if (options.reportModule)
        plan[u"PorHlas"_s].onChange += [this](Field &f) { reportChanged(f.dataset()); };
}

HeldReads &PlanRowRules::reads()
{
    // Without the plan module the switches and kinds are read afresh each time, since m_unheld
    // never gets a Hold.
    auto *planModule = m_modules.find<TDMplan>();
    return planModule ? planModule->heldReads : m_unheld;
}

bool PlanRowRules::param(const QString &name)
{
    return reads().parameter(m_modules.get<TDM>().fftParam, name);
}

void PlanRowRules::scheduleByDuration(Dataset &row)
{
    writeSchedule(row,
                  PlanItemRules::durationSchedule(
                      row[u"DatumP"_s].asDateTime(), row[u"ImplHodin"_s].asFloat(),
                      row[u"StartTime"_s].asTime(), param(u"JePlanDleCIP"_s)));
}

void PlanRowRules::writeSchedule(Dataset &row, const PlanItemRules::Schedule &schedule)
{
    // An invalid start or finish is written as null, whereas absent options leave the row's
    // Options as they are.
    row[u"DatumStart"_s] = schedule.start.isValid() ? QVariant(schedule.start) : QVariant();
    row[u"DatumFinish"_s] = schedule.finish.isValid() ? QVariant(schedule.finish) : QVariant();
    if (schedule.options)
        row[u"Options"_s] = *schedule.options;
}

// A row without DatumStart gets its first schedule from the duration and start time; a row that
// has one keeps its schedule, moved from the old day to the new. An invalid new date changes
// nothing.
void PlanRowRules::dateChanged(Dataset &row, const QVariant &before)
{
    const QDateTime day = row[u"DatumP"_s].asDateTime();
    if (!day.isValid())
        return;
    if (row[u"DatumStart"_s].isNull()) {
        writeSchedule(row,
                      PlanItemRules::firstSchedule(day, row[u"ImplHodin"_s].asFloat(),
                                                   row[u"StartTime"_s].asTime(),
                                                   param(u"JePlanDleCIP"_s)));
        return;
    }
    // With no valid earlier date there is nothing to move from, so the existing start and finish
    // stay.
    const QDateTime previous = before.toDateTime();
    if (!previous.isValid())
        return;
    const QVariant finish = row[u"DatumFinish"_s].value();
    const auto moved = PlanItemRules::movedSchedule(row[u"DatumStart"_s].asDateTime(),
                                                    finish.toDateTime(), previous, day);
    row[u"DatumStart"_s] = moved.start;
    // movedSchedule() got an invalid date for a null finish, so its result is not used and the
    // finish stays null.
    if (!finish.isNull())
        row[u"DatumFinish"_s] = moved.finish;
}

void PlanRowRules::kindChanged(Dataset &row)
{
    const QString kind = row[u"DruhUdrzby"_s].asString();
    // Set ahead of the early returns, so the caption follows the kind even when that is empty or
    // unknown.
    row[u"Caption"_s] = PlanItemRules::caption(param(u"IsPlanNazev"_s), row[u"Nazev"_s].asString(),
                                               row[u"EvidCisloStroje"_s].asString(), kind);

    auto *lookUp = m_modules.find<TDMLookUp>();
    if (!lookUp || kind.isEmpty())
        return;
    const std::optional<QVariantList> values = reads().kind(lookUp->fftStupneUdrzbyLU, kind);
    if (!values)
        return;
    // The values come in the order of kindCopies, so the index has to advance for each pair, also
    // where the row lacks the field; otherwise later values would land in the wrong fields.
    qsizetype index = 0;
    for (const auto &copy : PlanItemRules::kindCopies())
        copyInto(row, copy.first, values->at(index++));
    // Tested after the copying, so a duration among the copied values already counts. A zero
    // duration or a null date skips the rescheduling.
    if (row[u"ImplHodin"_s].asFloat() > 0 && !row[u"DatumP"_s].isNull())
        scheduleByDuration(row);
}

void PlanRowRules::numberChanged(Dataset &row)
{
    auto *planModule = m_modules.find<TDMplan>();
    if (!planModule)
        return;
    data::MemDataset &saved = planModule->RxMemPlan;
    ensureOpen(saved);
    // The three key values are taken from the row as it stands; without a saved match the row
    // keeps what the other rules gave it.
    if (!saved.findKey({row[u"EvidCisloStroje"_s].value(), row[u"DruhUdrzby"_s].value(),
                        row[u"PC"_s].value()}))
        return;
    row[u"EventType"_s] = saved[u"EventType"_s].value();
    row[u"Options"_s] =
        PlanItemRules::restoredOptions(saved[u"Options"_s].value(), param(u"JePlanDleCIP"_s));
    row[u"LabelColor"_s] = saved[u"LabelColor"_s].value();
    row[u"Message"_s] = saved[u"Message"_s].value();
    // Prior and UisTiskPP replace the row's value only where one was saved, unlike EventType,
    // LabelColor and Message above, which are overwritten even with null.
    if (!saved[u"Prior"_s].isNull())
        row[u"Prior"_s] = saved[u"Prior"_s].value();
    if (!saved[u"UisTiskPP"_s].isNull())
        row[u"UisTiskPP"_s] = saved[u"UisTiskPP"_s].value();

    // Saved times are kept relative to the date they were planned for.
    const auto restored = PlanItemRules::restoredSchedule(
        row[u"DatumP"_s].asDateTime(), saved[u"DatumRef"_s].asDateTime(),
        saved[u"DatumStart"_s].asDateTime(), saved[u"DatumFinish"_s].asDateTime());
    if (restored.start.isValid())
        row[u"DatumStart"_s] = restored.start;
    if (restored.finish.isValid())
        row[u"DatumFinish"_s] = restored.finish;
}

void PlanRowRules::machineChanged(Dataset &row)
{
    Dataset *machine = nullptr;
    if (m_options.machineByKey) {
        auto *lookUp = m_modules.find<TDMLookUp>();
        if (!lookUp || row[u"EvidCisloStroje"_s].isNull())
            return;
        ensureOpen(lookUp->fftStrojeLU);
        if (!lookUp->fftStrojeLU.findKey({row[u"EvidCisloStroje"_s].value()}))
            return;
        machine = &lookUp->fftStrojeLU;
    } else {
        // Here the row's machine number is not consulted, so the caller must have fftStroje on the
        // right machine before it assigns EvidCisloStroje.
        auto *planModule = m_modules.find<TDMplan>();
        if (!planModule || !planModule->fftStroje.isActive() || planModule->fftStroje.isEmpty())
            return;
        machine = &planModule->fftStroje;
    }
    for (const QString &name : PlanItemRules::machineCopies())
        copyInto(row, name, (*machine)[name].value());
}

void PlanRowRules::reportChanged(Dataset &row)
{
    auto *lookUp = m_modules.find<TDMLookUp>();
    if (!lookUp || row[u"PorHlas"_s].isNull() || row[u"PorHlas"_s].asString().isEmpty())
        return;
    data::TableDataset &reports = lookUp->fftHlaseniLU;
    ensureOpen(reports);
    if (!reports.findKey({row[u"PorHlas"_s].value()}))
        return;
    const QString module = reports[u"KodModul"_s].asString();
    // A report without a module code leaves the row's KodModul unchanged.
    if (!module.isEmpty())
        row[u"KodModul"_s] = module;
}

} // namespace core::modules::plan
