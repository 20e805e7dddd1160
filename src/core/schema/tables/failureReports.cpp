/*
 * Defines the tables around failure reports: the reports, their files and materials, the EWO
 * analysis sheets, the code lists that classify them, and the tables through which alarms and
 * terminal events come in. Each function builds one definition from scratch and returns it by
 * value, and failureReportsTables() collects them in creation order. Five functions stand outside
 * the unnamed namespace because archives.cpp calls them to derive the archive tables, so an edit
 * to one of those can change two tables. The tables refer to a report by its number, PorHlas, and
 * no cascade is set on these definitions.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: failure reports and breakdown analyses.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// DokumentyHlaA takes over both the fields and the indices, so a change here alters the archive as
// well. The function has to stay outside the unnamed namespace for archives.cpp to link.
TableDef tableDokumentyHla()
{
    TableDef t;
    t.name = u"DokumentyHla"_s;
    t.description = u"File attached to a failure report."_s;
    t.fields = {
        integer(u"PorHlas"_s),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    // Several files can belong to one report: three attachments to report 12 are three rows with
    // PorHlas 12. The index finds them by report but gives no order among them, and nothing here
    // prevents the same file from being listed twice.
    t.indices = {
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s)}),
    };
    return t;
}

// The archive HlaseniMatA copies this definition including the unique index, so a looser or
// stricter key here applies to archived rows as well.
TableDef tableHlaseniMat()
{
    TableDef t;
    t.name = u"HlaseniMat"_s;
    t.description = u"Material needed/used for a failure report."_s;
    // PorHlas and KodMat are required and open the unique key. KodModul completes that key but is
    // optional, so a material can be entered without a module.
    t.fields = {
        integer(u"PorHlas"_s).required(),
        str(u"KodMat"_s, 40).required(),
        str(u"JinyKodMat"_s, 40),
        floating(u"Mnozstvi"_s),
        floating(u"RealMnozstvi"_s),
        str(u"KodModul"_s, 25),
        str(u"Pozn"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Pozn")),
    };
    // The marks decide what counts as the same row. KodMat ignores case but respects accents, and
    // KodModul is compared byte by byte: (5, "ab", "m1") and (5, "AB", "m1") clash, while (5,
    // "ab", "m1") and (5, "ab", "M1") can both be stored. byJinyKodMat finds a material by its
    // other code within one report, and it allows repeats.
    t.indices = {
        unique(u"byDefault"_s,
               {key(u"PorHlas"_s), key(u"KodMat"_s).ss(), key(u"KodModul"_s).bin()}),
        duplicates(u"byJinyKodMat"_s, {key(u"PorHlas"_s), key(u"JinyKodMat"_s).bin()}),
    };
    return t;
}

// Holds an analysis tied to one report, whereas tableEWO() is keyed by machine, maintenance kind
// and ProfPC. Much of the field list is the same in both functions but written out twice, so a
// change to a common field has to be made in each. The archive EWOhlasA takes over the fields from
// here but writes its own indices.
TableDef tableEWOhlas()
{
    TableDef t;
    t.name = u"EWOhlas"_s;
    t.description = u"EWO failure analysis of a failure report."_s;
    // EvidCisloStroje is the only required field. PorHlas is optional although the analysis is
    // looked up by it, so the definition itself does not force a link to a report. The yes/no
    // fields all default to false, which means a new sheet starts with nothing ticked.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15).required(),
        str(u"NazevStroje"_s, 50),
        str(u"BodOdstavky"_s, 25),
        str(u"Operace"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Operace")),
        word32(u"ZodOsoba"_s),
        str(u"Profese"_s, 5).desc(QT_TRANSLATE_NOOP("schema", "Profese")),
        byte(u"Smena"_s).desc(QT_TRANSLATE_NOOP("schema", "Směna")),
        dateTime(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum")),
        word32(u"PorHlas"_s),
        str(u"TypPoruchy"_s, 11),
        dateTime(u"Zacatek"_s),
        boolean(u"Zavolani"_s).def(false),
        dateTime(u"ZavolaniCas"_s),
        time(u"ZacZasahu"_s),
        dateTime(u"DatKonec"_s),
        time(u"Konec"_s).desc(QT_TRANSLATE_NOOP("schema", "Konec")),
        dateTime(u"Rozjezd"_s).desc(QT_TRANSLATE_NOOP("schema", "Rozjezd")),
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
        boolean(u"TypHlPric6A"_s).def(false),
        memo(u"Vysledek"_s),
        str(u"Provedl"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Provedl")),
        str(u"SchvaliKdo"_s, 30),
        dateTime(u"SchvalilKdy"_s),
        str(u"Proveril"_s, 30),
        dateTime(u"DatumAna"_s),
        str(u"KodModul"_s, 25),
        str(u"NazevModul"_s, 40),
    };
    // Neither index is unique, so a report may have more than one analysis. byDefault starts with
    // PorHlas and serves a lookup by report alone or by report and machine. A lookup by machine
    // alone needs byEvidCisloStroje, because EvidCisloStroje comes second in the first index.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"PorHlas"_s), key(u"EvidCisloStroje"_s)}),
        duplicates(u"byEvidCisloStroje"_s, {key(u"EvidCisloStroje"_s)}),
    };
    return t;
}

// The archive EwoA reads its fields from here and cuts the list at PorHlas1, but it sets its own
// block size and index. The indices below can therefore be changed without touching the archive,
// while the fields in front of PorHlas1 cannot.
TableDef tableEWO()
{
    TableDef t;
    t.name = u"EWO"_s;
    t.description = u"EWO breakdown-analysis sheets."_s;
    t.blockSize = 16384;
    // The order of this list matters beyond the table itself. Everything in front of PorHlas1 also
    // exists in EwoA, and what follows does not, so the place of a new field decides whether it is
    // archived. Renaming PorHlas1 means changing the name in tableEwoA() too. The three required
    // fields are the ones that form the unique key.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15).required(),
        str(u"NazevStroje"_s, 50),
        str(u"DruhUdrzby"_s, 25).required(),
        word32(u"ProfPC"_s).required(),
        str(u"BodOdstavky"_s, 25),
        str(u"Operace"_s, 10),
        word32(u"ZodOsoba"_s),
        str(u"Profese"_s, 5).desc(QT_TRANSLATE_NOOP("schema", "Profese")),
        byte(u"Smena"_s).desc(QT_TRANSLATE_NOOP("schema", "Směna")),
        dateTime(u"Datum"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum")),
        word32(u"PorHlas"_s),
        str(u"TypPoruchy"_s, 11),
        dateTime(u"Zacatek"_s),
        boolean(u"Zavolani"_s).def(false),
        dateTime(u"ZavolaniCas"_s),
        time(u"ZacZasahu"_s),
        dateTime(u"DatKonec"_s),
        time(u"Konec"_s).desc(QT_TRANSLATE_NOOP("schema", "Konec")),
        dateTime(u"Rozjezd"_s).desc(QT_TRANSLATE_NOOP("schema", "Rozjezd")),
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
        str(u"Provedl"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Provedl")),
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
        boolean(u"Filtr"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Filtr")),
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
        word32(u"PorHlas1"_s),
        word32(u"PorHlas2"_s),
        word32(u"PorHlas3"_s),
        word32(u"PorHlas4"_s),
        word32(u"PorHlas5"_s),
        word32(u"PorHlas6"_s),
        str(u"StavHlas"_s, 1),
        boolean(u"JeMoznyVyskytZavady"_s).def(false).alsoOnChange(),
        memo(u"PopisMoznyVyskytZavady"_s),
    };
    // One sheet exists for each machine, maintenance kind and ProfPC. The text keys carry no
    // collation mark, so case does not separate them: with equal DruhUdrzby and ProfPC, machines
    // "A1" and "a1" count as the same and the second sheet is refused. PorHlas is not unique, so
    // several sheets may name one report. In the indices ending in Datum, the date orders the
    // sheets within one machine or cost centre; byDatum puts the date first and suits a range of
    // days across machines.
    t.indices = {
        unique(u"byDefault"_s, {key(u"EvidCisloStroje"_s), key(u"DruhUdrzby"_s), key(u"ProfPC"_s)}),
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s)}),
        duplicates(u"byEvidCisloStroje"_s, {key(u"EvidCisloStroje"_s), key(u"Datum"_s)}),
        duplicates(u"byNazevStroje"_s, {key(u"NazevStroje"_s), key(u"Datum"_s)}),
        duplicates(u"byDatum"_s, {key(u"Datum"_s), key(u"EvidCisloStroje"_s), key(u"PorHlas"_s)}),
        duplicates(u"byDatKonec"_s,
                   {key(u"DatKonec"_s), key(u"EvidCisloStroje"_s), key(u"PorHlas"_s)}),
        duplicates(u"byANA4"_s, {key(u"Ana4"_s)}),
        duplicates(u"byNaklStredisko"_s, {key(u"NaklStredisko"_s), key(u"Datum"_s)}),
    };
    return t;
}

// The central table here. HlaseniA takes over all of its fields, dropping only the default of
// JeDok, so a field added here is archived without further work. The indices are not taken over,
// so a new one stays with the live table. Ludrow repeats most of the fields by hand and does not
// follow changes.
TableDef tableHlaseni()
{
    TableDef t;
    t.name = u"Hlaseni"_s;
    t.description = u"Failure reports (key PorHlas)."_s;
    // The block size is not inherited by HlaseniA, which sets the same value itself. A change here
    // has to be repeated there if the two are to stay equal.
    t.blockSize = 16384;
    // QT_TRANSLATE_NOOP leaves the text as it is and only marks it for Qt's translation tools
    // under the context "schema". The translation happens when the text is shown, and it is found
    // by context and exact source text, so correcting a description here detaches it from its
    // existing translations. PorHlas is an autoInc field, so the database hands out the report
    // number. EvidCislo is the one field that must be given.
    t.fields = {
        str(u"EvidCislo"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        str(u"JineEvidCislo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "JIné evidenční číslo")),
        autoInc(u"PorHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí hlášení")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Poznámka")),
        str(u"TypHlas"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Typ hlášení")),
        str(u"Kdo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        dateTime(u"Kdy"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy zapsáno")),
        boolean(u"Vyrizeno"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Vyřízeno?")),
        boolean(u"Odsunuto"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Odsunuto?")),
        memo(u"PoznVyr"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis vyřízení(odsunutí)")),
        dateTime(u"KdyVyr"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy vyřízeno")),
        str(u"KdoVyr"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo vyřídil")),
        str(u"ZkratkaHlas"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Zkratka hlášení")),
        boolean(u"Prevzato"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Převzato")),
        str(u"KdoPrevzal"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo převzal")),
        dateTime(u"KdyPrevzal"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy převzato")),
        str(u"BodOdstavky"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Bod odstávky")),
        str(u"NaklStredisko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Nákl.středisko")),
        str(u"Umisteni"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        boolean(u"JeNastroj"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Nástroj?")),
        str(u"TypRes"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ řešení")),
        dateTime(u"VyresitDo"_s).desc(QT_TRANSLATE_NOOP("schema", "Vyřešit do")),
        dateTime(u"KontrolaDne"_s).desc(QT_TRANSLATE_NOOP("schema", "Kontrolovat dne")),
        str(u"RozbTyp1"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ1")),
        str(u"RozbTyp2"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ2")),
        str(u"RozbTyp3"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ3")),
        str(u"RozbTyp4"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ4")),
        floating(u"ReDoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Reakční doba v hod.")),
        dateTime(u"Dat1Reakce"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum 1.reakce")),
        floating(u"DobaStart"_s, 2).desc(QT_TRANSLATE_NOOP("schema", "Doba od 1.reakce")),
        str(u"PripojenK"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Připojen k stroji č.")),
        word32(u"IDalarmu"_s),
        boolean(u"JeVystraha"_s).def(false),
        boolean(u"JeStop"_s).def(false),
        boolean(u"JeVraceno"_s).def(false),
        dateTime(u"ProstojOd"_s),
        str(u"Utvar"_s, 20),
        str(u"Zdroj"_s, 15),
        word32(u"Partner"_s),
        str(u"KodModul"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Modul")),
        str(u"SkMod"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Skupina modulu")),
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
        str(u"Riziko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Riziko")),
        str(u"Nazev"_s, 50),
        str(u"Typ1"_s, 4),
        str(u"Typ2"_s, 4),
        str(u"Typ3"_s, 4),
        date(u"OdhadKonecOpravy"_s),
        str(u"TypOpr7"_s, 10),
        integer(u"CisPovolenky"_s),
        word32(u"ZodOsobaStroj"_s),
        boolean(u"JeOpr"_s).def(false),
        boolean(u"JeDok"_s).def(false),
    };
    // None of these indices is unique. Those that end in PorHlas list equal values by report
    // number: byKdo gives all reports of one person in the order of their numbers. byID holds the
    // same field as byPorHlas but descending, for the newest numbers first. byExport sorts by
    // Vyrizeno descending, then Odsunuto, then VyresitDo, so within each pair of flags the
    // earliest deadline leads. Of the two OdhadKonecOpravy indices, the descending one uses
    // nullsLast() so that reports without an estimate follow the dated ones.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"EvidCislo"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byTypHlas"_s, {key(u"TypHlas"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byPorHlas"_s, {key(u"PorHlas"_s)}),
        duplicates(u"byVyrizeno"_s, {key(u"Vyrizeno"_s), key(u"PorHlas"_s)}),
        duplicates(u"byOdsunuto"_s, {key(u"Odsunuto"_s), key(u"PorHlas"_s)}),
        duplicates(u"byKdo"_s, {key(u"Kdo"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byKdyVyr"_s, {key(u"KdyVyr"_s), key(u"PorHlas"_s)}),
        duplicates(u"byKdoVyr"_s, {key(u"KdoVyr"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byBodOdstavky"_s, {key(u"BodOdstavky"_s).ss()}),
        duplicates(u"byNaklStred"_s, {key(u"NaklStredisko"_s).ss()}),
        duplicates(u"byUmisteni"_s, {key(u"Umisteni"_s).ss()}),
        duplicates(u"byJeNastroj"_s, {key(u"JeNastroj"_s)}),
        duplicates(u"byTypRes"_s, {key(u"TypRes"_s).ss()}),
        duplicates(u"byVyresitDo"_s, {key(u"VyresitDo"_s)}),
        duplicates(u"byKontrolaDne"_s, {key(u"KontrolaDne"_s)}),
        duplicates(u"byRozbTyp1"_s, {key(u"RozbTyp1"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byRozbTyp2"_s, {key(u"RozbTyp2"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byRozbTyp3"_s, {key(u"RozbTyp3"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byRozbTyp4"_s, {key(u"RozbTyp4"_s).ss(), key(u"PorHlas"_s)}),
        duplicates(u"byDatum"_s, {key(u"Kdy"_s)}),
        duplicates(u"byZdroj"_s, {key(u"Zdroj"_s), key(u"PorHlas"_s)}),
        duplicates(u"byKdyVyr&KdyVyr"_s, {key(u"KdoVyr"_s), key(u"KdyVyr"_s)}),
        duplicates(u"byID"_s, {key(u"PorHlas"_s).desc()}),
        duplicates(u"byIDalarmu"_s, {key(u"IDalarmu"_s)}),
        duplicates(u"byExport"_s,
                   {key(u"Vyrizeno"_s).desc(), key(u"Odsunuto"_s), key(u"VyresitDo"_s)}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s), key(u"PorHlas"_s)}),
        duplicates(u"byCisPovolenky"_s, {key(u"CisPovolenky"_s), key(u"PorHlas"_s)}),
        duplicates(u"byOdhadKonecOpravyAsc"_s, {key(u"OdhadKonecOpravy"_s)}),
        duplicates(u"byOdhadKonecOpravyDes"_s, {key(u"OdhadKonecOpravy"_s).desc().nullsLast()}),
    };
    // Keys marked ss() respect accents, and those without a mark, such as Zdroj and Nazev, ignore
    // them. KdoVyr occurs both ways: with ss() in byKdoVyr, and without it in the index that pairs
    // it with KdyVyr. The same person's name can therefore match differently depending on the
    // index used.
    return t;
}

namespace {

// Code list behind the TypHlas field of a report. JeVystraha and JeStop exist under the same names
// in tableHlaseni(), so a report has its own copy of these flags, apart from those of its type.
TableDef tableTypHlas()
{
    TableDef t;
    t.name = u"TypHlas"_s;
    t.description =
        u"Failure-report types (SMS, pager and mail flags, warning, stop and EWO flags, colour)."_s;
    // Typ is 7 characters wide, the same as TypHlas in tableHlaseni(), tableHlasImpRuc() and
    // tableLudrow(). Widening it here alone would allow codes that do not fit into a report. The
    // flags default to false, so a new type sends no message and marks nothing until someone sets
    // it.
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
        boolean(u"SMS"_s).def(false),
        boolean(u"Pager"_s).def(false),
        boolean(u"JeVystraha"_s).def(false),
        boolean(u"JeStop"_s).def(false),
        boolean(u"JeEWO"_s).def(false),
        boolean(u"Mail"_s).def(false),
        integer(u"Color"_s),
        boolean(u"RozbTyp2"_s).def(false),
        integer(u"ColorF"_s).def(colour(0x000000)).alsoOnChange(),
        boolean(u"VyrHlasJenOpr"_s).def(false),
    };
    // Typ uses the same ss() comparison as byTypHlas in tableHlaseni(), so a code matches in both
    // tables by the same rule: "abc" and "ABC" are one type, "zář" and "zar" are two. Two types
    // may share a name, because byNazev allows duplicates.
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

// Code list behind the TypRes field of a report. Each type has one pair of colours in Color and
// ColorF and a second pair in the two ColorPoKontrolaDne fields, named after the report's
// KontrolaDne.
TableDef tableCisTypRes()
{
    TableDef t;
    t.name = u"CisTypRes"_s;
    t.description = u"Code list of failure-report resolution types, with colours."_s;
    // Typ has the width of TypRes in tableHlaseni(), 10 characters, and the two should change
    // together. It is not marked required here, unlike the code in tableTypHlas(). The two fields
    // ending in F have a default, while Color and ColorPoKontrolaDne have none and can stay empty.
    t.fields = {
        str(u"Typ"_s, 10),
        str(u"Nazev"_s, 100),
        integer(u"Color"_s).desc(QT_TRANSLATE_NOOP("schema", "barva pro odsunute")),
        integer(u"ColorPoKontrolaDne"_s),
        integer(u"ColorF"_s).def(colour(0x000000)).alsoOnChange(),
        integer(u"ColorPoKontrolaDneF"_s).def(colour(0x000000)).alsoOnChange(),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

// A holding table: lines wait here until they are turned into reports. Several fields have the
// names and widths of their counterparts in tableHlaseni(), among them EvidCislo, Kdo, TypHlas and
// RozbTyp1, so those values fit without shortening.
TableDef tableHlasImpRuc()
{
    TableDef t;
    t.name = u"HlasImpRuc"_s;
    t.description = u"Manually imported alarm lines awaiting conversion to failure reports."_s;
    // EvidCislo is optional here but required in tableHlaseni(). A line can be imported without a
    // known machine, and it needs one before it can become a report. Zkratka may have 40
    // characters, while ZkratkaHlas of a report takes 30.
    t.fields = {
        int16(u"KodUIS"_s),
        word32(u"IDalarm"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí hlášení")),
        dateTime(u"Kdy"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy zapsáno")),
        str(u"Kdo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        str(u"EvidCislo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        boolean(u"JeNastroj"_s).def(false),
        str(u"PuvEvidCislo"_s, 15),
        str(u"RozbTyp1"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ1")),
        str(u"ZkrHlasSkup"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Kdo vyřídil")),
        str(u"Zkratka"_s, 40).desc(QT_TRANSLATE_NOOP("schema", "Zkratka hlášení")),
        memo(u"Poznamka1"_s).desc(QT_TRANSLATE_NOOP("schema", "Poznámka")),
        memo(u"Poznamka2"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis vyřízení(odsunutí)")),
        str(u"TypHlas"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Typ hlášení")),
        word16(u"Doba"_s).desc(QT_TRANSLATE_NOOP("schema", "Reakční doba v hod.")),
        word16(u"Cetnost"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Odsunuto?")),
        boolean(u"Vyrizeno"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Vyřízeno?")),
    };
    // The alarm number is unique only together with KodUIS: alarm 7 can be present once under
    // KodUIS 1 and once under KodUIS 2, but a second alarm 7 under KodUIS 1 is refused. Importing
    // the same lines again therefore requires removing or updating the earlier ones.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUIS"_s), key(u"IDalarm"_s)}),
    };
    return t;
}

// Remembers one line for each alarm, so an incoming line can be compared with the one applied
// last. The reports carry the alarm number in their own IDalarmu field, which has the same type
// and an index.
TableDef tableHlasAlarmPosl()
{
    TableDef t;
    t.name = u"HlasAlarmPosl"_s;
    t.description = u"The last line of the ERP alarm file applied to each alarm's report."_s;
    t.fields = {
        word32(u"IDalarmu"_s),
        memo(u"Radek"_s),
    };
    // The unique key is what makes this the last line and not a history. After two lines for alarm
    // 41 there is still one row, so the second has to overwrite Radek; inserting it as a new row
    // fails.
    t.indices = {
        unique(u"byIDalarmu"_s, {key(u"IDalarmu"_s)}),
    };
    return t;
}

// Receives terminal events as they arrive and keeps them with their processing state. The machine
// is given by JineEvidCislo, not by the EvidCislo that a report requires, so the machine's main
// number has to be looked up before a report can be made from an event.
TableDef tableImpTerminal()
{
    TableDef t;
    t.name = u"ImpTerminal"_s;
    t.description =
        u"Events taken over from shop-floor terminals (report type, time, employee, machine, kind of interruption, done flag, failure-report link, processing error, transfer number)."_s;
    t.blockSize = 16384;
    // TypHlas is the only required field and is 3 characters wide, so it fits into the 7 of a
    // report's TypHlas. PorHlas is empty until an event is linked to a report. JeHotovo,
    // JeZpracovano and JeOprava are separate flags that all start as false, so code selecting open
    // events has to test the one it means.
    t.fields = {
        str(u"TypHlas"_s, 3).required(),
        dateTime(u"CasHlas"_s),
        word32(u"IDzamestnance"_s),
        str(u"TypPracovnika"_s, 8),
        str(u"JineEvidCislo"_s, 15),
        str(u"TypPreruseni"_s, 7),
        boolean(u"JeHotovo"_s).def(false),
        word32(u"PorHlas"_s),
        str(u"ChybaZprac"_s, 1),
        word32(u"IDtrans"_s),
        boolean(u"JeZpracovano"_s).def(false),
        boolean(u"JeOprava"_s).def(false),
    };
    // Nothing is unique, so two events of one machine at the same moment are both kept, and so is
    // an event that is delivered twice. byDefault follows one machine through time, byCasHlas all
    // machines through time, and byIDtrans collects the rows with one transfer number.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"JineEvidCislo"_s), key(u"CasHlas"_s)}),
        duplicates(u"byCasHlas"_s, {key(u"CasHlas"_s)}),
        duplicates(u"byIDtrans"_s, {key(u"IDtrans"_s)}),
    };
    return t;
}

// One table serves two kinds of owner. A photo of a failure report is found through PorHlas, and a
// photo of a maintenance record through IDstroje, IDprof and ProfPC. No field is required, so the
// definition does not check that either link is filled in.
TableDef tablePocketa()
{
    TableDef t;
    t.name = u"Pocketa"_s;
    t.description =
        u"Photos from the handheld app attached to a failure report or a maintenance record."_s;
    t.fields = {
        integer(u"PorHlas"_s), str(u"IDstroje"_s, 15), str(u"IDprof"_s, 25),
        word32(u"ProfPC"_s),   graphic(u"Foto"_s),
    };
    // Both indices allow duplicates, so an owner can have several photos. The text keys of byUdr
    // are compared byte by byte: a photo stored under machine "a1" is not found by searching for
    // "A1", so the values must be copied exactly as the maintenance record has them.
    t.indices = {
        duplicates(u"byUdr"_s,
                   {key(u"IDstroje"_s).bin(), key(u"IDprof"_s).bin(), key(u"ProfPC"_s)}),
        duplicates(u"byDefault"_s, {key(u"PorHlas"_s)}),
    };
    return t;
}

// The four analysis lists share one form: a required Typ as unique key and a Nazev for display.
// Each stands behind the report field of the same name, and the widths of Typ match those fields:
// 7 characters here and in lists 2 and 4, and 15 in list 3.
TableDef tableRozbTyp1()
{
    TableDef t;
    t.name = u"RozbTyp1"_s;
    t.description = u"Analysis type 1 of failure reports."_s;
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
    };
    // ss() matches the comparison of byRozbTyp1 in tableHlaseni(), so a code and the reports using
    // it are found by the same rule.
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

// Differs from the other analysis lists by the Team field.
TableDef tableRozbTyp2()
{
    TableDef t;
    t.name = u"RozbTyp2"_s;
    t.description = u"Analysis type 2 of failure reports (with team)."_s;
    // Team is 5 characters wide and Nazev 100, the same as Team and RozbTypNazev2 in
    // tableHlaseni(). These values fit into a report unshortened, and the widths should be changed
    // in both places.
    t.fields = {
        str(u"Typ"_s, 7).required(),
        str(u"Nazev"_s, 100),
        str(u"Team"_s, 5),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

TableDef tableRozbTyp3()
{
    TableDef t;
    t.name = u"RozbTyp3"_s;
    t.description = u"Analysis type 3 of failure reports."_s;
    // Typ takes 15 characters, as RozbTyp3 does in tableHlaseni(). The corresponding field in
    // tableLudrow() has 8, so a longer code from this list does not fit there.
    t.fields = {
        str(u"Typ"_s, 15).required(),
        str(u"Nazev"_s, 100),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).ss()}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s).ss()}),
    };
    return t;
}

// Same form and widths as RozbTyp1. It remains a table of its own because the codes are unique
// only within one list: "A" may exist in all four with a different meaning in each.
TableDef tableRozbTyp4()
{
    TableDef t;
    t.name = u"RozbTyp4"_s;
    t.description = u"Analysis type 4 of failure reports."_s;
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

// The list consists of the texts themselves, without a separate code, so changing a text changes
// the key of the row.
TableDef tableCisEwoKdy()
{
    TableDef t;
    t.name = u"CisEwoKdy"_s;
    t.description = u"Code list when did the problem occur for EWO analyses."_s;
    t.fields = {
        str(u"Kdy"_s, 50),
    };
    // No ss() here, so accents do not count either: "ráno" and "Rano" are the same entry and the
    // second is refused. In the lists keyed with ss() those two would be different.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Kdy"_s)}),
    };
    return t;
}

// Resembles tableHlaseni() but is written out separately, so a field added to the reports has to
// be added here by hand if it is to be exchanged. PorHlas is a plain number here and is not
// generated, which lets it carry the number of a report from elsewhere. The rows are numbered by
// ID.
TableDef tableLudrow()
{
    TableDef t;
    t.name = u"Ludrow"_s;
    t.description =
        u"Failure reports exchanged with one customer's shop-floor system (same shape as failure reports)."_s;
    // The match with tableHlaseni() is not complete. The report fields from Riziko to JeDok are
    // absent, ID and JeHotovo exist only here, and RozbTyp3 has 8 characters against 15. Code that
    // copies rows between the two should go by field name and not by position.
    t.fields = {
        str(u"EvidCislo"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        str(u"JineEvidCislo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "JIné evidenční číslo")),
        word32(u"PorHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí hlášení")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Poznámka")),
        str(u"TypHlas"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Typ hlášení")),
        str(u"Kdo"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        dateTime(u"Kdy"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy zapsáno")),
        boolean(u"Vyrizeno"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Vyřízeno?")),
        boolean(u"Odsunuto"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Odsunuto?")),
        memo(u"PoznVyr"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis vyřízení(odsunutí)")),
        dateTime(u"KdyVyr"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy vyřízeno")),
        str(u"KdoVyr"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo vyřídil")),
        str(u"ZkratkaHlas"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Zkratka hlášení")),
        boolean(u"Prevzato"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Převzato")),
        str(u"KdoPrevzal"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Kdo převzal")),
        dateTime(u"KdyPrevzal"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy převzato")),
        str(u"BodOdstavky"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Bod odstávky")),
        str(u"NaklStredisko"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Nákl.středisko")),
        str(u"Umisteni"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Umístění")),
        boolean(u"JeNastroj"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Nástroj?")),
        str(u"TypRes"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Typ řešení")),
        dateTime(u"VyresitDo"_s).desc(QT_TRANSLATE_NOOP("schema", "Vyřešit do")),
        dateTime(u"KontrolaDne"_s).desc(QT_TRANSLATE_NOOP("schema", "Kontrolovat dne")),
        str(u"RozbTyp1"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ1")),
        str(u"RozbTyp2"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ2")),
        str(u"RozbTyp3"_s, 8).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ3")),
        str(u"RozbTyp4"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Rozborový typ4")),
        floating(u"ReDoba"_s).desc(QT_TRANSLATE_NOOP("schema", "Reakční doba v hod.")),
        dateTime(u"Dat1Reakce"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum 1.reakce")),
        floating(u"DobaStart"_s, 2).desc(QT_TRANSLATE_NOOP("schema", "Doba od 1.reakce")),
        str(u"PripojenK"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Připojen k stroji č.")),
        word32(u"IDalarmu"_s),
        boolean(u"JeVystraha"_s).def(false),
        boolean(u"JeStop"_s).def(false),
        boolean(u"JeVraceno"_s).def(false),
        dateTime(u"ProstojOd"_s),
        str(u"Utvar"_s, 20),
        str(u"Zdroj"_s, 15),
        word32(u"Partner"_s),
        str(u"KodModul"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Modul")),
        str(u"SkMod"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Skupina modulu")),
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
        autoInc(u"ID"_s),
        boolean(u"JeHotovo"_s).def(false),
        str(u"CinKod"_s, 4),
    };
    // PorHlas has no index here, so looking up the rows of one report means reading through the
    // table. The same report may appear in several rows, since nothing restricts PorHlas.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

// Work and material lines share this table and are told apart by Typ. HdId ties the lines
// together, and UdrzbaId and UdrzbaPopis are stored on every line, so lines that belong together
// repeat those values.
TableDef tableLudrowItem()
{
    TableDef t;
    t.name = u"LudrowItem"_s;
    t.description =
        u"Work and material items reported back to one customer's shop-floor system for a maintenance record."_s;
    t.fields = {
        word32(u"HdId"_s),
        byte(u"Typ"_s).desc(QT_TRANSLATE_NOOP("schema", "Evidenční číslo")),
        str(u"Kod"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "JIné evidenční číslo")),
        str(u"Nazev"_s, 200).desc(QT_TRANSLATE_NOOP("schema", "Pořadí hlášení")),
        floating(u"Mnozstvi"_s).desc(QT_TRANSLATE_NOOP("schema", "Poznámka")),
        str(u"MJ"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Typ hlášení")),
        floating(u"DPH"_s).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        currency(u"CenaCelkem"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy zapsáno")),
        memo(u"Popis"_s).desc(QT_TRANSLATE_NOOP("schema", "Vyřízeno?")),
        dateTime(u"VykonOd"_s).desc(QT_TRANSLATE_NOOP("schema", "Odsunuto?")),
        dateTime(u"VykonDo"_s).desc(QT_TRANSLATE_NOOP("schema", "Popis vyřízení(odsunutí)")),
        str(u"UdrzbaId"_s, 30),
        dateTime(u"DatumPlneni"_s),
        memo(u"UdrzbaPopis"_s),
        str(u"TypPrace"_s, 3),
    };
    // With HdId first, the lines of one group are read together, ordered by Typ and then by Kod.
    // The index allows duplicates, so the same Kod can be reported twice in a group, for example
    // for work done in two separate periods.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"HdId"_s), key(u"Typ"_s), key(u"Kod"_s)}),
    };
    return t;
}

} // namespace

// schemaDomains() refers to this function by address, and allTables() calls it once and moves the
// result into the full list. The order of the pushes is the order of creation, with the reports
// first. A new table function has to be pushed here, otherwise it compiles but its table is
// missing from the schema.
std::vector<TableDef> failureReportsTables()
{
    std::vector<TableDef> tables;
    // Matches the 18 pushes below. It only saves reallocations, so a further table works without
    // raising it.
    tables.reserve(18);
    tables.push_back(tableHlaseni());
    tables.push_back(tableTypHlas());
    tables.push_back(tableCisTypRes());
    tables.push_back(tableDokumentyHla());
    tables.push_back(tableHlaseniMat());
    tables.push_back(tableHlasImpRuc());
    tables.push_back(tableHlasAlarmPosl());
    tables.push_back(tableImpTerminal());
    tables.push_back(tablePocketa());
    tables.push_back(tableRozbTyp1());
    tables.push_back(tableRozbTyp2());
    tables.push_back(tableRozbTyp3());
    tables.push_back(tableRozbTyp4());
    // These two and the three report tables above have archive versions in archives.cpp, which
    // call the same functions again and build their own copies. The definitions pushed here are
    // not shared with them.
    tables.push_back(tableEWO());
    tables.push_back(tableEWOhlas());
    tables.push_back(tableCisEwoKdy());
    tables.push_back(tableLudrow());
    tables.push_back(tableLudrowItem());
    return tables;
}

} // namespace core::schema::tables
