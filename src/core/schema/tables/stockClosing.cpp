/*
 * Describes fifteen stock tables as plain data: a function in the anonymous namespace fills one
 * TableDef with its name, description, fields and indices, and stockClosingTables() gathers the
 * results into one vector. The functions share no state and do not call one another. Tables relate
 * through repeated columns, chiefly UcO, KodMat and CisSklad for the closings and PorInv for the
 * stock-takings, and no cascades are declared between them. A change of type or width in one table
 * therefore has to be repeated by hand in the others. Keys name their fields by string, so the
 * compiler cannot catch a key that no longer matches a field.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: stock closing, valuation and stock-taking.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// The six amounts PocStavKc, PrijemKc, VydejKc, PrevodPrijKc, PrevodVydKc and KonStavKc appear
// under the same names in SkladStavUcoU, there split by stock account. Keep the two sets in step
// when one changes.
TableDef tableSkladStavUcoH()
{
    TableDef t;
    t.name = u"SkladStavUcoH"_s;
    t.description = u"Stock closing headers per accounting period."_s;
    // Stock is held here as amounts, with no quantity column; quantities per material are in
    // SkladStavUco and its sibling tables.
    t.fields = {
        str(u"UcO"_s, 6),
        dateTime(u"DatCasObrUZ"_s),
        int16(u"KdoObrUZ"_s),
        integer(u"PocDoklUco"_s),
        integer(u"KonDoklUco"_s),
        dateTime(u"DatCasUcUZ"_s),
        int16(u"KdoUcUZ"_s),
        currency(u"PocStavKc"_s),
        currency(u"PrijemKc"_s),
        currency(u"VydejKc"_s),
        currency(u"PrevodPrijKc"_s),
        currency(u"PrevodVydKc"_s),
        currency(u"KonStavKc"_s),
        currency(u"KonStavKcPrub"_s),
        integer(u"CisDoklMin"_s),
        integer(u"CisDoklMax"_s),
        int16(u"PocDoklR"_s),
        boolean(u"JeMinusStav"_s).def(false),
        currency(u"StorPriMiKc"_s),
        currency(u"StorVydMiKc"_s),
        dateTime(u"DatCasPredUZ"_s),
        int16(u"KdoPredUZ"_s),
        str(u"Verze"_s, 6),
        dateTime(u"DatVer"_s),
    };
    // The index is not unique, so the schema accepts a second header with the same UcO. Code that
    // looks up a period must be ready for more than one row.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"UcO"_s)}),
    };
    return t;
}

// There is no closing column here, unlike KonStavKc in SkladStavUcoU: a row holds the opening
// state and the movements, and a reader has to derive the closing state from them.
TableDef tableSkladStavUco()
{
    TableDef t;
    t.name = u"SkladStavUco"_s;
    t.description = u"Closing states per period, store and material."_s;
    // Quantities are floating and amounts are currency. The amounts for issues and transfers carry
    // the FIFO suffix, while the opening state and receipts use plain Kc, so a column name cannot
    // be formed by adding the same suffix everywhere.
    t.fields = {
        str(u"UcO"_s, 6),
        str(u"KodMat"_s, 40),
        str(u"CisSklad"_s, 10),
        str(u"SklUcet"_s, 8),
        currency(u"PrumCena"_s),
        floating(u"PocStav"_s),
        currency(u"PocStavKc"_s),
        floating(u"Prijem"_s),
        currency(u"PrijemKc"_s),
        floating(u"Vydej"_s),
        floating(u"PrevodPrij"_s),
        floating(u"PrevodVyd"_s),
        int16(u"PocDoklR"_s),
        currency(u"VydejKcFIFO"_s),
        currency(u"PrevodPrijKcFIFO"_s),
        currency(u"PrevodVydKcFIFO"_s),
    };
    // Three indices hold the same three fields because key order decides which rows lie together.
    // For material M, periods P1 and P2 and stores 1 and 2, byKodMat2 gives M/P1/1, M/P1/2,
    // M/P2/1, M/P2/2, which suits one period across stores. byKodMat3 gives M/1/P1, M/1/P2,
    // M/2/P1, M/2/P2, which suits the history of one store. byDefault starts from the period
    // instead.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"UcO"_s), key(u"KodMat"_s), key(u"CisSklad"_s)}),
        duplicates(u"bySklUcet"_s,
                   {key(u"UcO"_s), key(u"SklUcet"_s), key(u"CisSklad"_s), key(u"KodMat"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s), key(u"CisSklad"_s)}),
        duplicates(u"byKodMat2"_s, {key(u"KodMat"_s), key(u"UcO"_s), key(u"CisSklad"_s)}),
        duplicates(u"byKodMat3"_s, {key(u"KodMat"_s), key(u"CisSklad"_s), key(u"UcO"_s)}),
    };
    return t;
}

// There is no store column, so a period and material have one company-wide figure where
// SkladStavUco has one per store. Joining the two on UcO and KodMat repeats this row for each
// store, and summing its columns after such a join counts them several times.
TableDef tableSkladSmStavUco()
{
    TableDef t;
    t.name = u"SkladSmStavUco"_s;
    t.description = u"Monthly average prices and movement sums of the whole company."_s;
    // QT_TRANSLATE_NOOP leaves the text as it is and marks it for the translation tools under the
    // context "schema". The argument must stay a literal, and whoever displays the label must
    // translate it with that same context. The accented letters require the source to stay in
    // UTF-8.
    t.fields = {
        str(u"UcO"_s, 6),
        str(u"KodMat"_s, 40),
        str(u"SklUcet"_s, 8),
        floating(u"PocStav"_s),
        currency(u"PocStavKc"_s),
        floating(u"Prijem"_s).desc(QT_TRANSLATE_NOOP("schema", "Příjem")),
        currency(u"PrijemKc"_s),
        floating(u"StorVydMi"_s),
        currency(u"StorVydMiKc"_s),
        currency(u"PrumCena"_s),
        floating(u"Vydej"_s).desc(QT_TRANSLATE_NOOP("schema", "Výdej")),
        floating(u"StorPriMi"_s),
        int16(u"PocDoklR"_s),
        dateTime(u"DatPoslVyd"_s),
        dateTime(u"DatPoslPri"_s),
        currency(u"VydejKcFIFO"_s),
        currency(u"StorPriMiKcFIFO"_s),
    };
    // The same two fields are indexed in both directions: byDefault serves all materials of one
    // period, byKodMat serves one material through its periods in UcO order.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"UcO"_s), key(u"KodMat"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s), key(u"UcO"_s)}),
    };
    return t;
}

// Holds amounts without quantities, since one stock account can cover materials whose quantities
// cannot be added together.
TableDef tableSkladStavUcoU()
{
    TableDef t;
    t.name = u"SkladStavUcoU"_s;
    t.description =
        u"Closing state per period and stock account (opening, receipts, issues, transfers, closing values)."_s;
    t.fields = {
        str(u"UcO"_s, 6),           str(u"SklUcet"_s, 8),     currency(u"PocStavKc"_s),
        currency(u"PrijemKc"_s),    currency(u"VydejKc"_s),   currency(u"PrevodPrijKc"_s),
        currency(u"PrevodVydKc"_s), currency(u"KonStavKc"_s),
    };
    // Not unique, so the schema itself does not guarantee a single row per period and account.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"UcO"_s), key(u"SklUcet"_s)}),
    };
    return t;
}

// Splits the stock of a store by Umisteni and holds quantities without amounts. Values have to
// come from the tables without a location, such as SkladStavUco.
TableDef tableSkladStavUcoUmist()
{
    TableDef t;
    t.name = u"SkladStavUcoUmist"_s;
    t.description = u"Period stock per material, store and location."_s;
    t.fields = {
        str(u"UcO"_s, 6),
        str(u"KodMat"_s, 40),
        str(u"CisSklad"_s, 10),
        str(u"Umisteni"_s, 20),
        floating(u"PocStav"_s),
        floating(u"Prijem"_s),
        floating(u"Vydej"_s),
        floating(u"PrevodPrij"_s),
        floating(u"PrevodVyd"_s),
        int16(u"PocDoklR"_s),
        boolean(u"JeZrus"_s).def(false),
    };
    // Unlike byDefault of SkladStavUco, this one is unique: a second row for the same period,
    // material, store and location is rejected. Code that fills the table must add to the existing
    // row rather than insert another.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"UcO"_s), key(u"KodMat"_s), key(u"CisSklad"_s), key(u"Umisteni"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s), key(u"UcO"_s), key(u"CisSklad"_s)}),
    };
    return t;
}

// One row puts figures from several sources side by side, told apart by the prefixes t, r and p.
// Apart from tJe, a t column is a SkladStavUco column with the prefix added, for example
// tVydejKcFIFO for VydejKcFIFO. The r and p amounts have no FIFO suffix, so tVydejKcFIFO stands
// beside rVydejKc and a comparison must pair the names explicitly.
TableDef tableKSklad()
{
    TableDef t;
    t.name = u"KSklad"_s;
    t.description =
        u"Consistency check of stock closing per period, material and store (values from the closing tables against values recomputed from the stock documents)."_s;
    t.fields = {
        str(u"UcO"_s, 6),
        str(u"KodMat"_s, 40),
        str(u"CisSklad"_s, 10),
        boolean(u"tJe"_s).def(false),
        floating(u"tPocStav"_s),
        currency(u"tPocStavKc"_s),
        floating(u"tPrijem"_s),
        currency(u"tPrijemKc"_s),
        floating(u"tVydej"_s),
        currency(u"tVydejKcFIFO"_s),
        floating(u"tPrevodPrij"_s),
        currency(u"tPrevodPrijKcFIFO"_s),
        floating(u"tPrevodVyd"_s),
        currency(u"tPrevodVydKcFIFO"_s),
        int16(u"rPocSklDokr"_s),
        floating(u"rPrijem"_s),
        currency(u"rPrijemKc"_s),
        floating(u"rVydej"_s),
        currency(u"rVydejKc"_s),
        floating(u"rPrevodPrij"_s),
        currency(u"rPrevodPrijKc"_s),
        floating(u"rPrevodVyd"_s),
        currency(u"rPrevodVydKc"_s),
        int16(u"pPocSklPrijPol"_s),
        floating(u"pPrijato"_s),
        currency(u"pPrijatoKc"_s),
        floating(u"pPrijZPrev"_s),
        currency(u"pPrijZPrevKc"_s),
        floating(u"pPrevedeno"_s),
        currency(u"pPrevedenoKc"_s),
        floating(u"pZbyva"_s),
        currency(u"pZbyvaKc"_s),
        floating(u"pPrijatoPocUco"_s),
        currency(u"pPrijatoPocUcoKc"_s),
        floating(u"pPrijZPrevPocUco"_s),
        currency(u"pPrijZPrevPocUcoKc"_s),
        floating(u"pVydanoPocUco"_s),
        currency(u"pVydanoPocUcoKc"_s),
        floating(u"pPrevedenoPocUco"_s),
        currency(u"pPrevedenoPocUcoKc"_s),
        floating(u"pZbyvaPocUco"_s),
        currency(u"pZbyvaPocUcoKc"_s),
        floating(u"pVydano"_s),
        currency(u"pVydanoKc"_s),
        floating(u"TolerMez"_s),
    };
    // Unique, so code that fills the prefixed groups in separate passes must look for the row
    // first and update it; a second insert for the same period, material and store fails.
    // SkladStavUco has no such restriction, so several of its rows can fall on one row here.
    t.indices = {
        unique(u"byDefault"_s, {key(u"UcO"_s), key(u"KodMat"_s), key(u"CisSklad"_s)}),
    };
    return t;
}

// Rows belong to an export batch, CisDavkyE, and there is no UcO column, so they cannot be joined
// directly to the closing tables by period.
TableDef tableSklStavDavka()
{
    TableDef t;
    t.name = u"SklStavDavka"_s;
    t.description = u"Stock state per export batch (accounting export)."_s;
    // Movements default to 0, so a row written with receipts alone holds 0 rather than null for
    // issues and transfers, and sums over them need no null handling. CisDavkyE and KodPol must be
    // supplied by the writer.
    t.fields = {
        word16(u"CisDavkyE"_s).required(),
        str(u"KodPol"_s, 40).required(),
        str(u"Sklad"_s, 10),
        str(u"SklUcet"_s, 8),
        floating(u"PocStav"_s),
        floating(u"Prijem"_s).def(0),
        floating(u"Vydej"_s).def(0),
        floating(u"Prevod"_s).def(0),
        floating(u"KonStav"_s).def(0),
        currency(u"PocStavKc"_s).def(0),
        currency(u"PrijemKc"_s).def(0),
        currency(u"VydejKc"_s).def(0),
        currency(u"PrevodKc"_s).def(0),
        currency(u"KonStavKc"_s).def(0),
    };
    // Sklad is part of the unique key but is not a required field, so the writer has to treat a
    // batch without stores consistently. The ss() option is set per key, here on the string keys
    // and not on the numeric one; carry it along when copying a key.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisDavkyE"_s), key(u"KodPol"_s).ss(), key(u"Sklad"_s).ss()}),
        duplicates(u"bySklUcet"_s,
                   {key(u"CisDavkyE"_s), key(u"SklUcet"_s).ss(), key(u"KodPol"_s).ss()}),
    };
    return t;
}

// Maps a movement kind and stock account to the account in Ucet. SklUcet and Ucet may be left
// unset, and the index allows repeated pairs, so a lookup can find no account or several rows.
TableDef tableDrPohUct()
{
    TableDef t;
    t.name = u"DrPohUct"_s;
    t.description = u"Accounting account per movement kind and stock account."_s;
    t.fields = {
        str(u"DrP"_s, 6).required(),
        str(u"SklUcet"_s, 8),
        str(u"Ucet"_s, 8),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"DrP"_s).ss(), key(u"SklUcet"_s).ss()}),
    };
    return t;
}

TableDef tableExUctSkl()
{
    TableDef t;
    t.name = u"ExUctSkl"_s;
    t.description =
        u"Accounting export rows of stock movements (date, document, account, debit and credit amounts, text, dimensions, cost centre, variable symbol)."_s;
    // The dimension columns are not numbered without a gap: NaklStred stands between Dim2 and
    // Dim4, and there is no Dim3. Code that builds the names from a counter would fail at 3.
    // Widths differ too, with 15 for Dim2 and 10 for Dim1 and Dim4.
    t.fields = {
        dateTime(u"DatumPoh"_s),  integer(u"CDokl"_s), str(u"Ucet"_s, 8),  currency(u"CastkaMD"_s),
        currency(u"CastkaDAL"_s), str(u"Text"_s, 255), str(u"Dim1"_s, 10), str(u"Dim2"_s, 15),
        str(u"NaklStred"_s, 10),  str(u"Dim4"_s, 10),  str(u"VS"_s, 10),
    };
    // Not unique on purpose of the data: one document can post to the same account on the same
    // date more than once. Rows have no identifier of their own, so a single one of such rows
    // cannot be addressed by key.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"DatumPoh"_s), key(u"CDokl"_s), key(u"Ucet"_s).ss()}),
        duplicates(u"byUcet"_s, {key(u"Ucet"_s).ss()}),
    };
    return t;
}

// PorInv is generated here and carried as word16 by InvRd, InvRdUmist, InvDokl and InvSklUcet, so
// the header has to be inserted first to obtain the number. The period column is spelled Uco in
// the stock-taking tables and UcO in the closing tables.
TableDef tableInvHl()
{
    TableDef t;
    t.name = u"InvHl"_s;
    t.description = u"Stock-taking header: date, who, totals."_s;
    // Shortage and surplus are stored twice, with the endings KcInv and KcUcUz. InvDokl repeats
    // these four columns under the same names.
    t.fields = {
        autoInc(u"PorInv"_s),
        dateTime(u"DatumInv"_s),
        str(u"KdoInv"_s, 15),
        word32(u"StartDokl"_s),
        currency(u"UcStavKc"_s),
        currency(u"InvStavKc"_s),
        dateTime(u"DatumKonce"_s),
        word32(u"DoklPredKoncInv"_s),
        memo(u"Pozn"_s),
        str(u"KdoKon"_s, 15),
        str(u"Uco"_s, 6),
        currency(u"MankoKcInv"_s),
        currency(u"PrebytekKcInv"_s),
        currency(u"UcStavKcUcUz"_s),
        currency(u"MankoKcUcUz"_s),
        currency(u"PrebytekKcUcUz"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"PorInv"_s)}),
    };
    return t;
}

// Umisteni is not part of the unique key, so a material lying in several locations of a store
// still has one row here; the split by location is kept in InvRdUmist.
TableDef tableInvRd()
{
    TableDef t;
    t.name = u"InvRd"_s;
    t.description =
        u"Stock-taking row per store and material: book and counted quantity and value."_s;
    t.fields = {
        word16(u"PorInv"_s),
        str(u"Sklad"_s, 10),
        str(u"KodMat"_s, 40),
        str(u"JinyKodMat"_s, 40),
        str(u"NazevMat"_s, 100),
        str(u"SklUcet"_s, 8),
        str(u"Specifikace"_s, 50),
        floating(u"UcStav"_s),
        currency(u"UcStavKc"_s),
        str(u"Umisteni"_s, 20),
        floating(u"InvStav"_s),
        currency(u"InvCena"_s),
        floating(u"Prebytek"_s),
        currency(u"PrebytekKc"_s),
        floating(u"Manko"_s),
        currency(u"MankoKc"_s),
        memo(u"Pozn"_s),
        currency(u"InvStavKc"_s),
        str(u"ZmenaKdo"_s, 15),
        dateTime(u"ZmenaKdy"_s),
        boolean(u"JeNeskl"_s).def(false),
        str(u"UmisteniPuv"_s, 20),
        currency(u"UcStavKcUcUz"_s),
        currency(u"MankoKcUcUz"_s),
        currency(u"PrebytekKcUcUz"_s),
        currency(u"InvCenaUcUz"_s),
    };
    // The indices ending in Des reverse their second key and nothing else. For one stock-taking
    // with stores A and B and materials 1 and 2, byDefaultDes gives B/1, B/2, A/1, A/2, whereas
    // reading byDefault backwards would give B/2, B/1, A/2, A/1. bySklad omits PorInv, so it
    // brings together rows of different stock-takings and could not be unique.
    t.indices = {
        unique(u"byDefault"_s, {key(u"PorInv"_s), key(u"Sklad"_s), key(u"KodMat"_s)}),
        duplicates(u"byDefaultDes"_s, {key(u"PorInv"_s), key(u"Sklad"_s).desc(), key(u"KodMat"_s)}),
        duplicates(u"bySklad"_s, {key(u"Sklad"_s), key(u"KodMat"_s)}),
        duplicates(u"byKodMat"_s, {key(u"PorInv"_s), key(u"KodMat"_s), key(u"Sklad"_s)}),
        duplicates(u"byKodMatDes"_s, {key(u"PorInv"_s), key(u"KodMat"_s).desc(), key(u"Sklad"_s)}),
        duplicates(u"byNazevMat"_s, {key(u"PorInv"_s), key(u"NazevMat"_s), key(u"Sklad"_s)}),
        duplicates(u"byNazevMatDes"_s,
                   {key(u"PorInv"_s), key(u"NazevMat"_s).desc(), key(u"Sklad"_s)}),
        duplicates(u"byUmisteni"_s, {key(u"PorInv"_s), key(u"Umisteni"_s), key(u"Sklad"_s)}),
        duplicates(u"byUmisteniDes"_s,
                   {key(u"PorInv"_s), key(u"Umisteni"_s).desc(), key(u"Sklad"_s)}),
        duplicates(u"byUmisteniPuv"_s, {key(u"PorInv"_s), key(u"UmisteniPuv"_s), key(u"Sklad"_s)}),
        duplicates(u"byUmisteniPuvDes"_s,
                   {key(u"PorInv"_s), key(u"UmisteniPuv"_s).desc(), key(u"Sklad"_s)}),
        duplicates(u"bySklUcet"_s,
                   {key(u"PorInv"_s), key(u"SklUcet"_s), key(u"Sklad"_s), key(u"KodMat"_s)}),
    };
    return t;
}

// Extends the InvRd key by Umisteni, so PorInv, Sklad and KodMat lead from a location row to its
// material row. Differences are kept as quantities; the one currency column is the price InvCena.
TableDef tableInvRdUmist()
{
    TableDef t;
    t.name = u"InvRdUmist"_s;
    t.description =
        u"Stock-taking row per store, material and location (book and counted quantity, surplus, shortage, price)."_s;
    t.fields = {
        word16(u"PorInv"_s),       str(u"Sklad"_s, 10),     str(u"KodMat"_s, 40),
        str(u"Umisteni"_s, 20),    floating(u"UcStav"_s),   floating(u"InvStav"_s),
        floating(u"Prebytek"_s),   floating(u"Manko"_s),    floating(u"InvStavCelk"_s),
        floating(u"UcStavCelk"_s), currency(u"InvCena"_s),  memo(u"Pozn"_s),
        str(u"ZmenaKdo"_s, 15),    dateTime(u"ZmenaKdy"_s),
    };
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"PorInv"_s), key(u"Sklad"_s), key(u"KodMat"_s), key(u"Umisteni"_s)}),
        duplicates(u"bySklad"_s, {key(u"Sklad"_s), key(u"KodMat"_s), key(u"Umisteni"_s)}),
    };
    return t;
}

// Shortage and surplus have separate document numbers, so a store with both needs just one row.
// Neither number is required, which allows a row where one of the documents does not exist.
TableDef tableInvDokl()
{
    TableDef t;
    t.name = u"InvDokl"_s;
    t.description =
        u"Stock documents of a stock-taking per period and store (shortage and surplus documents and values)."_s;
    t.fields = {
        word16(u"PorInv"_s).required(),
        str(u"Uco"_s, 6).required().desc(QT_TRANSLATE_NOOP("schema", "Uco")),
        str(u"Sklad"_s, 10).required().desc(QT_TRANSLATE_NOOP("schema", "Sklad")),
        word32(u"CDoklManko"_s),
        word32(u"CDoklPrebytek"_s),
        currency(u"MankoKcInv"_s),
        currency(u"PrebytekKcInv"_s),
        currency(u"MankoKcUcUz"_s),
        currency(u"PrebytekKcUcUz"_s),
    };
    // Uco is left out of the key although it is required, and the index is not unique. A search by
    // stock-taking and store can thus return rows of several periods, and the caller must filter
    // by Uco.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"PorInv"_s), key(u"Sklad"_s)}),
        duplicates(u"bySklad"_s, {key(u"Sklad"_s)}),
    };
    return t;
}

// Two columns are named MankaKcInv and PrebytkyKcInv, while InvHl and InvDokl use MankoKcInv and
// PrebytekKcInv. Copying by equal names between these tables would skip them.
TableDef tableInvSklUcet()
{
    TableDef t;
    t.name = u"InvSklUcet"_s;
    t.description = u"Stock-taking totals per period, store and stock account."_s;
    t.fields = {
        word16(u"PorInv"_s).required(),
        str(u"Uco"_s, 6).required().desc(QT_TRANSLATE_NOOP("schema", "Uco")),
        str(u"Sklad"_s, 10).required().desc(QT_TRANSLATE_NOOP("schema", "Sklad")),
        str(u"SklUcet"_s, 8).required(),
        currency(u"UcStavKc"_s),
        currency(u"InvStavKc"_s),
        currency(u"MankaKcInv"_s),
        currency(u"PrebytkyKcInv"_s),
        currency(u"UcStavKcUcUz"_s),
        currency(u"InvStavKcUcUz"_s),
        currency(u"MankoKcUcUz"_s),
        currency(u"PrebytekKcUcUz"_s),
    };
    // All four key fields are required, so no total can be stored without its account. SklUcet is
    // optional in InvRd, so code that groups those rows into this table needs a value for rows
    // that lack it.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"PorInv"_s), key(u"Uco"_s), key(u"Sklad"_s), key(u"SklUcet"_s)}),
    };
    return t;
}

// Cena passes an explicit second argument to currency(), where the other amounts in these tables
// rely on the default. Keep it when reworking the field list.
TableDef tableKatVyuzSklad()
{
    TableDef t;
    t.name = u"KatVyuzSklad"_s;
    t.description = u"Stock value by material category (register of stock item usage)."_s;
    t.fields = {
        autoInc(u"ID"_s),
        str(u"Nazev"_s, 50).required(),
        word16(u"Od"_s),
        word16(u"Do"_s),
        word16(u"Pocet"_s),
        currency(u"Cena"_s, 4),
        dateTime(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum")),
    };
    // Declared non-unique although ID is an autoInc field, so distinct values rest on the counter
    // and not on the index.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

} // namespace

// Builds the whole list anew on each call and hands it to the caller by value. The table functions
// are local to this source file, so a new one has no effect until it is added here.
std::vector<TableDef> stockClosingTables()
{
    std::vector<TableDef> tables;
    // Matches the fifteen push_back calls and merely avoids reallocation. If a table is added
    // without raising it, the vector still grows correctly.
    tables.reserve(15);
    tables.push_back(tableSkladStavUcoH());
    tables.push_back(tableSkladStavUco());
    tables.push_back(tableSkladSmStavUco());
    tables.push_back(tableSkladStavUcoU());
    tables.push_back(tableSkladStavUcoUmist());
    tables.push_back(tableKSklad());
    tables.push_back(tableSklStavDavka());
    tables.push_back(tableDrPohUct());
    tables.push_back(tableExUctSkl());
    tables.push_back(tableInvHl());
    tables.push_back(tableInvRd());
    tables.push_back(tableInvRdUmist());
    tables.push_back(tableInvDokl());
    tables.push_back(tableInvSklUcet());
    tables.push_back(tableKatVyuzSklad());
    return tables;
}

} // namespace core::schema::tables
