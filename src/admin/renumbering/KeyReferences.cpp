/*
 * Holds the register of where each kind of key is stored: one list per KeyKind pairs every table
 * with the columns that carry the key. Renumbering and similar passes walk these lists, so a
 * column missing from them keeps its old key. The first entry of a list doubles as the definition
 * of the kind's main table and key field. A second set of lists names columns that resemble a key
 * but are none, and looksLikeKey() and holds() allow a schema field to be compared with both.
 */
#include "admin/renumbering/KeyReferences.h"

#include "core/schema/TableDef.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

namespace {

// The key's own table comes first: its unique key refuses a new key that is
// taken before anything else is written.
const std::vector<KeyReference> &machineReferences()
{
    // Built once at the first call and then shared by reference. A table can carry several machine
    // numbers, as PohNastr does with three. The column names follow no single pattern, and KodVyr
    // in Vyrobky matches none of the fragments looksLikeKey() searches for, so a new column has to
    // be entered here by hand. Archive tables such as UdrzbyA have entries of their own beside the
    // live ones.
    static const std::vector<KeyReference> list = {
        {u"Stroje"_s, {u"EvidCislo"_s, u"PripojenK"_s, u"VzorEvidCislo"_s}},
        {u"DenikDg"_s, {u"EvidCislo"_s, u"PripojenK"_s}},
        {u"DenikDgDav"_s, {u"EvidCislo"_s, u"PripojenK"_s}},
        {u"DenVykR"_s, {u"EvidCislo"_s, u"PripStroj"_s}},
        {u"DokProvUdr"_s, {u"IDstroje"_s}},
        {u"DokProvUdrA"_s, {u"IDstroje"_s}},
        {u"Dokumenty"_s, {u"EvidCisloStroje"_s}},
        {u"DotazBRC"_s, {u"IDstroje"_s}},
        {u"EWO"_s, {u"EvidCisloStroje"_s}},
        {u"EwoA"_s, {u"EvidCisloStroje"_s}},
        {u"EWOhlas"_s, {u"EvidCisloStroje"_s}},
        {u"EWOhlasA"_s, {u"EvidCisloStroje"_s}},
        {u"FEXTNH"_s, {u"EvidCislo"_s}},
        {u"FEXTNR"_s, {u"IDstroje"_s}},
        {u"Hlaseni"_s, {u"EvidCislo"_s, u"PripojenK"_s}},
        {u"HlaseniA"_s, {u"EvidCislo"_s, u"PripojenK"_s}},
        {u"NapojDenVyk"_s, {u"IDstroje"_s}},
        {u"NasazPlan"_s, {u"EvcStroj"_s, u"EvcNastroj"_s, u"DemNastr"_s}},
        {u"NastrStroj"_s, {u"EvcStroj"_s, u"EvcNastroj"_s}},
        {u"ObjH"_s, {u"EvidCislo"_s}},
        {u"ObjHz"_s, {u"EvidCislo"_s}},
        {u"Plan"_s, {u"EvidCisloStroje"_s, u"PripojenK"_s}},
        {u"PlanMat"_s, {u"IDstroje"_s}},
        {u"PlanPrac"_s, {u"IDstroje"_s}},
        {u"PlanProfs"_s, {u"IDstroje"_s}},
        {u"PohNastr"_s, {u"EvidCislo"_s, u"PripojenK"_s, u"MinPripojenK"_s}},
        {u"PoptH"_s, {u"EvidCislo"_s}},
        {u"PozadH"_s, {u"EvidCislo"_s}},
        {u"SklDokH"_s, {u"IDstroje"_s}},
        {u"SklDokR"_s, {u"IDstroje"_s}},
        {u"Soucasti"_s, {u"EvidCisloStroje"_s}},
        {u"SrovProstoj"_s, {u"EvidCislo"_s}},
        {u"StrDispCas"_s, {u"EvidCisStroje"_s}},
        {u"StrExUd"_s, {u"EvidCisStroje"_s}},
        {u"StrojeDenikU"_s, {u"EvidCislostroje"_s}},
        {u"StrojeOpr"_s, {u"EvidCislostroje"_s}},
        {u"StrojePartneri"_s, {u"EvidCisloStroje"_s}},
        {u"StrojeProf"_s, {u"EvidCislostroje"_s}},
        {u"StrojeRadyStup"_s, {u"EvidCislo"_s}},
        {u"StrojeRights"_s, {u"EvidCisloStroje"_s}},
        {u"StrojeUkony"_s, {u"EvidCislostroje"_s}},
        {u"StrSledPro"_s, {u"EvidCisStroje"_s}},
        {u"StupneUdrzbyS"_s, {u"EvCis"_s}},
        {u"Udrzby"_s, {u"EvidCisloStroje"_s}},
        {u"UdrzbyA"_s, {u"EvidCisloStroje"_s}},
        {u"UdrzbyMat"_s, {u"IDstroje"_s}},
        {u"UdrzbyMatA"_s, {u"IDstroje"_s}},
        {u"UdrzbyPrac"_s, {u"IDstroje"_s}},
        {u"UdrzbyPracA"_s, {u"IDstroje"_s}},
        {u"UdrzbyProfs"_s, {u"IDstroje"_s}},
        {u"UdrzbyProfsA"_s, {u"IDstroje"_s}},
        {u"UkonyUdrzby"_s, {u"IDstroje"_s}},
        {u"UkonyUdrzbyA"_s, {u"IDstroje"_s}},
        {u"VyrNastroj"_s, {u"EvcNastroj"_s}},
        {u"Vyrobky"_s, {u"KodVyr"_s}},
        {u"ZakH"_s, {u"EvidCislo"_s}},
        {u"ZakVyk"_s, {u"IDstroje"_s}},
        {u"DGoStavy"_s, {u"EvidCislo"_s}},
        {u"DGoOdecty"_s, {u"EvidCislo"_s}},
        {u"ZadankyH"_s, {u"IDstroje"_s}},
        {u"BOZP"_s, {u"EvidCislo"_s}},
        {u"JouStroje"_s, {u"EvidCislo"_s}},
        {u"ObjHa"_s, {u"EvidCislo"_s}},
        {u"OperStroje"_s, {u"IDstroje"_s}},
        {u"PMcard"_s, {u"EvidCisloStroje"_s}},
        {u"SestavyNastroju"_s, {u"PripojenK"_s}},
        {u"SestavyNastrojuZmeny"_s, {u"EvidCislo"_s}},
        {u"SklDokRPP"_s, {u"IDstroje"_s}},
        {u"Pocketa"_s, {u"IDstroje"_s}},
        {u"VyrNastrojStr"_s, {u"EvcStroj"_s, u"EvcNastroj"_s}},
        {u"ZakHA"_s, {u"EvidCislo"_s}},
        {u"ZakOpPracStr"_s, {u"IDstroje"_s}},
        {u"ZakVykA"_s, {u"IDstroje"_s}},
        {u"ZkrOprava"_s, {u"EvidCisloStroje"_s}},
        {u"Ludrow"_s, {u"EvidCislo"_s, u"PripojenK"_s}},
        {u"ZakOp"_s, {u"IDstroje"_s}},
        {u"ZakOpA"_s, {u"IDstroje"_s}},
        {u"HlasImpRuc"_s, {u"EvidCislo"_s}},
    };
    return list;
}

const std::vector<KeyReference> &kindReferences()
{
    // The key is the Nazev of StupneUdrzby, a text that other tables repeat mostly as IDprof or
    // DruhUdrzby. Param and UisParam hold it as well, in columns named after their use. Nazev,
    // MetalOpr1, MetalOpr2 and ImplOsOpr are not recognised by looksLikeKey(), so that test cannot
    // replace this list. A table may also appear under another kind with other columns: Stroje is
    // listed here for its maintenance names and among the machine references for its numbers.
    static const std::vector<KeyReference> list = {
        {u"StupneUdrzby"_s, {u"Nazev"_s, u"SpojenyDruhUdrzby"_s}},
        {u"StupneUdrzbyA"_s, {u"Nazev"_s, u"SpojenyDruhUdrzby"_s}},
        {u"CisTPMobsluha"_s, {u"IDprof"_s}},
        {u"DenVykR"_s, {u"IDprof"_s}},
        {u"DokProvUdr"_s, {u"IDprof"_s}},
        {u"DokProvUdrA"_s, {u"IDprof"_s}},
        {u"DokumentyUdr"_s, {u"DruhUdrzby"_s}},
        {u"DotazBRC"_s, {u"IDprof"_s}},
        {u"DrUdrAdmin"_s, {u"IDprof"_s}},
        {u"DrUdrRights"_s, {u"IDprof"_s}},
        {u"EWO"_s, {u"DruhUdrzby"_s}},
        {u"EwoA"_s, {u"DruhUdrzby"_s}},
        {u"FEXTNR"_s, {u"IDprof"_s}},
        {u"NapojDenVyk"_s, {u"IDprof"_s}},
        {u"NasazPlan"_s, {u"IDprof"_s}},
        {u"Param"_s,
         {u"OpravaMerrow"_s, u"NasazPlanDruhUdr"_s, u"MetalOpr1"_s, u"MetalOpr2"_s,
          u"ObjDruhUdr"_s}},
        {u"Plan"_s, {u"DruhUdrzby"_s, u"DleUdrzby"_s}},
        {u"PlanMat"_s, {u"IDprof"_s}},
        {u"PlanPrac"_s, {u"IDprof"_s}},
        {u"PlanProfs"_s, {u"IDprof"_s}},
        {u"SklDokH"_s, {u"IDprof"_s}},
        {u"SklDokR"_s, {u"IDprof"_s}},
        {u"Stroje"_s,
         {u"NazevUdrzba1"_s, u"NazevUdrzba2"_s, u"NazevUdrzba3"_s, u"NazevUdrzba4"_s,
          u"NazevUdrzba5"_s, u"ImplOprava"_s, u"UdrDg1"_s, u"UdrDg2"_s, u"UdrDg3"_s,
          u"DenPlanOBSL"_s, u"TydPlanOBSL"_s}},
        {u"StrojeOpr"_s, {u"IDstupneU"_s}},
        {u"StrojeProf"_s, {u"IDstupneU"_s}},
        {u"StrojeRadyStup"_s,
         {u"NazevUdrzba1"_s, u"NazevUdrzba2"_s, u"NazevUdrzba3"_s, u"NazevUdrzba4"_s,
          u"NazevUdrzba5"_s}},
        {u"StrSledPro"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyMat"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyMatA"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyPrac"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyPracA"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyProfs"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyProfsA"_s, {u"IDprof"_s}},
        {u"StupneUdrzbyS"_s, {u"IDprof"_s}},
        {u"TypyOperaci"_s, {u"IDprof"_s}},
        {u"Udrzby"_s, {u"DruhUdrzby"_s, u"SprazenoS"_s}},
        {u"UdrzbyA"_s, {u"DruhUdrzby"_s, u"SprazenoS"_s}},
        {u"UdrzbyMat"_s, {u"IDprof"_s}},
        {u"UdrzbyMatA"_s, {u"IDprof"_s}},
        {u"UdrzbyPrac"_s, {u"IDprof"_s}},
        {u"UdrzbyPracA"_s, {u"IDprof"_s}},
        {u"UdrzbyProfs"_s, {u"IDprof"_s}},
        {u"UdrzbyProfsA"_s, {u"IDprof"_s}},
        {u"UisParam"_s, {u"ImplOsOpr"_s, u"DruhUdrProAutFEXTNR"_s}},
        {u"UkonyDrUdr"_s, {u"IDprof"_s}},
        {u"UkonyUdrzby"_s, {u"IDprof"_s}},
        {u"UkonyUdrzbyA"_s, {u"IDprof"_s}},
        {u"ZakOp"_s, {u"IDprof"_s}},
        {u"ZakVyk"_s, {u"IDprof"_s}},
        {u"Zarazky"_s, {u"IdProf"_s, u"IdProfZ"_s}},
        {u"ZkrOprava"_s, {u"DruhUdrzby"_s}},
        {u"CisDrPnastr"_s, {u"ImplOprava"_s}},
        {u"ZadankyH"_s, {u"IDprof"_s}},
        {u"PMcard"_s, {u"DruhUdrzby"_s}},
        {u"PohNastr"_s, {u"DruhOpravy"_s}},
        {u"SklDokRPP"_s, {u"IDprof"_s}},
        {u"Pocketa"_s, {u"IDprof"_s}},
        {u"ZakOpA"_s, {u"IDprof"_s}},
        {u"ZakVykA"_s, {u"IDprof"_s}},
        {u"PovUdajeDrUdr"_s, {u"DrUdr"_s}},
    };
    return list;
}

const std::vector<KeyReference> &materialReferences()
{
    // Column names mislead here. Soucasti keeps the material code in EvidCislo, the name used
    // elsewhere for a machine number, while its machine number is in EvidCisloStroje and belongs
    // to the machine list. SklDokR and SklDokRjou use KodPol, but SklDokRPP uses KodMat. ZkrOprava
    // needs all eight of its columns, since each can hold a different material.
    static const std::vector<KeyReference> list = {
        {u"MatCis"_s, {u"KodMat"_s}},
        {u"MatCisDel"_s, {u"KodMat"_s}},
        {u"InvRd"_s, {u"KodMat"_s}},
        {u"JouMatCis"_s, {u"KodMat"_s}},
        {u"MatDod"_s, {u"KodMat"_s}},
        {u"ObjR"_s, {u"KodMat"_s}},
        {u"ObjRz"_s, {u"KodMat"_s}},
        {u"PlanMat"_s, {u"KodMat"_s}},
        {u"PoptR"_s, {u"KodMat"_s}},
        {u"PozadR"_s, {u"KodMat"_s}},
        {u"SkladStav"_s, {u"KodMat"_s}},
        {u"SklDokR"_s, {u"KodPol"_s}},
        {u"SklStavDavka"_s, {u"KodPol"_s}},
        {u"Soucasti"_s, {u"EvidCislo"_s}},
        {u"StupneUdrzbyMat"_s, {u"KodMat"_s}},
        {u"StupneUdrzbyMatA"_s, {u"KodMat"_s}},
        {u"TypyZakMat"_s, {u"KodMat"_s}},
        {u"UdrzbyMat"_s, {u"KodMat"_s}},
        {u"UdrzbyMatA"_s, {u"KodMat"_s}},
        {u"ZakMat"_s, {u"KodMat"_s}},
        {u"DokumentyMat"_s, {u"KodMat"_s}},
        {u"ZkrOprava"_s,
         {u"KodMatVyb1"_s, u"KodMatVyb2"_s, u"KodMatVyb3"_s, u"KodMatVyb4"_s, u"KodMatZap1"_s,
          u"KodMatZap2"_s, u"KodMatZap3"_s, u"KodMatZap4"_s}},
        {u"ZadankyR"_s, {u"KodMat"_s}},
        {u"SkladStavUco"_s, {u"KodMat"_s}},
        {u"SkladSmStavUco"_s, {u"KodMat"_s}},
        {u"SklPrijPol"_s, {u"KodMat"_s}},
        {u"SklDokRPP"_s, {u"KodMat"_s}},
        {u"HlaseniMat"_s, {u"KodMat"_s}},
        {u"HlaseniMatA"_s, {u"KodMat"_s}},
        {u"InvRdUmist"_s, {u"KodMat"_s}},
        {u"KSklad"_s, {u"KodMat"_s}},
        {u"ObjRa"_s, {u"KodMat"_s}},
        {u"SklDokRjou"_s, {u"KodPol"_s}},
        {u"SkladStavUmist"_s, {u"KodMat"_s}},
        {u"SkladStavUcoUmist"_s, {u"KodMat"_s}},
        {u"ZakMatA"_s, {u"KodMat"_s}},
    };
    return list;
}

const std::vector<KeyReference> &workerReferences()
{
    // Workers are held under their personal number and also in columns for a responsible person,
    // such as ZodOsoba or ZodOsobaSafety. One record can name several people, so Plan lists three
    // columns and each is followed separately. ZodOsobaStroj ends like a machine column but
    // belongs to this list.
    static const std::vector<KeyReference> list = {
        {u"Pracovnici"_s, {u"OsobniCislo"_s}},
        {u"PlanPrac"_s, {u"OsobniCislo"_s}},
        {u"StupneUdrzbyPrac"_s, {u"OsobniCislo"_s}},
        {u"StupneUdrzbyPracA"_s, {u"OsobniCislo"_s}},
        {u"Uis"_s, {u"OsCis"_s}},
        {u"DenVykH"_s, {u"OsobniCislo"_s}},
        {u"DenVykR"_s, {u"OsobniCislo"_s}},
        {u"UdrzbyPrac"_s, {u"OsobniCislo"_s}},
        {u"UdrzbyPracA"_s, {u"OsobniCislo"_s}},
        {u"NapojDenVyk"_s, {u"OsobniCislo"_s}},
        {u"DotazBRC"_s, {u"OsobniCislo"_s, u"KontrOsCis"_s}},
        {u"StrSledPro"_s, {u"OsCis"_s}},
        {u"Ludrow"_s, {u"ZodOsobaSafety"_s}},
        {u"PracRights"_s, {u"OsobniCislo"_s}},
        {u"NasazPlan"_s, {u"ZodpOsoba"_s}},
        {u"ZakVyk"_s, {u"OsobniCislo"_s}},
        {u"ZakOpPrac"_s, {u"OsobniCislo"_s}},
        {u"FEXTNH"_s, {u"OsobniCislo"_s}},
        {u"FEXTNR"_s, {u"OsobniCislo"_s}},
        {u"PracDispCas"_s, {u"OsobniCislo"_s}},
        {u"ZkrOprava"_s, {u"OsobniCislo"_s, u"OsobniCislo2"_s, u"OsobniCislo3"_s}},
        {u"Plan"_s, {u"ZodOsoba"_s, u"ZodOsobaSafety"_s, u"ZodOsobaStroj"_s}},
        {u"Stroje"_s, {u"ZodOsobaSafety"_s, u"ZodOsobaStroj"_s}},
        {u"Hlaseni"_s, {u"ZodOsobaSafety"_s, u"ZodOsobaStroj"_s}},
        {u"HlaseniA"_s, {u"ZodOsobaSafety"_s, u"ZodOsobaStroj"_s}},
        {u"Udrzby"_s, {u"ZodOsoba"_s, u"ZodOsobaStroj"_s}},
        {u"UdrzbyA"_s, {u"ZodOsoba"_s, u"ZodOsobaStroj"_s}},
        {u"EWO"_s, {u"ZodOsoba"_s}},
        {u"EwoA"_s, {u"ZodOsoba"_s}},
        {u"EWOhlas"_s, {u"ZodOsoba"_s}},
        {u"EWOhlasA"_s, {u"ZodOsoba"_s}},
        {u"StupneUdrzby"_s, {u"ZodOsoba"_s}},
        {u"StupneUdrzbyA"_s, {u"ZodOsoba"_s}},
        {u"PovolenkyHlasPrac"_s, {u"OsobniCislo"_s}},
        {u"ZakOpPracStr"_s, {u"OsobniCislo"_s}},
        {u"ZakVykA"_s, {u"OsobniCislo"_s}},
    };
    return list;
}

// Each entry gives table, column and the reason it is left out. These names contain fragments such
// as "evid", "evc" or "pripoj", so with a text type and size 15 looksLikeKey() accepts them; the
// entry records that the omission from the references is intended. Renumbering a machine must
// leave these values as they are.
const std::vector<NotAReference> &machineNotReferences()
{
    // The shared reasons are declared before the list because its initialiser copies them, and
    // function-local statics are initialised in the order in which they are reached.
    static const QString otherNumber = u"the machine's other number, a code of its own"_s;
    static const QString parentOther = u"the other number of the parent machine"_s;
    static const std::vector<NotAReference> list = {
        {u"Stroje"_s, u"JineEvidCislo"_s, otherNumber},
        {u"Plan"_s, u"JineEvidCislo"_s, otherNumber},
        {u"Hlaseni"_s, u"JineEvidCislo"_s, otherNumber},
        {u"HlaseniA"_s, u"JineEvidCislo"_s, otherNumber},
        {u"Ludrow"_s, u"JineEvidCislo"_s, otherNumber},
        {u"JouStroje"_s, u"JineEvidCislo"_s, otherNumber},
        {u"ImpTerminal"_s, u"JineEvidCislo"_s, otherNumber},
        {u"DenVykR"_s, u"JineEvCis"_s, otherNumber},
        {u"DenikDg"_s, u"JineEvCis"_s, otherNumber},
        {u"DenikDgDav"_s, u"JineEvCis"_s, otherNumber},
        {u"NapojDenVyk"_s, u"JineEvCis"_s, otherNumber},
        {u"DenikDg"_s, u"PripojenKjineCis"_s, parentOther},
        {u"DenikDgDav"_s, u"PripojenKjineCis"_s, parentOther},
        {u"HlasImpRuc"_s, u"PuvEvidCislo"_s, u"the number as the import file gave it"_s},
    };
    return list;
}

// Obsluha matches the "obsl" fragment meant for columns like DenPlanOBSL, although it names a
// person and not a kind of maintenance.
const std::vector<NotAReference> &kindNotReferences()
{
    static const std::vector<NotAReference> list = {
        {u"DenikDg"_s, u"Obsluha"_s, u"the operator who took the reading"_s},
        {u"DenikDgDav"_s, u"Obsluha"_s, u"the operator who took the reading"_s},
    };
    return list;
}

// Both groups contain "kodmat" in their names. The other code is numbered independently of KodMat,
// and the previous code is history: rewriting PuvKodMat along with the key would erase the very
// value it is there to keep.
const std::vector<NotAReference> &materialNotReferences()
{
    static const QString otherCode = u"the material's other code, a code of its own"_s;
    static const QString previous = u"the code the material had before, kept as its history"_s;
    static const std::vector<NotAReference> list = {
        {u"MatCis"_s, u"JinyKodMat"_s, otherCode},
        {u"MatCisDel"_s, u"JinyKodMat"_s, otherCode},
        {u"JouMatCis"_s, u"JinyKodMat"_s, otherCode},
        {u"InvRd"_s, u"JinyKodMat"_s, otherCode},
        {u"SkladStav"_s, u"JinyKodMat"_s, otherCode},
        {u"SkladStavUmist"_s, u"JinyKodMat"_s, otherCode},
        {u"HlaseniMat"_s, u"JinyKodMat"_s, otherCode},
        {u"HlaseniMatA"_s, u"JinyKodMat"_s, otherCode},
        {u"MatCis"_s, u"PuvKodMat"_s, previous},
        {u"MatCisDel"_s, u"PuvKodMat"_s, previous},
        {u"JouMatCis"_s, u"PuvKodMat"_s, previous},
    };
    return list;
}

// Restricts the text kinds to string fields, so that a number or date whose name happens to match
// is not taken for a key.
bool isText(core::schema::FieldType type)
{
    using core::schema::FieldType;
    return type == FieldType::String || type == FieldType::WideString
        || type == FieldType::NullString;
}

// Searches for the pattern anywhere in the name, ignoring case: "stroj" is found in PripStroj. A
// pattern that must cover the start or the whole of a name needs its own "^" and "$".
bool nameMatches(const QString &name, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)
        .match(name)
        .hasMatch();
}

} // namespace

