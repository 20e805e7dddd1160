/*
 * Sets up the maintenance data module: the constructor gives datasets their sort indexes, links
 * the stock-document datasets to the material rows and builds one rule object per subject. The
 * rule objects work on this module's public datasets through the reference they receive, and most
 * of them also share one lookup-source object. The remaining methods hold almost no logic of their
 * own; they forward to the rule object in charge, so behaviour is changed there.
 */
#include "core/modules/TDM2.h"

#include "core/modules/tdm2/AutomaticIssue.h"
#include "core/modules/tdm2/BreakdownAnalysisRules.h"
#include "core/modules/tdm2/IssuedQuantityRule.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/KindResourceRules.h"
#include "core/modules/tdm2/MachineKindRules.h"
#include "core/modules/tdm2/MachineOperationRules.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdm2/MaterialRules.h"
#include "core/modules/tdm2/PartnerRules.h"
#include "core/modules/tdm2/RecordMaterialRules.h"
#include "core/modules/tdm2/RecordProfessionRules.h"
#include "core/modules/tdm2/RecordTaskRules.h"
#include "core/modules/tdm2/RecordWorkerRules.h"
#include "core/modules/tdm2/RepairTypeRules.h"
#include "core/modules/tdm2/StatisticsCursors.h"
#include "core/modules/tdm2/UserSettingsRules.h"
#include "core/modules/tdm2/WorkingTimeRules.h"

