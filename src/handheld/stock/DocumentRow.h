#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QString>

namespace handheld::stock {

// A row of the stock document being written: the material, its quantity
// (received, issued or transferred, by the document's kind) and its prices.
struct DocumentRow
{
    QString kodPol;
    QString nazevMat;
    int por = 0;
    double quantity = 0;
    core::services::Money cenaMJ;  // receipt: the entered price; else the source store's
    core::services::Money fakCena; // receipt: the invoiced price
    QString umisteni;
    QString umisteniKam;
};

// The document's header as the writers need it.
struct DocumentHeader
{
    QString zn; // "P" receipt, "V" issue, "M" transfer
    QString drP;
    QDate datumPoh;
    QString sklad;
    QString sklKam;
    QString naklStred;
    QString vs;
    QString dim1;
    QString idStroje;
    QString idProf;
    qint64 profPC = 0;
};

} // namespace handheld::stock
