/*
 * Maps each message id to its Czech source text, passed through tr() so that an installed
 * translation can replace it. The second argument of tr() is the disambiguation, which together
 * with the source text forms the lookup key. Callers build whole sentences from these pieces,
 * adding numbers and names between them.
 */
#include "handheld/maintenance/ReportTexts.h"

namespace handheld::maintenance {

QString ReportTexts::text(Id id)
{
    // The "IDS_" number repeats the enumerator's value in each case, and a new entry should keep
    // the two equal. Changing a source text or its disambiguation loses an existing translation,
    // and the Czech text is then shown.
    switch (id) {
    case NematePravoPrebirat: return tr("Nemáte právo přebírat hlášení!", "IDS_121");
    case Prevzeti: return tr("Převzetí", "IDS_122");
    case ZadnaNevyrizena: return tr("Žádná nevyřízená hlášení stroje!", "IDS_230");
    // Open brackets and leading spaces belong to the text, because the caller continues it: with
    // 12 rows ResolvedReports::caption() makes "VYŘÍZENÁ HLÁŠENÍ [12]" from this one.
    case VyrizenaTab: return tr("VYŘÍZENÁ HLÁŠENÍ [", "IDS_232");
    case ZadnaVyrizena: return tr("Žádná vyřízená hlášení stroje!", "IDS_233");
    case NevyrizenaTab: return tr("NEVYŘÍZENÁ HLÁŠENÍ [", "IDS_255");
    case Vse: return tr("vše", "IDS_265");
    case MnouZapsana: return tr("mnou zapsaná [", "IDS_266");
    case Stroj: return tr("stroj [", "IDS_267");
    case Filtr: return tr("filtr [", "IDS_320");
    case NematePravoNaStroj: return tr("Nemáte právo na tento stroj!", "IDS_579");
    case NematePravoVracet: return tr("Nemáte právo na vracení hlášení!", "IDS_582");
    case VratitZpet: return tr("vrátit zpět na odsunuto", "IDS_583");
    case OpravduOdsunout: return tr("Chcete opravdu odsunout hlášení č.", "IDS_588");
    case Odsunuto: return tr(") [Odsunuto] -------------------", "IDS_592");
    case ZmenaTypuZ: return tr("Změna Typu řešení z : ", "IDS_593");
    case ZmenaTypuNa: return tr(" na : ", "IDS_594");
    case OdsunutoOk: return tr(" v pořádku odsunuto.", "IDS_602");
    case ChybaOdsunuti: return tr("Chyba při odsunutí hlášení!", "IDS_603");
    case OpravduPrevzit: return tr("Chcete opravdu převzít hlášení č.", "IDS_604");
    case Prevzato: return tr(") [Převzato] -------------------", "IDS_608");
    case PrevzatoOk: return tr(" v pořádku převzato.", "IDS_610");
    case ChybaPrevzeti: return tr("Chyba při převzatí hlášení!", "IDS_611");
    case NovaHlaseni: return tr("nová nevyřízená hlášení", "IDS_855");
    case OpravduVratit: return tr("Chcete opravdu vrátit vyřízené hlášení č.", "IDS_991");
    case ZpetNaOdsunute: return tr("zpět na odsunuté ?", "IDS_992");
    case Vraceno:
        return tr(") [Nastaveno zpět Vyřízené hlášení na Odsunuté] -------------------", "IDS_996");
    case VracenoOk: return tr(" v pořádku vráceno zpět na odsunuté.", "IDS_997");
    case ChybaVraceni: return tr("Chyba při vracení hlášení zpět na odsunuté!", "IDS_998");
    case NevyrizenaHlaseni: return tr("NEVYŘÍZENÁ HLÁŠENÍ", "IDS_1244");
    case VyrizenaHlaseni: return tr("VYŘÍZENÁ HLÁŠENÍ", "IDS_1245");
    }
    // Reached just for a number that is no enumerator, which gives an empty string.
    return {};
}

} // namespace handheld::maintenance
