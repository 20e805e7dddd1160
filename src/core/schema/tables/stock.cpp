/*
 * Builds the table definitions for the material and stock part of the database and returns them as
 * data. Each builder starts from an empty TableDef, fills in its name, description, fields and
 * indices, in two cases cascades as well, and returns it by value; the builders share no state.
 * stockTables() calls them all in a fixed order and hands the collection to its caller. Tables,
 * columns and indices refer to each other by string, so the compiler can't catch a misspelt name
 * or one renamed in one place only.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/DerivedFields.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: material and stock documents.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// Stands outside the unnamed namespace, unlike the other table builders here, so it has external
// linkage and code in other source files can call it directly. Its KodMat is the code by which the
// other tables name a material, always 40 characters wide: as KodMat in the stock level, batch,
// supplier and requisition tables, and as KodPol in SklDokR and SklDokRjou. Widening it here alone
// would let in codes that those tables can't hold.
TableDef tableMatCis()
{
    TableDef t;
    t.name = u"MatCis"_s;
    t.description =
        u"Material (spare part) catalogue: code, name, stock totals, price, min limit."_s;
    // QT_TRANSLATE_NOOP returns its text unchanged and only marks it for lupdate under the context
    // "schema". The captions therefore stay in Czech in this definition, and whoever shows them
    // has to look up the translation with that same context. The running totals default to 0,
    // while Inven and RozdInv have no default, so a new row doesn't start out looking like a stock
    // count that came to 0.
    t.fields = {
        str(u"KodMat"_s, 40).required().desc(QT_TRANSLATE_NOOP("schema", "Kód")),
        str(u"JinyKodMat"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Jiný kód")),
        str(u"NazevMat"_s, 100).required().desc(QT_TRANSLATE_NOOP("schema", "Název")),
        str(u"KdeMat"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis")),
        int16(u"ObjDoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Obj.doba")),
        floating(u"MinLimit"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Min.limit")),
        str(u"ArtGrp"_s, 9).desc(QT_TRANSLATE_NOOP("schema", "Skupina")),
        str(u"Jednotka"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Jednotka")),
        floating(u"Mnozstvi"_s, 3).def(0).desc(QT_TRANSLATE_NOOP("schema", "Množství")),
        currency(u"Cena"_s).desc(QT_TRANSLATE_NOOP("schema", "Cena")),
        floating(u"PocStav"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Poč.stav")),
        currency(u"PocStavKc"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Poč.stavKč")),
        floating(u"Prijem"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Příjem")),
        currency(u"PrijemKc"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "PříjemKč")),
        floating(u"Vydej"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Výdej")),
        currency(u"VydejKc"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "VýdejKč")),
        floating(u"Inven"_s).desc(QT_TRANSLATE_NOOP("schema", "Inventura")),
        floating(u"RozdInv"_s).desc(QT_TRANSLATE_NOOP("schema", "Inv.rozdíl")),
        boolean(u"JeDoSpotreby"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "JeDoSpotřeby")),
        str(u"DruhMat"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Druh materiálu")),
        str(u"Umisteni"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Generální umístění materiálu")),
        boolean(u"JeNeskl"_s).def(false),
        floating(u"MaxLimit"_s),
        floating(u"ObjMnoz"_s),
        dateTime(u"Termin"_s),
        str(u"SklUcet"_s, 8).desc(QT_TRANSLATE_NOOP("schema", "Skladový účet")),
        str(u"Vyrobce"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Výrobce")),
        dateTime(u"DatPopt"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.popt.")),
        dateTime(u"DatObj"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.obj.")),
        boolean(u"JeTiskEtiketNaKs"_s).def(false),
        str(u"Specifikace"_s, 50).desc(QT_TRANSLATE_NOOP("schema", "Specifikace")),
        graphic(u"Foto"_s),
        currency(u"CenaPlan"_s),
        word16(u"PocKritStroj"_s),
        word16(u"PocStroj"_s),
        boolean(u"JeNew"_s).def(false),
        str(u"Kategorie1"_s, 30),
        str(u"Kategorie2"_s, 30),
        str(u"Kategorie3"_s, 255),
        word32(u"CisObj"_s),
        str(u"PuvKodMat"_s, 40),
        str(u"StrM01"_s, 40),
        str(u"StrM02"_s, 40),
        str(u"StrM03"_s, 40),
        dateTime(u"DatPoslVyd"_s),
        str(u"UcO"_s, 6),
        integer(u"PoslPrijPC"_s),
        str(u"NazevMat2"_s, 100),
        dateTime(u"DatPocPrij"_s),
        floating(u"KritLimit"_s),
        boolean(u"JeKriticky"_s).def(false).alsoOnChange(),
        boolean(u"JeNeaktivni"_s).def(false).alsoOnChange(),
        boolean(u"JePoptavka"_s).def(false).alsoOnChange(),
    };
    // Only byKodMat is unique; names, alternative codes and the rest may repeat. Where KodMat
    // comes last it settles the order among equal values. Two price indices exist because reading
    // one backwards would also reverse the codes: with A at 10 and B and C at 20, byCenaAsc gives
    // A, B, C and byCenaDes gives B, C, A, whereas byCenaAsc from its end would give C, B, A.
    // byDatPoslVyd puts the latest date first.
    t.indices = {
        unique(u"byKodMat"_s, {key(u"KodMat"_s).ss()}),
        duplicates(u"byNazevMat"_s, {key(u"NazevMat"_s).ss()}),
        duplicates(u"byJinyKodMat"_s, {key(u"JinyKodMat"_s).ss()}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s)}),
        duplicates(u"byArtGrp"_s, {key(u"ArtGrp"_s)}),
        duplicates(u"byDruhMat"_s, {key(u"DruhMat"_s)}),
        duplicates(u"bySpecifikace"_s, {key(u"Specifikace"_s), key(u"KodMat"_s)}),
        duplicates(u"byKategorie1"_s, {key(u"Kategorie1"_s)}),
        duplicates(u"byKategorie2"_s, {key(u"Kategorie2"_s)}),
        duplicates(u"byKategorie3"_s, {key(u"Kategorie3"_s)}),
        duplicates(u"byVyrobce"_s, {key(u"Vyrobce"_s)}),
        duplicates(u"byPuvKodMat"_s, {key(u"PuvKodMat"_s)}),
        duplicates(u"byCenaAsc"_s, {key(u"Cena"_s), key(u"KodMat"_s)}),
        duplicates(u"byCenaDes"_s, {key(u"Cena"_s).desc(), key(u"KodMat"_s)}),
        duplicates(u"byDatPoslVyd"_s, {key(u"DatPoslVyd"_s).desc(), key(u"KodMat"_s)}),
    };
    // The link consists of a target table, the name of an index on that table and the column here
    // that supplies the value to look up. Renaming that index in Soucasti, or changing its leading
    // column, has to be matched in this entry.
    t.cascades = {
        cascade(u"Soucasti"_s, u"byKodMat"_s, {u"KodMat"_s}),
    };
    return t;
}

namespace {

// Mirrors the columns of MatCis in the same order and with the same types and widths, then adds
// who deleted the row and when. A column added to MatCis needs its twin here, or its value has
// nowhere to go when the material is deleted; a column widened there has to be widened here too.
TableDef tableMatCisDel()
{
    TableDef t;
    t.name = u"MatCisDel"_s;
    t.description =
        u"Deleted material: the material row as it was, with who deleted it and when."_s;
    // The twin columns are not identical in their options: JeKriticky, JeNeaktivni and JePoptavka
    // carry alsoOnChange() in MatCis but not here, and Specifikace has no caption here. Copying
    // the list over from MatCis as it stands would wipe out those differences.
    t.fields = {
        str(u"KodMat"_s, 40).required().desc(QT_TRANSLATE_NOOP("schema", "Kód")),
        str(u"JinyKodMat"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Jiný kód")),
        str(u"NazevMat"_s, 100).required().desc(QT_TRANSLATE_NOOP("schema", "Název")),
        str(u"KdeMat"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis")),
        int16(u"ObjDoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Obj.doba")),
        floating(u"MinLimit"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Min.limit")),
        str(u"ArtGrp"_s, 9).desc(QT_TRANSLATE_NOOP("schema", "Skupina")),
        str(u"Jednotka"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Jednotka")),
        floating(u"Mnozstvi"_s, 3).def(0).desc(QT_TRANSLATE_NOOP("schema", "Množství")),
        currency(u"Cena"_s).desc(QT_TRANSLATE_NOOP("schema", "Cena")),
        floating(u"PocStav"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Poč.stav")),
        currency(u"PocStavKc"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Poč.stavKč")),
        floating(u"Prijem"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Příjem")),
        currency(u"PrijemKc"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "PříjemKč")),
        floating(u"Vydej"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Výdej")),
        currency(u"VydejKc"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "VýdejKč")),
        floating(u"Inven"_s).desc(QT_TRANSLATE_NOOP("schema", "Inventura")),
        floating(u"RozdInv"_s).desc(QT_TRANSLATE_NOOP("schema", "Inv.rozdíl")),
        boolean(u"JeDoSpotreby"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "JeDoSpotřeby")),
        str(u"DruhMat"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Druh materiálu")),
        str(u"Umisteni"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Generální umístění materiálu")),
        boolean(u"JeNeskl"_s).def(false),
        floating(u"MaxLimit"_s),
        floating(u"ObjMnoz"_s),
        dateTime(u"Termin"_s),
        str(u"SklUcet"_s, 8).desc(QT_TRANSLATE_NOOP("schema", "Skladový účet")),
        str(u"Vyrobce"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Výrobce")),
        dateTime(u"DatPopt"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.popt.")),
        dateTime(u"DatObj"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.obj.")),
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
        str(u"PuvKodMat"_s, 40),
        str(u"StrM01"_s, 40),
        str(u"StrM02"_s, 40),
        str(u"StrM03"_s, 40),
        dateTime(u"DatPoslVyd"_s),
        str(u"UcO"_s, 6),
        integer(u"PoslPrijPC"_s),
        str(u"NazevMat2"_s, 100),
        dateTime(u"DatPocPrij"_s),
        floating(u"KritLimit"_s),
        boolean(u"JeKriticky"_s).def(false),
        boolean(u"JeNeaktivni"_s).def(false),
        boolean(u"JePoptavka"_s).def(false),
        str(u"KdoZrusil"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo zrušil")),
        dateTime(u"KdyZrusil"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy zrušil")),
    };
    // The unique key is the code alone, without the deletion time, so the table holds at most one
    // deleted row per code. If a code is deleted, created again and deleted a second time, the
    // second row can't be added beside the first one.
    t.indices = {
        unique(u"byKodMat"_s, {key(u"KodMat"_s)}),
        duplicates(u"byJinyKodMat"_s, {key(u"JinyKodMat"_s)}),
    };
    return t;
}

// Joins a material to a partner and carries that partner's own code and name for it, so one
// material can be known under different codes at different suppliers. Nothing but KodMat and
// Partner is required; an offer may be stored before any price or receipt is known.
TableDef tableMatDod()
{
    TableDef t;
    t.name = u"MatDod"_s;
    t.description =
        u"Supplier offer for a material (supplier code/name, price, delivery days, last receipt)."_s;
    t.fields = {
        str(u"KodMat"_s, 40).required(),
        word32(u"Partner"_s).required(),
        str(u"DodKod"_s, 40),
        str(u"DodNazev"_s, 100),
        currency(u"NabCenaKc"_s),
        currency(u"NabCenaCM"_s),
        str(u"Mena"_s, 3),
        word16(u"ObjDobaDnu"_s),
        memo(u"Pozn"_s),
        dateTime(u"DatPoslPrij"_s),
        floating(u"MnozPrij"_s),
        currency(u"KcPrij"_s),
        word32(u"PocPri"_s),
    };
    // One row per pair of material and partner, so a newer offer from the same partner has to
    // update the existing row. The second index holds the same two columns the other way round:
    // byKodMat finds the suppliers of a material, byPartner the materials of a supplier.
    t.indices = {
        unique(u"byKodMat"_s, {key(u"KodMat"_s).ss(), key(u"Partner"_s)}),
        duplicates(u"byPartner"_s, {key(u"Partner"_s), key(u"KodMat"_s)}),
    };
    return t;
}

// Holds a name, a description and a path for each attachment, not the file's content. No column is
// required.
TableDef tableDokumentyMat()
{
    TableDef t;
    t.name = u"DokumentyMat"_s;
    t.description = u"File attached to a material."_s;
    t.fields = {
        str(u"KodMat"_s, 40),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    // The index is not unique, so a material can have several attachments, and the same file may
    // even be listed twice for it.
    t.indices = {
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s).ss()}),
    };
    return t;
}

// Besides naming a group, a row keeps the parts from which a material code is put together: two
// texts, a number, two separators, a switch for each part and its position. Skupina is 9
// characters wide, as is ArtGrp in MatCis, which holds the group of a material.
TableDef tableCisSkupMat()
{
    TableDef t;
    t.name = u"CisSkupMat"_s;
    t.description = u"Material group with the numbering formula for new material codes."_s;
    // The defaults describe a complete pattern: all three parts on, in positions 1, 2 and 3, with
    // "/" for both separators and 5 digits for the number. At their longest these parts take 16 +
    // 1 + 16 + 1 + 5 = 39 characters, which still fits the 40 of KodMat; more digits or longer
    // texts could exceed it. JeAutomatKod starts as false, so a new group has automatic codes
    // switched off until someone turns them on.
    t.fields = {
        str(u"Skupina"_s, 9).required().desc(QT_TRANSLATE_NOOP("schema", "Skupina materiálu")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název skupiny")),
        word16(u"DalsiIntCis"_s).def(1),
        str(u"VzorText1"_s, 16),
        str(u"VzorText2"_s, 16),
        word16(u"VzorCislo"_s).def(1),
        byte(u"PocetMistCisla"_s).def(5),
        boolean(u"JeText1"_s).def(true),
        boolean(u"JeText2"_s).def(true),
        boolean(u"JeCislo"_s).def(true),
        byte(u"PorText1"_s).def(1),
        byte(u"PorText2"_s).def(2),
        byte(u"PorCislo"_s).def(3),
        str(u"Oddelovac1"_s, 1).def(u"/"_s),
        str(u"Oddelovac2"_s, 1).def(u"/"_s),
        str(u"Vzorec"_s, 40),
        boolean(u"JeAutomatKod"_s).def(false),
        boolean(u"YYMM"_s).def(false),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Skupina"_s).ss()}),
    };
    return t;
}

// Druh has the same width, 4, as DruhMat in MatCis and MatCisDel. The three have to be changed
// together, or a kind could be listed here that a material row can't store.
TableDef tableCisDruhyMat()
{
    TableDef t;
    t.name = u"CisDruhyMat"_s;
    t.description = u"Code list of material kinds."_s;
    t.fields = {
        str(u"Druh"_s, 4).required().desc(QT_TRANSLATE_NOOP("schema", "Druh materiálu")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název druhu")),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Druh"_s).ss()}),
    };
    return t;
}

// The value is its own key: there is no separate number, and MatCis keeps the category text itself
// in its column of the same name. Changing a text here therefore doesn't by itself change the
// materials that already carry the old one.
TableDef tableKategorie1()
{
    TableDef t;
    t.name = u"Kategorie1"_s;
    t.description = u"Material category 1 code list."_s;
    t.fields = {
        str(u"Kategorie1"_s, 30),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Kategorie1"_s)}),
    };
    return t;
}

// Built like Kategorie1, with a width of 30 that matches Kategorie2 in MatCis and MatCisDel.
TableDef tableKategorie2()
{
    TableDef t;
    t.name = u"Kategorie2"_s;
    t.description = u"Material category 2 code list."_s;
    t.fields = {
        str(u"Kategorie2"_s, 30),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Kategorie2"_s)}),
    };
    return t;
}

// Differs from the other two category lists in its width: 255 instead of 30, the same as
// Kategorie3 in MatCis and MatCisDel. The three lists can't be folded into one builder without
// passing that width along.
TableDef tableKategorie3()
{
    TableDef t;
    t.name = u"Kategorie3"_s;
    t.description = u"Material category 3 code list."_s;
    t.fields = {
        str(u"Kategorie3"_s, 255),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Kategorie3"_s)}),
    };
    return t;
}

// MJ is 10 characters wide like Jednotka in MatCis, which stores the unit as text. No caption or
// description goes with it, so the code is all a user can be shown.
TableDef tableCisMJ()
{
    TableDef t;
    t.name = u"CisMJ"_s;
    t.description = u"Code list of units of measure."_s;
    t.fields = {
        str(u"MJ"_s, 10),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"MJ"_s)}),
    };
    return t;
}

// Dim is 15 wide, enough for the widest dimension column of the stock documents, Dim2. Dim1,
// NaklStred and Dim4 hold 10 characters there, so a code meant for one of those has to stay within
// 10.
TableDef tableCisDimenze()
{
    TableDef t;
    t.name = u"CisDimenze"_s;
    t.description = u"Code list of accounting dimensions."_s;
    t.fields = {
        str(u"Dim"_s, 15),
        str(u"Popis"_s, 50),
    };
    t.indices = {
        unique(u"byDim"_s, {key(u"Dim"_s)}),
    };
    return t;
}

// Cislo is text despite its name, 10 characters wide, and the stock levels, documents and batches
// refer to a store by a text of that width. The flags start as false, so a new store is neither
// the main one nor watched for minimum stock until that is set. The table itself doesn't limit how
// many stores have JeHlavni set.
TableDef tableCisSklad()
{
    TableDef t;
    t.name = u"CisSklad"_s;
    t.description = u"Code list of local stores (main store flag, minimum-stock watch, mail)."_s;
    t.fields = {
        str(u"Cislo"_s, 10).required(),          str(u"Nazev"_s, 100).required(),
        boolean(u"JeHlidaniMinim"_s).def(false), boolean(u"JednaLokaceCisSkl"_s).def(false),
        boolean(u"JeHlavni"_s).def(false),       str(u"Mail"_s, 255),
    };
    t.indices = {
        unique(u"byCislo"_s, {key(u"Cislo"_s)}),
    };
    return t;
}

// Kod is 20 wide to match the Umisteni columns of MatCis, the stock levels and the document rows.
// Only the code is required; a location may exist without a store.
TableDef tableCisSklUmist()
{
    TableDef t;
    t.name = u"CisSklUmist"_s;
    t.description = u"Code list of storage locations within a local store."_s;
    t.fields = {
        str(u"Sklad"_s, 10),
        str(u"Kod"_s, 20).required(),
        str(u"Nazev"_s, 100),
    };
    // byKod is unique on the code alone, so a location code can be used once across all stores: if
    // store 1 has "A1", store 2 can't have an "A1" of its own. byDefault, a unique index in the
    // other tables that have one, allows duplicates here and serves to list locations store by
    // store.
    t.indices = {
        unique(u"byKod"_s, {key(u"Kod"_s).ss()}),
        duplicates(u"byDefault"_s, {key(u"Sklad"_s).ss(), key(u"Kod"_s).ss()}),
    };
    return t;
}

// Breaks the totals of a material down by store. Transfers have their own columns, PrevodVyd and
// PrevodPrij, apart from receipts and issues, because moving goods between stores changes the
// level of both while the overall quantity stays the same. JinyKodMat and Specifikace repeat
// columns of MatCis with the same widths, so their values have to be kept in step with it.
TableDef tableSkladStav()
{
    TableDef t;
    t.name = u"SkladStav"_s;
    t.description = u"Stock levels per store and material."_s;
    // The quantities and amounts from Mnozstvi to PrevodPrij default to 0, so a row created for a
    // new store can be added to straight away. Inven, RozdInv, MinLimit and the two BezPrevodek
    // amounts have no default, and code reading them has to expect unset values.
    t.fields = {
        str(u"KodMat"_s, 40).required(),
        str(u"CisSklad"_s, 10),
        floating(u"Mnozstvi"_s).def(0),
        currency(u"Cena"_s).def(0),
        floating(u"PocStav"_s).def(0),
        currency(u"PocStavKc"_s).def(0),
        floating(u"Prijem"_s).def(0),
        currency(u"PrijemKc"_s).def(0),
        floating(u"Vydej"_s).def(0),
        currency(u"VydejKc"_s).def(0),
        floating(u"PrevodVyd"_s).def(0),
        floating(u"PrevodPrij"_s).def(0),
        floating(u"Inven"_s),
        floating(u"RozdInv"_s),
        str(u"Umisteni"_s, 20),
        str(u"JinyKodMat"_s, 40),
        str(u"Specifikace"_s, 50),
        dateTime(u"DatPoslPoh"_s),
        str(u"UcO"_s, 6),
        floating(u"MinLimit"_s),
        currency(u"PrijemBezPrevodekKc"_s),
        currency(u"VydejBezPrevodekKc"_s),
        boolean(u"JeNeaktivni"_s).def(false).alsoOnChange(),
    };
    // One row per material and store. The material leads the key, so all stores holding one
    // material lie together. byUmisteni starts with the location and doesn't include the store, so
    // it can return rows from several stores for one location.
    t.indices = {
        unique(u"byKodMat"_s, {key(u"KodMat"_s).ss(), key(u"CisSklad"_s).ss()}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s).ss(), key(u"KodMat"_s).ss()}),
        duplicates(u"byJinyKodMat"_s, {key(u"JinyKodMat"_s), key(u"CisSklad"_s)}),
        duplicates(u"byDatPoslPoh"_s, {key(u"DatPoslPoh"_s), key(u"KodMat"_s)}),
    };
    return t;
}

// One level finer than SkladStav: if a material lies in two locations of one store, it has one row
// there and two here. Quantities are kept in both tables but money only in SkladStav, so a
// movement that changes a level has to update both to keep them in agreement.
TableDef tableSkladStavUmist()
{
    TableDef t;
    t.name = u"SkladStavUmist"_s;
    t.description =
        u"Current stock per material, store and location (minimum and maximum limits)."_s;
    // Unlike in SkladStav, the quantities have no default here, so code that inserts a row has to
    // set them itself before adding to them. JeZrus marks a location as withdrawn without removing
    // its row.
    t.fields = {
        str(u"KodMat"_s, 40),
        str(u"CisSklad"_s, 10),
        str(u"Umisteni"_s, 20),
        floating(u"Mnozstvi"_s),
        floating(u"PocStav"_s),
        floating(u"Prijem"_s),
        floating(u"Vydej"_s),
        floating(u"PrevodVyd"_s),
        floating(u"PrevodPrij"_s),
        floating(u"Inven"_s),
        floating(u"RozdInv"_s),
        floating(u"MaxLimitUmist"_s),
        floating(u"MinLimitUmist"_s),
        str(u"JinyKodMat"_s, 40),
        str(u"Specifikace"_s, 50),
        dateTime(u"DatPoslPoh"_s),
        str(u"UcO"_s, 6),
        boolean(u"JeZrus"_s).def(false),
        boolean(u"JeNeaktivni"_s).def(false).alsoOnChange(),
    };
    // All three columns are needed for uniqueness, and they also give the search order: material,
    // then store, then location. A search by location alone can't make use of this index.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodMat"_s), key(u"CisSklad"_s), key(u"Umisteni"_s)}),
    };
    return t;
}

// Each kind belongs to a sign, Zn, and may bring default accounting dimensions with it. Zn and DrP
// have the same widths, 1 and 6, in the document headers, rows and issue lines, which store both
// to name their kind.
TableDef tableDruhyPoh()
{
    TableDef t;
    t.name = u"DruhyPoh"_s;
    t.description =
        u"Stock movement kinds: sign (receipt, issue, transfer), code and default accounting dimensions."_s;
    // The third of the four dimensions is called NaklStred; there is no Dim3, here or in the
    // document tables. The captions tell what each one stands for.
    t.fields = {
        str(u"Zn"_s, 1).required(),
        str(u"DrP"_s, 6).required(),
        str(u"NazevDrP"_s, 50),
        memo(u"Popis"_s),
        str(u"Dim1"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "výr.linka")),
        str(u"Dim2"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "závod")),
        str(u"NaklStred"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "nákl.středisko")),
        str(u"Dim4"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "účel")),
    };
    // A kind is identified by sign and code together, so the same DrP may exist under two
    // different signs. Looking up a kind by DrP alone can give the wrong one.
    t.indices = {
        unique(u"byZn"_s, {key(u"Zn"_s).ss(), key(u"DrP"_s).ss()}),
    };
    return t;
}

// Holds what applies to a whole document, while SklDokR holds its lines; the two are joined
// through CDokl. Kind, store, date, machine and dimensions are repeated in the rows, which lets a
// row be searched by them without reading the header, but a change made here has to be carried
// over to the rows.
TableDef tableSklDokH()
{
    TableDef t;
    t.name = u"SklDokH"_s;
    t.description =
        u"Stock document headers (key CDokl): kind of document, movement kind, store, target store, partner, dates, sums."_s;
    // CDokl is a plain integer and is not marked as required, so the number isn't generated by
    // this table: code that creates a header has to supply one. SklKam names the target store and
    // matters only for a transfer.
    t.fields = {
        str(u"Zn"_s, 1),
        str(u"DrP"_s, 6),
        integer(u"CDokl"_s),
        str(u"Sklad"_s, 10),
        str(u"SklKam"_s, 10),
        dateTime(u"DatumPoh"_s),
        memo(u"Popis"_s),
        integer(u"StornDokl"_s),
        integer(u"StorDoklkDokl"_s),
        str(u"UcDokl"_s, 15),
        str(u"VS"_s, 10),
        int16(u"Partner"_s),
        currency(u"SumCenaMJ"_s),
        currency(u"SumFakCena"_s),
        str(u"IDstroje"_s, 15),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        str(u"Zapsal"_s, 15),
        currency(u"OpisCenaF"_s),
        word32(u"CisObj"_s),
        str(u"PCisObj"_s, 20),
        word32(u"PorHlas"_s),
        word16(u"CisDavkyE"_s).def(0),
        str(u"NaklStred"_s, 10),
        str(u"Dim1"_s, 10),
        str(u"Dim2"_s, 15),
        str(u"Dim4"_s, 10),
        currency(u"CloNakl"_s),
        currency(u"OstNakl"_s),
        str(u"Mena"_s, 3),
        str(u"Uco"_s, 6),
        dateTime(u"DatCasFixace"_s),
        floating(u"Kurz"_s),
        str(u"CreateUIS"_s, 15),
        dateTime(u"DatCasCreate"_s),
    };
    // The document number alone is unique, across all kinds, stores and periods. A number can't be
    // used again for a document of another kind.
    t.indices = {
        unique(u"byCDokl"_s, {key(u"CDokl"_s)}),
    };
    // Attachments follow their document. The target calls its column SklDok where this table has
    // CDokl, so the names differ and the index byCSklDok is what connects them; the index and this
    // entry have to be renamed together.
    t.cascades = {
        cascade(u"DokumentySklDok"_s, u"byCSklDok"_s, {u"CDokl"_s}),
    };
    return t;
}

// One line per item of a document, with the level before and after it stored next to the
// quantities. Because the levels are stored and not worked out on reading, changing a quantity in
// an old row leaves StavPo, and the levels in later rows of the same material and store, as they
// were.
TableDef tableSklDokR()
{
    TableDef t;
    t.name = u"SklDokR"_s;
    t.description =
        u"Stock document rows: material, quantities received, issued and transferred, stock before and after, unit price and invoice price."_s;
    // Receipt, issue and transfer are required but default to 0, so a row needs to set only the
    // one that applies. An issue of 4 from a stock of 10 has Prijem 0, Vydej 4, Prevod 0, StavPred
    // 10 and StavPo 6. StavPredKam and StavPoKam record the same levels for the target store of a
    // transfer.
    t.fields = {
        str(u"Zn"_s, 1),
        str(u"DrP"_s, 6),
        autoInc(u"CDokl"_s),
        str(u"Sklad"_s, 10),
        str(u"SklKam"_s, 10),
        dateTime(u"DatumPoh"_s),
        str(u"KodPol"_s, 40).required(),
        floating(u"StavPred"_s),
        floating(u"StavPredKam"_s),
        floating(u"Prijem"_s).required().def(0),
        floating(u"Vydej"_s).required().def(0),
        floating(u"Prevod"_s).required().def(0),
        floating(u"StavPo"_s),
        floating(u"StavPoKam"_s),
        currency(u"FakCena"_s).required().def(0),
        currency(u"CenaMJ"_s),
        str(u"IDstroje"_s, 15),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        currency(u"AktCenaPredFix"_s),
        str(u"SklUcet"_s, 8),
        str(u"NaklStred"_s, 10),
        str(u"Dim1"_s, 10),
        str(u"Dim2"_s, 15),
        str(u"Dim4"_s, 10),
        word16(u"PocetEtiket"_s),
        str(u"Umisteni"_s, 20),
        currency(u"CloNakl"_s),
        currency(u"OstNakl"_s),
        currency(u"CenaNakup"_s),
        currency(u"FakCenaCM"_s),
        int16(u"Partner"_s),
        str(u"PartnerNazev"_s, 80),
        word32(u"CisObj"_s),
        integer(u"StornDokl"_s),
        integer(u"StorDoklKdokl"_s),
        str(u"Uco"_s, 6),
        currency(u"CenaNakupCM"_s),
        word16(u"Por"_s),
        integer(u"PrijPC"_s),
        currency(u"SumCenaPP"_s),
        int16(u"PocRadPP"_s),
        word32(u"CisZadanky"_s),
        str(u"UmisteniKam"_s, 20),
        floating(u"MnozNeocen"_s),
    };
    // The unique key includes Por, so a document may list the same material twice as long as the
    // line numbers differ. The other indices serve different search orders: columns are compared
    // from the left, so byKodPol&CDokl helps to find the documents of a material and
    // byCdokl&KodPol the materials of a document. The names don't always list every column:
    // byKodPol&Sklad also ends with CDokl, and byNaklStred&CDokl with KodPol.
    t.indices = {
        unique(u"byCDokl"_s,
               {key(u"CDokl"_s), key(u"Zn"_s).ss(), key(u"Sklad"_s).ss(), key(u"Por"_s),
                key(u"KodPol"_s).ss()}),
        duplicates(u"byCdokl&KodPol"_s, {key(u"CDokl"_s), key(u"KodPol"_s).ss()}),
        duplicates(u"byKodPol&CDokl"_s, {key(u"KodPol"_s).ss(), key(u"CDokl"_s)}),
        duplicates(u"byKodPol&IDstroje&DatumPoh"_s,
                   {key(u"KodPol"_s).ss(), key(u"IDstroje"_s).ss(), key(u"DatumPoh"_s)}),
        duplicates(u"byIDstroje&KodPol&DatumPoh"_s,
                   {key(u"IDstroje"_s).ss(), key(u"KodPol"_s).ss(), key(u"DatumPoh"_s)}),
        duplicates(u"byKodPol&Sklad"_s, {key(u"KodPol"_s), key(u"Sklad"_s), key(u"CDokl"_s)}),
        duplicates(u"byCisObj"_s, {key(u"CisObj"_s), key(u"KodPol"_s)}),
        duplicates(u"byKodPol&Uco"_s, {key(u"KodPol"_s), key(u"Uco"_s)}),
        duplicates(u"byNaklStred&CDokl"_s,
                   {key(u"NaklStred"_s), key(u"CDokl"_s), key(u"KodPol"_s)}),
        duplicates(u"byUCO"_s, {key(u"Uco"_s), key(u"Sklad"_s), key(u"Zn"_s), key(u"CDokl"_s)}),
        duplicates(u"byDim1&Cdokl&KodPol"_s, {key(u"Dim1"_s), key(u"CDokl"_s), key(u"KodPol"_s)}),
        duplicates(u"byKodPol&SklKam"_s, {key(u"KodPol"_s), key(u"SklKam"_s), key(u"CDokl"_s)}),
        duplicates(u"byUmisteni"_s,
                   {key(u"Sklad"_s), key(u"KodPol"_s), key(u"Umisteni"_s), key(u"Uco"_s),
                    key(u"CDokl"_s), key(u"Por"_s)}),
        duplicates(u"byLokace"_s, {key(u"CDokl"_s), key(u"KodPol"_s), key(u"Umisteni"_s)}),
        duplicates(u"byUcoKodPolSklad"_s, {key(u"Uco"_s), key(u"KodPol"_s), key(u"Sklad"_s)}),
    };
    return t;
}

// Splits an issue over the batches it draws from. If 10 pieces are issued while batch 1 has 6 left
// and batch 2 has 8, the line becomes two rows, 6 with PrijPC 1 and 4 with PrijPC 2, each with the
// CenaMJ of its own batch. Both rows share document, material and Por, and PrijPC keeps them
// distinct in the unique key. byCDokl sorts batches downwards, so the highest batch number of a
// document comes first.
TableDef tableSklDokRPP()
{
    TableDef t;
    t.name = u"SklDokRPP"_s;
    t.description = u"FIFO issue lines (issue split over receipt batches)."_s;
    // The list runs from left to right and then down. The last column, Por, links a row back to
    // its line in SklDokR, and PrijPC to its batch in SklPrijPol; the material is called KodMat
    // here but KodPol in SklDokR.
    t.fields = {
        str(u"Uco"_s, 6),        str(u"Sklad"_s, 10),         integer(u"CDokl"_s),
        str(u"KodMat"_s, 40),    integer(u"PrijPC"_s),        str(u"Zn"_s, 1),
        str(u"DrP"_s, 6),        str(u"SklKam"_s, 10),        dateTime(u"DatumPoh"_s),
        floating(u"Vydej"_s),    floating(u"Prevod"_s),       floating(u"Prijem"_s),
        currency(u"CenaMJ"_s),   str(u"IDstroje"_s, 15),      str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),     str(u"SklUcet"_s, 8),        str(u"NaklStred"_s, 10),
        str(u"Dim1"_s, 10),      str(u"Dim2"_s, 15),          str(u"Dim4"_s, 10),
        integer(u"StornDokl"_s), integer(u"StorDoklKdokl"_s), word16(u"Por"_s),
    };
    // The line number is part of the key: two lines of one material may
    // take from one layer.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"Uco"_s), key(u"Sklad"_s), key(u"CDokl"_s), key(u"KodMat"_s), key(u"PrijPC"_s),
                key(u"Por"_s)}),
        duplicates(u"byPrijPC"_s, {key(u"PrijPC"_s), key(u"CDokl"_s)}),
        duplicates(u"byCDokl"_s, {key(u"CDokl"_s), key(u"PrijPC"_s).desc()}),
        duplicates(u"byPrumCena"_s,
                   {key(u"Sklad"_s), key(u"CDokl"_s), key(u"KodMat"_s), key(u"PrijPC"_s)}),
        duplicates(u"byPod"_s, {key(u"KodMat"_s), key(u"PrijPC"_s), key(u"CDokl"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s), key(u"CDokl"_s)}),
    };
    return t;
}

// Each row is a quantity received at one price, from which later issues are taken; the SklDokRPP
// rows with the same PrijPC show what was taken. Received, transferred in, issued and transferred
// out are kept as separate totals, so what remains of a batch has to be worked out from them, as
// no column stores it.
TableDef tableSklPrijPol()
{
    TableDef t;
    t.name = u"SklPrijPol"_s;
    t.description = u"Receipt batches used by FIFO valuation."_s;
    // UcoVznik and CDoklVznik keep where the batch first arose, separately from the Uco the row
    // belongs to, so the origin isn't lost when a batch is carried under another Uco. The four
    // columns ending in PocUco pair up with the four totals before them, in the same order.
    t.fields = {
        str(u"Uco"_s, 6),
        str(u"Sklad"_s, 10),
        str(u"KodMat"_s, 40),
        integer(u"PrijPC"_s),
        str(u"UcoVznik"_s, 6),
        integer(u"CDoklVznik"_s),
        boolean(u"JeZprev"_s).def(false),
        currency(u"CenaMJ"_s),
        floating(u"Prijato"_s),
        floating(u"PrijZprev"_s),
        floating(u"Vydano"_s),
        floating(u"Prevedeno"_s),
        floating(u"PrijatoPocUco"_s),
        floating(u"PrijZprevPocUco"_s),
        floating(u"VydanoPocUco"_s),
        floating(u"PrevedenoPocUco"_s),
    };
    // Uco is part of the unique key, so the same batch of a material in a store can appear once
    // for each Uco. bySklad&KodMat2 adds Uco in descending order: for batch 5 under "2023" and
    // "2024" it returns the "2024" row first, and reading the first row per batch gives the one
    // with the highest Uco.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"Uco"_s), key(u"Sklad"_s), key(u"KodMat"_s), key(u"PrijPC"_s)}),
        duplicates(u"bySklad&KodMat"_s, {key(u"Sklad"_s), key(u"KodMat"_s), key(u"PrijPC"_s)}),
        duplicates(u"bySklad&KodMat2"_s,
                   {key(u"Sklad"_s), key(u"KodMat"_s), key(u"PrijPC"_s), key(u"Uco"_s).desc()}),
        duplicates(u"byKodMat"_s,
                   {key(u"KodMat"_s), key(u"Uco"_s), key(u"Sklad"_s), key(u"PrijPC"_s)}),
        duplicates(u"byUcoKodMatSklad"_s, {key(u"Uco"_s), key(u"KodMat"_s), key(u"Sklad"_s)}),
    };
    return t;
}

// Records changes to rows of SklDokR. The appended columns include document, store, material and
// line number, which are the parts that point back to the changed row, plus the price and Uco.
TableDef tableSklDokRjou()
{
    TableDef t;
    t.name = u"SklDokRjou"_s;
    t.description = u"Change journal of stock document rows."_s;
    // The columns from journalHeader() come first and the ones given here follow. A change to that
    // shared header changes this table as well, without an edit here.
    t.fields = DerivedFields(journalHeader(false))
                   .append({
                       integer(u"CDokl"_s),
                       str(u"Sklad"_s, 10),
                       str(u"KodPol"_s, 40),
                       word16(u"Por"_s),
                       currency(u"CenaMJ"_s),
                       str(u"Uco"_s, 6),
                   });
    // ID isn't among the columns appended above, so it has to come from journalHeader(); without
    // it this index would name a column the table doesn't have. An entry is identified by ID
    // alone, so one document row can have many journal entries.
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

// Has the same shape as DokumentyMat, but its owner is a document number. SklDok holds the CDokl
// of a row in SklDokH.
TableDef tableDokumentySklDok()
{
    TableDef t;
    t.name = u"DokumentySklDok"_s;
    t.description = u"File attached to a stock document."_s;
    t.fields = {
        integer(u"SklDok"_s),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    // SklDokH refers to this index by name in its cascade, so it can't be renamed or dropped on
    // its own. It isn't unique, as a document may have several attachments.
    t.indices = {
        duplicates(u"byCSklDok"_s, {key(u"SklDok"_s)}),
    };
    return t;
}

// Each series keeps its own counter in DalsiIntCis, starting at 1. Code that issues a number has
// to read and advance the counter as one step, or two requisitions created at the same moment
// could get the same number.
TableDef tableZadankyRady()
{
    TableDef t;
    t.name = u"ZadankyRady"_s;
    t.description = u"Stock requisition series (prefix, digits, next number)."_s;
    // A full prefix of 6 characters and the default 5 digits make 11, within the 14 of
    // MnemoCisZadanky; with such a prefix, PocetCislic can go up to 8. The default of TypZad uses
    // all 6 characters of its column, so a longer type name would need wider columns here and in
    // ZadankyH.
    t.fields = {
        str(u"Rada"_s, 3).required(),
        str(u"Nazev"_s, 40),
        str(u"Prefix"_s, 6),
        byte(u"PocetCislic"_s).def(5),
        word16(u"DalsiIntCis"_s).def(1),
        str(u"TypZad"_s, 6).def(u"UDRZBA"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Rada"_s)}),
    };
    return t;
}

// Follows a requisition from creation through approval to the confirmation of issue, with a flag,
// a person and a time for several of these steps. The database generates CisZadanky, while
// MnemoCisZadanky holds the readable number.
TableDef tableZadankyH()
{
    TableDef t;
    t.name = u"ZadankyH"_s;
    t.description = u"Stock requisition header (series, approval, link to report/maintenance)."_s;
    // A new requisition has JeSchvaleno and JeZamitnuto both false, which means no decision yet;
    // testing only for "not approved" would mix undecided and rejected ones. A cancelled
    // requisition stays in the table with JeStorno set, so lists of open ones have to leave it out
    // themselves.
    t.fields = {
        str(u"Rada"_s, 3).required(),
        autoInc(u"CisZadanky"_s),
        str(u"MnemoCisZadanky"_s, 14),
        dateTime(u"DatVyst"_s),
        str(u"KdoVyst"_s, 15),
        int16(u"UISkod"_s),
        str(u"NazevZadanky"_s, 40),
        memo(u"PopisZadanky"_s),
        integer(u"PorHlas"_s),
        str(u"IDstroje"_s, 15),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        str(u"Sklad"_s, 10),
        date(u"SchvalitDo"_s),
        boolean(u"JeSchvRizeni"_s).def(false),
        boolean(u"JeSchvaleno"_s).def(false),
        boolean(u"JeZamitnuto"_s).def(false),
        dateTime(u"KdyRozhodnuto"_s),
        str(u"TypZad"_s, 6),
        currency(u"SumCenaZad"_s),
        currency(u"SumCenaSkut"_s),
        integer(u"DleCisZadanky"_s),
        boolean(u"JeStorno"_s).def(false),
        str(u"KdoStorno"_s, 15),
        int16(u"UISstorno"_s),
        dateTime(u"KdyStorno"_s),
        integer(u"CisDavky"_s),
        str(u"TypOpr5"_s, 10),
        date(u"DatumPotvrVyd"_s),
        boolean(u"JeFixPotvrVyd"_s).def(false),
        integer(u"UISfixPotvrVyd"_s),
        dateTime(u"KdyFixPotvrVyd"_s),
        dateTime(u"KdyOdfixPotvrVyd"_s),
        dateTime(u"KdyPuvFixPotvrVyd"_s),
        word16(u"PocOdfixPotvrVyd"_s),
    };
    // The generated number is the key; the readable number has no index and isn't guarded against
    // duplicates here. byIDstroje covers machine, IDprof and ProfPC, so it also serves a search by
    // machine alone, but not one by ProfPC alone.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZadanky"_s)}),
        duplicates(u"byIDstroje"_s, {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s)}),
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s)}),
        duplicates(u"byTypOpr5"_s, {key(u"TypOpr5"_s)}),
        duplicates(u"byKdoVyst"_s, {key(u"KdoVyst"_s)}),
        duplicates(u"byUISkod"_s, {key(u"UISkod"_s)}),
    };
    return t;
}

// The row repeats the readable number and the series of its header next to CisZadanky, and all
// three are required, so the header has to exist with its generated number before its rows can be
// written. NazevMat is stored too, which keeps the name as it was when the row was written.
TableDef tableZadankyR()
{
    TableDef t;
    t.name = u"ZadankyR"_s;
    t.description = u"Stock requisition row (material, quantity, approved, issued)."_s;
    t.fields = {
        word32(u"CisZadanky"_s).required(),
        str(u"MnemoCisZadanky"_s, 14).required(),
        str(u"Rada"_s, 3).required(),
        str(u"Sklad"_s, 10),
        str(u"KodMat"_s, 40).required(),
        str(u"NazevMat"_s, 100),
        currency(u"CenaZadMJ"_s),
        currency(u"SumCenaSkut"_s),
        floating(u"ZadanyPocet"_s),
        floating(u"SumPrevodVyd"_s),
        floating(u"SumPrevodPrij"_s),
        floating(u"ObjNAKUPS"_s),
        boolean(u"JeSchvaleno"_s).def(false),
        floating(u"PotvrzeneVydano"_s),
        str(u"Poznamka"_s, 60),
    };
    // A material can appear only once in a requisition. Asking for 3 and later 2 more of the same
    // material has to become one row with ZadanyPocet 5, since a second row would break the unique
    // key.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZadanky"_s), key(u"KodMat"_s)}),
    };
    return t;
}

// Keeps the terminal's own layout, with its codes as text in columns of their own widths: the
// store code here has 20 characters, the stores in CisSklad 10. Values therefore have to be
// matched to the catalogue on processing and can't be assumed to fit.
TableDef tablePohyby()
{
    TableDef t;
    t.name = u"Pohyby"_s;
    t.description =
        u"Movement records taken over from an outside warehouse terminal (document, movement type, date and time, partner and order codes, EAN, quantity, store, location, batch)."_s;
    // Error starts as false and ErrorMemo has room for the reason, so a record that can't be
    // processed can stay here marked. DATPOH and CASPOH hold date and time apart and have to be
    // read together to put movements in order.
    t.fields = {
        autoInc(u"CISLO"_s),     int16(u"DOCID"_s),        byte(u"TYPPOH"_s),
        date(u"DATPOH"_s),       time(u"CASPOH"_s),        str(u"KODUZV"_s, 20),
        str(u"KODFRM"_s, 20),    integer(u"CISOBJ"_s),     str(u"KODOBJ"_s, 20),
        str(u"VP1SDH"_s, 40),    str(u"VP2SDH"_s, 40),     str(u"VP3SDH"_s, 40),
        str(u"EANKOD"_s, 50),    str(u"CISSKK"_s, 40),     floating(u"MNOZ"_s),
        str(u"JEDSKK"_s, 5),     str(u"KODSKL"_s, 20),     str(u"KODLOK"_s, 20),
        str(u"KODBTH"_s, 40),    date(u"DATVYR"_s),        str(u"VP1SDP"_s, 40),
        str(u"VP2SDP"_s, 40),    str(u"VP3SDP"_s, 40),     str(u"KODSKLKAM"_s, 20),
        str(u"KODLOKKAM"_s, 20), integer(u"CISBAL"_s),     str(u"EANBAL"_s, 20),
        floating(u"VAHBAL"_s),   str(u"CISPOL"_s, 10),     str(u"VS1OBJ"_s, 20),
        str(u"VS2OBJ"_s, 20),    str(u"CISRAD"_s, 10),     date(u"SKKDATPOH"_s),
        time(u"SKKCASPOH"_s),    dateTime(u"DATUMCAS2"_s), boolean(u"Error"_s).def(false),
        memo(u"ErrorMemo"_s),    currency(u"Cena"_s),      str(u"Nazev"_s, 100),
    };
    // CISLO is generated and leads the key, followed by the document and movement type. Taking
    // over the same terminal record twice gives it a new CISLO, so this index doesn't stop the
    // repeat.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CISLO"_s), key(u"DOCID"_s), key(u"TYPPOH"_s)}),
    };
    return t;
}

} // namespace

// The single way out of this file for the tables in the unnamed namespace: a builder that isn't
// called here is left out of the schema. Each call builds a fresh set, so the caller owns its copy
// and may change it.
std::vector<TableDef> stockTables()
{
    std::vector<TableDef> tables;
    // Matches the 26 tables added below, so the vector allocates once. The number is only a
    // capacity: with a 27th table the result would still be right, at the price of a reallocation.
    tables.reserve(26);
    tables.push_back(tableMatCis());
    tables.push_back(tableMatCisDel());
    tables.push_back(tableMatDod());
    tables.push_back(tableDokumentyMat());
    tables.push_back(tableCisSkupMat());
    tables.push_back(tableCisDruhyMat());
    tables.push_back(tableKategorie1());
    tables.push_back(tableKategorie2());
    tables.push_back(tableKategorie3());
    tables.push_back(tableCisMJ());
    tables.push_back(tableCisDimenze());
    tables.push_back(tableCisSklad());
    tables.push_back(tableCisSklUmist());
    tables.push_back(tableSkladStav());
    tables.push_back(tableSkladStavUmist());
    tables.push_back(tableDruhyPoh());
    tables.push_back(tableSklDokH());
    tables.push_back(tableSklDokR());
    tables.push_back(tableSklDokRPP());
    tables.push_back(tableSklPrijPol());
    tables.push_back(tableSklDokRjou());
    tables.push_back(tableDokumentySklDok());
    tables.push_back(tableZadankyRady());
    tables.push_back(tableZadankyH());
    tables.push_back(tableZadankyR());
    tables.push_back(tablePohyby());
    return tables;
}

} // namespace core::schema::tables
