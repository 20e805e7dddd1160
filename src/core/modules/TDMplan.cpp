/*
 * Sets up the module's cursors once, at construction: sort order, master links, filters, row rules
 * and calculated fields. Most cursors form chains. A machine in fftStroje selects its maintenance
 * kinds, diagnostics and detail plan rows, while a plan row selects its professions and material,
 * and a profession selects its workers. Some deletion cursors instead hang on the machine cursor
 * of the TDM module, so the two machine positions must be kept apart. After construction the links
 * do the work: moving a master changes which rows its followers show.
 */
#include "core/modules/TDMplan.h"

#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/SqlNames.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/HoursToMinutes.h"
#include "core/modules/plan/MachineDiagnostics.h"
#include "core/modules/plan/PlanRowRules.h"
#include "core/modules/tdm2/WeekDayField.h"

namespace core::modules {

using plan::PlanRowRules;

// The cursor members are bound by their initializers in the class before this body runs, so each
// step can name any of them as a master, even one that a later step configures.
TDMplan::TDMplan(data::DataModules &modules)
    : DataModule(modules)
{
    fftStroje.setIndexName(u"byEvidCisloAsc"_s);
    setUpPlanCursors();
    setUpSavedAttributes();
    setUpResources();
    setUpResourceQueries();
    setUpMachineKinds();
    setUpKindsAndShutdowns();
    setUpCalculatedFields();
}

// Defined here rather than in the class because the header only forward-declares PlanRowRules, and
// destroying the unique_ptr elements of m_rowRules needs the complete type.
TDMplan::~TDMplan() = default;

void TDMplan::setUpPlanCursors()
{
    // fftPlan gets no master here, so moving fftStroje does not move it. Code that writes plan
    // rows has to place both cursors itself.
    fftPlan.setIndexName(u"byDatum"_s);
    fftPlanOld.setIndexName(u"byDatum"_s);
    // The rule objects go into m_rowRules so that they live as long as the module. Of the four
    // cursors with rules, fftPlan alone sets reportModule; the other three take the default
    // options.
    m_rowRules.push_back(std::make_unique<PlanRowRules>(
        fftPlan, modules(), PlanRowRules::Options{.reportModule = true}));
    for (data::TableDataset *plan : {&RVplan, &fftPlanOld, &RVplanOld})
        m_rowRules.push_back(
            std::make_unique<PlanRowRules>(*plan, modules(), PlanRowRules::Options{}));

    fftPlanDetail.setIndexName(u"byEvidCislo&Datum"_s);
    tblPlanDetailDGP.setIndexName(u"byEvidCisloStrojeDes"_s);
    // Both cursors show the same rows, those of fftStroje's machine with JeVynech false, and
    // differ in their index.
    for (data::TableDataset *detail : {&fftPlanDetail, &tblPlanDetailDGP}) {
        detail->setMaster(&fftStroje, u"EvidCislo"_s);
        detail->setFilterText(u"[JeVynech] = false"_s);
        detail->setFiltered(true);
    }
    // Unlike the detail cursors above, this one has no filter and follows the TDM module's
    // machine, so it also reaches rows with JeVynech set and is unaffected by moves of this
    // module's fftStroje.
    tblPlanDetailDel.setIndexFieldNames(u"EvidCisloStroje"_s);
    tblPlanDetailDel.setMaster(&modules().get<TDM>().fftStroje, u"EvidCislo"_s);
    // The main module's further series follow this module's machine.
    modules().get<TDM>().nxStrojeRadyStup.setMaster(&fftStroje, u"EvidCislo"_s);
    tblPlanNapln.setIndexName(u"byDatum"_s);
    tblPlanFixDat.setFilterText(u"[JeVynech] = false"_s);
    tblPlanFixDat.setFiltered(true);
}

namespace {

// Link fields pair by position, so the order inside these lists matters: EvidCisloStroje goes with
// IDstroje, DruhUdrzby with IDprof, PC with ProfPC. A plan row (M1, A, 2) therefore selects
// resource rows with IDstroje M1, IDprof A and ProfPC 2. Reordering one list without its partner
// would link the wrong columns.
const QString planKey = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString resourceKey = u"IDstroje;IDprof;ProfPC"_s;
const QString professionKey = u"IDstroje;IDprof;ProfPC;KodProfs"_s;
const QString materialKey = u"IDstroje;IDprof;ProfPC;KodMat;KodModul"_s;

// The leading fields of order must correspond one by one to masterFields. order may be longer:
// with professionKey against planKey the first three fields link and KodProfs just sorts the rows
// within one plan row.
void follow(data::TableDataset &rows, const QString &order, data::Dataset &master,
            const QString &masterFields)
{
    rows.setIndexFieldNames(order);
    rows.setMaster(&master, masterFields);
}

// Sets the cursor's one filter text, replacing any earlier one, so it suits cursors that need no
// other condition.
void notFixed(data::TableDataset &rows)
{
    rows.setFilterText(u"JeFixObs = False"_s);
    rows.setFiltered(true);
}

} // namespace

void TDMplan::setUpResources()
{
    // One row per resource family: its profession, worker and material cursors, the plan cursor
    // that drives them and the sort order of the professions. The members are references, so the
    // loop configures the module's own cursors and copies nothing.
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
        // Workers hang on the profession row, not on the plan row, so they show the workers of the
        // current profession. To reach all workers of a plan row, step through its professions.
        follow(family.workers, professionKey, family.professions, professionKey);
        follow(family.material, resourceKey, family.plan, planKey);
    }
    fftPlanProfsAll.setIndexFieldNames(professionKey);
    fftPlanPracAll.setIndexFieldNames(professionKey);
    fftPlanMatAll.setIndexFieldNames(materialKey);
    // The tblPlanNapln and tblPlanFixDat families are left out, so code using their cursors cannot
    // count on what addHoursToMinutes adds.
    for (data::TableDataset *resources :
         {&fftPlanProfs, &fftPlanPrac, &fftPlanProfsAll, &fftPlanPracAll})
        plan::addHoursToMinutes(*resources);

