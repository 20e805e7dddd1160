#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: archives and change journals.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

TableDef tableUdrzbyA()
{
    TableDef t;
    t.name = u"UdrzbyA"_s;
    t.description = u"Archive of Udrzby."_s;
    t.blockSize = 16384;
    t.fields = tableUdrzby().fields;
    t.indices = {
        duplicates(u"byEvidCisloStroje"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byEvidCisloStrojeDes"_s, {key(u"EvidCisloStroje"_s).desc().ss()}),
        duplicates(u"byDatumAsc"_s, {key(u"Datum"_s)}),
        duplicates(u"byDatumDes"_s, {key(u"Datum"_s).desc()}),
        duplicates(u"byDruhUdrzbyAsc"_s, {key(u"DruhUdrzby"_s).ss()}),
        duplicates(u"byDruhUdrzbyDes"_s, {key(u"DruhUdrzby"_s).desc().ss()}),
        duplicates(u"byNazevStrojeAsc"_s, {key(u"NazevStroje"_s).ss()}),
        duplicates(u"byNazevStrojeDes"_s, {key(u"NazevStroje"_s).desc().ss()}),
        duplicates(u"byEvidCisloStrojeAsc"_s, {key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byMDplan"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss(), key(u"ProfPC"_s)}),
        duplicates(u"byEC&DruhU"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss()}),
        duplicates(u"byRepManazer"_s, {key(u"ZodOsoba"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss()}),
        duplicates(u"byMDplanDes"_s, {key(u"EvidCisloStroje"_s).desc().ss(), key(u"DruhUdrzby"_s).desc().ss(), key(u"ProfPC"_s).desc()}),
        duplicates(u"byDatumZapisu"_s, {key(u"DatumZapisu"_s)}),
        duplicates(u"byJeNastroj"_s, {key(u"JeNastroj"_s)}),
        duplicates(u"byTypOpr1"_s, {key(u"TypOpr1"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr2"_s, {key(u"TypOpr2"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr3"_s, {key(u"TypOpr3"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr4"_s, {key(u"TypOpr4"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr5"_s, {key(u"TypOpr5"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr6"_s, {key(u"TypOpr6"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byDatum&EC"_s, {key(u"Datum"_s), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s), key(u"DruhUdrzby"_s)}),
        duplicates(u"byEC&DatumDes"_s, {key(u"EvidCisloStroje"_s), key(u"Datum"_s).desc()}),
        duplicates(u"byTypOpr1Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byTypOpr2Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr2"_s)}),
        duplicates(u"byTypOpr3Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr3"_s)}),
        duplicates(u"byTypOpr4Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr4"_s)}),
        duplicates(u"byTypOpr5Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr5"_s)}),
        duplicates(u"byTypOpr6Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr6"_s)}),
        duplicates(u"byNaklStredisko"_s, {key(u"NaklStredisko"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byCisZak"_s, {key(u"CisZak"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byPorHlas2"_s, {key(u"PorHlas"_s)}),
    };
    return t;
}

TableDef tableUdrzbyProfsA()
{
    TableDef t;
    t.name = u"UdrzbyProfsA"_s;
    t.description = u"Archive of UdrzbyProfs."_s;
    t.fields = tableUdrzbyProfs().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s), key(u"KodProfs"_s).ss()}),
    };
    return t;
}

