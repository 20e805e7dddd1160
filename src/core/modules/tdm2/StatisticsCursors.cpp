/*
 * Sets the order, the master links and the looked-up names of the cursors behind statistics and
 * registers. All of it happens in the constructor, which keeps no state; afterwards the datasets
 * do the work themselves as their masters move and their rows are calculated. A detail's index
 * fields pair by position with the master's fields, so the order of names in both lists matters.
 */
#include "core/modules/tdm2/StatisticsCursors.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/WeekDayField.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

namespace {

// The three columns that identify one maintenance record; used as an index, as a master link and
// as a lookup key.
const QString recordKey = u"IDstroje;IDprof;ProfPC"_s;

} // namespace

StatisticsCursors::StatisticsCursors(TDM2 &dm, tdm::LookupSources &lookUps)
{
    TDM &main = dm.modules().get<TDM>();
    const QString workers = u"Pracovnici"_s;
    const QString byWorker = u"byOsobniCislo"_s;
    const QString materials = u"MatCis"_s;
    const QString professions = u"Profese"_s;

    // Person, material or profession comes first and the date second, so one resource's rows stand
    // together in date order.
    dm.PlanPracStat.setIndexFieldNames(u"OsobniCislo;Datum"_s);
    dm.PlanMatStat.setIndexFieldNames(u"KodMat;Datum"_s);
    dm.PlanProfsStat.setIndexFieldNames(u"KodProfs;Datum"_s);
    for (data::TableDataset *plan : {&dm.PlanPracStat, &dm.PlanMatStat, &dm.PlanProfsStat})
        addWeekDayField(*plan);
    dm.UdrzbyPracStat.setIndexFieldNames(u"OsobniCislo;Datum"_s);
    dm.PracUdzbyStat.setIndexName(u"byMDplan"_s);
    // Shows the maintenance record that the current worker row belongs to.
    dm.PracUdzbyStat.setMaster(&dm.UdrzbyPracStat, recordKey);
    dm.UdrzbyMatStat.setIndexFieldNames(u"KodMat;Datum"_s);
    dm.repUdrzbyPrac.setIndexFieldNames(recordKey);
    // The field names differ on the two sides: IDstroje pairs with EvidCisloStroje, IDprof with
    // DruhUdrzby, and ProfPC with ProfPC.
    dm.repUdrzbyPrac.setMaster(&main.fftUdrzbyAll, u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);

    for (data::TableDataset *people : {&dm.PlanPracStat, &dm.UdrzbyPracStat, &dm.repUdrzbyPrac})
        lookUps.addLookups(
            *people,
            {{u"JmenoLookUp"_s, workers, byWorker, u"OsobniCislo"_s, u"Jmeno"_s},
             {u"PrijmeniLookUp"_s, workers, byWorker, u"OsobniCislo"_s, u"Prijmeni"_s}});
    // Each entry gives the new field, the source table, its index, the key field in this row and
    // the column to show. The last one needs all three key columns, since a single one does not
    // identify a record in Udrzby.
    lookUps.addLookups(
        dm.UdrzbyPracStat,
        {{u"HodSazbaLookUp"_s, workers, byWorker, u"OsobniCislo"_s, u"HodSazba"_s},
         {u"ProfsNazevLookUp"_s, professions, u"byDefault"_s, u"KodProfs"_s, u"NazevProfs"_s},
         {u"NaklStredNazevCalc"_s, u"NaklStrediska"_s, u"byKod"_s, u"NaklStredisko"_s, u"Nazev"_s},
         {u"Str05calc"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"IDstroje"_s, u"Str05"_s},
         {u"Str01calc"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"IDstroje"_s, u"Str01"_s},
         {u"JineEvidCisloCalc"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"IDstroje"_s,
          u"JineEvidCislo"_s},
         {u"Popis40Calc"_s, u"Udrzby"_s, u"byMDplan"_s, recordKey, u"Popis40"_s}});
    lookUps.addLookups(
        dm.PlanMatStat,
        {{u"NazevMatLookUp"_s, materials, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
         {u"CenaMatLookUp"_s, materials, u"byKodMat"_s, u"KodMat"_s, u"Cena"_s},
         {u"MnozstviMatLookUp"_s, materials, u"byKodMat"_s, u"KodMat"_s, u"Mnozstvi"_s}});
    lookUps.addLookups(
        dm.UdrzbyMatStat,
        {{u"NazevMatLookUp"_s, materials, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s}});
    lookUps.addLookups(
        dm.PlanProfsStat,
        {{u"NazevProfeseLookUp"_s, professions, u"byDefault"_s, u"KodProfs"_s, u"NazevProfs"_s},
         {u"HodSazbaLookUp"_s, professions, u"byDefault"_s, u"KodProfs"_s, u"HodSazba"_s}});

    dm.tblUdrzbyPC.setIndexName(u"byDatumAsc"_s);
    const QString recordFields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    // Professions, material and the third detail all follow the same current record of
    // tblUdrzbyPC.
    for (data::TableDataset *detail : {&dm.tblUdrzbyProfs, &dm.tblUdrzbyMat, &dm.tblDokProvUdr}) {
        detail->setIndexName(u"byDefault"_s);
        detail->setMaster(&dm.tblUdrzbyPC, recordFields);
    }
    // Workers follow the profession row of the record.
    dm.tblUdrzbyPrac.setIndexName(u"byDefault"_s);
    // The link adds KodProfs, so moving in tblUdrzbyPC moves the professions, and the current
    // profession then selects its workers.
    dm.tblUdrzbyPrac.setMaster(&dm.tblUdrzbyProfs, recordKey + u";KodProfs"_s);
    dm.tblUdrzbyKontrola.setFilterText(u"Zapsal=null"_s);
    // The text only sets the condition; this switches it on.
    dm.tblUdrzbyKontrola.setFiltered(true);
    lookUps.addLookups(dm.tblUdrzbyPracKonz,
                       {{u"KodProfsCalc"_s, workers, byWorker, u"OsobniCislo"_s, u"KodProfs"_s}});
    dm.nxSrovProstoj.setIndexName(u"byDefault"_s);
}

} // namespace core::modules::tdm2
