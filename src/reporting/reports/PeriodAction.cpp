/*
 * Holds the fixed tables that tell the print dialog what each button does to which list. The main
 * table has one row per button, and a second one maps a few buttons to further lists. Both are
 * built on first use and stay unchanged until the program ends, so the references and pointers
 * handed out may be kept. ParamTisk reads the rows and carries them out; nothing is filtered here.
 */
#include "reporting/reports/PeriodAction.h"

#include <map>

namespace reporting {

using namespace Qt::StringLiterals;

namespace {

using Route = PeriodAction::Route;
using All = PeriodAction::All;

// Read when table() first runs, so all23() must not be called from the initialisation of another
// file's globals.
const QString notSkipped = u"JeVynech = false"_s;

// The values are positional and follow the member order of PeriodAction: name, dataset, route,
// dateField, extra, all, allFilter, index, joinCurrent, machineField. A member inserted in the
// middle would shift every row.
std::vector<PeriodAction> table()
{
    // Rows may share a list and differ in one value: btnArchivU and btnUdrzbyA both filter
    // DMarchiv.fftUdrzbyA, yet for the whole time the first switches filtering off and the second
    // keeps it. btnPP and btnSouhrnPP split the plan by JeDoSouhrnPP. The empty extra of
    // btnUdrPrac and btnUdrPracBrixom is filled in by ParamTisk, which knows these two by name, so
    // renaming them here alone would lose their worker condition.
    return {
        {u"btnPlanAll"_s, u"DM.fftPlan"_s, Route::Plan, u"DatumP"_s, notSkipped, All::Keep, {}, u"byReportPlan"_s, true},
        {u"btnPlan1stroj"_s, u"DM.fftPlan"_s, Route::Plan, u"DatumP"_s, notSkipped, All::Filter, notSkipped, u"byReportPlan"_s, false, u"EvidCisloStroje"_s},
        {u"btnPlanS"_s, u"DM.PlanDetailRep"_s, Route::Direct, u"DatumP"_s, notSkipped, All::Filter, notSkipped, {}, false},
        {u"btnPlanPrac"_s, u"DM2.PlanPracStat"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnPlanProfs"_s, u"DM2.PlanProfsStat"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnPlanMat"_s, u"DM2.PlanMatStat"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnUdrzby"_s, u"DM.fftUdrzbyAll"_s, Route::Udrzby, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnSudrzby"_s, u"DM.fftUdrzby"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, true},
        {u"btnPlanOdst"_s, u"DM.fftPlanOdstavky"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnUdrPrac"_s, u"DM2.UdrzbyPracStat"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnUdrPracBrixom"_s, u"DM2.UdrzbyPracStat"_s, Route::Direct, u"Datum"_s, {}, All::Today, {}, {}, false},
        {u"btnUdrMat"_s, u"DM2.UdrzbyMatStat"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
        {u"btnUdrOpravy"_s, u"DM.fftUdrzbyAll"_s, Route::Udrzby, u"Datum"_s, u"TypUdr = 'Oprava'"_s, All::Filter, u"TypUdr = 'Oprava'"_s, {}, false},
        {u"btnPP"_s, u"DM.fftPlan"_s, Route::Plan, u"DatumP"_s, u"JeVynech = false AND JeDoSouhrnPP = false"_s, All::Filter, u"JeVynech = false AND JeDoSouhrnPP = false"_s, u"byReportPlan"_s, false},
        {u"btnSouhrnPP"_s, u"DM.fftPlan"_s, Route::Plan, u"DatumP"_s, u"JeVynech = false AND JeDoSouhrnPP = true"_s, All::Filter, u"JeVynech = false AND JeDoSouhrnPP = true"_s, u"bySouhrnPP"_s, false},
        {u"btnTopTen"_s, u"DMrep.fftUdrzbyAll2"_s, Route::Direct, u"Datum"_s, {}, All::Unfilter, {}, {}, true},
        {u"btnArchivU"_s, u"DMarchiv.fftUdrzbyA"_s, Route::Direct, u"Datum"_s, {}, All::Unfilter, {}, {}, false},
        {u"btnKontrBRC1"_s, u"DMdiag.fftUdrzbyAll"_s, Route::Direct, u"Datum"_s, {}, All::Unfilter, {}, {}, false},
        {u"btnKontrBRC2"_s, u"DMdiag.fftDotazBRCall"_s, Route::Direct, u"Datum"_s, {}, All::Unfilter, {}, {}, false},
        {u"btnObj"_s, u"frmTisky.nxObjH"_s, Route::Direct, u"DatVyst"_s, u"JeSchvaleno = true"_s, All::Unfilter, {}, {}, false},
        {u"btnObecnyVyber"_s, {}, Route::None, {}, {}, All::Keep, {}, {}, false},
        {u"btnManazerU"_s, u"DMrep.fftPlanManazerU"_s, Route::Direct, u"DatumP"_s, notSkipped, All::Filter, notSkipped, u"byRepManazer"_s, false},
        {u"btnUdrzbyA"_s, u"DMarchiv.fftUdrzbyA"_s, Route::Direct, u"Datum"_s, {}, All::Keep, {}, {}, false},
    };
}

} // namespace

// The row order is also the order in which ParamTisk lists the visible buttons.
const std::vector<PeriodAction> &PeriodAction::all23()
{
    static const std::vector<PeriodAction> actions = table();
    return actions;
}

// Gives an empty list, not an error, for a button without companions, so callers can loop over the
// result directly.
const std::vector<PeriodAction> &PeriodAction::companionsOf(const QString &name)
{
    static const std::vector<PeriodAction> none;
    // A companion repeats its button's name but has its own fields: for machine 7 the plan
    // compares EvidCisloStroje = '7' and its companion IDstroje = '7'. These rows use the Direct
    // route, so they need no record filter callback.
    static const std::map<QString, std::vector<PeriodAction>> companions{
        {u"btnPlanAll"_s, {{u"btnPlanAll"_s, u"DM.PlanProfsDatum"_s, Route::Direct, u"Datum"_s, {}, All::Unfilter, {}, {}, false}}},
        {u"btnPlan1stroj"_s,
         {{u"btnPlan1stroj"_s, u"DM.PlanProfsDatum"_s, Route::Direct, u"Datum"_s, u"JeVyb = true"_s, All::Filter,
           u"JeVyb = true"_s, {}, false, u"IDstroje"_s}}},
        {u"btnManazerU"_s,
         {{u"btnManazerU"_s, u"DMrep.fftUdrzbyManazerU"_s, Route::Direct, u"Datum"_s, {}, All::Unfilter, {},
           u"byRepManazer"_s, false}}},
    };
    const auto it = companions.find(name);
    return it == companions.end() ? none : it->second;
}

// Compares the exact name, case included, and gives null for an unknown one; callers must test for
// that.
const PeriodAction *PeriodAction::find(const QString &name)
{
    for (const PeriodAction &a : all23())
        if (a.name == name)
            return &a;
    return nullptr;
}

} // namespace reporting
