#include "core/modules/TDMplan.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/MachineDiagnostics.h"
#include "core/modules/plan/PlanRowRules.h"

namespace core::modules {

using plan::PlanRowRules;

TDMplan::TDMplan(data::DataModules &modules)
    : DataModule(modules)
{
    fftStroje.setIndexName(u"byEvidCisloAsc"_s);
    plan::addDiagnosticDueFields(fftStroje);
    fftStroje.events.onCalcFields = [](data::Dataset &machine) {
        plan::calcDiagnosticDue(machine);
    };
    setUpPlanCursors();
    setUpSavedAttributes();
}

TDMplan::~TDMplan() = default;

void TDMplan::setUpPlanCursors()
{
    fftPlan.setIndexName(u"byDatum"_s);
    fftPlanOld.setIndexName(u"byDatum"_s);
    m_rowRules.push_back(std::make_unique<PlanRowRules>(
        fftPlan, modules(), PlanRowRules::Options{.reportModule = true}));
    for (data::TableDataset *plan : {&RVplan, &fftPlanOld, &RVplanOld})
        m_rowRules.push_back(
            std::make_unique<PlanRowRules>(*plan, modules(), PlanRowRules::Options{}));

    fftPlanDetail.setIndexName(u"byEvidCislo&Datum"_s);
    tblPlanDetailDGP.setIndexName(u"byEvidCisloStrojeDes"_s);
    for (data::TableDataset *detail : {&fftPlanDetail, &tblPlanDetailDGP}) {
        detail->setMaster(&fftStroje, u"EvidCislo"_s);
        detail->setFilterText(u"[JeVynech] = false"_s);
        detail->setFiltered(true);
    }
    tblPlanDetailDel.setIndexFieldNames(u"EvidCisloStroje"_s);
    tblPlanDetailDel.setMaster(&modules().get<TDM>().fftStroje, u"EvidCislo"_s);
    // The main module's further series follow this module's machine.
    modules().get<TDM>().nxStrojeRadyStup.setMaster(&fftStroje, u"EvidCislo"_s);
    tblPlanNapln.setIndexName(u"byDatum"_s);
}

void TDMplan::setUpSavedAttributes()
{
    using data::FieldType;
    RxMemPlan.declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    RxMemPlan.declareField(u"DruhUdrzby"_s, FieldType::String, 25);
    RxMemPlan.declareField(u"PC"_s, FieldType::Word32);
    RxMemPlan.declareField(u"DatumRef"_s, FieldType::DateTime);
    RxMemPlan.declareField(u"EventType"_s, FieldType::Byte);
    RxMemPlan.declareField(u"Options"_s, FieldType::Byte);
    RxMemPlan.declareField(u"Caption"_s, FieldType::String, 50);
    RxMemPlan.declareField(u"LabelColor"_s, FieldType::Integer);
    RxMemPlan.declareField(u"Message"_s, FieldType::String, 255);
    RxMemPlan.declareField(u"DatumStart"_s, FieldType::DateTime);
    RxMemPlan.declareField(u"DatumFinish"_s, FieldType::DateTime);
    RxMemPlan.declareField(u"Prior"_s, FieldType::String, 3);
    RxMemPlan.declareField(u"UisTiskPP"_s, FieldType::Int16);
    RxMemPlan.setIndexFieldNames(u"EvidCisloStroje;DruhUdrzby;PC"_s);
}

} // namespace core::modules
