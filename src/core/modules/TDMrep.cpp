#include "core/modules/TDMrep.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/plan/CopyLookUp.h"
#include "core/modules/plan/MachineDiagnostics.h"
#include "core/modules/tdm/CostSum.h"

#include <QLocale>

namespace core::modules {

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
}

QString TDMrep::qrText(const QString &machine)
{
    if (!m_documents->isActive())
        m_documents->open();
    m_documents->refresh();
    m_documents->setRange({machine}, {machine});
    for (m_documents->first(); !m_documents->eof(); m_documents->next()) {
        if (m_documents->field(u"FileName"_s).asString().compare(u"web"_s, Qt::CaseInsensitive) == 0
            && m_documents->field(u"FilePopis"_s).asString().compare(u"QR"_s, Qt::CaseInsensitive)
                == 0)
            return machine + u"\r\n"_s + m_documents->field(u"FilePath"_s).asString();
    }
    return machine;
}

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

    const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    repUdrzbyProfsPodr.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    repUdrzbyProfsPodr.setMaster(&dm.fftUdrzbyAll, recordKey);
    repUdrzbyPracPodr.setIndexFieldNames(u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    repUdrzbyPracPodr.setMaster(&repUdrzbyProfsPodr, u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    repUdrzbyMatPodr.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    repUdrzbyMatPodr.setMaster(&dm.fftUdrzbyAll, recordKey);

    tblUdrzbyUpg.setIndexName(u"byMDplan"_s);
    tblUdrzbyUpg2.setIndexFieldNames(recordKey);
    tblUdrzbyUpg2.setMaster(&tblUdrzbyUpg, recordKey);
    tblUdrzbyProfsUpg.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    tblUdrzbyProfsUpg.setMaster(&tblUdrzbyUpg, recordKey);
    tblUdrzbyPracUpg.setIndexFieldNames(u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    tblUdrzbyPracUpg.setMaster(&tblUdrzbyProfsUpg, u"IDstroje;IDprof;ProfPC;KodProfs"_s);
    tblUdrzbyMatUpg.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    tblUdrzbyMatUpg.setMaster(&tblUdrzbyUpg, recordKey);
    tblUdrzbyUpgFind.setIndexName(u"byMDplan"_s);
    tblDruhyUdrzbyFind.setIndexName(u"byNazevAsc"_s);
}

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
    tblHlaseni.setFilterText(u"(JeStop=True or JeVystraha=True) and (Vyrizeno=False)"_s);
    tblHlaseni.setFiltered(true);
    tblPlan.setIndexFieldNames(u"EvidCisloStroje;DatumP"_s);
    tblPlan.setFilterText(u"JeVystraha=True"_s);
    tblPlan.setFiltered(true);
    fftPohNastrLookup.setIndexName(u"byPorPoh"_s);
    fftMatCisAll.setIndexName(u"byKodMat"_s);
    int slot = 1;
    for (data::TableDataset *tasks : {&nxUkonyP1, &nxUkonyP2, &nxUkonyP3, &nxUkonyP4, &nxUkonyP5}) {
        tasks->setIndexFieldNames(u"IDprof"_s);
        tasks->setMaster(&fftStroje, u"NazevUdrzba%1"_s.arg(slot++));
    }
}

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
using plan::CopyLookUp;
CopyLookUp name(data::DataModules &modules, const QString &copy,
                const QString &key, const QString &field, const QString &source = u"Nazev"_s,
                int size = 50)
{
    return CopyLookUp(modules, copy, key, {{field, source, FieldType::String, size}});
}

// "Surname First name" of the worker whose number is in the key field.
QVariant workerName(data::DataModules &modules, const QVariant &number)
{
    auto *lookUp = modules.find<TDMLookUp>();
    if (!lookUp || number.isNull())
        return {};
    data::TableDataset &workers = lookUp->fftPracovniciLU;
    if (!workers.isActive())
        workers.open();
    if (!workers.findKey({number}))
        return {};
    return QString(workers[u"Prijmeni"_s].asString() + u' ' + workers[u"Jmeno"_s].asString());
}

QVariant shortDayName(const data::Field &date)
{
    if (date.isNull())
        return {};
    return QLocale().dayName(date.asDateTime().date().dayOfWeek(), QLocale::ShortFormat);
}

void declareAndFill(data::Dataset &dataset, std::vector<CopyLookUp> lookUps,
                    std::function<void(data::Dataset &)> more = {})
{
    for (const CopyLookUp &lookUp : lookUps)
        lookUp.declare(dataset);
    dataset.events.onCalcFields = [lookUps = std::move(lookUps),
                                   more = std::move(more)](data::Dataset &row) {
        for (const CopyLookUp &lookUp : lookUps)
            lookUp.fill(row);
        if (more)
            more(row);
    };
}

} // namespace

