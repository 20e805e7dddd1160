/*
 * Keeps the main menu as a flat list of items linked by parent name, without drawing anything. A
 * constant table is copied into the list once per menu; after that the queries read the items, and
 * the setters change their enabled flag, visible flag or caption suffix in place. Names are
 * compared without regard to case, and find() is the one way from a name to a single item.
 * Captions are translated when asked for. Role rights and PovolitMenu() write the same enabled
 * flags, so whichever runs last decides: enable everything first, then apply the rights.
 */
#include "shell/MainMenu.h"

#include "core/login/RoleRights.h"

using namespace Qt::StringLiterals;

namespace shell {

namespace {

using Kind = MainMenu::Kind;

// One row of the constant table that standard() turns into items. It holds only pointers to
// literals, which stay valid for the whole run, so items may keep using them. The last two members
// have defaults, so a plain command needs just three values. The values are positional: a row with
// its own context must spell out the kind before it, as the two rows under Storno1 do with
// Kind::Command.
struct Entry
{
    // Key by which find() and the setters reach the item. It must differ from the other names by
    // more than case, because the search stops at the first match and a later row with the same
    // name could not be reached. Renaming a row also means changing the rows that give it as
    // parent, its entry in roleRightItems and, for a language, LanguageSwitch::itemNames().
    const char16_t *name;
    // Name of the row this one hangs under, empty for a top-level area. The link is resolved only
    // when children() is asked, so a misspelt parent raises no error: the item would still be
    // found by name, but walking down from the top would not reach it. Levels can nest freely:
    // StrExCiSkup1 hangs under Rozsirujiciudaje1, that under Ciselniky1, and that under mniStroje.
    const char16_t *parent;
    // Czech source text, which is also the key of the translation. QT_TRANSLATE_NOOP only marks
    // the literal for the translation tools and leaves it unchanged; the lookup itself happens in
    // Item::caption(). Any edit, even to the trailing space in "Karta stroje / nástroje ", makes a
    // new key that existing translations do not match. Separators carry a plain "-" that is not
    // marked for translation.
    const char *caption;
    // Has to be set by hand, since nothing derives it from the links: a row that gets children
    // must be marked Submenu. Language has an effect of its own here, because setEnabled() leaves
    // such items alone. A row added under mniJazyk without it would become a Command and could be
    // disabled like one.
    Kind kind = Kind::Command;
    // Translation context handed on to caption(). It must equal the first argument of the row's
    // QT_TRANSLATE_NOOP; with a different one the lookup would miss the collected text and the
    // Czech source would be shown. "TfrmMain|Storno" gives "Příjmu" and "Výdeje" a context of
    // their own, so they can be translated to fit after "Storno" without affecting the same words
    // under "TfrmMain".
    const char *context = "TfrmMain";
};

// Top-level areas, then their items in menu order. Names are the ones menu
// rights, role rights and other screens use.
const Entry entries[] = {
    {u"mniProgram", u"", QT_TRANSLATE_NOOP("TfrmMain", "Program"), Kind::Submenu},
    {u"Zmnahesla2", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Změna hesla")},
    {u"Odhlenpihlennovhouivatele1", u"mniProgram",
     QT_TRANSLATE_NOOP("TfrmMain", "Odhlášení / přihlášení nového uživatele")},
    {u"Zamenaplikace1", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Zaheslování")},
    {u"Pihlenuivatel1", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Přihlášení uživatelé")},
    {u"Pehledpihlen1", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Přehled přihlášení")},
    {u"N1", u"mniProgram", "-", Kind::Separator},
    {u"KonecP", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Konec")},
    {u"Zamknout", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Zamknout Velmaris")},
    {u"Odemknout", u"mniProgram", QT_TRANSLATE_NOOP("TfrmMain", "Odemknout Velmaris")},

    {u"mniStroje", u"", QT_TRANSLATE_NOOP("TfrmMain", "Stroje"), Kind::Submenu},
    {u"Kartastroje1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Karta stroje / nástroje ")},
    {u"mniNaklStred", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Nákladová střediska")},
    {u"mniBodyOdst", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Body odstávky")},
    {u"mniUmisteni", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Umístění")},
    {u"Moduly2", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Moduly")},
    {u"Skupinymodul1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Skupiny modulů")},
    {u"SklExUd", u"mniStroje",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence údajů u jednotlivých strojů")},
    {u"Typystroj1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Typy strojů")},
    {u"Ciselniky1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Číselníky"), Kind::Submenu},
    {u"Rozsirujiciudaje1", u"Ciselniky1",
     QT_TRANSLATE_NOOP("TfrmMain", "Rozšiřující údaje karty stroje"), Kind::Submenu},
    {u"StrExCiSkup1", u"Rozsirujiciudaje1", QT_TRANSLATE_NOOP("TfrmMain", "Číselník skupin údajů")},
    {u"StrExCiUd1", u"Rozsirujiciudaje1",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník údajů evidovaných v podniku")},
    {u"StrExVybSkup1", u"Rozsirujiciudaje1",
     QT_TRANSLATE_NOOP("TfrmMain", "Definice výběru údajů podle skupin")},
    {u"Rizika1", u"Ciselniky1", QT_TRANSLATE_NOOP("TfrmMain", "Rizika při poruše")},
    {u"Vyrobky1", u"Ciselniky1", QT_TRANSLATE_NOOP("TfrmMain", "Číselník Výrobků")},
    {u"ZakLudrow", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Zakázky (Ludrow)")},
    {u"ZakCinLudrow", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Činnosti na zakázce (Ludrow)")},
    {u"Pracovnvkaz1", u"mniStroje",
     QT_TRANSLATE_NOOP("TfrmMain", "Pracovní výkaz pracovníka nástrojárny"), Kind::Submenu},
    {u"Porizeni", u"Pracovnvkaz1", QT_TRANSLATE_NOOP("TfrmMain", "Pořízení")},
    {u"ehled1", u"Pracovnvkaz1", QT_TRANSLATE_NOOP("TfrmMain", "Přehled / opravy")},
    {u"Evidencedkpracvkaz1", u"Pracovnvkaz1",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence řádků prac.výkazů")},
    {u"Denkpohybnstroj1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Deník pohybů nástrojů")},
    {u"selnkdruhpohybnstroj1", u"mniStroje",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník druhů pohybů nástrojů")},
    {u"EvidenceDenkupohyb1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Evidence Deníku pohybů")},
    {u"Definicesestavnstroj1", u"mniStroje",
     QT_TRANSLATE_NOOP("TfrmMain", "Definice sestav nástrojů ")},

    {u"mniPlanovani", u"", QT_TRANSLATE_NOOP("TfrmMain", "Plánování"), Kind::Submenu},
    {u"sESTAVITPLN1", u"mniPlanovani",
     QT_TRANSLATE_NOOP("TfrmMain", "Sestavit plán údržeb / odstávek")},
    {u"Stupndrby1", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "Druh údržby")},
    {u"Evidencedruhdreb1", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "Evidence druhů údržeb")},
    {u"DruhydrebARCHV1", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "Druhy údržby - ARCHIV")},
    {u"Upozornnnaplnovandrby1", u"mniPlanovani",
     QT_TRANSLATE_NOOP("TfrmMain", "Upozornění na plánované údržby")},
    {u"Upozornnnavasnouppravuplnovanchdreb1", u"mniPlanovani",
     QT_TRANSLATE_NOOP("TfrmMain", "Upozornění na včasnou přípravu plánovaných údržeb")},
    {u"Kalendvjimekplnu1", u"mniPlanovani",
     QT_TRANSLATE_NOOP("TfrmMain", "Kalendář výjimek plánu")},
    {u"Plnodstveklinek1", u"mniPlanovani",
     QT_TRANSLATE_NOOP("TfrmMain", "Pevný plán odstávek linek")},
    {u"MATERIL2", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "MATERIÁL")},
    {u"PRACOVNCI3", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "PRACOVNÍCI")},
    {u"PROFESE3", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "PROFESE")},
    {u"DenniPrehledPrace", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "Denní přehled práce")},

    {u"mniUdrzba", u"", QT_TRANSLATE_NOOP("TfrmMain", "Údržba"), Kind::Submenu},
    {u"PrUdrzby", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Provedené údržby")},
    {u"Hlen1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Hlášení")},
    {u"ARCHIV1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "ARCHIV provedených údržeb")},
    {u"ARCHIVHlen1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "ARCHIV Hlášení")},
    {u"VicedenniUdr", u"mniUdrzba",
     QT_TRANSLATE_NOOP("TfrmMain", "Vícedenní (nedokončené) údržby")},
    {u"EWOformul1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "EWO formuláře")},
    {u"Ewodefinovnproblmukdy1", u"mniUdrzba",
     QT_TRANSLATE_NOOP("TfrmMain", "Ewo - definování problému - kdy")},
    {u"Hromadnpovolenkyhlen1", u"mniUdrzba",
     QT_TRANSLATE_NOOP("TfrmMain", "Hromadné povolenky hlášení")},
    {u"VbrypropovolenkyFeltrona1", u"mniUdrzba",
     QT_TRANSLATE_NOOP("TfrmMain", "Výběry pro povolenky Feltrona")},
    {u"N2", u"mniUdrzba", "-", Kind::Separator},
    {u"KONY1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "ÚKONY")},
    {u"EvidenceOpravaNestupovitchdreb1", u"mniUdrzba",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence Oprav a Nestupňovitých údržeb")},
    {u"PRACOVNCI2", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "PRACOVNÍCI")},
    {u"MATERIL1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "MATERIÁL")},
    {u"PROSTOJE1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "PROSTOJE")},
    {u"EvidenceStrojeDly1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Evidence Stroje - Díly")},
    {u"N3", u"mniUdrzba", "-", Kind::Separator},
    {u"Typyoprav1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Typy oprav")},
    {u"TypOpr1v2", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Vazby typů oprav 1-2")},
    {u"TypOpr1v2v3", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Vazby typů oprav 1-2-3")},
    {u"Rozborovtypyhlen1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Rozborové typy hlášení")},
    {u"Typyhlen1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Typy hlášení")},
    {u"Typyeenhlen1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Typy řešení hlášení")},
    {u"selnkTypprce1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Číselník Typ práce")},
    {u"Priority1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Priority")},
    {u"Bezpenostnlisty1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Bezpečnostní listy")},
    {u"selnkzvad1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Číselník závad")},

    {u"mniDiag", u"", QT_TRANSLATE_NOOP("TfrmMain", "Diagnostika"), Kind::Submenu},
    {u"Denkdiagnostik1", u"mniDiag", QT_TRANSLATE_NOOP("TfrmMain", "Deník odečtů diagnostik")},
    {u"Denkodetdiagnostikostatn1", u"mniDiag",
     QT_TRANSLATE_NOOP("TfrmMain", "Deník odečtů diagnostik - ostatní DG")},
    {u"selnkdiagnostik1", u"mniDiag", QT_TRANSLATE_NOOP("TfrmMain", "Číselník diagnostik")},
    {u"Pehledimportovanchdvek1", u"mniDiag",
     QT_TRANSLATE_NOOP("TfrmMain", "Přehled importovaných dávek")},
    {u"Importdvky1", u"mniDiag", QT_TRANSLATE_NOOP("TfrmMain", "Import dávky")},

    {u"mniPracovnici", u"", QT_TRANSLATE_NOOP("TfrmMain", "Pracovníci"), Kind::Submenu},
    {u"Kartapracovnka1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Karta pracovníka")},
    {u"Profese1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Profese")},
    {u"selnktm1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Číselník Team")},
    {u"Osobnpln1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Osobní plán")},
    {u"ExportSandrow1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Export Sandrow"),
     Kind::Submenu},
    {u"Sandrow1", u"ExportSandrow1", QT_TRANSLATE_NOOP("TfrmMain", "Odpracované hodiny údržby")},
    {u"Definicesmn1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Definice směn")},
    {u"Kalendsmn1", u"mniPracovnici", QT_TRANSLATE_NOOP("TfrmMain", "Kalendář směn")},
    {u"Naplovndisponibilnhoasu1", u"mniPracovnici",
     QT_TRANSLATE_NOOP("TfrmMain", "Naplňování disponibilního času")},
    {u"Evidencepracovnhodisponibilnhoasu1", u"mniPracovnici",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence pracovního disponibilního času")},

    {u"mniPartneri", u"", QT_TRANSLATE_NOOP("TfrmMain", "Partneři"), Kind::Submenu},
    {u"Partneri1", u"mniPartneri", QT_TRANSLATE_NOOP("TfrmMain", "Partneři")},
    {u"EvidHodnPartneru1", u"mniPartneri",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence hodnocení partnerů")},
    {u"CisKritHDod1", u"mniPartneri",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník Kritéria hodnocení partnera")},
    {u"ZnamkyDod1", u"mniPartneri", QT_TRANSLATE_NOOP("TfrmMain", "Číselník Známky")},
    {u"Externnklady1", u"mniPartneri", QT_TRANSLATE_NOOP("TfrmMain", "Faktury na externí náklady")},
    {u"EvidenceFEXTNR1", u"mniPartneri", QT_TRANSLATE_NOOP("TfrmMain", "Evidence FEXTNR")},

    {u"mniSklad", u"", QT_TRANSLATE_NOOP("TfrmMain", "Sklad"), Kind::Submenu},
    {u"CisMat1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Skladové karty / číselník materiálu")},
    {u"Osobnpjemka1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Osobní příjemka (QvxPrij.csv)")},
    {u"Osobnpevodka1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Osobní převodka (QvxPrev.csv)")},
    {u"Osobnpevodkasnma1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Osobní převodka (snímač)")},
    {u"Startinventury1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Start inventury")},
    {u"Pjem1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Příjem")},
    {u"Vdej1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Výdej")},
    {u"Pevod1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Převod")},
    {u"Storno1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Storno"), Kind::Submenu},
    {u"Storopjmu1", u"Storno1", QT_TRANSLATE_NOOP("TfrmMain|Storno", "Příjmu"), Kind::Command,
     "TfrmMain|Storno"},
    {u"Stornovdeje1", u"Storno1", QT_TRANSLATE_NOOP("TfrmMain|Storno", "Výdeje"), Kind::Command,
     "TfrmMain|Storno"},
    {u"Evidencedoklad1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Evidence dokladů"),
     Kind::Submenu},
    {u"Evidencepjm1", u"Evidencedoklad1", QT_TRANSLATE_NOOP("TfrmMain", "Příjmy")},
    {u"Evidencevdej1", u"Evidencedoklad1", QT_TRANSLATE_NOOP("TfrmMain", "Výdeje")},
    {u"Pevody1", u"Evidencedoklad1", QT_TRANSLATE_NOOP("TfrmMain", "Převody")},
    {u"Vechny3", u"Evidencedoklad1", QT_TRANSLATE_NOOP("TfrmMain", "Všechny")},
    {u"Evidencepohybuskladovchpoloek1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence pohybu skladových položek")},
    {u"Evidencevyuitskladovchpoloek1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence využití skladových položek")},
    {u"Evidencedanky1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Evidence Žádanky")},
    {u"Potvrzovnvdejenadankch1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Potvrzování výdeje na žádankách")},
    {u"FeltronaZadanky", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Potvrzování výdeje na žádankách (Feltrona)")},
    {u"Stavynamstnchskladech1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Stavy na místních skladech")},
    {u"Evidenceuzvrkovchsoubor1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence uzávěrkových souborů")},
    {u"Druhypohyb1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Druhy pohybů")},
    {u"Dimenze1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Číselník Dimenze")},
    {u"MUZ", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Měsíční uzávěrka"), Kind::Submenu},
    {u"ZmenaCenPrijem", u"MUZ",
     QT_TRANSLATE_NOOP("TfrmMain", "Změny cen na otevřených příjemkách")},
    {u"N112Zmnyetnchobdobnaskladovchdokladech1", u"MUZ",
     QT_TRANSLATE_NOOP("TfrmMain", "Změny účetních období na skladových dokladech")},
    {u"N5", u"MUZ", "-", Kind::Separator},
    {u"PredUz", u"MUZ", QT_TRANSLATE_NOOP("TfrmMain", "Předběžná účetní uzávěrka")},
    {u"ObrUz", u"MUZ", QT_TRANSLATE_NOOP("TfrmMain", "Obratová uzávěrka")},
    {u"UcUz", u"MUZ", QT_TRANSLATE_NOOP("TfrmMain", "Účetní uzávěrka měsíce")},
    {u"SpecProcSklad", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Speciální procedury"),
     Kind::Submenu},
    {u"PepoetprbnchSkladStavaMatCisnapotekaktulnho1", u"SpecProcSklad",
     QT_TRANSLATE_NOOP("TfrmMain",
                       "Přepočet průběžných SkladStav a MatCis na počátek aktuálního účetního "
                       "období")},
    {u"Kontrolakonzistence2", u"SpecProcSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Kontrola konzistence "), Kind::Submenu},
    {u"kontrolaexistenceMatCisprovechnypolokySkladStav1", u"Kontrolakonzistence2",
     QT_TRANSLATE_NOOP("TfrmMain", "kontrola existence MatCis pro všechny položky SkladStav")},
    {u"SumacestavuzSkladStavdoMAtCis1", u"Kontrolakonzistence2",
     QT_TRANSLATE_NOOP("TfrmMain", "sumace stavu z SkladStav do MatCis")},
    {u"ImportstrojzexterndatabzeMSExcelu1", u"SpecProcSklad",
     QT_TRANSLATE_NOOP("TfrmMain",
                       "Import číselníku materiálu z externího CSV souboru (MS Excelu)")},
    {u"ImportselnkumateriluzexternhoDBFsouboruMSExcelu1", u"SpecProcSklad",
     QT_TRANSLATE_NOOP("TfrmMain",
                       "Import číselníku materiálu z externího DBF souboru (MS Excelu)")},
    {u"selnkMJ1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Číselník MJ")},
    {u"DPH1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "DPH")},
    {u"selnkmstnchsklad1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Číselník místních skladů")},
    {u"selnkumstnnamstnchskladech1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník umístění na místních skladech")},
    {u"selnkdruhmaterilu1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Číselník druhů materiálu")},
    {u"selnkskupinmaterilu1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník skupin materiálu")},
    {u"selnkkategorimaterilu1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník kategorií materiálu")},
    {u"selnkskupinaumstn1", u"mniSklad",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník skupina - umístění")},

    {u"mniObj", u"", QT_TRANSLATE_NOOP("TfrmMain", "Objednávky"), Kind::Submenu},
    {u"Objednvky1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Objednávky")},
    {u"Poadavky1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Požadavky")},
    {u"Poptvky1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Poptávky")},
    {u"Evidencedkpoadavk1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Evidence řádků požadavků")},
    {u"Objednvkykeschvlen1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Objednávky ke schválení")},
    {u"Pehledosobnvystavenchobjednvek1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Přehled osobně vystavených objednávek")},
    {u"Pehledosobnschvalovanchobjednvek1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Přehled osobně schvalovaných objednávek")},
    {u"Objednvkykodesln1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Objednávky k odeslání")},
    {u"Objednvkykukonen1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Objednávky k ukončení")},
    {u"Objednvkykzpisufakturace1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Objednávky k zápisu fakturace")},
    {u"Exportschvlenchobjednvek1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Export schválených objednávek")},
    {u"Evidencedkobjednvek1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence řádků objednávek")},
    {u"Pevztzastoupen1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Převzít zastoupení")},
    {u"Odebratzastoupen1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Odebrat zastoupení")},
    {u"adyobjednvek1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Řady objednávek")},
    {u"Naplnitdatumposlobjednvkyapoptvkydosmaterilu1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Naplnit datum posl.obj. a popt. do čís.materiálu")},
    {u"Katalogy1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Katalogy")},
    {u"Parametry1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Parametry")},
    {u"selnkkurzycizchmn1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Číselník kurzy cizích měn")},
    {u"selnkzpsobydopravy1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Číselník způsoby dopravy")},
    {u"selnkfzeeenobjednvky1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník fáze řešení objednávky")},
    {u"selnktyprozhodnutoobjednvce1", u"mniObj",
     QT_TRANSLATE_NOOP("TfrmMain", "Číselník typy rozhodnutí o objednávce")},
    {u"selnkt1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Číselník účtů")},
    {u"Typyobjednvek1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Číselník typy objednávek")},
    {u"selnktypyoperac1", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Číselník typy operací")},
    {u"ARCHIV2", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "ARCHIV"), Kind::Submenu},
    {u"Archivace2", u"ARCHIV2", QT_TRANSLATE_NOOP("TfrmMain", "Archivace")},
    {u"ARCHIV3", u"ARCHIV2", QT_TRANSLATE_NOOP("TfrmMain", "ARCHIV")},

    {u"mniZakazky", u"", QT_TRANSLATE_NOOP("TfrmMain", "Zakázky"), Kind::Submenu},
    {u"Zakzky2", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Zakázky")},
    {u"adyzakzek1", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Řady zakázek")},
    {u"Opispracovnchvkaz1", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Opis pracovních výkazů")},
    {u"Opismaterilupodsestavy1", u"mniZakazky",
     QT_TRANSLATE_NOOP("TfrmMain", "Opis materiálu podsestavy")},
    {u"Evidencepodsestavdkzakzek1", u"mniZakazky",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence podsestav (řádků zakázek)")},
    {u"Evidencematerilupodsestav1", u"mniZakazky",
     QT_TRANSLATE_NOOP("TfrmMain", "Evidence materiálu podsestav")},
    {u"Evidencevkres1", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Evidence výkresů")},
    {u"selnksatvzakzky1", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Číselník Stav zakázky")},
    {u"selnktypyzakzek1", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Normy")},
    {u"Typyoperac1", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Typy operací")},
    {u"Rozborovtypyzakzek1", u"mniZakazky",
     QT_TRANSLATE_NOOP("TfrmMain", "Rozborové typy zakázek")},
    {u"Dornfeld", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Dornfeld"), Kind::Submenu},
    {u"N6Poizovnvkonnstroja1", u"Dornfeld",
     QT_TRANSLATE_NOOP("TfrmMain", "Pořizování výkonů nástrojařů")},
    {u"PlanZak", u"Dornfeld", QT_TRANSLATE_NOOP("TfrmMain", "Plánování zakázek")},
    {u"OperStroje1", u"Dornfeld", QT_TRANSLATE_NOOP("TfrmMain", "Evidence OperStroje / ZakOpPrac")},
    {u"ZakOpPracStr1", u"Dornfeld",
     QT_TRANSLATE_NOOP("TfrmMain", "Operace/Pracovník/Stroj (ZakOpPracStr)")},
    {u"OperMesOperDny1", u"Dornfeld", QT_TRANSLATE_NOOP("TfrmMain", "Evidence OperDny/OperMes")},
    {u"KalPrac1", u"Dornfeld", QT_TRANSLATE_NOOP("TfrmMain", "Kalendář pracovních dnů")},
    {u"UzvrkaUco1", u"Dornfeld", QT_TRANSLATE_NOOP("TfrmMain", "Uzávěrka Uco")},
    {u"Archivace3", u"Dornfeld", QT_TRANSLATE_NOOP("TfrmMain", "Archivace / Archiv")},
    {u"Evidence2", u"mniZakazky", QT_TRANSLATE_NOOP("TfrmMain", "Evidence"), Kind::Submenu},
    {u"Evidenceoperac1", u"Evidence2", QT_TRANSLATE_NOOP("TfrmMain", "Evidence operací")},
    {u"Evidencevkaz1", u"Evidence2", QT_TRANSLATE_NOOP("TfrmMain", "Evidence výkazů")},

    {u"mniPosta", u"", QT_TRANSLATE_NOOP("TfrmMain", "Pošta"), Kind::Submenu},
    {u"Zpravy1", u"mniPosta", QT_TRANSLATE_NOOP("TfrmMain", "Pošta")},
    {u"Infornantabule1", u"mniPosta", QT_TRANSLATE_NOOP("TfrmMain", "Informační tabule")},
    {u"Dokumenty1", u"mniPosta", QT_TRANSLATE_NOOP("TfrmMain", "Dokumenty")},

    {u"mniTisky", u"", QT_TRANSLATE_NOOP("TfrmMain", "Tisky/grafy"), Kind::Submenu},
    {u"drba2", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Údržby"), Kind::Submenu},
    {u"StatistikadrebdleTypuopravy1", u"drba2",
     QT_TRANSLATE_NOOP("TfrmMain", "Statistika údržeb dle Typu opravy"), Kind::Submenu},
    {u"yp1", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Typ1"), Kind::Submenu},
    {u"yp11", u"yp1", QT_TRANSLATE_NOOP("TfrmMain", "Typ1")},
    {u"NTyp1", u"yp1", "-", Kind::Separator},
    {u"Editacevlastnablony16", u"yp1", QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu17", u"yp1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"StrojTyp11", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Stroj -> Typ1"),
     Kind::Submenu},
    {u"StrojTyp12", u"StrojTyp11", QT_TRANSLATE_NOOP("TfrmMain", "Stroj -> Typ1")},
    {u"NStrojTyp1", u"StrojTyp11", "-", Kind::Separator},
    {u"Editacevlastnablony17", u"StrojTyp11",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu18", u"StrojTyp11",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"yp2", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Typ2"), Kind::Submenu},
    {u"yp21", u"yp2", QT_TRANSLATE_NOOP("TfrmMain", "Typ2")},
    {u"NTyp2", u"yp2", "-", Kind::Separator},
    {u"EditaceTypOpr2", u"yp2", QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"ResetTypOpr2", u"yp2", QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"StrojTyp21", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Stroj -> Typ2"),
     Kind::Submenu},
    {u"StrojTyp22", u"StrojTyp21", QT_TRANSLATE_NOOP("TfrmMain", "Stroj -> Typ2")},
    {u"NStrojTyp2", u"StrojTyp21", "-", Kind::Separator},
    {u"EditaceStrojTyp2", u"StrojTyp21", QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"ResetStrojTyp2", u"StrojTyp21",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"StrojTyp31", u"StatistikadrebdleTypuopravy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Stroj -> Typ3")},
    {u"yp31", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Typ3")},
    {u"yp41", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Typ4")},
    {u"yp51", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Typ5")},
    {u"yp61", u"StatistikadrebdleTypuopravy1", QT_TRANSLATE_NOOP("TfrmMain", "Typ6")},
    {u"GrafyOstel1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Grafy prostojů")},
    {u"Srovnvacprostoje1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Srovnávací prostoje")},
    {u"Grafyplnnplnu1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Grafy plnění plánu")},
    {u"Pln3", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Plán"), Kind::Submenu},
    {u"Dennitydenniudrzby1", u"Pln3",
     QT_TRANSLATE_NOOP("TfrmMain", "Denní / týdenní údržby prováděné obsluhou stroje"),
     Kind::Submenu},
    {u"Beznestupovitchdreb1", u"Dennitydenniudrzby1",
     QT_TRANSLATE_NOOP("TfrmMain", "Bez nestupňovitých údržeb")},
    {u"Beznestupovitchdreb2", u"Dennitydenniudrzby1",
     QT_TRANSLATE_NOOP("TfrmMain", "S nestupňovitými údržbami")},
    {u"Procentoplnnplnu1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Procento plnění plánu"),
     Kind::Submenu},
    {u"Procentoplnnplnu2", u"Procentoplnnplnu1",
     QT_TRANSLATE_NOOP("TfrmMain", "Procento plnění plánu")},
    {u"ablona1", u"Procentoplnnplnu1", QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu7", u"Procentoplnnplnu1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu ")},
    {u"Plndrbakritickchnhradnchdl1", u"Pln3",
     QT_TRANSLATE_NOOP("TfrmMain", "Plán/údržba kritických náhradních dílů"), Kind::Submenu},
    {u"Plndrbakritickchnhradnchdl2", u"Plndrbakritickchnhradnchdl1",
     QT_TRANSLATE_NOOP("TfrmMain", "Plán/údržba kritických náhradních dílů")},
    {u"Editacevlastnablony7", u"Plndrbakritickchnhradnchdl1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu8", u"Plndrbakritickchnhradnchdl1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu ")},
    {u"Plndrebjednodkov1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán údržeb - jednořádkový")},
    {u"plndreb1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán údržeb - stručný")},
    {u"Plandrebpodrobn1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán údržeb - podrobný")},
    {u"Plndrebvkendy1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán údržeb - víkendy")},
    {u"Plnodstvek1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán odstávek"), Kind::Submenu},
    {u"podledn1", u"Plnodstvek1", QT_TRANSLATE_NOOP("TfrmMain", "podle dnů")},
    {u"podlebododstvkyadn1", u"Plnodstvek1",
     QT_TRANSLATE_NOOP("TfrmMain", "podle bodů odstávek a dnů")},
    {u"Pracovnpkazy1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Pracovní příkazy"), Kind::Submenu},
    {u"Pracovnpkazy2", u"Pracovnpkazy1", QT_TRANSLATE_NOOP("TfrmMain", "Pracovní příkazy")},
    {u"Editacevlastnablonypracovnhopkazu1", u"Pracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony pracovního příkazu")},
    {u"Nastavitzptpvodnablonupracovnhopkazu1", u"Pracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu pracovního příkazu")},
    {u"Souhrnnpracovnpkazy1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Souhrnné pracovní příkazy"),
     Kind::Submenu},
    {u"podlezodpovdnosoby1", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "podle zodpovědné osoby")},
    {u"Editacevlastnablony4", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu4", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"NPlanSouhrn1", u"Souhrnnpracovnpkazy1", "-", Kind::Separator},
    {u"podlestroj1", u"Souhrnnpracovnpkazy1", QT_TRANSLATE_NOOP("TfrmMain", "podle strojů")},
    {u"Editacevlastnablony10", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu11", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"NPlanSouhrn2", u"Souhrnnpracovnpkazy1", "-", Kind::Separator},
    {u"podleboduodstvky1", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "podle bodů odstávek")},
    {u"Editacevlastnablony12", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu13", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"NPlanSouhrn3", u"Souhrnnpracovnpkazy1", "-", Kind::Separator},
    {u"podlenklstediska1", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "podle nákl.středisek")},
    {u"Editacevlastnablony19", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonu20", u"Souhrnnpracovnpkazy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"Manaerkol1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Manažer úkolů (zodpovědné osoby)")},
    {u"Plnlidskchzdroj1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán využití lidských zdrojů")},
    {u"Plnmaterilovpoteby1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán materiálové potřeby"),
     Kind::Submenu},
    {u"Plnmaterilovpoteby2", u"Plnmaterilovpoteby1",
     QT_TRANSLATE_NOOP("TfrmMain", "Plán materiálové potřeby")},
    {u"NPlanMat1", u"Plnmaterilovpoteby1", "-", Kind::Separator},
    {u"objectEditacevlastnablony2TMenuItem1", u"Plnmaterilovpoteby1",
     QT_TRANSLATE_NOOP("TfrmMain", "Editace vlastní šablony")},
    {u"Nastavitzptpvodnablonupracovnhopkazu3", u"Plnmaterilovpoteby1",
     QT_TRANSLATE_NOOP("TfrmMain", "Nastavit zpět původní šablonu")},
    {u"NPlanMat2", u"Plnmaterilovpoteby1", "-", Kind::Separator},
    {u"Plnmaterilovpotebysum1", u"Plnmaterilovpoteby1",
     QT_TRANSLATE_NOOP("TfrmMain", "Plán materiálové potřeby - sumář")},
    {u"Plnvyuitprofes1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Plán využití profesí"),
     Kind::Submenu},
    {u"Plnvyuitprofes2", u"Plnvyuitprofes1", QT_TRANSLATE_NOOP("TfrmMain", "Plán využití profesí")},
    {u"Plnvyuitprofessum1", u"Plnvyuitprofes1",
     QT_TRANSLATE_NOOP("TfrmMain", "Plán využití profesí - sumář")},
    {u"Ronpln1", u"Pln3", QT_TRANSLATE_NOOP("TfrmMain", "Roční plán")},
    {u"Grafyvyuitdisponibilndoby1", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Grafy využití disponibilní doby")},
    {u"GrafyKestra1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Grafy Kestra")},
    {u"GrafyreakndobyOstel1", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Grafy reakční doby Ostel")},
    {u"GrafTAVRIN1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Grafy TAVRIN")},
    {u"ManazerskyPrehled", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Manažerský přehled")},
    {u"MTBF1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "MTBF")},
    {u"NaplnnidispasuMTBF1", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Naplnění disponibilního času MTBF")},
    {u"TopTen1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Deset nejčastějších")},
    {u"TdennmsnpehledHlen1", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Týdenní/měsíční přehled Hlášení")},
    {u"Statistikypracovnkadrby1", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Statistiky pracovníka údržby ")},
    {u"Statistikypracovnkadrby2", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Statistiky pracovníka údržby (Graf)")},
    {u"Statistikaprceseizova1", u"mniTisky",
     QT_TRANSLATE_NOOP("TfrmMain", "Statistika práce seřizovačů ")},
    {u"Grafy1", u"mniTisky", QT_TRANSLATE_NOOP("TfrmMain", "Grafy"), Kind::Submenu},
    {u"Pomroprav1", u"Grafy1",
     QT_TRANSLATE_NOOP("TfrmMain", "Poměr oprav a preventivních údržeb (srovnání dvou období)")},

    {u"mniParam", u"", QT_TRANSLATE_NOOP("TfrmMain", "Parametry"), Kind::Submenu},
    {u"mniUISparam", u"mniParam", QT_TRANSLATE_NOOP("TfrmMain", "Uživatelské parametry")},

    {u"mniServis", u"", QT_TRANSLATE_NOOP("TfrmMain", "Servis"), Kind::Submenu},
    {u"Uivatel1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Uživatelé")},
    {u"Parametry2", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Globální parametry")},
    {u"Prvapstupukestrojm1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Práva přístupu ke strojům")},
    {u"Prvakmstnmskladm1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Práva přístupu ke skladům")},
    {u"Prvapstupukpracovnkm1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Práva přístupu k pracovníkům")},
    {u"UivatelskfiltryprvproprcisHlenmi1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Práva pro práci s Hlášeními")},
    {u"EvidenceMenuRights1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Evidence MenuRights")},
    {u"Manaeruivatelskchfiltr1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Manažer uživatelských filtrů")},
    {u"Uivateldomny1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Uživatelé domény")},
    {u"LDAP1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "LDAP")},
    {u"Requiredfields1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Povinné údaje")},
    {u"Kontrolazlohovn1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Kontrola zálohování")},
    {u"Uivatelskparametry1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Uživatelské parametry")},
    {u"Pehledpuhlen1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Přehled přihlášení")},
    {u"mniSchemata", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Schémata")},
    {u"Specilnimporty1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Speciální importy / exporty"),
     Kind::Submenu},
    {u"BRENTA1", u"Specilnimporty1", QT_TRANSLATE_NOOP("TfrmMain", "BRENTA")},
    {u"TAMSEN1", u"Specilnimporty1", QT_TRANSLATE_NOOP("TfrmMain", "TAMSEN")},
    {u"Solvane1", u"Specilnimporty1", QT_TRANSLATE_NOOP("TfrmMain", "Solvane")},
    {u"N4", u"mniServis", "-", Kind::Separator},
    {u"PeslovnEvidennhoslastroje1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Přečíslování Evidenčního čísla stroje ")},
    {u"PeslovnKdumaterilu1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Přečíslování Kódu materiálu")},
    {u"PeslovnDruhudrby1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Přečíslování Druhu údržby")},
    {u"PeslovnOsobnhoslapracovnkq1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Přečíslování Osobního čísla pracovníka")},
    {u"ArchivaceHl83en91", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Archivace Hlášení")},
    {u"Archivace1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Archivace provedených údržeb")},
    {u"urnlzmn1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Žurnál změn")},
    {u"urnlzmndoklad1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Žurnál změn dokladů")},
    {u"SQLskript1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Editor tabulek")},
    {u"SQLeditor1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Editor SQL")},
    {u"Grideditor1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Kopírování nastavení mřížek")},
    {u"ImportzExcelu1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Import strojů z externího CSV souboru (MS Excelu)")},
    {u"ImportstrojzexterndatabzeMSExcelu2", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Import partnerů z externího CSV souboru (MS Excelu)")},
    {u"ImportstrojzDBF1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Import strojů z externího DBF souboru (MS Excelu)")},
    {u"imp1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "Import partnerů z externího DBF souboru (MS Excelu)")},
    {u"PEVODZKLADNMNYVVELMARISU1", u"mniServis",
     QT_TRANSLATE_NOOP("TfrmMain", "!!! PŘEVOD ZÁKLADNÍ MĚNY VELMARISU !!!")},
    {u"Benchmark1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "BENCHMARK")},
    {u"Programtorskservis1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Programátorský servis"),
     Kind::Submenu},
    {u"Vracenetnskladovuzvrky2", u"Programtorskservis1",
     QT_TRANSLATE_NOOP("TfrmMain", "Vrácení účetní skladové uzávěrky "), Kind::Submenu},
    {u"Vracenetnskladovuzvrky1", u"Vracenetnskladovuzvrky2",
     QT_TRANSLATE_NOOP("TfrmMain", "Vrácení účetní skladové uzávěrky ")},
    {u"ovceUco1", u"Vracenetnskladovuzvrky2",
     QT_TRANSLATE_NOOP("TfrmMain", "Víceměsíční vracení + přepočet")},
    {u"olerannmezFIFOkonzistence1", u"Vracenetnskladovuzvrky2",
     QT_TRANSLATE_NOOP("TfrmMain", "Toleranční mez FIFO konzistence")},
    {u"Kontrolakonzistenceskladovchdoklad1", u"Programtorskservis1",
     QT_TRANSLATE_NOOP("TfrmMain", "Kontrola konzistence skladových dokladů")},
    {u"VynulovnmnostvmateriluvMATCIS1", u"Programtorskservis1",
     QT_TRANSLATE_NOOP("TfrmMain", "Vynulování množství materiálu a ceny v MATCIS")},

    {u"mniJazyk", u"", QT_TRANSLATE_NOOP("TfrmMain", "Jazyk"), Kind::Submenu},
    {u"Cestina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Čeština"), Kind::Language},
    {u"Anglictina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Angličtina"), Kind::Language},
    {u"Nemcina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Němčina"), Kind::Language},
    {u"Polstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Polština"), Kind::Language},
    {u"Slovenstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Slovenština"), Kind::Language},
    {u"Srbstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Srbština"), Kind::Language},
    {u"Chorvatstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Chorvatština"), Kind::Language},
    {u"Ukrajinstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Ukrajinština"), Kind::Language},
    {u"Madarstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Maďarština"), Kind::Language},
    {u"Spanelstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Španělština"), Kind::Language},
    {u"Rumunstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Rumunština"), Kind::Language},
    {u"Slovinstina", u"mniJazyk", QT_TRANSLATE_NOOP("TfrmMain", "Slovinština"), Kind::Language},

    {u"mniNapoveda", u"", QT_TRANSLATE_NOOP("TfrmMain", "Nápověda"), Kind::Submenu},
    {u"Zjitnnovchverz1", u"mniNapoveda", QT_TRANSLATE_NOOP("TfrmMain", "Zjištění nových verzí")},
    {u"Upgradelog1", u"mniNapoveda", QT_TRANSLATE_NOOP("TfrmMain", "Upgrade.log")},
    {u"Oprogramu1", u"mniNapoveda", QT_TRANSLATE_NOOP("TfrmMain", "O aplikaci")},
};

