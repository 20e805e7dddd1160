#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::stock {

// The stock side's numbered messages ("IDS_" + number), Czech source texts
// under the translation context StockTexts.
class StockTexts
{
    Q_DECLARE_TR_FUNCTIONS(StockTexts)

public:
    // With the numbers of remote::StockMessages, which the server answers.
    enum Id : int {
        NedokoncenaPrijemka = 105,
        NedokoncenaVydejka = 106,
        VyberSkladuOdkud = 116,
        VyberSkladuKam = 118,
        ZadnySklad = 119,
        NedokoncenaPrevodka = 147,
        VyberSkladu = 154,
        MaterialNaJinemUmisteni = 204,
        PricistKus = 205,
        Sklad = 207,
        MaterialTab = 264,
        OpravduVymazat = 313,
        NevyplneneUdaje = 315,
        OpravduUlozit = 316,
        ShodneSklady = 345,
        Prevodka = 348,
        SkladOdkud = 349,
        Prijemka = 352,
        NelzeVydavat = 354,
        Vydejka = 357,
        SkladMusiBytVybran = 360,
        ZadnaInventura = 413,
        OpravduSynchronizovat = 414,
        PocetPolozek = 415,
        NenaslaSePolozka = 419,
        VInventure = 420,
        NaSkladu = 421,
        NesesynchronizovanoVse = 422,
        PocetNesesynchronizovanych = 423,
        InventuraSynchronizovana = 424,
        ZadnaOtevrenaInventura = 425,
        VydejkaVystavena = 483,
        VydejkaSelhala = 489,
        MnozstviNula = 614,
        CenaNula = 615,
        PrijemkaVystavena = 617,
        PrijemkaSelhala = 621,
        PrevodkaVystavena = 627,
        PrevodkaSelhala = 631,
    };

    static QString text(Id id);
    // The wait panel's first section while a document is written.
    static QString waitDocument();
    // The wait panel's first section while the counts are synchronised.
    static QString waitSync();
};

} // namespace handheld::stock