// Every kind has a list with at least one table and one field, which mainTable() and keyField()
// rely on when they call front() without a test. The lists are static, so the returned reference
// stays valid until the program ends. Worker is answered after the switch, which gives the
// function a return value on every path.
const std::vector<KeyReference> &KeyReferences::of(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine: return machineReferences();
    case KeyKind::MaintenanceKind: return kindReferences();
    case KeyKind::Material: return materialReferences();
    case KeyKind::Worker: break;
    }
    return workerReferences();
}

const std::vector<NotAReference> &KeyReferences::notReferences(KeyKind kind)
{
    // A static empty list, because the function returns a reference and a local one would be gone
    // by the time the caller reads it. Workers have no exceptions listed.
    static const std::vector<NotAReference> none;
    switch (kind) {
    case KeyKind::Machine: return machineNotReferences();
    case KeyKind::MaintenanceKind: return kindNotReferences();
    case KeyKind::Material: return materialNotReferences();
    case KeyKind::Worker: break;
    }
    return none;
}

// Reads the first entry, so reordering a list would change the answer: Machine gives Stroje,
// MaintenanceKind StupneUdrzby, Material MatCis and Worker Pracovnici.
QString KeyReferences::mainTable(KeyKind kind)
{
    return of(kind).front().table;
}

