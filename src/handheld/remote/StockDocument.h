#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace handheld::remote {

// A row of a stock document: the material, its quantity (received, issued or
// transferred, by the document's kind) and its prices.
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

// A whole stock document as one request of the service carries it: the kind
// is the call's (StockCalls), header and rows its body. Prices travel as
// decimal text, so no cent is lost on the way.
struct StockDocument
{
    DocumentHeader header;
    QList<DocumentRow> rows;

    QJsonObject toJson() const;
    // Throws RemoteError for a body that is no document of the kind, or one
    // of more than maxRows rows.
    static StockDocument fromJson(const QString &zn, const QJsonObject &body, int maxRows);
};

// The messages of a refused document, by the device's number ("IDS_" +
// number): the server answers the numbers, the device shows them in its
// language.
namespace StockMessages {
enum : int {
    ProbihaInventura = 647,
    ProbihaUzaverka = 648,
    SkladNeexistuje = 659,
    MinusoveMnozstvi = 660,
    UmisteniNeexistujePrijem = 662,
    SkladKamNeexistuje = 717,
    NuloveMnozstvi = 718,
    NeniNaSkladu = 720,
    PrevodkaDoMinusu = 721,
    UmisteniNeexistuje = 729,
    UmisteniKamNeexistuje = 731,
    NestaciMnozstvi = 788,
    MnozstviNaSkladu = 789,
};
} // namespace StockMessages

// The service's calls that save a document whole, per kind letter.
namespace StockCalls {
inline constexpr char receipt[] = "stockReceipt";
inline constexpr char issue[] = "stockIssue";
inline constexpr char transfer[] = "stockTransfer";
// The counts of a stock-taking, written into its rows.
inline constexpr char stockTakingCounts[] = "stockTakingCounts";

// The call of a kind ("P", "V", "M"), or empty.
QString ofKind(const QString &zn);
// The kind of a call, or empty when it saves no document.
QString kindOf(const QString &call);
} // namespace StockCalls

} // namespace handheld::remote