TableDef tableUdrzbyPracA()
{
    TableDef t;
    t.name = u"UdrzbyPracA"_s;
    t.description = u"Archive of UdrzbyPrac."_s;
    t.fields = tableUdrzbyPrac().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s), key(u"KodProfs"_s).ss(), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byOC&Datum"_s, {key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"OsobniCislo"_s)}),
        duplicates(u"byStroj"_s, {key(u"IDstroje"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byTypPrace"_s, {key(u"TypPrace"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byUcastUIS"_s, {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"OsobniCislo"_s)}),
        duplicates(u"byAktTeam"_s, {key(u"AktTeam"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byKodProfsPrac"_s, {key(u"KodProfsPrac"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byMaxBodu"_s, {key(u"MaxBodu"_s), key(u"DosBodu"_s)}),
        duplicates(u"byDosBodu"_s, {key(u"DosBodu"_s), key(u"MaxBodu"_s)}),
    };
    return t;
}

TableDef tableUdrzbyMatA()
{
    TableDef t;
    t.name = u"UdrzbyMatA"_s;
    t.description = u"Archive of UdrzbyMat."_s;
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s, 3),
        dateTime(u"Datum"_s),
        str(u"Sklad"_s, 10),
        currency(u"CenaMJ"_s),
        str(u"KodModul"_s, 25),
        str(u"TypOpr1"_s, 10),
        str(u"Typ3S"_s, 4),
        str(u"NazevModul"_s, 40),
        boolean(u"SAP"_s).def(false),
        boolean(u"Objednat"_s).def(false),
        floating(u"ZbytekNaSkl"_s),
        str(u"Pozn"_s, 30),
        str(u"HybridSklad"_s, 10),
        word16(u"DavkaHybrSklad"_s),
        str(u"SkMod"_s, 15),
        integer(u"CisVyd"_s),
        floating(u"DPH"_s),
        str(u"Riziko"_s, 10),
        word32(u"CisZadanky"_s),
        str(u"Umisteni"_s, 20),
        str(u"NaklStredisko"_s, 10),
        str(u"Dim4"_s, 10),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s), key(u"KodMat"_s).ss(), key(u"CisZadanky"_s), key(u"KodModul"_s)}),
        duplicates(u"byKodMat&Datum"_s, {key(u"KodMat"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"KodMat"_s)}),
        duplicates(u"byEvidCislo&KodMat"_s, {key(u"IDstroje"_s), key(u"KodMat"_s)}),
        duplicates(u"byTypOpr1"_s, {key(u"TypOpr1"_s)}),
        duplicates(u"byTyp3S"_s, {key(u"Typ3S"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byEvidCislo&TypOpr1"_s, {key(u"IDstroje"_s), key(u"TypOpr1"_s), key(u"KodMat"_s), key(u"Datum"_s)}),
        duplicates(u"byTyp3S&IDstroje"_s, {key(u"Typ3S"_s), key(u"IDstroje"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byIDstroje&KodMat"_s, {key(u"IDstroje"_s), key(u"KodMat"_s), key(u"Datum"_s)}),
        duplicates(u"byDavkaHybrSklad"_s, {key(u"DavkaHybrSklad"_s)}),
        duplicates(u"byIDstroje&Datum"_s, {key(u"IDstroje"_s), key(u"Datum"_s)}),
        duplicates(u"byCisVyd"_s, {key(u"CisVyd"_s), key(u"KodMat"_s)}),
    };
    return t;
}

TableDef tableUkonyUdrzbyA()
{
    TableDef t;
    t.name = u"UkonyUdrzbyA"_s;
    t.description = u"Archive of UkonyUdrzby."_s;
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"KodUkon"_s, 14).required(),
        str(u"NazevUkon"_s, 255).required(),
        str(u"Format"_s, 8).required(),
        floating(u"hNum"_s, 3),
        boolean(u"hBool"_s),
        date(u"hDate"_s),
        str(u"hStr40"_s, 40),
        memo(u"hMemo"_s),
        word32(u"PorHlas"_s),
        memo(u"Pozn"_s),
        date(u"Datum"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"KodUkon"_s)}),
        duplicates(u"byKodUkon"_s, {key(u"KodUkon"_s).bin(), key(u"IDstroje"_s).bin()}),
    };
    return t;
}

TableDef tableDokProvUdrA()
{
    TableDef t;
    t.name = u"DokProvUdrA"_s;
    t.description = u"Archive of DokProvUdr."_s;
    t.fields = tableDokProvUdr().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"FileName"_s)}),
    };
    return t;
}

