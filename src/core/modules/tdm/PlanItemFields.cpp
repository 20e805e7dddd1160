/*
 * Declares the calculated and looked-up fields once, at construction, and leaves their filling to
 * the datasets. Lookups are described by specs handed to m_sources; calculated fields are filled
 * in onCalcFields. The plan and the current machine's plan share one date handler, which tells
 * them apart by the fields addDateFields gave them, so the declarations and the handler must be
 * changed together.
 */
#include "core/modules/tdm/PlanItemFields.h"

#include "core/modules/TDM.h"

#include <QLocale>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;
using Spec = LookupSources::Spec;

namespace {

const QString workers = u"Pracovnici"_s;
const QString workerOrder = u"byOsobniCislo"_s;

void addAll(LookupSources &sources, Dataset &dataset, std::initializer_list<Spec> specs)
{
    for (const Spec &spec : specs)
        sources.addLookup(dataset, spec);
}

} // namespace

PlanItemFields::PlanItemFields(TDM &dm)
    : m_dm(dm)
    , m_sources(dm.context())
{
    setUpPlan();
    setUpResourceForms();
}

// The month flag decides two things: whether calcMesic exists and whether calcDniDo is whole or
// fractional. The date handler reads both back from the row instead of being told.
void PlanItemFields::addDateFields(Dataset &plan, bool month)
{
    // The machine's plan keeps the planned time of day in its days.
    plan.addCalculatedField(u"calcDniDo"_s, month ? FieldType::Integer : FieldType::Float);
    plan.addCalculatedField(u"calcDen"_s, FieldType::String, 10);
    if (month)
        plan.addCalculatedField(u"calcMesic"_s, FieldType::String, 20);
}

void PlanItemFields::setUpPlan()
{
    data::TableDataset &plan = m_dm.fftPlan;
    addDateFields(plan, true);
    addDateFields(m_dm.fftPlanDetail, false);
    plan.addCalculatedField(u"ZodOsobaStrojNazevCalc"_s, FieldType::String, 61);
    plan.addCalculatedField(u"ZodOsobaSafetyNazevCalc"_s, FieldType::String, 61);
    // Each spec names the new field, its type and size, the source and its index, the field of
    // this row that holds the key, and the source field to show.
    addAll(m_sources, plan,
           {{u"PrijmeniZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder,
             u"ZodOsoba"_s, u"Prijmeni"_s},
            {u"JmenoZodOsobyLookUp"_s, FieldType::String, 30, workers, workerOrder, u"ZodOsoba"_s,
             u"Jmeno"_s},
            {u"ZkratkaHlasLookUp"_s, FieldType::String, 30, u"Hlaseni"_s, u"byPorHlas"_s,
             u"PorHlas"_s, u"ZkratkaHlas"_s},
            {u"BodOdstavkyNazevLookUp"_s, FieldType::String, 50, u"BodyOdstavky"_s, u"byKod"_s,
             u"BodOdstavky"_s, u"Nazev"_s},
            {u"UmisteniNazevLookUp"_s, FieldType::String, 50, u"Umisteni"_s, u"byKod"_s,
             u"Umisteni"_s, u"Nazev"_s},
            {u"NaklStrediskoNazevLookUp"_s, FieldType::String, 50, u"NaklStrediska"_s, u"byKod"_s,
             u"NaklStredisko"_s, u"Nazev"_s},
            {u"PartnerNazevCalc"_s, FieldType::String, 80, u"Partneri"_s, u"byKod"_s, u"Partner"_s,
             u"Nazev"_s},
            {u"TypUdrLookUp"_s, FieldType::String, 12, u"StupneUdrzby"_s, u"byNazevAsc"_s,
             u"DruhUdrzby"_s, u"TypUdr"_s}});

    // Counts from the start of today, not from the present moment. With today the 10th, a plan for
    // the 13th gives 3 and one for the 9th gives -1; in the fractional field the 12th at 06:00
    // gives 2.25. A row without a valid date gets empty fields.
    const auto dates = [this](Dataset &row) {
        const QDate day = row[u"DatumP"_s].asDate();
        data::Field &days = row[u"calcDniDo"_s];
        const QDate today = m_dm.context().now().date();
        if (!day.isValid())
            days.clear();
        else if (days.type() == FieldType::Float)
            days = double(today.startOfDay().msecsTo(row[u"DatumP"_s].asDateTime()))
                / 86'400'000.0;
        else
            days = today.daysTo(day);
        row[u"calcDen"_s] = day.isValid() ? QLocale().toString(day, u"ddd"_s) : QString();
        // The current machine's plan has no calcMesic, so a missing field is normal here.
        if (data::Field *month = row.findField(u"calcMesic"_s))
            month->setValue(day.isValid() ? QLocale().monthName(day.month()) : QString());
    };
    plan.events.onCalcFields += [this, dates](Dataset &row) {
        dates(row);
        // The target name is built from the person's field, so ZodOsobaStroj fills
        // ZodOsobaStrojNazevCalc. A renamed field has to keep this pattern.
        for (const QString &person : {u"ZodOsobaStroj"_s, u"ZodOsobaSafety"_s})
            row[person + u"NazevCalc"_s] = m_sources.workerName(row[person].value());
    };
    m_dm.fftPlanDetail.events.onCalcFields += dates;
}

void PlanItemFields::setUpResourceForms()
{
    // Shared by the profession and the worker form, as the rows of both hold KodProfs.
    const Spec profession{u"NazevProfsLookUp"_s, FieldType::String, 50,
                          u"Profese"_s,          u"byDefault"_s,    u"KodProfs"_s,
                          u"NazevProfs"_s};
    m_sources.addLookup(m_dm.fftPlanProfsForm, profession);
    addAll(m_sources, m_dm.fftPlanPracForm,
           {profession,
            {u"PrijmeniLookUp"_s, FieldType::String, 30, workers, workerOrder, u"OsobniCislo"_s,
             u"Prijmeni"_s},
            {u"JmenoLookUp"_s, FieldType::String, 30, workers, workerOrder, u"OsobniCislo"_s,
             u"Jmeno"_s},
            {u"HodSazbaLookUp"_s, FieldType::Currency, 0, workers, workerOrder, u"OsobniCislo"_s,
             u"HodSazba"_s}});
    m_sources.addLookup(m_dm.fftPlanMatForm,
                        {u"NazevMatLookUp"_s, FieldType::String, 100, u"MatCis"_s, u"byKodMat"_s,
                         u"KodMat"_s, u"NazevMat"_s});
}

} // namespace core::modules::tdm