// Takes the first field of the first entry, for example EvidCislo for machines and Nazev for kinds
// of maintenance. Further fields of that entry, such as PripojenK, are links and must stay behind
// it.
QString KeyReferences::keyField(KeyKind kind)
{
    return of(kind).front().fields.front();
}

// Names the column of the main table that takes the note about a changed key. Kinds of maintenance
// have none and yield an empty string, so a caller has to rule that out before putting the name
// into an SQL statement.
QString KeyReferences::noteField(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine:
    case KeyKind::Worker: return u"Poznamka"_s;
    case KeyKind::Material: return u"Popis"_s;
    case KeyKind::MaintenanceKind: break;
    }
    return {};
}

// Only materials keep their former code in a column. An empty result means there is nothing to
// write for the kind; the column is also listed in materialNotReferences(), which keeps it out of
// the rewriting of references.
QString KeyReferences::previousKeyField(KeyKind kind)
{
    return kind == KeyKind::Material ? u"PuvKodMat"_s : QString();
}

// The number of characters a key of the kind may have. The same 15, 25 and 40 are written out
// again in looksLikeKey(), so a change of width has to be made in both places. Worker gives 0,
// meaning no text width, as its keys are looked for among integer fields.
int KeyReferences::width(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine: return 15;
    case KeyKind::MaintenanceKind: return 25;
    case KeyKind::Material: return 40;
    case KeyKind::Worker: break;
    }
    return 0;
}