TableDef tableStupneUdrzbyA()
{
    TableDef t;
    t.name = u"StupneUdrzbyA"_s;
    t.description = u"Archived versions of maintenance kinds, with when, who and why they were archived."_s;
    t.fields = {
        str(u"Nazev"_s, 25).required(),
        word16(u"Interval"_s).required(),
        memo(u"Popis"_s),
        memo(u"PopisPriprava"_s),
        word16(u"DniPred"_s),
        byte(u"ImplLidi"_s),
        floating(u"ImplHodin"_s),
        floating(u"Prostoj"_s).desc(u"trvání odstávky (prostoje)"_s),
        word16(u"ImplOdstH"_s),
        byte(u"Te"_s).desc(u"Toleranční pole před"_s),
        byte(u"To"_s).desc(u"Toleranční pole po"_s),
        str(u"TypUdr"_s, 12).def(u"Nestupnovita"_s).desc(u"stupňovitá, nestupňovitá, oprava"_s),
        word32(u"MotoHodiny"_s),
        word32(u"ZodOsoba"_s),
        boolean(u"JeDoSouhrnPP"_s).def(false).desc(u"Zařadit do souhrn. prac.př."_s),
        str(u"TypOpr1"_s, 10).desc(u"Typ1 opravy"_s),
        str(u"TypOpr2"_s, 10).desc(u"Typ2 opravy"_s),
        str(u"TypOpr3"_s, 10).desc(u"Typ3 opravy"_s),
        str(u"TypOpr4"_s, 10).desc(u"Typ4 opravy"_s),
        str(u"TypOpr5"_s, 10).desc(u"Typ5 opravy"_s),
        str(u"TypOpr6"_s, 10).desc(u"Typ6 opravy"_s),
        str(u"RidU"_s, 3).required().def(u"KAL"_s),
        str(u"Diagnostika"_s, 7),
        floating(u"PeriodaDg"_s, 3).desc(u"Perioda diagnostiky"_s),
        floating(u"TolerDg"_s, 3).desc(u"Tolerance diagnostiky"_s),
        word16(u"DnuNaPerDg"_s).desc(u"Rychlost naplnění periody diag. ve dnech"_s),
        boolean(u"JeUNNS"_s).def(false).desc(u"Údržba nástroje na stroji?"_s),
        boolean(u"JeBUN"_s).def(false).desc(u"Běžná údržba nástroje (po svěšení ze stroje)?"_s),
        boolean(u"KalVyj"_s).def(false).desc(u"Použít kalendář výjimek"_s),
        str(u"Popis40"_s, 40).desc(u"Zkrácený popis údržby"_s),
        str(u"TypProstoje"_s, 5).desc(u"Typ prostoje"_s),
        floating(u"PrDenNapoc"_s),
        boolean(u"JePlanOdstavek"_s).def(false),
        boolean(u"JeVystraha"_s),
        graphic(u"Foto"_s),
        word16(u"TrvaniMin"_s),
        word16(u"ProstojMin"_s),
        str(u"KodModul"_s, 25),
        str(u"SkMod"_s, 15),
        boolean(u"JeEWO"_s).def(false),
        boolean(u"Zamek"_s).def(false),
        time(u"NapocHod"_s),
        boolean(u"JeLimit"_s).def(false),
        boolean(u"JeKopiePopisDoPozn"_s).def(false),
        str(u"Prior"_s, 3),
        currency(u"ExtNaklSum"_s),
        str(u"KodBezpListu"_s, 10),
        str(u"ZodProfese"_s, 5),
        str(u"JakLimit"_s, 7),
        boolean(u"JePropad"_s).def(false),
        boolean(u"JeFixDatum"_s).def(false),
        byte(u"SpecToleranceProZapisy"_s),
        dateTime(u"CasArch"_s).desc(u"Čas archivace"_s),
        str(u"KdoArch"_s, 15).desc(u"Kdo archivoval"_s),
        memo(u"PopisArch"_s).desc(u"Popis důvodu archivace"_s),
        str(u"SpojenyDruhUdrzby"_s, 25),
        word32(u"Partner"_s),
        time(u"StartTime"_s),
        boolean(u"RZap"_s).def(true),
        boolean(u"JeMimoProvozPosun"_s).def(true).alsoOnChange(),
        str(u"Frekvence"_s, 10),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Nazev"_s).ss(), key(u"CasArch"_s)}),
        duplicates(u"byCasArch"_s, {key(u"CasArch"_s), key(u"Nazev"_s).ss()}),
        duplicates(u"byKdoArch"_s, {key(u"KdoArch"_s).ss(), key(u"CasArch"_s), key(u"Nazev"_s).ss()}),
    };
    return t;
}

TableDef tableStupneUdrzbyMatA()
{
    TableDef t;
    t.name = u"StupneUdrzbyMatA"_s;
    t.description = u"Archive of StupneUdrzbyMat."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s),
        str(u"KodModul"_s, 25),
        dateTime(u"CasArch"_s),
        str(u"SkMod"_s, 15),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDprof"_s).ss(), key(u"CasArch"_s), key(u"KodMat"_s).ss(), key(u"KodModul"_s)}),
    };
    return t;
}

TableDef tableStupneUdrzbyProfsA()
{
    TableDef t;
    t.name = u"StupneUdrzbyProfsA"_s;
    t.description = u"Archive of StupneUdrzbyProfs."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        str(u"KodProfs"_s, 5).required(),
        floating(u"Hodiny"_s),
        byte(u"PocPrac"_s),
        word16(u"Minuty"_s),
        boolean(u"ZodProfese"_s),
        dateTime(u"CasArch"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDprof"_s).ss(), key(u"CasArch"_s), key(u"KodProfs"_s).ss()}),
    };
    return t;
}

TableDef tableStupneUdrzbyPracA()
{
    TableDef t;
    t.name = u"StupneUdrzbyPracA"_s;
    t.description = u"Archive of StupneUdrzbyPrac."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        word32(u"OsobniCislo"_s).required(),
        floating(u"Hodiny"_s),
        memo(u"Popis"_s),
        str(u"KodProfs"_s, 5).required(),
        byte(u"PriProfs"_s),
        boolean(u"ZodOsoba"_s),
        word16(u"Minuty"_s),
        str(u"TypPrace"_s, 3),
        dateTime(u"CasArch"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDprof"_s).ss(), key(u"KodProfs"_s).ss(), key(u"CasArch"_s), key(u"OsobniCislo"_s)}),
    };
    return t;
}

TableDef tableStupneUdrzbyS()
{
    TableDef t;
    t.name = u"StupneUdrzbyS"_s;
    t.description = u"Machines that had a maintenance kind when it was archived."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        dateTime(u"CasArch"_s).desc(u"Čas archivace"_s),
        str(u"EvCis"_s, 15),
        str(u"NazevS"_s, 50),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"IDprof"_s).ss(), key(u"CasArch"_s)}),
    };
    return t;
}

TableDef tablePlanOdstavLinA()
{
    TableDef t;
    t.name = u"PlanOdstavLinA"_s;
    t.description = u"Archive of PlanOdstavLin."_s;
    t.fields = tablePlanOdstavLin().fields;
    t.indices = {
        duplicates(u"byBodOdstavky"_s, {key(u"BodOdstavky"_s), key(u"DatumOd"_s)}),
    };
    return t;
}

