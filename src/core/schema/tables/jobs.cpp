/*
 * Builds the definitions of the job and tool-shop tables and hands them out as one vector. Each
 * builder function fills a fresh TableDef with a name, a description, fields and indices and
 * returns it by value, so the builders share no state and can run in any order. jobsTables() calls
 * them one after another and is the only way to reach those in the unnamed namespace; the seven
 * defined ahead of that namespace have external linkage too. Tables are related only through
 * columns that hold the same values, because no foreign key is declared here. QT_TRANSLATE_NOOP
 * merely marks a Czech label for extraction under the context "schema"; the text stays
 * untranslated until something looks it up.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: jobs and tool shop.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// CisZak is generated by the database and is the value the row, operation, work report and
// material tables store to point at a job. PCisZak is a separate text number for people, so
// renumbering a job there leaves its child rows attached.
TableDef tableZakH()
{
    TableDef t;
    t.name = u"ZakH"_s;
    t.description = u"Job header (series, type, pieces, planned hours, dates, state)."_s;
    // PocetKs is required but defaults to 1, so a row that omits it still gets a count, while
    // AktTermin is required without a default and must be supplied by the writer. Hours per piece,
    // pieces and total hours are stored side by side and nothing here derives one from another:
    // 2.5 hours for 4 pieces needs a total of 10 written explicitly, and a later change of the
    // count needs the total written again.
    t.fields = {
        autoInc(u"CisZak"_s).desc(QT_TRANSLATE_NOOP("schema", "Č.zak.")),
        word32(u"IDradyZak"_s),
        str(u"PCisZak"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Podnik.č.zak.")),
        dateTime(u"DatVyst"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum vystavení")),
        str(u"KdoVyst"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Kdo vystavil")),
        str(u"TypZak"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Typ zakázky")),
        floating(u"PocetKs"_s).required().def(1).desc(QT_TRANSLATE_NOOP("schema", "Počet kusů")),
        floating(u"PlanHodinKs"_s).desc(QT_TRANSLATE_NOOP("schema", "Plánováno hodin na 1ks")),
        floating(u"PlanHodinSum"_s).desc(QT_TRANSLATE_NOOP("schema", "Plánováno hodin celkem")),
        dateTime(u"AktTermin"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Aktuální termín")),
        dateTime(u"PuvTermin"_s).desc(QT_TRANSLATE_NOOP("schema", "Původní termín")),
        word32(u"PorHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Poř.hlášení")),
        str(u"EvidCislo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        str(u"NaklStred"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Nákladové středisko")),
        memo(u"Pozn"_s).desc(QT_TRANSLATE_NOOP("schema", "Poznámka")),
        boolean(u"JeKon"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Ukončena")),
        dateTime(u"DatKon"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum ukončení")),
        floating(u"RealHodinSum"_s).desc(QT_TRANSLATE_NOOP("schema", "Skut.hodin celkem")),
        currency(u"SumKc"_s).desc(QT_TRANSLATE_NOOP("schema", "Kč celkem")),
        str(u"NazevZak"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Název zakázky")),
        memo(u"PopisZak"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis zakázky")),
        str(u"CisVykres"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Číslo výkresu")),
        str(u"Zadavatel"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Zadavatel")),
        str(u"RozbTyp1"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ1")),
        str(u"RozbTyp2"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ2")),
        dateTime(u"DatKontr"_s).desc(QT_TRANSLATE_NOOP("schema", "Termín kontroly")),
        str(u"SAP"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "SAP cislo zakazky")),
        str(u"CisSumObj"_s, 20)
            .desc(QT_TRANSLATE_NOOP("schema", "Cislo sumarni objednavky pro vytrideni")),
        str(u"CisIntObj"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Číslo interní objednávky")),
        currency(u"SumKcMat"_s),
        currency(u"SumKcKoop"_s),
        boolean(u"JeDoPlanu"_s).def(false),
        str(u"StavZak"_s, 20),
        str(u"InvZakInt"_s, 15),
        str(u"InvZakExt"_s, 15),
        currency(u"SumKcVyk"_s),
        date(u"DatStart"_s),
        str(u"UcoStart"_s, 6),
        str(u"UcoEnd"_s, 6),
    };
    // CisZak alone identifies a job, and byCisZakDes offers the same column backwards, so jobs 1,
    // 2, 3 read as 3, 2, 1. The other indices end in CisZak to give equal leading values a fixed
    // order: jobs 12 and 15 with the same AktTermin come out as 12, then 15. byPCisZak accepts
    // duplicates, so the database does not reject a repeated number; whoever assigns the number
    // has to look it up first.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s)}),
        duplicates(u"byCisZakDes"_s, {key(u"CisZak"_s).desc()}),
        duplicates(u"byTypZak"_s, {key(u"TypZak"_s).ss(), key(u"CisZak"_s)}),
        duplicates(u"byDatum"_s, {key(u"AktTermin"_s), key(u"CisZak"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"CisVykres"_s), key(u"CisZak"_s)}),
        // A new job's number is checked against the numbers its series holds.
        duplicates(u"byPCisZak"_s, {key(u"PCisZak"_s), key(u"CisZak"_s)}),
    };
    return t;
}

// A row can be addressed in two ways, by its position Por or by its drawing CisVykres, each
// together with CisZak. Operations, work reports and materials carry CisVykres and not the row's
// Por, so changing a row's drawing number means changing it in those tables as well, whereas
// reordering rows does not touch them.
TableDef tableZakR()
{
    TableDef t;
    t.name = u"ZakR"_s;
    t.description = u"Job row (sub-assembly / drawing)."_s;
    // Por is a byte and part of the unique key, so one job can hold at most 256 rows. JePruvodka
    // is the one flag in this table and starts as true, unlike most flags in the neighbouring
    // tables, so a writer that wants it off must say so.
    t.fields = {
        word32(u"CisZak"_s).required(),
        byte(u"Por"_s).required(),
        floating(u"PlanHodin"_s),
        floating(u"PocetKs"_s),
        dateTime(u"AktTermin"_s),
        dateTime(u"PuvTermin"_s),
        floating(u"RealHodin"_s),
        currency(u"SumKc"_s),
        memo(u"Pozn"_s),
        str(u"NazevR"_s, 40),
        str(u"CisVykres"_s, 30),
        boolean(u"JePruvodka"_s).def(true),
        dateTime(u"DatKon"_s),
        str(u"Material"_s, 50),
        str(u"Typ"_s, 25),
        word32(u"Partner"_s),
        str(u"RozbTyp"_s, 7),
        byte(u"RelPredstih"_s).def(0),
        currency(u"SumKcMat"_s),
        currency(u"SumKcKoop"_s),
        str(u"Zadavatel"_s, 30),
        word32(u"CisObj"_s),
        currency(u"SumKcVyk"_s),
        floating(u"Zmetky"_s),
    };
    // Two unique indices apply at once. With row (500, 1, drawing A) present, (500, 1, B) fails on
    // byDefault and (500, 2, A) fails on byCisZak, while (500, 2, B) is accepted. The second rule
    // is what lets the pair of job and drawing stand for a single row in the child tables.
    // byCisVykres finds a drawing across jobs and therefore accepts duplicates.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s), key(u"Por"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"CisVykres"_s)}),
        unique(u"byCisZak"_s, {key(u"CisZak"_s), key(u"CisVykres"_s)}),
    };
    return t;
}

// An operation hangs on its job row through CisZak and CisVykres. Its own Por is the order of the
// operation within that row and has nothing to do with the Por of ZakR.
TableDef tableZakOp()
{
    TableDef t;
    t.name = u"ZakOp"_s;
    t.description = u"Operation of a job row (planned/real hours)."_s;
    // This is the one table here that sets blockSize; the other definitions keep the value a new
    // TableDef starts with.
    t.blockSize = 32768;
    // CisZak, CisVykres, Por and TypOp must be present, which covers the whole unique key plus the
    // operation type. JePlan and JeUdrzba carry alsoOnChange() in addition to their default, which
    // the flags JeKon and JeSpotrMat do not, so keep that difference when copying a line to add
    // another flag.
    t.fields = {
        word32(u"CisZak"_s).required(),
        str(u"CisVykres"_s, 30).required(),
        byte(u"Por"_s).required(),
        str(u"TypOp"_s, 7).required(),
        str(u"NazevOp"_s, 40),
        memo(u"Pozn"_s).desc(QT_TRANSLATE_NOOP("schema", "Pozn")),
        floating(u"PlanHodin"_s),
        floating(u"RealHodin"_s),
        boolean(u"JeKon"_s).def(false),
        str(u"IDprof"_s, 25),
        floating(u"NadPlan"_s),
        floating(u"PodPlan"_s),
        str(u"CisSumObj"_s, 20),
        str(u"Zadavatel"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Zadavatel")),
        date(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum")),
        word32(u"IDradyZak"_s),
        boolean(u"JeSpotrMat"_s).def(false),
        byte(u"RelPredstih"_s).def(0),
        dateTime(u"AktTermin"_s),
        time(u"PlanHodinMin"_s),
        boolean(u"JePlan"_s).def(false).alsoOnChange(),
        boolean(u"JeUdrzba"_s).def(false).alsoOnChange(),
        str(u"IDstroje"_s, 15),
        word32(u"ProfPC"_s),
    };
    // The unique key restarts Por for each drawing: job 500 can have operation 1 on drawing A and
    // operation 1 on drawing B, but not two operations 1 on A. The remaining indices start with
    // the column a list is searched or sorted by and mostly continue with job and drawing, which
    // keeps operations of one row together. byIDstroje leads from a machine, IDprof and ProfPC to
    // the operation planned for them.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s), key(u"CisVykres"_s).ss(), key(u"Por"_s)}),
        duplicates(u"byZadavatel"_s, {key(u"Zadavatel"_s), key(u"CisZak"_s), key(u"CisVykres"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"CisZak"_s), key(u"CisVykres"_s)}),
        duplicates(u"byCisSumObj"_s, {key(u"CisSumObj"_s), key(u"CisZak"_s), key(u"CisVykres"_s)}),
        duplicates(u"byTypOp"_s, {key(u"TypOp"_s), key(u"Datum"_s)}),
        duplicates(u"byAktTermin"_s,
                   {key(u"AktTermin"_s), key(u"CisZak"_s), key(u"CisVykres"_s), key(u"Por"_s)}),
        duplicates(u"byIDstroje"_s,
                   {key(u"IDstroje"_s).bin(), key(u"IDprof"_s).bin(), key(u"ProfPC"_s)}),
    };
    return t;
}

// One operation can collect many reports, from several workers or from one worker on several
// occasions, so this table has no unique index and a double entry is not stopped by the database.
TableDef tableZakVyk()
{
    TableDef t;
    t.name = u"ZakVyk"_s;
    t.description = u"Work report on a job operation (worker, date, start/end, hours)."_s;
    // PorOp is optional and a word16, while ZakOp.Por is a required byte, so a report can exist
    // without naming an operation and any valid operation number fits into it. Datum is a dateTime
    // and the start and end are separate time fields; Hodin is required on its own, so a report
    // may give hours without giving either time.
    t.fields = {
        word32(u"CisZak"_s).required(),
        str(u"CisVykres"_s, 30).required(),
        str(u"TypOp"_s, 7),
        word32(u"OsobniCislo"_s).required(),
        dateTime(u"Datum"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Datum")),
        time(u"CasStart"_s),
        time(u"CasKon"_s),
        floating(u"Hodin"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Hodin")),
        memo(u"Pozn"_s).desc(QT_TRANSLATE_NOOP("schema", "Pozn")),
        word16(u"PorOp"_s),
        floating(u"PlanHodin"_s),
        str(u"IDstroje"_s, 15),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        boolean(u"JePlan"_s).def(false),
        boolean(u"JeUdrzba"_s).def(false),
        str(u"Uco"_s, 6).desc(QT_TRANSLATE_NOOP("schema", "Uco")),
        floating(u"PocetKs"_s),
        floating(u"Zmetky"_s).desc(QT_TRANSLATE_NOOP("schema", "Zmetky")),
        dateTime(u"DatCasZapis"_s),
    };
    // byDefault groups reports by job, drawing and operation number and then sorts them by date
    // and start, so the reports of one operation read in the order the work was done. byTypOp does
    // the same by operation type, which also gathers reports of two operations of the same type on
    // one drawing. byIDstroje uses the same three columns as the index of that name in ZakOp, so
    // reports and operations can be matched on them.
    t.indices = {
        duplicates(u"byDefault"_s,
                   {key(u"CisZak"_s), key(u"CisVykres"_s).ss(), key(u"PorOp"_s), key(u"Datum"_s),
                    key(u"CasStart"_s)}),
        duplicates(u"byTypOp"_s,
                   {key(u"CisZak"_s), key(u"CisVykres"_s).ss(), key(u"TypOp"_s).ss(),
                    key(u"Datum"_s), key(u"CasStart"_s)}),
        duplicates(u"byOsobniCislo"_s, {key(u"OsobniCislo"_s), key(u"Datum"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"CisVykres"_s)}),
        duplicates(u"byIDstroje"_s, {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s)}),
    };
    return t;
}

// A material belongs to a job row through CisZak and CisVykres, the same pair that ZakR keeps
// unique.
TableDef tableZakMat()
{
    TableDef t;
    t.name = u"ZakMat"_s;
    t.description = u"Material of a job row."_s;
    // The end date is spelled Datkon here, with a small k, and DatKon in ZakH and ZakR; code that
    // compares names with regard to case has to use the spelling of the table at hand. JeVydejka
    // has alsoOnChange() beside its default, the other two flags have the default alone.
    t.fields = {
        word32(u"CisZak"_s).required(),
        str(u"CisVykres"_s, 30).required(),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s, 3),
        str(u"Jakost"_s, 3),
        str(u"Rozmer"_s, 10),
        currency(u"Kc"_s),
        boolean(u"JeKon"_s).def(false),
        dateTime(u"Datkon"_s),
        boolean(u"JePlan"_s).def(false),
        boolean(u"JeVydejka"_s).def(false).alsoOnChange(),
    };
    // One material may appear once per job row. If 2 units are recorded and 3 more are needed, the
    // existing row has to go to 5, because a second row with the same job, drawing and KodMat
    // breaks the unique key.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisZak"_s), key(u"CisVykres"_s), key(u"KodMat"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s)}),
    };
    return t;
}

// A row stands for one operation type on one day. Uco is required but not part of the key, so a
// day and type that already exist cannot be stored again under a different Uco.
TableDef tableOperDny()
{
    TableDef t;
    t.name = u"OperDny"_s;
    t.description = u"Daily capacity of an operation type (job planning)."_s;
    t.fields = {
        date(u"Datum"_s).required(), str(u"TypOp"_s, 7).required(), floating(u"MaxPlanHodin"_s),
        floating(u"StrDispHodin"_s), floating(u"RealHodin"_s),      floating(u"PlanHodin"_s),
        str(u"Uco"_s, 6).required(),
    };
    // Datum comes first, so the operation types of one day, or of a range of days, lie next to
    // each other in the index. Finding one type over many days has no index of its own here.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Datum"_s), key(u"TypOp"_s).bin()}),
    };
    return t;
}

// Holds the same four hour columns as OperDny, but keyed by Uco instead of by date, so there is
// one row for each pair of Uco and operation type.
TableDef tableOperMes()
{
    TableDef t;
    t.name = u"OperMes"_s;
    t.description = u"Monthly capacity of an operation type."_s;
    t.fields = {
        str(u"TypOp"_s, 7),          str(u"Uco"_s, 6).required(), floating(u"MaxPlanHodin"_s),
        floating(u"StrDispHodin"_s), floating(u"RealHodin"_s),    floating(u"PlanHodin"_s),
        str(u"Poznamka"_s, 60),
    };
    // Only Uco is required although TypOp is the other half of the key, so a writer should fill in
    // both to make the row identifiable.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Uco"_s), key(u"TypOp"_s)}),
    };
    return t;
}

namespace {

// A plain pairing of operation types and workers: a worker allowed three types has three rows, and
// withdrawing a permission means deleting a row, as there is no flag to switch.
TableDef tableZakOpPrac()
{
    TableDef t;
    t.name = u"ZakOpPrac"_s;
    t.description = u"Operation types a worker may do."_s;
    t.fields = {
        str(u"TypOp"_s, 7),
        word32(u"OsobniCislo"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypOp"_s).ss(), key(u"OsobniCislo"_s)}),
    };
    return t;
}

// The key is operation type, worker and machine, without the job. A worker therefore has one row
// for a given type and machine, and starting another job there means overwriting CisZak, CisVykres
// and the times in that row, not adding a second one.
TableDef tableZakOpPracStr()
{
    TableDef t;
    t.name = u"ZakOpPracStr"_s;
    t.description = u"Worker started on an operation at a machine (shop-floor entry)."_s;
    // JePlatny starts as true and JeStart as false, so a row inserted with just its key is valid
    // but not started. The job and drawing are optional, which allows such a row to exist before
    // any work is assigned.
    t.fields = {
        str(u"TypOp"_s, 7).required(),
        word32(u"OsobniCislo"_s).required(),
        str(u"IDstroje"_s, 15).required(),
        boolean(u"JePlatny"_s).def(true),
        str(u"Poznamka"_s, 60),
        boolean(u"JeStart"_s).def(false),
        dateTime(u"DatCasZapis"_s),
        dateTime(u"DatCasStart"_s),
        word32(u"CisZak"_s),
        str(u"CisVykres"_s, 30),
    };
    // The same three columns appear in four orders because an index helps only when its leading
    // columns are known. Worker 7 with a known machine is served by byOsobniCislo, worker 7 with a
    // known type by byOsobniCislo2, and a machine alone by byIDstroje. Uniqueness is enforced
    // once, in byDefault.
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypOp"_s), key(u"OsobniCislo"_s), key(u"IDstroje"_s)}),
        duplicates(u"byOsobniCislo"_s,
                   {key(u"OsobniCislo"_s), key(u"IDstroje"_s), key(u"TypOp"_s)}),
        duplicates(u"byIDstroje"_s, {key(u"IDstroje"_s), key(u"TypOp"_s), key(u"OsobniCislo"_s)}),
        duplicates(u"byOsobniCislo2"_s,
                   {key(u"OsobniCislo"_s), key(u"TypOp"_s), key(u"IDstroje"_s)}),
    };
    return t;
}

// A job can have many files and the same file may be listed twice, since the sole index accepts
// duplicates and there is no row number. FilePath is limited to 255 characters and FileName to 25,
// so longer values have to be handled before they are stored.
TableDef tableDokumentyZak()
{
    TableDef t;
    t.name = u"DokumentyZak"_s;
    t.description = u"File attached to a job (with drawing number)."_s;
    t.fields = {
        integer(u"CisZak"_s),    str(u"FileName"_s, 25),  str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255), str(u"CisVykres"_s, 30),
    };
    t.indices = {
        duplicates(u"byCisZak"_s, {key(u"CisZak"_s)}),
    };
    return t;
}

// A series keeps the parts of its number apart: a text, a date pattern and a counter, each with a
// switch that turns it on and a position that orders it.
TableDef tableRadyZak()
{
    TableDef t;
    t.name = u"RadyZak"_s;
    t.description = u"Job number series with numbering formula."_s;
    // A series created with just a name gets a complete pattern from the defaults: text Zak at
    // position 1, date pattern RRRR at position 2, number at position 3, both separators a slash
    // and the three switches on. Nothing here forces the positions to differ, so moving the date
    // to 1 also requires moving the text away from 1. DalsiIntCis is a word16, which ends at
    // 65535.
    t.fields = {
        autoInc(u"ID"_s),
        str(u"Nazev"_s, 50).required(),
        str(u"Stredisko"_s, 10),
        currency(u"MaxKc"_s),
        word16(u"DalsiIntCis"_s).def(1),
        memo(u"Popis"_s),
        word16(u"IDcisRady"_s),
        str(u"VzorText"_s, 9).def(u"Zak"_s),
        str(u"VzorDatum"_s, 8).def(u"RRRR"_s),
        word16(u"VzorCisZak"_s).def(1),
        boolean(u"JeText"_s).def(true),
        boolean(u"JeDatum"_s).def(true),
        boolean(u"JeCisZak"_s).def(true),
        byte(u"PorText"_s).def(1),
        byte(u"PorDatum"_s).def(2),
        byte(u"PorCisZak"_s).def(3),
        str(u"Oddelovac1"_s, 1).def(u"/"_s),
        str(u"Oddelovac2"_s, 1).def(u"/"_s),
        str(u"Vzorec"_s, 20),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

// One row ties one user to one series. JeVyst starts as false, so adding the row does not set that
// right; it has to be switched on explicitly.
TableDef tableUisRadyZak()
{
    TableDef t;
    t.name = u"UisRadyZak"_s;
    t.description = u"User's right to a job series."_s;
    t.fields = {
        word32(u"IDradyZak"_s).required(),
        int16(u"Uzivatel"_s).required(),
        boolean(u"JeVyst"_s).def(false),
    };
    // The index is called byIDradyObj although its first column is IDradyZak, so code that selects
    // an index by name must use this spelling.
    t.indices = {
        unique(u"byIDradyObj"_s, {key(u"IDradyZak"_s), key(u"Uzivatel"_s)}),
    };
    return t;
}

// The template counterpart of the job header, identified by the text TypZak instead of a generated
// number. Renaming a template therefore means changing TypZak in its rows, operations and
// materials too. The total in PlanHodinSum is stored, not computed by the schema.
TableDef tableTypyZak()
{
    TableDef t;
    t.name = u"TypyZak"_s;
    t.description =
        u"Job norm (job template) header: planned hours per piece, pieces, planned hours in total."_s;
    t.fields = {
        str(u"TypZak"_s, 30).required(),
        str(u"NazevTypZak"_s, 40).required(),
        memo(u"PopisTypZak"_s),
        floating(u"PrumHodinKs"_s),
        floating(u"PocetKs"_s),
        floating(u"PlanHodinSum"_s),
        memo(u"Pozn"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypZak"_s).ss()}),
    };
    return t;
}

// Mirrors the job rows, with TypZak in the place of the job number and without the columns for
// real hours and completion.
TableDef tableTypyZakR()
{
    TableDef t;
    t.name = u"TypyZakR"_s;
    t.description =
        u"Row (sub-assembly) of a job norm: drawing number, order, planned hours, pieces, amount."_s;
    t.fields = {
        str(u"TypZak"_s, 30).required(),
        str(u"CisVykres"_s, 30),
        byte(u"Por"_s).required(),
        floating(u"PlanHodin"_s),
        floating(u"PocetKs"_s),
        currency(u"SumKc"_s),
        memo(u"Pozn"_s),
        str(u"NazevR"_s, 40),
        str(u"Material"_s, 50),
        str(u"Typ"_s, 25),
        byte(u"RelPredstih"_s).def(0),
    };
    // Only the position is unique within a template; byCisVykres accepts the same drawing twice.
    // ZakR is stricter, so a template with drawing A at positions 1 and 2 cannot be turned into
    // two rows of one job without changing a drawing number.
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypZak"_s).ss(), key(u"Por"_s)}),
        duplicates(u"byCisVykres"_s, {key(u"TypZak"_s), key(u"CisVykres"_s)}),
    };
    return t;
}

// Operations belong to a template row by TypZak and CisVykres, and Por restarts for each drawing
// just as in ZakOp. CisVykres is optional here but required in ZakOp, so code that creates job
// operations from these must make sure a drawing number is present.
TableDef tableTypyZakOp()
{
    TableDef t;
    t.name = u"TypyZakOp"_s;
    t.description =
        u"Operation of a job norm row: operation type, planned hours and minutes, material consumption flag."_s;
    t.fields = {
        str(u"TypZak"_s, 30).required(), str(u"CisVykres"_s, 30),
        byte(u"Por"_s).required(),       str(u"TypOp"_s, 7).required(),
        str(u"NazevOp"_s, 40),           memo(u"Pozn"_s),
        floating(u"PlanHodin"_s),        boolean(u"JeSpotrMat"_s).def(false),
        byte(u"RelPredstih"_s).def(0),   time(u"PlanHodinMin"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypZak"_s).ss(), key(u"CisVykres"_s).ss(), key(u"Por"_s)}),
    };
    return t;
}

// The template counterpart of the job materials, without price, completion and issue columns.
TableDef tableTypyZakMat()
{
    TableDef t;
    t.name = u"TypyZakMat"_s;
    t.description = u"Material of a job norm."_s;
    t.fields = {
        wideStr(u"TypZak"_s, 30).required(),
        str(u"CisVykres"_s, 30).required(),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s, 3),
        str(u"Jakost"_s, 3),
        str(u"Rozmer"_s, 10),
    };
    // The three key columns are required, yet the index accepts duplicates. A material listed
    // twice for one drawing is legal here, but the same pair of rows would break the unique key of
    // ZakMat, so amounts have to be combined when both are to end up in one job.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"TypZak"_s), key(u"CisVykres"_s), key(u"KodMat"_s)}),
    };
    return t;
}

// Typ has the length 7 used for TypOp in the operation, capacity and machine tables, so a code
// defined here fits into them unshortened. Widening it means widening those columns together.
TableDef tableTypyOperaci()
{
    TableDef t;
    t.name = u"TypyOperaci"_s;
    t.description = u"Job operation types (daily capacity, maintenance kind)."_s;
    t.fields = {
        str(u"Typ"_s, 7),
        str(u"Nazev"_s, 50),
        floating(u"DenKapacita"_s).desc(QT_TRANSLATE_NOOP("schema", "denní kapacita")),
        str(u"IDprof"_s, 25),
        boolean(u"JeSpotrMat"_s).def(false),
        word32(u"DefaultPrac"_s),
        floating(u"DispPlanHodin"_s),
        floating(u"PlanHodin"_s),
        str(u"Poznamka"_s, 60),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Typ"_s).ss()}),
    };
    return t;
}

// Stav, 20 characters long like StavZak in the job header, is the unique key. KodStav has no
// index, so the database accepts two states with the same code.
TableDef tableCisStavZak()
{
    TableDef t;
    t.name = u"CisStavZak"_s;
    t.description =
        u"Code list of job states (with the failure-report resolution type that a state sets)."_s;
    t.fields = {
        str(u"Stav"_s, 20),
        str(u"TypResHlas"_s, 10),
        str(u"KodStav"_s, 4),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Stav"_s)}),
    };
    return t;
}

// Supplies the codes for RozbTyp1 in the job header, which has the same length of 7. The unique
// index is named byTyp, not byDefault, so code that expects a byDefault index in each table will
// not find one here.
TableDef tableRozbTypZak1()
{
    TableDef t;
    t.name = u"RozbTypZak1"_s;
    t.description = u"Code list of job analysis type 1."_s;
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

// Same structure as RozbTypZak1 but a separate set of codes, for RozbTyp2; a code such as A may
// exist in both with different names. A change to the layout of one usually has to be made in
// both.
TableDef tableRozbTypZak2()
{
    TableDef t;
    t.name = u"RozbTypZak2"_s;
    t.description = u"Code list of job analysis type 2."_s;
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

// Serves RozbTyp of the job rows. It differs from the two lists for job headers in its index: the
// unique one is named byDefault and there is none on the name.
TableDef tableRozbTypPodZak()
{
    TableDef t;
    t.name = u"RozbTypPodZak"_s;
    t.description = u"Code list of job row analysis types."_s;
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Typ"_s)}),
    };
    return t;
}

// The table has the same name as the column CisZak found in many other tables, but its key is the
// text Zakazka and not a job number, so the two must not be joined. The index accepts duplicates,
// which means that a lookup by Zakazka may return more than one row.
TableDef tableCisZak()
{
    TableDef t;
    t.name = u"CisZak"_s;
    t.description = u"Code list of one customer's jobs."_s;
    t.fields = {
        str(u"Zakazka"_s, 10),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"Zakazka"_s)}),
    };
    return t;
}

// CinKod is unique, so a code taken from a pair in CisZakCin leads to at most one activity name.
TableDef tableCisCin()
{
    TableDef t;
    t.name = u"CisCin"_s;
    t.description = u"Code list of one customer's job activities."_s;
    t.fields = {
        str(u"CinKod"_s, 4),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"CinKod"_s)}),
    };
    return t;
}

// A pair that is present is allowed, a pair that is absent is not. The lengths 10 and 4 match
// Zakazka and CinKod in the two code lists, and the unique index keeps a pair from being entered
// twice.
TableDef tableCisZakCin()
{
    TableDef t;
    t.name = u"CisZakCin"_s;
    t.description = u"Allowed job and activity pairs of one customer."_s;
    t.fields = {
        str(u"Zakazka"_s, 10),
        str(u"CinKod"_s, 4),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Zakazka"_s), key(u"CinKod"_s)}),
    };
    return t;
}

// Links operation types and machines many to many. HlavniOper has the length of an operation type
// code, so it can hold one.
TableDef tableOperStroje()
{
    TableDef t;
    t.name = u"OperStroje"_s;
    t.description = u"Machines on which an operation type runs."_s;
    t.fields = {
        str(u"TypOp"_s, 7).required(), str(u"IDstroje"_s, 15).required(),
        str(u"Poznamka"_s, 60),        byte(u"PocOperNaStroj"_s),
        str(u"HlavniOper"_s, 7),       byte(u"ProcDispCasStrNaOp"_s),
    };
    // The pair is indexed in both directions: byDefault answers which machines run a type,
    // byIDstroje which types run on a machine. Only the first needs to be unique, since the second
    // covers the same pair.
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypOp"_s), key(u"IDstroje"_s)}),
        duplicates(u"byIDstroje"_s, {key(u"IDstroje"_s), key(u"TypOp"_s)}),
    };
    return t;
}

// One row per date. The three flags start as false, so a day inserted with its date alone is a
// working day without reported shortages, and weekends or holidays have to be marked by setting
// JeNeprac.
TableDef tableKalPrac()
{
    TableDef t;
    t.name = u"KalPrac"_s;
    t.description = u"Working-days calendar for job planning (non-working day flags)."_s;
    t.fields = {
        date(u"Datum"_s).required(),
        boolean(u"JeNeprac"_s).def(false),
        str(u"Poznamka"_s, 60),
        boolean(u"JeChybaDispStroj"_s).def(false),
        boolean(u"JeChybaDispPrac"_s).def(false),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Datum"_s)}),
    };
    return t;
}

// Each movement stores the new state of the tool together with the previous one, in the columns
// that start with Min. A movement can thus be read, or taken back, without searching for the one
// before it, but inserting or deleting a movement in the middle leaves the next row's Min values
// describing the old sequence.
TableDef tablePohNastr()
{
    TableDef t;
    t.name = u"PohNastr"_s;
    t.description = u"Tool movements."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evid.č.")),
        autoInc(u"PorPoh"_s).desc(QT_TRANSLATE_NOOP("schema", "poř.")),
        str(u"Stav"_s, 9).required().desc(QT_TRANSLATE_NOOP("schema", "Stav")),
        str(u"KodStav"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Kód stavu")),
        str(u"PripojenK"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Připojen k")),
        str(u"MinStav"_s, 9).desc(QT_TRANSLATE_NOOP("schema", "Minulý Stav")),
        str(u"MinKodStav"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Minulý Kód stavu")),
        str(u"MinPripojenK"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Minule připojen k")),
        date(u"DatPoh"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Datum pohybu")),
        time(u"CasPoh"_s).desc(QT_TRANSLATE_NOOP("schema", "Čas pohybu")),
        floating(u"StavDg"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Stav diag.")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis")),
        str(u"CDoklPoh"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "č. dokladu")),
        str(u"DruhOpravy"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Druh opravy")),
        dateTime(u"Kdy"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum zápisu")),
        str(u"Kdo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        str(u"KdoPoh"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Kdo pohyb")),
        word32(u"CisObj"_s).desc(QT_TRANSLATE_NOOP("schema", "č.objednávky")),
        boolean(u"JeExt"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Externí pohyb")),
        word32(u"Partner"_s).desc(QT_TRANSLATE_NOOP("schema", "Partner")),
        word32(u"PorHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Poř.hlášení")),
        str(u"TypStroje1"_s, 4),
        str(u"TypStroje2"_s, 4),
        str(u"TypStroje3"_s, 4),
        str(u"TypStroje4"_s, 4),
        dateTime(u"MinDatCasPoh"_s),
        floating(u"Trvani"_s),
    };
    // PorPoh is generated for the whole table and not per tool, so if tool A moves, then B, then A
    // again, A owns 1 and 3 and B owns 2. Gaps within one tool are normal, but the order is right,
    // which is why PorPoh closes the other indices: in byDatum it separates movements with the
    // same date and time.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCislo"_s).ss(), key(u"PorPoh"_s)}),
        duplicates(u"byPorPoh"_s, {key(u"PorPoh"_s)}),
        duplicates(u"byPripojenK"_s, {key(u"PripojenK"_s).ss(), key(u"PorPoh"_s)}),
        duplicates(u"byDatum"_s, {key(u"DatPoh"_s), key(u"CasPoh"_s), key(u"PorPoh"_s)}),
    };
    return t;
}

// KodStav is the key and Stav may repeat, so several codes can refine one state. Stav, KodStav and
// ImplOprava are as long as Stav, KodStav and DruhOpravy in PohNastr, which lets a chosen entry be
// copied into a movement without cutting it.
TableDef tableCisDrPnastr()
{
    TableDef t;
    t.name = u"CisDrPnastr"_s;
    t.description = u"Code list of tool movement kinds and tool states, with the implied repair."_s;
    t.fields = {
        str(u"Stav"_s, 9).required(), str(u"KodStav"_s, 4).required(),
        str(u"Nazev"_s, 40),          memo(u"Popis"_s),
        word32(u"Partner"_s),         boolean(u"JeExt"_s).def(false),
        str(u"ImplOprava"_s, 25),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodStav"_s).ss()}),
        duplicates(u"byJeExt"_s, {key(u"JeExt"_s)}),
        duplicates(u"byStav"_s, {key(u"Stav"_s).ss()}),
    };
    return t;
}

// KodVyr is the key the tool pairing, the triple and the deployment plan use for a product, with
// the length 15 in each of them.
TableDef tableVyrobky()
{
    TableDef t;
    t.name = u"Vyrobky"_s;
    t.description = u"Product code list."_s;
    t.fields = {
        str(u"KodVyr"_s, 15),   str(u"NazVyr"_s, 50),       memo(u"Pozn"_s),
        str(u"SkupinaV"_s, 15), str(u"TypPrestavby"_s, 15),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodVyr"_s)}),
        duplicates(u"byNazVyr"_s, {key(u"NazVyr"_s)}),
    };
    return t;
}

// States which tools can make which product, with a priority for each pair. SkupinaV and
// TypPrestavby exist in Vyrobky as well, so a change there does not reach the copies in this table
// by itself.
TableDef tableVyrNastroj()
{
    TableDef t;
    t.name = u"VyrNastroj"_s;
    t.description = u"Product-tool pair."_s;
    t.fields = {
        str(u"KodVyr"_s, 15),       str(u"EvcNastroj"_s, 15),
        word16(u"Prior"_s),         memo(u"Pozn"_s),
        dateTime(u"DatPosl"_s),     str(u"SkupinaV"_s, 15),
        str(u"TypPrestavby"_s, 15),
    };
    // byEvcNastroj reverses the pair for the question which products a tool makes. Its two keys
    // carry bin(), those of byDefault do not, so the two indices are not interchangeable in how
    // they are declared.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodVyr"_s), key(u"EvcNastroj"_s)}),
        duplicates(u"byEvcNastroj"_s, {key(u"EvcNastroj"_s).bin(), key(u"KodVyr"_s).bin()}),
    };
    return t;
}

// The same kind of pairing as between product and tool, one step further on: which machines a tool
// can run on.
TableDef tableNastrStroj()
{
    TableDef t;
    t.name = u"NastrStroj"_s;
    t.description = u"Tool-machine pair (priority, average deployment time)."_s;
    t.fields = {
        str(u"EvcNastroj"_s, 15), str(u"EvcStroj"_s, 15), floating(u"SumaDg"_s),
        dateTime(u"DatPosl"_s),   word16(u"Prior"_s),     floating(u"PrumTrvaniNasaz"_s),
        memo(u"Pozn"_s),
    };
    // byPrior starts with the tool, so the machines of one tool come out sorted by Prior. Equal
    // priorities are allowed, and their order among themselves is not fixed by this index.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvcNastroj"_s), key(u"EvcStroj"_s)}),
        duplicates(u"byPrior"_s, {key(u"EvcNastroj"_s), key(u"Prior"_s)}),
        duplicates(u"byEvcStroj"_s, {key(u"EvcStroj"_s), key(u"EvcNastroj"_s)}),
    };
    return t;
}

// Refines the two pair tables to a single product on a single tool on a single machine, so a
// priority or average duration can differ from the one kept for the tool and machine in general.
TableDef tableVyrNastrojStr()
{
    TableDef t;
    t.name = u"VyrNastrojStr"_s;
    t.description = u"Product-tool-machine triple (preferences, free fields)."_s;
    t.fields = {
        str(u"KodVyr"_s, 15),
        str(u"EvcNastroj"_s, 15),
        str(u"EvcStroj"_s, 15),
        floating(u"SumaDg"_s),
        dateTime(u"DatPosl"_s),
        word16(u"Prior"_s),
        floating(u"PrumTrvaniNasaz"_s),
        memo(u"Pozn"_s),
        str(u"Typ"_s, 7),
        memo(u"ZmenyPrefer"_s),
        str(u"Str01"_s, 40),
        str(u"Str02"_s, 40),
        str(u"Str03"_s, 40),
        str(u"Str04"_s, 40),
        str(u"Str05"_s, 40),
        str(u"Str06"_s, 40),
        floating(u"Num01"_s),
        floating(u"Num02"_s),
        floating(u"Num03"_s),
        floating(u"Num04"_s),
    };
    // byPrior starts with Prior itself, so it sorts the whole table by priority and not the
    // choices within one product, unlike the index of that name in NastrStroj. byDatPosl runs
    // backwards on the date, which puts the most recently used triple first.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodVyr"_s), key(u"EvcNastroj"_s), key(u"EvcStroj"_s)}),
        duplicates(u"byPrior"_s,
                   {key(u"Prior"_s), key(u"KodVyr"_s), key(u"EvcNastroj"_s), key(u"EvcStroj"_s)}),
        duplicates(
            u"byDatPosl"_s,
            {key(u"DatPosl"_s).desc(), key(u"KodVyr"_s), key(u"EvcNastroj"_s), key(u"EvcStroj"_s)}),
    };
    return t;
}

// No field is marked as required, so rows may be saved while the plan is still incomplete; code
// that reads them must expect empty products, tools or machines.
TableDef tableNasazPlan()
{
    TableDef t;
    t.name = u"NasazPlan"_s;
    t.description = u"Tool deployment plan row: product, tool, machine, date, daily order."_s;
    t.fields = {
        date(u"Datum"_s),
        str(u"KodVyr"_s, 15),
        str(u"EvcNastroj"_s, 15),
        str(u"EvcStroj"_s, 15),
        str(u"DemNastr"_s, 15),
        str(u"DemVyr"_s, 15),
        memo(u"Pozn"_s),
        time(u"NatopitTime"_s),
        byte(u"Smena"_s),
        word32(u"PorPoh"_s),
        byte(u"DenniPoradi"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        str(u"ZmenaKdo"_s, 15),
        dateTime(u"ZmenaKdy"_s),
        word32(u"ZodpOsoba"_s),
        floating(u"PredbezneTrvani"_s),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        boolean(u"JePlan"_s).def(false),
        boolean(u"JeUdrzba"_s).def(false),
        str(u"DuvodNenasazeni"_s, 40),
        memo(u"PoznDem"_s),
        str(u"TypPrestavby"_s, 7),
        str(u"MinTypPrestavby"_s, 7),
        boolean(u"JePrestavba"_s).def(false),
        str(u"KodVyrPred"_s, 15),
        str(u"Datum12"_s, 2),
    };
    // DemNastr is part of the unique key, so the same product, tool and machine can be planned
    // twice on a day if different tools are taken off. Smena and DenniPoradi are not, so two rows
    // that differ only in shift 1 and shift 2 collide. byDenniPoradi accepts duplicates, which
    // allows swapping orders 1 and 2 one row at a time, with both briefly at the same number.
    // byPlan looks up by the mounted tool, byPlan2 by DemNastr.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"Datum"_s), key(u"KodVyr"_s), key(u"EvcNastroj"_s), key(u"EvcStroj"_s),
                key(u"DemNastr"_s)}),
        duplicates(u"byEvcStroj"_s, {key(u"Datum"_s), key(u"EvcStroj"_s)}),
        duplicates(u"byPlan"_s, {key(u"EvcNastroj"_s), key(u"IDprof"_s), key(u"ProfPC"_s)}),
        duplicates(u"byDenniPoradi"_s, {key(u"Datum"_s), key(u"DenniPoradi"_s)}),
        duplicates(u"byKodVyr"_s,
                   {key(u"KodVyr"_s), key(u"EvcNastroj"_s), key(u"EvcStroj"_s), key(u"Datum"_s)}),
        duplicates(u"byDenniPoradi2"_s,
                   {key(u"EvcNastroj"_s).bin(), key(u"Datum"_s), key(u"DenniPoradi"_s)}),
        duplicates(u"byPlan2"_s,
                   {key(u"DemNastr"_s).bin(), key(u"IDprof"_s).bin(), key(u"ProfPC"_s)}),
    };
    return t;
}

// The defined and the actual number of tools are stored separately, so an incomplete set can be
// recognised by comparing them: 8 against 7 means one is absent. Neither is computed here, so both
// must be written when membership changes. Stav, KodStav and PripojenK have the lengths used in
// PohNastr.
TableDef tableSestavyNastroju()
{
    TableDef t;
    t.name = u"SestavyNastroju"_s;
    t.description = u"Tool set (defined/actual count, state)."_s;
    t.fields = {
        str(u"SestavaNastroju"_s, 20).required(),
        str(u"NazevSestavyNastr"_s, 70),
        memo(u"Poznamka"_s),
        int16(u"DefPocetNastr"_s),
        int16(u"AktPocetNastr"_s),
        dateTime(u"PoslZmenaDef"_s),
        str(u"Stav"_s, 9),
        str(u"KodStav"_s, 4),
        str(u"PripojenK"_s, 15),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"SestavaNastroju"_s)}),
    };
    return t;
}

// Works as a log: a tool gets another row for each change. SestavaNastrojuOld is optional because
// a tool entering its first set has no earlier one, while the new set must be given.
TableDef tableSestavyNastrojuZmeny()
{
    TableDef t;
    t.name = u"SestavyNastrojuZmeny"_s;
    t.description = u"Change of a tool's tool-set membership."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15).required(),
        dateTime(u"KdyZmena"_s).required(),
        int16(u"Uis"_s).required(),
        str(u"SestavaNastrojuOld"_s, 20),
        str(u"SestavaNastrojuNew"_s, 20).required(),
    };
    // Both indices accept duplicates, so two changes to one tool with the same time stamp are both
    // kept. byDefault gives the history of a tool in time order, byKdyZmena the changes across
    // tools.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"EvidCislo"_s), key(u"KdyZmena"_s)}),
        duplicates(u"byKdyZmena"_s, {key(u"KdyZmena"_s)}),
    };
    return t;
}

// A worker has one report per date and shift. Datum is a dateTime, so it should be stored with the
// same time part throughout; otherwise one day could yield two different keys, and rows would miss
// their header.
TableDef tableDenVykH()
{
    TableDef t;
    t.name = u"DenVykH"_s;
    t.description = u"Tool-shop daily work report header (worker, date, shift)."_s;
    t.fields = {
        word32(u"OsobniCislo"_s)
            .required()
            .desc(QT_TRANSLATE_NOOP("schema", "Osobní číslo pracovníka")),
        dateTime(u"Datum"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Datum práce na výkazu")),
        str(u"Smena"_s, 1).required().desc(QT_TRANSLATE_NOOP("schema", "Směna")),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Datum"_s), key(u"OsobniCislo"_s), key(u"Smena"_s).ss()}),
    };
    return t;
}

// Repeats the worker, date and shift of the header, which is how a row finds its report, so
// correcting one of them in the header requires the same correction in the rows.
TableDef tableDenVykR()
{
    TableDef t;
    t.name = u"DenVykR"_s;
    t.description = u"Tool-shop daily work report row (job, machine, times, work type)."_s;
    // DatKon exists beside Datum because work may end on another day: from 22:00 to 2:00 the end
    // time is smaller than the start, and only the date shows that 4 hours have passed. JePokrVyk
    // and JeKonVyk have no default, unlike JePredano, so the writer has to set them.
    t.fields = {
        word32(u"OsobniCislo"_s)
            .required()
            .desc(QT_TRANSLATE_NOOP("schema", "Osobní číslo pracovníka")),
        dateTime(u"Datum"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Datum práce na výkazu")),
        str(u"Smena"_s, 1).required().desc(QT_TRANSLATE_NOOP("schema", "Směna")),
        word32(u"PorVyk"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí na výkazu")),
        str(u"JineEvCis"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Jiné evidenční číslo")),
        str(u"EvidCislo"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        boolean(u"JePokrVyk"_s).desc(QT_TRANSLATE_NOOP("schema", "Pokračování akce z min.dnů")),
        time(u"CasStart"_s).desc(QT_TRANSLATE_NOOP("schema", "Čas začátku práce")),
        time(u"CasKon"_s).desc(QT_TRANSLATE_NOOP("schema", "Čas konce práce")),
        dateTime(u"DatKon"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum konce práce")),
        time(u"DobaPrace"_s).desc(QT_TRANSLATE_NOOP("schema", "Doba práce")),
        boolean(u"JeKonVyk"_s).desc(QT_TRANSLATE_NOOP("schema", "Ukončena práce")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis")),
        str(u"TypPr"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Typ práce")),
        str(u"Kdo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo zapsal")),
        dateTime(u"Kdy"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy zapsáno")),
        str(u"Text30"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "text 30")),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        str(u"KodProfs"_s, 5),
        str(u"PripStroj"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Připojený stroj")),
        boolean(u"JePredano"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je předáno")),
        str(u"KodZavady"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Kód závady")),
    };
    // The header key plus PorVyk identifies a row, so numbering starts again in each report. The
    // worker comes before the date here and after it in DenVykH: rows read best by worker, headers
    // by day.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"Smena"_s).ss(), key(u"PorVyk"_s)}),
    };
    return t;
}

// One side of the link is the key of a report row, the other the plan item given by IDstroje,
// IDprof and ProfPC, the same columns that byIDstroje in ZakOp is built on.
TableDef tableNapojDenVyk()
{
    TableDef t;
    t.name = u"NapojDenVyk"_s;
    t.description = u"Link of a tool-shop daily work report row to a plan item."_s;
    t.fields = {
        str(u"IDprof"_s, 25).required().desc(QT_TRANSLATE_NOOP("schema", "Druh údržby")),
        word32(u"OsobniCislo"_s)
            .required()
            .desc(QT_TRANSLATE_NOOP("schema", "Osobní číslo pracovníka")),
        dateTime(u"Datum"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Datum práce na výkazu")),
        str(u"Smena"_s, 1).required().desc(QT_TRANSLATE_NOOP("schema", "Směna")),
        word32(u"PorVyk"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí na výkazu")),
        str(u"JineEvCis"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Jiné evidenční číslo")),
        str(u"IDstroje"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        word32(u"ProfPC"_s),
        str(u"KodProfs"_s, 5),
        time(u"DobaPrace"_s),
    };
    // The key equals that of DenVykR, so a report row can be linked to one plan item at most,
    // while a plan item may be linked from many rows. If rows are renumbered, PorVyk must change
    // here too, or the link moves to other work.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"Smena"_s).ss(), key(u"PorVyk"_s)}),
    };
    return t;
}

// Typ is as long as KodZavady in the report rows, so a fault code fits there whole. KamDoTypOpr
// and TypOpr are both optional, so a fault may have no repair mapping and readers must allow for
// that.
TableDef tableCisZavPrVyk()
{
    TableDef t;
    t.name = u"CisZavPrVyk"_s;
    t.description =
        u"Code list of faults recorded in the tool-shop daily work report, mapped to a repair-type field."_s;
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
        str(u"KamDoTypOpr"_s, 7),
        str(u"TypOpr"_s, 7),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
    };
    return t;
}

} // namespace

// A builder takes effect only when it is called here, so a new table needs both its function and a
// line in this list. A forgotten function in the unnamed namespace usually shows up as an
// unused-function warning, but one with external linkage gives no such hint.
std::vector<TableDef> jobsTables()
{
    std::vector<TableDef> tables;
    // Matches the 39 calls below, so the vector allocates once and finished definitions are not
    // moved while it grows. A number that lags behind costs a reallocation but does not lose a
    // table.
    tables.reserve(39);
    tables.push_back(tableZakH());
    tables.push_back(tableZakR());
    tables.push_back(tableZakOp());
    tables.push_back(tableZakVyk());
    tables.push_back(tableZakMat());
    tables.push_back(tableZakOpPrac());
    tables.push_back(tableZakOpPracStr());
    tables.push_back(tableDokumentyZak());
    tables.push_back(tableRadyZak());
    tables.push_back(tableUisRadyZak());
    tables.push_back(tableTypyZak());
    tables.push_back(tableTypyZakR());
    tables.push_back(tableTypyZakOp());
    tables.push_back(tableTypyZakMat());
    tables.push_back(tableTypyOperaci());
    tables.push_back(tableCisStavZak());
    tables.push_back(tableRozbTypZak1());
    tables.push_back(tableRozbTypZak2());
    tables.push_back(tableRozbTypPodZak());
    tables.push_back(tableCisZak());
    tables.push_back(tableCisCin());
    tables.push_back(tableCisZakCin());
    // OperDny and OperMes are defined near the top, outside the unnamed namespace, but take their
    // place in the list here, beside the other capacity and planning tables.
    tables.push_back(tableOperDny());
    tables.push_back(tableOperMes());
    tables.push_back(tableOperStroje());
    tables.push_back(tableKalPrac());
    tables.push_back(tablePohNastr());
    tables.push_back(tableCisDrPnastr());
    tables.push_back(tableVyrobky());
    tables.push_back(tableVyrNastroj());
    tables.push_back(tableNastrStroj());
    tables.push_back(tableVyrNastrojStr());
    tables.push_back(tableNasazPlan());
    tables.push_back(tableSestavyNastroju());
    tables.push_back(tableSestavyNastrojuZmeny());
    tables.push_back(tableDenVykH());
    tables.push_back(tableDenVykR());
    tables.push_back(tableNapojDenVyk());
    tables.push_back(tableCisZavPrVyk());
    return tables;
}

} // namespace core::schema::tables