// Judges a schema field by type, size and name alone and does not know its table. A true result
// marks a candidate and not a proven key: JineEvidCislo as a 15-character text passes for Machine
// although it is listed among the exceptions. Comparing it with holds() and notReferences()
// settles such a case.
bool KeyReferences::looksLikeKey(KeyKind kind, const core::schema::FieldDef &field)
{
    using core::schema::FieldType;
    switch (kind) {
    case KeyKind::Machine:
        // All three conditions are needed. ZodOsobaStroj contains "stroj", but as an Integer field
        // it fails the type test, and a 40-character EvidCislo fails on size.
        return isText(field.type) && field.size == 15
            && nameMatches(field.name, u"evid|evc|stroj|pripoj|nastr"_s);
    case KeyKind::MaintenanceKind:
        // A name beginning with "idprof" is accepted at any length, which also covers IdProfZ. The
        // looser fragments count only at exactly 25 characters, because "udr" or "druh" alone
        // would let in many unrelated texts.
        return isText(field.type)
            && (nameMatches(field.name, u"^idprof"_s)
                || (field.size == 25
                    && nameMatches(field.name, u"udr|prof|druh|stup|sprazen|oprav|obsl"_s)));
    case KeyKind::Material:
        // The anchors admit EvidCislo but not EvidCisloStroje, and the size of 40 separates the
        // material code under that name from the 15-character machine number.
        return isText(field.type) && field.size == 40
            && nameMatches(field.name, u"kodmat|kodpol|^evidcislo$"_s);
    case KeyKind::Worker: break;
    }
    // Workers are reached after the switch. Their numbers are integers, so the size plays no part
    // and the name decides: "oscis" finds KontrOsCis, "zodpos" finds ZodpOsoba.
    return (field.type == FieldType::Word32 || field.type == FieldType::Integer)
        && nameMatches(field.name, u"oscis|osobnicislo|zodos|zodpos"_s);
}

// Tells whether a column is registered for the kind. Letter case is ignored for table and field,
// since spellings such as EvidCislostroje and EvidCisloStroje occur side by side. "soucasti" with
// "EVIDCISLO" is true for Material and false for Machine. The exception lists are not consulted,
// so false can mean either an exception or an unregistered column.
bool KeyReferences::holds(KeyKind kind, const QString &table, const QString &field)
{
    for (const KeyReference &reference : of(kind)) {
        // The loop goes on when the table matches but the field does not, so a table entered twice
        // with different fields would still be found.
        if (reference.table.compare(table, Qt::CaseInsensitive) == 0
            && reference.fields.contains(field, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace admin::renumbering
