/*
 * Wires up the report cursors once at construction, and afterwards the work happens as cursors
 * move and rows are calculated. The setup steps give cursors their order, filters and master
 * links, declare the in-memory tables, and add looked-up and calculated fields. Detail cursors
 * hang on fftStrojeAll, fftStroje or cursors of TDM, so moving a master changes what its details
 * show. The onCalcFields handlers then fill the derived values, using m_lookUps for worker names
 * and the private m_documents cursor for the QR text. followSeries is the one link left to be made
 * later by a caller.
 */
#include "core/modules/TDMrep.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/plan/MachineDiagnostics.h"
#include "core/modules/tdm/CostSum.h"

#include <QLocale>

namespace core::modules {

// m_documents is created here directly rather than as a public member, so qrText can change its
// range and position without moving a cursor that other code holds.
TDMrep::TDMrep(data::DataModules &modules)
    : DataModule(modules)
    , m_documents(std::make_unique<data::TableDataset>(
          context().connection, context().table(u"Dokumenty"_s), u"tblDokumentyQR"_s))
{
    setUpMachines();
    setUpMaintenance();
    setUpMachineDetails();
    setUpMemoryTables();
    setUpMachineCalculations();
    setUpMaintenanceCalculations();
}

TDMrep::~TDMrep() = default;

void TDMrep::setUpMachines()
{
    for (data::TableDataset *machines : {&fftStrojeAll, &fftStroje, &tblStroje})
        machines->setIndexName(u"byEvidCisloAsc"_s);
    fftStrojeLookUp.setIndexName(u"byEC&PripojenK"_s);
    m_documents->setIndexName(u"byEvidCisloStroje"_s);
    // The users allowed on a machine follow this module's machine cursor.
    modules().get<TDM2>().fftStrojeRights.setMaster(&fftStrojeAll, u"EvidCislo"_s);
}

// Works by scanning the machine's document rows. For machine "A1" with a matching row whose
// FilePath is "docs/a1", the result is "A1", a CR LF pair and "docs/a1"; with no match it is just
// "A1". The cursor is left open with this machine's range, so the next call has to set its own.
QString TDMrep::qrText(const QString &machine)
{
    if (!m_documents->isActive())
        m_documents->open();
    // The cursor stays open between calls, so it is refreshed each time; otherwise document rows
    // changed since the last call could be missed.
    m_documents->refresh();
    // The same key at both ends limits the loop to one machine's rows. The range applies to the
    // index byEvidCisloStroje chosen in setUpMachines, so changing that index would change what is
    // compared.
    m_documents->setRange({machine}, {machine});
    for (m_documents->first(); !m_documents->eof(); m_documents->next()) {
        // Both columns must match, ignoring case, so "WEB" with "qr" is accepted. The first match
        // in index order wins and later ones are not read.
        if (m_documents->field(u"FileName"_s).asString().compare(u"web"_s, Qt::CaseInsensitive) == 0
            && m_documents->field(u"FilePopis"_s).asString().compare(u"QR"_s, Qt::CaseInsensitive)
                == 0)
            return machine + u"\r\n"_s + m_documents->field(u"FilePath"_s).asString();
    }
    return machine;
}

// Builds two similar trees. Professions and materials hang on a maintenance record, and worker
// rows hang on the profession row. The rep cursors follow TDM's fftUdrzbyAll, the Upg cursors
// follow tblUdrzbyUpg, so the two trees move independently.
void TDMrep::setUpMaintenance()
{
    auto &dm = modules().get<TDM>();
    fftPlanAll.setIndexName(u"byDatum"_s);
    fftPlanAll.setFilterText(u"JeVynech=false"_s);
    fftPlanAll.setFiltered(true);
    fftUdrzbyManazerU.setIndexFieldNames(u"ZodOsoba"_s);
    fftUdrzbyManazerU.setMaster(&dm.fftPracovnici, u"OsobniCislo"_s);
    fftPlanManazerU.setIndexFieldNames(u"ZodOsoba"_s);
    fftPlanManazerU.setMaster(&dm.fftPracovnici, u"OsobniCislo"_s);

    // Master and detail fields pair by position: EvidCisloStroje with IDstroje, DruhUdrzby with
    // IDprof, ProfPC with ProfPC. Reordering one list without the other would link the wrong
    // columns.
    const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    repUdrzbyProfsPodr.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    repUdrzbyProfsPodr.setMaster(&dm.fftUdrzbyAll, recordKey);
    repUdrzbyPracPodr.setIndexFieldNames(u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    // The master is the profession cursor and KodProfs joins the key, so only the workers of the
    // current profession show, not those of the whole record.
    repUdrzbyPracPodr.setMaster(&repUdrzbyProfsPodr, u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    repUdrzbyMatPodr.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    repUdrzbyMatPodr.setMaster(&dm.fftUdrzbyAll, recordKey);

    tblUdrzbyUpg.setIndexName(u"byMDplan"_s);
    tblUdrzbyUpg2.setIndexFieldNames(recordKey);
    // Both cursors read Udrzby and are linked on the same three fields, so this one shows the rows
    // that share the key of tblUdrzbyUpg's current record.
    tblUdrzbyUpg2.setMaster(&tblUdrzbyUpg, recordKey);
    tblUdrzbyProfsUpg.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    tblUdrzbyProfsUpg.setMaster(&tblUdrzbyUpg, recordKey);
    tblUdrzbyPracUpg.setIndexFieldNames(u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    tblUdrzbyPracUpg.setMaster(&tblUdrzbyProfsUpg, u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    tblUdrzbyMatUpg.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    tblUdrzbyMatUpg.setMaster(&tblUdrzbyUpg, recordKey);
    // The two Find cursors get an order but no master, so a search on them leaves tblUdrzbyUpg and
    // its details where they are.
    tblUdrzbyUpgFind.setIndexName(u"byMDplan"_s);
    tblDruhyUdrzbyFind.setIndexName(u"byNazevAsc"_s);
}

// The first four cursors follow fftStrojeAll, while the task lists at the end follow fftStroje.
// Moving one machine cursor therefore does not move the details of the other.
void TDMrep::setUpMachineDetails()
{
    nxStrExUd.setIndexFieldNames(u"EvidCisStroje"_s);
    nxStrExUd.setMaster(&fftStrojeAll, u"EvidCislo"_s);
    nxSoucasti.setIndexName(u"byEvidCislo"_s);
    nxSoucasti.setMaster(&fftStrojeAll, u"EvidCislo"_s);
    nxStrojeProf.setIndexFieldNames(u"EvidCislostroje"_s);
    nxStrojeProf.setMaster(&fftStrojeAll, u"EvidCislo"_s);
    tblStrojeRadyStup.setIndexFieldNames(u"EvidCislo"_s);
    tblStrojeRadyStup.setMaster(&fftStrojeAll, u"EvidCislo"_s);
    tblHlaseni.setIndexFieldNames(u"EvidCislo"_s);
    // Keeps unresolved reports that carry a stop or a warning. The inner parentheses matter: "and"
    // normally binds tighter than "or", so without them a resolved report with JeStop set would
    // pass.
    tblHlaseni.setFilterText(u"(JeStop=True or JeVystraha=True) and (Vyrizeno=False)"_s);
    tblHlaseni.setFiltered(true);
    tblPlan.setIndexFieldNames(u"EvidCisloStroje;DatumP"_s);
    tblPlan.setFilterText(u"JeVystraha=True"_s);
    tblPlan.setFiltered(true);
    fftPohNastrLookup.setIndexName(u"byPorPoh"_s);
    fftMatCisAll.setIndexName(u"byKodMat"_s);
    // The slot number comes from the position in the list, so nxUkonyP3 follows NazevUdrzba3.
    // Reordering the list would attach task lists to the wrong kinds.
    int slot = 1;
    for (data::TableDataset *tasks : {&nxUkonyP1, &nxUkonyP2, &nxUkonyP3, &nxUkonyP4, &nxUkonyP5}) {
        tasks->setIndexFieldNames(u"IDprof"_s);
        tasks->setMaster(&fftStroje, u"NazevUdrzba%1"_s.arg(slot++));
    }
}

// The given dataset must have the fields NazevUdrzba1 to NazevUdrzba5. The constructor gives these
// five cursors no master, so they are not tied to a series until this has been called; a further
// call links all five to the new one.
void TDMrep::followSeries(data::Dataset &series)
{
    int slot = 1;
    for (data::TableDataset *tasks :
         {&nxUkonyP1r, &nxUkonyP2r, &nxUkonyP3r, &nxUkonyP4r, &nxUkonyP5r}) {
        tasks->setIndexFieldNames(u"IDprof"_s);
        tasks->setMaster(&series, u"NazevUdrzba%1"_s.arg(slot++));
    }
}

// Declares only the columns; no rows are added here. The machine number is required in each table,
// while flags and dates may be left unset.
void TDMrep::setUpMemoryTables()
{
    memStroje.declareField(u"EvidCislo"_s, data::FieldType::String, 15).setRequired(true);
    memStroje.declareField(u"JeVystraha"_s, data::FieldType::Boolean);
    memStroje.declareField(u"JeStop"_s, data::FieldType::Boolean);
    memStroje.declareField(u"JePravo"_s, data::FieldType::Boolean);
    memStroje.declareField(u"DatumOdstaveni"_s, data::FieldType::DateTime);
    memStroje.declareField(u"Bool01"_s, data::FieldType::Boolean);
    memPlan.declareField(u"EvidCisloStroje"_s, data::FieldType::String, 15).setRequired(true);
    memPlan.declareField(u"DatumP"_s, data::FieldType::DateTime);
    memPlan.declareField(u"JeVystraha"_s, data::FieldType::Boolean);
    memHlaseni.declareField(u"EvidCislo"_s, data::FieldType::String, 15).setRequired(true);
    memHlaseni.declareField(u"JeVystraha"_s, data::FieldType::Boolean);
    memHlaseni.declareField(u"JeStop"_s, data::FieldType::Boolean);
    memHlaseni.declareField(u"Vyrizeno"_s, data::FieldType::Boolean);
}

namespace {

using data::FieldType;
using Spec = tdm::LookupSources::Spec;

// Builds the description of a text look-up. With the defaults, NazevStavLookUp becomes a
// 50-character field showing Nazev from the CisDrPnastr row that byDefault finds for the value of
// KodStav. The braces fill Spec by position, so their order must follow its members.
Spec name(const QString &field, const QString &table, const QString &index, const QString &key,
          const QString &source = u"Nazev"_s, int size = 50)
{
    return {field, FieldType::String, size, table, index, key, source};
}

// A null date gives an empty value, leaving the calculated field blank. Otherwise the name follows
// the default QLocale: a Monday is day 1, shown as "Mon" in English.
QVariant shortDayName(const data::Field &date)
{
    if (date.isNull())
        return {};
    return QLocale().dayName(date.asDateTime().date().dayOfWeek(), QLocale::ShortFormat);
}

} // namespace

void TDMrep::addLookUps(data::Dataset &dataset,
                        std::initializer_list<tdm::LookupSources::Spec> specs)
{
    for (const Spec &spec : specs)
        m_lookUps.addLookup(dataset, spec);
}

void TDMrep::setUpMachineCalculations()
{
    const QString kinds = u"StupneUdrzby"_s;
    const QString kindOrder = u"byNazevAsc"_s;
    // Declares the fields that calcDiagnosticDue fills in the handler below, so both calls have to
    // stay together.
    plan::addDiagnosticDueFields(fftStrojeAll);
    fftStrojeAll.addCalculatedField(u"QRurl"_s, FieldType::String, 270);
    fftStrojeAll.events.onCalcFields += [this](data::Dataset &machine) {
        plan::calcDiagnosticDue(machine);
        // Runs a document refresh and scan for each calculation of a machine row, so anything
        // added to qrText slows down browsing this cursor.
        machine[u"QRurl"_s] = qrText(machine[u"EvidCislo"_s].asString());
    };
    addLookUps(
        fftStrojeAll,
        {name(u"PripojenKjine"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"PripojenK"_s,
              u"JineEvidCislo"_s, 15),
         name(u"BodOdstavkyNazevLookUp"_s, u"BodyOdstavky"_s, u"byKod"_s, u"BodOdstavky"_s),
         name(u"NaklStredNazevLookup"_s, u"NaklStrediska"_s, u"byKod"_s, u"NaklStredisko"_s),
         name(u"NazevStavLookUp"_s, u"CisDrPnastr"_s, u"byDefault"_s, u"KodStav"_s),
         name(u"KdoPohybLookUp"_s, u"PohNastr"_s, u"byPorPoh"_s, u"PorPohybu"_s, u"Kdo"_s, 30),
         name(u"PopisPohybuLookUp"_s, u"PohNastr"_s, u"byPorPoh"_s, u"PorPohybu"_s, u"Popis"_s,
              255)});

    addLookUps(
        fftStroje,
        {name(u"TydObslPopislookUp"_s, u"CisTPMobsluha"_s, u"byIDprof"_s, u"TydPlanOBSL"_s,
              u"Popis"_s, 255),
         name(u"TydObslNadpislookUp"_s, u"CisTPMobsluha"_s, u"byIDprof"_s, u"TydPlanOBSL"_s,
              u"Nadpis"_s, 100),
         name(u"DenObslPopislookUp"_s, u"CisTPMobsluha"_s, u"byIDprof"_s, u"DenPlanOBSL"_s,
              u"Popis"_s, 255),
         name(u"DenObslNadpislookUp"_s, u"CisTPMobsluha"_s, u"byIDprof"_s, u"DenPlanOBSL"_s,
              u"Nadpis"_s, 100),
         name(u"UmisteniNazevLookUp"_s, u"Umisteni"_s, u"byKod"_s, u"Umisteni"_s),
         name(u"NaklStredNazevLookup"_s, u"NaklStrediska"_s, u"byKod"_s, u"NaklStredisko"_s),
         name(u"BodOdstavkyNazevLookUp"_s, u"BodyOdstavky"_s, u"byKod"_s, u"BodOdstavky"_s),
         name(u"RizikoPopisLookUp"_s, u"Rizika"_s, u"byKod"_s, u"Riziko"_s, u"Popis"_s, 255)});
    // The table and the key field share one name: for 2, Typ2NazevLookUp reads table Typ2 by the
    // machine's field Typ2.
    for (int i = 1; i <= 4; ++i) {
        m_lookUps.addLookup(
            fftStroje,
            name(u"Typ%1NazevLookUp"_s.arg(i), u"Typ%1"_s.arg(i), u"byTyp"_s, u"Typ%1"_s.arg(i)));
    }
    // Each kind adds four fields read from one StupneUdrzby row. For 3, the key is NazevUdrzba3,
    // and TrvaniU3LookUp, HlasitU3LookUp, PopisU3LookUp and PopisPripU3LookUp show its columns.
    // Size 0 is given because these are not text fields of fixed length.
    for (int i = 1; i <= 5; ++i) {
        const QString kind = u"NazevUdrzba%1"_s.arg(i);
        addLookUps(
            fftStroje,
            {{u"TrvaniU%1LookUp"_s.arg(i), FieldType::Float, 0, kinds, kindOrder, kind,
              u"ImplHodin"_s},
             {u"HlasitU%1LookUp"_s.arg(i), FieldType::Integer, 0, kinds, kindOrder, kind,
              u"DniPred"_s},
             {u"PopisU%1LookUp"_s.arg(i), FieldType::Memo, 0, kinds, kindOrder, kind, u"Popis"_s},
             {u"PopisPripU%1LookUp"_s.arg(i), FieldType::Memo, 0, kinds, kindOrder, kind,
              u"PopisPriprava"_s}});
    }
    fftStroje.addCalculatedField(u"DalsiP1calc"_s, FieldType::DateTime);
    fftStroje.addCalculatedField(u"ZodOsobaSafetyCalc"_s, FieldType::String, 61);
    fftStroje.addCalculatedField(u"ZodOsobaStrojCalc"_s, FieldType::String, 61);
    fftStroje.events.onCalcFields += [this](data::Dataset &machine) {
        const QDateTime last = machine[u"DatumUdrzba1"_s].asDateTime();
        // Next due date is the last one plus Interval1 days: 10 March with 30 gives 9 April. A
        // missing date, or one not later than 30 December 1899, leaves the field null instead of
        // producing a meaningless due date.
        machine[u"DalsiP1calc"_s] = last.isValid() && last.date() > QDate(1899, 12, 30)
            ? QVariant(last.addDays(machine[u"Interval1"_s].asInt()))
            : QVariant();
        // The target name is the source name plus "Calc", so ZodOsobaSafety fills
        // ZodOsobaSafetyCalc. The names here must keep matching the fields declared above. An
        // empty worker name is stored as null.
        for (const QString &person : {u"ZodOsobaSafety"_s, u"ZodOsobaStroj"_s}) {
            const QString fullName = m_lookUps.workerName(machine[person].value());
            machine[person + u"Calc"_s] = fullName.isEmpty() ? QVariant() : QVariant(fullName);
        }
    };
}

void TDMrep::setUpMaintenanceCalculations()
{
    const QString kinds = u"StupneUdrzby"_s;
    const QString kindOrder = u"byNazevAsc"_s;
    // Both cursors on the records get the same field and handler, so the total agrees whichever
    // one a report reads.
    for (data::TableDataset *records : {&fftUdrzbyAll, &fftUdrzbyAll2}) {
        records->addCalculatedField(u"CelkNakladyCalc"_s, FieldType::Currency);
        records->events.onCalcFields += [](data::Dataset &record) {
            // The sum is taken from the record's own cost fields; the profession, worker and
            // material rows are not passed in.
            record[u"CelkNakladyCalc"_s].setValue(tdm::costSum(record, tdm::costFields()));
        };
    }
    fftUdrzbyManazerU.addCalculatedField(u"DenCalc"_s, FieldType::String, 7);
    m_lookUps.addLookup(
        fftUdrzbyManazerU,
        name(u"PopisUdrLookUp"_s, kinds, kindOrder, u"DruhUdrzby"_s, u"Popis"_s, 255));
    fftUdrzbyManazerU.events.onCalcFields += [](data::Dataset &record) {
        record[u"DenCalc"_s] = shortDayName(record[u"Datum"_s]);
    };
    // IDprofPopis is a column of the plan row itself.
    fftPlanManazerU.addCalculatedField(u"calcDen"_s, FieldType::String, 7);
    m_lookUps.addLookup(
        fftPlanManazerU,
        name(u"TypUdrLookUp"_s, kinds, kindOrder, u"DruhUdrzby"_s, u"TypUdr"_s, 12));
    // The day comes from the planned date DatumP, whereas fftUdrzbyManazerU takes it from Datum.
    fftPlanManazerU.events.onCalcFields += [](data::Dataset &row) {
        row[u"calcDen"_s] = shortDayName(row[u"DatumP"_s]);
    };
    m_lookUps.addLookup(
        repUdrzbyProfsPodr,
        name(u"ProfsNazevLookUp"_s, u"Profese"_s, u"byDefault"_s, u"KodProfs"_s, u"NazevProfs"_s));
    // First name and surname are separate columns, so two look-ups use the same key, OsobniCislo.
    addLookUps(repUdrzbyPracPodr,
               {name(u"JmenoLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
                     u"Jmeno"_s, 30),
                name(u"PrijmeniLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
                     u"Prijmeni"_s, 30)});
    m_lookUps.addLookup(
        repUdrzbyMatPodr,
        name(u"NazevMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s, 100));
}

} // namespace core::modules
