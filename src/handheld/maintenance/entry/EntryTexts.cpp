/*
 * Turns an Id into a Czech text passed through tr(), so an installed translation decides what the
 * user reads and the Czech wording is the fallback. Callers such as RepairEntry and EntryTimes
 * pick a text by its enumerator and join it with kinds, numbers or line breaks themselves.
 * Constant texts come from one switch, and the text with a number in it has a method of its own.
 * No state is kept, so the calls need no order.
 */
#include "handheld/maintenance/entry/EntryTexts.h"

namespace handheld::maintenance {

// The second argument of tr() is the disambiguation, part of the key a translation is looked up
// by. Changing the source text or the IDS mark detaches the existing translation, and the Czech
// text shows again.
QString EntryTexts::text(Id id)
{
    // Without a default label the compiler can warn when a new enumerator has no case here.
    switch (id) {
    case ZadneNaplanovane: return tr("Žádné naplánované údržby stroje!", "IDS_102");
    case ZadnySklad: return tr("Žádný sklad!", "IDS_119");
    case NematePravoPlanovani: return tr("Nemáte přiděleno právo : Plánování", "IDS_146");
    case Stroj: return tr("Stroj", "IDS_175");
    // Ends with a space because RepairEntry::setReport appends the quoted word: Hlášení bude
    // "odsunuto".
    case HlaseniBude: return tr("Hlášení bude ", "IDS_246");
    case Odsunuto: return tr("odsunuto");
    case Vyrizeno: return tr("vyřízeno");
    case OpravduVymazat: return tr("Opravdu vymazat?", "IDS_313");
    case ChybiOsobniKodOpravy:
        return tr("Osobní kód opravy není v uživ.parametrech zadán!!!", "IDS_426");
    case VydejkaVystavena: return tr("Výdejka v QVX byla v pořádku vystavena.", "IDS_483");
    case VydejkaNezdarila: return tr("Výdejka ze skladu se nezdařila!", "IDS_489");
    case OpravaZapsanaHlaseni: return tr("Oprava úspěšně zapsána.", "IDS_495");
    // Opens a bracket that this text does not close.
    case HlaseniCislo: return tr("(Hlášení č.", "IDS_496");
    // Differs from IDS_495 only by the missing full stop; the separate id keeps a separate
    // translation.
    case OpravaZapsana: return tr("Oprava úspěšně zapsána", "IDS_497");
    case ChybaZapisuOpravy: return tr("Chyba zápisu opravy!", "IDS_498");
    case ChybaZapisuMtbf: return tr("Chyba zápisu do MTBF! Zápis proveďte ručně.", "IDS_505");
    case ChybaZapisuPrevence: return tr("Chyba zápisu prevence ", "IDS_929");
    case NenaslaSeVetaPlanu: return tr("Nenašla se věta v plánu!", "IDS_1001");
    case NekdoOdepsal: return tr("(někdo již pravděpodobně údržbu odepsal)", "IDS_1002");
    case PrevenceZapsana: return tr("Prevence úspěšně zapsána.", "IDS_1096");
    case JizVyrizeno: return tr("Hlášení již bylo vyřízeno někým jiným!", "IDS_508");
    // RepairEntry::repairMode builds one question from this text, the kind and the next two texts,
    // with line breaks between them.
    case PrirazenaOprava: return tr("Ke stroji je přiřazená oprava:", "IDS_509");
    case ZapsatTutoOpravu: return tr("Chcete zapsat tuto opravu?", "IDS_510");
    case PokudNe: return tr("(Pokud ne, bude zapsána vaše osobní oprava)", "IDS_511");
    case VicekratPracovnik: return tr("Vícekrát zadaný pracovník!", "IDS_514");
    case OpravaBezHlaseni: return tr("Oprava musí být navázána na hlášení. Nelze!", "IDS_513");
    case NevybranaPrevence: return tr("Nebyla vybrána prevence z plánu!", "IDS_516");
    case NenaselSeStroj: return tr("Nenašel se stroj!", "IDS_518");
    case NuloveMnozstvi: return tr("Nulové množství materiálu", "IDS_519");
    case KonecPredZacatkem: return tr("Datum a čas konce je < než začátek!", "IDS_523");
    case ProstojOdDo: return tr("ProstojOd > ProstojDo!!!", "IDS_524");
    case NenaselSeStrojBez: return tr("Nenašel se stroj", "IDS_526");
    case TrvaniNad8: return tr("Trvání je > 8h!", "IDS_528");
    case OpravduUlozitKratce: return tr("Opravdu uložit?", "IDS_529");
    case AktualniDatum: return tr("Chcete dát aktuální datum?", "IDS_532");
    case Prevence: return tr("PREVENCE", "IDS_536");
    case Oprava: return tr("OPRAVA", "IDS_551");
    case NematePravoDruh: return tr("Na tento druh údržby nemáte přidělené právo!", "IDS_561");
    // Has no trailing space; NastavCasyDleDruhu adds it before the minutes.
    case NormovanyCas: return tr("normovaný čas:", "IDS_563");
    case VymazatRozepsany: return tr("Chcete opravdu vymazat rozepsaný zápis?", "IDS_576");
    case NematePravoStroj: return tr("Nemáte právo na tento stroj!", "IDS_579");
    case NeniTypProstoje: return tr("Není vyplněn typ prostoje!", "IDS_990");
    case NematePravoUdrzba: return tr("Nemáte přiděleno právo : Údržba", "IDS_1007");
    case NematePravoOpravaZHlaseni:
        return tr("Nemáte přiděleno právo na zápis opravy z hlášení.", "IDS_1028");
    case RozepsanaVicedenni:
        return tr("U stroje je rozepsaná vícedenní (neukončená) údržba.", "IDS_1076");
    // From here down the texts carry no IDS mark, so context and wording alone form the
    // translation key.
    case VyplnteUkony: return tr("Vyplňte úkony!");
    case NejsouCasyProstoje: return tr("Nejsou vyplněné časy prostoje!");
    // The trailing space lets a value be appended directly, as in the two duration texts below.
    case ZahajitUkon: return tr("Chcete opravdu zahájit tento úkon ");
    case PlanovaneTrvani: return tr("Plánované trvání : ");
    case UkoncitUkon: return tr("Chcete opravdu povrdit ukončení a provedení úkonu?");
    case TrvaniUkonu: return tr("Trvání úkonu : ");
    case UkladaniOpravy: return tr("probíhá ukládání zápisu opravy");
    case UkladaniPrevence: return tr("probíhá ukládání zápisu prevence");
    case FixaceDokladu: return tr("probíhá fixace skladového dokladu");
    case NedokoncenyUkon:
        // The compiler joins both literals into one key, so the space before the break belongs to
        // the text.
        return tr("Kvůli nevykonanému úkonu bude údržba označena jako vícedenní (nedokončená). "
                  "Zkontrolujte a znovu uložte údržbu.");
    case VyplnteKriticke: return tr("Vyplňte úkony (kriticke)!");
    case VyberteKdoPodepsal: return tr("Vyberte uživatele, který se podepsal!");
    case PodepistePrevenci: return tr("Podepište danou prevenci!");
    case GridDefault: return tr("Grid to default?");
    case UlozeniNedostupne:
        return tr("Uložení zápisu zatím není k dispozici; zápis zůstává rozepsaný.");
    }
    // Reached only by a value that matches no case, for example a number cast to Id; the result is
    // an empty string, not an error.
    return {};
}

QString EntryTexts::zadejteTypOpravy(int n)
{
    // The number is put in after translation, so one translated pattern serves every n: 2 gives
    // "Zadejte Typ opravy 2!". A translation has to keep the %1. The range of n is not checked.
    return tr("Zadejte Typ opravy %1!").arg(n);
}

} // namespace handheld::maintenance
