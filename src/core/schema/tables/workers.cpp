/*
 * Builds in-memory definitions for workers and teams, their shifts and available time, machine
 * downtime, and diagnostic readings. Each helper returns one self-contained TableDef, and
 * workersTables() collects them in a fixed order for the caller. No helper calls another, so
 * tables relate only through columns with matching names and widths, such as OsobniCislo, Team,
 * Diagnostika and CisDavky. Those pairs have to be kept aligned by hand when a type or length
 * changes.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: workers, shifts, downtime and diagnostics.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// OsobniCislo identifies a worker and is the column PracDispCas refers to, with the same word32
// type. HlTeam and AktTeam have the width of CisTeam.Team, so a longer team code would need all of
// them widened together.
TableDef tablePracovnici()
{
    TableDef t;
    t.name = u"Pracovnici"_s;
    t.description = u"Worker (personal number, name, profession, hourly rate, team, photo)."_s;
    // A row inserted without the two flags gets JePracUdrzby true and JeNeaktivni false, so code
    // that adds other kinds of workers must set JePracUdrzby itself.
    t.fields = {
        word32(u"OsobniCislo"_s).required(),
        str(u"Prijmeni"_s, 20).required(),
        str(u"Jmeno"_s, 15).required(),
        str(u"PracTrida"_s, 10),
        currency(u"HodSazba"_s, 1),
        str(u"RC"_s, 11),
        str(u"OP"_s, 11),
        str(u"Mesto"_s, 20),
        str(u"Ulice"_s, 20),
        str(u"CisPopisne"_s, 8),
        str(u"PSC"_s, 5),
        memo(u"Poznamka"_s),
        graphic(u"Foto"_s),
        floating(u"SumaVykonu"_s),
        str(u"KodProfs"_s, 5),
        byte(u"PriProfs"_s),
        boolean(u"JePracUdrzby"_s).def(true),
        str(u"HlTeam"_s, 5),
        str(u"AktTeam"_s, 5),
        dateTime(u"Zapsano"_s),
        str(u"Mail"_s, 80),
        str(u"NaklStredisko"_s, 10),
        boolean(u"JeNeaktivni"_s).def(false),
    };
    // Only the personal number is unique. The name indices accept duplicates because two workers
    // may share surname, first name and profession; looking someone up by name can therefore
    // return several rows.
    t.indices = {
        unique(u"byOsobniCislo"_s, {key(u"OsobniCislo"_s)}),
        duplicates(u"byPrijmeni"_s,
                   {key(u"Prijmeni"_s).ss(), key(u"Jmeno"_s).ss(), key(u"KodProfs"_s).ss()}),
        duplicates(u"byKodProfs"_s, {key(u"KodProfs"_s).ss()}),
        duplicates(u"byAktTeam"_s, {key(u"AktTeam"_s), key(u"Prijmeni"_s)}),
    };
    return t;
}

// Team is the whole key, and its five characters set the limit for the Team columns of the time
// and calendar tables.
TableDef tableCisTeam()
{
    TableDef t;
    t.name = u"CisTeam"_s;
    t.description = u"Code list of teams (shift crews)."_s;
    t.fields = {
        str(u"Team"_s, 5),
        str(u"Popis"_s, 50),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Team"_s)}),
    };
    return t;
}

// One team may have several intervals on one day as long as they start at different times. For
// example, rows starting at 06:00 and 14:00 coexist, while a second row starting at 06:00 is
// refused even if its shift or end differs. Overlap between intervals is not something the key can
// detect.
TableDef tableTeamDispCas()
{
    TableDef t;
    t.name = u"TeamDispCas"_s;
    t.description = u"Available time of a team per day and shift (from, to, available time)."_s;
    t.fields = {
        str(u"Team"_s, 5).required(),
        date(u"Datum"_s).required(),
        time(u"CasOd"_s),
        time(u"CasDo"_s),
        byte(u"Smena"_s),
        floating(u"DispCas"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Team"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
    };
    return t;
}

// The pattern name alone is the key. Team is an ordinary optional column, so two teams cannot each
// own a pattern of the same name.
TableDef tableTeamDispCasVzory()
{
    TableDef t;
    t.name = u"TeamDispCasVzory"_s;
    t.description =
        u"Named patterns of a team's available time (from, to, shift, without weekends, last use)."_s;
    t.fields = {
        str(u"NazevVzoru"_s, 50).required(),
        time(u"CasOd"_s).required(),
        time(u"CasDo"_s).required(),
        byte(u"Smena"_s),
        boolean(u"BezVikendu"_s).def(false),
        dateTime(u"PosledniPouziti"_s),
        str(u"Team"_s, 5),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"NazevVzoru"_s)}),
    };
    return t;
}

// Per-worker counterpart of TeamDispCas, with planned and worked figures on the same row. Team and
// KodProfs are stored here as well as on the worker, so a later change in Pracovnici does not by
// itself alter existing rows. PocAkci starts at 0, whereas PocAkciPlan has no default and may be
// absent.
TableDef tablePracDispCas()
{
    TableDef t;
    t.name = u"PracDispCas"_s;
    t.description = u"Worker available time."_s;
    t.fields = {
        word32(u"OsobniCislo"_s).required(),
        date(u"Datum"_s).required(),
        time(u"CasOd"_s),
        time(u"CasDo"_s),
        byte(u"Smena"_s),
        str(u"Team"_s, 5),
        floating(u"DispCas"_s),
        floating(u"CasUdr"_s),
        floating(u"Prescas"_s),
        floating(u"Podcas"_s),
        word16(u"PocAkci"_s).def(0),
        floating(u"CasPlan"_s),
        word16(u"PocAkciPlan"_s),
        floating(u"RozdilCasPlan"_s),
        str(u"KodProfs"_s, 5),
        str(u"Omezeni"_s, 10),
    };
    // A worker can have several rows a day, told apart by CasOd. The secondary indices put one
    // column in front and then repeat worker, date and start, which gives rows with equal leading
    // values a stable order; sorting by DispCas, for instance, keeps each worker's days together
    // and in sequence.
    t.indices = {
        unique(u"byDefault"_s, {key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"CasOd"_s), key(u"OsobniCislo"_s)}),
        duplicates(u"bySmena"_s,
                   {key(u"Smena"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byTeam"_s,
                   {key(u"Team"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byDispCas"_s,
                   {key(u"DispCas"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byCasUdr"_s,
                   {key(u"CasUdr"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byPrescas"_s,
                   {key(u"Prescas"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byPocAkci"_s,
                   {key(u"PocAkci"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
    };
    return t;
}

// Has no index because it is meant to hold a single row, with the four shifts laid out as column
// groups. Supporting a fifth shift would mean new columns here, not a new row. Color1 to Color4
// share one default, while the matching F columns have none, so readers must cope with an empty
// value there.
TableDef tableDefiniceSmen()
{
    TableDef t;
    t.name = u"DefiniceSmen"_s;
    t.description =
        u"The shift definitions, one row: start and end of shifts 1 to 4 and their colours."_s;
    t.fields = {
        time(u"Smena1od"_s),
        time(u"Smena1do"_s),
        time(u"Smena2od"_s),
        time(u"Smena2do"_s),
        time(u"Smena3od"_s),
        time(u"Smena3do"_s),
        time(u"Smena4od"_s),
        time(u"Smena4do"_s),
        integer(u"Color1"_s).def(colour(0xFFFFFF)),
        integer(u"Color1F"_s),
        integer(u"Color2"_s).def(colour(0xFFFFFF)),
        integer(u"Color2F"_s),
        integer(u"Color3"_s).def(colour(0xFFFFFF)),
        integer(u"Color3F"_s),
        integer(u"Color4"_s).def(colour(0xFFFFFF)),
        integer(u"Color4F"_s),
    };
    return t;
}

// All three columns form the key, so only an exact repeat is refused. Two teams may share a shift,
// and one team may be entered for two shifts on the same day; a rule stricter than that has to be
// enforced by the code that writes the calendar.
TableDef tableKalendarSmen()
{
    TableDef t;
    t.name = u"KalendarSmen"_s;
    t.description = u"The shift calendar: which team works which shift on which day."_s;
    t.fields = {
        date(u"DatumSmeny"_s).required(),
        byte(u"Smena"_s).required(),
        str(u"Team"_s, 5).required(),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"DatumSmeny"_s), key(u"Smena"_s), key(u"Team"_s)}),
    };
    return t;
}

// VyrDat is the only date on the row: CasProstOd and CasProstDo are bare times that have to be
// read together with it. DelkaProstoje is stored as its own column, and nothing in the definition
// ties it to the two times, so code that edits them must update it too.
TableDef tableStrSledPro()
{
    TableDef t;
    t.name = u"StrSledPro"_s;
    t.description = u"Machine downtime record (from/to, type, failure link)."_s;
    t.fields = {
        str(u"EvidCisStroje"_s, 15).required(),
        time(u"CasProstOd"_s).required(),
        time(u"CasProstDo"_s).required(),
        date(u"VyrDat"_s).required(),
        byte(u"Smena"_s).def(1),
        str(u"TypProstoje"_s, 5).required(),
        memo(u"Popis"_s),
        word32(u"OsCis"_s),
        word32(u"PorHlas"_s),
        boolean(u"JePorucha"_s).def(false),
        time(u"DelkaProstoje"_s),
        str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),
        str(u"Riziko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko")),
    };
    // The unique key allows one downtime per machine, day and start time, whatever its type. Two
    // causes starting at 08:00 on one machine therefore cannot be two rows. The other indices only
    // support lookups, by machine, by maintenance item and by date.
    t.indices = {
        unique(u"byVyrDat"_s,
               {key(u"EvidCisStroje"_s).ss(), key(u"VyrDat"_s), key(u"CasProstOd"_s)}),
        duplicates(u"byEvidCis"_s, {key(u"EvidCisStroje"_s).ss()}),
        duplicates(u"byUdrzba"_s,
                   {key(u"EvidCisStroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"VyrDat"_s),
                    key(u"CasProstOd"_s)}),
        duplicates(u"byDatum"_s, {key(u"VyrDat"_s), key(u"CasProstOd"_s), key(u"EvidCisStroje"_s)}),
    };
    return t;
}

// Typ has the same width as StrSledPro.TypProstoje, which stores the code. Both tables carry
// JePorucha, so a record keeps its own flag when the flag of the type changes later.
TableDef tableCisProstoj()
{
    TableDef t;
    t.name = u"CisProstoj"_s;
    t.description = u"Code list of downtime types (is-failure flag, priority)."_s;
    // QT_TRANSLATE_NOOP only marks the text for extraction and yields it unchanged. Translation
    // happens where the label is looked up, and it must use the same "schema" context to find an
    // entry.
    t.fields = {
        str(u"Typ"_s, 5).required().desc(QT_TRANSLATE_NOOP("schema", "Typ prostoje")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název prostoje")),
        boolean(u"JePorucha"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je porucha?")),
        byte(u"Priorita"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).bin()}),
    };
    return t;
}

// One row per machine and production day, so further failures on a day are added to that row's
// count and time.
TableDef tableStrDispCas()
{
    TableDef t;
    t.name = u"StrDispCas"_s;
    t.description = u"Available time of a machine per production day."_s;
    // CasPoruch defaults to QTime(0, 0), a valid midnight value that reads as zero duration; a
    // default-constructed QTime would be null instead. With PocPoruch at 0, a new day starts with
    // real zeros that can be added to. RealHodinZak has no default.
    t.fields = {
        str(u"EvidCisStroje"_s, 15).required(), date(u"VyrDat"_s).required(),
        time(u"DispCas"_s).required(),          time(u"CasPoruch"_s).def(QTime(0, 0)),
        word16(u"PocPoruch"_s).def(0),          floating(u"RealHodinZak"_s),
    };
    t.indices = {
        unique(u"byVyrDat"_s, {key(u"EvidCisStroje"_s).ss(), key(u"VyrDat"_s)}),
    };
    return t;
}

// One row per machine and month, keyed with the year first so that a period can be read as a
// range. Importing a month again has to update or replace its rows, since a plain insert would hit
// the unique key. Minutes and hours are separate stored columns, and nothing here keeps them
// equal.
TableDef tableSrovProstoj()
{
    TableDef t;
    t.name = u"SrovProstoj"_s;
    t.description = u"Comparative downtime per machine and month (imported)."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15),      word16(u"Rok"_s),           byte(u"Mesic"_s),
        word32(u"SrovProstojMin"_s),  word32(u"VyrobniCasMin"_s), floating(u"SrovProstojHod"_s),
        floating(u"VyrobniCasHod"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Rok"_s), key(u"Mesic"_s), key(u"EvidCislo"_s)}),
    };
    return t;
}

// The seven-character Diagnostika code is what DGoStavy, DGoOdecty and FiltrDenikDg store, so its
// length is shared by four tables.
TableDef tableCisDG()
{
    TableDef t;
    t.name = u"CisDG"_s;
    t.description = u"Code list of diagnostics (counter/reading kinds)."_s;
    t.fields = {
        str(u"Diagnostika"_s, 7).required().desc(QT_TRANSLATE_NOOP("schema", "Diagnostika")),
        str(u"Nazev"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Název diagnostiky")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis diagnostiky")),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Diagnostika"_s).ss()}),
    };
    return t;
}

// PorOdectu numbers the readings automatically, which lets several readings of one machine share a
// date and time. CisDavky is optional and refers to a DenikDgDavH batch.
TableDef tableDenikDg()
{
    TableDef t;
    t.name = u"DenikDg"_s;
    t.description =
        u"Diagnostics diary: counter reading of a machine/tool (production, scrap, state)."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15).required(),
        str(u"JineEvCis"_s, 15),
        str(u"TypOdectu"_s, 9).required(),
        floating(u"MinStavDg"_s, 3),
        floating(u"DavkaDg"_s, 3).required(),
        floating(u"ZmetkyDg"_s, 3),
        floating(u"NajizdeniDg"_s, 3),
        floating(u"StavDg"_s, 3).required(),
        str(u"PripojenK"_s, 15),
        str(u"PripojenKjineCis"_s, 15),
        floating(u"KoefVyrNaDg"_s),
        floating(u"ZmetkyVyr"_s),
        floating(u"NajizdeniVyr"_s),
        str(u"VyvolStav"_s, 9),
        str(u"VyvolKodStav"_s, 4),
        word32(u"CisDavky"_s),
        autoInc(u"PorOdectu"_s),
        date(u"DatOdectu"_s).required(),
        time(u"CasOdectu"_s),
        memo(u"Popis"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        str(u"Vyrobek"_s, 15),
        str(u"Obsluha"_s, 25),
    };
    // Neither index is unique. The first follows a machine's readings in the order they were
    // numbered, the second by reading date and time; the two differ when an older reading is
    // entered late.
    t.indices = {
        duplicates(u"byEvidCislo"_s,
                   {key(u"EvidCislo"_s).ss(), key(u"PorOdectu"_s), key(u"CisDavky"_s)}),
        duplicates(u"byDatOdectu"_s,
                   {key(u"EvidCislo"_s), key(u"DatOdectu"_s), key(u"CasOdectu"_s)}),
    };
    return t;
}

// Repeats the columns of DenikDg in the same order, types and widths, but requires only EvidCislo,
// so an incomplete imported row can still be held. A column added to or resized in one table needs
// the same change in the other, or values may not carry over.
TableDef tableDenikDgDav()
{
    TableDef t;
    t.name = u"DenikDgDav"_s;
    t.description = u"Diagnostics diary rows of an imported reading batch."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15).required(),
        str(u"JineEvCis"_s, 15),
        str(u"TypOdectu"_s, 9),
        floating(u"MinStavDg"_s, 3),
        floating(u"DavkaDg"_s, 3),
        floating(u"ZmetkyDg"_s, 3),
        floating(u"NajizdeniDg"_s, 3),
        floating(u"StavDg"_s, 3),
        str(u"PripojenK"_s, 15),
        str(u"PripojenKjineCis"_s, 15),
        floating(u"KoefVyrNaDg"_s),
        floating(u"ZmetkyVyr"_s),
        floating(u"NajizdeniVyr"_s),
        str(u"VyvolStav"_s, 9),
        str(u"VyvolKodStav"_s, 4),
        word32(u"CisDavky"_s),
        autoInc(u"PorOdectu"_s),
        date(u"DatOdectu"_s),
        time(u"CasOdectu"_s),
        memo(u"Popis"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        str(u"Vyrobek"_s, 15),
        str(u"Obsluha"_s, 25),
    };
    t.indices = {
        duplicates(u"byEvidCislo"_s,
                   {key(u"EvidCislo"_s).ss(), key(u"PorOdectu"_s), key(u"CisDavky"_s)}),
    };
    return t;
}

// The number generated in CisDavky is what rows of the batch store in their own word32 CisDavky,
// so the header has to exist before its rows can be given a number. PocV and SumDavkaDg are stored
// totals and have to be refreshed when rows of the batch change.
TableDef tableDenikDgDavH()
{
    TableDef t;
    t.name = u"DenikDgDavH"_s;
    t.description =
        u"Header of an imported batch of diagnostic readings (batch number, first and last reading time, description, who and when, count and sum of the batch)."_s;
    t.fields = {
        autoInc(u"CisDavky"_s),
        dateTime(u"DatCasOdectuMin"_s),
        dateTime(u"DatCasOdectuMax"_s),
        memo(u"Popis"_s),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        word32(u"PocV"_s), // a batch may hold more rows than 16 bits count
        floating(u"SumDavkaDg"_s),
    };
    return t;
}

// Keeps one current state per machine and diagnostic, in contrast to DGoOdecty, where each reading
// adds a row. A new reading therefore updates the row here once it exists.
TableDef tableDGoStavy()
{
    TableDef t;
    t.name = u"DGoStavy"_s;
    t.description = u"States of other diagnostics; DGoOdecty holds their readings."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15).required(),
        str(u"Diagnostika"_s, 7).required().desc(QT_TRANSLATE_NOOP("schema", "Diagnostika")),
        str(u"TypOdectu"_s, 9).required().desc(QT_TRANSLATE_NOOP("schema", "Název diagnostiky")),
        floating(u"StavDg"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis diagnostiky")),
        dateTime(u"DatCasOdectu"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCislo"_s), key(u"Diagnostika"_s)}),
    };
    return t;
}

// Date and time are required yet are not what makes a row unique: the automatic PorOdectu in the
// key does that. Two readings of the same diagnostic at the same minute are both accepted, and the
// second index allows them as duplicates.
TableDef tableDGoOdecty()
{
    TableDef t;
    t.name = u"DGoOdecty"_s;
    t.description = u"Diagnostic reading of a machine (other diagnostics): date, value, batch."_s;
    t.fields = {
        str(u"EvidCislo"_s, 15).required(),
        str(u"Diagnostika"_s, 7).required(),
        date(u"DatOdectu"_s).required(),
        time(u"CasOdectu"_s).required(),
        str(u"TypOdectu"_s, 9).required(),
        floating(u"MinStavDg"_s, 3),
        floating(u"DavkaDg"_s, 3).required(),
        floating(u"StavDg"_s, 3).required(),
        str(u"Kdo"_s, 15),
        dateTime(u"Kdy"_s),
        autoInc(u"PorOdectu"_s),
        word32(u"CisDavky"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCislo"_s), key(u"Diagnostika"_s), key(u"PorOdectu"_s)}),
        duplicates(
            u"byDatOdectu"_s,
            {key(u"EvidCislo"_s), key(u"Diagnostika"_s), key(u"DatOdectu"_s), key(u"CasOdectu"_s)}),
    };
    return t;
}

// Por is the rule's identity and is assigned by the code that inserts it, since the column is a
// plain required number, not an autoInc one. PoslOdecet and PoslDatum sit on the rule itself, so
// each rule remembers just one last reading.
TableDef tableFiltrDenikDg()
{
    TableDef t;
    t.name = u"FiltrDenikDg"_s;
    t.description =
        u"Notification rule on diagnostic readings: name, filter, reading kind, diagnostic, limit and last reading."_s;
    t.fields = {
        word16(u"Por"_s).required(), str(u"Nazev"_s, 60),          word16(u"Filtr"_s).required(),
        str(u"TypOdectu"_s, 9),      wideStr(u"Diagnostika"_s, 7), floating(u"Odecet"_s),
        floating(u"PoslOdecet"_s),   dateTime(u"PoslDatum"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Por"_s)}),
    };
    // Ties rows of SznPager to a rule through Por, using that table's byPorFP index. Table, index
    // and column are plain strings, so a rename elsewhere is not caught by the compiler.
    t.cascades = {
        cascade(u"SznPager"_s, u"byPorFP"_s, {u"Por"_s}),
    };
    return t;
}

} // namespace

// Sole way out for the helpers above, which have internal linkage: a definition not pushed here
// never reaches the caller. The reserve equals the eighteen pushes and only saves reallocations,
// so correctness does not depend on it.
std::vector<TableDef> workersTables()
{
    std::vector<TableDef> tables;
    tables.reserve(18);
    tables.push_back(tablePracovnici());
    tables.push_back(tableCisTeam());
    tables.push_back(tableTeamDispCas());
    tables.push_back(tableTeamDispCasVzory());
    tables.push_back(tablePracDispCas());
    tables.push_back(tableDefiniceSmen());
    tables.push_back(tableKalendarSmen());
    tables.push_back(tableStrSledPro());
    tables.push_back(tableCisProstoj());
    tables.push_back(tableStrDispCas());
    tables.push_back(tableSrovProstoj());
    tables.push_back(tableCisDG());
    tables.push_back(tableDenikDg());
    tables.push_back(tableDenikDgDav());
    tables.push_back(tableDenikDgDavH());
    tables.push_back(tableDGoStavy());
    tables.push_back(tableDGoOdecty());
    tables.push_back(tableFiltrDenikDg());
    return tables;
}

} // namespace core::schema::tables
