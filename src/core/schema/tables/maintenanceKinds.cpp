/*
 * Describes the database tables for maintenance kinds, their default work and the maintenance plan
 * as data built in code. Each table function fills a local TableDef with name, description,
 * fields, indices and, where other tables depend on it, cascades, then returns it by value;
 * maintenanceKindsTables gathers the results into one vector. The functions keep no state here, so
 * what ties the tables together is text: a cascade spells out its target table and index, and
 * reference columns repeat the width of the key they hold. The compiler cannot check these
 * strings, so a renamed table, index or field must be changed wherever it is spelled.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: maintenance kinds and plan.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// Holds shutdowns as periods with a start and an end, whereas PlanOdstavky holds one date per row.
// No field is marked required, so the definition itself does not insist on either end of the
// period.
TableDef tablePlanOdstavLin()
{
    TableDef t;
    t.name = u"PlanOdstavLin"_s;
    t.description = u"Fixed shutdown period of a production line (shutdown point)."_s;
    t.fields = {
        str(u"BodOdstavky"_s, 10),
        dateTime(u"DatumOd"_s),
        dateTime(u"DatumDo"_s),
        memo(u"Pozn"_s),
    };
    // Rows are ordered by start within a shutdown point, and DatumDo is not a key. To find the
    // period covering day 5, a search can use the index for starts up to 5 but must compare
    // DatumDo itself: a period 1 to 10 matches, 1 to 3 does not. Duplicates are allowed, so
    // overlapping periods can coexist.
    t.indices = {
        duplicates(u"byBodOdstavky"_s, {key(u"BodOdstavky"_s), key(u"DatumOd"_s)}),
    };
    return t;
}

// Nazev is the text key by which other tables refer to a kind, under names such as IDprof,
// DruhUdrzby, IDstupneU and IdProf. Those columns are 25 wide like Nazev, so widening it here
// alone would admit names they cannot hold. Duration and downtime each have an hours column
// (floating) and a minutes column (word16); nothing in the definition keeps the two in step, so
// code that writes one must decide what happens to the other.
TableDef tableStupneUdrzby()
{
    TableDef t;
    t.name = u"StupneUdrzby"_s;
    t.description =
        u"Maintenance kinds and levels (key Nazev): type (stepped, non-stepped, repair, diagnostic), interval, durations, tolerances, control by calendar or diagnostics, defaults of the planned work."_s;
    // QT_TRANSLATE_NOOP only marks a label for extraction under the context "schema" and yields
    // the source text unchanged, so translation has to happen where the label is shown. The TypUdr
    // default is a stored value, not a label: "Nestupnovita" is spelled without diacritics and its
    // 12 letters fill the field exactly, so a longer type name would need a wider column here and
    // in StrojeProf and Plan. Most flags default to false, but RZap and JeMimoProvozPosun start as
    // true, which matters for inserts that leave them out.
    t.fields = {
        str(u"Nazev"_s, 25).required(),
        word16(u"Interval"_s).required(),
        memo(u"Popis"_s),
        memo(u"PopisPriprava"_s),
        word16(u"DniPred"_s),
        byte(u"ImplLidi"_s),
        floating(u"ImplHodin"_s).desc(QT_TRANSLATE_NOOP("schema", "Trvání(hod)")),
        floating(u"Prostoj"_s).desc(QT_TRANSLATE_NOOP("schema", "Prostoj(hod)")),
        word16(u"ImplOdstH"_s),
        byte(u"Te"_s).desc(QT_TRANSLATE_NOOP("schema", "Toleranční pole před")),
        byte(u"To"_s).desc(QT_TRANSLATE_NOOP("schema", "Toleranční pole po")),
        str(u"TypUdr"_s, 12).def(u"Nestupnovita"_s).desc(QT_TRANSLATE_NOOP("schema", "Typ údržby")),
        word32(u"MotoHodiny"_s),
        word32(u"ZodOsoba"_s),
        boolean(u"JeDoSouhrnPP"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Zařadit do souhrn. prac.př.?")),
        str(u"TypOpr1"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ1 opravy")),
        str(u"TypOpr2"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ2 opravy")),
        str(u"TypOpr3"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ3 opravy")),
        str(u"TypOpr4"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ4 opravy")),
        str(u"TypOpr5"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ5 opravy")),
        str(u"TypOpr6"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ6 opravy")),
        str(u"RidU"_s, 3)
            .required()
            .def(u"KAL"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Řízení údržby")),
        str(u"Diagnostika"_s, 7),
        floating(u"PeriodaDg"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Perioda diagnostiky")),
        floating(u"TolerDg"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Tolerance diagnostiky")),
        word16(u"DnuNaPerDg"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Rychlost naplnění periody diag. ve dnech")),
        boolean(u"JeUNNS"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Údržba nástroje na stroji?")),
        boolean(u"JeBUN"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Běžná údržba nástroje (po svěšení ze stroje)?")),
        boolean(u"KalVyj"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Použít kalendář výjimek")),
        str(u"Popis40"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Zkrácený popis údržby")),
        str(u"TypProstoje"_s, 5).desc(QT_TRANSLATE_NOOP("schema", "Typ prostoje")),
        floating(u"PrDenNapoc"_s).desc(QT_TRANSLATE_NOOP("schema", "Prům.denní nápočet")),
        boolean(u"JePlanOdstavek"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Plán odstávek?")),
        boolean(u"JeVystraha"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Výstraha?")),
        graphic(u"Foto"_s),
        word16(u"TrvaniMin"_s).desc(QT_TRANSLATE_NOOP("schema", "Trvání(min)")),
        word16(u"ProstojMin"_s).desc(QT_TRANSLATE_NOOP("schema", "Prostoj(min)")),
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
        str(u"JakLimit"_s, 7).def(u"UP"_s),
        boolean(u"JePropad"_s).def(false),
        boolean(u"JeFixDatum"_s).def(false),
        byte(u"SpecToleranceProZapisy"_s),
        str(u"SpojenyDruhUdrzby"_s, 25),
        word32(u"Partner"_s),
        time(u"StartTime"_s),
        boolean(u"RZap"_s).def(true),
        boolean(u"JeMimoProvozPosun"_s).def(true).alsoOnChange(),
        str(u"Frekvence"_s, 10),
    };
    // Both name indices are unique, so a kind's name can occur once whichever sort direction is
    // used. The Asc and Des pairs cover the same key and exist for the two list orders. byTypUdr
    // groups by type, then by control method, then by name, so it also serves a search on type
    // alone.
    t.indices = {
        unique(u"byNazevAsc"_s, {key(u"Nazev"_s).ss()}),
        unique(u"byNazevDes"_s, {key(u"Nazev"_s).desc().ss()}),
        duplicates(u"byIntervalAsc"_s, {key(u"Interval"_s)}),
        duplicates(u"byIntervalDes"_s, {key(u"Interval"_s).desc()}),
        duplicates(u"byDniPredAsc"_s, {key(u"DniPred"_s)}),
        duplicates(u"byDniPredDes"_s, {key(u"DniPred"_s).desc()}),
        duplicates(u"byTypUdr"_s,
                   {key(u"TypUdr"_s).ss(), key(u"RidU"_s).ss(), key(u"Nazev"_s).ss()}),
        duplicates(u"byPartner"_s, {key(u"Partner"_s), key(u"Nazev"_s)}),
    };
    // The last argument lists fields of this table, which line up by position with the leading
    // keys of the named index in the target. Nazev thus pairs with IDprof in the first three
    // targets and with DruhUdrzby in DokumentyUdr, although the names differ. StupneUdrzbyPrac is
    // absent because its rows hang under a profession and are reached through the cascade of
    // StupneUdrzbyProfs. StrojeProf, Zarazky and Plan also store kind names, but this list does
    // not reach them.
    t.cascades = {
        cascade(u"StupneUdrzbyMat"_s, u"byID&KodMat"_s, {u"Nazev"_s}),
        cascade(u"StupneUdrzbyProfs"_s, u"byDefault"_s, {u"Nazev"_s}),
        cascade(u"UkonyDrUdr"_s, u"byDefault"_s, {u"Nazev"_s}),
        cascade(u"DokumentyUdr"_s, u"byDruhUdr"_s, {u"Nazev"_s}),
    };
    return t;
}

// Holds the material proposed for a kind; PlanMat has the corresponding rows for one planned item.
// KodMat is 40 wide in both tables, so a code accepted here also fits there.
TableDef tableStupneUdrzbyMat()
{
    TableDef t;
    t.name = u"StupneUdrzbyMat"_s;
    t.description = u"Default material of a maintenance kind."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s),
        str(u"KodModul"_s, 25),
        str(u"SkMod"_s, 15),
    };
    // KodModul is part of the unique key, so one material can be listed twice for a kind if the
    // modules differ: M1 with module A and M1 with module B are two valid rows. IDprof must stay
    // the first key, because the cascade from StupneUdrzby searches this index by the kind's name
    // alone.
    t.indices = {
        unique(u"byID&KodMat"_s,
               {key(u"IDprof"_s).ss(), key(u"KodMat"_s).ss(), key(u"KodModul"_s)}),
    };
    return t;
}

// A worker row belongs to a profession within a kind, which is why KodProfs is required alongside
// OsobniCislo. The parent row is the one in StupneUdrzbyProfs with the same IDprof and KodProfs.
TableDef tableStupneUdrzbyPrac()
{
    TableDef t;
    t.name = u"StupneUdrzbyPrac"_s;
    t.description = u"Default worker of a maintenance kind."_s;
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
    };
    // The first two keys mirror the unique key of StupneUdrzbyProfs, and its cascade depends on
    // that order. With OsobniCislo last, worker 12 can appear under two professions of the same
    // kind, but only once under each.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDprof"_s).ss(), key(u"KodProfs"_s).ss(), key(u"OsobniCislo"_s)}),
    };
    return t;
}

// Middle level between a kind and its default workers: rows are reached from StupneUdrzby by
// IDprof and lead on to StupneUdrzbyPrac. PocPrac is a byte, so the number of workers cannot
// exceed 255.
TableDef tableStupneUdrzbyProfs()
{
    TableDef t;
    t.name = u"StupneUdrzbyProfs"_s;
    t.description = u"Default profession of a maintenance kind."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        str(u"KodProfs"_s, 5).required(),
        floating(u"Hodiny"_s),
        byte(u"PocPrac"_s),
        word16(u"Minuty"_s),
        boolean(u"ZodProfese"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDprof"_s).ss(), key(u"KodProfs"_s).ss()}),
    };
    // Both fields are passed so that only the workers of this one profession are matched. With
    // IDprof alone, a change to one profession would also select the workers of the kind's other
    // professions.
    t.cascades = {
        cascade(u"StupneUdrzbyPrac"_s, u"byDefault"_s, {u"IDprof"_s, u"KodProfs"_s}),
    };
    return t;
}

namespace {

// From here down to PlanOdstavky the table functions have internal linkage; the five above stand
// outside the unnamed namespace and can be called from any source file that declares them. A row
// here carries its own copy of the task's text, format and value fields, with the same names,
// types and widths as in CisUkony, so a change to one of those eight fields belongs in both
// tables.
TableDef tableUkonyDrUdr()
{
    TableDef t;
    t.name = u"UkonyDrUdr"_s;
    t.description = u"Task (checklist item) of a maintenance kind."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        str(u"KodUkon"_s, 14).required(),
        str(u"NazevUkon"_s, 255).required(),
        str(u"Format"_s, 8).required(),
        floating(u"hNum"_s, 3),
        boolean(u"hBool"_s),
        date(u"hDate"_s),
        str(u"hStr40"_s, 40),
        memo(u"hMemo"_s),
    };
    // byDefault allows a task code once per kind and starts with IDprof for the cascade from
    // StupneUdrzby. byKodUkon2 serves the cascade from CisUkony instead, so its keys must remain
    // KodUkon followed by NazevUkon.
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDprof"_s), key(u"KodUkon"_s)}),
        duplicates(u"byKodUkon"_s, {key(u"KodUkon"_s).bin(), key(u"IDprof"_s).bin()}),
        duplicates(u"byKodUkon2"_s, {key(u"KodUkon"_s).bin(), key(u"NazevUkon"_s).bin()}),
    };
    return t;
}

// Source list for the tasks in UkonyDrUdr. Format states the kind of value a task takes, and there
// is a separate column for a number, yes/no, date, short text and memo, so a value keeps its
// native type instead of being stored as text. Foto and PlanMin exist only here and are not
// repeated per kind.
TableDef tableCisUkony()
{
    TableDef t;
    t.name = u"CisUkony"_s;
    t.description =
        u"Code list of tasks (checklist items) with the format of their value (number, yes/no, date, text of 40, memo) and a photo."_s;
    t.fields = {
        str(u"KodUkon"_s, 14).required(),
        str(u"NazevUkon"_s, 255).required(),
        str(u"Format"_s, 8).required(),
        floating(u"hNum"_s, 3),
        boolean(u"hBool"_s),
        date(u"hDate"_s),
        str(u"hStr40"_s, 40),
        memo(u"hMemo"_s),
        graphic(u"Foto"_s),
        floating(u"PlanMin"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUkon"_s)}),
    };
    // Matching on code and text together limits the cascade to rows that still carry the wording
    // of the code list. If the list holds U1 "Check oil", a kind's row U1 "Check oil" is matched,
    // while U1 "Check oil at pump" is not and keeps its own wording.
    t.cascades = {
        cascade(u"UkonyDrUdr"_s, u"byKodUkon2"_s, {u"KodUkon"_s, u"NazevUkon"_s}),
    };
    return t;
}

// Links files to a kind by name and path; the definition has no column for the file's content.
// FileName takes 25 characters but FilePath 255, so a long file name fits only in the path.
TableDef tableDokumentyUdr()
{
    TableDef t;
    t.name = u"DokumentyUdr"_s;
    t.description = u"File attached to a maintenance kind."_s;
    t.fields = {
        str(u"DruhUdrzby"_s, 25),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    // Not unique, so a kind can have several files. The cascade from StupneUdrzby names this
    // index, and its single key is what the kind's name is compared with.
    t.indices = {
        duplicates(u"byDruhUdr"_s, {key(u"DruhUdrzby"_s)}),
    };
    return t;
}

// Interval is required and sits in the same row as the heading, text and photo, so those belong to
// one interval.
TableDef tableCisTPMobsluha()
{
    TableDef t;
    t.name = u"CisTPMobsluha"_s;
    t.description = u"Daily/weekly operator (TPM) tasks of a maintenance kind, with photo."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required(),
        word16(u"Interval"_s).required(),
        str(u"Nadpis"_s, 100),
        memo(u"Popis"_s),
        graphic(u"Foto"_s),
    };
    // Uniqueness on IDprof alone permits one row per kind. A second row for the same kind is
    // rejected even when its Interval differs.
    t.indices = {
        unique(u"byIDprof"_s, {key(u"IDprof"_s).ss()}),
        duplicates(u"byInterval"_s, {key(u"Interval"_s)}),
    };
    return t;
}

// Joins a machine to a kind and keeps its own interval, tolerances and diagnostics values, so they
// can differ from those of the kind. RidU is required but defaults to KAL, so an insert that omits
// it still satisfies the constraint. TypUdr has no default here, unlike in StupneUdrzby and Plan.
TableDef tableStrojeProf()
{
    TableDef t;
    t.name = u"StrojeProf"_s;
    t.description =
        u"Maintenance kinds assigned to a machine: last execution, tolerances before and after, interval, diagnostics period, lock."_s;
    t.fields = {
        str(u"EvidCislostroje"_s, 15),
        str(u"IDstupneU"_s, 25),
        dateTime(u"PoslUdrzba"_s),
        byte(u"Te"_s),
        byte(u"To"_s),
        str(u"TypUdr"_s, 12).desc(QT_TRANSLATE_NOOP("schema", "Nestupňovitá, Oprava")),
        word16(u"Interval"_s),
        word32(u"PoslPC"_s).def(0),
        floating(u"PerDg"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Perioda diagnostiky")),
        floating(u"TolDg"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Tolerance diagnostiky")),
        word16(u"DnuPerDg"_s),
        str(u"RidU"_s, 3)
            .required()
            .def(u"KAL"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Řízení údržby")),
        byte(u"PocPlan"_s),
        word32(u"PorHlas"_s),
        word32(u"PorPoh"_s),
        floating(u"PoslStavDg"_s),
        boolean(u"Zamek"_s).def(false),
        floating(u"PrDenNapoc"_s),
        int16(u"KodUIS"_s),
        str(u"Diagnostika"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Diagnostika")),
    };
    // The index allows duplicates, so the definition does not stop a kind from being assigned
    // twice to one machine. Within a machine and kind, rows are sorted by last execution, oldest
    // first.
    t.indices = {
        duplicates(
            u"byDefault"_s,
            {key(u"EvidCislostroje"_s).ss(), key(u"IDstupneU"_s).ss(), key(u"PoslUdrzba"_s)}),
    };
    return t;
}

// A row holds up to five kinds side by side instead of one row per kind. Columns sharing a number
// form one slot: NazevUdrzba3, DatumUdrzba3, PCUdrzba3, Interval3, T3e and T3o belong together. A
// sixth slot would need six new columns plus changes wherever code walks the slots.
TableDef tableStrojeRadyStup()
{
    TableDef t;
    t.name = u"StrojeRadyStup"_s;
    t.description =
        u"Further stepped-maintenance series of a machine: series, maintenance kind and last running number."_s;
    // The intervals are word32 here but word16 in StupneUdrzby and StrojeProf, so a value above
    // 65535 fits in this table and would not survive a copy into those. The running numbers start
    // at 0 when omitted, while the dates have no default.
    t.fields = {
        str(u"EvidCislo"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evid.číslo")),
        byte(u"Rada"_s),
        str(u"Nazev"_s, 50),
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
    };
    // Series are numbered within a machine, so series 1 may exist for many machines but once for
    // each. Rada is a byte, which caps a machine at 256 distinct values.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCislo"_s), key(u"Rada"_s)}),
    };
    return t;
}

// An anchor carries two kinds: IdProf is the one it applies to, and IdProfZ, with its running
// number PCZ, is the one that set it. There is no machine column, so the row alone does not tell
// which machine it concerns. The levels run from 0 to 5, with 0 for non-stepped maintenance, which
// leaves 1 to 5 for stepped kinds.
TableDef tableZarazky()
{
    TableDef t;
    t.name = u"Zarazky"_s;
    t.description =
        u"Planning anchors of a maintenance kind per date (position in the stepped cycle: level, running number, shifted dates)."_s;
    t.fields = {
        str(u"IdProf"_s, 25)
            .desc(QT_TRANSLATE_NOOP("schema", "kód údržby, pro který je zarážka definována")),
        dateTime(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "plánované datum")),
        dateTime(u"DatE"_s).desc(QT_TRANSLATE_NOOP("schema", "datum přEd")),
        dateTime(u"DatO"_s).desc(QT_TRANSLATE_NOOP("schema", "datum pO")),
        str(u"IdProfZ"_s, 25)
            .desc(QT_TRANSLATE_NOOP("schema", "kód údržby, která zarážku definovala")),
        word32(u"PCZ"_s).desc(
            QT_TRANSLATE_NOOP("schema", "pořadové číslo údržby, která zarážku definovala")),
        word32(u"PC"_s).desc(QT_TRANSLATE_NOOP(
            "schema", "pořadové číslo IdProf, kterou tato zarážka nahradila, nula = pl")),
        word32(u"PCPuv"_s)
            .def(0)
            .desc(QT_TRANSLATE_NOOP("schema", "pořadové číslo fixované položky plánu")),
        dateTime(u"DatumZmena"_s),
        dateTime(u"DatumPuv"_s),
        byte(u"Stupen"_s).desc(QT_TRANSLATE_NOOP("schema", "0,1,2,3,4,5 - 0=nestupňovité")),
        byte(u"StupenZ"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "jaký stupeň měla řídící zarážka, pro posouvání")),
        str(u"RidU"_s, 3).def(u"KAL"_s).desc(QT_TRANSLATE_NOOP("schema", "řízení údržby (KAL,DG)")),
        word32(u"PorHlas"_s),
        word32(u"PorPoh"_s),
    };
    // The second index is descending in both keys, so the highest PCPuv of a kind comes first:
    // values 0, 3 and 7 are read as 7, 3, 0. Rows with the default 0 therefore follow the anchors
    // tied to a fixed plan item.
    t.indices = {
        duplicates(u"byIdProf&Datum"_s, {key(u"IdProf"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byIdProf&PCpuvDes"_s, {key(u"IdProf"_s).desc().ss(), key(u"PCPuv"_s).desc()}),
    };
    return t;
}

// KodProfs is the 5-character code repeated in the default and planned profession and worker
// tables, so its width has to change in all of them together. The hourly rate is a currency field,
// unlike the floating hours it would be multiplied with.
TableDef tableProfese()
{
    TableDef t;
    t.name = u"Profese"_s;
    t.description = u"Profession (trade) with hourly rate."_s;
    t.fields = {
        str(u"KodProfs"_s, 5).required(),
        str(u"NazevProfs"_s, 30).required(),
        memo(u"Popis"_s),
        byte(u"PocPrac"_s),
        currency(u"HodSazba"_s),
    };
    // The code is required but the index allows duplicates, so a lookup by KodProfs should not
    // assume that it finds a single row.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"KodProfs"_s)}),
    };
    return t;
}

// Separate from the flag of the same name in StupneUdrzby, which states whether a kind uses the
// exception calendar; this table holds the days themselves.
TableDef tableKalVyj()
{
    TableDef t;
    t.name = u"KalVyj"_s;
    t.description = u"Calendar of plan exception days."_s;
    t.fields = {
        dateTime(u"Datum"_s).required(),
        str(u"Popis"_s, 50),
    };
    // Datum is a dateTime, so the time of day takes part in the comparison. The same day at 00:00
    // and at 08:00 counts as two values, and one row per day holds only if writers store a uniform
    // time.
    t.indices = {
        unique(u"byDatum"_s, {key(u"Datum"_s)}),
    };
    return t;
}

// One row per planned item, identified for its child tables by machine, kind and running number:
// EvidCisloStroje, DruhUdrzby and PC correspond to IDstroje, IDprof and ProfPC there. Many columns
// repeat those of the kind, so an item can keep its values when the kind changes later. Several
// dates live side by side: Datum is the date proposed from the period, DatumP the planned one,
// DatumZmena a changed one and DatumPuv the one before the change.
TableDef tablePlan()
{
    TableDef t;
    t.name = u"Plan"_s;
    t.description =
        u"Planned maintenance items (machine, maintenance kind, running number, planned and start dates, skip flag, shutdown point and the copied data of the kind), with their professions, workers and material in PlanProfs, PlanPrac and PlanMat."_s;
    // Fields copied from a kind cannot all be matched by name and type: RZap is a boolean in
    // StupneUdrzby but a one-character string here, where RZapDrUdr is the boolean. The TypUdr
    // default differs as well, "Stupnovita" here against "Nestupnovita" for a kind, so an insert
    // that omits it gets the opposite type. ID is numbered automatically, yet the child tables do
    // not refer to it.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15)
            .required()
            .desc(QT_TRANSLATE_NOOP("schema", "Evid.číslo stroje")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název stroje")),
        str(u"Utvar"_s, 20),
        dateTime(u"Datum"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Datum implicitního návrhu podle periody")),
        word32(u"PC"_s),
        dateTime(u"DatumZmena"_s).desc(QT_TRANSLATE_NOOP("schema", "Změn.Datum")),
        dateTime(u"DatumHlasit"_s),
        str(u"DruhUdrzby"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Druh údržby")),
        str(u"BodOdstavky"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Bod odstávky")),
        dateTime(u"DatE"_s).desc(QT_TRANSLATE_NOOP("schema", "Toleranční pole před")),
        dateTime(u"DatO"_s).desc(QT_TRANSLATE_NOOP("schema", "Toleranční pole po")),
        byte(u"Stupen"_s).desc(QT_TRANSLATE_NOOP("schema", "Stupeň údržby")),
        boolean(u"JeVynech"_s).def(false),
        str(u"DleUdrzby"_s, 25),
        word32(u"DlePC"_s),
        dateTime(u"DatumP"_s).desc(QT_TRANSLATE_NOOP("schema", "Plán.Datum")),
        dateTime(u"DatumPuv"_s).desc(QT_TRANSLATE_NOOP("schema", "Původní datum před změnou")),
        boolean(u"JeFixObs"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "fixován obsah?")),
        boolean(u"JeVyb"_s).desc(QT_TRANSLATE_NOOP("schema", "výběr strojů pro tisk plánu")),
        word32(u"ZodOsoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Zodpovědná osoba")),
        boolean(u"JeDoSouhrnPP"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Zařazen do souhrn.prac.př.")),
        floating(u"PlanStavDg"_s),
        floating(u"TolerDg"_s),
        word32(u"PorHlas"_s),
        word32(u"PorPoh"_s),
        boolean(u"JeKonVyk"_s).def(false),
        str(u"RidU"_s, 3).def(u"KAL"_s).desc(QT_TRANSLATE_NOOP("schema", "Řízení údržby")),
        str(u"Diagnostika"_s, 7),
        floating(u"PeriodaDg"_s),
        word16(u"DnuNaPerDg"_s),
        nullStr(u"NaklStredisko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Nákl.středisko")),
        nullStr(u"Umisteni"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        boolean(u"JeNastroj"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Nástroj?")),
        str(u"TypUdr"_s, 12).def(u"Stupnovita"_s).desc(QT_TRANSLATE_NOOP("schema", "Typ údržby")),
        autoInc(u"ID"_s),
        dateTime(u"DatumStart"_s),
        dateTime(u"DatumFinish"_s),
        str(u"Caption"_s, 50),
        byte(u"EventType"_s).def(0),
        byte(u"Options"_s).def(3),
        integer(u"LabelColor"_s).def(colour(0xE4E6D4)),
        str(u"Message"_s, 255),
        boolean(u"JeVystraha"_s).def(false),
        boolean(u"JeZapis"_s).def(false),
        str(u"Prior"_s, 3),
        byte(u"RadaStup"_s).def(0),
        str(u"ZodProfese"_s, 5),
        str(u"Riziko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko")),
        str(u"RZap"_s, 1),
        int16(u"RZapUIS"_s),
        int16(u"UisTiskPP"_s),
        boolean(u"JeKzapisu"_s).def(false),
        str(u"AutomotiveTyp"_s, 5),
        str(u"PripojenK"_s, 15),
        str(u"JineEvidCislo"_s, 15),
        str(u"VyrCislo"_s, 20),
        str(u"Typ1"_s, 4),
        str(u"Typ2"_s, 4),
        str(u"Typ3"_s, 4),
        str(u"Typ4"_s, 4),
        word32(u"ZodOsobaSafety"_s),
        word32(u"ZodOsobaStroj"_s),
        str(u"Str01"_s, 40),
        word16(u"Interval"_s),
        word16(u"DniPred"_s),
        str(u"Popis40"_s, 40),
        memo(u"IDprofPopis"_s),
        floating(u"Prostoj"_s),
        floating(u"ImplHodin"_s),
        str(u"KodBezpListu"_s, 10),
        str(u"TypOpr1"_s, 10),
        str(u"TypOpr2"_s, 10),
        str(u"TypOpr3"_s, 10),
        str(u"TypOpr4"_s, 10),
        str(u"TypOpr5"_s, 10),
        str(u"TypOpr6"_s, 10),
        currency(u"ExtNaklSum"_s, 4),
        byte(u"Te"_s),
        byte(u"To"_s),
        byte(u"SpecToleranceProZapisy"_s),
        word32(u"Partner"_s),
        str(u"KodModul"_s, 25),
        time(u"StartTime"_s),
        boolean(u"RZapDrUdr"_s).def(false).notApplied(),
        floating(u"SumaClovHod"_s),
        byte(u"PocPrac"_s),
    };
    // Index names do not reveal which date they use: byDatum, byDatumAsc and byEvidCislo&Datum
    // sort by DatumP, whereas byEC&DruhUdrzby&Datum sorts by Datum. No index is unique, so a
    // search by machine, kind and PC must allow for several rows. In most Des indices each key is
    // reversed, but byDatumHlasitDes reverses only the date, leaving machines ascending within a
    // day. nullsLast keeps items without a change date behind the dated ones in both directions.
    t.indices = {
        duplicates(u"byDatum"_s, {key(u"DatumP"_s)}),
        duplicates(u"byEC&DruhUdrzby&Datum"_s,
                   {key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byEvidCisloStrojeAsc"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"DatumP"_s)}),
        duplicates(u"byEvidCisloStrojeDes"_s,
                   {key(u"EvidCisloStroje"_s).desc().ss(), key(u"DatumP"_s).desc()}),
        duplicates(u"byNazevAsc"_s, {key(u"Nazev"_s).ss(), key(u"DatumP"_s)}),
        duplicates(u"byNazevDes"_s, {key(u"Nazev"_s).desc().ss(), key(u"DatumP"_s).desc()}),
        duplicates(u"byDruhUdrzbyAsc"_s, {key(u"DruhUdrzby"_s).ss(), key(u"DatumP"_s)}),
        duplicates(u"byDruhUdrzbyDes"_s,
                   {key(u"DruhUdrzby"_s).desc().ss(), key(u"DatumP"_s).desc()}),
        duplicates(u"byDatumZmenaAsc"_s, {key(u"DatumZmena"_s).nullsLast()}),
        duplicates(u"byDatumZmenaDes"_s, {key(u"DatumZmena"_s).desc().nullsLast()}),
        duplicates(u"byDatumAsc"_s, {key(u"DatumP"_s)}),
        duplicates(u"byDatumDes"_s, {key(u"DatumP"_s).desc()}),
        duplicates(u"byEvidCislo&Datum"_s,
                   {key(u"EvidCisloStroje"_s).ss(), key(u"DatumP"_s), key(u"PC"_s)}),
        duplicates(u"byBodOdstavkyAsc"_s, {key(u"BodOdstavky"_s).ss(), key(u"DatumP"_s)}),
        duplicates(u"byBodOdstavkyDes"_s,
                   {key(u"BodOdstavky"_s).desc().ss(), key(u"DatumP"_s).desc()}),
        duplicates(u"byReportPlan"_s, {key(u"JeVynech"_s), key(u"DatumP"_s)}),
        duplicates(u"byDatumPasc"_s, {key(u"DatumP"_s)}),
        duplicates(u"byRepPrikaz"_s,
                   {key(u"DatumP"_s), key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss(),
                    key(u"PC"_s)}),
        duplicates(u"byRepManazer"_s,
                   {key(u"ZodOsoba"_s), key(u"DatumP"_s), key(u"EvidCisloStroje"_s).ss(),
                    key(u"DruhUdrzby"_s).ss()}),
        duplicates(u"bySouhrnPP"_s,
                   {key(u"ZodOsoba"_s), key(u"DatumP"_s), key(u"EvidCisloStroje"_s).ss(),
                    key(u"DruhUdrzby"_s).ss(), key(u"PC"_s)}),
        duplicates(u"bySouhrnPP2"_s,
                   {key(u"EvidCisloStroje"_s).ss(), key(u"DatumP"_s), key(u"DruhUdrzby"_s).ss(),
                    key(u"PC"_s)}),
        duplicates(u"bySouhrnPP3"_s,
                   {key(u"BodOdstavky"_s), key(u"DatumP"_s), key(u"EvidCisloStroje"_s),
                    key(u"DruhUdrzby"_s), key(u"PC"_s)}),
        duplicates(u"byDiag"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"PlanStavDg"_s)}),
        duplicates(u"byNaklStred"_s, {key(u"NaklStredisko"_s).ss()}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s).ss()}),
        duplicates(u"byJeNastroj"_s, {key(u"JeNastroj"_s)}),
        duplicates(u"byEvidCislo&PC"_s, {key(u"EvidCisloStroje"_s), key(u"PC"_s)}),
        duplicates(u"byPrior"_s, {key(u"Prior"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byEC&IDprof&PC"_s,
                   {key(u"EvidCisloStroje"_s), key(u"DruhUdrzby"_s), key(u"PC"_s)}),
        duplicates(u"byDatumHlasitAsc"_s, {key(u"DatumHlasit"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byDatumHlasitDes"_s,
                   {key(u"DatumHlasit"_s).desc(), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byDatumPuv"_s, {key(u"DatumP"_s), key(u"DatumPuv"_s).nullsLast()}),
        duplicates(u"bySouhrnPP4"_s,
                   {key(u"NaklStredisko"_s).bin(), key(u"DatumP"_s),
                    key(u"EvidCisloStroje"_s).bin(), key(u"DruhUdrzby"_s).bin(), key(u"PC"_s)}),
        duplicates(u"byStr01"_s, {key(u"Str01"_s).bin()}),
    };
    return t;
}

// The first three fields identify the plan item and are required, so a material row cannot be
// stored without naming its item. Datum is held here too, which lets material be listed by date
// without reading Plan.
TableDef tablePlanMat()
{
    TableDef t;
    t.name = u"PlanMat"_s;
    t.description = u"Planned material of a plan item."_s;
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s, 3),
        dateTime(u"Datum"_s),
        str(u"KodModul"_s, 25),
        str(u"SkMod"_s, 15),
        boolean(u"JeFixObs"_s).def(false),
    };
    // As with the default material, KodModul in the unique key permits the same code for two
    // modules of one item. byKod&Datum starts with the material instead, giving the demand for one
    // code in date order across machines.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodMat"_s).ss(), key(u"KodModul"_s)}),
        duplicates(u"byKod&Datum"_s, {key(u"KodMat"_s).ss(), key(u"Datum"_s)}),
    };
    return t;
}

// A worker is planned under a profession of the item, hence the required KodProfs. JeFix is a
// word16 with default 0, not a boolean like the JeFixObs flags in the neighbouring tables, so it
// can hold more than two states.
TableDef tablePlanPrac()
{
    TableDef t;
    t.name = u"PlanPrac"_s;
    t.description = u"Planned worker of a plan item (hours and minutes, time from and to)."_s;
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        word32(u"OsobniCislo"_s).required(),
        floating(u"Hodiny"_s),
        memo(u"Popis"_s),
        str(u"KodProfs"_s, 5).required(),
        dateTime(u"Datum"_s),
        boolean(u"ZodOsoba"_s),
        word16(u"Minuty"_s),
        word16(u"JeFix"_s).def(0),
        str(u"TypPrace"_s, 3),
        time(u"CasOd"_s),
        time(u"CasDo"_s),
    };
    // Datum and CasOd close the unique key so that one worker can have several spans on an item: a
    // start at 06:00 and another at 14:00 on the same day are two rows, a second one at 06:00 is
    // refused. CasDo is not a key, so overlapping spans are not detected. byUcastUIS leaves out
    // the profession and so finds a worker's rows on an item whichever trade they were planned
    // under.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodProfs"_s).ss(), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byOC&Datum"_s, {key(u"OsobniCislo"_s), key(u"Datum"_s)}),
        duplicates(u"byUcastUIS"_s,
                   {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"OsobniCislo"_s)}),
    };
    return t;
}

// Sits between a plan item and its planned workers, just as StupneUdrzbyProfs does for the
// defaults of a kind. The three item fields and the profession form the key under which PlanPrac
// rows are grouped.
TableDef tablePlanProfs()
{
    TableDef t;
    t.name = u"PlanProfs"_s;
    t.description = u"Planned profession of a plan item (hours, number of workers)."_s;
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"KodProfs"_s, 5).required(),
        floating(u"Hodiny"_s),
        byte(u"PocPrac"_s),
        dateTime(u"Datum"_s),
        boolean(u"JeVyb"_s),
        word16(u"Minuty"_s),
        boolean(u"ZodProfese"_s),
        boolean(u"JeFixObs"_s).def(false),
    };
    // byDefault allows a profession once per item; more people of the same trade are expressed
    // through PocPrac, not through more rows. The indices that start with Datum or KodProfs cut
    // across items, for views of the workload by day or by trade.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodProfs"_s).ss()}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"KodProfs"_s).ss()}),
        duplicates(u"byDatum&"_s,
                   {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                    key(u"KodProfs"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byKodProfs&Datum"_s, {key(u"KodProfs"_s).ss(), key(u"Datum"_s)}),
    };
    // These four fields match the first four keys of PlanPrac's byDefault in the same order. The
    // remaining keys there, worker, date and start time, are left open, so one profession row
    // covers all its workers and their time spans.
    t.cascades = {
        cascade(u"PlanPrac"_s, u"byDefault"_s,
                {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodProfs"_s}),
    };
    return t;
}

// Ties a shutdown point to one date with its downtime. BodOdstavky has the same width of 10 as in
// Plan and PlanOdstavLin, so the codes can be compared directly.
TableDef tablePlanOdstavky()
{
    TableDef t;
    t.name = u"PlanOdstavky"_s;
    t.description = u"Planned shutdown of a shutdown point on a date."_s;
    t.fields = {
        dateTime(u"Datum"_s),
        dateTime(u"DatumZmena"_s),
        str(u"BodOdstavky"_s, 10),
        floating(u"Prostoj"_s),
    };
    // All of these allow duplicates, so the same point may occur twice on one date. Unlike in
    // Plan, the DatumZmena indices do not ask for nullsLast, so the position of rows without a
    // changed date is left to the default order.
    t.indices = {
        duplicates(u"byDatumZmenaAsc"_s, {key(u"DatumZmena"_s)}),
        duplicates(u"byDatumZmenaDes"_s, {key(u"DatumZmena"_s).desc()}),
        duplicates(u"byDatumAsc"_s, {key(u"Datum"_s)}),
        duplicates(u"byDatumDes"_s, {key(u"Datum"_s).desc()}),
        duplicates(u"byBodOdstavkyAsc"_s, {key(u"BodOdstavky"_s).ss()}),
        duplicates(u"byBodOdstavkyDes"_s, {key(u"BodOdstavky"_s).desc().ss()}),
        duplicates(u"byBO&Datum"_s, {key(u"BodOdstavky"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byProstoj"_s, {key(u"Prostoj"_s)}),
    };
    return t;
}

} // namespace

// Builds a new vector on each call, so the caller owns the result and can alter it without
// affecting later calls. A table function takes effect here only through its push_back; defining
// one without adding it leaves the table out of the result.
std::vector<TableDef> maintenanceKindsTables()
{
    std::vector<TableDef> tables;
    // Matches the 19 push_back calls below, so the vector does not reallocate while filling. It is
    // a capacity, not a limit: a twentieth table would still be added, at the cost of moving or
    // copying the earlier ones.
    tables.reserve(19);
    // Cascades refer to their targets by name, so parents need not precede children in this list:
    // StupneUdrzby comes before its targets, while CisUkony and PlanProfs come after theirs.
    tables.push_back(tableStupneUdrzby());
    tables.push_back(tableStupneUdrzbyMat());
    tables.push_back(tableStupneUdrzbyPrac());
    tables.push_back(tableStupneUdrzbyProfs());
    tables.push_back(tableUkonyDrUdr());
    tables.push_back(tableCisUkony());
    tables.push_back(tableDokumentyUdr());
    tables.push_back(tableCisTPMobsluha());
    tables.push_back(tableStrojeProf());
    tables.push_back(tableStrojeRadyStup());
    tables.push_back(tableZarazky());
    tables.push_back(tableProfese());
    tables.push_back(tableKalVyj());
    tables.push_back(tablePlan());
    tables.push_back(tablePlanMat());
    tables.push_back(tablePlanPrac());
    tables.push_back(tablePlanProfs());
    tables.push_back(tablePlanOdstavky());
    tables.push_back(tablePlanOdstavLin());
    return tables;
}

} // namespace core::schema::tables