TableDef tableHlaseniA()
{
    TableDef t;
    t.name = u"HlaseniA"_s;
    t.description = u"Archive of Hlaseni."_s;
    t.blockSize = 16384;
    t.fields = {
        str(u"EvidCislo"_s, 15).required().desc(u"Evidenční číslo"_s),
        str(u"JineEvidCislo"_s, 15).desc(u"JIné evidenční číslo"_s),
        autoInc(u"PorHlas"_s).desc(u"Pořadí hlášení"_s),
        memo(u"Popis"_s).desc(u"Poznámka"_s),
        str(u"TypHlas"_s, 7).desc(u"Typ hlášení"_s),
        str(u"Kdo"_s, 15).desc(u"Zapsal"_s),
        dateTime(u"Kdy"_s).desc(u"Kdy zapsáno"_s),
        boolean(u"Vyrizeno"_s).def(false).desc(u"Vyřízeno?"_s),
        boolean(u"Odsunuto"_s).def(false).desc(u"Odsunuto?"_s),
        memo(u"PoznVyr"_s).desc(u"Popis vyřízení(odsunutí)"_s),
        dateTime(u"KdyVyr"_s).desc(u"Kdy vyřízeno"_s),
        str(u"KdoVyr"_s, 15).desc(u"Kdo vyřídil"_s),
        str(u"ZkratkaHlas"_s, 30).desc(u"Zkratka hlášení"_s),
        boolean(u"Prevzato"_s).def(false).desc(u"Převzato"_s),
        str(u"KdoPrevzal"_s, 15).desc(u"Kdo převzal"_s),
        dateTime(u"KdyPrevzal"_s).desc(u"Kdy převzato"_s),
        str(u"BodOdstavky"_s, 10).desc(u"Bod odstávky"_s),
        str(u"NaklStredisko"_s, 10).desc(u"Nákl.středisko"_s),
        str(u"Umisteni"_s, 25).desc(u"Umístění"_s),
        boolean(u"JeNastroj"_s).def(false).desc(u"Nástroj?"_s),
        str(u"TypRes"_s, 10).desc(u"Typ řešení"_s),
        dateTime(u"VyresitDo"_s).desc(u"Vyřešit do"_s),
        dateTime(u"KontrolaDne"_s).desc(u"Kontrolovat dne"_s),
        str(u"RozbTyp1"_s, 7).desc(u"Rozborový typ1"_s),
        str(u"RozbTyp2"_s, 7).desc(u"Rozborový typ2"_s),
        str(u"RozbTyp3"_s, 15).desc(u"Rozborový typ3"_s),
        str(u"RozbTyp4"_s, 7).desc(u"Rozborový typ4"_s),
        floating(u"ReDoba"_s).desc(u"Reakční doba v hod."_s),
        dateTime(u"Dat1Reakce"_s).desc(u"Datum 1.reakce"_s),
        floating(u"DobaStart"_s, 2).desc(u"Doba od 1.reakce"_s),
        str(u"PripojenK"_s, 15).desc(u"Připojen k stroji č."_s),
        word32(u"IDalarmu"_s),
        boolean(u"JeVystraha"_s).def(false),
        boolean(u"JeStop"_s).def(false),
        boolean(u"JeVraceno"_s).def(false),
        dateTime(u"ProstojOd"_s),
        str(u"Utvar"_s, 20),
        str(u"Zdroj"_s, 15),
        word32(u"Partner"_s),
        str(u"KodModul"_s, 25).desc(u"Modul"_s),
        str(u"SkMod"_s, 15).desc(u"Skupina modulu"_s),
        dateTime(u"Rozjezd"_s),
        str(u"KdoAna4"_s, 30),
        boolean(u"Safety"_s).def(false),
        str(u"NazevModul"_s, 40),
        boolean(u"JePrevent"_s).def(false),
        str(u"RozbTypNazev2"_s, 100),
        word32(u"ZodOsobaSafety"_s),
        str(u"Typ4"_s, 4),
        str(u"Team"_s, 5),
        dateTime(u"DatumUdalosti"_s),
        str(u"Zakazka"_s, 20),
        str(u"Objednavka"_s, 100),
        currency(u"Naklady"_s),
        str(u"CinKod"_s, 4),
        str(u"Riziko"_s, 10),
        str(u"Nazev"_s, 50),
        str(u"Typ1"_s, 4),
        str(u"Typ2"_s, 4),
        str(u"Typ3"_s, 4),
        date(u"OdhadKonecOpravy"_s),
        str(u"TypOpr7"_s, 10),
        integer(u"CisPovolenky"_s),
        word32(u"ZodOsobaStroj"_s),
        boolean(u"JeOpr"_s).def(false),
        boolean(u"JeDok"_s),
    };
    t.indices = {
        unique(u"byPorHlas"_s, {key(u"PorHlas"_s)}),
        duplicates(u"byEvidCislo"_s, {key(u"EvidCislo"_s)}),
    };
    return t;
}

