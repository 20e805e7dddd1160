/*
 * Adds the looked-up names, notes and flags to three tables: products with tools, tools with
 * machines, and the deployment plan. The constructor registers every field with m_sources, and the
 * values then come from the source tables by the codes in each row. Nothing is stored in the three
 * tables themselves.
 */
#include "core/modules/tdmdiag/DeploymentPlanFields.h"

#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;

namespace {

// Tools and machines are both looked up in this one table, so the same source and index serve
// EvcNastroj, EvcStroj and DemNastr.
const QString machines = u"Stroje"_s;
const QString machineOrder = u"byEvidCisloAsc"_s;
const QString products = u"Vyrobky"_s;
const QString workers = u"Pracovnici"_s;

} // namespace

DeploymentPlanFields::DeploymentPlanFields(TDMdiag &dm)
    : m_sources(dm.context())
{
    // Each entry names the new field, the source table, its index, the key field in this row and
    // the column to show. Here EvcNastroj finds the tool's row, from which five columns are taken.
    m_sources.addLookups(
        dm.nxVyrNastroj,
        {
            {u"NazevNastrojeCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"Nazev"_s},
            {u"KodStavCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"KodStav"_s},
            {u"PripojenKcalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"PripojenK"_s},
            {u"JeVystrahaCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"JeVystraha"_s},
            {u"JeStopCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"JeStop"_s},
            {u"NazevVyrLookUp"_s, products, u"byDefault"_s, u"KodVyr"_s, u"NazVyr"_s},
        });
    // Two lookups into the same table: Nazev found by EvcNastroj is the tool's name, and Nazev
    // found by EvcStroj is the machine's.
    m_sources.addLookups(
        dm.nxNastrStroj,
        {
            {u"NazevNastrojeCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"Nazev"_s},
            {u"NazevStrojeCalc"_s, machines, machineOrder, u"EvcStroj"_s, u"Nazev"_s},
            {u"JeVystrahaStrojCalc"_s, machines, machineOrder, u"EvcStroj"_s, u"JeVystraha"_s},
            {u"JeStopStrojCalc"_s, machines, machineOrder, u"EvcStroj"_s, u"JeStop"_s},
        });
    // A plan row refers to several products and tools at once, so the key field decides whose name
    // appears: KodVyr, DemVyr and KodVyrPred all lead to NazVyr. The last two notes belong to a
    // combination and need a key of several columns, in the order of the source's index.
    m_sources.addLookups(
        dm.nxNasazPlan,
        {
            {u"NazevNastrojeCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"Nazev"_s},
            {u"PoznNastrCalc"_s, machines, machineOrder, u"EvcNastroj"_s, u"Poznamka"_s},
            {u"AktPripojenK"_s, machines, machineOrder, u"EvcNastroj"_s, u"PripojenK"_s},
            {u"AktKodStavNastroje"_s, machines, machineOrder, u"EvcNastroj"_s, u"KodStav"_s},
            {u"NazevStrojeCalc"_s, machines, machineOrder, u"EvcStroj"_s, u"Nazev"_s},
            {u"PoznStrCalc"_s, machines, machineOrder, u"EvcStroj"_s, u"Poznamka"_s},
            {u"NazevDemNastrCalc"_s, machines, machineOrder, u"DemNastr"_s, u"Nazev"_s},
            {u"JmenoZodpOsobyLookUp"_s, workers, u"byOsobniCislo"_s, u"ZodpOsoba"_s, u"Jmeno"_s},
            {u"PrijmeniZodpOsobyLookUp"_s, workers, u"byOsobniCislo"_s, u"ZodpOsoba"_s,
             u"Prijmeni"_s},
            {u"KodProfsLookUp"_s, workers, u"byOsobniCislo"_s, u"ZodpOsoba"_s, u"KodProfs"_s},
            {u"NazevVyrLookUp"_s, products, u"byDefault"_s, u"KodVyr"_s, u"NazVyr"_s},
            {u"PoznVyrCalc"_s, products, u"byDefault"_s, u"KodVyr"_s, u"Pozn"_s},
            {u"NazevDemVyrLookUp"_s, products, u"byDefault"_s, u"DemVyr"_s, u"NazVyr"_s},
            {u"NazevVyrPredLookUp"_s, products, u"byDefault"_s, u"KodVyrPred"_s, u"NazVyr"_s},
            {u"PoznVyrNastrStrCalc"_s, u"VyrNastrojStr"_s, u"byDefault"_s,
             u"KodVyr;EvcNastroj;EvcStroj"_s, u"Pozn"_s},
            {u"PoznNastrStrCalc"_s, u"NastrStroj"_s, u"byDefault"_s, u"EvcNastroj;EvcStroj"_s,
             u"Pozn"_s},
        });
}

} // namespace core::modules::tdmdiag
