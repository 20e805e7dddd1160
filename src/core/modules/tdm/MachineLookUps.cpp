/*
 * Adds the display fields to the machine cursor in the constructor: codes are resolved by look-up
 * fields, while responsible persons and weekdays are calculated fields that calculate has to fill.
 * MachineRules calls it from the cursor's onCalcFields, so it works on the row being calculated.
 */
#include "core/modules/tdm/MachineLookUps.h"

#include "core/modules/TDM.h"

#include <QLocale>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::FieldType;

namespace {

constexpr int steppedSlots = 5;
constexpr int machineTypes = 4;

} // namespace

MachineLookUps::MachineLookUps(TDM &dm)
    : m_sources(dm.context())
{
    data::TableDataset &machines = dm.fftStroje;
    using Spec = LookupSources::Spec;
    const FieldType text = FieldType::String;
    // PripojenKNazev reads the machines table itself, but through a cursor of m_sources, so
    // finding the other machine does not move fftStroje.
    const Spec lookUps[] = {
        {u"NazevSkModLookUp"_s, text, 40, u"SkMod"_s, u"byDefault"_s, u"SkMod"_s, u"NazevSkMod"_s},
        {u"NaklStredNazevLookup"_s, text, 100, u"NaklStrediska"_s, u"byKod"_s, u"NaklStredisko"_s,
         u"Nazev"_s},
        {u"BodOdstavkyNazevLookUp"_s, text, 100, u"BodyOdstavky"_s, u"byKod"_s, u"BodOdstavky"_s,
         u"Nazev"_s},
        {u"UmisteniNazevLookUp"_s, text, 100, u"Umisteni"_s, u"byKod"_s, u"Umisteni"_s, u"Nazev"_s},
        {u"RizikoPopisLookUp"_s, text, 100, u"Rizika"_s, u"byKod"_s, u"Riziko"_s, u"Popis"_s},
        {u"PripojenKNazev"_s, text, 50, u"Stroje"_s, u"byEvidCisloAsc"_s, u"PripojenK"_s,
         u"Nazev"_s},
        {u"KodStavNazevLookUp"_s, text, 40, u"CisDrPnastr"_s, u"byDefault"_s, u"KodStav"_s,
         u"Nazev"_s},
    };
    for (const Spec &spec : lookUps)
        m_sources.addLookup(machines, spec);
    // One name serves as table and key field: for n = 2, Typ2NazevLookUp takes Nazev from table
    // Typ2 by the machine's Typ2.
    for (int n = 1; n <= machineTypes; ++n) {
        const QString type = u"Typ%1"_s.arg(n);
        m_sources.addLookup(
            machines,
            {type + u"NazevLookUp"_s, FieldType::String, 100, type, u"byTyp"_s, type, u"Nazev"_s});
    }
    machines.addCalculatedField(u"ZodOsobaStrojCalc"_s, FieldType::String, 36);
    machines.addCalculatedField(u"ZodOsobaSafetyCalc"_s, FieldType::String, 36);
    for (int n = 1; n <= steppedSlots; ++n)
        machines.addCalculatedField(u"Udr%1DenCalc"_s.arg(n), FieldType::String, 10);
}

void MachineLookUps::calculate(data::Dataset &machine)
{
    machine[u"ZodOsobaStrojCalc"_s] = m_sources.workerName(machine[u"ZodOsobaStroj"_s].value());
    machine[u"ZodOsobaSafetyCalc"_s] = m_sources.workerName(machine[u"ZodOsobaSafety"_s].value());
    for (int n = 1; n <= steppedSlots; ++n) {
        // A slot without a valid date gets an empty text; otherwise the short day name follows the
        // default locale, as Mon in English.
        const QDate day = machine[u"DatumUdrzba%1"_s.arg(n)].asDate();
        machine[u"Udr%1DenCalc"_s.arg(n)] =
            day.isValid() ? QLocale().toString(day, u"ddd"_s) : QString();
    }
}

} // namespace core::modules::tdm