void TDMrep::setUpMachineCalculations()
{
    data::DataModules &m = modules();
    plan::addDiagnosticDueFields(fftStrojeAll);
    fftStrojeAll.addCalculatedField(u"QRurl"_s, FieldType::String, 270);
    declareAndFill(
        fftStrojeAll,
        {name(m, u"fftStrojeLU"_s, u"PripojenK"_s, u"PripojenKjine"_s, u"JineEvidCislo"_s, 15),
         name(m, u"fftBodyOdstavkyLU"_s, u"BodOdstavky"_s, u"BodOdstavkyNazevLookUp"_s),
         name(m, u"fftNaklStrediskaLU"_s, u"NaklStredisko"_s, u"NaklStredNazevLookup"_s),
         name(m, u"nxCisDrPnastrLU"_s, u"KodStav"_s, u"NazevStavLookUp"_s),
         CopyLookUp(m, u"nxPohNastrLU"_s, u"PorPohybu"_s,
                    {{u"KdoPohybLookUp"_s, u"Kdo"_s, FieldType::String, 30},
                     {u"PopisPohybuLookUp"_s, u"Popis"_s, FieldType::String, 255}})},
        [this](data::Dataset &machine) {
            plan::calcDiagnosticDue(machine);
            machine[u"QRurl"_s] = qrText(machine[u"EvidCislo"_s].asString());
        });

    std::vector<CopyLookUp> cards{
        CopyLookUp(m, u"nxCisTPMobsluhaLU"_s, u"TydPlanOBSL"_s,
                   {{u"TydObslPopislookUp"_s, u"Popis"_s, FieldType::String, 255},
                    {u"TydObslNadpislookUp"_s, u"Nadpis"_s, FieldType::String, 100}}),
        CopyLookUp(m, u"nxCisTPMobsluhaLU"_s, u"DenPlanOBSL"_s,
                   {{u"DenObslPopislookUp"_s, u"Popis"_s, FieldType::String, 255},
                    {u"DenObslNadpislookUp"_s, u"Nadpis"_s, FieldType::String, 100}}),
        name(m, u"fftUmisteniLU"_s, u"Umisteni"_s, u"UmisteniNazevLookUp"_s),
        name(m, u"fftNaklStrediskaLU"_s, u"NaklStredisko"_s, u"NaklStredNazevLookup"_s),
        name(m, u"fftBodyOdstavkyLU"_s, u"BodOdstavky"_s, u"BodOdstavkyNazevLookUp"_s),
        name(m, u"nxRizikaLU"_s, u"Riziko"_s, u"RizikoPopisLookUp"_s, u"Popis"_s, 255),
    };
    for (int i = 1; i <= 4; ++i)
        cards.push_back(name(m, u"nxTyp%1"_s.arg(i), u"Typ%1"_s.arg(i), u"Typ%1NazevLookUp"_s.arg(i)));
    for (int i = 1; i <= 5; ++i) {
        cards.emplace_back(m, u"fftStupneUdrzbyLU"_s, u"NazevUdrzba%1"_s.arg(i),
                           std::vector<CopyLookUp::Copied>{
                               {u"TrvaniU%1LookUp"_s.arg(i), u"ImplHodin"_s, FieldType::Float},
                               {u"HlasitU%1LookUp"_s.arg(i), u"DniPred"_s, FieldType::Integer},
                               {u"PopisU%1LookUp"_s.arg(i), u"Popis"_s, FieldType::Memo},
                               {u"PopisPripU%1LookUp"_s.arg(i), u"PopisPriprava"_s,
                                FieldType::Memo}});
    }
    fftStroje.addCalculatedField(u"DalsiP1calc"_s, FieldType::DateTime);
    fftStroje.addCalculatedField(u"ZodOsobaSafetyCalc"_s, FieldType::String, 61);
    fftStroje.addCalculatedField(u"ZodOsobaStrojCalc"_s, FieldType::String, 61);
    declareAndFill(fftStroje, std::move(cards), [&m](data::Dataset &machine) {
        const QDateTime last = machine[u"DatumUdrzba1"_s].asDateTime();
        machine[u"DalsiP1calc"_s] = last.isValid() && last.date() > QDate(1899, 12, 30)
            ? QVariant(last.addDays(machine[u"Interval1"_s].asInt()))
            : QVariant();
        machine[u"ZodOsobaSafetyCalc"_s] = workerName(m, machine[u"ZodOsobaSafety"_s].value());
        machine[u"ZodOsobaStrojCalc"_s] = workerName(m, machine[u"ZodOsobaStroj"_s].value());
    });
}