TableDef tableHlaseniMatA()
{
    TableDef t;
    t.name = u"HlaseniMatA"_s;
    t.description = u"Archive of HlaseniMat."_s;
    t.fields = tableHlaseniMat().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"PorHlas"_s), key(u"KodMat"_s).ss(), key(u"KodModul"_s).bin()}),
        duplicates(u"byJinyKodMat"_s, {key(u"PorHlas"_s), key(u"JinyKodMat"_s).bin()}),
    };
    return t;
}

TableDef tableDokumentyHlaA()
{
    TableDef t;
    t.name = u"DokumentyHlaA"_s;
    t.description = u"Archive of DokumentyHla."_s;
    t.fields = tableDokumentyHla().fields;
    t.indices = {
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s)}),
    };
    return t;
}

TableDef tableEWOhlasA()
{
    TableDef t;
    t.name = u"EWOhlasA"_s;
    t.description = u"Archive of EWOhlas."_s;
    t.fields = tableEWOhlas().fields;
    t.indices = {
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byEvidCisloStroje"_s, {key(u"EvidCisloStroje"_s)}),
    };
    return t;
}

TableDef tableEwoA()
{
    TableDef t;
    t.name = u"EwoA"_s;
    t.description = u"Archive of EWO."_s;
    t.blockSize = 16384;
    t.fields = {
        str(u"EvidCisloStroje"_s, 15).required(),
        str(u"NazevStroje"_s, 50),
        str(u"DruhUdrzby"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"BodOdstavky"_s, 25),
        str(u"Operace"_s, 10),
        word32(u"ZodOsoba"_s),
        str(u"Profese"_s, 5),
        byte(u"Smena"_s),
        dateTime(u"Datum"_s),
        word32(u"PorHlas"_s),
        str(u"TypPoruchy"_s, 11),
        dateTime(u"Zacatek"_s),
        boolean(u"Zavolani"_s).def(false),
        dateTime(u"ZavolaniCas"_s),
        time(u"ZacZasahu"_s),
        dateTime(u"DatKonec"_s),
        time(u"Konec"_s),
        dateTime(u"Rozjezd"_s),
        memo(u"PopisPoruchy"_s),
        memo(u"PopisZasahu"_s),
        boolean(u"Provizorni"_s).def(false),
        memo(u"NahrDily"_s),
        str(u"Ana1"_s, 50),
        str(u"Ana2"_s, 50),
        str(u"Ana3"_s, 50),
        str(u"Ana4"_s, 50),
        str(u"Ana5"_s, 80),
        str(u"Ana6"_s, 80),
        str(u"List1"_s, 80),
        str(u"List2"_s, 80),
        str(u"List3"_s, 80),
        str(u"List4"_s, 80),
        str(u"List5"_s, 80),
        str(u"List6"_s, 80),
        str(u"List7"_s, 80),
        str(u"OpaProti1"_s, 80),
        str(u"OpaProti2"_s, 80),
        str(u"OpaProti3"_s, 80),
        str(u"OpaPro1"_s, 80),
        str(u"OpaPro2"_s, 80),
        str(u"OpaPro3"_s, 80),
        str(u"OpaPro4"_s, 80),
        str(u"OpaPro5"_s, 80),
        str(u"OpaPro6"_s, 80),
        boolean(u"OK1"_s).def(false),
        boolean(u"OK2"_s).def(false),
        boolean(u"OK3"_s).def(false),
        boolean(u"OK4"_s).def(false),
        boolean(u"OK5"_s).def(false),
        boolean(u"OK6"_s).def(false),
        boolean(u"OK7"_s).def(false),
        word32(u"OpaProtiKdo1"_s),
        word32(u"OpaProtiKdo2"_s),
        word32(u"OpaProtiKdo3"_s),
        dateTime(u"OpaProtiKdy1"_s),
        dateTime(u"OpaProtiKdy2"_s),
        dateTime(u"OpaProtiKdy3"_s),
        str(u"OpaProKdo1"_s, 30),
        str(u"OpaProKdo2"_s, 30),
        str(u"OpaProKdo3"_s, 30),
        str(u"OpaProKdo4"_s, 30),
        str(u"OpaProKdo5"_s, 30),
        str(u"OpaProKdo6"_s, 30),
        dateTime(u"OpaProKdy1"_s),
        dateTime(u"OpaProKdy2"_s),
        dateTime(u"OpaProKdy3"_s),
        dateTime(u"OpaProKdy4"_s),
        dateTime(u"OpaProKdy5"_s),
        dateTime(u"OpaProKdy6"_s),
        boolean(u"TypHlPric1"_s).def(false),
        boolean(u"TypHlPric2"_s).def(false),
        boolean(u"TypHlPric3"_s).def(false),
        boolean(u"TypHlPric4"_s).def(false),
        boolean(u"TypHlPric5"_s).def(false),
        boolean(u"TypHlPric6"_s).def(false),
        boolean(u"TypHlPric1A"_s).def(false),
        boolean(u"TypHlPric2A"_s).def(false),
        boolean(u"TypHlPric2B"_s).def(false),
        boolean(u"TypHlPric3A"_s).def(false),
        boolean(u"TypHlPric4A"_s).def(false),
        boolean(u"TypHlPric5A"_s).def(false),
        boolean(u"TypHlPric5B"_s).def(false),
        boolean(u"TypHlPric6A"_s).def(false),
        memo(u"Vysledek"_s),
        str(u"Provedl"_s, 30),
        str(u"SchvaliKdo"_s, 30),
        dateTime(u"SchvalilKdy"_s),
        str(u"Proveril"_s, 30),
        dateTime(u"DatumAna"_s),
        boolean(u"BoolSAP"_s).def(false),
        word32(u"ProstojMin"_s),
        str(u"KodModul"_s, 25),
        str(u"NazevModul"_s, 40),
        str(u"Ana5proc1"_s, 255),
        str(u"Ana5proc2"_s, 255),
        str(u"Ana5proc3"_s, 255),
        str(u"Ana5proc4"_s, 255),
        str(u"Ana5proc5"_s, 255),
        str(u"Ana5proc6"_s, 255),
        str(u"Ana5proc7"_s, 255),
        str(u"Ana5proc8"_s, 255),
        str(u"Ana5proc9"_s, 255),
        str(u"Ana5proc10"_s, 255),
        str(u"Ana5proc11"_s, 255),
        str(u"Ana5proc12"_s, 255),
        str(u"NaklStredisko"_s, 10),
        dateTime(u"ZacPoruchy"_s),
        dateTime(u"PrevPoruchy"_s),
        dateTime(u"ZacDiag"_s),
        dateTime(u"Demontaz"_s),
        dateTime(u"Vyskladnen"_s),
        dateTime(u"Montaz"_s),
        dateTime(u"StartStroje"_s),
        dateTime(u"StartVyr"_s),
        boolean(u"NOK"_s).def(false),
        boolean(u"Filtr"_s).def(false),
        integer(u"TBF"_s),
        str(u"ListKontr1"_s, 80),
        str(u"ListKontr2"_s, 80),
        str(u"ListKontr3"_s, 80),
        str(u"ListKontr4"_s, 80),
        str(u"ListKontr5"_s, 80),
        str(u"ListKontr6"_s, 80),
        boolean(u"OK1A"_s).def(false),
        boolean(u"OK2A"_s).def(false),
        boolean(u"OK3A"_s).def(false),
        boolean(u"OK4A"_s).def(false),
        boolean(u"OK5A"_s).def(false),
        boolean(u"OK6A"_s).def(false),
        word16(u"ZacDiagMin"_s),
        word16(u"DemontazMin"_s),
        word16(u"VyskladnenMin"_s),
        word16(u"MontazMin"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"EvidCisloStroje"_s), key(u"DruhUdrzby"_s), key(u"ProfPC"_s)}),
    };
    return t;
}