    data::TableDataset &mainMachine = modules().get<TDM>().fftStroje;
    // These follow the TDM module's machine and have no filter, so rows with JeFixObs set are
    // included. The Del2 pair below follows this module's fftStroje and leaves such rows out.
    for (data::TableDataset *rows : {&tblPlanProfsDel, &tblPlanPracDel, &tblPlanMatDel})
        follow(*rows, u"IDstroje"_s, mainMachine, u"EvidCislo"_s);
    for (data::TableDataset *rows : {&tblPlanProfsDel2, &tblPlanMatDel2}) {
        follow(*rows, u"IDstroje"_s, fftStroje, u"EvidCislo"_s);
        notFixed(*rows);
    }
    // No master is set, so these two span all machines and the JeFixObs filter is their sole
    // restriction. Deleting through them is not limited to the current machine.
    tblPlanProfsDelAll.setIndexFieldNames(professionKey);
    tblPlanMatDelAll.setIndexFieldNames(materialKey);
    notFixed(tblPlanProfsDelAll);
    notFixed(tblPlanMatDelAll);
}

void TDMplan::setUpResourceQueries()
{
    const db::Dialect &dialect = context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    // :vNe appears twice but is bound once, to false, and serves both flags. :vEvidCislo stays
    // unset here, so the caller must supply the machine before opening the query.
    qPlan.setSql(u"SELECT * FROM %1 WHERE %2 = :vEvidCislo AND %3 = :vNe AND %4 = :vNe"_s.arg(
        id(u"Plan"_s), id(u"EvidCisloStroje"_s), id(u"JeFixObs"_s), id(u"JeVynech"_s)));
    qPlan.setParam(u"vNe"_s, false);
    // Both queries are built alike from the schema definition, so a field added to PlanProfs or
    // PlanMat there joins the column list without a change here.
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
        // No link fields are passed; the parameters :EvidCisloStroje, :DruhUdrzby and :PC bear the
        // names of qPlan's key columns instead. Renaming a parameter in the SQL would break that
        // match.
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
    // The same three fields as planKey, so a saved row can be matched to its plan row. They must
    // be among the fields declared above.
    RxMemPlan.setIndexFieldNames(u"EvidCisloStroje;DruhUdrzby;PC"_s);
}

