#pragma once

#include <QString>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::stock {

// The installation's stock settings (the Param row), read afresh before
// every step of a write that depends on them.
struct StockParams
{
    QString adrKod;
    bool jeInventura = false;
    bool jeInventuraSK = false;
    bool jeUzaverka = false;
    bool sledSkladLokace = false;
    qint64 cisSkladDokl = 1;
    bool jeFIFO = false;
    bool povolMinusStav = false;
    int podlimitMail = 0;
    QString podlimitMails;
    bool jeUcoSkl = false;
    QString aktUcoSklDokl;
    QString implDruhPohybu;

    // Throws RemoteError when the row cannot be read.
    static StockParams read(remote::RemoteDatabase &database);
};

} // namespace handheld::stock
