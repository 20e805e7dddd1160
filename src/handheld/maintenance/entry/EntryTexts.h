/*
 * Gives the entry code one set of names for its user messages, so that callers hold no wording. An
 * enumerator goes into a static lookup and a translated QString comes back; no object is needed.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::maintenance {

// The messages and captions of the repair and prevention entry ("IDS_" +
// number, or fixed texts), Czech source texts under the context EntryTexts.
class EntryTexts
{
    // Supplies a static tr() without deriving from QObject, which is what lets the lookups below
    // be static.
    Q_DECLARE_TR_FUNCTIONS(EntryTexts)

public:
    enum Id {
        // Up to the fixed texts, the value repeats the number of the IDS mark used in text(). Keep
        // both equal when adding one; the order of the lines does not matter, but a repeated value
        // would give the switch two equal cases and fail to compile.
        ZadneNaplanovane = 102,
        ZadnySklad = 119,
        NematePravoPlanovani = 146,
        Stroj = 175,
        HlaseniBude = 246,
        OpravduVymazat = 313,
        ChybiOsobniKodOpravy = 426,
        VydejkaVystavena = 483,
        VydejkaNezdarila = 489,
        OpravaZapsanaHlaseni = 495,
        HlaseniCislo = 496,
        OpravaZapsana = 497,
        ChybaZapisuOpravy = 498,
        ChybaZapisuMtbf = 505,
        ChybaZapisuPrevence = 929,
        NenaslaSeVetaPlanu = 1001,
        NekdoOdepsal = 1002,
        PrevenceZapsana = 1096,
        JizVyrizeno = 508,
        PrirazenaOprava = 509,
        ZapsatTutoOpravu = 510,
        PokudNe = 511,
        VicekratPracovnik = 514,
        OpravaBezHlaseni = 513,
        NevybranaPrevence = 516,
        NenaselSeStroj = 518,
        NuloveMnozstvi = 519,
        KonecPredZacatkem = 523,
        ProstojOdDo = 524,
        NenaselSeStrojBez = 526,
        TrvaniNad8 = 528,
        OpravduUlozitKratce = 529,
        AktualniDatum = 532,
        Prevence = 536,
        Oprava = 551,
        NematePravoDruh = 561,
        NormovanyCas = 563,
        VymazatRozepsany = 576,
        NematePravoStroj = 579,
        NeniTypProstoje = 990,
        NematePravoUdrzba = 1007,
        NematePravoOpravaZHlaseni = 1028,
        RozepsanaVicedenni = 1076,
        // Fixed texts.
        VyplnteUkony = 10001,
        // Counts on from 10001, so this is 10002 and the last one 10017. Inserting a name in the
        // middle shifts those after it.
        Odsunuto, // the words after IDS_246 and IDS_247
        Vyrizeno,
        NejsouCasyProstoje,
        ZahajitUkon,
        PlanovaneTrvani,
        UkoncitUkon,
        TrvaniUkonu,
        UkladaniOpravy,
        UkladaniPrevence,
        FixaceDokladu,
        NedokoncenyUkon,
        VyplnteKriticke,
        VyberteKdoPodepsal,
        PodepistePrevenci,
        GridDefault,
        UlozeniNedostupne,
    };

    static QString text(Id id);
    // "Zadejte Typ opravy n!" of repair types 1 to 4.
    static QString zadejteTypOpravy(int n);
};

} // namespace handheld::maintenance
