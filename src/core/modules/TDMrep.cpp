#include "core/modules/TDMrep.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/plan/MachineDiagnostics.h"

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
}

TDMrep::~TDMrep() = default;

void TDMrep::setUpMachines()
{
    for (data::TableDataset *machines : {&fftStrojeAll, &fftStroje, &tblStroje})
        machines->setIndexName(u"byEvidCisloAsc"_s);
    fftStrojeLookUp.setIndexName(u"byEC&PripojenK"_s);
    plan::addDiagnosticDueFields(fftStrojeAll);
    fftStrojeAll.addCalculatedField(u"QRurl"_s, data::FieldType::String, 270);
    fftStrojeAll.events.onCalcFields = [this](data::Dataset &machine) {
        plan::calcDiagnosticDue(machine);
        machine[u"QRurl"_s] = qrText(machine[u"EvidCislo"_s].asString());
    };
    m_documents->setIndexName(u"byEvidCisloStroje"_s);
    // The users allowed on a machine follow this module's machine cursor.
    modules().get<TDM2>().fftStrojeRights.setMaster(&fftStrojeAll, u"EvidCislo"_s);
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

} // namespace core::modules
