/*
 * Names, as plain data, the tables and columns whose amounts depend on the base currency. Nothing
 * is converted here: a conversion walks the list and handles the named fields of each table. A
 * money column left out would keep its old amount after the currency changes, so a new one has to
 * be entered here too.
 */
#include "admin/directory/MoneyTables.h"

using namespace Qt::StringLiterals;

namespace admin::directory {

// The reference stays valid for the rest of the program, and the list cannot be changed through
// it.
const std::vector<MoneyTable> &moneyTables()
{
    // Built by the first call and then kept. Several tables come in pairs with the same fields,
    // such as ObjH and ObjHz, MatCis and MatCisDel, or Udrzby and UdrzbyA; a money column added to
    // both tables of a pair needs both entries changed. An entry may name a single field: for
    // FEXTNR only Castka is converted.
    static const std::vector<MoneyTable> tables{
        {u"ExUctSkl"_s, {u"CastkaMD"_s, u"CastkaDAL"_s}},
        {u"FEXTNH"_s,
         {u"Castka"_s, u"RozCastka"_s, u"ZbyvaRoz"_s, u"MimoUdrzbuKc"_s, u"CelkCastka"_s}},
        {u"FEXTNR"_s, {u"Castka"_s}},
        {u"MatCis"_s, {u"Cena"_s, u"PocStavKc"_s, u"PrijemKc"_s, u"VydejKc"_s}},
        {u"MatCisDel"_s, {u"Cena"_s, u"PocStavKc"_s, u"PrijemKc"_s, u"VydejKc"_s}},
        {u"MatDod"_s, {u"NabCenaKc"_s, u"KcPrij"_s}},
        {u"NaklStrediska"_s,
         {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s,
          u"SumaIntNaklady"_s, u"SumaExtNaklady"_s, u"SumaMatNaklady"_s,
          u"SumaProstojNaklady"_s}},
        {u"ObjH"_s, {u"KcPrum"_s, u"KcNab"_s, u"KcPrij"_s, u"SchvalenoKc"_s}},
        {u"ObjHz"_s, {u"KcPrum"_s, u"KcNab"_s, u"KcPrij"_s, u"SchvalenoKc"_s}},
        {u"ObjR"_s, {u"NabCenaKc"_s, u"KcPrij"_s}},
        {u"ObjRz"_s, {u"NabCenaKc"_s, u"KcPrij"_s}},
        {u"PoptH"_s, {u"KcPrum"_s, u"KcNab"_s, u"NabidkaKc"_s}},
        {u"PoptR"_s, {u"NabCenaKc"_s}},
        {u"PozadH"_s, {u"KcPrum"_s}},
        {u"Pracovnici"_s, {u"HodSazba"_s}},
        {u"Profese"_s, {u"HodSazba"_s}},
        {u"RadyObj"_s, {u"MaxKc"_s}},
        {u"RadyZak"_s, {u"MaxKc"_s}},
        {u"SkladStav"_s, {u"Cena"_s, u"PocStavKc"_s, u"PrijemKc"_s, u"VydejKc"_s}},
        {u"SklDokH"_s, {u"SumCenaMJ"_s, u"SumFakCena"_s, u"OpisCenaF"_s, u"CloNakl"_s, u"OstNakl"_s}},
        {u"SklDokR"_s,
         {u"FakCena"_s, u"CenaMJ"_s, u"AktCenaPredFix"_s, u"CloNakl"_s, u"OstNakl"_s,
          u"CenaNakup"_s}},
        {u"SklStavDavka"_s,
         {u"PocStavKc"_s, u"PrijemKc"_s, u"VydejKc"_s, u"PrevodKc"_s, u"KonStavKc"_s}},
        {u"Stroje"_s,
         {u"Cena"_s, u"SumaNakladu"_s, u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
          u"CenaProstoje"_s, u"ZustCena"_s}},
        {u"TypyZakR"_s, {u"SumKc"_s}},
        {u"Udrzby"_s,
         {u"Naklady"_s, u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s,
          u"CenaProstoje"_s}},
        {u"UdrzbyA"_s,
         {u"Naklady"_s, u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s,
          u"CenaProstoje"_s}},
        {u"UdrzbyMat"_s, {u"CenaMJ"_s}},
        {u"UdrzbyMatA"_s, {u"CenaMJ"_s}},
        {u"UdrzbyPrac"_s, {u"HodSazba"_s}},
        {u"UdrzbyPracA"_s, {u"HodSazba"_s}},
        {u"ZakH"_s, {u"SumKc"_s, u"SumKcMat"_s, u"SumKcKoop"_s}},
        {u"ZakMat"_s, {u"Kc"_s}},
        {u"ZakR"_s, {u"SumKc"_s, u"SumKcMat"_s, u"SumKcKoop"_s}},
    };
    return tables;
}

} // namespace admin::directory
