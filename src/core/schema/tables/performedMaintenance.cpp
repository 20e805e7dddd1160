/*
 * Builds the definitions for maintenance records, the tables that hang on them and the code lists
 * around them. Udrzby is the root: its cascades name five child tables, and one of these,
 * UdrzbyProfs, cascades on to UdrzbyPrac, so worker rows are reached in two steps. Children repeat
 * the key of the parent by value, so the type, size and order of its parts must agree across the
 * builders. The builders do not depend on each other's calls, and performedMaintenanceTables()
 * collects their results. Those placed before the anonymous namespace can also be called from
 * other translation units.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: performed maintenance.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// ProfPC tells apart repeated records of one kind on one machine: machine M1 with kind A can have
// ProfPC 1, 2 and 3. It is a plain word32 and not autoInc(), so the code that writes a record has
// to supply the number. NazevStroje, RizikoS and Typ1S to Typ4S store details of the machine in
// the record itself, so a later change to the machine does not by itself alter old records.
TableDef tableUdrzby()
{
    TableDef t;
    t.name = u"Udrzby"_s;
    t.description = u"Maintenance records (key EvidCisloStroje, DruhUdrzby, ProfPC)."_s;
    // Only this builder and tablePMcard() set blockSize, and they have the two longest field lists
    // in the file. The others leave the initial value of TableDef.
    t.blockSize = 16384;
    // Start and end are split into a date and a time, for the maintenance and again for the
    // downtime. Both parts are needed for a duration: work from 23:00 to 1:00 lasts 2 hours only
    // if DatKonec is the next day; the times alone would give minus 22. Trvani and TrvaniMin, like
    // Prostoj and ProstojMin, are stored side by side and have to be written together. Every flag
    // defaults to false, so an insert that leaves one out still stores a definite value.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15)
            .required()
            .desc(QT_TRANSLATE_NOOP("schema", "Evid.číslo stroje")),
        str(u"NazevStroje"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název stroje")),
        dateTime(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum provedení údržby")),
        str(u"Utvar"_s, 20),
        str(u"DruhUdrzby"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Druh údržby")),
        word16(u"Interval"_s),
        byte(u"Te"_s).desc(QT_TRANSLATE_NOOP("schema", "Toleranční pole před")),
        byte(u"To"_s).desc(QT_TRANSLATE_NOOP("schema", "Toleranční pole po")),
        str(u"NaklStredisko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Nákl.středisko")),
        str(u"BodOdstavky"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Bod odstávky")),
        dateTime(u"DatumPlan"_s).desc(QT_TRANSLATE_NOOP("schema", "Plánované datum")),
        time(u"Zacatek"_s).desc(QT_TRANSLATE_NOOP("schema", "čas začátku údržby")),
        time(u"Konec"_s).desc(QT_TRANSLATE_NOOP("schema", "čas konce údržby")),
        dateTime(u"DatKonec"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum ukončení údržby")),
        currency(u"Naklady"_s),
        currency(u"IntNaklady"_s).desc(QT_TRANSLATE_NOOP("schema", "Int.náklady")),
        currency(u"ExtNaklady"_s).desc(QT_TRANSLATE_NOOP("schema", "Ext.náklady")),
        currency(u"MatNaklady"_s).desc(QT_TRANSLATE_NOOP("schema", "Mat.náklady")),
        currency(u"ProstojNaklady"_s).desc(QT_TRANSLATE_NOOP("schema", "Prostoj náklady")),
        floating(u"Prostoj"_s, 1).desc(QT_TRANSLATE_NOOP("schema", "Prostoj")),
        currency(u"CenaProstoje"_s),
        floating(u"Trvani"_s).desc(QT_TRANSLATE_NOOP("schema", "Trváni")),
        str(u"KodPoruchy"_s, 3),
        memo(u"Poznamka"_s),
        dateTime(u"DatumZapisu"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum zápisu údržby")),
        boolean(u"DoPlanu"_s).def(false),
        word32(u"ProfPC"_s).desc(QT_TRANSLATE_NOOP("schema", "PC (poř.č.údržby)")),
        byte(u"Stupen"_s).desc(QT_TRANSLATE_NOOP("schema", "Stupeň")),
        str(u"TypUdr"_s, 12).desc(QT_TRANSLATE_NOOP("schema", "Typ údržby")),
        word32(u"MotoHodiny"_s),
        str(u"CisPracPri"_s, 45).desc(QT_TRANSLATE_NOOP("schema", "Číslo pracovního příkazu")),
        str(u"Zapsal"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        word32(u"ZodOsoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Zodpovědná osoba")),
        str(u"CisZak"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Číslo zakázky")),
        boolean(u"JeExpSpotreba"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Je exportovaná spotřeba")),
        str(u"TypOpr1"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ1 opravy")),
        str(u"TypOpr2"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ2 opravy")),
        str(u"TypOpr3"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ3 opravy")),
        str(u"TypOpr4"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ4 opravy")),
        str(u"TypOpr5"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ5 opravy")),
        str(u"TypOpr6"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ6 opravy")),
        integer(u"SklDokl"_s).desc(QT_TRANSLATE_NOOP("schema", "Číslo skladového dokladu")),
        str(u"SklDoklSAP"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Číslo skladového dokladu SAP")),
        boolean(u"JeNP"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Nepotvrzená údržba")),
        str(u"RidU"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Řízení údržby")),
        str(u"Daignostika"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Diagnostika")),
        floating(u"PeriodaDg"_s).desc(QT_TRANSLATE_NOOP("schema", "Perioda diagnostiky")),
        floating(u"TolerDg"_s).desc(QT_TRANSLATE_NOOP("schema", "Tolerance diagnostiky")),
        word16(u"DnuNaPerDg"_s),
        floating(u"StavDg"_s),
        floating(u"PlanStavDg"_s),
        word32(u"PorHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí hlášení")),
        word32(u"PorPoh"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí pohybu")),
        boolean(u"JeKonVyk"_s).def(false),
        boolean(u"JeSprazeno"_s).def(false),
        str(u"SprazenoS"_s, 25),
        word32(u"SprazenoSpc"_s),
        boolean(u"JeNastroj"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Nástroj?")),
        str(u"RizikoS"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko stroje")),
        str(u"Typ1S"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Typ1 stroje")),
        str(u"Typ2S"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Typ2 stroje")),
        str(u"Typ3S"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Typ3 stroje")),
        str(u"Typ4S"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Typ4 stroje")),
        dateTime(u"DatumPuvPlan"_s).desc(QT_TRANSLATE_NOOP("schema", "Původní plánované datum")),
        word16(u"IntervalReal"_s).desc(QT_TRANSLATE_NOOP("schema", "Interval skutečný")),
        str(u"AutomotiveTyp"_s, 5).desc(QT_TRANSLATE_NOOP("schema", "Automotive typ")),
        time(u"ZacatekP"_s).desc(QT_TRANSLATE_NOOP("schema", "Začátek prostoje")),
        time(u"KonecP"_s).desc(QT_TRANSLATE_NOOP("schema", "Konec prostoje")),
        dateTime(u"DatKonecP"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum konce prostoje")),
        str(u"TypProstoje"_s, 5).desc(QT_TRANSLATE_NOOP("schema", "Typ prostoje")),
        dateTime(u"DatZacatekP"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum začátku prostoje")),
        str(u"Popis40"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Popis40")),
        word32(u"TrvaniMin"_s).desc(QT_TRANSLATE_NOOP("schema", "Trvání(min)")),
        word32(u"ProstojMin"_s).desc(QT_TRANSLATE_NOOP("schema", "Prostoj(min)")),
        boolean(u"JeStop"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "STOP?")),
        boolean(u"JeVystraha"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Výstraha?")),
        boolean(u"JeAutFEX"_s).def(false),
        str(u"TypOpr7"_s, 10),
        floating(u"ReDoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Reakční doba")),
        str(u"KodModul"_s, 25),
        str(u"SkMod"_s, 15),
        str(u"Umisteni"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        word16(u"TrvaniMinPlan"_s),
        boolean(u"BoolSAP"_s).def(false),
        str(u"NazevModul"_s, 40),
        byte(u"RadaStup"_s).def(0),
        str(u"Prior"_s, 3),
        str(u"ZodProfese"_s, 5),
        boolean(u"Prepocti"_s).def(false),
        floating(u"SumaClovHod"_s),
        word32(u"Partner"_s),
        boolean(u"JeNeprov"_s).def(false),
        word32(u"OldProfPC"_s),
        boolean(u"Zamek"_s).def(false),
        int16(u"UISzamek"_s),
        word32(u"ZodOsobaStroj"_s),
        floating(u"SumaClovHod2"_s),
        dateTime(u"KdyEdit"_s),
        str(u"KdoEdit"_s, 15),
    };
    // byMDplan follows the record key. byMDplanDes reverses all three parts, so for one machine
    // and kind with ProfPC 1, 2 and 3 it yields 3 first, a quick way to the highest number.
    // byTypOpr1 leads from a repair type to its machines, byTypOpr1Stroj from a machine to its
    // repair types, and the same holds for types 2 to 6. ss() is set per key and not per field:
    // EvidCisloStroje has it in byDatum&EC but not in byPorHlas, so a key copied from one index to
    // another brings its setting along.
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
        duplicates(u"byMDplan"_s,
                   {key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss(), key(u"ProfPC"_s)}),
        duplicates(u"byEC&DruhU"_s, {key(u"EvidCisloStroje"_s).ss(), key(u"DruhUdrzby"_s).ss()}),
        duplicates(u"byRepManazer"_s,
                   {key(u"ZodOsoba"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s).ss(),
                    key(u"DruhUdrzby"_s).ss()}),
        duplicates(u"byMDplanDes"_s,
                   {key(u"EvidCisloStroje"_s).desc().ss(), key(u"DruhUdrzby"_s).desc().ss(),
                    key(u"ProfPC"_s).desc()}),
        duplicates(u"byDatumZapisu"_s, {key(u"DatumZapisu"_s)}),
        duplicates(u"byJeNastroj"_s, {key(u"JeNastroj"_s)}),
        duplicates(u"byTypOpr1"_s, {key(u"TypOpr1"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr2"_s, {key(u"TypOpr2"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr3"_s, {key(u"TypOpr3"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr4"_s, {key(u"TypOpr4"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr5"_s, {key(u"TypOpr5"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byTypOpr6"_s, {key(u"TypOpr6"_s).ss(), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(u"byDatum&EC"_s, {key(u"Datum"_s), key(u"EvidCisloStroje"_s).ss()}),
        duplicates(
            u"byPorHlas"_s,
            {key(u"PorHlas"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s), key(u"DruhUdrzby"_s)}),
        duplicates(u"byEC&DatumDes"_s, {key(u"EvidCisloStroje"_s), key(u"Datum"_s).desc()}),
        duplicates(u"byTypOpr1Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byTypOpr2Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr2"_s)}),
        duplicates(u"byTypOpr3Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr3"_s)}),
        duplicates(u"byTypOpr4Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr4"_s)}),
        duplicates(u"byTypOpr5Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr5"_s)}),
        duplicates(u"byTypOpr6Stroj"_s, {key(u"EvidCisloStroje"_s), key(u"TypOpr6"_s)}),
        duplicates(u"byNaklStredisko"_s,
                   {key(u"NaklStredisko"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byUmisteni"_s,
                   {key(u"Umisteni"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byCisZak"_s, {key(u"CisZak"_s), key(u"Datum"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byPorHlas2"_s, {key(u"PorHlas"_s)}),
    };
    // Each entry names a child table, an index of that table and the fields of this table that
    // supply the values. The names are those of the parent and match the child's index keys by
    // position: in UdrzbyMat, EvidCisloStroje meets IDstroje and DruhUdrzby meets IDprof. The
    // child index may have further keys, but these three must stay in front and in this order.
    // Renaming byDefault in a child breaks the link. UdrzbyPrac is not listed because it is
    // reached through UdrzbyProfs.
    t.cascades = {
        cascade(u"UdrzbyMat"_s, u"byDefault"_s,
                {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s}),
        cascade(u"UdrzbyProfs"_s, u"byDefault"_s,
                {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s}),
        cascade(u"UkonyUdrzby"_s, u"byDefault"_s,
                {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s}),
        cascade(u"DokProvUdr"_s, u"byDefault"_s,
                {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s}),
        cascade(u"PMcard"_s, u"byDefault"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s}),
    };
    return t;
}

// The middle level between a record and its worker rows. KodProfs extends the record key, so one
// record can have several professions but each of them once: for (M1, A, 3) the professions E and
// S are both accepted, a second E is not.
TableDef tableUdrzbyProfs()
{
    TableDef t;
    t.name = u"UdrzbyProfs"_s;
    t.description = u"Profession on a maintenance record."_s;
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"KodProfs"_s, 5).required(),
        floating(u"Hodiny"_s),
        byte(u"PocPrac"_s),
        dateTime(u"Datum"_s),
        word32(u"Minuty"_s),
        boolean(u"ZodProfese"_s),
    };
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodProfs"_s).ss()}),
    };
    // Passes the cascade on to the worker rows. Here the field names are the same in parent and
    // child, and they are the first four keys of byDefault in UdrzbyPrac. KodProfs limits the
    // selection to workers entered under this profession, so those of another profession on the
    // same record are left alone.
    t.cascades = {
        cascade(u"UdrzbyPrac"_s, u"byDefault"_s,
                {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"KodProfs"_s}),
    };
    return t;
}

// KodProfs is part of the link to UdrzbyProfs and therefore required. KodProfsPrac is a separate,
// optional field outside the unique key, so it can differ from KodProfs without breaking the link.
TableDef tableUdrzbyPrac()
{
    TableDef t;
    t.name = u"UdrzbyPrac"_s;
    t.description = u"Worker time rows of a maintenance record (from, to, hours)."_s;
    // CasOd and CasDo carry no day; Datum supplies it. Hodiny is stored and not derived here, so
    // code that moves a start or end must also rewrite it: 7:00 to 8:30 is 1.5. HodSazba is stored
    // too, although tableTypyPrace() has a field of that name, so a new rate in the code list does
    // not by itself change rows already booked.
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
        boolean(u"JeDotazBRC"_s).def(false),
        word16(u"Minuty"_s),
        currency(u"HodSazba"_s),
        str(u"NaklStredisko"_s, 10),
        str(u"Utvar"_s, 20),
        time(u"CasOd"_s),
        time(u"CasDo"_s),
        byte(u"Smena"_s),
        boolean(u"JeFix"_s).def(false),
        str(u"TypPrace"_s, 3),
        str(u"AktTeam"_s, 5),
        str(u"KodProfsPrac"_s, 5),
        byte(u"MaxBodu"_s),
        byte(u"DosBodu"_s),
        str(u"TypOpr1"_s, 10),
        str(u"TypOpr2"_s, 10),
        str(u"TypOpr3"_s, 10),
        str(u"TypOpr4"_s, 10),
        str(u"TypOpr5"_s, 10),
        str(u"TypOpr6"_s, 10),
        str(u"Pripl"_s, 2),
        floating(u"DPH"_s),
        str(u"RizikoS"_s, 10),
    };
    // Datum and CasOd close the unique key so that a worker can return to the same job: starts at
    // 7:00 and at 10:00 on one day are two rows, while a second row starting at 7:00 is refused.
    // CasDo is not in the key, so overlapping times are not caught here. byUcastUIS leaves out
    // KodProfs and finds a worker on a record whatever the profession. byTypOpr1 sorts Hodiny
    // downwards, so the longest work of a worker comes first within each repair type.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodProfs"_s).ss(), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byOC&Datum"_s, {key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"OsobniCislo"_s)}),
        duplicates(u"byStroj"_s, {key(u"IDstroje"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byTypPrace"_s, {key(u"TypPrace"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byUcastUIS"_s,
                   {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"OsobniCislo"_s)}),
        duplicates(u"byAktTeam"_s, {key(u"AktTeam"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byKodProfsPrac"_s, {key(u"KodProfsPrac"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byMaxBodu"_s, {key(u"MaxBodu"_s), key(u"DosBodu"_s)}),
        duplicates(u"byDosBodu"_s, {key(u"DosBodu"_s), key(u"MaxBodu"_s)}),
        duplicates(
            u"byTypOpr1"_s,
            {key(u"OsobniCislo"_s), key(u"TypOpr1"_s), key(u"Hodiny"_s).desc(), key(u"Datum"_s)}),
        duplicates(u"byCasOd"_s,
                   {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"Datum"_s),
                    key(u"CasOd"_s)}),
        duplicates(
            u"byNS"_s,
            {key(u"NaklStredisko"_s), key(u"OsobniCislo"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
        duplicates(u"byKodProfs"_s, {key(u"KodProfs"_s).bin(), key(u"Datum"_s), key(u"CasOd"_s)}),
    };
    return t;
}

// A row describes a file by name, text and path; there is no field for its content.
TableDef tableDokProvUdr()
{
    TableDef t;
    t.name = u"DokProvUdr"_s;
    t.description = u"File attached to a maintenance record."_s;
    t.fields = {
        str(u"IDstroje"_s, 15), str(u"IDprof"_s, 25),    word32(u"ProfPC"_s),
        str(u"FileName"_s, 25), str(u"FilePopis"_s, 50), str(u"FilePath"_s, 255),
    };
    // The first three keys serve the cascade from Udrzby, and FileName orders the files within one
    // record. The index is not unique, so the same file name can be attached to a record twice.
    t.indices = {
        duplicates(u"byDefault"_s,
                   {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"FileName"_s)}),
    };
    return t;
}

// NaklStredisko, TypOpr1, Typ3S and the module fields KodModul, NazevModul and SkMod have the same
// types and sizes as their namesakes in tableUdrzby(). Storing them with the material lets indexes
// such as byTyp3S work without a join, but a change made in the record does not reach these rows
// by itself.
TableDef tableUdrzbyMat()
{
    TableDef t;
    t.name = u"UdrzbyMat"_s;
    t.description = u"Material used on a maintenance record (store, price, issue link)."_s;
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
        str(u"Riziko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko")),
        word32(u"CisZadanky"_s),
        str(u"Umisteni"_s, 20),
        str(u"NaklStredisko"_s, 10),
        str(u"Dim4"_s, 10),
        floating(u"PozadMnozstvi"_s),
    };
    // The material code alone does not make a row unique: CisZadanky and KodModul complete the
    // key, so one record can list the same KodMat under CisZadanky 11 and again under 12. These
    // two are not required(), unlike the first four keys. byKodMat&DatumDesc puts the latest use
    // of a material first. Datum is optional, and nullsLast() keeps rows without it from taking
    // the place of the latest one.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodMat"_s).ss(), key(u"CisZadanky"_s), key(u"KodModul"_s)}),
        duplicates(u"byKodMat&Datum"_s, {key(u"KodMat"_s).ss(), key(u"Datum"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"KodMat"_s)}),
        duplicates(u"byEvidCislo&KodMat"_s, {key(u"IDstroje"_s), key(u"KodMat"_s)}),
        duplicates(u"byTypOpr1"_s, {key(u"TypOpr1"_s)}),
        duplicates(u"byTyp3S"_s, {key(u"Typ3S"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byEvidCislo&TypOpr1"_s,
                   {key(u"IDstroje"_s), key(u"TypOpr1"_s), key(u"KodMat"_s), key(u"Datum"_s)}),
        duplicates(u"byTyp3S&IDstroje"_s, {key(u"Typ3S"_s), key(u"IDstroje"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byIDstroje&KodMat"_s, {key(u"IDstroje"_s), key(u"KodMat"_s), key(u"Datum"_s)}),
        duplicates(u"byDavkaHybrSklad"_s, {key(u"DavkaHybrSklad"_s)}),
        duplicates(u"byIDstroje&Datum"_s, {key(u"IDstroje"_s), key(u"Datum"_s)}),
        duplicates(u"byCisVyd"_s, {key(u"CisVyd"_s), key(u"KodMat"_s)}),
        duplicates(u"byNaklStredisko"_s,
                   {key(u"NaklStredisko"_s), key(u"KodMat"_s), key(u"Datum"_s)}),
        duplicates(u"byKodMat&DatumDesc"_s,
                   {key(u"KodMat"_s).bin(), key(u"Datum"_s).desc().nullsLast()}),
        duplicates(u"byDatumDes"_s, {key(u"Datum"_s).desc(), key(u"KodMat"_s).bin()}),
    };
    return t;
}

// A result has five possible value fields, hNum, hBool, hDate, hStr40 and hMemo, and none of them
// is required. Format is, so a row states its format even while no value has been entered.
// NazevUkon is stored next to KodUkon, so the result stays readable without looking up the task.
TableDef tableUkonyUdrzby()
{
    TableDef t;
    t.name = u"UkonyUdrzby"_s;
    t.description = u"Task result on a maintenance record (typed value)."_s;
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
        floating(u"RealMin"_s),
    };
    // KodUkon as the fourth key allows one result per task on a record. byKodUkon turns the view
    // around and follows one task across machines.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s), key(u"IDprof"_s), key(u"ProfPC"_s), key(u"KodUkon"_s)}),
        duplicates(u"byKodUkon"_s, {key(u"KodUkon"_s), key(u"IDstroje"_s)}),
        duplicates(u"byKodUkon2"_s, {key(u"KodUkon"_s).bin(), key(u"NazevUkon"_s).bin()}),
    };
    return t;
}

namespace {

// CasOd, CasDo, TypPrace, Smena, Pripl and JeFix have the same types and sizes as in
// tableUdrzbyPrac(), so a pattern can be copied into a worker row without conversion; keep them
// equal. There is no machine, kind or ProfPC, because a pattern is not tied to a record.
TableDef tableUdrzbyPracVzor()
{
    TableDef t;
    t.name = u"UdrzbyPracVzor"_s;
    t.description = u"User's pattern for worker time rows."_s;
    t.fields = {
        int16(u"KodUIS"_s).required(),
        dateTime(u"Datum"_s).required(),
        time(u"CasOd"_s),
        time(u"CasDo"_s),
        str(u"TypPrace"_s, 3),
        byte(u"Smena"_s),
        str(u"Pripl"_s, 2),
        boolean(u"JeFix"_s).def(false),
    };
    // A user can keep several pattern rows for one day as long as their start times differ.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUIS"_s), key(u"Datum"_s), key(u"CasOd"_s)}),
    };
    return t;
}

// Unlike the other children of Udrzby, this table uses the parent's own names for the key fields.
// Its unique index consists of exactly those three parts, so a record has at most one card,
// whereas the other children allow many rows.
TableDef tablePMcard()
{
    TableDef t;
    t.name = u"PMcard"_s;
    t.description = u"PM card (failure analysis card) of a maintenance record."_s;
    t.blockSize = 8192;
    // Repeated entries are numbered columns and not rows of a child table, and equal numbers
    // belong together: KontrCast4 goes with VysledekKontrCast4, NahrDily2 with NahrDilySAP2. There
    // is room for nine checks and seven parts; a tenth check would need a new column in both
    // series. Among the flags only Dokonceno has a default, false. The others have none, so a
    // question left open need not read as a no.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15).required(),
        str(u"DruhUdrzby"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        word16(u"CisloPM"_s),
        str(u"Trigger1"_s, 50),
        str(u"Trigger2"_s, 50),
        str(u"Trigger3"_s, 50),
        str(u"UIS"_s, 30),
        date(u"DatPoruchy"_s),
        str(u"KodProfs"_s, 5),
        str(u"NazevProfs"_s, 30),
        str(u"NaklStredisko"_s, 10),
        time(u"CasZastaveni"_s),
        dateTime(u"ZacatekPoruchy"_s),
        dateTime(u"KonecPoruchy"_s),
        dateTime(u"ZacatekOpravy"_s),
        dateTime(u"KonecOpravy"_s),
        str(u"Nazev"_s, 50),
        str(u"NazevPoruchy"_s, 150),
        word32(u"PorHlas"_s),
        str(u"KontrCast1"_s, 100),
        str(u"KontrCast2"_s, 100),
        str(u"KontrCast3"_s, 100),
        str(u"KontrCast4"_s, 100),
        str(u"KontrCast5"_s, 100),
        str(u"KontrCast6"_s, 100),
        str(u"KontrCast7"_s, 100),
        str(u"KontrCast8"_s, 100),
        str(u"KontrCast9"_s, 100),
        str(u"VysledekKontrCast1"_s, 255),
        str(u"VysledekKontrCast2"_s, 255),
        str(u"VysledekKontrCast3"_s, 255),
        str(u"VysledekKontrCast4"_s, 255),
        str(u"VysledekKontrCast5"_s, 255),
        str(u"VysledekKontrCast6"_s, 255),
        str(u"VysledekKontrCast7"_s, 255),
        str(u"VysledekKontrCast8"_s, 255),
        str(u"VysledekKontrCast9"_s, 255),
        memo(u"PopisPoruchy"_s),
        memo(u"PopisOpravy"_s),
        graphic(u"Foto"_s),
        str(u"ZpusobOpravy"_s, 4),
        str(u"PoruchaDil"_s, 15),
        str(u"JinyDil"_s, 40),
        str(u"KodPoskozeni"_s, 15),
        str(u"JInePoskozeni"_s, 40),
        str(u"KodPriciny"_s, 15),
        str(u"JInaPricina"_s, 40),
        boolean(u"SloPredejit"_s),
        boolean(u"ZjistilaPricina"_s),
        boolean(u"NutnaKontrola"_s),
        str(u"JakaKontrola"_s, 100),
        boolean(u"DilySklad"_s),
        str(u"NahrDily1"_s, 50),
        str(u"NahrDily2"_s, 50),
        str(u"NahrDily3"_s, 50),
        str(u"NahrDily4"_s, 50),
        str(u"NahrDily5"_s, 50),
        str(u"NahrDily6"_s, 50),
        str(u"NahrDily7"_s, 50),
        str(u"NahrDilySAP1"_s, 25),
        str(u"NahrDilySAP2"_s, 25),
        str(u"NahrDilySAP3"_s, 25),
        str(u"NahrDilySAP4"_s, 25),
        str(u"NahrDilySAP5"_s, 25),
        str(u"NahrDilySAP6"_s, 25),
        str(u"NahrDilySAP7"_s, 25),
        byte(u"Kategorie"_s),
        str(u"KomentarML"_s, 255),
        str(u"Dohled"_s, 60),
        boolean(u"Analyza"_s),
        str(u"NazevDIlu1"_s, 60),
        str(u"NazevDIlu2"_s, 60),
        str(u"CenaDIlu1"_s, 60),
        str(u"CenaDIlu2"_s, 60),
        str(u"KdoResi"_s, 100),
        date(u"KonDatum"_s),
        date(u"KonDatumAna"_s),
        date(u"DatumAktualizace"_s),
        boolean(u"Dokonceno"_s).def(false),
        str(u"DokoncenoKdo"_s, 30),
        dateTime(u"DokoncenoKdy"_s),
        str(u"Komponent"_s, 50),
    };
    // byCisloPMdesc gives the highest card number of a machine first. CisloPM is optional, and
    // nullsLast() moves cards without a number to the end: for 3, none and 5 the order is 5, 3,
    // none. Without it an unnumbered card could come first and hide the highest number.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"EvidCisloStroje"_s).bin(), key(u"DruhUdrzby"_s).bin(), key(u"ProfPC"_s)}),
        duplicates(u"byCisloPMdesc"_s,
                   {key(u"EvidCisloStroje"_s).bin(), key(u"CisloPM"_s).desc().nullsLast()}),
    };
    return t;
}

// The unique key has the worker and the profession but neither Datum nor CasOd, unlike the one in
// tableUdrzbyPrac(). A worker with two time rows under the same profession on one record therefore
// has a single questionnaire for both.
TableDef tableDotazBRC()
{
    TableDef t;
    t.name = u"DotazBRC"_s;
    t.description =
        u"BRC hygiene questionnaire answered for one worker's work on a maintenance record."_s;
    // The defaults preset the answers: JeDolozOdstr, JeDolozNaradi, JePracUkl and JeDesGalox start
    // as true, the other flags as false. The flags alone therefore do not show whether anyone has
    // answered. CasVypl and KdoVypln have no default and stay without a value until something
    // writes them.
    t.fields = {
        str(u"IDstroje"_s, 15).required(),
        str(u"IDprof"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        word32(u"OsobniCislo"_s).required(),
        str(u"KodProfs"_s, 5).required(),
        str(u"Jmeno"_s, 35),
        date(u"Datum"_s),
        time(u"CasOd"_s),
        time(u"CasDo"_s),
        floating(u"CelkCas"_s),
        str(u"TypPr"_s, 3),
        str(u"NazTypPr"_s, 50),
        boolean(u"JeOdstrSouc"_s).def(false),
        boolean(u"JeDolozOdstr"_s).def(true),
        boolean(u"JeDolozNaradi"_s).def(true),
        boolean(u"JePracSSklem"_s).def(false),
        boolean(u"JeRozbSklo"_s).def(false),
        boolean(u"JePracUkl"_s).def(true),
        word32(u"KontrOsCis"_s),
        memo(u"Poznamka"_s),
        dateTime(u"CasVypl"_s),
        str(u"KdoVypln"_s, 15),
        str(u"Mazivo"_s, 20).def(u"FIN FOOD LUBE"_s),
        boolean(u"JeDesGalox"_s).def(true),
        boolean(u"JeDesSintex2"_s).def(false),
        boolean(u"JeDesSintex3"_s).def(false),
        boolean(u"JeDesSRC2"_s).def(false),
        boolean(u"JeDesSRC3"_s).def(false),
        byte(u"DesSRC"_s),
        boolean(u"JeMazivo"_s).def(false),
        dateTime(u"CasVypl2"_s),
        str(u"KdoVypln2"_s, 30),
        // The worker row's hours before the fix, given back when it is cancelled.
        floating(u"HodinyPred"_s),
    };
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"IDstroje"_s).ss(), key(u"IDprof"_s).ss(), key(u"ProfPC"_s),
                key(u"KodProfs"_s).ss(), key(u"OsobniCislo"_s)}),
    };
    return t;
}

// The top of six code lists in which each lower level stores the code of the level above. All
// codes have 10 characters, like TypOpr1 to TypOpr6 in tableUdrzby(), so the length has to change
// everywhere at once. TypProstoje likewise has the size of the field of that name in the record.
TableDef tableTypOpr1()
{
    TableDef t;
    t.name = u"TypOpr1"_s;
    t.description = u"Repair type level 1 (downtime type, failure flag for MTBF, colour)."_s;
    t.fields = {
        str(u"Typ1"_s, 10).required(), str(u"Nazev"_s, 100), str(u"TypProstoje"_s, 5),
        boolean(u"NaplnitMTBF"_s),     str(u"Druh"_s, 2),    integer(u"Color"_s),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ1"_s).ss()}),
    };
    return t;
}

// TypOpr1 holds the Typ1 code of the parent. It is not required(), so a level 2 type can exist
// without one.
TableDef tableTypOpr2()
{
    TableDef t;
    t.name = u"TypOpr2"_s;
    t.description = u"Repair type level 2 below a level 1 type."_s;
    t.fields = {
        str(u"Typ2"_s, 10).required(),
        str(u"Nazev"_s, 100),
        integer(u"Color"_s),
        str(u"TypOpr1"_s, 10),
    };
    // Typ2 is unique on its own and not per parent: once X exists under A, another X under B is
    // refused. byTypOpr1 lists the types below one parent in code order.
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ2"_s).ss()}),
        duplicates(u"byTypOpr1"_s, {key(u"TypOpr1"_s), key(u"Typ2"_s)}),
    };
    return t;
}

// Only the direct parent is stored. Level 1 is found by going from the TypOpr2 code to that row
// and reading its TypOpr1, so moving a level 2 type moves everything below it.
TableDef tableTypOpr3()
{
    TableDef t;
    t.name = u"TypOpr3"_s;
    t.description = u"Repair type level 3 below a level 2 type."_s;
    t.fields = {
        str(u"Typ3"_s, 10).required(),
        str(u"Nazev"_s, 100),
        str(u"TypOpr2"_s, 10),
        integer(u"Color"_s),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ3"_s).ss()}),
        duplicates(u"byTypOpr2"_s, {key(u"TypOpr2"_s), key(u"Typ3"_s)}),
    };
    return t;
}

// From this level down there is no Color field; levels 1 to 3 have one.
TableDef tableTypOpr4()
{
    TableDef t;
    t.name = u"TypOpr4"_s;
    t.description = u"Repair type level 4 below a level 3 type."_s;
    t.fields = {
        str(u"Typ4"_s, 10).required(),
        str(u"Nazev"_s, 100),
        str(u"TypOpr3"_s, 10),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ4"_s).ss()}),
        duplicates(u"byTypOpr3"_s, {key(u"TypOpr3"_s), key(u"Typ4"_s)}),
    };
    return t;
}

// Built like level 4, with TypOpr4 as the parent code. TypOpr4 is also the name of the parent
// table, so a query that uses both should make clear which one it means.
TableDef tableTypOpr5()
{
    TableDef t;
    t.name = u"TypOpr5"_s;
    t.description = u"Repair type level 5 below a level 4 type."_s;
    t.fields = {
        str(u"Typ5"_s, 10).required(),
        str(u"Nazev"_s, 100),
        str(u"TypOpr4"_s, 10),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ5"_s).ss()}),
        duplicates(u"byTypOpr4"_s, {key(u"TypOpr4"_s), key(u"Typ5"_s)}),
    };
    return t;
}

// The lowest level of the chain: no other list refers to it as a parent. TypOpr7 in tableUdrzby()
// does not continue it but belongs to the separate tree of tableSkupinyOprav().
TableDef tableTypOpr6()
{
    TableDef t;
    t.name = u"TypOpr6"_s;
    t.description = u"Repair type level 6 below a level 5 type."_s;
    t.fields = {
        str(u"Typ6"_s, 10).required(),
        str(u"Nazev"_s, 100),
        str(u"TypOpr5"_s, 10),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ6"_s).ss()}),
        duplicates(u"byTypOpr5"_s, {key(u"TypOpr5"_s), key(u"Typ6"_s)}),
    };
    return t;
}

// The parent field in tableTypOpr2() can name only one level 1 type. This table links many to
// many: (A, X) and (B, X) can both be present, so X is allowed under A and under B.
TableDef tableTypOpr1v2()
{
    TableDef t;
    t.name = u"TypOpr1v2"_s;
    t.description = u"Allowed pairs of repair types 1-2."_s;
    t.fields = {
        str(u"TypOpr1"_s, 10).required(),
        str(u"TypOpr2"_s, 10).required(),
    };
    // The first index answers which level 2 types go with a level 1 type, the second the reverse.
    // Uniqueness is declared once, since the same pair in the other order adds no further rule.
    t.indices = {
        unique(u"byTypOpr1"_s, {key(u"TypOpr1"_s), key(u"TypOpr2"_s)}),
        duplicates(u"byTypOpr2"_s, {key(u"TypOpr2"_s), key(u"TypOpr1"_s)}),
    };
    return t;
}

// Triples are stored whole because pairs would not be enough. With the rows (A, X, P) and (B, X,
// Q), P is allowed after A and X but not after B and X, although X is allowed under both.
TableDef tableTypOpr1v2v3()
{
    TableDef t;
    t.name = u"TypOpr1v2v3"_s;
    t.description = u"Allowed triples of repair types 1-2-3."_s;
    t.fields = {
        str(u"TypOpr1"_s, 10).required(),
        str(u"TypOpr2"_s, 10).required(),
        str(u"TypOpr3"_s, 10).required(),
    };
    // The same three fields in three orders, each index starting at a different level, so the
    // allowed combinations can be looked up from whichever type is known.
    t.indices = {
        unique(u"byTypOpr1"_s, {key(u"TypOpr1"_s), key(u"TypOpr2"_s), key(u"TypOpr3"_s)}),
        duplicates(u"byTypOpr2"_s, {key(u"TypOpr2"_s), key(u"TypOpr3"_s), key(u"TypOpr1"_s)}),
        duplicates(u"byTypOpr3"_s, {key(u"TypOpr3"_s), key(u"TypOpr2"_s), key(u"TypOpr1"_s)}),
    };
    return t;
}

// Stored through parent numbers, in the same way as the cost centres: BodParent_ID holds the
// Bod_ID of the node above, and Level is kept separately. Moving a branch therefore means updating
// Level for the nodes below as well.
TableDef tableSkupinyOprav()
{
    TableDef t;
    t.name = u"SkupinyOprav"_s;
    t.description = u"Repair-group tree (repair type 7 hierarchy)."_s;
    t.fields = {
        str(u"SkupinaOprav"_s, 10).required().def(u"New"_s),
        str(u"Popis"_s, 100),
        autoInc(u"Bod_ID"_s),
        integer(u"BodParent_ID"_s),
        integer(u"Level"_s),
    };
    // The index is not unique, so several nodes can keep the default code New at the same time
    // until they are renamed.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"SkupinaOprav"_s)}),
    };
    return t;
}

// Typ has three characters, like TypPrace in tableUdrzbyPrac() and tableUdrzbyPracVzor(); a longer
// code here would not fit there. JeProduktiv has no default, so whoever adds a type has to set it.
TableDef tableTypyPrace()
{
    TableDef t;
    t.name = u"TypyPrace"_s;
    t.description = u"Work types (productive flag, hourly rate)."_s;
    t.fields = {
        str(u"Typ"_s, 3),
        str(u"Nazev"_s, 50),
        boolean(u"JeProduktiv"_s),
        currency(u"HodSazba"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Typ"_s).ss()}),
    };
    return t;
}

// Pripl has the two characters of the field of the same name in the worker rows and patterns. Only
// the percentage is stored; no amount is worked out here.
TableDef tablePracPriplatky()
{
    TableDef t;
    t.name = u"PracPriplatky"_s;
    t.description = u"Code list of work surcharges (percent, weekend)."_s;
    t.fields = {
        str(u"Pripl"_s, 2),
        str(u"NazevPripl"_s, 50),
        floating(u"ProcNavic"_s, 4),
        boolean(u"JeVikend"_s).def(false),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Pripl"_s)}),
    };
    return t;
}

} // namespace

// Parents are added before the tables that refer to them: Udrzby before its children, UdrzbyProfs
// before UdrzbyPrac, and each repair type level before the next. Code that goes through the vector
// in order meets a parent first, so keep this when inserting a table.
std::vector<TableDef> performedMaintenanceTables()
{
    std::vector<TableDef> tables;
    // Equals the number of push_back calls below. A wrong count would not lose a table; too low a
    // number only costs a reallocation.
    tables.reserve(20);
    tables.push_back(tableUdrzby());
    tables.push_back(tableUdrzbyProfs());
    tables.push_back(tableUdrzbyPrac());
    tables.push_back(tableUdrzbyMat());
    tables.push_back(tableUkonyUdrzby());
    tables.push_back(tableDokProvUdr());
    tables.push_back(tableUdrzbyPracVzor());
    tables.push_back(tablePMcard());
    tables.push_back(tableDotazBRC());
    tables.push_back(tableTypOpr1());
    tables.push_back(tableTypOpr2());
    tables.push_back(tableTypOpr3());
    tables.push_back(tableTypOpr4());
    tables.push_back(tableTypOpr5());
    tables.push_back(tableTypOpr6());
    tables.push_back(tableTypOpr1v2());
    tables.push_back(tableTypOpr1v2v3());
    tables.push_back(tableSkupinyOprav());
    tables.push_back(tableTypyPrace());
    tables.push_back(tablePracPriplatky());
    return tables;
}

} // namespace core::schema::tables