void TDMplan::setUpMachineKinds()
{
    for (data::TableDataset *kinds : {&fftStrojeProf, &nxStrojeProf, &tblStrojeProfDGP})
        follow(*kinds, u"EvidCislostroje"_s, fftStroje, u"EvidCislo"_s);
    nxStrojeProf.setFilterText(u"[TypUdr] = 'Nestupnovita'"_s);
    nxStrojeProf.setFiltered(true);
    // A second cursor on the table of fftStrojeProf, linked by machine and kind, so the current
    // row can be edited without moving the cursor that is being walked.
    follow(StrojeProfOprava, u"EvidCislostroje;IDstupneU"_s, fftStrojeProf,
           u"EvidCislostroje;IDstupneU"_s);
    follow(fftDenikDg, u"EvidCislo"_s, fftStroje, u"EvidCislo"_s);
    follow(nxDGoStavy, u"EvidCislo"_s, fftStroje, u"EvidCislo"_s);
    // Second level of a chain: moving fftStroje changes the states, and the current state then
    // selects its readings by machine and Diagnostika.
    follow(nxDGoOdecty, u"EvidCislo;Diagnostika"_s, nxDGoStavy, u"EvidCislo;Diagnostika"_s);
    tblStrojePropad.setIndexName(u"byEvidCisloAsc"_s);
    tblPlanPropad.setIndexName(u"byEvidCisloStrojeAsc"_s);
    // This pair has its own machine cursor, so walking all machines here leaves fftStroje and its
    // followers where they stand.
    tblPlanPropad.setMaster(&tblStrojePropad, u"EvidCislo"_s);
    fftUdrzbyAll.setIndexName(u"byDatumAsc"_s);
}

void TDMplan::setUpKindsAndShutdowns()
{
    fftStupneUdrzby.setIndexName(u"byNazevAsc"_s);
    // IDprof holds the name of the maintenance kind, not a profession; the profession code is
    // KodProfs. Material links straight to the kind, while workers go through the profession.
    follow(fftStupneUdrzbyProfs, u"IDprof"_s, fftStupneUdrzby, u"Nazev"_s);
    follow(fftStupneUdrzbyPrac, u"IDprof;KodProfs"_s, fftStupneUdrzbyProfs, u"IDprof;KodProfs"_s);
    follow(fftStupneUdrzbyMat, u"IDprof"_s, fftStupneUdrzby, u"Nazev"_s);
    fftPlanOdstavky.setIndexFieldNames(u"Datum"_s);
    nxPlanOdstavLin.setIndexName(u"byBodOdstavky"_s);
}