// Role rights and the menu areas they switch.
const std::pair<const char16_t *, const char16_t *> roleRightItems[] = {
    {u"mniNaklStred", u"mniNaklStred"},
    {u"mniBodyOds", u"mniBodyOdst"},
    {u"mniUmisteni", u"mniUmisteni"},
    {u"mniStroje", u"mniStroje"},
    {u"mniPlanovani", u"mniPlanovani"},
    {u"mniUdrzba", u"mniUdrzba"},
    {u"mniPracovnici", u"mniPracovnici"},
    {u"mniPartneri", u"mniPartneri"},
    {u"mniSklad", u"mniSklad"},
    {u"mniPosta", u"mniPosta"},
    {u"mniTisky", u"mniTisky"},
    {u"mniServis", u"mniServis"},
    {u"mniObj", u"mniObj"},
    {u"mniDiag", u"mniDiag"},
    {u"mniZakazky", u"mniZakazky"},
    {u"mniInfoTabule", u"Infornantabule1"},
    {u"MUZ", u"MUZ"},
};

} // namespace

// Builds the text on each call instead of storing it. After a change of the installed translation
// the next call therefore gives the new language, and the items keep their flags and suffixes
// without being rebuilt. Text that a caller has already copied does not follow the change and has
// to be fetched again.
QString MainMenu::Item::caption() const
{
    // The suffix is added after the lookup, because a source text joined with it would no longer
    // match its key. With the suffix " (3)", the item Zpravy1 looks up "Pošta" and, when no
    // translation is found, gives "Pošta (3)". The suffix itself is not translated, and no space
    // is put before it, so it must bring its own.
    return QCoreApplication::translate(context, source) + suffix;
}