void TDMrep::setUpMaintenanceCalculations()
{
    data::DataModules &m = modules();
    for (data::TableDataset *records : {&fftUdrzbyAll, &fftUdrzbyAll2}) {
        records->addCalculatedField(u"CelkNakladyCalc"_s, FieldType::Currency);
        records->events.onCalcFields = [](data::Dataset &record) {
            record[u"CelkNakladyCalc"_s].setValue(tdm::costSum(record, tdm::costFields()));
        };
    }
    fftUdrzbyManazerU.addCalculatedField(u"DenCalc"_s, FieldType::String, 7);
    declareAndFill(fftUdrzbyManazerU,
                   {name(m, u"fftStupneUdrzbyLU"_s, u"DruhUdrzby"_s, u"PopisUdrLookUp"_s,
                         u"Popis"_s, 255)},
                   [](data::Dataset &record) {
                       record[u"DenCalc"_s] = shortDayName(record[u"Datum"_s]);
                   });
    fftPlanManazerU.addCalculatedField(u"calcDen"_s, FieldType::String, 7);
    declareAndFill(fftPlanManazerU,
                   // IDprofPopis is a column of the plan row itself.
                   {name(m, u"fftStupneUdrzbyLU"_s, u"DruhUdrzby"_s, u"TypUdrLookUp"_s,
                         u"TypUdr"_s, 12)},
                   [](data::Dataset &row) { row[u"calcDen"_s] = shortDayName(row[u"DatumP"_s]); });
    declareAndFill(repUdrzbyProfsPodr, {name(m, u"nxProfeseLU"_s, u"KodProfs"_s,
                                             u"ProfsNazevLookUp"_s, u"NazevProfs"_s)});
    declareAndFill(repUdrzbyPracPodr,
                   {CopyLookUp(m, u"fftPracovniciLU"_s, u"OsobniCislo"_s,
                               {{u"JmenoLookUp"_s, u"Jmeno"_s, FieldType::String, 30},
                                {u"PrijmeniLookUp"_s, u"Prijmeni"_s, FieldType::String, 30}})});
    declareAndFill(repUdrzbyMatPodr, {name(m, u"fftMatCisLU"_s, u"KodMat"_s,
                                           u"NazevMatLookUp"_s, u"NazevMat"_s, 100)});
}

} // namespace core::modules