void TDMplan::setUpCalculatedFields()
{
    using data::FieldType;
    using Spec = tdm::LookupSources::Spec;
    const QString kinds = u"StupneUdrzby"_s;
    const QString kindOrder = u"byNazevAsc"_s;

    // The machine: due diagnostics and the counted hours of its five levels.
    plan::addDiagnosticDueFields(fftStroje);
    // The due fields are added first because this handler fills them. The += adds the handler
    // beside any others on the event.
    fftStroje.events.onCalcFields += [](data::Dataset &machine) {
        plan::calcDiagnosticDue(machine);
    };
    // Each pass adds one field. For level 3 it is NapocHod3LookUp: the kind named in the machine's
    // NazevUdrzba3 is looked up in StupneUdrzby and its NapocHod is returned.
    for (int level = 1; level <= 5; ++level)
        m_lookUps.addLookup(fftStroje,
                            {u"NapocHod%1LookUp"_s.arg(level), FieldType::Time, 0, kinds, kindOrder,
                             u"NazevUdrzba%1"_s.arg(level), u"NapocHod"_s});

    m_lookUps.addLookup(fftStrojeProf,
                        {u"StavDgLookUp"_s, FieldType::Float, 0, u"Stroje"_s, u"byEvidCisloAsc"_s,
                         u"EvidCislostroje"_s, u"StavDg"_s});
    // A Spec reads: new field, type, text length (0 for other types), source table, its index, the
    // key field in this row, and the source field returned. Here the key is IDstupneU; the plan
    // cursors below use DruhUdrzby for the same lookup.
    const Spec kindProperties[] = {
        {u"NapocHodCalc"_s, FieldType::Time, 0, kinds, kindOrder, u"IDstupneU"_s, u"NapocHod"_s},
        {u"KalVyjLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"IDstupneU"_s, u"KalVyj"_s},
        {u"JePlanOdstavkyLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"IDstupneU"_s,
         u"JePlanOdstavek"_s},
        {u"TrvaniMinLookUp"_s, FieldType::Integer, 0, kinds, kindOrder, u"IDstupneU"_s,
         u"TrvaniMin"_s},
        {u"JeLimitLookUp"_s, FieldType::Boolean, 0, kinds, kindOrder, u"IDstupneU"_s, u"JeLimit"_s},
        {u"JakLimitCalc"_s, FieldType::String, 7, kinds, kindOrder, u"IDstupneU"_s, u"JakLimit"_s},
        {u"SpojenyDruhUdrzbyCalc"_s, FieldType::String, 25, kinds, kindOrder, u"IDstupneU"_s,
         u"SpojenyDruhUdrzby"_s},
        {u"FrekvenceCalc"_s, FieldType::String, 10, kinds, kindOrder, u"IDstupneU"_s,
         u"Frekvence"_s},
    };
    for (const Spec &spec : kindProperties)
        m_lookUps.addLookup(fftStrojeProf, spec);

    m_lookUps.addLookup(tblPlanPropad,
                        {u"JePropadCalc"_s, FieldType::Boolean, 0, kinds, kindOrder,
                         u"DruhUdrzby"_s, u"JePropad"_s});
    const Spec fixedDates[] = {
        {u"JeFixDatumCalc"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s,
         u"JeFixDatum"_s},
        {u"KalVyjCalc"_s, FieldType::Boolean, 0, kinds, kindOrder, u"DruhUdrzby"_s, u"KalVyj"_s},
        {u"SpecToleranceProZapisyCalc"_s, FieldType::Integer, 0, kinds, kindOrder, u"DruhUdrzby"_s,
         u"SpecToleranceProZapisy"_s},
        {u"IntervalCalc"_s, FieldType::Integer, 0, kinds, kindOrder, u"DruhUdrzby"_s,
         u"Interval"_s},
    };
    for (const Spec &spec : fixedDates)
        m_lookUps.addLookup(tblPlanFixDat, spec);

    // The shutdown plan's prints name the point and count the days to each date.
    m_lookUps.addLookup(fftPlanOdstavky,
                        {u"BodOdstavkyNazevLookUp"_s, FieldType::String, 50, u"BodyOdstavky"_s,
                         u"byKod"_s, u"BodOdstavky"_s, u"Nazev"_s});
    tdm2::addWeekDayField(fftPlanOdstavky);
    fftPlanOdstavky.addCalculatedField(u"calcDniDo"_s, FieldType::Integer);
    // Counts whole calendar days, ignoring the time of day. With today the 10th, a Datum on the
    // 13th gives 3, today gives 0 and the 8th gives -2. A row without a valid date is cleared,
    // since 0 would read as today.
    fftPlanOdstavky.events.onCalcFields += [this](data::Dataset &row) {
        const QDate day = row[u"Datum"_s].asDate();
        data::Field &days = row[u"calcDniDo"_s];
        if (day.isValid())
            days = context().now().date().daysTo(day);
        else
            days.clear();
    };
}

} // namespace core::modules
