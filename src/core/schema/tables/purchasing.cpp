/*
 * Builds the definitions of the purchasing tables: requests, enquiries, orders, the approval of
 * orders and the code lists these use. One function per table fills a fresh TableDef with name,
 * description, fields and indices, and two header tables add a cascade; purchasingTables then
 * collects the results into one vector. The functions share no state, so their call order affects
 * nothing but the order of that vector. Tables refer to one another by plain strings and by fields
 * of matching type and width, which the compiler does not check, so a rename has to be carried
 * through by hand. Four functions for order tables have external linkage, while the other table
 * functions sit in an unnamed namespace and can be called only from here.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: purchasing.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// ObjHz repeats this field list name by name and in the same order, so a field added, renamed or
// widened here needs the same change there, or the copy of the header cannot hold it.
TableDef tableObjH()
{
    TableDef t;
    t.name = u"ObjH"_s;
    // A plain literal, unlike the field captions below: those pass through QT_TRANSLATE_NOOP,
    // which leaves the text as it is and only marks it for extraction under the context "schema".
    // A lookup at run time has to use that same context to find the translation.
    t.description = u"Purchase order headers; ObjR holds their rows."_s;
    // CisObj is numbered by the database, so the order's number is known only after the insert;
    // PCisObj is a separate text number. Partner is the one field marked required. Name and
    // address are stored beside the partner code, so an order can be read without looking the
    // partner up. JeSchvRizeni, JeSchvaleno and JeZamitnuto all start false, and nothing in the
    // definition makes them exclude one another, so the code that writes them has to keep them
    // consistent.
    t.fields = {
        autoInc(u"CisObj"_s).desc(QT_TRANSLATE_NOOP("schema", "Č.obj.")),
        word32(u"SklDokH"_s).desc(QT_TRANSLATE_NOOP("schema", "Příjemka č.")),
        str(u"PCisObj"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Podnik.č.obj.")),
        word32(u"CisPopt"_s).desc(QT_TRANSLATE_NOOP("schema", "Č.poptávky")),
        word32(u"CisPozad"_s).desc(QT_TRANSLATE_NOOP("schema", "Č.požadavku")),
        word32(u"Partner"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód partnera")),
        str(u"Nazev"_s, 80).desc(QT_TRANSLATE_NOOP("schema", "Název partnera")),
        str(u"Ulice"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Ulice")),
        str(u"Mesto"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Město")),
        str(u"PSC"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "PSČ")),
        str(u"Zeme"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Země")),
        str(u"ICO"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "IČO")),
        str(u"Tel"_s, 30),
        str(u"Mail"_s, 80),
        str(u"PlatebPodm"_s, 50).desc(QT_TRANSLATE_NOOP("schema", "Platební podmínky")),
        str(u"CisZadanky"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Č.žádanky")),
        date(u"DatZadanky"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum žádanky")),
        str(u"KdoVyst"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Kdo vystavil")),
        dateTime(u"DatVyst"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum vystavení")),
        str(u"telVyst1"_s, 20),
        str(u"telVyst2"_s, 20),
        str(u"MailVyst"_s, 80),
        str(u"KdoPrezkum"_s, 35).desc(QT_TRANSLATE_NOOP("schema", "Kdo přezkum")),
        date(u"KdyPrezkum"_s).desc(QT_TRANSLATE_NOOP("schema", "Kdy přezkum")),
        str(u"tePrezkum1"_s, 20),
        str(u"tePrezkum2"_s, 20),
        dateTime(u"DatOdesl"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum odeslání")),
        str(u"FormOdesl"_s, 20),
        date(u"PlnitOd"_s),
        date(u"PlnitDo"_s),
        memo(u"TxtPred"_s),
        memo(u"TxtPo"_s),
        memo(u"ZvlPozn"_s),
        boolean(u"JeKon"_s).def(false),
        dateTime(u"DatKon"_s).desc(QT_TRANSLATE_NOOP("schema", "Datum konce")),
        str(u"TypObj"_s, 12).desc(QT_TRANSLATE_NOOP("schema", "Typ objednávky")),
        date(u"Termin"_s).desc(QT_TRANSLATE_NOOP("schema", "Termín")),
        currency(u"KcPrum"_s),
        currency(u"KcNab"_s),
        currency(u"CMnab"_s),
        boolean(u"JeCenaCM"_s).def(false),
        str(u"Mena"_s, 3).desc(QT_TRANSLATE_NOOP("schema", "Měna")),
        floating(u"NabKurz"_s, 4).desc(QT_TRANSLATE_NOOP("schema", "Nab.kurz")),
        currency(u"KcPrij"_s),
        currency(u"CMprijm"_s),
        str(u"Zapsal"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Zapsal")),
        str(u"Zkratka"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "Zkratka")),
        str(u"KontOsoba"_s, 30),
        word32(u"PorHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Poř.hlášení")),
        str(u"EvidCislo"_s, 15),
        str(u"NaklStred"_s, 10),
        int16(u"ZapsalKodUis"_s),
        boolean(u"JeSchvRizeni"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Je schval.řízení?")),
        boolean(u"JeSchvaleno"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je schváleno?")),
        boolean(u"JeZamitnuto"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je zamítnuto?")),
        word32(u"IDradyObj"_s),
        dateTime(u"SchvalitDo"_s).desc(QT_TRANSLATE_NOOP("schema", "Schválit do")),
        currency(u"SchvalenoKc"_s).desc(QT_TRANSLATE_NOOP("schema", "Schváleno Kč")),
        boolean(u"JeOdeslano"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je odesláno?")),
        word32(u"PorPoh"_s).desc(QT_TRANSLATE_NOOP("schema", "Pořadí pohybu")),
        boolean(u"JeFakt"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Je fakturace?")),
        str(u"Doprava"_s, 5).desc(QT_TRANSLATE_NOOP("schema", "Způsob dopravy")),
        str(u"Smlouva"_s, 20).desc(QT_TRANSLATE_NOOP("schema", "č.smlouvy z nabídky")),
        word16(u"CisDavkyE"_s).def(0),
        str(u"TypOperace"_s, 10),
        str(u"Zabezpeceni"_s, 25),
        str(u"FazeReseniObj"_s, 2),
        str(u"NazevMat"_s, 255),
        str(u"ICF"_s, 15),
        str(u"Priorita"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Priorita")),
        str(u"Skupina"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Skupina")),
        str(u"Projekt"_s, 7).desc(QT_TRANSLATE_NOOP("schema", "Projekt")),
        str(u"KdoOdesl"_s, 30),
        str(u"KdoKon"_s, 30),
        boolean(u"JeStorno"_s).def(false),
        str(u"KdoStorno"_s, 30),
        str(u"FilePath"_s, 255),
        boolean(u"JeVzor"_s).def(false),
        dateTime(u"KdyDleVzoru"_s),
        currency(u"KcFakt"_s),
        str(u"SeznamICF"_s, 100),
        boolean(u"JeCastFakt"_s).def(false),
        boolean(u"JeDohad"_s).def(false),
        currency(u"KcDohad"_s),
        int16(u"PocFakt"_s),
        str(u"PCisZak"_s, 20),
        date(u"PlanDatumDodani"_s),
        date(u"DatumPrij"_s),
    };
    // CisObj closes nearly every key to give rows with equal leading values a fixed order. In the
    // date pairs it ascends in both indices, so the Des index is not the plain reverse of its
    // partner: if orders 7 and 9 share one DatVyst, byDatVyst and byDatVystDes both list 7 before
    // 9, while reading byDatVyst backwards would give 9 first. byPartner2 and byNazev2 do the
    // opposite and put the highest order number first within one partner or name.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisObj"_s)}),
        duplicates(u"byCisObjDes"_s, {key(u"CisObj"_s).desc()}),
        duplicates(u"byPartner"_s, {key(u"Partner"_s), key(u"CisObj"_s)}),
        duplicates(u"byNazev"_s, {key(u"Nazev"_s), key(u"CisObj"_s)}),
        duplicates(u"byIDradyObj"_s, {key(u"IDradyObj"_s), key(u"CisObj"_s)}),
        duplicates(u"byPartner2"_s, {key(u"Partner"_s), key(u"CisObj"_s).desc()}),
        duplicates(u"byNazev2"_s, {key(u"Nazev"_s).nl(), key(u"CisObj"_s).desc()}),
        duplicates(u"byDatZadanky"_s, {key(u"DatZadanky"_s), key(u"CisObj"_s)}),
        duplicates(u"byDatZadankyDes"_s, {key(u"DatZadanky"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byDatVyst"_s, {key(u"DatVyst"_s), key(u"CisObj"_s)}),
        duplicates(u"byDatVystDes"_s, {key(u"DatVyst"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byKdyPrezkum"_s, {key(u"KdyPrezkum"_s), key(u"CisObj"_s)}),
        duplicates(u"byKdyPrezkumDes"_s, {key(u"KdyPrezkum"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byDatOdesl"_s, {key(u"DatOdesl"_s), key(u"CisObj"_s)}),
        duplicates(u"byDatOdeslDes"_s, {key(u"DatOdesl"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byPlnitOd"_s, {key(u"PlnitOd"_s), key(u"CisObj"_s)}),
        duplicates(u"byPlnitOdDes"_s, {key(u"PlnitOd"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byPlnitDo"_s, {key(u"PlnitDo"_s), key(u"CisObj"_s)}),
        duplicates(u"byPlnitDoDes"_s, {key(u"PlnitDo"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byDatKon"_s, {key(u"DatKon"_s), key(u"CisObj"_s)}),
        duplicates(u"byDatKonDes"_s, {key(u"DatKon"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byTermin"_s, {key(u"Termin"_s), key(u"CisObj"_s)}),
        duplicates(u"byTerminDes"_s, {key(u"Termin"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"bySchvalitDo"_s, {key(u"SchvalitDo"_s), key(u"CisObj"_s)}),
        duplicates(u"bySchvalitDoDes"_s, {key(u"SchvalitDo"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byKdyDleVzoru"_s, {key(u"KdyDleVzoru"_s), key(u"CisObj"_s)}),
        duplicates(u"byKdyDleVzoruDes"_s, {key(u"KdyDleVzoru"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byPlanDatumDodani"_s, {key(u"PlanDatumDodani"_s), key(u"CisObj"_s)}),
        duplicates(u"byPlanDatumDodaniDes"_s, {key(u"PlanDatumDodani"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byDatumPrij"_s, {key(u"DatumPrij"_s), key(u"CisObj"_s)}),
        duplicates(u"byDatumPrijDes"_s, {key(u"DatumPrij"_s).desc(), key(u"CisObj"_s)}),
        duplicates(u"byPCisObj"_s, {key(u"PCisObj"_s).bin()}),
    };
    return t;
}

// Rows hang on ObjH through CisObj, which is a plain word32 here because the number has already
// been assigned by the header. The header therefore has to be inserted first.
TableDef tableObjR()
{
    TableDef t;
    t.name = u"ObjR"_s;
    t.description = u"Purchase order row (material, quantity, price, received)."_s;
    // The four required fields, CisObj, Por, KodMat and Mnozstvi, have no default, so an insert
    // must supply them. The received side (MnozPrij, KcPrij, CMPrij, DatPrij) is optional and can
    // stay empty until goods arrive. The status flags repeat names from the header but are stored
    // per row, so setting one on ObjH does not by itself change the rows.
    t.fields = {
        word32(u"CisObj"_s).required(),
        word16(u"Por"_s).required(),
        boolean(u"JeNeskl"_s).def(false),
        str(u"KodMat"_s, 40).required(),
        str(u"NazevMat"_s, 100),
        str(u"DodKod"_s, 30),
        str(u"DodNazev"_s, 100),
        str(u"Jednotka"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Jednotka")),
        floating(u"Mnozstvi"_s).required(),
        currency(u"NabCenaKc"_s),
        currency(u"NabCenaCM"_s),
        date(u"Termin"_s),
        floating(u"MnozPrij"_s),
        currency(u"KcPrij"_s),
        currency(u"CMPrij"_s),
        dateTime(u"DatPrij"_s),
        word32(u"CDokl"_s),
        memo(u"Popis"_s),
        boolean(u"JeStorno"_s).def(false),
        boolean(u"JeKon"_s).def(false),
        boolean(u"JeSchvRizeni"_s).def(false),
        boolean(u"JeSchvaleno"_s).def(false),
        boolean(u"JeZamitnuto"_s).def(false),
        str(u"Ucet"_s, 10),
    };
    // Por has to be unique only within its order: (15, 1) and (16, 1) can coexist, a second (15,
    // 1) cannot. With CisObj leading, the same index also returns the rows of one order together
    // and in Por order.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisObj"_s), key(u"Por"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s)}),
    };
    return t;
}

// Stores the name, a note and the path of a file, not its content; there is no field for the data
// itself.
TableDef tableDokumentyObj()
{
    TableDef t;
    t.name = u"DokumentyObj"_s;
    t.description = u"File attached to a purchase order."_s;
    t.fields = {
        integer(u"CisObj"_s),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    // CisObj may repeat, since an order can have several files. No unique index is declared, so
    // the same file can be entered twice for one order.
    t.indices = {
        duplicates(u"byCisObj"_s, {key(u"CisObj"_s)}),
    };
    return t;
}

// Holds what was decided on one order, whereas PostSchObj holds the chain set up for a whole
// series. SchUis, PoradiRozh, JePlatny, JeHlavni and ZastupZaUIS have the same types in both
// tables, and the three flags and numbers should be kept alike so that a value from one fits the
// other.
TableDef tableSchvalObj()
{
    TableDef t;
    t.name = u"SchvalObj"_s;
    t.description =
        u"Approval decisions on orders: approver, order in the chain, decision type, when, note."_s;
    // A row inserted with the defaults has JeSchv and JeNeschv both false, which means undecided,
    // and JeAktRozh false as well. Each outcome has its own flag and its own time (KdySchv,
    // KdyNeschv), and the schema does not tie them together, so a writer sets the pair in one
    // step. KdoVyst is a number here, although the field of the same name in ObjH is text, so the
    // two cannot be joined.
    t.fields = {
        word32(u"IDobj"_s).required(),
        word32(u"KdoVyst"_s).required(),
        dateTime(u"KdyVyst"_s).required(),
        dateTime(u"DoKdySchv"_s).required(),
        int16(u"SchUis"_s),
        dateTime(u"KdySchv"_s),
        dateTime(u"KdyNeschv"_s),
        memo(u"Duvod"_s),
        str(u"TypRozh"_s, 5),
        boolean(u"JeSchv"_s).def(false),
        boolean(u"JeNeschv"_s).def(false),
        byte(u"PoradiRozh"_s),
        boolean(u"JeAktRozh"_s).def(false),
        boolean(u"JePlatny"_s).def(true),
        boolean(u"JeHlavni"_s).def(true),
        int16(u"ZastupZaUIS"_s),
    };
    // byIDobj allows one row per approver and order. In bySchUisToDecide the four flags stand
    // before IDobj on purpose: a query that fixes approver and flags, say (12, false, false, true,
    // true), meets one unbroken run already sorted by order. With IDobj placed earlier, the
    // matching rows would be scattered among the decided ones. A query that leaves out one of the
    // flags loses that sorting.
    t.indices = {
        unique(u"byIDobj"_s, {key(u"IDobj"_s), key(u"SchUis"_s)}),
        duplicates(u"byPoradiRozh"_s, {key(u"IDobj"_s), key(u"PoradiRozh"_s), key(u"SchUis"_s)}),
        // One approver's rows by order (the personal overview).
        duplicates(u"bySchUis"_s, {key(u"SchUis"_s), key(u"IDobj"_s)}),
        // The approval queue: one approver's rows to decide now, by order, so
        // its page holds only queue rows and reads no other row of his.
        duplicates(u"bySchUisToDecide"_s,
                   {key(u"SchUis"_s), key(u"JeSchv"_s), key(u"JeNeschv"_s), key(u"JeAktRozh"_s),
                    key(u"JePlatny"_s), key(u"IDobj"_s)}),
    };
    return t;
}

namespace {

// Start of the purchasing chain: PoptH and ObjH both have a CisPozad field to point back to the
// request they came from. It is optional in both, so an enquiry or an order can also exist without
// a request.
TableDef tablePozadH()
{
    TableDef t;
    t.name = u"PozadH"_s;
    t.description = u"Purchase request headers; PozadR holds their rows."_s;
    // Progress is kept as pairs of a flag and a time, such as Objednano with ObjednanoDate. The
    // flags default to false and the times have no default, so a new request reads as not yet
    // handled. Code that sets a flag has to write the time as well, as the definition does not
    // link the two.
    t.fields = {
        autoInc(u"CisPozad"_s),
        str(u"KdoVyst"_s, 30),
        int16(u"KdoVystKodUis"_s),
        dateTime(u"DatVyst"_s),
        memo(u"TxtPred"_s),
        memo(u"TxtPo"_s),
        memo(u"ZvlPozn"_s),
        str(u"TypObj"_s, 12),
        currency(u"KcPrum"_s),
        date(u"DoKdyOdp"_s),
        date(u"Termin"_s),
        str(u"Zkratka"_s, 20),
        boolean(u"JeUkonceno"_s).def(false),
        str(u"TypOperace"_s, 10),
        str(u"Zabezpeceni"_s, 25),
        str(u"EvidCislo"_s, 15),
        str(u"NaklStred"_s, 10),
        word32(u"PorHlas"_s),
        boolean(u"Zpracovano"_s).def(false),
        dateTime(u"ZpracovanoDate"_s),
        boolean(u"POBJvystaveno"_s).def(false),
        dateTime(u"POBJvystavenoDate"_s),
        boolean(u"Objednano"_s).def(false),
        dateTime(u"ObjednanoDate"_s),
        dateTime(u"UkoncenoDate"_s),
        dateTime(u"PredpokladTermin"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisPozad"_s)}),
    };
    // Ties PozadR to the header through the child's byDefault index, whose leading part is
    // CisPozad. Table, index and field are given as strings, so renaming one of them in
    // tablePozadR without changing it here would leave the cascade pointing at nothing.
    t.cascades = {
        cascadeDeleteOnly(u"PozadR"_s, u"byDefault"_s, {u"CisPozad"_s}),
    };
    return t;
}

// Rows carry their own issued, ordered and finished flags besides those of PozadH, so one request
// can be partly ordered: row 1 may have Objednano set while row 2 still waits.
TableDef tablePozadR()
{
    TableDef t;
    t.name = u"PozadR"_s;
    t.description =
        u"Purchase request rows: material, quantity, the dates of order issued, ordered and finished."_s;
    // Por is a single byte here, against word16 in ObjR, so a request has at most 256 distinct row
    // numbers. PredpokladTermin is a date without time, while PozadH keeps a date with time under
    // the same name, so the two are best compared by day.
    t.fields = {
        word32(u"CisPozad"_s).required(),
        byte(u"Por"_s),
        boolean(u"JeNeskl"_s).def(false),
        str(u"KodMat"_s, 40).required(),
        floating(u"Mnozstvi"_s).required(),
        date(u"Termin"_s),
        memo(u"Popis"_s),
        str(u"NazevMat"_s, 100),
        str(u"Jednotka"_s, 10),
        boolean(u"POBJvystaveno"_s).def(false).alsoOnChange(),
        dateTime(u"POBJvystavenoDate"_s),
        boolean(u"Objednano"_s).def(false),
        dateTime(u"ObjednanoDate"_s),
        boolean(u"JeUkonceno"_s).def(false),
        dateTime(u"UkoncenoDate"_s),
        date(u"PredpokladTermin"_s),
    };
    // The row number is unique within its request, and the leading CisPozad is what lets the
    // cascade in tablePozadH find the rows of one header.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisPozad"_s), key(u"Por"_s)}),
    };
    return t;
}

// Same layout as DokumentyObj, keyed by the request number; a width changed in one of the three
// document tables should be changed in the others if paths and names are to pass between them.
TableDef tableDokumentyPozad()
{
    TableDef t;
    t.name = u"DokumentyPozad"_s;
    t.description = u"File attached to a purchase request."_s;
    t.fields = {
        integer(u"CisPozad"_s),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    t.indices = {
        duplicates(u"byCisPozad"_s, {key(u"CisPozad"_s)}),
    };
    return t;
}

// Typ is 10 characters and Zabezpeceni 25, the same widths as TypOperace and Zabezpeceni in the
// request, enquiry and order headers. Widening a code here alone would yield values that those
// headers have no room for.
TableDef tableCisTypOpePozad()
{
    TableDef t;
    t.name = u"CisTypOpePozad"_s;
    t.description = u"Code list of operation types of purchase requests (department, securing)."_s;
    t.fields = {
        str(u"Typ"_s, 10),
        str(u"Nazev"_s, 100),
        str(u"Oddeleni"_s, 20),
        str(u"Zabezpeceni"_s, 25),
    };
    // The index speeds up the lookup by Typ but does not make it unique, so a reader has to be
    // ready for more than one row per code.
    t.indices = {
        duplicates(u"byTyp"_s, {key(u"Typ"_s)}),
    };
    return t;
}

// One enquiry can address up to five partners, held in numbered columns (Partner1 to Partner5 with
// name, payment terms and transport) and not in a child table. A sixth partner would need a new
// column in each of the four groups.
TableDef tablePoptH()
{
    TableDef t;
    t.name = u"PoptH"_s;
    t.description = u"Enquiry headers; PoptR holds their rows per partner."_s;
    // Partner is required even though the numbered partner columns exist, so filling Partner1
    // alone is not enough for an insert. CisObj and the CisPopt field of ObjH point at each other;
    // both numbers come from autoInc fields, so whichever row is inserted first gets its link
    // filled in by a later update.
    t.fields = {
        autoInc(u"CisPopt"_s),
        word32(u"CisPozad"_s),
        word32(u"CisObj"_s),
        word32(u"Partner"_s).required(),
        str(u"PlatebPodm"_s, 50),
        str(u"CisZadanky"_s, 20),
        date(u"DatZadanky"_s),
        str(u"KdoVyst"_s, 30),
        dateTime(u"DatVyst"_s),
        str(u"telVyst1"_s, 20),
        str(u"telVyst2"_s, 20),
        str(u"KdoPrezkum"_s, 35),
        date(u"KdyPrezkum"_s),
        str(u"tePrezkum1"_s, 20),
        str(u"tePrezkum2"_s, 20),
        dateTime(u"DatOdesl"_s),
        str(u"FormOdesl"_s, 20),
        date(u"PlnitOd"_s),
        date(u"PlnitDo"_s),
        memo(u"TxtPred"_s),
        memo(u"TxtPo"_s),
        memo(u"ZvlPozn"_s),
        boolean(u"JeKon"_s).def(false),
        dateTime(u"DatKon"_s),
        str(u"TypObj"_s, 12),
        date(u"Termin"_s),
        currency(u"KcPrum"_s),
        currency(u"KcNab"_s),
        currency(u"CMnab"_s),
        boolean(u"JeCenaCM"_s).def(false),
        str(u"Mena"_s, 3),
        floating(u"NabKurz"_s, 4),
        date(u"DoKdyOdp"_s),
        date(u"NabidkaKdy"_s),
        currency(u"NabidkaKc"_s),
        currency(u"NabidkaCM"_s),
        str(u"Zapsal"_s, 15),
        str(u"Zkratka"_s, 20),
        str(u"Smlouva"_s, 20),
        str(u"TypOperace"_s, 10),
        str(u"Zabezpeceni"_s, 25),
        str(u"EvidCislo"_s, 15),
        str(u"NaklStred"_s, 10),
        str(u"MailVyst"_s, 80),
        str(u"Projekt"_s, 7),
        byte(u"PocetPartner"_s),
        str(u"PlatebPodmP1"_s, 50),
        str(u"PlatebPodmP2"_s, 50),
        str(u"PlatebPodmP3"_s, 50),
        str(u"PlatebPodmP4"_s, 50),
        str(u"PlatebPodmP5"_s, 50),
        word32(u"Partner1"_s),
        word32(u"Partner2"_s),
        word32(u"Partner3"_s),
        word32(u"Partner4"_s),
        word32(u"Partner5"_s),
        str(u"NazevPartner1"_s, 80),
        str(u"NazevPartner2"_s, 80),
        str(u"NazevPartner3"_s, 80),
        str(u"NazevPartner4"_s, 80),
        str(u"NazevPartner5"_s, 80),
        str(u"DopravaP1"_s, 5),
        str(u"DopravaP2"_s, 5),
        str(u"DopravaP3"_s, 5),
        str(u"DopravaP4"_s, 5),
        str(u"DopravaP5"_s, 5),
    };
    // byCisPozad lists the enquiries of one request grouped by partner. It allows duplicates, so
    // the same partner can be asked twice for one request.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisPopt"_s)}),
        duplicates(u"byCisPozad"_s, {key(u"CisPozad"_s), key(u"Partner"_s)}),
        duplicates(u"byProjekt"_s, {key(u"Projekt"_s)}),
    };
    // Works as in PozadH: the rows are reached through the byDefault index of PoptR, which starts
    // with CisPopt, so that key part has to stay in front.
    t.cascades = {
        cascadeDeleteOnly(u"PoptR"_s, u"byDefault"_s, {u"CisPopt"_s}),
    };
    return t;
}

// The rows of all partners of an enquiry share this table and are told apart by Partner, which is
// optional.
TableDef tablePoptR()
{
    TableDef t;
    t.name = u"PoptR"_s;
    t.description = u"Enquiry row (material, quantity, offered price)."_s;
    // Por is one byte and counts across the whole enquiry, not per partner. When five partners
    // each have their own rows, they share 256 values, which leaves about 51 rows for each.
    t.fields = {
        word32(u"CisPopt"_s).required(),
        byte(u"Por"_s).required(),
        boolean(u"JeNeskl"_s).def(false),
        str(u"KodMat"_s, 40).required(),
        str(u"NazevMat"_s, 100),
        str(u"DodKod"_s, 30),
        str(u"DodNazev"_s, 100),
        str(u"Jednotka"_s, 10),
        floating(u"Mnozstvi"_s).required(),
        currency(u"NabCenaKc"_s),
        currency(u"NabCenaCM"_s),
        date(u"Termin"_s),
        memo(u"Popis"_s),
        word32(u"Partner"_s),
    };
    // The unique key leaves Partner out, so partner 11 and partner 12 quoting the same material
    // need different Por values, for example 1 and 2. byKodMat sorts CisPopt downwards: for a
    // material found in enquiries 3 and 8 it returns 8 first, which puts the latest offer on top.
    // byPartner gathers one partner's rows within an enquiry by material.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisPopt"_s), key(u"Por"_s)}),
        duplicates(u"byKodMat"_s, {key(u"KodMat"_s).bin(), key(u"CisPopt"_s).desc()}),
        duplicates(u"byPartner"_s, {key(u"CisPopt"_s), key(u"Partner"_s), key(u"KodMat"_s).bin()}),
    };
    return t;
}

// Same layout as the other two document tables, with the enquiry number as the link.
TableDef tableDokumentyPopt()
{
    TableDef t;
    t.name = u"DokumentyPopt"_s;
    t.description = u"File attached to an enquiry."_s;
    t.fields = {
        integer(u"CisPopt"_s),
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
    };
    t.indices = {
        duplicates(u"byCisPopt"_s, {key(u"CisPopt"_s)}),
    };
    return t;
}

// Has the fields of ObjH in the same order, but CisObj is a plain word32: the copy must keep the
// number of the original, and an autoInc field would assign its own. Captions are left out here,
// as they are defined on ObjH.
TableDef tableObjHz()
{
    TableDef t;
    t.name = u"ObjHz"_s;
    t.description = u"Copy of an order header taken when approval is requested."_s;
    t.fields = {
        word32(u"CisObj"_s),
        word32(u"SklDokH"_s),
        str(u"PCisObj"_s, 20),
        word32(u"CisPopt"_s),
        word32(u"CisPozad"_s),
        word32(u"Partner"_s).required(),
        str(u"Nazev"_s, 80),
        str(u"Ulice"_s, 30),
        str(u"Mesto"_s, 30),
        str(u"PSC"_s, 10),
        str(u"Zeme"_s, 20),
        str(u"ICO"_s, 15),
        str(u"Tel"_s, 30),
        str(u"Mail"_s, 80),
        str(u"PlatebPodm"_s, 50),
        str(u"CisZadanky"_s, 20),
        date(u"DatZadanky"_s),
        str(u"KdoVyst"_s, 30),
        dateTime(u"DatVyst"_s),
        str(u"telVyst1"_s, 20),
        str(u"telVyst2"_s, 20),
        str(u"MailVyst"_s, 80),
        str(u"KdoPrezkum"_s, 35),
        date(u"KdyPrezkum"_s),
        str(u"tePrezkum1"_s, 20),
        str(u"tePrezkum2"_s, 20),
        dateTime(u"DatOdesl"_s),
        str(u"FormOdesl"_s, 20),
        date(u"PlnitOd"_s),
        date(u"PlnitDo"_s),
        memo(u"TxtPred"_s),
        memo(u"TxtPo"_s),
        memo(u"ZvlPozn"_s),
        boolean(u"JeKon"_s).def(false),
        dateTime(u"DatKon"_s),
        str(u"TypObj"_s, 12),
        date(u"Termin"_s),
        currency(u"KcPrum"_s),
        currency(u"KcNab"_s),
        currency(u"CMnab"_s),
        boolean(u"JeCenaCM"_s).def(false),
        str(u"Mena"_s, 3),
        floating(u"NabKurz"_s, 4),
        currency(u"KcPrij"_s),
        currency(u"CMprijm"_s),
        str(u"Zapsal"_s, 15),
        str(u"Zkratka"_s, 20),
        str(u"KontOsoba"_s, 30),
        word32(u"PorHlas"_s),
        str(u"EvidCislo"_s, 15),
        str(u"NaklStred"_s, 10),
        int16(u"ZapsalKodUis"_s),
        boolean(u"JeSchvRizeni"_s).def(false),
        boolean(u"JeSchvaleno"_s).def(false),
        boolean(u"JeZamitnuto"_s).def(false),
        word32(u"IDradyObj"_s),
        dateTime(u"SchvalitDo"_s),
        currency(u"SchvalenoKc"_s),
        boolean(u"JeOdeslano"_s).def(false),
        word32(u"PorPoh"_s),
        boolean(u"JeFakt"_s).def(false),
        str(u"Doprava"_s, 5),
        str(u"Smlouva"_s, 20),
        word16(u"CisDavkyE"_s).def(0),
        str(u"TypOperace"_s, 10),
        str(u"Zabezpeceni"_s, 25),
        str(u"FazeReseniObj"_s, 2),
        str(u"NazevMat"_s, 255),
        str(u"ICF"_s, 15),
        str(u"Priorita"_s, 7),
        str(u"Skupina"_s, 7),
        str(u"Projekt"_s, 7),
        str(u"KdoOdesl"_s, 30),
        str(u"KdoKon"_s, 30),
        boolean(u"JeStorno"_s).def(false),
        str(u"KdoStorno"_s, 30),
        str(u"FilePath"_s, 255),
        boolean(u"JeVzor"_s).def(false),
        dateTime(u"KdyDleVzoru"_s),
        currency(u"KcFakt"_s),
        str(u"SeznamICF"_s, 100),
        boolean(u"JeCastFakt"_s).def(false),
        boolean(u"JeDohad"_s).def(false),
        currency(u"KcDohad"_s),
        int16(u"PocFakt"_s),
        str(u"PCisZak"_s, 20),
        date(u"PlanDatumDodani"_s),
        date(u"DatumPrij"_s),
    };
    // One copy fits per order number. If approval is requested again for order 15, the earlier
    // copy has to be updated or removed before a new one can be inserted. The search indices of
    // ObjH are not repeated, so this table is meant to be read by CisObj.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisObj"_s)}),
    };
    return t;
}

// Follows ObjR in field names and order, so a field added there has to be added here for the copy
// to carry it.
TableDef tableObjRz()
{
    TableDef t;
    t.name = u"ObjRz"_s;
    t.description = u"Copy of order rows taken with ObjHz."_s;
    t.fields = {
        word32(u"CisObj"_s).required(),
        word16(u"Por"_s).required(),
        boolean(u"JeNeskl"_s).def(false),
        str(u"KodMat"_s, 40).required(),
        str(u"NazevMat"_s, 40),
        str(u"DodKod"_s, 30),
        str(u"DodNazev"_s, 100),
        str(u"Jednotka"_s, 10),
        floating(u"Mnozstvi"_s).required(),
        currency(u"NabCenaKc"_s),
        currency(u"NabCenaCM"_s),
        date(u"Termin"_s),
        floating(u"MnozPrij"_s),
        currency(u"KcPrij"_s),
        currency(u"CMPrij"_s),
        dateTime(u"DatPrij"_s),
        word32(u"CDokl"_s),
        memo(u"Popis"_s),
        boolean(u"JeStorno"_s).def(false),
        boolean(u"JeKon"_s).def(false),
        boolean(u"JeSchvRizeni"_s).def(false),
        boolean(u"JeSchvaleno"_s).def(false),
        boolean(u"JeZamitnuto"_s).def(false),
        str(u"Ucet"_s, 10),
    };
    // Same key as ObjR, so a copied row keeps its CisObj and Por and can be matched one to one
    // with the live row. As with ObjHz, there is room for a single copy of each order.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisObj"_s), key(u"Por"_s)}),
    };
    return t;
}

// TypObj has the width of the TypObj field in the request, enquiry and order headers, 12
// characters, and should keep it.
TableDef tableTypyOBJ()
{
    TableDef t;
    t.name = u"TypyOBJ"_s;
    t.description = u"Order types (number format)."_s;
    t.fields = {
        str(u"TypObj"_s, 12).required(),
        str(u"NazevTypObj"_s, 40).required(),
        memo(u"PopisTypObj"_s),
        str(u"FormatCisla"_s, 20),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypObj"_s).ss()}),
    };
    return t;
}

// Its ID is what IDradyObj refers to in ObjH, UisRadyObj, PostSchObj and ObjBudget, so a series
// still in use cannot be given a new ID without updating those tables. JeNeaktivni lets a series
// be retired while its row stays in place for old orders.
TableDef tableRadyObj()
{
    TableDef t;
    t.name = u"RadyObj"_s;
    t.description = u"Order number series with numbering formula, cost centre and amount limits."_s;
    // The pattern consists of a text, a date and a number, each with a switch (Je...) and a
    // position (Por...), and two separators. With the defaults the parts stand in positions 1, 2
    // and 3 as Obj, RRRR and 1, so joined with the slashes they read Obj/RRRR/1. The positions are
    // independent fields, so the schema does not stop two parts from taking the same one. PCisObj
    // in ObjH takes 20 characters, which limits how long a finished number may be.
    t.fields = {
        autoInc(u"ID"_s),
        str(u"Nazev"_s, 50).required(),
        str(u"Stredisko"_s, 10),
        currency(u"MinKc"_s),
        currency(u"MaxKc"_s),
        word16(u"DalsiIntCis"_s).def(1),
        memo(u"Popis"_s),
        word16(u"IDcisRady"_s),
        str(u"VzorText"_s, 9).def(u"Obj"_s),
        str(u"VzorDatum"_s, 8).def(u"RRRR"_s),
        word16(u"VzorCisObj"_s).def(1),
        boolean(u"JeText"_s).def(true),
        boolean(u"JeDatum"_s).def(true),
        boolean(u"JeCisObj"_s).def(true),
        byte(u"PorText"_s).def(1),
        byte(u"PorDatum"_s).def(2),
        byte(u"PorCisObj"_s).def(3),
        str(u"Oddelovac1"_s, 1).def(u"/"_s),
        str(u"Oddelovac2"_s, 1).def(u"/"_s),
        str(u"Vzorec"_s, 20),
        boolean(u"VzorCisObjNuly"_s).def(false),
        byte(u"VzorCisObjMist"_s).def(5),
        boolean(u"JeNeaktivni"_s).def(false),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

// Every right defaults to false, JePlatny included, so a new row grants nothing until flags are
// set. This differs from PostSchObj, where JePlatny and JeHlavni start as true.
TableDef tableUisRadyObj()
{
    TableDef t;
    t.name = u"UisRadyObj"_s;
    t.description = u"User's rights in an order series."_s;
    t.fields = {
        word32(u"IDradyObj"_s).required(),
        int16(u"Uzivatel"_s).required(),
        boolean(u"JeVyst"_s).def(false),
        boolean(u"JeOdesPoSchv"_s).def(false),
        boolean(u"JeUprPoSchv"_s).def(false),
        boolean(u"JePlatny"_s).def(false),
        boolean(u"JeHlavni"_s).def(false),
        boolean(u"JeUkonObj"_s).def(false),
        boolean(u"JeZapFakt"_s).def(false),
        boolean(u"JeStorno"_s).def(false),
        // The user this stand-by row is in force for while deputising.
        int16(u"ZastupZaUIS"_s),
    };
    // A user has one row per series. Deputising is therefore recorded on that row through
    // ZastupZaUIS; a second row for user 12 in series 5 would be rejected.
    t.indices = {
        unique(u"byIDradyObj"_s, {key(u"IDradyObj"_s), key(u"Uzivatel"_s)}),
    };
    return t;
}

// Describes who decides for a series and in which order; the decisions on single orders are kept
// in SchvalObj.
TableDef tablePostSchObj()
{
    TableDef t;
    t.name = u"PostSchObj"_s;
    t.description =
        u"Approval chain of an order series: approver, order of decision, valid and main flags, deputy."_s;
    // PoradiRozh is required but has a default, so an insert that omits it puts the approver in
    // position 1.
    t.fields = {
        word32(u"IDradyObj"_s).required(),
        int16(u"SchUis"_s).required(),
        str(u"Popis"_s, 50),
        byte(u"PoradiRozh"_s).required().def(1),
        boolean(u"JePlatny"_s).def(true),
        boolean(u"JeHlavni"_s).def(true),
        int16(u"ZastupZaUIS"_s),
    };
    // The position is not part of the key: approvers 7 and 9 can both stand in position 1 of a
    // series, but approver 7 cannot appear in it twice. Code that walks the chain has to allow for
    // several rows in one position.
    t.indices = {
        unique(u"byIDradyObj"_s, {key(u"IDradyObj"_s), key(u"SchUis"_s)}),
    };
    return t;
}

// Typ matches the 5 characters of TypRozh in SchvalObj. JeSchv tells whether the type counts as
// approval, and it defaults to false, so an approving type has to be marked explicitly.
TableDef tableCisTypRozh()
{
    TableDef t;
    t.name = u"CisTypRozh"_s;
    t.description = u"Code list of approval decision types (approving or not)."_s;
    t.fields = {
        str(u"Typ"_s, 5).required(),
        str(u"Popis"_s, 50).required(),
        boolean(u"JeSchv"_s).def(false),
    };
    // Leading with JeSchv splits the list into two blocks, each sorted by Typ, so a choice of
    // approving or of other types reads one block. The index does not make Typ unique.
    t.indices = {
        duplicates(u"byJeSchv"_s, {key(u"JeSchv"_s), key(u"Typ"_s).ss()}),
    };
    return t;
}

// FazeRes has the 2 characters of the FazeReseniObj field in ObjH. The flag is spelled jeKon with
// a small first letter, unlike JeKon in the other tables, and has to be written that way where
// names are compared by case.
TableDef tableFazeReseniObj()
{
    TableDef t;
    t.name = u"FazeReseniObj"_s;
    t.description = u"Code list of order resolution phases."_s;
    t.fields = {
        str(u"FazeRes"_s, 2),
        str(u"NazevFazeRes"_s, 50),
        boolean(u"jeKon"_s).def(false),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"FazeRes"_s)}),
    };
    return t;
}

// Od and Do bound the range, and a series can have several rows, one for each start date.
TableDef tableObjBudget()
{
    TableDef t;
    t.name = u"ObjBudget"_s;
    t.description = u"Budget of an order series for a date range."_s;
    t.fields = {
        word32(u"IDradyObj"_s),
        date(u"Od"_s),
        date(u"Do"_s),
        currency(u"Budget"_s),
    };
    // Sorting by Od lets the budget for a day be found as the row with the latest start not after
    // it. With starts on 1 January and 1 July, 15 August leads to the July row, and Do must then
    // be checked to see whether the range still covers that day. Do is outside the key, so keeping
    // ranges from overlapping is up to the code that writes them.
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDradyObj"_s), key(u"Od"_s)}),
    };
    return t;
}

// Ucet has the same width as Ucet in ObjR, 10 characters.
TableDef tableObjUcty()
{
    TableDef t;
    t.name = u"ObjUcty"_s;
    t.description = u"Code list of accounts per cost centre (orders)."_s;
    t.fields = {
        str(u"Ucet"_s, 10).required(),
        str(u"Nazev"_s, 50),
        str(u"Stredisko"_s, 10),
    };
    // An account may be listed once for each cost centre, so a lookup by Ucet alone can return
    // several rows; Stredisko is needed to get a single one.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Ucet"_s), key(u"Stredisko"_s)}),
    };
    return t;
}

// Prior supplies the Priorita field of ObjH and ObjHz, and both sides are 7 characters wide.
TableDef tableCisObjPriority()
{
    TableDef t;
    t.name = u"CisObjPriority"_s;
    t.description = u"Code list of order priorities."_s;
    t.fields = {
        str(u"Prior"_s, 7),
        str(u"Nazev"_s, 30),
        memo(u"Popis"_s),
    };
    t.indices = {
        unique(u"byPrior"_s, {key(u"Prior"_s)}),
    };
    return t;
}

// The 7 characters of Projekt are also the width used in PoptH, ObjH and ObjHz.
TableDef tableCisObjProjekty()
{
    TableDef t;
    t.name = u"CisObjProjekty"_s;
    t.description = u"Code list of order projects."_s;
    t.fields = {
        str(u"Projekt"_s, 7),
        str(u"Nazev"_s, 30),
        memo(u"Popis"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"Projekt"_s)}),
    };
    return t;
}

// Skup corresponds to Skupina in the order header, also 7 characters; the names differ, so a join
// has to spell out both.
TableDef tableCisObjSkupiny()
{
    TableDef t;
    t.name = u"CisObjSkupiny"_s;
    t.description = u"Code list of order groups."_s;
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

// Typ is 5 characters, as are Doprava in ObjH and DopravaP1 to DopravaP5 in PoptH, so a wider code
// would have to be widened in all of them.
TableDef tableCisDoprava()
{
    TableDef t;
    t.name = u"CisDoprava"_s;
    t.description = u"Code list of transport methods of orders."_s;
    t.fields = {
        str(u"Typ"_s, 5).required().desc(QT_TRANSLATE_NOOP("schema", "Typ")),
        str(u"Nazev"_s, 50).required().desc(QT_TRANSLATE_NOOP("schema", "Název způsobu dopravy")),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s).nl()}),
    };
    return t;
}

} // namespace

// The place where a table joins the purchasing set: a definition that is not pushed here is not in
// the returned list, even if its function exists. Each call builds the definitions anew, so a
// caller can change its vector without affecting a later call.
std::vector<TableDef> purchasingTables()
{
    std::vector<TableDef> tables;
    // Matches the 25 push_back calls below and spares the vector from reallocating. It is not a
    // limit: a 26th table would still be added correctly, only with one more reallocation until
    // the number is raised.
    tables.reserve(25);
    // The order runs from requests through enquiries and orders to approval and code lists, with
    // each header ahead of its rows. Keeping new tables in their group preserves that sequence for
    // code that walks the list.
    tables.push_back(tablePozadH());
    tables.push_back(tablePozadR());
    tables.push_back(tableDokumentyPozad());
    tables.push_back(tableCisTypOpePozad());
    tables.push_back(tablePoptH());
    tables.push_back(tablePoptR());
    tables.push_back(tableDokumentyPopt());
    tables.push_back(tableObjH());
    tables.push_back(tableObjR());
    tables.push_back(tableObjHz());
    tables.push_back(tableObjRz());
    tables.push_back(tableDokumentyObj());
    tables.push_back(tableTypyOBJ());
    tables.push_back(tableRadyObj());
    tables.push_back(tableUisRadyObj());
    tables.push_back(tablePostSchObj());
    tables.push_back(tableSchvalObj());
    tables.push_back(tableCisTypRozh());
    tables.push_back(tableFazeReseniObj());
    tables.push_back(tableObjBudget());
    tables.push_back(tableObjUcty());
    tables.push_back(tableCisObjPriority());
    tables.push_back(tableCisObjProjekty());
    tables.push_back(tableCisObjSkupiny());
    tables.push_back(tableCisDoprava());
    return tables;
}

} // namespace core::schema::tables