namespace core::modules {

// The datasets are default member initialisers in the header, so they already exist when this body
// runs and can be configured straight away.
TDM2::TDM2(data::DataModules &modules)
    : DataModule(modules)
{
    nxCisPrior.setIndexName(u"byDefault"_s);
    nxCisBezpList.setIndexName(u"byDefault"_s);
    fftCisZavPrVyk.setIndexName(u"byTyp"_s);
    for (data::TableDataset *types : {&fftTyp1, &fftTyp2, &fftTyp3, &fftTyp4})
        types->setIndexName(u"byTyp"_s);
    fftRizika.setIndexName(u"byKod"_s);
    nxRizikaUkony.setIndexName(u"byDefault"_s);
    nxCisTypMod1.setIndexName(u"byDefault"_s);
    // The two cursors on TypOpr1v2, like the two on TypOpr1v2v3, each keep their own index, so a
    // search by the lower level does not disturb the order by TypOpr1.
    nxTypOpr1v2.setIndexName(u"byTypOpr1"_s);
    nxTypOpr1v2v3.setIndexName(u"byTypOpr1"_s);
    nxTypOpr1v2Find.setIndexName(u"byTypOpr2"_s);
    nxTypOpr1v2v3Find.setIndexName(u"byTypOpr3"_s);
    // Must come before the rule objects below, which receive *m_lookUps by reference.
    m_lookUps = std::make_unique<tdm::LookupSources>(context());
    m_materials = std::make_unique<tdm2::MaterialRules>(*this, *m_lookUps);
    m_userSettings = std::make_unique<tdm2::UserSettingsRules>(*this, *m_lookUps);
    m_analyses = std::make_unique<tdm2::BreakdownAnalysisRules>(*this, *m_lookUps);
    m_statistics = std::make_unique<tdm2::StatisticsCursors>(*this, *m_lookUps);
    m_operations = std::make_unique<tdm2::MachineOperationRules>(*this, *m_lookUps);
    m_partners = std::make_unique<tdm2::PartnerRules>(*this, *m_lookUps);
    m_repairTypes = std::make_unique<tdm2::RepairTypeRules>(*this, *m_lookUps);

    for (data::TableDataset *time : {&nxPracDispCas, &tblPracDispCas, &tblPracDispCasKontrola,
                                     &nxTeamDispCas, &nxTeamDispCasVzory, &nxCisTeam})
        time->setIndexName(u"byDefault"_s);
    fftKalVyj.setIndexName(u"byDatum"_s);
    nxPlanOdstavLin.setIndexName(u"byBodOdstavky"_s);
    nxPlanOdstavLinA.setIndexName(u"byBodOdstavky"_s);
    m_workingTime = std::make_unique<tdm2::WorkingTimeRules>(*this);

    m_kindResources = std::make_unique<tdm2::KindResourceRules>(*this, *m_lookUps);
    m_machineKinds = std::make_unique<tdm2::MachineKindRules>(*this, *m_lookUps);
    m_recordProfessions = std::make_unique<tdm2::RecordProfessionRules>(*this, *m_lookUps);
    m_recordWorkers = std::make_unique<tdm2::RecordWorkerRules>(*this, *m_lookUps);
    m_recordMaterial = std::make_unique<tdm2::RecordMaterialRules>(*this, *m_lookUps);
    m_recordTasks = std::make_unique<tdm2::RecordTaskRules>(*this, *m_lookUps);

    tblSklDokR.setIndexFieldNames(u"CDokl;KodPol"_s);
    // Index and master fields pair up by position: a material row with CisVyd 120 and KodMat A1
    // selects the rows with CDokl 120 and KodPol A1.
    tblSklDokR.setMaster(&fftUdrzbyMat, u"CisVyd;KodMat"_s);
    tblSklDokHproc.setIndexFieldNames(u"CDokl"_s);
    tblSklDokHproc.setMaster(&fftUdrzbyMat, u"CisVyd"_s);
    tblSklDokRproc.setIndexFieldNames(u"CDokl;Zn;Sklad"_s);
    // Chained to the header rather than to the material row: fftUdrzbyMat selects the header by
    // CisVyd, and the header then selects all its rows.
    tblSklDokRproc.setMaster(&tblSklDokHproc, u"CDokl;Zn;Sklad"_s);
    m_issue = std::make_unique<tdm2::AutomaticIssue>(*this);
    // Takes a reference to *m_issue, so it is built after it; the member order in the header also
    // destroys it first.
    m_issuedQuantity = std::make_unique<tdm2::IssuedQuantityRule>(*this, *m_issue);
}

// Defaulted here because the header only forward-declares the rule types, and unique_ptr needs
// them complete to delete them.
TDM2::~TDM2() = default;

void TDM2::setMaterialCodeSource(tdm2::MaterialCodeSource *source)
{
    m_materials->setCodeSource(source);
}

void TDM2::setSubMachinesShown(std::function<bool()> shown)
{
    m_partners->setSubMachinesShown(std::move(shown));
}

bool TDM2::VyberSklad()
{
    return m_issue->VyberSklad();
}

bool TDM2::VydejkaPriZapisuUdr()
{
    return m_issue->issue({});
}

bool TDM2::VydejkaPriZapisuUdrSklad(const QString &vSklad)
{
    return m_issue->issue(vSklad);
}

void TDM2::setStorePicker(tdm2::StorePicker *picker)
{
    m_issue->setStorePicker(picker);
}

void TDM2::setIssueForm(tdm2::IssueForm *form)
{
    m_issue->setIssueForm(form);
}

tdm2::IssueForm *TDM2::issueForm() const
{
    return m_issue->issueForm();
}

tdm2::MaintenanceScreens &TDM2::screens() const
{
    // The pointer is read on each call and is not owned, so a plugged object must be unplugged
    // with nullptr before it dies; callers get a usable reference either way.
    return m_screens ? *m_screens : tdm2::MaintenanceScreens::inactive();
}

void TDM2::narrowLevel2(const QVariant &typ1)
{
    m_repairTypes->narrowLevel2(typ1);
}

void TDM2::narrowLevel3(const QVariant &typ1, const QVariant &typ2)
{
    m_repairTypes->narrowLevel3(typ1, typ2);
}

void TDM2::requirePlanOdstavekRight()
{
    m_workingTime->requirePlanRight();
}

} // namespace core::modules
