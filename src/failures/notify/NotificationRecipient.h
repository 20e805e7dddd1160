#pragma once

#include <QString>

namespace failures::notify {

// One recipient row (SznPager) taking part in a notification, with what its
// rule (FiltrPager) adds.
struct NotificationRecipient
{
    QString CisPager;
    QString Adresa;
    QString Mobil;
    QString TypAdr;
    int KodUIS = 0;
    QString UISgr;
    QString Pozice;
    int PorFP = 0;
    // The rule's.
    int FiltrHlas = 0;
    QString Podnet;
    QString SablonaMailu;
    bool JeNazevPorHlas = true;
};

} // namespace failures::notify
