/*
 * Turns message numbers into translated texts and builds the two opening lines of the wait panel.
 * One switch serves both the device's own numbers and those the server answers, so a caller can
 * show either kind through the same function. Nothing is stored: the translation is looked up at
 * each call, and a number without a case comes back as an empty string.
 */
#include "handheld/stock/StockTexts.h"

#include "handheld/remote/StockDocument.h"

namespace handheld::stock {

QString StockTexts::text(Id id)
{
    // The switch runs on int because its labels come from two places, Id and
    // remote::StockMessages. A server number reaches it by a cast to Id, which is valid for any
    // int as Id has int as its fixed underlying type. The numbers of both sets must stay distinct,
    // since a repeated case label does not compile.
    switch (int(id)) {
    case NedokoncenaPrijemka: return tr("Nelze! Není dokončen zápis příjemky");
    case NedokoncenaVydejka: return tr("Nelze! Není dokončen zápis výdejky");
    case VyberSkladuOdkud: return tr("Výběr skladu ODKUD se převádí");
    case VyberSkladuKam: return tr("Výběr skladu KAM se převádí");
    case ZadnySklad: return tr("Žádný sklad!");
    case NedokoncenaPrevodka: return tr("Nelze! Není dokončen zápis převodky");
    case VyberSkladu: return tr("Výběr skladu");
    // Ends in an open bracket: the text is a beginning that whoever shows it has to continue and
    // close.
    case MaterialNaJinemUmisteni: return tr("Materiál již v inventuře existuje na jiném umístění [");
    case PricistKus: return tr("Chcete přičíst další kus do tohoto existujícího umístění?");
    case Sklad: return tr("Sklad");
    case MaterialTab: return tr("MATERIÁL [");
    case OpravduVymazat: return tr("Opravdu vymazat?");
    case NevyplneneUdaje: return tr("Nejsou vyplněné všechny požadované údaje!");
    case OpravduUlozit: return tr("Chcete opravdu uložit?");
    case ShodneSklady: return tr("Nelze! Shodné sklady.");
    case Prevodka: return tr("Převodka");
    case SkladOdkud: return tr("Sklad odkud");
    case Prijemka: return tr("Příjemka");
    case NelzeVydavat: return tr("Z tohoto skladu nemůžete vydávat!");
    case Vydejka: return tr("Výdejka");
    case SkladMusiBytVybran: return tr("Sklad musí být vybrán");
    case ZadnaInventura: return tr("Nenašla se žádná inventura!");
    case OpravduSynchronizovat:
        return tr("Chcete opravdu synchronizovat pořízenou inventuru do otevřené inventury v QVX č.");
    case PocetPolozek: return tr("Počet položek: ");
    // This text and the next two are pieces of a sentence. Their spaces and quotation marks fit
    // together, as in: Nenašla se položka "X" v inventuře č. A translation has to keep them.
    case NenaslaSePolozka: return tr("Nenašla se položka \"");
    case VInventure: return tr("\" v inventuře č.");
    case NaSkladu: return tr(" na skladu \"");
    case NesesynchronizovanoVse: return tr("Nepodařilo se sesynchronizovat všechny položky!");
    case PocetNesesynchronizovanych: return tr("Počet nesesynchronizovaných položek: ");
    case InventuraSynchronizovana: return tr("Inventura v pořádku synchronizována.");
    case ZadnaOtevrenaInventura: return tr("Nenašla se otevřená inventura!");
    case VydejkaVystavena: return tr("Výdejka v QVX byla v pořádku vystavena.");
    case VydejkaSelhala: return tr("Výdejka ze skladu se nezdařila!");
    case MnozstviNula: return tr("Množství <= 0 !!!");
    case CenaNula: return tr("Cena <= 0 !!!");
    case PrijemkaVystavena: return tr("Příjemka v QVX byla v pořádku vystavena.");
    case PrijemkaSelhala: return tr("Příjemka ze skladu se nezdařila!");
    case PrevodkaVystavena: return tr("Převodka v QVX byla v pořádku vystavena.");
    case PrevodkaSelhala: return tr("Převodka ze skladu se nezdařila!");
    case remote::StockMessages::ProbihaInventura: return tr("Probíhá inventura. Nelze!");
    case remote::StockMessages::ProbihaUzaverka: return tr("Probíhá uzávěrka. Nelze!");
    case remote::StockMessages::SkladNeexistuje: return tr("Sklad neexistuje.");
    case remote::StockMessages::MinusoveMnozstvi: return tr("Mínusové množství.");
    case remote::StockMessages::UmisteniNeexistujePrijem: return tr("Umístění neexistuje.");
    case remote::StockMessages::SkladKamNeexistuje: return tr("SkladKam neexistuje.");
    case remote::StockMessages::NuloveMnozstvi: return tr("Nulové množství.");
    case remote::StockMessages::NeniNaSkladu: return tr("Položka není na tomto skladu.");
    case remote::StockMessages::PrevodkaDoMinusu: return tr("Položka převodky se po zafixování dostane do záporného stavu!");
    // Differs from the text of UmisteniNeexistujePrijem by its missing accents. The source text is
    // the key of a translation, so the two are separate entries and changing either one detaches
    // its translation.
    case remote::StockMessages::UmisteniNeexistuje: return tr("Umisteni neexistuje.");
    case remote::StockMessages::UmisteniKamNeexistuje: return tr("UmisteniKam neexistuje.");
    case remote::StockMessages::NestaciMnozstvi: return tr("Nestačí množství pro výdej.");
    case remote::StockMessages::MnozstviNaSkladu: return tr("Množství na skladu:");
    }
    // An unknown number ends here, so the caller sees an empty string and no error.
    return {};
}

QString StockTexts::waitDocument()
{
    // The line break stays outside tr(), but the three leading spaces belong to the translation
    // key.
    return QStringLiteral("\r\n") + tr("   probíhá fixace skladového dokladu");
}

QString StockTexts::waitSync()
{
    return QStringLiteral("\r\n") + tr("   probíhá synchronizace inventury");
}

} // namespace handheld::stock
