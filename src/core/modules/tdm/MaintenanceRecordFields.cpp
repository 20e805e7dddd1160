/*
 * Adds calculated and looked-up fields to two datasets of maintenance records: the full register
 * and the list that follows the current machine. Plain lookups are declared through m_sources,
 * while the handlers of onCalcFields compute the rest. Both datasets share the total cost and the
 * weekday; the register also gets differences from the plan, repair colours, and a description
 * filled only during an export.
 */
#include "core/modules/tdm/MaintenanceRecordFields.h"

#include "core/modules/TDM.h"
#include "core/modules/tdm/CostSum.h"

#include <QLocale>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;

namespace {

constexpr int coloredRepairLevels = 3;

const QString kinds = u"StupneUdrzby"_s;
const QString kindOrder = u"byNazevAsc"_s;
const QString workers = u"Pracovnici"_s;
const QString workerOrder = u"byOsobniCislo"_s;

// calculateCommon() writes these two fields by name, so a dataset must get them before that
// function is attached to it.
void addCommonFields(Dataset &records)
{
    records.addCalculatedField(u"CelkNakladyCalc"_s, FieldType::Currency);
    records.addCalculatedField(u"DenCalc"_s, FieldType::String, 10);
}

// The record's total cost and the weekday of its date.
void calculateCommon(Dataset &record)
{
    record[u"CelkNakladyCalc"_s].setValue(costSum(record, costFields()));
    // A record without a valid date gets an empty day. Otherwise the name follows the default
    // locale, so a Monday reads "Mon" in English.
    const QDate day = record[u"Datum"_s].asDate();
    // The short day name, as the format "ddd" gives it, without Qt's formatter.
    record[u"DenCalc"_s] =
        day.isValid() ? QLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat) : QString();
}

// Days from a planned date to the record's date; empty without a plan date.
QVariant daysFrom(const Dataset &record, const QString &planned)
{
    const QDate plan = record[planned].asDate();
    const QDate done = record[u"Datum"_s].asDate();
    // Positive when the work was done late: planned on 10 May and done on 13 May gives 3, done on
    // 8 May gives -2. If either date is missing the result is empty rather than 0, which would
    // mean done on time.
    return plan.isValid() && done.isValid() ? QVariant(plan.daysTo(done)) : QVariant();
}

} // namespace

MaintenanceRecordFields::MaintenanceRecordFields(TDM &dm)
    : m_dm(dm)
    , m_sources(dm.context())
{
    setUpRegister();
    setUpMachineList();
}

// Looks the number up at the moment of the call, so it also works for a record whose dataset has
// no NaklStredJineCisCalc field, such as those of the machine's list.
QString MaintenanceRecordFields::costCentreNumber(const Dataset &record)
{
    return m_sources
        .value(u"NaklStrediska"_s, u"byKod"_s, {record[u"NaklStredisko"_s].value()}, u"ABRA_ID"_s)
        .toString();
}