TableDef tableObjHa()
{
    TableDef t;
    t.name = u"ObjHa"_s;
    t.description = u"Archive of ObjH."_s;
    t.fields = tableObjH().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisObj"_s)}),
    };
    return t;
}

TableDef tableObjRa()
{
    TableDef t;
    t.name = u"ObjRa"_s;
    t.description = u"Archive of ObjR."_s;
    t.fields = tableObjR().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisObj"_s)}),
    };
    return t;
}

TableDef tableSchvalObjA()
{
    TableDef t;
    t.name = u"SchvalObjA"_s;
    t.description = u"Archive of SchvalObj."_s;
    t.fields = tableSchvalObj().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"IDobj"_s)}),
    };
    return t;
}

TableDef tableDokumentyObjA()
{
    TableDef t;
    t.name = u"DokumentyObjA"_s;
    t.description = u"Archive of DokumentyObj."_s;
    t.fields = tableDokumentyObj().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisObj"_s)}),
    };
    return t;
}

TableDef tableZakHA()
{
    TableDef t;
    t.name = u"ZakHA"_s;
    t.description = u"Archive of ZakH."_s;
    t.fields = tableZakH().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s)}),
        duplicates(u"byCisZakDes"_s, {key(u"CisZak"_s).desc()}),
        duplicates(u"byTypZak"_s, {key(u"TypZak"_s).ss(), key(u"CisZak"_s)}),
        duplicates(u"byDatum"_s, {key(u"AktTermin"_s), key(u"CisZak"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"CisVykres"_s), key(u"CisZak"_s)}),
    };
    return t;
}

TableDef tableZakRA()
{
    TableDef t;
    t.name = u"ZakRA"_s;
    t.description = u"Archive of ZakR."_s;
    t.fields = tableZakR().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s), key(u"Por"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"CisVykres"_s)}),
        unique(u"byCisZak"_s, {key(u"CisZak"_s), key(u"CisVykres"_s)}),
    };
    return t;
}