// Returns a separate menu on each call, so flags and suffixes set on one do not show in another.
// Role rights play no part here: the menu comes back fully enabled, and the caller applies the
// rights to it afterwards.
MainMenu MainMenu::standard()
{
    MainMenu menu;
    // The order of the table becomes the order of the list, and children() returns siblings in
    // that order, so moving a row among its siblings moves it in the menu. The position relative
    // to rows of other parents has no effect, and a parent need not stand before its children,
    // because links are not checked while the list is built.
    for (const Entry &entry : entries) {
        // The values are matched to the members of Item by position, so a member inserted or moved
        // there has to be followed here; two neighbours of the same type, such as the flags, could
        // be swapped without a compile error. Both names become QStrings, read up to their
        // terminating zero. The item starts enabled and visible, and its suffix is empty, so
        // caption() gives the bare text until setSuffix() is called.
        menu.m_items.push_back(Item{QString::fromUtf16(entry.name),
                                    QString::fromUtf16(entry.parent),
                                    entry.caption,
                                    entry.kind,
                                    true,
                                    true,
                                    {},
                                    entry.context});
    }
    return menu;
}

// Turns a requested menu size into one that is allowed. It works on its argument alone and changes
// no item; the result takes effect only where the caller uses it.
int MainMenu::NastavVelikostMenu(int size)
{
    // Both ends of the range 9 to 12 are allowed. A value outside it is not moved to the nearer
    // end but replaced by 9: 12 stays 12, while 13 gives 9, and so do 8, 0 and negative numbers.
    return size >= 9 && size <= 12 ? size : 9;
}

