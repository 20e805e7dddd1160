#include "core/modules/TDMplan.h"

#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/SqlNames.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/HoursToMinutes.h"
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
    setUpResources();
    setUpResourceQueries();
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
    tblPlanNapln.setIndexName(u"byDatum"_s);
    tblPlanFixDat.setFilterText(u"[JeVynech] = false"_s);
    tblPlanFixDat.setFiltered(true);
}

namespace {

const QString planKey = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString resourceKey = u"IDstroje;IDprof;ProfPC"_s;
const QString professionKey = u"IDstroje;IDprof;ProfPC;KodProfs"_s;
const QString materialKey = u"IDstroje;IDprof;ProfPC;KodMat;KodModul"_s;

void follow(data::TableDataset &rows, const QString &order, data::Dataset &master,
            const QString &masterFields)
{
    rows.setIndexFieldNames(order);
    rows.setMaster(&master, masterFields);
}

void notFixed(data::TableDataset &rows)
{
    rows.setFilterText(u"JeFixObs = False"_s);
    rows.setFiltered(true);
}

} // namespace

void TDMplan::setUpResources()
{
    const struct
    {
        data::TableDataset &professions, &workers, &material;
        data::Dataset &plan;
        const QString &professionOrder;
    } families[] = {
        {fftPlanProfs, fftPlanPrac, fftPlanMat, fftPlan, professionKey},
        {fftPlanProfsNapln, fftPlanPracNapln, fftPlanMatNapln, tblPlanNapln, professionKey},
        {tblPlanProfs, tblPlanPrac, tblPlanMat, tblPlanFixDat, resourceKey},
    };
    for (const auto &family : families) {
        follow(family.professions, family.professionOrder, family.plan, planKey);
        follow(family.workers, professionKey, family.professions, professionKey);
        follow(family.material, resourceKey, family.plan, planKey);
    }
    fftPlanProfsAll.setIndexFieldNames(professionKey);
    fftPlanPracAll.setIndexFieldNames(professionKey);
    fftPlanMatAll.setIndexFieldNames(materialKey);
    for (data::TableDataset *resources : {&fftPlanProfs, &fftPlanPrac, &fftPlanProfsAll, &fftPlanPracAll})
        plan::addHoursToMinutes(*resources);

    data::TableDataset &mainMachine = modules().get<TDM>().fftStroje;
    for (data::TableDataset *rows : {&tblPlanProfsDel, &tblPlanPracDel, &tblPlanMatDel})
        follow(*rows, u"IDstroje"_s, mainMachine, u"EvidCislo"_s);
    for (data::TableDataset *rows : {&tblPlanProfsDel2, &tblPlanMatDel2}) {
        follow(*rows, u"IDstroje"_s, fftStroje, u"EvidCislo"_s);
        notFixed(*rows);
    }
    tblPlanProfsDelAll.setIndexFieldNames(professionKey);
    tblPlanMatDelAll.setIndexFieldNames(materialKey);
    notFixed(tblPlanProfsDelAll);
    notFixed(tblPlanMatDelAll);
}

void TDMplan::setUpResourceQueries()
{
    const db::Dialect &dialect = context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    qPlan.setSql(u"SELECT * FROM %1 WHERE %2 = :vEvidCislo AND %3 = :vNe AND %4 = :vNe"_s.arg(
        id(u"Plan"_s), id(u"EvidCisloStroje"_s), id(u"JeFixObs"_s), id(u"JeVynech"_s)));
    qPlan.setParam(u"vNe"_s, false);
    for (data::QueryDataset *resources : {&qPlanProfs, &qPlanMat}) {
        const schema::TableDef &table =
            context().table(resources == &qPlanProfs ? u"PlanProfs"_s : u"PlanMat"_s);
        QStringList columns{id(schema::sqlnames::rowId)};
        for (const schema::FieldDef &field : table.fields)
            columns.append(id(field.name));
        resources->setSql(
            u"SELECT %1 FROM %2 WHERE %3 = :EvidCisloStroje AND %4 = :DruhUdrzby AND %5 = :PC"_s
                .arg(columns.join(u", "_s), id(table.name), id(u"IDstroje"_s), id(u"IDprof"_s),
                     id(u"ProfPC"_s)));
        resources->setUpdateTable(table);
        resources->setMaster(&qPlan, {});
    }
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
