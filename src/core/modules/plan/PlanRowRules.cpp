#include "core/modules/plan/PlanRowRules.h"

#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"

#include <QDateTime>

namespace core::modules::plan {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

const QTime defaultStart(8, 0);

// What a kind gives to its plan rows: plan field, kind field.
const std::pair<QString, QString> kindDefaults[] = {
    {u"JeVystraha"_s, u"JeVystraha"_s},
    {u"Prior"_s, u"Prior"_s},
    {u"Interval"_s, u"Interval"_s},
    {u"DniPred"_s, u"DniPred"_s},
    {u"Popis40"_s, u"Popis40"_s},
    {u"PopisDrUDr"_s, u"Popis"_s},
    {u"Prostoj"_s, u"Prostoj"_s},
    {u"ImplHodin"_s, u"ImplHodin"_s},
    {u"KodBezpListu"_s, u"KodBezpListu"_s},
    {u"TypOpr1"_s, u"TypOpr1"_s},
    {u"TypOpr2"_s, u"TypOpr2"_s},
    {u"TypOpr3"_s, u"TypOpr3"_s},
    {u"TypOpr4"_s, u"TypOpr4"_s},
    {u"TypOpr5"_s, u"TypOpr5"_s},
    {u"TypOpr6"_s, u"TypOpr6"_s},
    {u"ExtNaklSum"_s, u"ExtNaklSum"_s},
    {u"Te"_s, u"Te"_s},
    {u"To"_s, u"To"_s},
    {u"SpecToleranceProZapisy"_s, u"SpecToleranceProZapisy"_s},
    {u"Partner"_s, u"Partner"_s},
    {u"KodModul"_s, u"KodModul"_s},
    {u"StartTime"_s, u"StartTime"_s},
    {u"RZapDrUdr"_s, u"RZap"_s},
};

const QString machineFields[] = {
    u"Utvar"_s,         u"Riziko"_s,         u"AutomotiveTyp"_s, u"PripojenK"_s, u"JineEvidCislo"_s,
    u"VyrCislo"_s,      u"Typ1"_s,           u"Typ2"_s,          u"Typ3"_s,      u"Typ4"_s,
    u"ZodOsobaStroj"_s, u"ZodOsobaSafety"_s, u"Str01"_s,
};

// Copies a value where the target cursor declares the field (a plan cursor
// may declare only the columns it uses).
void copyInto(Dataset &row, const QString &name, const QVariant &value)
{
    if (Field *field = row.findField(name))
        field->setValue(value);
}

void ensureOpen(Dataset &dataset)
{
    if (!dataset.isActive())
        dataset.open();
}

} // namespace

PlanRowRules::PlanRowRules(Dataset &plan, data::DataModules &modules, Options options)
    : m_modules(modules)
    , m_options(options)
{
    Field &date = plan[u"DatumP"_s];
    date.onValidate += [this](Field &f, const QVariant &) { m_dateBefore = f.value(); };
    date.onChange += [this](Field &f) { dateChanged(f.dataset(), m_dateBefore); };
    plan[u"DruhUdrzby"_s].onChange += [this](Field &f) { kindChanged(f.dataset()); };
    plan[u"PC"_s].onChange += [this](Field &f) { numberChanged(f.dataset()); };
    plan[u"EvidCisloStroje"_s].onChange += [this](Field &f) { machineChanged(f.dataset()); };
    plan[u"TypUdr"_s].onChange += [](Field &f) {
        if (f.asString() == u"Oprava"_s)
            f.dataset()[u"LabelColor"_s] = repairColour;
    };
    if (options.reportModule)
        plan[u"PorHlas"_s].onChange += [this](Field &f) { reportChanged(f.dataset()); };
}

bool PlanRowRules::param(const QString &name)
{
    data::TableDataset &params = m_modules.get<TDM>().fftParam;
    ensureOpen(params);
    params.refresh(); // settings other workstations change
    return !params.isEmpty() && params[name].asBool();
}

