/*
 * Builds in-memory definitions of the database tables for machines, their parts, tasks, locations
 * and code lists. One private function per table fills a TableDef with a name, a description,
 * fields and indices, and machinesTables() calls them in turn and returns the collected list. The
 * functions share no state and none reads the result of another. No link between tables is
 * declared: rows are related by columns that hold the same code or number, so the types and widths
 * of such columns have to be kept in step by hand. Index names such as byDefault and byKod recur,
 * so an index name identifies an index only together with its table.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: machines.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// Other tables point to a machine by its 15-character number, under the column names
// EvidCisloStroje, EvidCislostroje, EvidCisStroje or, in BOZP, plain EvidCislo. Widening EvidCislo
// here means widening those columns too, as well as JineEvidCislo, PripojenK and VzorEvidCislo in
// this table; otherwise a long number could be stored for the machine but not in the rows that
// refer to it.
TableDef tableStroje()
{
    TableDef t;
    t.name = u"Stroje"_s;
    // The table carries two separate relations between its own rows. ParentID is an integer that
    // matches the auto-increment ID, while PripojenK is a string that matches EvidCislo. Changing
    // a machine number therefore leaves the ID tree intact but breaks PripojenK values that hold
    // the old number.
    t.description = u"Machines and tools (key EvidCislo; hierarchy by ID and ParentID)."_s;
    // QT_TRANSLATE_NOOP only marks a text for extraction and yields the literal unchanged; the
    // translation is looked up later under the same "schema" context, so that context must not be
    // altered in one place alone. Columns ending in 1 to 5 form parallel slots: NazevUdrzba2,
    // DatumUdrzba2, PCUdrzba2, Interval2, T2e, T2o, PCsam2 and MinInter2 belong to slot 2. The
    // diagnostic columns, such as UdrDg, PerDg and TolDg, do the same with slots 1 to 3. A further
    // slot needs a new column in each group.
    t.fields = {
        str(u"EvidCislo"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evid.číslo")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název")),
        str(u"BodOdstavky"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Bod odstávky")),
        str(u"NaklStredisko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Nákl.středisko")),
        str(u"VyrCislo"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Výr.číslo")),
        str(u"Utvar"_s, 20),
        dateTime(u"DatumInstalace"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum instalace")),
        dateTime(u"DatumVyroby"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum výroby")),
        currency(u"Cena"_s).desc(QT_TRANSLATE_NOOP("schema", "Cena")),
        str(u"Vyrobce"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Výrobce")),
        word16(u"ZarucniDoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Záruční doba")),
        word32(u"MotoHodiny"_s),
        dateTime(u"DatZapMotoHod"_s),
        dateTime(u"DatOdecetMotoHod"_s),
        currency(u"SumaNakladu"_s, 1),
        currency(u"IntNaklady"_s, 1),
        currency(u"ExtNaklady"_s, 1),
        currency(u"MatNaklady"_s, 1),
        str(u"NazevUdrzba1"_s, 25),
        str(u"NazevUdrzba2"_s, 25),
        str(u"NazevUdrzba3"_s, 25),
        str(u"NazevUdrzba4"_s, 25),
        str(u"NazevUdrzba5"_s, 25),
        dateTime(u"DatumUdrzba1"_s),
        dateTime(u"DatumUdrzba2"_s),
        dateTime(u"DatumUdrzba3"_s),
        dateTime(u"DatumUdrzba4"_s),
        dateTime(u"DatumUdrzba5"_s),
        word32(u"PCUdrzba1"_s).def(0),
        word32(u"PCUdrzba2"_s).def(0),
        word32(u"PCUdrzba3"_s).def(0),
        word32(u"PCUdrzba4"_s).def(0),
        word32(u"PCUdrzba5"_s).def(0),
        word32(u"Interval1"_s),
        word32(u"Interval2"_s),
        word32(u"Interval3"_s),
        word32(u"Interval4"_s),
        word32(u"Interval5"_s),
        memo(u"Poznamka"_s),
        graphic(u"Foto"_s),
        str(u"KodBlokuOdstavky"_s, 3),
        boolean(u"JeFiltr"_s),
        boolean(u"JePravo"_s).desc(QT_TRANSLATE_NOOP("schema", "právo přístupu")),
        byte(u"T1e"_s),
        byte(u"T1o"_s),
        byte(u"T2e"_s),
        byte(u"T2o"_s),
        byte(u"T3e"_s),
        byte(u"T3o"_s),
        byte(u"T4e"_s),
        byte(u"T4o"_s),
        byte(u"T5e"_s),
        byte(u"T5o"_s),
        boolean(u"JeOK"_s),
        dateTime(u"PoslPlan"_s),
        word32(u"PCsam1"_s),
        word32(u"PCsam2"_s),
        word32(u"PCsam3"_s),
        word32(u"PCsam4"_s),
        word32(u"PCsam5"_s),
        word32(u"MinInter1"_s),
        word32(u"MinInter2"_s),
        word32(u"MinInter3"_s),
        word32(u"MinInter4"_s),
        word32(u"MinInter5"_s),
        str(u"Zkratka"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Zkratka pro číslování údržeb")),
        dateTime(u"DatumPlan"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "datum posledního sestavení plánu na stroji")),
        str(u"Riziko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko")),
        str(u"Typ1"_s, 4),
        str(u"Typ2"_s, 4),
        str(u"Typ3"_s, 4),
        str(u"Typ4"_s, 4),
        currency(u"CenaProstoje"_s).desc(QT_TRANSLATE_NOOP("schema", "Cena prostoje")),
        boolean(u"JeMimoProvoz"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je mimo provoz")),
        str(u"Umisteni"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        boolean(u"JeNastroj"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je nástroj")),
        str(u"Diagnostika"_s, 7),
        floating(u"StavDg"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Stav diagnostiky")),
        dateTime(u"DatZapDg"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum zápisu diagnostiky")),
        dateTime(u"DatCasOdectu"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum a čas odečtu diag.")),
        word32(u"PorOdectu"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí odečtu")),
        word32(u"PorPohybu"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí pohybu")),
        str(u"TypOdectu"_s, 9).desc(QT_TRANSLATE_NOOP("schema", "Typ odečtu diag.")),
        str(u"JineEvidCislo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Jiné evid.č.")),
        str(u"Stav"_s, 9).desc(QT_TRANSLATE_NOOP("schema", "Stav nástroje")),
        dateTime(u"DatCasPoh"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum a čas posledního pohybu")),
        str(u"PripojenK"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Připojen ke stroji č.")),
        boolean(u"PustitPlan"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Pustit plán")),
        str(u"ImplOprava"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Impl. druh opravy")),
        str(u"UdrDg1"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Druh st.údržby1 dle diag.")),
        str(u"UdrDg2"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Druh st.údržby2 dle diag.")),
        str(u"UdrDg3"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Druh st.údržby3 dle diag.")),
        floating(u"PerDg1"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Perioda diag.1")),
        floating(u"PerDg2"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Perioda diag.2")),
        floating(u"PerDg3"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Perioda diag.3")),
        word16(u"DnuNaPerDg1"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Rychlost naplnění periody1 ve dnech")),
        word16(u"DnuNaPerDg2"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Rychlost naplnění periody2 ve dnech")),
        word16(u"DnuNaPerDg3"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Rychlost naplnění periody3 ve dnech")),
        floating(u"TolDg1"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Tolerance diag1")),
        floating(u"TolDg2"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Tolerance diag2")),
        floating(u"TolDg3"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Tolerance diag3")),
        dateTime(u"DatDg1"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.prov.údržby dle diag1")),
        dateTime(u"DatDg2"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.prov.údržby dle diag2")),
        dateTime(u"DatDg3"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum posl.prov.údržby dle diag3")),
        floating(u"PoslDg1"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Stav diag1 posl.prov.údržby")),
        floating(u"PoslDg2"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Stav diag2 posl.prov.údržby")),
        floating(u"PoslDg3"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Stav diag3 posl.prov.údržby")),
        word32(u"PoslPCdg1"_s).desc(QT_TRANSLATE_NOOP("schema", "PC naposledy prov.údržby diag1")),
        word32(u"PoslPCdg2"_s).desc(QT_TRANSLATE_NOOP("schema", "PC naposledy prov.údržby diag2")),
        word32(u"PoslPCdg3"_s).desc(QT_TRANSLATE_NOOP("schema", "PC naposledy prov.údržby diag3")),
        byte(u"PocPla1"_s).desc(QT_TRANSLATE_NOOP("schema", "Počet neprov.údržeb diag1")),
        byte(u"PocPla2"_s).desc(QT_TRANSLATE_NOOP("schema", "Počet neprov.údržeb diag2")),
        byte(u"PocPla3"_s).desc(QT_TRANSLATE_NOOP("schema", "Počet neprov.údržeb diag3")),
        byte(u"PocPlaEdg"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Počet neprov.nest.údržeb dle diag.")),
        str(u"KodStav"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Kód stavu nástroje")),
        str(u"SKP"_s, 20),
        floating(u"Hmotnost"_s).desc(QT_TRANSLATE_NOOP("schema", "Hmotnost Kg")),
        floating(u"Prikon"_s).desc(QT_TRANSLATE_NOOP("schema", "Příkon kW")),
        floating(u"Vykon"_s).desc(QT_TRANSLATE_NOOP("schema", "Výkon kW")),
        currency(u"ZustCena"_s).desc(QT_TRANSLATE_NOOP("schema", "Zůstatková cena")),
        floating(u"Num01"_s),
        floating(u"Num02"_s),
        floating(u"Num03"_s),
        floating(u"Num04"_s),
        floating(u"Num05"_s),
        str(u"Str01"_s, 40),
        str(u"Str02"_s, 40),
        str(u"Str03"_s, 40),
        str(u"Str04"_s, 40),
        str(u"Str05"_s, 40),
        boolean(u"Bool01"_s).def(false),
        boolean(u"Bool02"_s).def(false),
        boolean(u"Bool03"_s).def(false),
        dateTime(u"Date01"_s),
        dateTime(u"Date02"_s),
        dateTime(u"Date03"_s),
        str(u"DenPlanOBSL"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Denní plán.údržba stroje")),
        str(u"TydPlanOBSL"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Týdenní plán.údržba stroje")),
        str(u"AutomotiveTyp"_s, 5),
        floating(u"PrDenNapoc"_s).desc(QT_TRANSLATE_NOOP("schema", "Pr.denní nápočet")),
        str(u"SkupUdaju"_s, 10),
        boolean(u"JeVystraha"_s).def(false),
        boolean(u"JeStop"_s).def(false),
        dateTime(u"DatumOdstaveni"_s),
        str(u"Vystraha"_s, 50).def(u"False"_s),
        str(u"SkupinaOprav"_s, 10),
        str(u"SkMod"_s, 15),
        word32(u"ZodOsobaSafety"_s),
        boolean(u"JeVzor"_s).def(false),
        str(u"VzorEvidCislo"_s, 15),
        str(u"CountGrp"_s, 10),
        autoInc(u"ID"_s),
        integer(u"ParentID"_s),
        word32(u"ZodOsobaStroj"_s),
        boolean(u"JePropad"_s).def(false),
        date(u"DatumPropadu"_s),
        str(u"SestavaNastroju"_s, 20),
        dateTime(u"JeMimoProvozDat"_s),
        boolean(u"JeBezZapisu"_s).def(false),
    };
    // On a key, desc() without an argument means descending order, whereas on a field desc(text)
    // sets its description. Only the two EvidCislo indices are unique; the rest allow repeated
    // values. In the last index just Nazev is reversed and Str01 stays ascending, so it is not a
    // mirror image of the one before: rows (Lis, a), (Lis, b), (Pila, a) come out as (Pila, a),
    // (Lis, a), (Lis, b).
    t.indices = {
        unique(u"byEvidCisloAsc"_s, {key(u"EvidCislo"_s).ss()}),
        unique(u"byEvidCisloDes"_s, {key(u"EvidCislo"_s).desc().ss()}),
        duplicates(u"byNazevAsc"_s, {key(u"Nazev"_s).ss()}),
        duplicates(u"byNazevDes"_s, {key(u"Nazev"_s).desc().ss()}),
        duplicates(u"byBodOdstavkyAsc"_s, {key(u"BodOdstavky"_s).ss()}),
        duplicates(u"byBodOdstavkyDes"_s, {key(u"BodOdstavky"_s).desc().ss()}),
        duplicates(u"byJeFiltr"_s, {key(u"JeFiltr"_s), key(u"EvidCislo"_s).ss()}),
        duplicates(u"byNaklStredAsc"_s, {key(u"NaklStredisko"_s).ss()}),
        duplicates(u"byNaklStredDes"_s, {key(u"NaklStredisko"_s).desc().ss()}),
        duplicates(u"byZkratkaAsc"_s, {key(u"Zkratka"_s).ss()}),
        duplicates(u"byZkratkaDes"_s, {key(u"Zkratka"_s).desc().ss()}),
        duplicates(u"byRiziko"_s, {key(u"Riziko"_s).ss(), key(u"EvidCislo"_s).ss()}),
        duplicates(u"byTyp1"_s, {key(u"Typ1"_s).ss()}),
        duplicates(u"byTyp2"_s, {key(u"Typ2"_s).ss()}),
        duplicates(u"byTyp3"_s, {key(u"Typ3"_s).ss()}),
        duplicates(u"byTyp4"_s, {key(u"Typ4"_s).ss()}),
        duplicates(u"byJineEvidCislo"_s, {key(u"JineEvidCislo"_s).ss()}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s).ss()}),
        duplicates(u"byPripojenK"_s,
                   {key(u"PripojenK"_s), key(u"JeNastroj"_s), key(u"EvidCislo"_s)}),
        duplicates(u"byUtvar"_s, {key(u"Utvar"_s), key(u"EvidCislo"_s)}),
        duplicates(u"byID"_s, {key(u"ID"_s).desc()}),
        duplicates(u"byZodpOsobaStroj"_s, {key(u"ZodOsobaStroj"_s), key(u"EvidCislo"_s)}),
        duplicates(u"byZodpOsobaSafety"_s, {key(u"ZodOsobaSafety"_s), key(u"EvidCislo"_s)}),
        duplicates(u"bySestavaNastroju"_s, {key(u"SestavaNastroju"_s), key(u"EvidCislo"_s)}),
        duplicates(u"byEC&PripojenK"_s, {key(u"EvidCislo"_s), key(u"PripojenK"_s)}),
        duplicates(u"byNazevAscSandrow"_s, {key(u"Nazev"_s).bin(), key(u"Str01"_s).bin()}),
        duplicates(u"byNazevDesSandrow"_s, {key(u"Nazev"_s).desc().bin(), key(u"Str01"_s).bin()}),
    };
    return t;
}

// Joins machines to partners many-to-many: a machine can have several partners and a partner can
// serve several machines. The row holds nothing but the two keys.
TableDef tableStrojePartneri()
{
    TableDef t;
    t.name = u"StrojePartneri"_s;
    t.description = u"Partners (service firms) of a machine."_s;
    // Both halves of the pair are required, since a row with one of them empty would link nothing.
    t.fields = {
        word32(u"Kod"_s).required(),
        str(u"EvidCisloStroje"_s, 15).required(),
    };
    // The unique index rejects a second link between the same machine and partner. The other holds
    // the same columns in reverse order, which suits the opposite question: the machines of one
    // partner.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"Kod"_s)}),
        duplicates(u"byKod"_s, {key(u"Kod"_s), key(u"EvidCisloStroje"_s)}),
    };
    return t;
}

// Holds the recurring tasks themselves, while StrojeDenikU holds diary entries about them. The two
// share the machine number, the Ukon code, the duration, the three cost columns and Lidi with
// equal types and widths, so a change to one of these belongs in both tables.
TableDef tableStrojeUkony()
{
    TableDef t;
    t.name = u"StrojeUkony"_s;
    t.description = u"Recurring task of a machine by engine hours."_s;
    // MotoHodPosl, MotoHodPeriod and MotoHodDalsi are three independent integers, and the
    // definition derives none of them from the others. Code that changes the last reading or the
    // period has to bring the next value up to date itself. No column here is required or has a
    // default.
    t.fields = {
        str(u"EvidCislostroje"_s, 15),
        str(u"Ukon"_s, 10),
        memo(u"Popis"_s),
        dateTime(u"PoslUkon"_s),
        dateTime(u"DalsiUkon"_s),
        integer(u"MotoHodPosl"_s),
        integer(u"MotoHodPeriod"_s),
        integer(u"MotoHodDalsi"_s),
        boolean(u"Zapsat"_s),
        floating(u"Trvani"_s),
        currency(u"IntNaklady"_s),
        currency(u"ExtNaklady"_s),
        currency(u"MatNaklady"_s),
        byte(u"Lidi"_s),
    };
    // Repeats are allowed, so a lookup by machine and Ukon may find more than one row and should
    // not assume a single match.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"EvidCislostroje"_s).ss(), key(u"Ukon"_s).ss()}),
    };
    return t;
}

TableDef tableStrojeDenikU()
{
    TableDef t;
    t.name = u"StrojeDenikU"_s;
    t.description = u"Diary of machine tasks (task, date, engine hours, costs)."_s;
    // Popis is a 255-character string here but a memo in StrojeUkony, so a long task text copied
    // into the diary may not fit. DatumZapisu and DatumProvedeni are separate columns because an
    // entry can be written on a later day than the work was done.
    t.fields = {
        str(u"EvidCislostroje"_s, 15), str(u"Ukon"_s, 10),
        str(u"Popis"_s, 255),          dateTime(u"DatumZapisu"_s),
        dateTime(u"DatumProvedeni"_s), integer(u"MotoHodiny"_s),
        str(u"Zapsal"_s, 15),          floating(u"Trvani"_s),
        currency(u"IntNaklady"_s),     currency(u"ExtNaklady"_s),
        currency(u"MatNaklady"_s),     byte(u"Lidi"_s),
    };
    // The same task recurs for a machine, hence no unique index. Within one machine and task the
    // entries are ordered by DatumZapisu, not by DatumProvedeni, so work entered late sorts by
    // when it was written down.
    t.indices = {
        duplicates(u"byDefault"_s,
                   {key(u"EvidCislostroje"_s).ss(), key(u"Ukon"_s).ss(), key(u"DatumZapisu"_s)}),
    };
    return t;
}

// Keyed in practice by machine and maintenance kind. IDstupneU is 25 characters wide, like the
// NazevUdrzba, ImplOprava and UdrDg columns of Stroje.
TableDef tableStrojeOpr()
{
    TableDef t;
    t.name = u"StrojeOpr"_s;
    t.description = u"Last repair of a machine per maintenance kind."_s;
    t.fields = {
        str(u"EvidCislostroje"_s, 15),
        str(u"IDstupneU"_s, 25),
        dateTime(u"PoslOprava"_s),
        memo(u"Poznamka"_s),
    };
    // The index speeds up finding the pair but does not force it to be unique. Keeping a single
    // row per machine and kind is up to the writer, who has to look for an existing row and update
    // it before inserting.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"EvidCislostroje"_s), key(u"IDstupneU"_s)}),
    };
    return t;
}

// Beware of the two numbers: EvidCisloStroje is the machine, while EvidCislo is the part and is 40
// characters wide. The same name EvidCislo means the machine itself in Stroje and BOZP, so a join
// on equal column names would match the wrong things.
TableDef tableSoucasti()
{
    TableDef t;
    t.name = u"Soucasti"_s;
    t.description = u"Part (component) of a machine: needed quantity, module, critical flag."_s;
    // JeNeaktivni is the one field here that adds alsoOnChange() to its default, so it should not
    // be treated as just another false-by-default flag when fields are copied or reordered.
    // KodModul and SkMod have the same widths as in Moduly, 25 and 15 characters.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15),
        str(u"EvidCislo"_s, 40).required(),
        str(u"Nazev"_s, 100).required(),
        memo(u"Poznamka"_s),
        floating(u"Potreba"_s),
        str(u"KodModul"_s, 25),
        boolean(u"JeKriticky"_s).def(false),
        str(u"SkMod"_s, 15),
        boolean(u"JeNeaktivni"_s).def(false).alsoOnChange(),
    };
    // KodModul is part of the unique key, so one part may be listed more than once on a machine as
    // long as the modules differ: machine S1 with part P7 in modules M1 and M2 gives two valid
    // rows, and a second row for M1 is rejected. SkMod is not in the key, so changing only SkMod
    // does not make a row distinct. The last index leads with the part, which suits finding the
    // machines that use it.
    t.indices = {
        unique(u"byEvidCislo"_s,
               {key(u"EvidCisloStroje"_s).ss(), key(u"EvidCislo"_s).ss(), key(u"KodModul"_s)}),
        duplicates(u"byEvidCisloStroje"_s, {key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byNazevMat"_s, {key(u"Nazev"_s).ss()}),
        duplicates(u"byKodMat"_s, {key(u"EvidCislo"_s).ss(), key(u"EvidCisloStroje"_s)}),
    };
    return t;
}

// Offers two places for the content, the File blob in the row and the FilePath string. Neither is
// required, so a reader has to cope with either one being empty.
TableDef tableDokumenty()
{
    TableDef t;
    t.name = u"Dokumenty"_s;
    t.description = u"Document attached to a machine (type, last revision date)."_s;
    t.fields = {
        str(u"EvidCisloStroje"_s, 15), str(u"FileName"_s, 25),  blob(u"File"_s),
        str(u"FilePopis"_s, 50),       str(u"FilePath"_s, 255), str(u"Typ"_s, 10),
        dateTime(u"DatPoslRevize"_s),
    };
    // None of these is unique, so the same file name can be attached twice to a machine and
    // FileName does not identify a row. Ending the last three in the machine number keeps rows
    // with equal type, date or name in machine order.
    t.indices = {
        duplicates(u"byEvidCisloStroje"_s, {key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTyp"_s, {key(u"Typ"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byDatPoslRevize"_s, {key(u"DatPoslRevize"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byFileName"_s, {key(u"FileName"_s), key(u"EvidCisloStroje"_s)}),
    };
    return t;
}

// A tree stored as parent links: BodParent_ID holds the Bod_ID of the node above. Level is stored
// as well instead of being worked out, so code that moves a node has to update Level for that node
// and for everything below it, or the indices that start with Level will list them in the wrong
// tier.
TableDef tableUmisteni()
{
    TableDef t;
    t.name = u"Umisteni"_s;
    t.description = u"Machine location tree node."_s;
    // Kod starts out as the placeholder "Nový kód" and is also unique through byKod. A new node
    // therefore needs its own code before another is saved with the default, because a second row
    // with the placeholder is rejected. The width of 25 matches Stroje.Umisteni.
    t.fields = {
        str(u"Kod"_s, 25).required().def(u"Nový kód"_s),
        str(u"Nazev"_s, 100).required(),
        memo(u"Popis"_s),
        autoInc(u"Bod_ID"_s),
        integer(u"BodParent_ID"_s),
        integer(u"Level"_s),
    };
    // Only Kod is unique. The two Level indices give the nodes of one tier by name or by code, and
    // byParentID gives the children of a node in the order of their Bod_ID.
    t.indices = {
        unique(u"byKod"_s, {key(u"Kod"_s).ss()}),
        duplicates(u"byLevel&Nazev"_s, {key(u"Level"_s), key(u"Nazev"_s).ss()}),
        duplicates(u"byLevel&Kod"_s, {key(u"Level"_s), key(u"Kod"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
        duplicates(u"byID"_s, {key(u"Bod_ID"_s).desc()}),
        duplicates(u"byIDdes"_s, {key(u"Bod_ID"_s).desc()}),
        duplicates(u"byParentID"_s, {key(u"BodParent_ID"_s), key(u"Bod_ID"_s)}),
    };
    return t;
}

// Every column is required and all three together form the key, so the table has no data beyond
// the combination itself.
TableDef tableSkupUmist()
{
    TableDef t;
    t.name = u"SkupUmist"_s;
    t.description = u"Default storage location per material group and store."_s;
    t.fields = {
        str(u"ArtGrp"_s, 9).required(),
        str(u"Sklad"_s, 10).required(),
        str(u"Umisteni"_s, 10).required(),
    };
    // Only an exact repeat of a row is rejected. Group A in store S1 may have both location P1 and
    // location P2, so code that wants one location for a group and store must be ready to choose
    // between several. The second index reverses the columns to start from the location.
    t.indices = {
        unique(u"byDefault"_s, {key(u"ArtGrp"_s), key(u"Sklad"_s), key(u"Umisteni"_s)}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s), key(u"Sklad"_s), key(u"ArtGrp"_s)}),
    };
    return t;
}

// Uses the same tree columns as Umisteni, with the same duty to keep Level in line with
// BodParent_ID. It adds its own engine-hour reading, MotoHodiny with DatZapMotoHod, in the same
// types as in Stroje, so a reading can be carried over without conversion.
TableDef tableBodyOdstavky()
{
    TableDef t;
    t.name = u"BodyOdstavky"_s;
    t.description =
        u"Shutdown point: node of the plant-area tree (Bod_ID/BodParent_ID/Level), engine hours."_s;
    // Kod is 10 characters wide, as is Stroje.BodOdstavky, and the two have to change together.
    // The default "Nový kód" has 8 characters and so fits, but being unique it can be held by one
    // row at a time.
    t.fields = {
        str(u"Kod"_s, 10).required().def(u"Nový kód"_s),
        str(u"Nazev"_s, 100).required(),
        memo(u"Popis"_s),
        autoInc(u"Bod_ID"_s),
        integer(u"BodParent_ID"_s),
        integer(u"Level"_s),
        boolean(u"JeOzn"_s),
        word32(u"MotoHodiny"_s),
        dateTime(u"DatZapMotoHod"_s),
    };
    // byLevel&Nazev and byLevel&Kod sort within a tier, while byParentID groups the direct
    // children of a node. JeOzn has an index of its own, so marked rows can be picked out without
    // reading the whole tree.
    t.indices = {
        unique(u"byKod"_s, {key(u"Kod"_s).ss()}),
        duplicates(u"byLevel&Nazev"_s, {key(u"Level"_s), key(u"Nazev"_s).ss()}),
        duplicates(u"byJeOzn"_s, {key(u"JeOzn"_s)}),
        duplicates(u"byLevel&Kod"_s, {key(u"Level"_s), key(u"Kod"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
        duplicates(u"byID"_s, {key(u"Bod_ID"_s).desc()}),
        duplicates(u"byIDdes"_s, {key(u"Bod_ID"_s).desc()}),
        duplicates(u"byParentID"_s, {key(u"BodParent_ID"_s), key(u"Bod_ID"_s)}),
    };
    return t;
}

// Typ1 to Typ4 are four separate tables of one shape, each with a code column named after its
// table. Stroje has a matching 4-character column for each, so a code such as A1 can mean one
// thing in Typ1 and another in Typ2, and must be looked up in the table of the same number.
TableDef tableTyp1()
{
    TableDef t;
    t.name = u"Typ1"_s;
    t.description = u"Machine type 1 code list."_s;
    t.fields = {
        str(u"Typ1"_s, 4).required(),
        str(u"Nazev"_s, 100),
    };
    // The index is called byTyp in all four type tables, so code that works on any of them can
    // keep the index name and swap only the table and column names.
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ1"_s).ss()}),
    };
    return t;
}

// Only the code is required; Nazev may be left empty, so a display built from it needs the code to
// fall back on.
TableDef tableTyp2()
{
    TableDef t;
    t.name = u"Typ2"_s;
    t.description = u"Machine type 2 code list."_s;
    t.fields = {
        str(u"Typ2"_s, 4).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ2"_s).ss()}),
    };
    return t;
}

// Kept apart from the other type lists, so the unique index on Typ3 compares codes within this
// table only.
TableDef tableTyp3()
{
    TableDef t;
    t.name = u"Typ3"_s;
    t.description = u"Machine type 3 code list."_s;
    t.fields = {
        str(u"Typ3"_s, 4).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ3"_s).ss()}),
    };
    return t;
}

// Stroje.Typ4 takes its codes from here; as no link is declared, deleting a code leaves machines
// that still carry it.
TableDef tableTyp4()
{
    TableDef t;
    t.name = u"Typ4"_s;
    t.description = u"Machine type 4 code list."_s;
    t.fields = {
        str(u"Typ4"_s, 4).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ4"_s).ss()}),
    };
    return t;
}

// Kod is as wide as Stroje.Riziko and Moduly.RizikoMod, 10 characters each, so a code from here
// fits both.
TableDef tableRizika()
{
    TableDef t;
    t.name = u"Rizika"_s;
    t.description = u"Code list of risks on failure."_s;
    t.fields = {
        str(u"Kod"_s, 10),
        str(u"Popis"_s, 100),
    };
    t.indices = {
        unique(u"byKod"_s, {key(u"Kod"_s).ss()}),
    };
    return t;
}

// Has the same columns as Rizika but is a separate list with its own codes. Its index differs in
// name, byDefault instead of byKod, and its key is declared without ss(), so the two tables are
// not interchangeable for code that names an index.
TableDef tableRizikaUkony()
{
    TableDef t;
    t.name = u"RizikaUkony"_s;
    t.description = u"Code list of risk tasks."_s;
    t.fields = {
        str(u"Kod"_s, 10),
        str(u"Popis"_s, 100),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Kod"_s)}),
    };
    return t;
}

// One row holds both the numbering pattern of a group and its running state: DalsiIntCis is the
// next number, so it changes as numbers are given out while the other columns stay as configured.
TableDef tableCisSkupStroj()
{
    TableDef t;
    t.name = u"CisSkupStroj"_s;
    t.description =
        u"Machine numbering group with the numbering formula for new machine numbers."_s;
    // With the defaults a new group needs only Skupina and Nazev: counting starts at 1, numbers
    // have 8 places, the separator is a slash and JeAutomatKod is off. DalsiIntCis must not be
    // narrowed to match VzorCislo: 8 places reach 99999999, while a 16-bit value ends at 65535.
    t.fields = {
        str(u"Skupina"_s, 9).required().desc(QT_TRANSLATE_NOOP("schema", "Skupina materiálu")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název skupiny")),
        // Holds the 8-digit numbers a group can give.
        word32(u"DalsiIntCis"_s).def(1),
        str(u"VzorText1"_s, 16),
        word16(u"VzorCislo"_s).def(1),
        byte(u"PocetMistCisla"_s).def(8),
        str(u"Oddelovac1"_s, 1).def(u"/"_s),
        str(u"Vzorec"_s, 40),
        boolean(u"JeAutomatKod"_s).def(false),
    };
    // Skupina is unique, so there is a single counter per group and no doubt about which row
    // supplies the next number.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Skupina"_s)}),
    };
    return t;
}

// Another tree with Bod_ID, BodParent_ID and a stored Level, but here a node is also identified by
// its module code together with its module group. Tree links use Bod_ID, so renaming a module code
// does not disturb its children.
TableDef tableModuly()
{
    TableDef t;
    t.name = u"Moduly"_s;
    t.description =
        u"Machine modules (sub-assemblies), a tree, with their spare-part store and location."_s;
    // NazevModul defaults to "New" and, unlike the default Kod in Umisteni, may be repeated,
    // because byNazev allows duplicates. Several unnamed modules can exist at once.
    t.fields = {
        str(u"SkMod"_s, 15),
        str(u"KodModul"_s, 25),
        str(u"NazevModul"_s, 40).required().def(u"New"_s),
        autoInc(u"Bod_ID"_s),
        integer(u"BodParent_ID"_s),
        integer(u"Level"_s),
        str(u"SklDil"_s, 40),
        str(u"SklUmist"_s, 15),
        str(u"RizikoMod"_s, 10),
        str(u"TypMod1"_s, 4),
    };
    // The unique key covers both columns, so module code M1 may exist in group G1 and again in
    // group G2. Looking up a module by KodModul alone can therefore find several rows; SkMod is
    // needed to pick one.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodModul"_s), key(u"SkMod"_s)}),
        duplicates(u"byNazev"_s, {key(u"NazevModul"_s)}),
        duplicates(u"byID"_s, {key(u"Bod_ID"_s)}),
        duplicates(u"byIDdes"_s, {key(u"Bod_ID"_s).desc()}),
        duplicates(u"byParentID"_s, {key(u"BodParent_ID"_s), key(u"Bod_ID"_s)}),
    };
    return t;
}

// SkMod is both the table name and its code column. The 15-character code appears again in Moduly,
// Soucasti and Stroje, which have to follow any change of width.
TableDef tableSkMod()
{
    TableDef t;
    t.name = u"SkMod"_s;
    t.description = u"Code list of module groups."_s;
    t.fields = {
        str(u"SkMod"_s, 15).required(),
        str(u"NazevSkMod"_s, 40),
    };
    // This index allows repeated codes, so a lookup by SkMod should not rely on finding at most
    // one row.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"SkMod"_s)}),
    };
    return t;
}

// Both the code and its text are required, so an entry always has something to show.
TableDef tableCisTypMod1()
{
    TableDef t;
    t.name = u"CisTypMod1"_s;
    t.description = u"Code list of module type 1."_s;
    t.fields = {
        str(u"TypMod1"_s, 5).required(),
        str(u"Popis"_s, 50).required(),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypMod1"_s)}),
    };
    return t;
}

// The extended data is spread over four tables: this one names the groups, StrExCiUd defines the
// items, StrExVybSkup says which items belong to a group, and StrExUd holds the values for each
// machine. The 10-character SkupUdaju is the shared group code and is also stored in Stroje.
TableDef tableStrExCiSkup()
{
    TableDef t;
    t.name = u"StrExCiSkup"_s;
    t.description = u"Code list of extended-data groups."_s;
    t.fields = {
        str(u"SkupUdaju"_s, 10),
        str(u"NazSkupUdaju"_s, 40),
        memo(u"PopisSkupUdaju"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"NazSkupUdaju"_s)}),
    };
    return t;
}

TableDef tableStrExCiUd()
{
    TableDef t;
    t.name = u"StrExCiUd"_s;
    t.description =
        u"Code list of extended machine data items: code, name, value format, unit, description, main group."_s;
    // Format belongs to the item, not to a machine, and tells how its values are to be read.
    // KodUdaje, NazevUdaje and Format have the same types and widths in StrExUd.
    t.fields = {
        str(u"KodUdaje"_s, 20), str(u"NazevUdaje"_s, 40), str(u"Format"_s, 8),
        str(u"MJ"_s, 10),       memo(u"PopisUdaje"_s),    str(u"SkupUdajuHl"_s, 10),
    };
    // KodUdaje is unique across all groups, so an item cannot be defined twice with different
    // formats. SkupUdajuHl names one main group only; membership in further groups is recorded in
    // StrExVybSkup.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUdaje"_s)}),
        duplicates(u"byNazevUdaje"_s, {key(u"NazevUdaje"_s)}),
        duplicates(u"bySkupUdajuHl"_s, {key(u"SkupUdajuHl"_s), key(u"KodUdaje"_s)}),
    };
    return t;
}

// A plain many-to-many link between groups and items: one item can be selected in several groups
// without being defined again.
TableDef tableStrExVybSkup()
{
    TableDef t;
    t.name = u"StrExVybSkup"_s;
    t.description = u"Extended data items selected per group."_s;
    t.fields = {
        str(u"SkupUdaju"_s, 10),
        str(u"KodUdaje"_s, 20),
    };
    // An item can be selected once per group. The key starts with the group, so the items of a
    // group lie together.
    t.indices = {
        unique(u"byDefault"_s, {key(u"SkupUdaju"_s), key(u"KodUdaje"_s)}),
    };
    return t;
}

// Stores values of different kinds in one table by giving each kind a column of its own: hNum,
// hBool, hDate, hStr40, hMemo and hLink. Format tells which of them applies, so code that writes
// or reads a value must go by Format and not take the first filled column.
TableDef tableStrExUd()
{
    TableDef t;
    t.name = u"StrExUd"_s;
    t.description = u"Extended data value of a machine (typed value by format)."_s;
    // NazevUdaje and Format are held here as well as in StrExCiUd. A later change to the
    // definition does not reach rows already stored, so code that alters an item's name or format
    // has to decide what happens to them. JePorDoOkna is a byte and not a boolean, so it can hold
    // more than two values.
    t.fields = {
        str(u"EvidCisStroje"_s, 15),
        str(u"KodUdaje"_s, 20),
        str(u"NazevUdaje"_s, 40),
        str(u"Format"_s, 8),
        floating(u"hNum"_s, 3),
        boolean(u"hBool"_s),
        date(u"hDate"_s),
        str(u"hStr40"_s, 40),
        memo(u"hMemo"_s),
        str(u"hLink"_s, 250),
        str(u"SkupUdaju"_s, 10),
        byte(u"JePorDoOkna"_s),
    };
    // A machine has at most one value per item, so a new value replaces the old row instead of
    // joining it. byJePorDoOkna sorts a machine's items by that byte first and by code among
    // equals; the last index starts from the item and suits comparing it across machines.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCisStroje"_s), key(u"KodUdaje"_s)}),
        duplicates(u"byJePorDoOkna"_s,
                   {key(u"EvidCisStroje"_s), key(u"JePorDoOkna"_s), key(u"KodUdaje"_s)}),
        duplicates(u"byKod&EvidCis"_s, {key(u"KodUdaje"_s), key(u"EvidCisStroje"_s)}),
    };
    return t;
}

// Stores only the numbers of the two filters, not their conditions, so editing either filter also
// changes what the saved combination selects.
TableDef tableFiltExtStr()
{
    TableDef t;
    t.name = u"FiltExtStr"_s;
    t.description = u"Saved combination of an extended-data filter and a machine filter."_s;
    // Cis is assigned automatically, whereas FilterExt and FilterStr are 16-bit, so filter numbers
    // above 65535 do not fit.
    t.fields = {
        autoInc(u"Cis"_s),
        str(u"Popis"_s, 50),
        word16(u"FilterExt"_s),
        word16(u"FilterStr"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"Cis"_s)}),
    };
    return t;
}

// The catalogue of sheets. BOZP assigns them to machines through the 10-character KodBezpListu.
TableDef tableCisBezpList()
{
    TableDef t;
    t.name = u"CisBezpList"_s;
    t.description = u"Code list of safety sheets (group, pictogram)."_s;
    t.fields = {
        str(u"KodBezpListu"_s, 10), str(u"Nazev"_s, 200),    memo(u"Popis"_s),
        str(u"Skupina"_s, 10),      graphic(u"Piktogram"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodBezpListu"_s)}),
    };
    return t;
}

TableDef tableBOZP()
{
    TableDef t;
    t.name = u"BOZP"_s;
    t.description = u"Safety sheets (occupational safety) assigned to a machine, with pictogram."_s;
    // EvidCislo is the machine number here. Piktogram is held in the assignment as well as in
    // CisBezpList, so replacing the picture in the catalogue leaves the one stored here as it was.
    t.fields = {
        str(u"EvidCislo"_s, 15).required(),
        str(u"KodBezpListu"_s, 10).required(),
        graphic(u"Piktogram"_s),
    };
    // A sheet can be assigned to a machine once, and different sheets can be assigned side by
    // side: machine S1 may have rows for B1 and B2 but not two for B1.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCislo"_s), key(u"KodBezpListu"_s)}),
    };
    return t;
}

TableDef tableCisPrior()
{
    TableDef t;
    t.name = u"CisPrior"_s;
    t.description = u"Code list of priorities (failure reports, machines)."_s;
    t.fields = {
        str(u"Prior"_s, 3).required().desc(QT_TRANSLATE_NOOP("schema", "Druh materiálu")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název druhu")),
    };
    // Only the code is unique. Two priorities may share a name, so a choice made by name has to be
    // resolved to Prior before it is stored.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Prior"_s)}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s)}),
    };
    return t;
}

} // namespace

// The single entry point; the table functions sit in an unnamed namespace and cannot be called
// from elsewhere. Each call builds a fresh list returned by value, so a caller may change its copy
// without affecting later calls, and one that needs the definitions often should keep the result.
std::vector<TableDef> machinesTables()
{
    std::vector<TableDef> tables;
    // Matches the 28 push_back calls below, so the vector allocates once and does not move its
    // elements while growing. It is not a limit: with more tables the list stays correct and
    // merely reallocates, but the number is best raised along with them.
    tables.reserve(28);
    // A new table function must also be added to this sequence, because defining it above does not
    // register it. The order of the calls is the order in which callers receive the tables.
    tables.push_back(tableStroje());
    tables.push_back(tableStrojePartneri());
    tables.push_back(tableStrojeUkony());
    tables.push_back(tableStrojeDenikU());
    tables.push_back(tableStrojeOpr());
    tables.push_back(tableSoucasti());
    tables.push_back(tableDokumenty());
    tables.push_back(tableUmisteni());
    tables.push_back(tableSkupUmist());
    tables.push_back(tableBodyOdstavky());
    tables.push_back(tableTyp1());
    tables.push_back(tableTyp2());
    tables.push_back(tableTyp3());
    tables.push_back(tableTyp4());
    tables.push_back(tableRizika());
    tables.push_back(tableRizikaUkony());
    tables.push_back(tableCisSkupStroj());
    tables.push_back(tableModuly());
    tables.push_back(tableSkMod());
    tables.push_back(tableCisTypMod1());
    tables.push_back(tableStrExCiSkup());
    tables.push_back(tableStrExCiUd());
    tables.push_back(tableStrExVybSkup());
    tables.push_back(tableStrExUd());
    tables.push_back(tableFiltExtStr());
    tables.push_back(tableCisBezpList());
    tables.push_back(tableBOZP());
    tables.push_back(tableCisPrior());
    return tables;
}

} // namespace core::schema::tables