// Looks the item up by walking the list from the start. The result points at the item inside this
// menu, not at a copy, so later changes to the item can be seen through it. It must not be used
// once the menu is gone or the item has been moved, and a caller has to expect null for a name
// that is not there.
const MainMenu::Item *MainMenu::find(const QString &name) const
{
    for (const Item &item : m_items) {
        // Whole names are compared, and compare() gives 0 for equal ones. "konecp" finds KonecP,
        // but "Pevod" does not find Pevod1, as the digit belongs to the name. Callers that spell a
        // name in another case therefore still meet the same item.
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    }
    // An empty name ends here too, since no row of the table has one. The top level is not an
    // item: its areas can be listed with children(), but there is nothing to find, enable or hide
    // for it as a whole.
    return nullptr;
}

// Gives the setters write access to an item, with the same matching rules and the same null result
// as the const overload. Keeping the search in one place means that both overloads cannot disagree
// about which item a name stands for.
MainMenu::Item *MainMenu::find(const QString &name)
{
    // as_const() picks the const overload; a plain find(name) would choose this function again and
    // recurse without end. Taking the const away from the result is allowed because this overload
    // runs on a menu that is not const, so the item it points to is not const either.
    return const_cast<Item *>(std::as_const(*this).find(name));
}

// Collects the direct children of an item; deeper levels need a further call for each submenu. For
// "mniSklad" the result holds Storno1 but not Storopjmu1, which comes with children("Storno1").
// Disabled and hidden items and separators are included, so a caller that builds a visible menu
// has to look at the flags and the kind itself.
std::vector<const MainMenu::Item *> MainMenu::children(const QString &parent) const
{
    // Only the vector belongs to the caller; the items stay in this menu. The pointers are bound
    // by the same lifetime as those from find(), so the list should be used up before the menu is
    // replaced or destroyed.
    std::vector<const Item *> result;
    // Runs to the end of the list, unlike find(), because siblings need not stand together: the
    // rows of a submenu often lie between two items of the level above. Rozsirujiciudaje1 and
    // Rizika1 are both children of Ciselniky1, with three rows of the next level between them.
    for (const Item &item : m_items) {
        // An empty parent selects the top-level areas, from mniProgram to mniNapoveda, since their
        // rows carry an empty parent name. A null QString compares equal to an empty one, so
        // QString() works as well. For "MUZ" the result is ZmenaCenPrijem, the item for changing
        // accounting periods, the separator N5, PredUz, ObrUz and UcUz, in that order.
        if (item.parent.compare(parent, Qt::CaseInsensitive) == 0)
            result.push_back(&item);
    }
    // Empty for a command, for a separator and for an unknown parent alike. A caller that must
    // tell an unknown name from an item without children has to ask find() as well.
    return result;
}