void MaintenanceRecordFields::setUpRegister()
{
    data::TableDataset &records = m_dm.fftUdrzbyAll;
    addCommonFields(records);
    records.addCalculatedField(u"RozdilDatumCalc"_s, FieldType::Integer);
    records.addCalculatedField(u"RozdilDatumPuvCalc"_s, FieldType::Integer);
    records.addCalculatedField(u"RozdilDiagCalc"_s, FieldType::Float);
    records.addCalculatedField(u"PopisUdrLookUp"_s, FieldType::Memo);
    // For level 1 this adds ColorOpr1Calc, read from the table TypOpr1 with the record's field of
    // the same name as the key. The source table and the key field must therefore keep matching
    // names at each level.
    for (int level = 1; level <= coloredRepairLevels; ++level) {
        const QString table = u"TypOpr%1"_s.arg(level);
        m_sources.addLookup(records,
                            {u"ColorOpr%1Calc"_s.arg(level), FieldType::Integer, 0, table,
                             u"byTyp"_s, table, u"Color"_s});
    }
    // Each entry gives the new field with its type and size, then the source table, its index, the
    // record's key field and the column to show. The key must fit the index; the module's name
    // needs two fields, KodModul and SkMod, because its key includes the group.
    const LookupSources::Spec lookUps[] = {
        {u"NaklStredJineCisCalc"_s, FieldType::String, 10, u"NaklStrediska"_s, u"byKod"_s,
         u"NaklStredisko"_s, u"ABRA_ID"_s},
        {u"JePoruchaLookUp"_s, FieldType::Boolean, 0, u"CisProstoj"_s, u"byDefault"_s,
         u"TypProstoje"_s, u"JePorucha"_s},
        {u"SkModLookUp"_s, FieldType::String, 15, u"Stroje"_s, u"byEvidCisloAsc"_s,
         u"EvidCisloStroje"_s, u"SkMod"_s},
        {u"HlasProstojOdLookUp"_s, FieldType::DateTime, 0, u"Hlaseni"_s, u"byPorHlas"_s,
         u"PorHlas"_s, u"ProstojOd"_s},
        {u"HlasZacatekLookUp"_s, FieldType::DateTime, 0, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s,
         u"Kdy"_s},
        {u"ZkratkaHlasLookUp"_s, FieldType::String, 30, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s,
         u"ZkratkaHlas"_s},
        {u"JeUNNSLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"JeUNNS"_s},
        {u"JeBUNLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"JeBUN"_s},
        {u"JeEWOLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"JeEWO"_s},
        {u"NazevModulCalc"_s, FieldType::String, 40, u"Moduly"_s, u"byDefault"_s,
         u"KodModul;SkMod"_s, u"NazevModul"_s},
        {u"PrijmeniZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder, u"ZodOsoba"_s,
         u"Prijmeni"_s},
        {u"JmenoZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder, u"ZodOsoba"_s,
         u"Jmeno"_s},
    };
    for (const LookupSources::Spec &spec : lookUps)
        m_sources.addLookup(records, spec);
    records.events.onCalcFields += [this](Dataset &record) { calculateRegister(record); };
}

void MaintenanceRecordFields::calculateRegister(Dataset &record)
{
    calculateCommon(record);
    record[u"RozdilDatumCalc"_s] = daysFrom(record, u"DatumPlan"_s);
    record[u"RozdilDatumPuvCalc"_s] = daysFrom(record, u"DatumPuvPlan"_s);
    // A missing reading is not counted as 0: 120 against a planned 100 gives 20, but when either
    // one is null the difference stays empty.
    const data::Field &reading = record[u"StavDg"_s];
    const data::Field &planned = record[u"PlanStavDg"_s];
    record[u"RozdilDiagCalc"_s] = reading.isNull() || planned.isNull()
        ? QVariant()
        : QVariant(reading.asFloat() - planned.asFloat());
    // The kind's description is read for every record only by an export.
    record[u"PopisUdrLookUp"_s] = m_dm.isExportRunning()
        ? m_sources.value(kinds, kindOrder, {record[u"DruhUdrzby"_s].value()}, u"Popis"_s)
        : QVariant();
}

void MaintenanceRecordFields::setUpMachineList()
{
    data::TableDataset &records = m_dm.fftUdrzby;
    records.setIndexName(u"byEvidCisloStroje"_s);
    // The list holds the records of the machine that is current in fftStroje and changes along
    // with it.
    records.setMaster(&m_dm.fftStroje, u"EvidCislo"_s);
    records.setIdentificationFields(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    addCommonFields(records);
    m_sources.addLookup(records,
                        {u"Popis40LookUp"_s, FieldType::String, 40, kinds, kindOrder,
                         u"DruhUdrzby"_s, u"Popis40"_s});
    m_sources.addLookup(records,
                        {u"JmenoZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder,
                         u"ZodOsoba"_s, u"Jmeno"_s});
    m_sources.addLookup(records,
                        {u"PrijmeniZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder,
                         u"ZodOsoba"_s, u"Prijmeni"_s});
    m_sources.addLookup(records,
                        {u"PartnerNazevCalc"_s, FieldType::String, 80, u"Partneri"_s, u"byKod"_s,
                         u"Partner"_s, u"Nazev"_s});
    m_sources.addLookup(records,
                        {u"TypOpr1calc"_s, FieldType::String, 100, u"TypOpr1"_s, u"byTyp"_s,
                         u"TypOpr1"_s, u"Nazev"_s});
    // Only the common part is attached: this dataset has none of the difference fields that
    // calculateRegister() writes.
    records.events.onCalcFields += [](Dataset &record) { calculateCommon(record); };
}

} // namespace core::modules::tdm
