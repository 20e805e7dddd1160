/*
 * Describes the database tables for user accounts, roles, access rights, password history and
 * login state as TableDef values. Each builder fills a fresh TableDef with a name, a description,
 * fields and, in nearly every case, indices, and returns it by value, so the builders share no
 * state and can run in any order. usersTables calls them all and gives the caller one list. Tables
 * refer to each other by equal values only, mostly the int16 user code, because no builder
 * declares a link; a change to the type or width of such a column has to be repeated in every
 * table that carries it.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/ArchiveSources.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: users, rights and logins.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

// Stands outside the unnamed namespace, unlike the other builders here, so it has external linkage
// and another source file can build the same definition. A change to its columns therefore reaches
// such callers as well as the list made by usersTables.
TableDef tableLogin()
{
    TableDef t;
    t.name = u"Login"_s;
    t.description = u"Login log: user, from, to, counts of reports, maintenance and plan items."_s;
    // The row carries its own Jmeno next to the user code, so the log can be read and sorted by
    // name without looking up the account. Hlaseni, Udrzba and Plan are yes/no columns that start
    // as false.
    t.fields = {
        int16(u"UIS"_s),
        str(u"Jmeno"_s, 30),
        dateTime(u"Od"_s),
        dateTime(u"Do"_s),
        boolean(u"Hlaseni"_s).def(false),
        boolean(u"Udrzba"_s).def(false),
        boolean(u"Plan"_s).def(false),
        memo(u"Pozn"_s),
    };
    // The unique key pairs the user with the start time, so one user can have many logins but not
    // two with the same Od value. The other two indices serve reading by time and by name, each
    // using the other column to order equal entries.
    t.indices = {
        unique(u"byDefault"_s, {key(u"UIS"_s), key(u"Od"_s)}),
        duplicates(u"byOd"_s, {key(u"Od"_s), key(u"Jmeno"_s)}),
        duplicates(u"byJmeno"_s, {key(u"Jmeno"_s), key(u"Od"_s)}),
    };
    return t;
}

namespace {

// Builds the account table whose KODUIS value the rights, parameter and history tables repeat.
// Besides the login data it keeps the role in TypUIS, which selects a row of Rights, and six
// report filters, FiltrHlas to FiltrHlas6, of which the first has no number.
TableDef tableUis()
{
    TableDef t;
    t.name = u"Uis"_s;
    t.description =
        u"User accounts (key KODUIS): login name, full name, password, role, personal number, domain."_s;
    // QT_TRANSLATE_NOOP returns its text unchanged and only marks it for the Qt translation tools
    // under the context "schema". The Czech source text is thus the lookup key: rewording it
    // detaches existing translations. TypUIS defaults to 2, which the role list in Rights gives as
    // "údržbář", so an account made from defaults gets neither the administrator role (0) nor the
    // foreman role (1).
    t.fields = {
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele")),
        str(u"JMENOUIS"_s, 15).required().desc(QT_TRANSLATE_NOOP("schema", "Jméno uživatele")),
        str(u"CELEJMENO"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Celé jméno")),
        str(u"HESLO"_s, 128).desc(QT_TRANSLATE_NOOP("schema", "Heslo")), // a salted password hash
        str(u"HesloKon"_s, 128)
            .desc(QT_TRANSLATE_NOOP("schema", "Kontrola hesla")), // a salted password hash
        byte(u"TypUIS"_s).def(2),
        boolean(u"Prihlasen"_s).def(false),
        dateTime(u"Od"_s),
        boolean(u"ReadOnly"_s).def(false),
        word32(u"OsCis"_s),
        boolean(u"JeObjNaSchv"_s).def(false),
        boolean(u"JeObjNaOdes"_s).def(false),
        boolean(u"VratitHlas"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "právo na vrácení hlášení")),
        str(u"Tel"_s, 15),
        memo(u"FiltrHlas"_s).desc(QT_TRANSLATE_NOOP("schema", "Filtr na vyřízení")),
        memo(u"FiltrHlas2"_s).desc(QT_TRANSLATE_NOOP("schema", "Filtr na převzetí")),
        boolean(u"DoubleUIS"_s).def(false),
        str(u"Domena"_s, 255),
        boolean(u"JeWinVzor"_s).def(false),
        str(u"Group"_s, 10),
        memo(u"FiltrHlas3"_s).desc(QT_TRANSLATE_NOOP("schema", "Filtr na upozornění")),
        date(u"DatZmenHesla"_s),
        boolean(u"Blokace"_s).def(false),
        dateTime(u"Zapsano"_s),
        memo(u"FiltrHlas4"_s),
        memo(u"FiltrHlas5"_s),
        boolean(u"JeMobi"_s).def(false),
        memo(u"FiltrHlas6"_s),
        str(u"RFID"_s, 255),
    };
    // Both the code and the login name are unique, so either one identifies an account. Full name,
    // personal number and group may repeat; two people called the same can both have accounts as
    // long as their login names differ. byGroup adds the login name, which puts the members of a
    // group in name order.
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"KODUIS"_s)}),
        unique(u"ByJmeno"_s, {key(u"JMENOUIS"_s).ss()}),
        duplicates(u"byCeleJmeno"_s, {key(u"CELEJMENO"_s).ss()}),
        duplicates(u"byOsCis"_s, {key(u"OsCis"_s)}),
        duplicates(u"byGroup"_s, {key(u"Group"_s), key(u"JMENOUIS"_s)}),
    };
    return t;
}

// Builds the wide settings table with one row per user. It mixes personal preferences, default
// paths and codes, tab visibility and toolbar settings, so a new per-user option becomes another
// column here rather than another row.
TableDef tableUisParam()
{
    TableDef t;
    t.name = u"UisParam"_s;
    t.description = u"Per-user parameters and tab rights."_s;
    // Set explicitly because this table does not use the block size a new TableDef starts with;
    // here it is 8 KiB. MenuRights and StrojeRights also set their own sizes, and the remaining
    // builders leave the member alone.
    t.blockSize = 8192;
    // Defaults decide what a user sees before changing anything. Every ts column starts as true,
    // so a row made from defaults has all of those tabs enabled, and a tab is taken away by
    // storing false. Text defaults must fit their column: "BMP" and "RGB" fill their three
    // characters exactly, so a four-letter format name would need a wider field. The AppColor
    // value has three equal bytes, E4 or 228, which is a light grey whichever order red and blue
    // are read in. The keys F2 to F12 have paired proc and popis columns, eleven of each.
    t.fields = {
        int16(u"KodUIS"_s),
        boolean(u"Upozorneni1"_s).def(false),
        boolean(u"Upozorneni2"_s).def(false),
        byte(u"PrepocetNakl"_s).def(2),
        byte(u"TiskHotUdr"_s).def(3),
        boolean(u"FixHotUdr"_s).def(true),
        dateTime(u"DatumOd"_s),
        dateTime(u"DatumDo"_s),
        boolean(u"PlanOdstavek"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Plánovat odstávky při plánu na kartě stroje")),
        boolean(u"ZavritDialogPlan"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema",
                                    "Autom.zavřít DialogPlan a otevřít frmPlan po sjetí plánu")),
        boolean(u"ZobrHlaseniPlan"_s)
            .def(true)
            .desc(QT_TRANSLATE_NOOP("schema",
                                    "Zobrazit hlášení o chybách v údržbách po sjetí plánu")),
        byte(u"ExpSpotreby"_s)
            .def(3)
            .desc(QT_TRANSLATE_NOOP("schema", "Exportovat spotřebu materiálu do Excelu")),
        boolean(u"KontrKonzPlan"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Kontrola konzistence plánu")),
        boolean(u"Hlaseni"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Zobrazit hlášení při startu")),
        dateTime(u"PoslProhlHlas"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Poslední prohlídka hlášení")),
        boolean(u"HesloMax"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Při maximalizaci chtít zadání hesla")),
        str(u"Tel1"_s, 20),
        str(u"Tel2"_s, 20),
        str(u"Mail"_s, 80),
        str(u"ImplOsOpr"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Osobní kód opravy")),
        str(u"Mobil"_s, 20).def(u"+420"_s).desc(QT_TRANSLATE_NOOP("schema", "Mobil")),
        str(u"Operator"_s, 17),
        str(u"RegJmeno"_s, 30)
            .desc(QT_TRANSLATE_NOOP("schema", "Registr.jméno pro Vodaf. a TM SMS")),
        boolean(u"ZasilatSMS"_s).def(false),
        word16(u"RefHlasInt"_s)
            .def(1)
            .desc(QT_TRANSLATE_NOOP("schema", "Interval pro refresh Hlášení")),
        str(u"PrintToFilePath"_s, 255),
        word32(u"IDradyObjzHlas"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "Řada obj. při vystavení z Hlášení")),
        str(u"TypResHlasObj"_s, 10)
            .desc(QT_TRANSLATE_NOOP("schema", "Typ řešení po vystavení Obj. z Hlášení")),
        str(u"SMSbrana"_s, 30),
        boolean(u"KontrZal"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "osobní nastavení kotroly zálohování")),
        integer(u"AppColor"_s).def(colour(0xE4E4E4)),
        boolean(u"JeRefHlas"_s).def(true).desc(QT_TRANSLATE_NOOP("schema", "Aut.refresh hlášení")),
        boolean(u"OsobniPlan"_s).def(false).desc(QT_TRANSLATE_NOOP("schema", "Osobní plán")),
        str(u"FazeReseniObjKon"_s, 2),
        str(u"UcetOprav"_s, 8),
        boolean(u"tsDetail"_s).def(true),
        boolean(u"tsSeznam"_s).def(true),
        boolean(u"tsDoplnky"_s).def(true),
        boolean(u"tsExt"_s).def(true),
        boolean(u"tsNestup"_s).def(true),
        boolean(u"tsOpravy"_s).def(true),
        boolean(u"tsDiag"_s).def(true),
        boolean(u"tsHlaseni"_s).def(true),
        boolean(u"tsPlan"_s).def(true),
        boolean(u"tsUdrzby"_s).def(true),
        boolean(u"tsMTBF"_s).def(true),
        boolean(u"tsDily"_s).def(true),
        boolean(u"tsPartneri"_s).def(true),
        boolean(u"tsDokumenty"_s).def(true),
        boolean(u"tsFoto"_s).def(true),
        boolean(u"ExtFDotazRozpis"_s).def(true),
        boolean(u"ExtFDotazZmena"_s).def(true),
        boolean(u"ExtFDotazDopln"_s).def(true),
        boolean(u"ZobrTiskSest"_s).def(false),
        str(u"PrtScPath"_s, 255).def(u"C:"_s),
        str(u"Prefix"_s, 10).def(u"PrtSc"_s),
        str(u"CteckaPath"_s, 255),
        boolean(u"CteckaDelete"_s).def(true),
        boolean(u"TiskSklDokl"_s).def(true),
        str(u"DocPath"_s, 255),
        str(u"SkladOdPrevod"_s, 10),
        str(u"SkladKamPrevod"_s, 10),
        str(u"DrPprevod"_s, 6),
        str(u"SkladKamPrijem"_s, 10),
        str(u"DrPprijem"_s, 6),
        str(u"OsPrevodPath"_s, 255),
        str(u"OsPrijemPath"_s, 255),
        boolean(u"JeOsbStart"_s).def(false),
        byte(u"F2proc"_s),
        byte(u"F3proc"_s),
        byte(u"F4proc"_s),
        byte(u"F5proc"_s),
        byte(u"F6proc"_s),
        byte(u"F7proc"_s),
        byte(u"F8proc"_s),
        byte(u"F9proc"_s),
        byte(u"F10proc"_s),
        byte(u"F11proc"_s),
        byte(u"F12proc"_s),
        str(u"F2popis"_s, 50),
        str(u"F3popis"_s, 50),
        str(u"F4popis"_s, 50),
        str(u"F5popis"_s, 50),
        str(u"F6popis"_s, 50),
        str(u"F7popis"_s, 50),
        str(u"F8popis"_s, 50),
        str(u"F9popis"_s, 50),
        str(u"F10popis"_s, 50),
        str(u"F11popis"_s, 50),
        str(u"F12popis"_s, 50),
        boolean(u"OsPrijemDel"_s).def(false),
        boolean(u"OsPrevodDel"_s).def(false),
        dateTime(u"DatVer"_s),
        boolean(u"LzeNulCenyPrij"_s).def(false),
        boolean(u"JeUpozorNulCenyPrij"_s).def(false),
        str(u"WebcamPath"_s, 255),
        boolean(u"DotazUdrMat"_s).def(false),
        boolean(u"MonoPrijemka"_s).def(false),
        word16(u"AutoMinim"_s),
        word32(u"IDradyZAKzHlas"_s),
        str(u"TypResHlasZak"_s, 10),
        boolean(u"Reminder"_s).def(false),
        boolean(u"JeZmKlav"_s).def(false),
        boolean(u"CteckaClipboard"_s).def(false),
        str(u"CestaHlasImpRuc"_s, 255),
        boolean(u"OsSklad"_s).def(true),
        boolean(u"RefreshHlasEnd"_s).def(true),
        boolean(u"JeUpozorCasUdr"_s).def(false),
        boolean(u"JeUpozorProfsPracUdr"_s).def(false),
        boolean(u"JeUpozorCasPracUdr"_s).def(false),
        boolean(u"NullUdrMat"_s).def(false),
        date(u"ExpProstojDat"_s),
        str(u"ExpProstojPath"_s, 255),
        time(u"ExpProstojCas1"_s),
        time(u"ExpProstojCas2"_s),
        boolean(u"StrojeRights"_s).def(false),
        boolean(u"MatCis"_s).def(false),
        boolean(u"DialogHlas"_s).def(true),
        boolean(u"DialogPlan"_s).def(true),
        boolean(u"JeSnimacEnter"_s).def(true),
        str(u"DruhUdrProAutFEXTNR"_s, 25),
        boolean(u"ImpFEFTNHobj"_s).def(false),
        boolean(u"JeCisObjDoTextuMailu"_s).def(true),
        boolean(u"JeTextHlasDoObjZhlas"_s).def(true),
        str(u"ShortDateFormat"_s, 20).def(u"dd.mm.yyyy"_s),
        boolean(u"PoznSkladTamsen"_s).def(false),
        boolean(u"HlasPopupMenu"_s).def(false),
        byte(u"UISzamek"_s).def(0),
        boolean(u"VyberViceHlavnichSkladu"_s).def(false),
        int16(u"TWAINresolution"_s).def(300),
        str(u"TWAINfile"_s, 3).def(u"BMP"_s),
        str(u"TWAINtype"_s, 3).def(u"RGB"_s),
        str(u"TWAINtemp"_s, 255),
        boolean(u"TWAINparam"_s).def(true),
        boolean(u"tsBOZP"_s).def(true),
        str(u"DrPvydej"_s, 6),
        boolean(u"MultiMonitor"_s).def(false),
        boolean(u"ZadankySklad"_s).def(false),
        str(u"tbStroje"_s, 4),
        str(u"tbHlaseni"_s, 4),
        str(u"tbNaklStred"_s, 4),
        str(u"tbBodyOdst"_s, 4),
        str(u"tbUmisteni"_s, 4),
        str(u"tbPlanovani"_s, 4),
        str(u"tbUdrzba"_s, 4),
        str(u"tbPracovnici"_s, 4),
        str(u"tbPosta"_s, 4),
        str(u"tbOsobniOprava"_s, 4),
        str(u"tbObj"_s, 4),
        str(u"tbSklad"_s, 4),
        str(u"tbOsobniMenu"_s, 4),
        str(u"tbZmenaHesla"_s, 4),
        str(u"tbDateCalc"_s, 4),
        str(u"tbDoc"_s, 4),
        str(u"tbInfoTabule"_s, 4),
        str(u"tbSMS"_s, 4),
        str(u"tbSep1"_s, 5),
        str(u"tbKonec"_s, 4),
        boolean(u"JvColorButton1"_s).def(true),
        boolean(u"WinTrayIcon"_s).def(true),
        boolean(u"WinNotification"_s).def(true),
        byte(u"MenuFont"_s).def(9),
        boolean(u"NaplnitMnePrac"_s).def(false).alsoOnChange(),
        boolean(u"ManazPrehled"_s).def(false).alsoOnChange(),
        str(u"tbInfoTabuleProc"_s, 63),
        str(u"tbDocProc"_s, 63),
        str(u"tbDateCalcProc"_s, 63),
        str(u"tbZmenaHeslaProc"_s, 63),
        str(u"tbOsobniMenuProc"_s, 63),
        str(u"TabsUdr"_s, 8),
        graphic(u"Podpis"_s),
        boolean(u"NoNxFeatures"_s).def(false).alsoOnChange(),
    };
    // The key is the user code alone, which is what limits the table to a single settings row per
    // user. Code that saves settings for a user who already has a row must update it, as a second
    // insert would break the key.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUIS"_s)}),
    };
    return t;
}

// Builds the role table: rights belong to a role, not to a person, so changing one row affects
// every account whose TypUIS holds that value. Rights for a single user are kept in the other
// tables, such as MenuRights and StrojeRights.
TableDef tableRights()
{
    TableDef t;
    t.name = u"Rights"_s;
    t.description =
        u"Rights of a user role (key TYPUIS) as yes/no columns per area and permission."_s;
    // Defaults differ from column to column, so a new role is neither empty nor full: mniTisky
    // starts as true, for example, while mniSklad starts as false. Check the default when adding a
    // permission, since it decides what a role has before anyone edits it. VystSklDokl names no
    // default, so its starting value is not set here.
    t.fields = {
        byte(u"TYPUIS"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "0-správce, 1-mistr, 2-údržbář, 3-ostaní")),
        str(u"Nazev"_s, 20),
        boolean(u"mniBodyOds"_s).def(false),
        boolean(u"mniNaklStred"_s).def(false),
        boolean(u"mniStroje"_s).def(false),
        boolean(u"mniPlanovani"_s).def(false),
        boolean(u"mniUdrzba"_s).def(false),
        boolean(u"mniDiag"_s).def(false),
        boolean(u"mniPracovnici"_s).def(false),
        boolean(u"mniPartneri"_s).def(false),
        boolean(u"mniSklad"_s).def(false),
        boolean(u"mniPosta"_s).def(false),
        boolean(u"mniTisky"_s).def(true),
        boolean(u"mniServis"_s).def(false),
        boolean(u"mniUmisteni"_s).def(false),
        boolean(u"VyriditHlas"_s).def(false),
        boolean(u"Archivace"_s).def(false),
        boolean(u"mniObj"_s).def(false),
        boolean(u"PrevzitHlas"_s).def(false),
        boolean(u"MenitBRC"_s).def(false),
        boolean(u"PartneriZapis"_s).def(true),
        boolean(u"Zamek"_s).def(false),
        boolean(u"HlasZapOpr"_s)
            .def(true)
            .desc(QT_TRANSLATE_NOOP("schema", "Zápis opravy z hlášení")),
        boolean(u"mniZakazky"_s).def(false),
        boolean(u"SpoustetPlan"_s).def(true),
        boolean(u"FiltrPlan"_s).def(true),
        boolean(u"ExportObj"_s).def(false),
        boolean(u"PlanOdstavek"_s).def(false),
        boolean(u"ChangeCalPlan"_s).def(true),
        boolean(u"SeznamPrihlUIS"_s).def(false),
        boolean(u"OpravaDoPlan"_s).def(true),
        boolean(u"PlanLidi"_s).def(false),
        boolean(u"PlanNasaz"_s).def(false),
        boolean(u"Inventura"_s).def(false),
        boolean(u"InventuraIni"_s).def(false),
        boolean(u"EditEWO"_s).def(false),
        boolean(u"EditHlas"_s).def(false),
        boolean(u"EditUdrMat"_s).def(false),
        boolean(u"PlanNasazZodpOsoba"_s).def(false),
        boolean(u"EditReminder"_s).def(false),
        boolean(u"EditMatSkup"_s).def(false),
        boolean(u"mniInfoTabule"_s).def(true),
        boolean(u"MUZ"_s).def(false),
        boolean(u"UdrZamykat"_s).def(false),
        boolean(u"UdrOdemykat"_s).def(false),
        boolean(u"EditMatCis"_s).def(true),
        boolean(u"EWOcheckbox"_s).def(false),
        boolean(u"PresunHier"_s).def(false),
        boolean(u"DeleteDoc"_s).def(true),
        boolean(u"VystSklDokl"_s),
        boolean(u"EditTemplate"_s).def(true).alsoOnChange(),
        boolean(u"SkrytNaklady"_s).def(false).alsoOnChange(),
    };
    // One row per role number. The TYPUIS byte has the same type as TypUIS in Uis, and the two
    // must stay alike for an account's role to find its row.
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"TYPUIS"_s)}),
    };
    return t;
}

// Builds the per-user layer of menu rights, stored as one row per menu item instead of one column
// per area as in Rights. A new menu item therefore needs new rows but no change of the schema.
TableDef tableMenuRights()
{
    TableDef t;
    t.name = u"MenuRights"_s;
    t.description = u"Per-user rights to main-menu items: user, item name, caption, enabled."_s;
    t.blockSize = 16384;
    // Enable starts as true, so a row added without a value for it permits the item; blocking
    // needs an explicit false. Item identifies the menu entry, while Caption is the text shown for
    // it and can change separately.
    t.fields = {
        int16(u"UIS"_s),
        str(u"Item"_s, 63),
        boolean(u"Enable"_s).def(true),
        str(u"Caption"_s, 100),
    };
    // None of these indices is unique, so the table accepts two rows for the same user and item,
    // and code that adds rights has to look for an existing row first. The first two hold the same
    // columns in opposite order: one lists the items of a user, the other the users of an item.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"UIS"_s), key(u"Item"_s)}),
        duplicates(u"byItem"_s, {key(u"Item"_s), key(u"UIS"_s)}),
        duplicates(u"byCaption"_s, {key(u"UIS"_s), key(u"Caption"_s).nl()}),
    };
    return t;
}

// Builds a plain pairing of machine and user. There is no yes/no column, so the presence of a row
// is the permission, and taking the right away means deleting the row. SkladRights, PracRights and
// DrUdrRights work the same way.
TableDef tableStrojeRights()
{
    TableDef t;
    t.name = u"StrojeRights"_s;
    t.description = u"Users allowed to see a machine."_s;
    t.blockSize = 32768;
    // The "#V220" ending belongs to the source text, so for translation this is a different entry
    // from the "Kód uživatele" used in Uis. Both need their own translation.
    t.fields = {
        str(u"EvidCisloStroje"_s, 15),
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
    };
    // The unique key stops the same permission from being stored twice and serves the question of
    // who may see a machine. The second index starts with the user, for the reverse question of
    // which machines a user may see.
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"EvidCisloStroje"_s).cs(), key(u"KODUIS"_s)}),
        duplicates(u"byKodUIS"_s, {key(u"KODUIS"_s), key(u"EvidCisloStroje"_s).ss()}),
    };
    return t;
}

// Pairs a store with a user, again with the row itself as the permission. Unlike in StrojeRights,
// neither column is marked as required.
TableDef tableSkladRights()
{
    TableDef t;
    t.name = u"SkladRights"_s;
    t.description = u"Users allowed to work with a store."_s;
    t.fields = {
        str(u"CisSklad"_s, 10),
        int16(u"KodUIS"_s),
    };
    // A user can have rows for several stores and a store rows for several users; only the exact
    // pair must not repeat.
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisSklad"_s).ss(), key(u"KodUIS"_s)}),
        duplicates(u"byKODUIS"_s, {key(u"KodUIS"_s), key(u"CisSklad"_s).ss()}),
    };
    return t;
}

// Pairs a worker with a user who may see that worker. The two numbers mean different things:
// OsobniCislo is a worker's personal number, of the same word32 type as OsCis in Uis, while KODUIS
// is the account code.
TableDef tablePracRights()
{
    TableDef t;
    t.name = u"PracRights"_s;
    t.description = u"Users allowed to see a worker."_s;
    t.fields = {
        word32(u"OsobniCislo"_s),
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
    };
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"OsobniCislo"_s), key(u"KODUIS"_s)}),
        duplicates(u"byKODUIS"_s, {key(u"KODUIS"_s), key(u"OsobniCislo"_s)}),
    };
    return t;
}

// Pairs a maintenance kind with a user. It has the same columns as DrUdrAdmin but is a separate
// list, so being allowed to work with a kind and administering it are recorded independently.
TableDef tableDrUdrRights()
{
    TableDef t;
    t.name = u"DrUdrRights"_s;
    t.description = u"Users allowed to work with a maintenance kind."_s;
    t.fields = {
        str(u"IDprof"_s, 25),
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
    };
    // The only index starts with the maintenance kind. Finding the users of a kind can use it
    // directly, whereas a search by user alone has no index here that begins with KODUIS.
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"IDprof"_s).cs(), key(u"KODUIS"_s)}),
    };
    return t;
}

// Keeps the administrators of a maintenance kind. One kind can have several, and one user can
// administer several kinds; the unique pair merely prevents repeats.
TableDef tableDrUdrAdmin()
{
    TableDef t;
    t.name = u"DrUdrAdmin"_s;
    t.description = u"Administrators (users) of a maintenance kind."_s;
    t.fields = {
        str(u"IDprof"_s, 25),
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"IDprof"_s), key(u"KODUIS"_s)}),
    };
    return t;
}

// Builds the table that limits visibility by filter text, where the pairing tables above list
// single records. One row holds separate filters for machines, maintenance, plan and workers.
TableDef tableUiStRightFiltry()
{
    TableDef t;
    t.name = u"UiStRightFiltry"_s;
    t.description = u"Per-user visibility filters (machines, maintenance, plan, workers)."_s;
    // The two flags sit beside the filters in each row, so comparison settings can differ between
    // rows. From the defaults a row ignores letter case and has NoPartialCompare switched off.
    t.fields = {
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
        memo(u"Filtr"_s),
        boolean(u"CaseInsensitive"_s).def(true),
        boolean(u"NoPartialCompare"_s).def(false),
        memo(u"FiltrUdr"_s),
        int16(u"Cis"_s),
        memo(u"FiltrPlan"_s),
        memo(u"FiltrPrac"_s),
    };
    // The index allows repeats, so one user can have several filter rows. Code that reads the
    // filters must be ready for more than one, and must not take the user code as the identity of
    // a row.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"KODUIS"_s)}),
    };
    return t;
}

// Builds the password history. Each row holds a hash, so a new password can be checked against
// earlier ones only by hashing it with the stored salt, not by comparing plain text.
TableDef tablePswUis()
{
    TableDef t;
    t.name = u"PswUis"_s;
    t.description = u"Earlier passwords of a user, numbered."_s;
    // Por is an 8-bit number, so a signed value ends at 127; a numbering that only counts up has
    // to stay below that. The Heslo width equals that of HESLO in Uis, which lets a hash move here
    // unshortened.
    t.fields = {
        int16(u"UIS"_s), int8(u"Por"_s), str(u"Heslo"_s, 128), // a salted password hash
    };
    // On a key, desc() takes no text and means descending order, unlike desc() on a field, which
    // sets the description. For a user with entries 1, 2 and 3 the index yields 3, 2, 1, so the
    // highest number is reached first.
    t.indices = {
        unique(u"byDefault"_s, {key(u"UIS"_s), key(u"Por"_s).desc()}),
        duplicates(u"byUIS"_s, {key(u"UIS"_s)}),
    };
    return t;
}

// Builds the list of group codes with their names. Typ is 10 characters wide, the same as Group in
// Uis.
TableDef tableCisUisGroup()
{
    TableDef t;
    t.name = u"CisUisGroup"_s;
    t.description = u"Code list of user groups."_s;
    t.fields = {
        str(u"Typ"_s, 10),
        str(u"Nazev"_s, 100),
    };
    // The index is not unique, so the same code can appear in more than one row, and a lookup by
    // Typ may return several names.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"Typ"_s)}),
    };
    return t;
}

// Builds the heading of a notification group: its code and a description. The members are in
// UISgroupR, which repeats the UISgr code at the same width of 15, so a renamed group needs its
// member rows changed too.
TableDef tableUISgroupH()
{
    TableDef t;
    t.name = u"UISgroupH"_s;
    t.description = u"Notification user group."_s;
    t.fields = {
        str(u"UISgr"_s, 15).required(),
        str(u"Popis"_s, 50),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"UISgr"_s)}),
    };
    return t;
}

// Builds the member rows that belong to a heading in UISgroupH. No link between the two is
// declared here, so deleting a heading does not by itself remove its members.
TableDef tableUISgroupR()
{
    TableDef t;
    t.name = u"UISgroupR"_s;
    t.description = u"Member of a notification user group."_s;
    // Only the group code is marked as required. Position, user code and mail address are each
    // optional, so code that sends to a group has to cope with a member that lacks some of them.
    t.fields = {
        str(u"UISgr"_s, 15).required(),
        str(u"Pozice"_s, 15),
        int16(u"KodUIS"_s),
        str(u"Mail"_s, 80),
    };
    // The position is part of the key, so the same user may appear twice in one group under two
    // positions; only the full combination must be unique.
    t.indices = {
        unique(u"byDefault"_s, {key(u"UISgr"_s), key(u"Pozice"_s), key(u"KodUIS"_s)}),
    };
    return t;
}

// Builds the assignment of users to positions, with a mail address for each assignment. That
// address is separate from Mail in UisParam, so changing one leaves the other as it was.
TableDef tableUISposition()
{
    TableDef t;
    t.name = u"UISposition"_s;
    t.description = u"User position (function) with mail."_s;
    t.fields = {
        str(u"Pozice"_s, 15).required(),
        str(u"Popis"_s, 60),
        int16(u"KodUIS"_s).required(),
        str(u"Mail"_s, 80),
    };
    // A position can be held by several users and a user can hold several positions, because only
    // the pair is unique.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Pozice"_s), key(u"KodUIS"_s)}),
    };
    return t;
}

// Links users to departments by a code of at most two characters. Both columns are required, since
// a row with one of them missing would link nothing.
TableDef tableUISoddeleni()
{
    TableDef t;
    t.name = u"UISoddeleni"_s;
    t.description = u"Department of a user."_s;
    t.fields = {
        int16(u"KodUIS"_s).required(),
        str(u"Oddeleni"_s, 2).required(),
    };
    // The department is part of the key, so user 7 can have one row for "01" and another for "02",
    // but not two for "01".
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUIS"_s), key(u"Oddeleni"_s).bin()}),
    };
    return t;
}

// Builds a list with one row per user that shows who is logged in. The name and the Prihlasen flag
// also exist as columns in Uis, so the two tables hold separate copies that do not follow each
// other by themselves.
TableDef tableZamky()
{
    TableDef t;
    t.name = u"Zamky"_s;
    t.description = u"Logged users (user code, full name, logged-in flag)."_s;
    t.fields = {
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
        str(u"CELEJMENO"_s, 30).desc(QT_TRANSLATE_NOOP("schema", "Celé jméno")),
        boolean(u"Prihlasen"_s).def(false),
    };
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"KODUIS"_s)}),
    };
    return t;
}

// Builds the table for the lock on the whole program. It stores the code, login and full name of
// the person who locked it, so the holder can be shown without reading Uis.
TableDef tableZamekG()
{
    TableDef t;
    t.name = u"ZamekG"_s;
    t.description =
        u"The global program lock, one row: who locked (code, login, full name), when, until when, the lock flag and its password."_s;
    // The name columns have the widths of their sources in Uis, 15 for the login and 30 for the
    // full name. KdyZamknuto is a full date and time, but DoKdy is text of five characters:
    // "16:30" would fill it, and a date with a year would not fit.
    t.fields = {
        boolean(u"JeZamek"_s).def(false),
        str(u"Heslo"_s, 128), // a salted password hash
        int16(u"KdoZamkKod"_s),
        str(u"KdoZamkJmeno"_s, 15),
        str(u"KdoZamkCeleJmeno"_s, 30),
        dateTime(u"KdyZamknuto"_s),
        str(u"DoKdy"_s, 5),
    };
    // This key rejects a second row for the same login name but accepts rows for different ones.
    // The single row therefore depends on the code that writes the lock, not on the index.
    t.indices = {
        unique(u"byJemoUIS"_s, {key(u"KdoZamkJmeno"_s).ss()}),
    };
    return t;
}

// Builds accounts for operators, kept apart from Uis although the column names match. A KODUIS
// value here is not tied to the user with the same code there.
TableDef tableOperatori()
{
    TableDef t;
    t.name = u"Operatori"_s;
    t.description = u"Operator accounts (code, full name, password) for failure-report entry."_s;
    t.fields = {
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele #V220")),
        str(u"CELEJMENO"_s, 30).required().desc(QT_TRANSLATE_NOOP("schema", "Celé jméno")),
        str(u"HESLO"_s, 128).desc(QT_TRANSLATE_NOOP("schema", "Heslo")), // a salted password hash
    };
    // The key covers code and name together, so code 5 may occur with two different names. A
    // lookup by code alone can return more than one operator.
    t.indices = {
        unique(u"byDefault"_s, {key(u"KODUIS"_s), key(u"CELEJMENO"_s)}),
    };
    return t;
}

// Stores what is needed to check a QR login without keeping the token. A scanned token has to be
// hashed and compared with TokenHash, and a lost label cannot be printed again from this row; it
// takes a new token.
TableDef tableUisQrLogin()
{
    TableDef t;
    t.name = u"UisQrLogin"_s;
    t.description =
        u"The login token of a user's QR label: its SHA-256 digest, never the token, and when the label was made."_s;
    // A SHA-256 digest has 32 bytes, which is 64 characters when written in hexadecimal, so
    // TokenHash fits it exactly with no room for a prefix or separators.
    t.fields = {
        int16(u"KODUIS"_s).required().desc(QT_TRANSLATE_NOOP("schema", "Kód uživatele")),
        str(u"TokenHash"_s, 64),
        dateTime(u"Vydano"_s),
    };
    // One row per user means one valid label at a time: storing the digest of a new label in the
    // row displaces the old one, which then no longer matches.
    t.indices = {
        unique(u"FF$PRIMARY"_s, {key(u"KODUIS"_s)}),
    };
    return t;
}

// The one table here with no indices, so its rows have no key that the schema enforces. The
// running number PC comes from an auto-increment field and tells the records apart.
TableDef tableTestRus()
{
    TableDef t;
    t.name = u"TestRus"_s;
    t.description =
        u"Record of a connection test: user, IP address, running number, creation time."_s;
    t.fields = {
        int16(u"KodUIS"_s),
        str(u"IP"_s, 30),
        autoInc(u"PC"_s),
        dateTime(u"CasZalozeni"_s),
    };
    return t;
}

} // namespace

// Builds the list anew on every call, so a caller may change its copy freely. The builders in the
// unnamed namespace can be reached only from this file, so a new table becomes part of the result
// only once it is added here.
std::vector<TableDef> usersTables()
{
    std::vector<TableDef> tables;
    // Matches the 22 push_back calls below and only saves reallocations. If a table is added and
    // this number stays, the vector still grows correctly.
    tables.reserve(22);
    tables.push_back(tableUis());
    tables.push_back(tableUisParam());
    tables.push_back(tableRights());
    tables.push_back(tableMenuRights());
    tables.push_back(tableStrojeRights());
    tables.push_back(tableSkladRights());
    tables.push_back(tablePracRights());
    tables.push_back(tableDrUdrRights());
    tables.push_back(tableDrUdrAdmin());
    tables.push_back(tableUiStRightFiltry());
    tables.push_back(tablePswUis());
    tables.push_back(tableCisUisGroup());
    tables.push_back(tableUISgroupH());
    tables.push_back(tableUISgroupR());
    tables.push_back(tableUISposition());
    tables.push_back(tableUISoddeleni());
    tables.push_back(tableLogin());
    tables.push_back(tableZamky());
    tables.push_back(tableZamekG());
    tables.push_back(tableOperatori());
    tables.push_back(tableTestRus());
    // Comes last although its builder is defined before the one for TestRus; the order of the
    // result follows these calls, not the order of the definitions.
    tables.push_back(tableUisQrLogin());
    return tables;
}

} // namespace core::schema::tables