// Reports the item's own flag only and does not look at its parents. With mniSklad disabled and
// Pjem1 untouched, the answer for Pjem1 is still true; whether the item can be reached through its
// area is a separate question about the parent.
bool MainMenu::isEnabled(const QString &name) const
{
    const Item *item = find(name);
    // The null test comes first, so an unknown name gives false without touching an item. A
    // misspelt name therefore looks like a disabled item. This is the opposite of isVisible(),
    // which answers true in that case.
    return item && item->enabled;
}

// Changes the flag of this one item; children keep theirs, so a submenu switched off and on again
// shows them in the state they had before. An unknown name is ignored without a report. The
// exception for languages follows the item's kind, not its parent, so mniJazyk itself can still be
// disabled through this method.
void MainMenu::setEnabled(const QString &name, bool enabled)
{
    // The language items are never disabled.
    if (Item *item = find(name); item && item->kind != Kind::Language)
        item->enabled = enabled;
}

// Reports the item's own visible flag, independently of the enabled one: a disabled item can be
// visible, and a hidden one can be enabled. As with isEnabled(), the parents are not asked, so an
// item under a hidden submenu still counts as visible here.
bool MainMenu::isVisible(const QString &name) const
{
    const Item *item = find(name);
    // An unknown name counts as visible, so true does not prove that the item exists; only find()
    // can tell that. The null test has to stand on the left, because || then skips the access to
    // item->visible when there is no item.
    return !item || item->visible;
}