void PlanRowRules::scheduleByDuration(Dataset &row)
{
    const QDateTime day = row[u"DatumP"_s].asDateTime();
    const QTime startTime = row[u"StartTime"_s].asTime();
    const QTime dayStart =
        startTime.isValid() && startTime > QTime(0, 0) ? startTime : defaultStart;
    QDateTime start = day;
    if (!param(u"JePlanDleCIP"_s))
        start = QDateTime(day.date(), dayStart);
    const auto duration = qint64(row[u"ImplHodin"_s].asFloat() * 3600.0 * 1000.0);
    row[u"DatumStart"_s] = start;
    row[u"DatumFinish"_s] = start.addMSecs(duration);
    row[u"Options"_s] = 2;
}

void PlanRowRules::dateChanged(Dataset &row, const QVariant &before)
{
    const QDateTime day = row[u"DatumP"_s].asDateTime();
    if (!day.isValid())
        return;
    if (row[u"DatumStart"_s].isNull()) {
        if (row[u"ImplHodin"_s].asFloat() > 0) {
            scheduleByDuration(row);
            return;
        }
        row[u"DatumStart"_s] = day;
        row[u"DatumFinish"_s] = param(u"JePlanDleCIP"_s) ? day : day.addDays(1);
        return;
    }
    // A moved row keeps its times of day and its duration; a row without a
    // previous date has nothing to move from.
    const QDateTime previous = before.toDateTime();
    if (!previous.isValid())
        return;
    const qint64 shift = previous.msecsTo(day);
    row[u"DatumStart"_s] = row[u"DatumStart"_s].asDateTime().addMSecs(shift);
    if (!row[u"DatumFinish"_s].isNull())
        row[u"DatumFinish"_s] = row[u"DatumFinish"_s].asDateTime().addMSecs(shift);
}

void PlanRowRules::kindChanged(Dataset &row)
{
    const QString kind = row[u"DruhUdrzby"_s].asString();
    const QString subject = param(u"IsPlanNazev"_s)
        ? row[u"Nazev"_s].asString().left(captionNameSize)
        : row[u"EvidCisloStroje"_s].asString();
    row[u"Caption"_s] = QString(subject + u" ("_s + kind + u')').left(captionSize);

    auto *lookUp = m_modules.find<TDMLookUp>();
    if (!lookUp || kind.isEmpty())
        return;
    data::TableDataset &kinds = lookUp->fftStupneUdrzbyLU;
    ensureOpen(kinds);
    if (!kinds.findKey({kind}))
        return;
    for (const auto &[planField, kindField] : kindDefaults)
        copyInto(row, planField, kinds[kindField].value());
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
    if (!saved.findKey({row[u"EvidCisloStroje"_s].value(), row[u"DruhUdrzby"_s].value(),
                        row[u"PC"_s].value()}))
        return;
    row[u"EventType"_s] = saved[u"EventType"_s].value();
    row[u"Options"_s] = param(u"JePlanDleCIP"_s) ? QVariant(2) : saved[u"Options"_s].value();
    row[u"LabelColor"_s] = saved[u"LabelColor"_s].value();
    row[u"Message"_s] = saved[u"Message"_s].value();
    if (!saved[u"Prior"_s].isNull())
        row[u"Prior"_s] = saved[u"Prior"_s].value();
    if (!saved[u"UisTiskPP"_s].isNull())
        row[u"UisTiskPP"_s] = saved[u"UisTiskPP"_s].value();

    // Saved times are kept relative to the date they were planned for.
    const QDateTime day = row[u"DatumP"_s].asDateTime();
    const QDateTime reference = saved[u"DatumRef"_s].asDateTime();
    const QDateTime start = saved[u"DatumStart"_s].asDateTime();
    const QDateTime finish = saved[u"DatumFinish"_s].asDateTime();
    if (!day.isValid() || !reference.isValid())
        return;
    if (start.isValid())
        row[u"DatumStart"_s] = day.addMSecs(reference.msecsTo(start));
    if (finish.isValid())
        row[u"DatumFinish"_s] = day.addMSecs(reference.msecsTo(finish));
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
        auto *planModule = m_modules.find<TDMplan>();
        if (!planModule || !planModule->fftStroje.isActive() || planModule->fftStroje.isEmpty())
            return;
        machine = &planModule->fftStroje;
    }
    for (const QString &name : machineFields)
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
    if (!module.isEmpty())
        row[u"KodModul"_s] = module;
}

} // namespace core::modules::plan
