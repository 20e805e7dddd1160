/*
 * Builds the definitions of the archive tables, the change journals and the service audit, and
 * hands them over as one list through archivesTables(). An archive usually calls the function of
 * its live table and takes over the fields, whole or adjusted through DerivedFields, so an edit to
 * the live table changes the archive too. Indices are either taken over the same way or written
 * out here, and the written ones do not follow the live table. The adjustments find fields and
 * indices by name, so a renaming in a live table has to be repeated here.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/DerivedFields.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: archives and change journals.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// Only the fields and indices come from the live definition. Name, description and block size
// belong to the archive itself, so a new block size for Udrzby has to be entered here as well.
TableDef tableUdrzbyA()
{
    TableDef t;
    t.name = u"UdrzbyA"_s;
    t.description = u"Archive of Udrzby."_s;
    t.blockSize = 16384;
    t.fields = tableUdrzby().fields;
    t.indices = tableUdrzby().indices;
    return t;
}

TableDef tableUdrzbyProfsA()
{
    TableDef t;
    t.name = u"UdrzbyProfsA"_s;
    t.description = u"Archive of UdrzbyProfs."_s;
    t.fields = tableUdrzbyProfs().fields;
    t.indices = tableUdrzbyProfs().indices;
    return t;
}

TableDef tableUdrzbyPracA()
{
    TableDef t;
    t.name = u"UdrzbyPracA"_s;
    t.description = u"Archive of UdrzbyPrac."_s;
    t.fields = tableUdrzbyPrac().fields;
    // The live index list is cut at byTypOpr1, so its order in tableUdrzbyPrac() decides what the
    // archive gets: an index moved across byTypOpr1 appears here or disappears.
    t.indices = indicesBefore(tableUdrzbyPrac().indices, u"byTypOpr1"_s);
    return t;
}

TableDef tableUdrzbyMatA()
{
    TableDef t;
    t.name = u"UdrzbyMatA"_s;
    t.description = u"Archive of UdrzbyMat."_s;
    // PozadMnozstvi stays out of the archive. An index taken over in the next statement must
    // therefore not use it as a key.
    t.fields = DerivedFields(tableUdrzbyMat().fields).without(u"PozadMnozstvi"_s);
    t.indices = indicesBefore(tableUdrzbyMat().indices, u"byNaklStredisko"_s);
    return t;
}

TableDef tableUkonyUdrzbyA()
{
    TableDef t;
    t.name = u"UkonyUdrzbyA"_s;
    t.description = u"Archive of UkonyUdrzby."_s;
    t.fields = DerivedFields(tableUkonyUdrzby().fields).without(u"RealMin"_s);
    // Written out, so changes to the live indices do not arrive here. The text keys of byDefault
    // ignore case and accents while byKodUkon compares byte by byte: "a1" and "A1" are equal in
    // the first and different in the second.
    t.indices = {
        duplicates(u"byDefault"_s,
                   {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"KodUkon"_s)}),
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
    t.indices = tableDokProvUdr().indices;
    return t;
}

TableDef tableStupneUdrzbyA()
{
    TableDef t;
    t.name = u"StupneUdrzbyA"_s;
    t.description =
        u"Archived versions of maintenance kinds, with when, who and why they were archived."_s;
    // Starts from the live fields, replaces or empties some descriptions, drops the defaults of
    // JeVystraha and JakLimit, and puts the three archiving fields in front of SpojenyDruhUdrzby.
    // Whatever is not named here follows the live table unchanged.
    t.fields =
        DerivedFields(tableStupneUdrzby().fields)
            .described(u"ImplHodin"_s, {})
            .described(u"Prostoj"_s, u"trvání odstávky (prostoje)"_s)
            .described(u"TypUdr"_s, u"stupňovitá, nestupňovitá, oprava"_s)
            .described(u"JeDoSouhrnPP"_s, u"Zařadit do souhrn. prac.př."_s)
            .described(u"RidU"_s, {})
            .described(u"PrDenNapoc"_s, {})
            .described(u"JePlanOdstavek"_s, {})
            .described(u"JeVystraha"_s, {})
            .withoutDefault(u"JeVystraha"_s)
            .described(u"TrvaniMin"_s, {})
            .described(u"ProstojMin"_s, {})
            .withoutDefault(u"JakLimit"_s)
            .insertBefore(
                u"SpojenyDruhUdrzby"_s,
                {
                    dateTime(u"CasArch"_s).desc(QT_TRANSLATE_NOOP("schema", "Čas archivace")),
                    str(u"KdoArch"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo archivoval")),
                    memo(u"PopisArch"_s)
                        .desc(QT_TRANSLATE_NOOP("schema", "Popis důvodu archivace")),
                });
    // CasArch is part of the unique key because one kind can be archived repeatedly: "Oil" stored
    // at 8:00 and again at 9:00 makes two rows, while a second "Oil" at 8:00 is refused. With ss()
    // names differing only in accents stay apart, but "Oil" and "oil" still clash.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Nazev"_s).ss(), key(u"CasArch"_s)}),
        duplicates(u"byCasArch"_s, {key(u"CasArch"_s), key(u"Nazev"_s).ss()}),
        duplicates(u"byKdoArch"_s,
                   {key(u"KdoArch"_s).ss(), key(u"CasArch"_s), key(u"Nazev"_s).ss()}),
    };
    return t;
}

TableDef tableStupneUdrzbyMatA()
{
    TableDef t;
    t.name = u"StupneUdrzbyMatA"_s;
    t.description = u"Archive of StupneUdrzbyMat."_s;
    // CasArch has to be added because the live materials lack an archiving time and the index
    // below uses it as a key. It goes in front of SkMod, not at the end as in the next two tables.
    t.fields = DerivedFields(tableStupneUdrzbyMat().fields)
                   .insertBefore(u"SkMod"_s, {dateTime(u"CasArch"_s)});
    // IDprof and CasArch lead, so the materials of one archived version lie together. The same
    // KodMat may occur twice in a version if KodModul differs.
    t.indices = {
        unique(
            u"byDefault"_s,
            {key(u"IDprof"_s).ss(), key(u"CasArch"_s), key(u"KodMat"_s).ss(), key(u"KodModul"_s)}),
    };
    return t;
}

TableDef tableStupneUdrzbyProfsA()
{
    TableDef t;
    t.name = u"StupneUdrzbyProfsA"_s;
    t.description = u"Archive of StupneUdrzbyProfs."_s;
    t.fields = DerivedFields(tableStupneUdrzbyProfs().fields).append({dateTime(u"CasArch"_s)});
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
    t.fields = DerivedFields(tableStupneUdrzbyPrac().fields).append({dateTime(u"CasArch"_s)});
    // KodProfs stands before CasArch here, unlike in tableStupneUdrzbyProfsA(). A search by IDprof
    // and CasArch without KodProfs can therefore narrow the rows by IDprof only.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDprof"_s).ss(), key(u"KodProfs"_s).ss(), key(u"CasArch"_s),
                key(u"OsobniCislo"_s)}),
    };
    return t;
}

TableDef tableStupneUdrzbyS()
{
    TableDef t;
    t.name = u"StupneUdrzbyS"_s;
    t.description = u"Machines that had a maintenance kind when it was archived."_s;
    // This list is written by hand and derived from no live table, so the widths have to be kept
    // in step with the source of the values.
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        dateTime(u"CasArch"_s).desc(QT_TRANSLATE_NOOP("schema", "Čas archivace")),
        str(u"EvCis"_s, 15),
        str(u"NazevS"_s, 50),
    };
    // Not unique, because one archived version can have many machines: three machines at the same
    // archiving give three rows with equal IDprof and CasArch.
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
    t.indices = tablePlanOdstavLin().indices;
    return t;
}

TableDef tableHlaseniA()
{
    TableDef t;
    t.name = u"HlaseniA"_s;
    t.description = u"Archive of Hlaseni."_s;
    t.blockSize = 16384;
    // JeDok defaults to false in tableHlaseni(). The archive drops that default, so the value has
    // to come with the archived row.
    t.fields = DerivedFields(tableHlaseni().fields).withoutDefault(u"JeDok"_s);
    // These two replace the long index list of the live table. byPorHlas is unique here, though
    // the live index of that name allows duplicates: a second archived copy of report 120 is
    // refused while the first is still there.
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
    // tableHlaseniMat() returns its definition by value, so this is a separate copy. The unique
    // index comes along, and the archive too accepts a combination of report, material and module
    // once.
    t.fields = tableHlaseniMat().fields;
    t.indices = tableHlaseniMat().indices;
    return t;
}

TableDef tableDokumentyHlaA()
{
    TableDef t;
    t.name = u"DokumentyHlaA"_s;
    t.description = u"Archive of DokumentyHla."_s;
    t.fields = tableDokumentyHla().fields;
    t.indices = tableDokumentyHla().indices;
    return t;
}

TableDef tableEWOhlasA()
{
    TableDef t;
    t.name = u"EWOhlasA"_s;
    t.description = u"Archive of EWOhlas."_s;
    t.fields = tableEWOhlas().fields;
    // The keys are those of the live table, but the first index is called byPorHlas here and
    // byDefault there. Code that picks an index by name needs the right one for each table.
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
    // The live list is cut at PorHlas1, which leaves out PorHlas1 to PorHlas6, StavHlas and the
    // two fields ending in MoznyVyskytZavady. The cut goes by position: a field added to
    // tableEWO() in front of PorHlas1 joins the archive, one added behind it does not.
    t.fields = DerivedFields(tableEWO().fields).before(u"PorHlas1"_s);
    // The live byDefault has the same keys but is unique. Here one sheet may be archived more than
    // once.
    t.indices = {
        duplicates(u"byDefault"_s,
                   {key(u"EvidCisloStroje"_s), key(u"DruhUdrzby"_s), key(u"ProfPC"_s)}),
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
    // Keyed by CisObj alone, so the index groups the rows of one order but sets no sequence among
    // them.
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
    // This archive is searched by IDobj, while the neighbouring order archives use CisObj.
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
    t.indices = tableZakH().indices;
    return t;
}

TableDef tableZakRA()
{
    TableDef t;
    t.name = u"ZakRA"_s;
    t.description = u"Archive of ZakR."_s;
    t.fields = tableZakR().fields;
    t.indices = tableZakR().indices;
    return t;
}

TableDef tableZakOpA()
{
    TableDef t;
    t.name = u"ZakOpA"_s;
    t.description = u"Archive of ZakOp."_s;
    t.blockSize = 32768;
    t.fields = tableZakOp().fields;
    // Takes the live indices up to byIDstroje, so their order in tableZakOp() matters in the same
    // way as for UdrzbyPracA.
    t.indices = indicesBefore(tableZakOp().indices, u"byIDstroje"_s);
    return t;
}

TableDef tableZakVykA()
{
    TableDef t;
    t.name = u"ZakVykA"_s;
    t.description = u"Archive of ZakVyk."_s;
    t.fields = tableZakVyk().fields;
    t.indices = tableZakVyk().indices;
    return t;
}

TableDef tableZakMatA()
{
    TableDef t;
    t.name = u"ZakMatA"_s;
    t.description = u"Archive of ZakMat."_s;
    t.fields = tableZakMat().fields;
    t.indices = tableZakMat().indices;
    return t;
}

TableDef tableOperDnyA()
{
    TableDef t;
    t.name = u"OperDnyA"_s;
    t.description = u"Archive of OperDny."_s;
    t.fields = tableOperDny().fields;
    t.indices = tableOperDny().indices;
    return t;
}

TableDef tableOperMesA()
{
    TableDef t;
    t.name = u"OperMesA"_s;
    t.description = u"Archive of OperMes."_s;
    t.fields = tableOperMes().fields;
    t.indices = tableOperMes().indices;
    return t;
}

TableDef tableLoginA()
{
    TableDef t;
    t.name = u"LoginA"_s;
    t.description = u"Archive of Login."_s;
    t.fields = tableLogin().fields;
    // None of the three is unique, so one user can have any number of archived rows.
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
    t.description =
        u"Change journal of MatCis: the kind of change, the row's values, who and when."_s;
    // The live list is cut at PuvKodMat, so a field added to MatCis behind that point is not
    // journalled. NazevMat becomes optional, Umisteni gets width 10 whatever the live table says,
    // and the journal header goes in front of the result.
    t.fields = DerivedFields(tableMatCis().fields)
                   .before(u"PuvKodMat"_s)
                   .optional(u"NazevMat"_s)
                   .resized(u"Umisteni"_s, 10)
                   .prepend(journalHeader(false));
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

TableDef tableJouPartneri()
{
    TableDef t;
    t.name = u"JouPartneri"_s;
    t.description =
        u"Change journal of Partneri: the kind of change, the row's values, who and when."_s;
    // Kod becomes a plain integer whatever type the live table gives it, and Nazev may stay empty.
    // The field list is not cut, so new fields of Partneri reach the journal.
    t.fields = DerivedFields(tablePartneri().fields)
                   .retyped(u"Kod"_s, FieldType::Integer)
                   .optional(u"Nazev"_s)
                   .prepend(journalHeader(false));
    // Nothing is unique by Kod: two changes to partner 7 give two rows with Kod 7.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

TableDef tableJouStroje()
{
    TableDef t;
    t.name = u"JouStroje"_s;
    t.description =
        u"Change journal of Stroje: the kind of change, the main values, who and when."_s;
    // Only a chosen set of values is journalled, listed by hand, so new fields of Stroje do not
    // arrive by themselves. None of the appended fields is called ID, so the key of byDefault has
    // to come from journalHeader().
    t.fields = DerivedFields(journalHeader(false))
                   .append({
                       str(u"EvidCislo"_s, 15).required(),
                       str(u"Nazev"_s, 50),
                       str(u"JineEvidCislo"_s, 15),
                       str(u"BodOdstavky"_s, 10),
                       str(u"NaklStredisko"_s, 10),
                       str(u"Umisteni"_s, 25),
                       boolean(u"JeMimoProvoz"_s).def(false),
                   });
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

TableDef tableServisAudit()
{
    TableDef t;
    t.name = u"ServisAudit"_s;
    t.description = u"Service actions that changed data past the screens: a changing SQL "
                    u"statement, a bulk deletion from a change journal, a row posted in the "
                    u"table editor; who, when, what and how many rows."_s;
    // Kdy and Akce are required. The person, table, text and row count may be missing.
    t.fields = {
        autoInc(u"ID"_s),
        int16(u"KodUIS"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s).required(),
        str(u"Akce"_s, 20).required(),
        str(u"Tabulka"_s, 40),
        memo(u"Text"_s),
        integer(u"Pocet"_s),
    };
    // byKdy allows duplicates because two actions can carry the same time, while ID tells them
    // apart.
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
        duplicates(u"byKdy"_s, {key(u"Kdy"_s)}),
    };
    return t;
}

} // namespace

// The order of the pushes is kept in allTables() and is the order of creation. A table function
// that is not pushed here stays out of the schema, and findTable() returns nullptr for its name.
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
    tables.push_back(tableServisAudit());
    return tables;
}

} // namespace core::schema::tables