// Hides or shows one item without touching its children or its enabled flag. Unlike setEnabled(),
// it makes no exception for languages, so a language item can be hidden. Nothing else in the menu
// resets this flag: PovolitMenu() and applyRoleRights() deal with enabled only, and an item stays
// hidden until it is shown here again.
void MainMenu::setVisible(const QString &name, bool visible)
{
    // An unknown name leaves the menu unchanged and is not reported. Since isVisible() answers
    // true for such a name, hiding a misspelt item and then asking about it still gives true.
    if (Item *item = find(name))
        item->visible = visible;
}

// Sets the text that caption() puts after the translated name, for details that change at run
// time. It is kept apart from the source text, so the translation key stays intact and the suffix
// survives a change of language.
void MainMenu::setSuffix(const QString &name, const QString &suffix)
{
    // The new suffix replaces the old one and is not added to it: " (3)" followed by " (4)" leaves
    // " (4)". An empty string removes it. A caption already fetched does not change, so whoever
    // displays the item has to ask for caption() again.
    if (Item *item = find(name))
        item->suffix = suffix;
}

// Enables the whole menu and so undoes earlier setEnabled() calls and role rights. It is the way
// back to a known state before the rights of another user are applied. Hidden items stay hidden
// and suffixes stay as they are, so this is not a return to what standard() delivers.
void MainMenu::PovolitMenu()
{
    // Writes the flag directly instead of calling setEnabled(), which would search the list again
    // for each name. Skipping the exception for languages does no harm, because that rule only
    // guards against disabling and true is the value those items keep anyway.
    for (Item &item : m_items)
        item.enabled = true;
}

