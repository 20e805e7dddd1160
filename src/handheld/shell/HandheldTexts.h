#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::shell {

// The app's numbered messages ("IDS_" + number), Czech source texts under the
// translation context HandheldTexts.
class HandheldTexts
{
    Q_DECLARE_TR_FUNCTIONS(HandheldTexts)

public:
    enum Id {
        Nelze = 0,
        ZamcenoProPrihlaseni = 1,
        ZamklUzivatel = 2,
        ZamklV = 3,
        CasOdemknuti = 4,
        NedostupnaSit = 7,
        RozliseniSnimace = 43,
        AdresarFotek = 45,
        OpravduUkoncit = 46,
        ZadejteServer = 87,
        Verze = 89,
        NeniHandova = 143,
        ChybneJmenoHeslo = 144,
        ProbihaTestovani = 156,
        TestOk = 157,
        TestSelhal = 158,
        Nenalezen = 176,
        TestSpojeni = 269,
        StrojeTab = 309,
        NevyplneneUdaje = 315,
        OpravduUlozit = 316,
        HlaseniC = 410,
        HlaseniUlozeno = 411,
        HlaseniNeulozeno = 412,
        NekdoJinyPorizuje = 488,
        NahravaSeHlas = 606,
        OpravduOdhlasit = 1638,
        EvidCisloSloupec = 1947,
        NazevSloupec = 1948,
    };

    static QString text(Id id);
    // A failed save's error, "Lock time out" and "deadlock" said as IDS_488.
    static QString saveError(const QString &errorText);
};

} // namespace handheld::shell
