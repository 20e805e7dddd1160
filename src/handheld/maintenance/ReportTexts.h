#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::maintenance {

// The messages and captions of the report lists and their actions ("IDS_" +
// number), Czech source texts under the translation context ReportTexts.
class ReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)

public:
    enum Id {
        NematePravoPrebirat = 121,
        Prevzeti = 122,
        ZadnaNevyrizena = 230,
        VyrizenaTab = 232,
        ZadnaVyrizena = 233,
        NevyrizenaTab = 255,
        Vse = 265,
        MnouZapsana = 266,
        Stroj = 267,
        Filtr = 320,
        NematePravoNaStroj = 579,
        NematePravoVracet = 582,
        VratitZpet = 583,
        OpravduOdsunout = 588,
        Odsunuto = 592,
        ZmenaTypuZ = 593,
        ZmenaTypuNa = 594,
        OdsunutoOk = 602,
        ChybaOdsunuti = 603,
        OpravduPrevzit = 604,
        Prevzato = 608,
        PrevzatoOk = 610,
        ChybaPrevzeti = 611,
        NovaHlaseni = 855,
        OpravduVratit = 991,
        ZpetNaOdsunute = 992,
        Vraceno = 996,
        VracenoOk = 997,
        ChybaVraceni = 998,
        NevyrizenaHlaseni = 1244,
        VyrizenaHlaseni = 1245,
    };

    static QString text(Id id);
};

} // namespace handheld::maintenance
