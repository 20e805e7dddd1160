/*
 * Builds the schema definitions for partners and their evaluations, cost centres, exchange and VAT
 * rates, and external invoices. Each builder fills a fresh TableDef with a name, a description, a
 * field list and an index list, and keeps no state between calls. Index keys refer to fields by
 * plain strings, so a renamed field has to be changed in both lists; the compiler does not connect
 * them. partnersTables() calls the builders and returns what they produce, so a builder that is
 * not called there adds nothing to the result.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: partners, cost centres and external costs.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// This builder has external linkage, unlike the other table builders here, which sit in an
// anonymous namespace, so other translation units can call it too. The autoInc field Kod numbers
// the partners.
TableDef tablePartneri()
{
    TableDef t;
    t.name = u"Partneri"_s;
    t.description = u"Partner (supplier/contractor) with address and contacts."_s;
    // Nazev is the only required() field. DatumZal is a 10-character string, so it compares as
    // text, while DatumZalozeni and DatumPoslHodn are real dateTime fields. Both flags default to
    // false, so a row inserted without them still gets a definite value.
    t.fields = {
        autoInc(u"Kod"_s),
        str(u"KodABRA"_s, 12),
        str(u"Nazev"_s, 80).required(),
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
    // byKod and byID cover the same field in opposite directions: with codes 1, 2 and 3, byID
    // yields 3 first. None of these indexes is unique, so they accept two partners with the same
    // Nazev or KodABRA.
    t.indices = {
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
        duplicates(u"byKod"_s, {key(u"Kod"_s)}),
        duplicates(u"byKodABRA"_s, {key(u"KodABRA"_s).ss()}),
        duplicates(u"byZkratka"_s, {key(u"Zkratka"_s).ss()}),
        duplicates(u"byID"_s, {key(u"Kod"_s).desc()}),
    };
    return t;
}

namespace {

// Kod is an integer() here and not autoInc(), because it carries the number of an existing
// partner. A partner can have several files, hence the non-unique index.
TableDef tableDokumentyPar()
{
    TableDef t;
    t.name = u"DokumentyPar"_s;
    t.description = u"File attached to a partner."_s;
    t.fields = {
        integer(u"Kod"_s),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    t.indices = {
        duplicates(u"byKod"_s, {key(u"Kod"_s)}),
    };
    return t;
}

// A row holds two parallel sets of date, mark, text and author: one for the last evaluation and
// one for the new one.
TableDef tablePartHod()
{
    TableDef t;
    t.name = u"PartHod"_s;
    t.description = u"Current evaluation of a partner per criterion."_s;
    t.fields = {
        word32(u"IdPartnera"_s),
        str(u"NazevPartnera"_s, 80),
        word16(u"IdKriteria"_s),
        str(u"NazevKriteria"_s, 50),
        dateTime(u"DatumPoslHodn"_s),
        byte(u"PoslZnamka"_s),
        memo(u"PopisHodnoceni"_s),
        str(u"KdoHodnotil"_s, 15),
        dateTime(u"DatumNoveHodn"_s),
        byte(u"NovaZnamka"_s),
        memo(u"PopisNovehoHodnoceni"_s),
        str(u"KdoNoveHodnotil"_s, 15),
        boolean(u"JeNovePlatne"_s).def(false),
    };
    // The unique pair allows one row per partner and criterion: for partner 7, criteria 1 and 2
    // give two rows, and a second insert of (7, 1) is refused. Older evaluations therefore need a
    // table of their own, see tablePartHodArch().
    t.indices = {
        unique(u"byDefault"_s, {key(u"IdPartnera"_s), key(u"IdKriteria"_s)}),
    };
    return t;
}

// These fields equal the first eight of tablePartHod() in name, type, size and order, so a row can
// be archived field by field. A change to one of them belongs in both builders.
TableDef tablePartHodArch()
{
    TableDef t;
    t.name = u"PartHodArch"_s;
    t.description = u"Archive of partner evaluations."_s;
    t.fields = {
        word32(u"IdPartnera"_s),     str(u"NazevPartnera"_s, 80),  word16(u"IdKriteria"_s),
        str(u"NazevKriteria"_s, 50), dateTime(u"DatumPoslHodn"_s), byte(u"PoslZnamka"_s),
        memo(u"PopisHodnoceni"_s),   str(u"KdoHodnotil"_s, 15),
    };
    // byDefault is not unique here, so repeated evaluations of one criterion can be kept. The
    // first five indexes end in DatumPoslHodn, which puts rows with the same leading value in date
    // order.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"IdPartnera"_s), key(u"DatumPoslHodn"_s)}),
        duplicates(u"byIDkriteria"_s, {key(u"IdKriteria"_s), key(u"DatumPoslHodn"_s)}),
        duplicates(u"byNazevKriteria"_s, {key(u"NazevKriteria"_s), key(u"DatumPoslHodn"_s)}),
        duplicates(u"byNazevPartnera"_s, {key(u"NazevPartnera"_s), key(u"DatumPoslHodn"_s)}),
        duplicates(u"byPoslZnamka"_s, {key(u"PoslZnamka"_s), key(u"DatumPoslHodn"_s)}),
        duplicates(u"byDatumPoslHodn"_s,
                   {key(u"DatumPoslHodn"_s), key(u"IdPartnera"_s), key(u"IdKriteria"_s)}),
    };
    return t;
}

TableDef tableZnamkyDod()
{
    TableDef t;
    t.name = u"ZnamkyDod"_s;
    t.description = u"Code list of supplier marks."_s;
    t.fields = {
        byte(u"Znamka"_s),
        str(u"NazevZnamky"_s, 50),
        memo(u"PopisZnamky"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Znamka"_s)}),
    };
    return t;
}

// Znamka is floating here but a byte in tableZnamkyDod(), so a colour can be tied to a value
// between two whole marks, such as 2.5. The unique key includes Podminka, so one value can have a
// colour for each condition.
TableDef tableZnamkyDodCol()
{
    TableDef t;
    t.name = u"ZnamkyDodCol"_s;
    t.description = u"Colour of a supplier mark by condition and mark value."_s;
    t.fields = {
        str(u"Podminka"_s, 2),
        floating(u"Znamka"_s),
        integer(u"Color"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Znamka"_s), key(u"Podminka"_s)}),
    };
    return t;
}

// The number and the name have the same types and sizes as in PartHod and PartHodArch, which store
// both. Renaming a criterion here does not by itself change evaluations already written.
TableDef tableCisKritHDod()
{
    TableDef t;
    t.name = u"CisKritHDod"_s;
    t.description = u"Code list of partner evaluation criteria."_s;
    t.fields = {
        word16(u"IdKriteria"_s),
        str(u"NazevKriteria"_s, 50),
        memo(u"PopisKriteria"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IdKriteria"_s)}),
    };
    return t;
}

// Skup has 7 characters, like Skupina in tablePartneri(); widen them together, or a code may fit
// the list but not the partner.
TableDef tableCisPartSkupiny()
{
    TableDef t;
    t.name = u"CisPartSkupiny"_s;
    t.description = u"Code list of partner groups."_s;
    t.fields = {
        str(u"Skup"_s, 7),
        str(u"Nazev"_s, 30),
        memo(u"Popis"_s),
    };
    t.indices = {
        unique(u"bySkup"_s, {key(u"Skup"_s)}),
    };
    return t;
}

// The tree is stored through parent numbers: a node whose BlokParent_ID is 2 hangs below the node
// whose Blok_ID is 2. Level is a separate stored field, so code that moves a node has to update
// both.
TableDef tableNaklStrediska()
{
    TableDef t;
    t.name = u"NaklStrediska"_s;
    t.description = u"Cost centres, a tree."_s;
    // Each cost, time and count field has a partner with the prefix Suma or Sum. Both are stored
    // and nothing here computes them, so writers must keep them in step. Kod has a default but
    // byKod is unique, so a second insert relying on the default collides until the first row gets
    // its own code.
    t.fields = {
        str(u"Kod"_s, 10).required().def(u"NovýKód"_s),
        str(u"Nazev"_s, 100).required(),
        memo(u"Popis"_s),
        autoInc(u"Blok_ID"_s),
        str(u"ABRA_ID"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "ABRA má text. údaje")),
        integer(u"BlokParent_ID"_s),
        str(u"ABRAparent_ID"_s, 10),
        integer(u"Level"_s),
        currency(u"IntNaklady"_s),
        currency(u"ExtNaklady"_s),
        currency(u"MatNaklady"_s),
        currency(u"ProstojNaklady"_s),
        currency(u"SumaIntNaklady"_s),
        currency(u"SumaExtNaklady"_s),
        currency(u"SumaMatNaklady"_s),
        currency(u"SumaProstojNaklady"_s),
        floating(u"RealCasUdr"_s),
        floating(u"RealCasOpr"_s),
        floating(u"RealCasProstoj"_s),
        floating(u"PlanCasUdr"_s),
        floating(u"PlanCasOpr"_s),
        floating(u"PlanCasProstoj"_s),
        floating(u"SumRealCasUdr"_s),
        floating(u"SumRealCasOpr"_s),
        floating(u"SumRealCasProstoj"_s),
        floating(u"SumPlanCasUdr"_s),
        floating(u"SumPlanCasOpr"_s),
        floating(u"SumPlanCasProstoj"_s),
        integer(u"PocUdr"_s),
        integer(u"SumPocUdr"_s),
        integer(u"PocUdrDen"_s),
        integer(u"SumPocUdrDen"_s),
        integer(u"PocUdrTol"_s),
        integer(u"SumPocUdrTol"_s),
        integer(u"PocUdrNe"_s),
        integer(u"SumPocUdrNe"_s),
    };
    // byLevelDes starts at the highest Level: 2, 1, 0. byParentID finds the children of one node
    // in Blok_ID order.
    t.indices = {
        unique(u"byKod"_s, {key(u"Kod"_s).ss()}),
        duplicates(u"byLevel&Nazev"_s, {key(u"Level"_s), key(u"Nazev"_s).ss()}),
        duplicates(u"byLevelDes"_s, {key(u"Level"_s).desc()}),
        duplicates(u"byLevel&Kod"_s, {key(u"Level"_s), key(u"Kod"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
        duplicates(u"byID"_s, {key(u"Blok_ID"_s).desc()}),
        duplicates(u"byIDdes"_s, {key(u"Blok_ID"_s).desc()}),
        duplicates(u"byParentID"_s, {key(u"BlokParent_ID"_s), key(u"Blok_ID"_s)}),
    };
    return t;
}

// The index leads from the currency to the start day. With periods starting on days 1 and 10, day
// 7 is reached through the period of day 1, and Do then tells whether that period still covers it.
// Overlapping periods are not ruled out by this definition.
TableDef tableKurzy()
{
    TableDef t;
    t.name = u"Kurzy"_s;
    t.description = u"Exchange rate of a currency for a date range."_s;
    t.fields = {
        str(u"Mena"_s, 3),
        date(u"Od"_s),
        date(u"Do"_s),
        floating(u"Kurz"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"Mena"_s), key(u"Od"_s)}),
    };
    return t;
}

// The rate itself is the key; there is no separate number for it.
TableDef tableCisDPH()
{
    TableDef t;
    t.name = u"CisDPH"_s;
    t.description = u"Code list of VAT rates."_s;
    t.fields = {
        floating(u"DPH"_s),
        str(u"Popis"_s, 50),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"DPH"_s)}),
    };
    return t;
}

// ICF identifies the invoice, and tableFEXTNR() and tableDokumentyFEX() carry it with the same 15
// characters. Castka is required but defaults to 0, whereas ICF, VS and Datum have no default and
// must be supplied.
TableDef tableFEXTNH()
{
    TableDef t;
    t.name = u"FEXTNH"_s;
    t.description = u"Invoices for external services (key ICF)."_s;
    // QT_TRANSLATE_NOOP only marks the text for extraction under the context "schema" and passes
    // it on untranslated. Translation has to happen later, with the same context.
    t.fields = {
        str(u"ICF"_s, 15).required(),
        str(u"VS"_s, 15).required(),
        word32(u"Dodavatel"_s).desc(QT_TRANSLATE_NOOP("schema", "Dodavatel")),
        word32(u"CisObj"_s),
        str(u"PCisObj"_s, 20),
        word32(u"PorHlas"_s),
        str(u"EvidCislo"_s, 15),
        str(u"NaklStred"_s, 10),
        currency(u"Castka"_s).required().def(0),
        currency(u"RozCastka"_s).def(0),
        currency(u"ZbyvaRoz"_s),
        dateTime(u"Datum"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Datum")),
        str(u"Ozn"_s, 1),
        currency(u"MimoUdrzbuKc"_s),
        currency(u"CelkCastka"_s),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis")),
        word32(u"OsobniCislo"_s),
    };
    // In the descending indexes that have two keys, only the first is reversed.
    // byDodavatel&DatumDes returns supplier 9 before supplier 5, but within supplier 5 the older
    // date still comes first.
    t.indices = {
        unique(u"byDefault"_s, {key(u"ICF"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"ICF"_s)}),
        duplicates(u"byDodavatel"_s, {key(u"Dodavatel"_s), key(u"ICF"_s)}),
        duplicates(u"byNaklStred"_s, {key(u"NaklStred"_s), key(u"ICF"_s)}),
        duplicates(u"byCisObj"_s, {key(u"CisObj"_s), key(u"ICF"_s)}),
        duplicates(u"byPCisObj"_s, {key(u"PCisObj"_s), key(u"ICF"_s)}),
        duplicates(u"byDodavatel&Datum"_s, {key(u"Dodavatel"_s), key(u"Datum"_s)}),
        duplicates(u"byEvidCislo"_s, {key(u"EvidCislo"_s), key(u"Datum"_s)}),
        duplicates(u"byICFdes"_s, {key(u"ICF"_s).desc()}),
        duplicates(u"byDatumDes"_s, {key(u"Datum"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byDodavatel&DatumDes"_s, {key(u"Dodavatel"_s).desc(), key(u"Datum"_s)}),
        duplicates(u"byNaklStredDes"_s, {key(u"NaklStred"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byCisObjDes"_s, {key(u"CisObj"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byPCisObjDes"_s, {key(u"PCisObj"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byEvidCisloDes"_s, {key(u"EvidCislo"_s).desc(), key(u"Datum"_s)}),
        duplicates(u"byOsobniCislo"_s, {key(u"OsobniCislo"_s), key(u"ICF"_s)}),
    };
    return t;
}

// IDstroje, IDprof and ProfPC have the types and sizes of the key of a maintenance record in
// tableUdrzby(). Dodavatel, Datum and NaklStred repeat header fields so that lines can be indexed
// by them, but Datum is a plain date here and has no time of day.
TableDef tableFEXTNR()
{
    TableDef t;
    t.name = u"FEXTNR"_s;
    t.description = u"External-cost invoice breakdown lines."_s;
    t.fields = {
        str(u"ICF"_s, 15).required(),
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        currency(u"Castka"_s).required(),
        memo(u"Popis"_s),
        word32(u"CisObj"_s),
        str(u"UcetOprav"_s, 8),
        word32(u"Dodavatel"_s).desc(QT_TRANSLATE_NOOP("schema", "Dodavatel")),
        date(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum")),
        str(u"NaklStred"_s, 10),
        str(u"TypS1"_s, 4),
        str(u"TypS2"_s, 4),
        str(u"TypS3"_s, 4),
        str(u"TypS4"_s, 4),
        str(u"TypOpr1"_s, 10),
        str(u"TypOpr2"_s, 10),
        str(u"TypOpr3"_s, 10),
        str(u"TypOpr4"_s, 10),
        str(u"TypOpr5"_s, 10),
        str(u"TypOpr6"_s, 10),
        str(u"Str02"_s, 7),
        str(u"Skupina"_s, 47).desc(QT_TRANSLATE_NOOP("schema", "Skupina")),
        byte(u"Por"_s),
        floating(u"Mnozstvi"_s),
        floating(u"DPH"_s),
        str(u"MJ"_s, 10),
        str(u"Riziko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko")),
        word32(u"OsobniCislo"_s),
    };
    // byDefault and byUdr are unique over the same five fields in different order: one starts from
    // the invoice, the other from the maintenance record. Because Por is included, one record can
    // appear twice on an invoice, for example with Por 1 and 2.
    t.indices = {
        unique(
            u"byDefault"_s,
            {key(u"ICF"_s), key(u"Por"_s), key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s)}),
        unique(
            u"byUdr"_s,
            {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"ICF"_s), key(u"Por"_s)}),
        duplicates(u"byCisObj"_s, {key(u"CisObj"_s), key(u"ICF"_s)}),
        duplicates(u"byNaklStred"_s, {key(u"NaklStred"_s), key(u"UcetOprav"_s), key(u"ICF"_s)}),
        duplicates(u"byDodavatel"_s, {key(u"Dodavatel"_s), key(u"ICF"_s)}),
        duplicates(u"bySkupina"_s, {key(u"Skupina"_s)}),
        duplicates(u"byIDstroje"_s,
                   {key(u"ICF"_s), key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s)}),
        duplicates(u"byICFdes"_s, {key(u"ICF"_s).desc()}),
        duplicates(u"byUdrDes"_s,
                   {key(u"IDstroje"_s).desc(), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"ICF"_s),
                    key(u"Por"_s)}),
        duplicates(u"byCisObjDes"_s, {key(u"CisObj"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byNaklStredDes"_s, {key(u"NaklStred"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byDodavatelDes"_s, {key(u"Dodavatel"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"bySkupinaDes"_s, {key(u"Skupina"_s).desc(), key(u"ICF"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"ICF"_s)}),
        duplicates(u"byOsobniCislo"_s, {key(u"OsobniCislo"_s), key(u"ICF"_s)}),
        duplicates(u"byDodavatel&IDstroje"_s,
                   {key(u"IDstroje"_s), key(u"Dodavatel"_s), key(u"ICF"_s)}),
        duplicates(u"byIDstroje2"_s, {key(u"IDstroje"_s), key(u"ICF"_s)}),
    };
    return t;
}

// ICF is not unique here, since an invoice can have several files.
TableDef tableDokumentyFEX()
{
    TableDef t;
    t.name = u"DokumentyFEX"_s;
    t.description = u"File attached to an external-cost invoice."_s;
    t.fields = {
        str(u"ICF"_s, 15),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    t.indices = {
        duplicates(u"byICF"_s, {key(u"ICF"_s)}),
    };
    return t;
}

} // namespace

// The order of the calls is the order of the returned vector. A new builder needs its own
// push_back here.
std::vector<TableDef> partnersTables()
{
    std::vector<TableDef> tables;
    // Matches the fourteen push_back calls, so the vector need not grow while it is filled. It is
    // no limit: one more table would still be added, at the cost of a reallocation.
    tables.reserve(14);
    tables.push_back(tablePartneri());
    tables.push_back(tableDokumentyPar());
    tables.push_back(tablePartHod());
    tables.push_back(tablePartHodArch());
    tables.push_back(tableZnamkyDod());
    tables.push_back(tableZnamkyDodCol());
    tables.push_back(tableCisKritHDod());
    tables.push_back(tableCisPartSkupiny());
    tables.push_back(tableNaklStrediska());
    tables.push_back(tableKurzy());
    tables.push_back(tableCisDPH());
    tables.push_back(tableFEXTNH());
    tables.push_back(tableFEXTNR());
    tables.push_back(tableDokumentyFEX());
    return tables;
}

} // namespace core::schema::tables
