#include "core/modules/tdmdiag/WorkerRowFields.h"

#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;

namespace {

const QString machines = u"Stroje"_s;
const QString machineOrder = u"byEvidCisloAsc"_s;
const QString workers = u"Pracovnici"_s;
const QString workerOrder = u"byOsobniCislo"_s;
const QString records = u"Udrzby"_s;
const QString recordOrder = u"byMDplan"_s;
const QString recordKey = u"IDstroje;IDprof;ProfPC"_s;

} // namespace

WorkerRowFields::WorkerRowFields(TDMdiag &dm)
    : m_sources(dm.context())
{
    dm.fftUdrzbyAll.setIndexName(u"byDatumAsc"_s);
    dm.fftUdrzbyProfs.setIndexName(u"byDefault"_s);
    dm.fftUdrzbyProfs.setMaster(&dm.fftUdrzbyAll, u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    dm.fftUdrzbyPra.setIndexName(u"byDefault"_s);
    dm.fftUdrzbyPra.setMaster(&dm.fftUdrzbyProfs, recordKey + u";KodProfs"_s);

    m_sources.addLookups(
        dm.fftUdrzbyPrac,
        {
            {u"JmenoLookUp"_s, workers, workerOrder, u"OsobniCislo"_s, u"Jmeno"_s},
            {u"PrijmeniLookUp"_s, workers, workerOrder, u"OsobniCislo"_s, u"Prijmeni"_s},
            {u"HodSazbaLookUp"_s, workers, workerOrder, u"OsobniCislo"_s, u"HodSazba"_s},
            {u"ProfsNazevLookUp"_s, u"Profese"_s, u"byDefault"_s, u"KodProfs"_s,
             u"NazevProfs"_s},
            {u"NazevStrojeLookUp"_s, machines, machineOrder, u"IDstroje"_s, u"Nazev"_s},
            {u"ZodOsobaSafetyCalc"_s, machines, machineOrder, u"IDstroje"_s,
             u"ZodOsobaSafety"_s},
            {u"ZacatekLookUp"_s, records, recordOrder, recordKey, u"Zacatek"_s},
            {u"KonecLookUp"_s, records, recordOrder, recordKey, u"Konec"_s},
            {u"TypUdrCalc"_s, records, recordOrder, recordKey, u"TypUdr"_s},
            {u"Popis40Calc"_s, records, recordOrder, recordKey, u"Popis40"_s},
        });
    m_sources.addLookups(
        dm.fftDotazBRC,
        {
            {u"StrojNazevLookUp"_s, machines, machineOrder, u"IDstroje"_s, u"Nazev"_s},
            {u"NazevPraceLookUp"_s, u"TypyPrace"_s, u"byDefault"_s, u"TypPr"_s, u"Nazev"_s},
        });
    m_sources.addLookups(
        dm.fftDotazBRCall,
        {
            {u"ZacatekLookUp"_s, records, recordOrder, recordKey, u"Zacatek"_s},
            {u"KonecLookUp"_s, records, recordOrder, recordKey, u"Konec"_s},
        });
}

} // namespace core::modules::tdmdiag