TableDef tableZakOpA()
{
    TableDef t;
    t.name = u"ZakOpA"_s;
    t.description = u"Archive of ZakOp."_s;
    t.blockSize = 32768;
    t.fields = tableZakOp().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s), key(u"CisVykres"_s).ss(), key(u"Por"_s)}),
        duplicates(u"byZadavatel"_s, {key(u"Zadavatel"_s), key(u"CisZak"_s), key(u"CisVykres"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"CisZak"_s), key(u"CisVykres"_s)}),
        duplicates(u"byCisSumObj"_s, {key(u"CisSumObj"_s), key(u"CisZak"_s), key(u"CisVykres"_s)}),
        duplicates(u"byTypOp"_s, {key(u"TypOp"_s), key(u"Datum"_s)}),
        duplicates(u"byAktTermin"_s, {key(u"AktTermin"_s), key(u"CisZak"_s), key(u"CisVykres"_s), key(u"Por"_s)}),
    };
    return t;
}

TableDef tableZakVykA()
{
    TableDef t;
    t.name = u"ZakVykA"_s;
    t.description = u"Archive of ZakVyk."_s;
    t.fields = tableZakVyk().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisZak"_s), key(u"CisVykres"_s).ss(), key(u"PorOp"_s), key(u"Datum"_s), key(u"CasStart"_s)}),
        duplicates(u"byTypOp"_s, {key(u"CisZak"_s), key(u"CisVykres"_s).ss(), key(u"TypOp"_s).ss(), key(u"Datum"_s), key(u"CasStart"_s)}),
        duplicates(u"byOsobniCislo"_s, {key(u"OsobniCislo"_s), key(u"Datum"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"CisVykres"_s)}),
        duplicates(u"byIDstroje"_s, {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s)}),
    };
    return t;
}

TableDef tableZakMatA()
{
    TableDef t;
    t.name = u"ZakMatA"_s;
    t.description = u"Archive of ZakMat."_s;
    t.fields = tableZakMat().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s), key(u"CisVykres"_s), key(u"KodMat"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s)}),
    };
    return t;
}

TableDef tableOperDnyA()
{
    TableDef t;
    t.name = u"OperDnyA"_s;
    t.description = u"Archive of OperDny."_s;
    t.fields = tableOperDny().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"Datum"_s), key(u"TypOp"_s).bin()}),
    };
    return t;
}

TableDef tableOperMesA()
{
    TableDef t;
    t.name = u"OperMesA"_s;
    t.description = u"Archive of OperMes."_s;
    t.fields = tableOperMes().fields;
    t.indices = {
        unique(u"byDefault"_s, {key(u"Uco"_s), key(u"TypOp"_s)}),
    };
    return t;
}

TableDef tableLoginA()
{
    TableDef t;
    t.name = u"LoginA"_s;
    t.description = u"Archive of Login."_s;
    t.fields = tableLogin().fields;
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"UIS"_s), key(u"Od"_s)}),
        duplicates(u"byOd"_s, {key(u"Od"_s), key(u"Jmeno"_s)}),
        duplicates(u"byJmeno"_s, {key(u"Jmeno"_s), key(u"Od"_s)}),
    };
    return t;
}