// Carries the rights of a role over to the enabled flags of the items listed in roleRightItems.
// Items outside that table keep their state, among them the areas mniProgram, mniParam, mniJazyk
// and mniNapoveda. Access is expressed by enabling alone; nothing is hidden. Applying the rights
// again after PovolitMenu() is necessary, since that call switches the denied areas back on.
void MainMenu::applyRoleRights(const core::login::RoleRights &rights)
{
    // Without a rights record the flags stay exactly as they are; this does not enable the menu.
    // On a fresh menu the result is that all items are available. On a menu already limited for an
    // earlier role those limits would remain, so PovolitMenu() has to run first when the user
    // changes.
    if (!rights.exists)
        return;
    // The first name of a pair is asked of the rights, the second is the menu item. They must stay
    // separate because two pairs differ: right mniBodyOds controls item mniBodyOdst, and
    // mniInfoTabule controls Infornantabule1. Each flag is written both ways, so a granted right
    // enables an item that an earlier role had disabled. Pairs do not affect one another: if
    // mniSklad is denied and MUZ below it granted, MUZ keeps a true flag under a disabled area. A
    // new right needs a pair here to have an effect.
    for (const auto &[right, item] : roleRightItems)
        setEnabled(QString::fromUtf16(item), rights.right(QString::fromUtf16(right)));
}

} // namespace shell
