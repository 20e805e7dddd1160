/*
 * Builds the definitions of the settings tables in memory and hands them out as one vector; no
 * database is opened here. A private function per table fills a local TableDef with name,
 * description, fields and, for the last four tables, an index, then returns it by value.
 * settingsTables calls these functions in turn and collects the results. The functions share no
 * state and none reads another's result, so links between tables, such as a switch in Param for
 * data kept elsewhere, exist only by column name and matching width.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: settings.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// The widest table here: a single row in which each setting is a column of its own, so a new
// setting means a new entry in the field list rather than a new row. It also holds the on/off
// switches for areas whose details are in other tables, such as LDAP for LDAPauth and Ludrow for
// LUDROWparam, and these are separate from the values stored there.
TableDef tableParam()
{
    TableDef t;
    // The name is the table's identity for whatever looks it up, and so are the column names
    // below. Changing one gives a different table or column, not a new label.
    t.name = u"Param"_s;
    // Descriptions of tables are plain literals, while the column texts passed to desc() go
    // through QT_TRANSLATE_NOOP. That macro leaves the text unchanged but lets lupdate collect it
    // under the context "schema". Since translations are found by the source text, editing a
    // desc() string, even by one letter, detaches it from the translations made for it.
    t.description =
        u"The global settings, one row: company data and logo, the installation code AdrKod, the schema version, module and feature switches, numbering counters, colours, timer jobs, and the settings of imports, exports and outside links."_s;
    // Set for this table alone; the other tables here keep the value a new TableDef starts with.
    // The row is wide: its sixteen text columns of 250 or 255 characters can by themselves hold 14
    // x 255 + 2 x 250 = 4070 characters.
    t.blockSize = 8192;
    // Related columns are tied by name, not by position. PocUdrKal1 to 5 (1, 2, 3, 5, 10) go with
    // ColUdrKal1 to 5, so number 4 pairs the value 5 with colour(0xFF0000). Many colours have a
    // partner with an added F, often far down the list: ColHlaNev has ColHlaNevF, but ColPlanGrid1
    // has ColPlanGridF1. SpustAutoPlan and SpustAutoInv each come with a V time and a UIS column
    // that have no default, so switching the flag on in a fresh row leaves those two still to be
    // filled. MaxFileSize is text of three characters, so 999 is its largest whole number.
    t.fields = {
        str(u"Nazev"_s, 100),
        str(u"Ulice"_s, 50),
        str(u"POBox"_s, 20),
        str(u"PSC"_s, 6),
        str(u"Mesto"_s, 30),
        str(u"KodZeme"_s, 2),
        str(u"Telefon"_s, 20),
        str(u"Fax"_s, 20),
        str(u"Cesta"_s, 250),
        str(u"ICO"_s, 8),
        graphic(u"Logo"_s),
        word16(u"VarovatDniPred"_s),
        str(u"AdrKod"_s, 6),
        str(u"Verze"_s, 6),
        dateTime(u"DatVer"_s),
        word16(u"PlanovatDnu"_s),
        dateTime(u"DatumPlan"_s),
        dateTime(u"DatumImport"_s),
        integer(u"CisSkladDokl"_s).def(1),
        boolean(u"PovolMinusStav"_s).def(true),
        str(u"ImplDruhPohybu"_s, 6),
        boolean(u"AutoVydej"_s).def(false),
        boolean(u"JeVydejSAP"_s).def(false),
        str(u"ImplDrPohSAP"_s, 3),
        str(u"ImplNSSAP"_s, 10),
        str(u"ImplSkladSAP"_s, 40),
        boolean(u"JePohNastrVSzDavky"_s).def(true),
        str(u"KodStavS"_s, 4),
        str(u"KodStavV"_s, 4),
        boolean(u"ImpDiagPellar"_s).def(false),
        byte(u"PocUdrKal1"_s).def(1),
        byte(u"PocUdrKal2"_s).def(2),
        byte(u"PocUdrKal3"_s).def(3),
        byte(u"PocUdrKal4"_s).def(5),
        byte(u"PocUdrKal5"_s).def(10),
        integer(u"ColUdrKal1"_s).def(colour(0xFFFF00)),
        integer(u"ColUdrKal2"_s).def(colour(0x00FF00)),
        integer(u"ColUdrKal3"_s).def(colour(0xFF00FF)),
        integer(u"ColUdrKal4"_s).def(colour(0xFF0000)),
        integer(u"ColUdrKal5"_s).def(colour(0x800000)),
        boolean(u"ZalPo"_s).def(false),
        boolean(u"ZalUt"_s).def(false),
        boolean(u"ZalSt"_s).def(false),
        boolean(u"ZalCt"_s).def(false),
        boolean(u"ZalPa"_s).def(false),
        boolean(u"ZalSo"_s).def(false),
        boolean(u"ZalNe"_s).def(false),
        boolean(u"KontrZal"_s).def(false),
        str(u"CestaZal"_s, 255),
        boolean(u"JeTransPlan"_s).def(false),
        boolean(u"SpustAutoPlan"_s).def(false),
        time(u"SpustAutoPlanV"_s),
        int16(u"SpustAutoPlanUIS"_s),
        dateTime(u"DatTransPlan"_s),
        str(u"KdoTransPlan"_s, 30),
        boolean(u"JeTransZUdr"_s).def(false),
        boolean(u"JeTransSklP"_s).def(false),
        word16(u"RefHlasInt"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "interval v min. pro refresh hlášení")),
        boolean(u"ImpDiagTilbern"_s).def(false),
        word16(u"NewCisDavkyE"_s)
            .def(1)
            .desc(QT_TRANSLATE_NOOP("schema", "eíslo dávky exportu skladu")),
        word32(u"PosuvCisSklDokl"_s).def(0).desc(QT_TRANSLATE_NOOP("schema", "Posun pro axaptu")),
        boolean(u"JeFiltrPrac"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Práva na pracovníky?")),
        boolean(u"PoslatMailObj"_s).def(true),
        str(u"Printer"_s, 250).desc(QT_TRANSLATE_NOOP("schema", "Sítová tiskárna")),
        boolean(u"AutoTiskHlas"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Tisknout nová hlášení")),
        boolean(u"NadlimitFoto"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Umoznit ulozeni nadlimitni Foto ke strojum")),
        boolean(u"JeVydejzMatCis"_s)
            .def(false)
            .desc(QT_TRANSLATE_NOOP("schema", "Výdejka z MatCis")),
        integer(u"ColPlanGrid1"_s)
            .def(colour(0xF56B76))
            .desc(QT_TRANSLATE_NOOP("schema", "barva pro prošlé údržby")),
        integer(u"ColPlanGrid2"_s)
            .def(colour(0xA4FFA4))
            .desc(QT_TRANSLATE_NOOP("schema", "barva pro poípravu")),
        integer(u"ColPlanGrid3"_s)
            .def(colour(0xFFFF00))
            .desc(QT_TRANSLATE_NOOP("schema", "barva pro toleranci")),
        integer(u"ColHlaNev"_s).def(colour(0xFF0000)),
        integer(u"ColHlaOds"_s).def(colour(0xFFFF00)),
        integer(u"ColHlaVyr"_s).def(colour(0x00FF00)),
        str(u"Currency"_s, 3).def(u"Kč"_s),
        str(u"OpravaMerrow"_s, 25).desc(QT_TRANSLATE_NOOP("schema", "Impl. oprava ALARM")),
        boolean(u"TiskEtiket"_s).def(false),
        word16(u"NewCisDavkyObj"_s).def(1),
        str(u"CestaExpObj"_s, 255),
        boolean(u"OpenExpFile"_s)
            .def(true)
            .desc(QT_TRANSLATE_NOOP("schema", "Otevoít eportovaný soubor po exportu")),
        boolean(u"ExportWzd"_s).def(true).desc(QT_TRANSLATE_NOOP("schema", "Pruvodce exportu")),
        boolean(u"JePlanOdstavek"_s).def(false),
        boolean(u"JazMutUpg"_s).def(false),
        boolean(u"TemplateUpg"_s).def(false),
        boolean(u"JazMutUpg2"_s).def(false),
        str(u"CestaDG"_s, 255),
        boolean(u"DeleteDGtxt"_s).def(true),
        boolean(u"JeDavkaTxt"_s).def(false),
        boolean(u"RozpNaklPrijem"_s).def(false),
        boolean(u"DeleteAlarmyTXT"_s).def(false),
        str(u"CestaAlarmyTXT"_s, 255),
        int16(u"HlasPellarUIS"_s),
        word16(u"InterHlasPellar"_s).def(15),
        boolean(u"HlasPellarJineEC"_s).def(true),
        byte(u"CurrencyDecimals"_s).def(2),
        boolean(u"PouzeSchvObjFEXT"_s).def(false),
        boolean(u"IsPlanNazev"_s).def(false),
        time(u"BenchmarkTime"_s),
        word16(u"BenchmarkPor"_s).def(1),
        byte(u"BenchmarkPC"_s),
        boolean(u"JeHlasNaPager"_s).def(false),
        str(u"PathPager"_s, 255),
        // Not empty where the handheld app is in use (its photos reach the reports).
        str(u"Handova"_s, 20),
        boolean(u"EWO"_s).def(false),
        boolean(u"PrintedPP"_s).def(false),
        boolean(u"OdstavenOdzHlas"_s).def(false),
        boolean(u"PrevodMenyEUR"_s).def(false),
        boolean(u"JePlanDleCIP"_s).def(false),
        boolean(u"JeWinLogin"_s).def(false),
        boolean(u"KontrolaPracDispCas"_s).def(false),
        str(u"NasazPlanDruhUdr"_s, 25),
        boolean(u"JeInventura"_s).def(false),
        str(u"DrPprebytek"_s, 6),
        str(u"DrPmanko"_s, 6),
        boolean(u"KopieDoPozn"_s).def(true),
        boolean(u"SpustAutoInv"_s).def(false),
        time(u"SpustAutoInvV"_s),
        int16(u"SpustAutoInvUIS"_s),
        boolean(u"JeInventuraSK"_s).def(false),
        boolean(u"FormEditor"_s).def(false),
        boolean(u"ZkratkaStrojeEC"_s).def(false),
        str(u"DocPath"_s, 255),
        str(u"HDpsw"_s, 10),
        str(u"HDname"_s, 15),
        boolean(u"HelpDeskVer"_s).def(false),
        boolean(u"JeHybrSklad"_s).def(false),
        str(u"HybrPath"_s, 255),
        boolean(u"ProcModuly"_s).def(false),
        boolean(u"LDAP"_s).def(false),
        boolean(u"SMSgate"_s).def(false),
        str(u"SMSlogin"_s, 50),
        str(u"SMSpassword"_s, 20),
        boolean(u"UseProxy"_s).def(false),
        str(u"ProxyUsername"_s, 50),
        str(u"ProxyPassword"_s, 20),
        int16(u"ProxyPort"_s),
        str(u"ProxyServer"_s, 50),
        boolean(u"AktDatPrevence"_s).def(false),
        boolean(u"VydejUdrAktDat"_s).def(false),
        word16(u"PeriodaHodn"_s),
        boolean(u"HodnotitPartPriObj"_s).def(false),
        boolean(u"JouMatCis"_s).def(false),
        boolean(u"JouPartneri"_s).def(false),
        boolean(u"JouStroje"_s).def(false),
        boolean(u"NazevExpObj"_s).def(false),
        boolean(u"KontrHesla"_s).def(false),
        boolean(u"RavellaImport"_s).def(false),
        str(u"RavellaTXT"_s, 255),
        int16(u"RavellaUIS"_s),
        str(u"MetalOpr1"_s, 25),
        str(u"MetalOpr2"_s, 25),
        boolean(u"JeUcoSkl"_s).def(false),
        str(u"MinUcoSkl"_s, 6),
        str(u"AktUcoSkl"_s, 6),
        str(u"AktUcoSklDokl"_s, 6),
        boolean(u"JeUzaverka"_s).def(false),
        boolean(u"Ludrow"_s).def(false),
        floating(u"ImplDPH"_s),
        boolean(u"AutoMimoProvoz"_s).def(false),
        boolean(u"HlasExp"_s).def(false),
        int16(u"HlasExpInt"_s).def(60),
        int16(u"HlasExpUIS"_s),
        str(u"HlasExpPath"_s, 255),
        str(u"UcoMatcis"_s, 6),
        boolean(u"WendrikZacUdr"_s).def(false),
        boolean(u"WendrikKonUdr"_s).def(false),
        boolean(u"Wendrik3prac"_s).def(false),
        boolean(u"WendrikDopln"_s).def(false),
        str(u"WendrikTeam"_s, 5),
        str(u"ObjDruhUdr"_s, 25),
        integer(u"ObjColFakt"_s).def(colour(0xFFFFFF)),
        byte(u"OpenFile"_s).def(1),
        str(u"MTBFpath"_s, 255),
        boolean(u"ffqNaklady"_s).def(false),
        boolean(u"Brenta"_s).def(false),
        integer(u"ColHlaNevF"_s).def(colour(0x000000)),
        integer(u"ColHlaOdsF"_s).def(colour(0x000000)),
        integer(u"ColHlaVyrF"_s).def(colour(0x000000)),
        boolean(u"ZapisLogin"_s).def(true),
        byte(u"PodlimitMail"_s).def(0),
        str(u"PodlimitMails"_s, 255),
        boolean(u"KontrMatPlan"_s).def(false),
        str(u"PevnePredcisliZakUdrzby"_s, 8),
        boolean(u"ZkrZapisZacUdr"_s).def(false),
        boolean(u"ZkrZapisProstoj"_s).def(false),
        boolean(u"JeFIFO"_s).def(false),
        boolean(u"PlanPoDG"_s).def(false),
        boolean(u"AutoDiag"_s).def(false),
        boolean(u"ProxyBasicAuthentication"_s).def(false),
        boolean(u"LocalDateFormat"_s).def(true),
        boolean(u"JeKontrProstoj"_s).def(true),
        boolean(u"JeUISseznam"_s).def(false),
        boolean(u"UdrzbyMatJenZadankami"_s).def(false),
        str(u"OprOd"_s, 15),
        str(u"OprDo"_s, 15),
        boolean(u"OprAutoVicedenni"_s).def(false),
        boolean(u"OprKonVicedenVyrizeno"_s).def(false),
        boolean(u"JePropad"_s).def(false),
        time(u"DenniTestHlasKdy"_s),
        int16(u"DenniTestHlasUIS"_s),
        byte(u"UzUpgProc"_s).def(0),
        boolean(u"JePrenPlanMsgDoPozn"_s).def(true),
        boolean(u"JeFixDatumDefault"_s).def(false),
        boolean(u"JeKalVyjDefault"_s).def(false),
        boolean(u"JeDoSouhrnPPdefault"_s).def(false),
        byte(u"UISzamek"_s).def(0),
        boolean(u"JeColDleKontrolaDne"_s).def(false),
        integer(u"ColNovePoKontrolaDne"_s).def(colour(0xFF0000)),
        integer(u"ColOdsunPoKontrolaDne"_s).def(colour(0xFFFF00)),
        boolean(u"SledSkladLokace"_s).def(false),
        boolean(u"UdrzbyMatJenCenaMJ"_s).def(false),
        str(u"PathKolvexCis"_s, 255),
        boolean(u"PlanSpecTolerance"_s).def(false),
        boolean(u"PovUdaje"_s).def(false),
        str(u"MaxFileSize"_s, 3),
        boolean(u"FilterBarCaseInsensitive"_s).def(false),
        integer(u"CisDalsiDavkyZadanek"_s).def(1),
        str(u"TypHlasProPrevenci"_s, 7),
        boolean(u"NeplnitCasZplanu"_s).def(false),
        boolean(u"JeHierTypOpr"_s).def(false),
        boolean(u"JePrevzetiRozjezd"_s).def(false),
        str(u"TypProstoj"_s, 5),
        byte(u"UpgProc"_s).def(0),
        boolean(u"JeTypOprVazby"_s).def(false),
        floating(u"BeznaTolerMezFIFOkonzist"_s).def(0.1),
        floating(u"ExtraTolerMezFIFOkonzist"_s).def(0.1),
        boolean(u"VyrHlasJenOpr"_s).def(false),
        integer(u"ColMinLimit"_s).def(colour(0xFF0000)),
        integer(u"ColKritLimit"_s).def(colour(0xBE0000)),
        integer(u"ColFontMinLimit"_s).def(colour(0xFFFFFF)),
        integer(u"ColFontKritLimit"_s).def(colour(0xFFFFFF)),
        boolean(u"HlasJenOsOprava"_s).def(false).alsoOnChange(),
        word16(u"PocPracDnuPlanZak"_s),
        str(u"ZakUco"_s, 6),
        integer(u"ColPlanGridF1"_s).def(colour(0x000000)),
        integer(u"ColPlanGridF2"_s).def(colour(0x000000)),
        integer(u"ColPlanGridF3"_s).def(colour(0x000000)).notApplied(),
        boolean(u"HlasMailNoMsg"_s).def(false),
        integer(u"ObjColVeSchv"_s).def(colour(0xFFFF00)),
        integer(u"ObjColVeSchvF"_s).def(colour(0x000000)),
        integer(u"ObjColJeSchv"_s).def(colour(0xFF00FF)),
        integer(u"ObjColJeSchvF"_s).def(colour(0x000000)),
        integer(u"ObjColJeZamitnuto"_s).def(colour(0xFF0000)),
        integer(u"ObjColJeZamitnutoF"_s).def(colour(0x000000)),
        integer(u"ObjColJeOdeslano"_s).def(colour(0x00FFFF)),
        integer(u"ObjColJeOdeslanoF"_s).def(colour(0x000000)),
        integer(u"ObjColJeKonec"_s).def(colour(0x00FF00)),
        integer(u"ObjColJeKonecF"_s).def(colour(0x000000)),
        integer(u"ObjColFaktF"_s).def(colour(0x000000)),
        boolean(u"HlasJenZkrOprava"_s).def(false).alsoOnChange(),
        boolean(u"PovUkony"_s).def(false).alsoOnChange(),
        boolean(u"feMatCis"_s).def(false).alsoOnChange(),
        boolean(u"fePartneri"_s).def(false).alsoOnChange(),
        boolean(u"feHlaseni"_s).def(false).alsoOnChange(),
        boolean(u"feObjednavky"_s).def(false).alsoOnChange(),
        boolean(u"feZakazky"_s).def(false).alsoOnChange(),
        boolean(u"feUdrzby"_s).def(false).alsoOnChange(),
        boolean(u"fePrac"_s).def(false).alsoOnChange(),
        boolean(u"feStroje"_s).def(false).alsoOnChange(),
        boolean(u"feZapisUdrzby"_s).def(false).alsoOnChange(),
        boolean(u"KontrUdrzbyPrac"_s).def(false).alsoOnChange(),
        int16(u"UisDiagErr"_s),
        boolean(u"RFID"_s).def(false).alsoOnChange(),
        boolean(u"UcoMsg"_s).def(true).alsoOnChange(),
        integer(u"PozadColPOBJvystaveno"_s).def(colour(0x0080FF)),
        integer(u"PozadColPOBJvystavenoF"_s).def(colour(0x000000)),
        integer(u"PozadColZpracovano"_s).def(colour(0xFFFF00)),
        integer(u"PozadColZpracovanoF"_s).def(colour(0x000000)),
        integer(u"PozadColObjednano"_s).def(colour(0x00FFFF)),
        integer(u"PozadColObjednanoF"_s).def(colour(0x000000)),
        integer(u"PozadColUkonceno"_s).def(colour(0x00FF00)),
        integer(u"PozadColUkoncenoF"_s).def(colour(0x000000)),
        integer(u"ColKritDil"_s).def(colour(0xFF0000)),
        integer(u"ColFontKritDil"_s).def(colour(0xFFFFFF)),
        boolean(u"AutoVyrHlas"_s).def(false).alsoOnChange(),
        boolean(u"fePozadavky"_s).def(false).alsoOnChange(),
        boolean(u"fePoptavky"_s).def(false).alsoOnChange(),
        // Who holds JeUzaverka and since when, so another workstation is
        // told whose closing runs and a mark left behind can be cleared.
        int16(u"KdoUzaverka"_s),
        dateTime(u"DatCasUzaverka"_s),
        // The mobile stock terminal's folder and the absolute path of the
        // program that hands its files on (run without a shell).
        str(u"PathMobilniSkladnikCis"_s, 255),
        str(u"PredaniMobilniSkladnik"_s, 255),
    };
    // No indices are set: with one row there is nothing to search by. The local is returned by
    // name, so it is moved or built in place, and the long field list is not copied.
    return t;
}

// Holds two separate sets of mail columns with the same widths and the same default port 25: Host,
// Port, Mail, UserID and Password, and the same five with the prefix SMTP. A change to one set
// does not reach the other, so check which set a piece of code reads before changing a value.
TableDef tableEparam()
{
    TableDef t;
    t.name = u"Eparam"_s;
    t.description =
        u"The mail settings, one row: SMTP server, port, login, sender, protocol and security, the designated sending workstation and user, the mail-client prefix, and the inbound mail settings."_s;
    // Defaults such as "ALARM" are stored data, while the desc() beside them is a label; the two
    // can be equal in wording, yet translating the label leaves the stored value alone. Text
    // defaults have to fit their width: "SSLv23" takes 6 of the 7 characters of SMTPprotocol. The
    // ADO timeouts of 15 and 30 equal ADO's own defaults for connecting and for commands, which
    // are in seconds. IMAPport has no default, unlike SMTPport, so it has to be entered before
    // inbound mail can rely on it.
    t.fields = {
        str(u"Host"_s, 100),
        word16(u"Port"_s).def(25),
        str(u"Mail"_s, 100),
        str(u"UserID"_s, 50),
        str(u"Password"_s, 20),
        str(u"Predmet"_s, 20).def(u"QVX"_s),
        str(u"Text"_s, 160).def(u"nove hlaseni!"_s),
        wideStr(u"ConnectionString"_s, 1000),
        str(u"ADOvstupniSoubor"_s, 20).def(u"ALARM"_s).desc(QT_TRANSLATE_NOOP("schema", "ALARM")),
        str(u"ADOvystupniSoubor"_s, 20)
            .def(u"ALARM_W"_s)
            .desc(QT_TRANSLATE_NOOP("schema", "ALARM_W")),
        word16(u"ADOconnectionTimeOut"_s).def(15),
        word16(u"ADOcommandTimeOut"_s).def(30),
        str(u"SMTPhost"_s, 100),
        word16(u"SMTPport"_s).def(25),
        str(u"SMTPmail"_s, 100),
        str(u"SMTPuserID"_s, 50),
        str(u"SMTPpassword"_s, 20),
        byte(u"SMTPtype"_s).def(1),
        int16(u"SMTPsenderUIS"_s),
        boolean(u"SMTPfrom1PC"_s).def(false),
        boolean(u"SMTPbezDiakritiky"_s).def(false),
        boolean(u"SMTPaddAtach"_s).def(false),
        str(u"SMTPname"_s, 30),
        boolean(u"MAPIprefix"_s).def(false),
        word32(u"SMTPreadTimeout"_s).def(0),
        str(u"SMTPprotocol"_s, 7).def(u"SSLv23"_s),
        str(u"MailDiagErr"_s, 255),
        str(u"MailPlanErr"_s, 255),
        str(u"IMAPhost"_s, 100),
        word16(u"IMAPport"_s),
        str(u"IMAPusername"_s, 50),
        boolean(u"IMAPssl"_s).def(false).notApplied(),
        str(u"IMAPpassword"_s, 20),
    };
    // Besides the mail settings, the row carries the ADO connection string and the names of the
    // input and output sets, so code for either purpose loads the same row.
    return t;
}

// Texts and contacts for purchasing. The colours and switches for orders, such as ObjColFakt and
// PoslatMailObj, are columns of Param, so a change to how orders behave usually touches both
// tables.
TableDef tableObjParam()
{
    TableDef t;
    t.name = u"ObjParam"_s;
    t.description =
        u"Purchasing settings, one row: orderer and branch texts, bank details, register entry, contacts, payment terms, unloading place, phone numbers, reviewer, mail addresses and the order mail text."_s;
    // The list is laid out three to a line but is still one sequence, read left to right and then
    // down: Objednatel, Provozovna, BankovniSpojeni, ZapisOR and so on. Insert a column at its
    // place in that sequence. Blocks of text of open length are memo columns; the str columns have
    // a fixed limit, for example 50 characters for PlatebPodm. No column has a default, so a new
    // row starts without texts and code that prints them has to cope with empty ones.
    t.fields = {
        memo(u"Objednatel"_s),    memo(u"Provozovna"_s),     str(u"BankovniSpojeni"_s, 200),
        str(u"ZapisOR"_s, 200),   memo(u"Kontakty"_s),       str(u"PlatebPodm"_s, 50),
        memo(u"MistoVykladky"_s), str(u"TelVyst1"_s, 20),    str(u"TelVyst2"_s, 20),
        str(u"KdoPrezkum"_s, 35), str(u"telPrezkum1"_s, 20), str(u"telPrezkum2"_s, 20),
        str(u"Mail1"_s, 80),      str(u"Mail2"_s, 80),       memo(u"MailText"_s),
    };
    return t;
}

// Connection data for the directory. The LDAP switch, which starts as false, is a column of Param,
// so filling in this row does not change that switch.
TableDef tableLDAPauth()
{
    TableDef t;
    t.name = u"LDAPauth"_s;
    t.description =
        u"The directory settings, one row: base DN, server, port, bind user and password, SSL, search attribute."_s;
    // Port has no default and is not tied to SSL: turning SSL on does not move the port from the
    // usual 389 to 636, so both columns have to be set together. The default "dtMicrosoft" has 11
    // characters in a column of 12, which leaves room for just one more; a longer type name needs
    // a wider column first.
    t.fields = {
        str(u"Server"_s, 255),
        str(u"baseDN"_s, 255),
        str(u"BindPassword"_s, 30),
        str(u"BindUsername"_s, 255),
        str(u"DirectoryType"_s, 12).def(u"dtMicrosoft"_s),
        int16(u"Port"_s),
        boolean(u"SSL"_s).def(false),
        str(u"SearchAttribute"_s, 30).def(u"cn"_s),
    };
    return t;
}

// Unlike the single-row tables around it, this one has a row per user, with UIS telling whose row
// it is. No index or unique rule is defined on UIS here, so code that looks up a user should not
// count on the schema to prevent a second row for the same one.
TableDef tableSAPLogOn()
{
    TableDef t;
    t.name = u"SAPLogOn"_s;
    t.description = u"SAP logon parameters per user (system, client, server, language)."_s;
    // UIS is text of 20 characters here, while columns such as SMTPsenderUIS and AutoUIS are
    // int16, so comparing the two needs a conversion. SystemNumber and Client are text as well,
    // which keeps leading zeros: "00" stays "00" and does not become 0.
    t.fields = {
        str(u"UIS"_s, 20),      str(u"Password"_s, 20),          str(u"System"_s, 20),
        str(u"Client"_s, 20),   str(u"ApplicationServer"_s, 20), str(u"SystemNumber"_s, 20),
        str(u"Language"_s, 20),
    };
    return t;
}

// Settings for one outside database, kept apart from Param, which holds only the Ludrow switch.
// The queries are data in this row, so they can be changed without a new build.
TableDef tableLUDROWparam()
{
    TableDef t;
    t.name = u"LUDROWparam"_s;
    t.description =
        u"Settings, one row, of the connection to one customer's shop-floor database and its queries, with the automatic run and the users to notify."_s;
    // Each of the four queries has its own column with a limit of 255 characters, so a longer
    // statement does not fit and cannot run on into the next column. Query4 stands after Memo,
    // away from the other three. Driver defaults to "QODBC", the name under which Qt registers its
    // ODBC driver; a value passed to QSqlDatabase has to match a driver name exactly. AutoStart is
    // false, so the AutoInt value of 15 is preset while the automatic run is still off.
    t.fields = {
        str(u"HostName"_s, 255),
        str(u"Database"_s, 255),
        str(u"User"_s, 255),
        str(u"Password"_s, 255),
        word16(u"Port"_s),
        str(u"Query1"_s, 255),
        word16(u"PartId"_s),
        str(u"Query2"_s, 255),
        str(u"Query3"_s, 255),
        boolean(u"AutoStart"_s).def(false),
        int16(u"AutoInt"_s).def(15),
        int16(u"AutoUIS"_s),
        memo(u"Memo"_s),
        str(u"Query4"_s, 255),
        int16(u"MessageUIS1"_s),
        int16(u"MessageUIS2"_s),
        int16(u"MessageUIS3"_s),
        str(u"Driver"_s, 20).def(u"QODBC"_s),
    };
    return t;
}

// One row describes one job: when it runs, what it handles and whom it tells. KdyExport and the
// CDokl columns record progress rather than choices, so resetting a row to its defaults would also
// lose the point the job had reached.
TableDef tableQvxAppServ()
{
    TableDef t;
    t.name = u"QvxAppServ"_s;
    t.description =
        u"Settings of the automatic export and import service: interval, time, weekdays, folder, report type, notified user, last export."_s;
    // Aktivni and the seven day flags start as false, so a row made from defaults is neither
    // active nor set for any day; both have to be chosen. The default for Cas is a QTime, noon,
    // and not a text, so it does not depend on a locale's time format. TypHlas has the same 7
    // characters as the column of that name in PovUdajeTypHlas, and the two widths should change
    // together.
    t.fields = {
        byte(u"Interval"_s).def(0),
        time(u"Cas"_s).def(QTime(12, 0)),
        word16(u"Min"_s).def(1),
        boolean(u"Po"_s).def(false),
        boolean(u"Ut"_s).def(false),
        boolean(u"St"_s).def(false),
        boolean(u"Ct"_s).def(false),
        boolean(u"Pa"_s).def(false),
        boolean(u"So"_s).def(false),
        boolean(u"Ne"_s).def(false),
        boolean(u"Aktivni"_s).def(false),
        str(u"Cesta"_s, 255),
        str(u"TypHlas"_s, 7),
        int16(u"MessageUIS1"_s),
        integer(u"CDokl"_s),
        boolean(u"Mail"_s).def(false),
        dateTime(u"KdyExport"_s),
        boolean(u"IMAP"_s).def(false),
        integer(u"CDoklPrevod"_s),
    };
    return t;
}

// A flat row with numbered slots instead of child rows: four for Vyb, four for Zap, and three each
// for OsobniCislo and KodProfs, where the first has no number. The number of slots is therefore
// fixed by the columns, and code has to build or list the names by number.
TableDef tableZkrOprava()
{
    TableDef t;
    t.name = u"ZkrOprava"_s;
    t.description = u"Defaults and required-field set of the quick repair entry (one row)."_s;
    // The columns of one slot are not next to each other. Vyb slot 1 is KodMatVyb1, MnozstviVyb1
    // and CenaMJVyb1 near the top, then SkModVyb1, KodModulVyb1 and HybridSkladVyb1 near the end:
    // six columns. A Zap slot has five, with KodMatZap1 apart from the rest. A fifth slot of both
    // kinds would thus need 6 + 5 = 11 new columns. CenaMJZap columns default to 0 while CenaMJVyb
    // columns have no default, so an untouched price can be zero in one group and unset in the
    // other.
    t.fields = {
        str(u"DruhUdrzby"_s, 25),
        str(u"Popis40"_s, 40),
        word32(u"OsobniCislo"_s),
        dateTime(u"Datum"_s),
        time(u"Zacatek"_s),
        time(u"Konec"_s),
        dateTime(u"DatKonec"_s),
        dateTime(u"DatZacatekP"_s),
        time(u"ZacatekP"_s),
        time(u"KonecP"_s),
        dateTime(u"DatKonecP"_s),
        str(u"TypProstoje"_s, 5),
        str(u"TypOpr1"_s, 10),
        str(u"TypOpr2"_s, 10),
        str(u"TypOpr3"_s, 10),
        str(u"TypOpr4"_s, 10),
        str(u"KodMatVyb1"_s, 40),
        floating(u"MnozstviVyb1"_s),
        currency(u"CenaMJVyb1"_s),
        str(u"KodMatVyb2"_s, 40),
        floating(u"MnozstviVyb2"_s),
        currency(u"CenaMJVyb2"_s),
        str(u"KodMatVyb3"_s, 40),
        floating(u"MnozstviVyb3"_s),
        currency(u"CenaMJVyb3"_s),
        str(u"KodMatVyb4"_s, 40),
        floating(u"MnozstviVyb4"_s),
        currency(u"CenaMJVyb4"_s),
        str(u"ArtGrpZap1"_s, 9),
        str(u"NazevZap1"_s, 100),
        floating(u"MnozstviZap1"_s),
        currency(u"CenaMJZap1"_s).def(0),
        str(u"ArtGrpZap2"_s, 9),
        str(u"NazevZap2"_s, 100),
        floating(u"MnozstviZap2"_s),
        currency(u"CenaMJZap2"_s).def(0),
        str(u"ArtGrpZap3"_s, 9),
        str(u"NazevZap3"_s, 100),
        floating(u"MnozstviZap3"_s),
        currency(u"CenaMJZap3"_s).def(0),
        str(u"ArtGrpZap4"_s, 9),
        str(u"NazevZap4"_s, 100),
        floating(u"MnozstviZap4"_s),
        currency(u"CenaMJZap4"_s).def(0),
        str(u"EvidCisloStroje"_s, 15),
        str(u"NazevStroje"_s, 50),
        str(u"KodProfs"_s, 5),
        str(u"KodMatZap1"_s, 40),
        str(u"KodMatZap2"_s, 40),
        str(u"KodMatZap3"_s, 40),
        str(u"KodMatZap4"_s, 40),
        str(u"SkModVyb1"_s, 15),
        str(u"SkModVyb2"_s, 15),
        str(u"SkModVyb3"_s, 15),
        str(u"SkModVyb4"_s, 15),
        str(u"KodModulVyb1"_s, 25),
        str(u"KodModulVyb2"_s, 25),
        str(u"KodModulVyb3"_s, 25),
        str(u"KodModulVyb4"_s, 25),
        str(u"HybridSkladVyb1"_s, 10),
        str(u"HybridSkladVyb2"_s, 10),
        str(u"HybridSkladVyb3"_s, 10),
        str(u"HybridSkladVyb4"_s, 10),
        floating(u"Trvani"_s),
        word32(u"OsobniCislo2"_s),
        word32(u"OsobniCislo3"_s),
        str(u"KodProfs2"_s, 5),
        str(u"KodProfs3"_s, 5),
    };
    return t;
}

// The first of three tables with the same tail, Field, Caption and DataType, of equal widths; they
// differ in what the requirement hangs on: a table, a report type or a maintenance kind. Code that
// treats the three alike relies on that tail, so change it in all three. Param also has a boolean
// column called PovUdaje, which is a different thing from this table.
TableDef tablePovUdaje()
{
    TableDef t;
    t.name = u"PovUdaje"_s;
    t.description = u"Required fields per table: table, field, caption, data type."_s;
    // Table is a reserved word in SQL, so a hand-written query has to quote this column name.
    t.fields = {
        str(u"Table"_s, 30),
        str(u"Field"_s, 30),
        str(u"Caption"_s, 100),
        str(u"DataType"_s, 15),
    };
    // The pair has to be unique, not either column: table A may list fields X and Y, and table B
    // may list X too, but a second row for A and X is refused. With Table first, the index also
    // serves a search for all fields of one table.
    t.indices = {
        unique(u"byTable"_s, {key(u"Table"_s), key(u"Field"_s)}),
    };
    return t;
}

// Narrows the requirement to one report type, so the same field can be required for one type and
// optional for another.
TableDef tablePovUdajeTypHlas()
{
    TableDef t;
    t.name = u"PovUdajeTypHlas"_s;
    t.description = u"Required fields per failure-report type."_s;
    // TypHlas is 7 characters wide, as are TypHlas in QvxAppServ and TypHlasProPrevenci in Param.
    // Widening it here alone would allow a type that those columns cannot hold.
    t.fields = {
        str(u"TypHlas"_s, 7),
        str(u"Field"_s, 30),
        str(u"Caption"_s, 100),
        str(u"DataType"_s, 15),
    };
    // Here the index is called byDefault, while PovUdaje uses byTable, so code that picks an index
    // by name cannot use one name for all three tables.
    t.indices = {
        unique(u"byDefault"_s, {key(u"TypHlas"_s), key(u"Field"_s)}),
    };
    return t;
}

TableDef tablePovUdajeDrUdr()
{
    TableDef t;
    t.name = u"PovUdajeDrUdr"_s;
    t.description = u"Required fields per maintenance kind."_s;
    // DrUdr has 25 characters, the same as DruhUdrzby in ZkrOprava and NasazPlanDruhUdr and
    // ObjDruhUdr in Param; keep these widths equal so that a kind fits wherever it is stored.
    t.fields = {
        str(u"DrUdr"_s, 25),
        str(u"Field"_s, 30),
        str(u"Caption"_s, 100),
        str(u"DataType"_s, 15),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"DrUdr"_s), key(u"Field"_s)}),
    };
    return t;
}

// Adds names for free fields, as opposed to the three tables above, which say which fields must be
// filled. Field names here have at most 20 characters, against 30 in those tables, so a name of 25
// characters fits there but not here.
TableDef tableVolUdaje()
{
    TableDef t;
    t.name = u"VolUdaje"_s;
    t.description = u"Names of free user-defined fields per table."_s;
    t.fields = {
        str(u"Soubor"_s, 20),
        str(u"Udaj"_s, 20),
        str(u"Nazev"_s, 20),
        str(u"Typ"_s, 6),
    };
    // Unlike the indices above, this one accepts equal keys, so two rows may carry the same Soubor
    // and Udaj. A lookup by the pair can return more than one row and has to be written for that.
    t.indices = {
        duplicates(u"bySoubor"_s, {key(u"Soubor"_s).ss(), key(u"Udaj"_s)}),
    };
    return t;
}

} // namespace

// The one function here that other source files can call, since the table functions sit in the
// unnamed namespace. Each call builds the definitions afresh and the caller owns the result, so
// changing the returned vector affects no later call; keep the result if it is needed often.
std::vector<TableDef> settingsTables()
{
    std::vector<TableDef> tables;
    // Matches the twelve push_back calls below, so the vector allocates once and does not move its
    // elements while growing. The number is not a limit: a thirteenth table would still be added,
    // at the cost of one reallocation.
    tables.reserve(12);
    // A table is part of the result only if its function is called here; writing the function
    // alone adds nothing, and at most the compiler warns that it is unused. The order of these
    // calls is the order of the vector, so Param is at index 0 and VolUdaje at index 11. Each call
    // yields a temporary, which push_back can move from rather than copy.
    tables.push_back(tableParam());
    tables.push_back(tableEparam());
    tables.push_back(tableObjParam());
    tables.push_back(tableLDAPauth());
    tables.push_back(tableSAPLogOn());
    tables.push_back(tableLUDROWparam());
    tables.push_back(tableQvxAppServ());
    tables.push_back(tableZkrOprava());
    tables.push_back(tablePovUdaje());
    tables.push_back(tablePovUdajeTypHlas());
    tables.push_back(tablePovUdajeDrUdr());
    tables.push_back(tableVolUdaje());
    return tables;
}

} // namespace core::schema::tables
