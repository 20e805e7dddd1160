/*
 * Builds the SQL text and proposed file name of four period sheets; nothing is run here. Each
 * query has two placeholders, bound in order to the first day's start and the start of the day
 * after the last, so a sheet for March binds 1 March and 1 April. The quoted aliases keep their
 * capitals on PostgreSQL, which folds unquoted names to lower case, and they must stay as they are
 * because they head the columns.
 */
#include "statistics/exports/PeriodExport.h"

using namespace Qt::StringLiterals;

namespace statistics::exports {

namespace {

// Whole hours rounded half away from zero on both backends (a numeric's
// ROUND on PostgreSQL, SQLite's own ROUND).
const QString wholeHours = u"ROUND(CAST(SUM(%1) AS NUMERIC))"_s;

} // namespace

PeriodExport PeriodExport::brixomMaterial()
{
    // The period is tested on the stock document's date, not the record's. The joins are inner, so
    // material without a matching record, catalogue entry or stock document is left out. The cast
    // makes the product a floating one before it is scaled down: 125000 times 2 gives 25.0.
    return {u"SELECT U.CisZak AS \"Zakazka_Stredisko\", M.JinyKodMat AS \"SAP_Cislo\", "
            u"SUM(UM.Mnozstvi) AS \"Mnozstvi\", M.Jednotka AS \"MJ\", H.Sklad AS \"Sklad\", "
            u"UM.KodMat AS \"Kod_Materialu\", M.NazevMat AS \"Nazev\", "
            u"SUM(CAST(UM.CenaMJ AS DOUBLE PRECISION) * UM.Mnozstvi) / 10000.0 AS \"Cena_celkem\" "
            u"FROM UdrzbyMat UM "
            u"JOIN Udrzby U ON (U.EvidCisloStroje = UM.IDstroje AND U.DruhUdrzby = UM.IDprof "
            u"AND U.ProfPC = UM.ProfPC) "
            u"JOIN MatCis M ON M.KodMat = UM.KodMat "
            u"JOIN SklDokH H ON (H.IDstroje = U.EvidCisloStroje AND H.IDprof = U.DruhUdrzby "
            u"AND H.ProfPC = U.ProfPC) "
            u"WHERE H.DatumPoh >= ? AND H.DatumPoh < ? "
            u"GROUP BY UM.KodMat, H.Sklad, U.CisZak, M.NazevMat, M.JinyKodMat, M.Jednotka "
            u"ORDER BY U.CisZak, UM.KodMat, H.Sklad"_s,
            u"QvxSpotrebaMat.xlsx"_s};
}

PeriodExport PeriodExport::brixomWork()
{
    // The left join keeps hours whose worker is not found. Hours are rounded after summing, so 1.4
    // and 1.4 give 3, not 2.
    return {u"SELECT P.NaklStredisko AS \"Kmenove_stredisko_pracovnika\", "
            u"U.TypOpr5 AS \"Kod_vykonu\", U.CisZak AS \"Zakazka_Stredisko\", "_s
                + wholeHours.arg(u"UP.Hodiny"_s)
                + u" AS \"InterniNaklady\", U.Popis40 AS \"Poznamka\" "
                  u"FROM UdrzbyPrac UP "
                  u"JOIN Udrzby U ON (UP.IDstroje = U.EvidCisloStroje AND UP.IDprof = "
                  u"U.DruhUdrzby AND UP.ProfPC = U.ProfPC) "
                  u"LEFT JOIN Pracovnici P ON P.OsobniCislo = UP.OsobniCislo "
                  u"WHERE UP.Datum >= ? AND UP.Datum < ? "
                  u"GROUP BY P.NaklStredisko, U.TypOpr5, U.CisZak, U.Popis40 "
                  u"ORDER BY P.NaklStredisko, U.TypOpr5, U.CisZak, U.Popis40"_s,
            u"QvxVykonPrac.xlsx"_s};
}

PeriodExport PeriodExport::sandrowMtbf()
{
    // COUNT(*) also counts records without a duration, which add nothing to the sum. Records with
    // no job form a group of their own.
    return {u"SELECT BodOdstavky AS \"StrediskoUcetni\", CisZak AS \"CisloZakazky\", "
            u"SUM(Trvani) AS \"Trvani\", COUNT(*) AS \"Pocet\" FROM Udrzby "
            u"WHERE Datum >= ? AND Datum < ? GROUP BY CisZak, BodOdstavky "
            u"ORDER BY CisZak, BodOdstavky"_s,
            u"QvxSandrow2.xlsx"_s};
}

PeriodExport PeriodExport::stenhal()
{
    // The cost centre comes from the work row itself, not from the worker register as in
    // brixomWork.
    return {u"SELECT IDstroje AS \"EvidencniCislo\", NaklStredisko AS \"NaklStredisko\", "_s
                + wholeHours.arg(u"Hodiny"_s)
                + u" AS \"ClovekoHodin\" FROM UdrzbyPrac WHERE Datum >= ? AND Datum < ? "
                  u"GROUP BY IDstroje, NaklStredisko ORDER BY IDstroje, NaklStredisko"_s,
            u"QvxStenhal.xlsx"_s};
}

} // namespace statistics::exports