TableDef tableJouMatCis()
{
    TableDef t;
    t.name = u"JouMatCis"_s;
    t.description = u"Change journal of MatCis: the kind of change, the row's values, who and when."_s;
    t.fields = {
        autoInc(u"ID"_s),
        str(u"State"_s, 6),
        str(u"Stav"_s, 3),
        int16(u"KodUIS"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        str(u"KodMat"_s, 40).required().desc(u"Kód"_s),
        str(u"JinyKodMat"_s, 40).desc(u"Jiný kód"_s),
        str(u"NazevMat"_s, 100).desc(u"Název"_s),
        str(u"KdeMat"_s, 30).desc(u"Umístění"_s),
        memo(u"Popis"_s).desc(u"Popis"_s),
        int16(u"ObjDoba"_s).desc(u"Obj.doba"_s),
        floating(u"MinLimit"_s, 3).desc(u"Min.limit"_s),
        str(u"ArtGrp"_s, 9).desc(u"Skupina"_s),
        str(u"Jednotka"_s, 10).desc(u"Jednotka"_s),
        floating(u"Mnozstvi"_s, 3).def(0).desc(u"Množství"_s),
        currency(u"Cena"_s).desc(u"Cena"_s),
        floating(u"PocStav"_s).def(0).desc(u"Poč.stav"_s),
        currency(u"PocStavKc"_s).def(0).desc(u"Poč.stavKč"_s),
        floating(u"Prijem"_s).def(0).desc(u"Příjem"_s),
        currency(u"PrijemKc"_s).def(0).desc(u"PříjemKč"_s),
        floating(u"Vydej"_s).def(0).desc(u"Výdej"_s),
        currency(u"VydejKc"_s).def(0).desc(u"VýdejKč"_s),
        floating(u"Inven"_s).desc(u"Inventura"_s),
        floating(u"RozdInv"_s).desc(u"Inv.rozdíl"_s),
        boolean(u"JeDoSpotreby"_s).def(false).desc(u"JeDoSpotřeby"_s),
        str(u"DruhMat"_s, 4).desc(u"Druh materiálu"_s),
        str(u"Umisteni"_s, 10).desc(u"Generální umístění materiálu"_s),
        boolean(u"JeNeskl"_s).def(false),
        floating(u"MaxLimit"_s),
        floating(u"ObjMnoz"_s),
        dateTime(u"Termin"_s),
        str(u"SklUcet"_s, 8).desc(u"Skladový účet"_s),
        str(u"Vyrobce"_s, 40).desc(u"Výrobce"_s),
        dateTime(u"DatPopt"_s).desc(u"Datum posl.popt."_s),
        dateTime(u"DatObj"_s).desc(u"Datum posl.obj."_s),
        boolean(u"JeTiskEtiketNaKs"_s).def(false),
        str(u"Specifikace"_s, 50),
        graphic(u"Foto"_s),
        currency(u"CenaPlan"_s),
        word16(u"PocKritStroj"_s),
        word16(u"PocStroj"_s),
        boolean(u"JeNew"_s).def(false),
        str(u"Kategorie1"_s, 30),
        str(u"Kategorie2"_s, 30),
        str(u"Kategorie3"_s, 255),
        word32(u"CisObj"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

TableDef tableJouPartneri()
{
    TableDef t;
    t.name = u"JouPartneri"_s;
    t.description = u"Change journal of Partneri: the kind of change, the row's values, who and when."_s;
    t.fields = {
        autoInc(u"ID"_s),
        str(u"State"_s, 6),
        str(u"Stav"_s, 3),
        int16(u"KodUIS"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        integer(u"Kod"_s),
        str(u"KodABRA"_s, 12),
        str(u"Nazev"_s, 80),
        str(u"Ulice"_s, 30),
        str(u"Mesto"_s, 30),
        str(u"PSC"_s, 10),
        memo(u"Pozn"_s),
        str(u"Mail"_s, 80),
        str(u"KontOsoba"_s, 30),
        str(u"Tel"_s, 30),
        str(u"Fax"_s, 30),
        str(u"Mobil"_s, 30),
        str(u"Zeme"_s, 20),
        str(u"ICO"_s, 15),
        str(u"DIC"_s, 20),
        str(u"www"_s, 100),
        str(u"Zkratka"_s, 10),
        boolean(u"JeNeaktivni"_s).def(false),
        str(u"Popis100"_s, 100),
        str(u"DatumZal"_s, 10),
        str(u"Smlouva"_s, 10),
        str(u"Sleva"_s, 10),
        str(u"Podminky"_s, 40),
        dateTime(u"DatumZalozeni"_s),
        str(u"KdoZalozil"_s, 15),
        dateTime(u"DatumPoslHodn"_s),
        floating(u"PrumZnamka"_s),
        boolean(u"JePotrebaHodnotit"_s).def(false),
        str(u"Skupina"_s, 7),
        word16(u"DnuFakturaPoDodavce"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

TableDef tableJouStroje()
{
    TableDef t;
    t.name = u"JouStroje"_s;
    t.description = u"Change journal of Stroje: the kind of change, the main values, who and when."_s;
    t.fields = {
        autoInc(u"ID"_s),
        str(u"State"_s, 6),
        str(u"Stav"_s, 3),
        int16(u"KodUIS"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        str(u"EvidCislo"_s, 15).required(),
        str(u"Nazev"_s, 50),
        str(u"JineEvidCislo"_s, 15),
        str(u"BodOdstavky"_s, 10),
        str(u"NaklStredisko"_s, 10),
        str(u"Umisteni"_s, 25),
        boolean(u"JeMimoProvoz"_s).def(false),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

} // namespace

std::vector<TableDef> archivesTables()
{
    std::vector<TableDef> tables;
    tables.reserve(32);
    tables.push_back(tableUdrzbyA());
    tables.push_back(tableUdrzbyProfsA());
    tables.push_back(tableUdrzbyPracA());
    tables.push_back(tableUdrzbyMatA());
    tables.push_back(tableUkonyUdrzbyA());
    tables.push_back(tableDokProvUdrA());
    tables.push_back(tableStupneUdrzbyA());
    tables.push_back(tableStupneUdrzbyMatA());
    tables.push_back(tableStupneUdrzbyProfsA());
    tables.push_back(tableStupneUdrzbyPracA());
    tables.push_back(tableStupneUdrzbyS());
    tables.push_back(tablePlanOdstavLinA());
    tables.push_back(tableHlaseniA());
    tables.push_back(tableHlaseniMatA());
    tables.push_back(tableDokumentyHlaA());
    tables.push_back(tableEWOhlasA());
    tables.push_back(tableEwoA());
    tables.push_back(tableObjHa());
    tables.push_back(tableObjRa());
    tables.push_back(tableSchvalObjA());
    tables.push_back(tableDokumentyObjA());
    tables.push_back(tableZakHA());
    tables.push_back(tableZakRA());
    tables.push_back(tableZakOpA());
    tables.push_back(tableZakVykA());
    tables.push_back(tableZakMatA());
    tables.push_back(tableOperDnyA());
    tables.push_back(tableOperMesA());
    tables.push_back(tableLoginA());
    tables.push_back(tableJouMatCis());
    tables.push_back(tableJouPartneri());
    tables.push_back(tableJouStroje());
    return tables;
}

} // namespace core::schema::tables
