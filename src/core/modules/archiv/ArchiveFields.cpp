/*
 * Gives the archive datasets columns that their tables do not store. Looked-up columns are
 * described by a Spec and registered with a LookupSources, which fetches them from another table;
 * calculated ones are declared on the dataset and filled by an onCalcFields handler. The
 * constructor registers everything once, and from then on the handlers do their work as records
 * are calculated. The setup for failure reports is static and takes its sources as a parameter, so
 * that other report lists can share it.
 */
#include "core/modules/archiv/ArchiveFields.h"

#include "core/modules/TDMarchiv.h"
#include "core/modules/tdm/CostSum.h"

#include <QLocale>

namespace core::modules::archiv {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;
using Spec = tdm::LookupSources::Spec;

namespace {

// Table and index of the two sources used by many specs below, kept together because a key value
// only finds its record through the index that matches it.
const QString kinds = u"StupneUdrzby"_s;
const QString kindOrder = u"byNazevAsc"_s;
const QString workers = u"Pracovnici"_s;
const QString workerOrder = u"byOsobniCislo"_s;

// Days from a planned date to the record's date; empty without a plan date.
QVariant daysFrom(const Dataset &record, const QString &planned)
{
    // The result is signed, positive when the work was done late: planned for 10 March and done on
    // 13 March gives 3, done on 8 March gives -2.
    const QDate plan = record[planned].asDate();
    const QDate done = record[u"Datum"_s].asDate();
    // 30 December 1899 is day zero of OLE-style date numbers, so a plan on or before it counts as
    // not set. Without this test such a plan and a record of 1 January 2020 would show a
    // difference of 43831 days.
    return plan.isValid() && done.isValid() && plan > QDate(1899, 12, 30)
        ? QVariant(plan.daysTo(done))
        : QVariant();
}

void addAll(tdm::LookupSources &sources, Dataset &dataset, std::initializer_list<Spec> specs)
{
    for (const Spec &spec : specs)
        sources.addLookup(dataset, spec);
}

} // namespace

// Some handlers registered here keep the address of this object or of m_sources, so it must stay
// in place for as long as the archive's datasets can still calculate records.
ArchiveFields::ArchiveFields(TDMarchiv &archive)
    : m_archive(archive)
    , m_sources(archive.context())
{
    setUpMaintenance();
    setUpMaintenanceRows();
    setUpKinds();
    setUpReports();
}

void ArchiveFields::setUpMaintenance()
{
    // The calculated columns are declared before the handler at the end of this method is
    // attached, since it assigns to them by name.
    data::TableDataset &records = m_archive.fftUdrzbyA;
    records.addCalculatedField(u"CelkNakladyCalc"_s, FieldType::Currency);
    records.addCalculatedField(u"RozdilDatumCalc"_s, FieldType::Integer);
    records.addCalculatedField(u"RozdilDatumPuvCalc"_s, FieldType::Integer);
    records.addCalculatedField(u"RozdilDiagCalc"_s, FieldType::Float);
    records.addCalculatedField(u"DenCalc"_s, FieldType::String, 10);
    // Each spec reads: new column, type, size, source table, index, key field in this record,
    // field fetched. For the first one, the record's EvidCisloStroje is searched in Stroje through
    // byEvidCisloAsc and Str02 comes back as Str02LookUp. Only strings carry a size; the other
    // types pass 0.
    addAll(
        m_sources, records,
        {{u"Str02LookUp"_s, FieldType::String, 50, u"Stroje"_s, u"byEvidCisloAsc"_s,
          u"EvidCisloStroje"_s, u"Str02"_s},
         {u"SkModLookUp"_s, FieldType::String, 15, u"Stroje"_s, u"byEvidCisloAsc"_s,
          u"EvidCisloStroje"_s, u"SkMod"_s},
         {u"JineEvidCisloStrojeCalc"_s, FieldType::String, 15, u"Stroje"_s, u"byEvidCisloAsc"_s,
          u"EvidCisloStroje"_s, u"JineEvidCislo"_s},
         {u"ZkratkaHlasLookUp"_s, FieldType::String, 30, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s,
          u"ZkratkaHlas"_s},
         {u"HlasZacatekLookUp"_s, FieldType::DateTime, 0, u"Hlaseni"_s, u"byPorHlas"_s,
          u"PorHlas"_s, u"Kdy"_s},
         {u"HlasProstojOdLookUp"_s, FieldType::DateTime, 0, u"Hlaseni"_s, u"byPorHlas"_s,
          u"PorHlas"_s, u"ProstojOd"_s},
         {u"JeBUNLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"JeBUN"_s},
         {u"PopisUdrLookUp"_s, FieldType::Memo, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"Popis"_s},
         {u"JeUNNSLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"JeUNNS"_s},
         {u"JeEWOLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"JeEWO"_s},
         {u"Popis40LookUp"_s, FieldType::String, 40, kinds, kindOrder, u"DruhUdrzby"_s,
          u"Popis40"_s},
         {u"JmenoZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder, u"ZodOsoba"_s,
          u"Jmeno"_s},
         {u"PrijmeniZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder, u"ZodOsoba"_s,
          u"Prijmeni"_s},
         {u"CeleJmenoLookUp"_s, FieldType::String, 30, u"Uis"_s, u"ByJmeno"_s, u"Zapsal"_s,
          u"CELEJMENO"_s},
         {u"NazevOpr7LookUp"_s, FieldType::String, 100, u"SkupinyOprav"_s, u"byDefault"_s,
          u"TypOpr7"_s, u"Popis"_s},
         {u"JePoruchaLookUp"_s, FieldType::Boolean, 0, u"CisProstoj"_s, u"byDefault"_s,
          u"TypProstoje"_s, u"JePorucha"_s},
         {u"NaklStredNazevCalc"_s, FieldType::String, 50, u"NaklStrediska"_s, u"byKod"_s,
          u"NaklStredisko"_s, u"Nazev"_s},
         {u"PartnerNazevCalc"_s, FieldType::String, 80, u"Partneri"_s, u"byKod"_s, u"Partner"_s,
          u"Nazev"_s}});
    // The table and the key field have the same name at these levels: level 3 searches table
    // TypOpr3 for the record's own TypOpr3 and shows Nazev as NazevOpr3LookUp. Level 7 stays
    // outside the loop because its names come from SkupinyOprav, through another index and from
    // the field Popis.
    for (int level = 1; level <= 6; ++level) {
        const QString table = u"TypOpr%1"_s.arg(level);
        m_sources.addLookup(records,
                            {u"NazevOpr%1LookUp"_s.arg(level), FieldType::String, 100, table,
                             u"byTyp"_s, table, u"Nazev"_s});
    }
    // Captures nothing: every value comes from the record passed in, so the handler does not
    // depend on where the dataset's cursor stands.
    records.events.onCalcFields += [](Dataset &record) {
        record[u"CelkNakladyCalc"_s].setValue(tdm::costSum(record, tdm::costFields()));
        record[u"RozdilDatumCalc"_s] = daysFrom(record, u"DatumPlan"_s);
        record[u"RozdilDatumPuvCalc"_s] = daysFrom(record, u"DatumPuvPlan"_s);
        // Stays empty unless both readings exist, so that a missing one is not taken for zero. A
        // reading of 120.5 against a planned 100 gives 20.5.
        const data::Field &reading = record[u"StavDg"_s];
        const data::Field &planned = record[u"PlanStavDg"_s];
        record[u"RozdilDiagCalc"_s] = reading.isNull() || planned.isNull()
            ? QVariant()
            : QVariant(reading.asFloat() - planned.asFloat());
        // The short weekday name follows the application's default locale; a record without a
        // valid date gets an empty text.
        const QDate day = record[u"Datum"_s].asDate();
        record[u"DenCalc"_s] = day.isValid() ? QLocale().toString(day, u"ddd"_s) : QString();
    };
}

void ArchiveFields::setUpMaintenanceRows()
{
    // Shared by the profession rows and the worker rows, so both show the same column name and
    // size.
    const Spec profession{u"ProfsNazevLookUp"_s, FieldType::String, 50,
                          u"Profese"_s,          u"byDefault"_s,    u"KodProfs"_s,
                          u"NazevProfs"_s};
    m_sources.addLookup(m_archive.fftUdrzbyProfsA, profession);
    addAll(m_sources, m_archive.fftUdrzbyPracA,
           {profession,
            {u"JmenoLookUp"_s, FieldType::String, 30, workers, workerOrder, u"OsobniCislo"_s,
             u"Jmeno"_s},
            {u"PrijmeniLookUp"_s, FieldType::String, 30, workers, workerOrder, u"OsobniCislo"_s,
             u"Prijmeni"_s},
            {u"HodSazbaLookUp"_s, FieldType::Currency, 0, workers, workerOrder, u"OsobniCislo"_s,
             u"HodSazba"_s}});
    // The two prices use different keys: CenaMatLookUp depends on KodMat alone, while
    // CenaMatzSKLADSTAVLookUp needs KodMat and Sklad together and can differ between stores.
    // JeKritickyLookUp is keyed by three fields, so one material may be flagged under one IDstroje
    // and not under another.
    addAll(m_sources, m_archive.fftUdrzbyMatA,
           {{u"NazevMatLookUp"_s, FieldType::String, 100, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s,
             u"NazevMat"_s},
            {u"JednotkaLookUp"_s, FieldType::String, 10, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s,
             u"Jednotka"_s},
            {u"CenaMatLookUp"_s, FieldType::Currency, 0, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s,
             u"Cena"_s},
            {u"CenaMatzSKLADSTAVLookUp"_s, FieldType::Currency, 0, u"SkladStav"_s, u"byKodMat"_s,
             u"KodMat;Sklad"_s, u"Cena"_s},
            {u"JeKritickyLookUp"_s, FieldType::Boolean, 0, u"Soucasti"_s, u"byEvidCislo"_s,
             u"IDstroje;KodMat;KodModul"_s, u"JeKriticky"_s}});
}

void ArchiveFields::setUpKinds()
{
    m_sources.addLookup(m_archive.fftStupneUdrMatA,
                        {u"NazevLookUp"_s, FieldType::String, 100, u"MatCis"_s, u"byKodMat"_s,
                         u"KodMat"_s, u"NazevMat"_s});
    m_sources.addLookup(m_archive.fftStupneUdrProfsA,
                        {u"ProfsNazevLookUp"_s, FieldType::String, 50, u"Profese"_s, u"byDefault"_s,
                         u"KodProfs"_s, u"NazevProfs"_s});
    // The profession column is called NazevProfsLookUp here but ProfsNazevLookUp in the dataset
    // above, so code that reads these columns by name cannot treat the two datasets alike.
    addAll(m_sources, m_archive.fftStupneUdrPracA,
           {{u"NazevProfsLookUp"_s, FieldType::String, 50, u"Profese"_s, u"byDefault"_s,
             u"KodProfs"_s, u"NazevProfs"_s},
            {u"JmenoLookUp"_s, FieldType::String, 30, workers, workerOrder, u"OsobniCislo"_s,
             u"Jmeno"_s},
            {u"PrijmeniLookUp"_s, FieldType::String, 30, workers, workerOrder, u"OsobniCislo"_s,
             u"Prijmeni"_s}});
}

// Call it once for each dataset, as every call adds another handler to its event. The handler
// refers to the caller's sources without copying them, so they have to outlive the dataset's use
// of it.
void ArchiveFields::addReportFields(tdm::LookupSources &sources, data::Dataset &reports)
{
    const QString machines = u"Stroje"_s;
    const QString machineOrder = u"byEvidCisloAsc"_s;
    const QString types = u"TypHlas"_s;
    // The machine columns all hang on EvidCislo and the report type columns on TypHlas, which is
    // the name of both the source table and the key field.
    addAll(
        sources, reports,
        {{u"NazevLookUp"_s, FieldType::String, 50, machines, machineOrder, u"EvidCislo"_s,
          u"Nazev"_s},
         {u"JeMimoProvozLookUp"_s, FieldType::Boolean, 0, machines, machineOrder, u"EvidCislo"_s,
          u"JeMimoProvoz"_s},
         {u"NumO2LookUp"_s, FieldType::Float, 0, machines, machineOrder, u"EvidCislo"_s,
          u"Num02"_s},
         {u"KodStavLookUp"_s, FieldType::String, 10, machines, machineOrder, u"EvidCislo"_s,
          u"KodStav"_s},
         {u"Str01LookUp"_s, FieldType::String, 50, machines, machineOrder, u"EvidCislo"_s,
          u"Str01"_s},
         {u"SkModLookUp"_s, FieldType::String, 15, machines, machineOrder, u"EvidCislo"_s,
          u"SkMod"_s},
         {u"SKPlookUp"_s, FieldType::String, 20, machines, machineOrder, u"EvidCislo"_s, u"SKP"_s},
         {u"Typ1LookUp"_s, FieldType::String, 10, machines, machineOrder, u"EvidCislo"_s,
          u"Typ1"_s},
         {u"KdoFullLookUp"_s, FieldType::String, 30, u"Uis"_s, u"ByJmeno"_s, u"Kdo"_s,
          u"CELEJMENO"_s},
         {u"NazevTypHlasLookUp"_s, FieldType::String, 50, types, u"byTyp"_s, u"TypHlas"_s,
          u"Nazev"_s},
         {u"SMSLookUp"_s, FieldType::Boolean, 0, types, u"byTyp"_s, u"TypHlas"_s, u"SMS"_s},
         {u"PagerLookUp"_s, FieldType::Boolean, 0, types, u"byTyp"_s, u"TypHlas"_s, u"Pager"_s},
         {u"JeEwoTypHlasLookUp"_s, FieldType::Boolean, 0, types, u"byTyp"_s, u"TypHlas"_s,
          u"JeEWO"_s},
         {u"MailLookUp"_s, FieldType::Boolean, 0, types, u"byTyp"_s, u"TypHlas"_s, u"Mail"_s},
         {u"NaklStredLookUp"_s, FieldType::String, 50, u"NaklStrediska"_s, u"byKod"_s,
          u"NaklStredisko"_s, u"Nazev"_s},
         {u"NazevTypResLookUp"_s, FieldType::String, 50, u"CisTypRes"_s, u"byTyp"_s, u"TypRes"_s,
          u"Nazev"_s}});
    reports.addCalculatedField(u"ZodOsobaSafetyCalc"_s, FieldType::String, 61);
    reports.addCalculatedField(u"HlTeamCalc"_s, FieldType::String, 1);
    // The worker's name comes from a call to workerName and not from a Spec, so it is filled in
    // here at each calculation. HlTeamCalc keeps the first character of RozbTyp2: "B2" gives "B",
    // and an empty value stays empty.
    reports.events.onCalcFields += [&sources](Dataset &report) {
        report[u"ZodOsobaSafetyCalc"_s] = sources.workerName(report[u"ZodOsobaSafety"_s].value());
        report[u"HlTeamCalc"_s] = report[u"RozbTyp2"_s].asString().left(1);
    };
}

void ArchiveFields::setUpReports()
{
    addReportFields(m_sources, m_archive.nxHlaseniA);

    // Unlike the maintenance records, whose ZodOsoba is searched among the workers, this lookup
    // goes to Uis, and by a different index from the ByJmeno used for the other user names.
    data::TableDataset &analyses = m_archive.nxEwoA;
    // ZodOsoba of an analysis is the user's code.
    m_sources.addLookup(analyses,
                        {u"UdrzbarLookUp"_s, FieldType::String, 30, u"Uis"_s, u"FF$PRIMARY"_s,
                         u"ZodOsoba"_s, u"CELEJMENO"_s});
    // Must cover the same numbers as the loop in the handler below, which writes to the columns
    // created here.
    for (int i = 1; i <= 3; ++i)
        analyses.addCalculatedField(u"OpaProtiKdo%1LookUp"_s.arg(i), FieldType::String, 61);
    // For i = 2 the worker code in OpaProtiKdo2 is turned into a name and stored in
    // OpaProtiKdo2LookUp.
    analyses.events.onCalcFields += [this](Dataset &analysis) {
        for (int i = 1; i <= 3; ++i)
            analysis[u"OpaProtiKdo%1LookUp"_s.arg(i)] =
                m_sources.workerName(analysis[u"OpaProtiKdo%1"_s.arg(i)].value());
    };
}

} // namespace core::modules::archiv
