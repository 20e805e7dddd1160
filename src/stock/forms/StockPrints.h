#pragma once

#include "stock/IssueLine.h"
#include "stock/catalogue/MoveProposal.h"
#include "stock/registers/MovementSummary.h"

#include <QCoreApplication>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace reporting {
class ReportingServices;
struct ReportLayout;
}

class QMenu;
class QWidget;

namespace stock::labels {
struct Label;
}

namespace stock {

struct TransferLine;

// The prints of a stock document: the document ("SklDokl", unfixed with its
// "nefixováno" mark, or fixed with the stock after each line) and the stock
// of its lines before a fix ("rMinusStavy").
class StockPrints
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    StockPrints(core::AppContext &context, reporting::ReportingServices *prints);

    // A document titled by its kind: "Výdejka", "Příjemka" ("STORNO …" for a
    // storno) or "Převodka".
    void document(qint64 cDokl, bool fixed);
    void stockBefore(const QList<IssueLine> &lines);
    // "Stav položek před fixací :" of a transfer: the stock before and after
    // in the source ("Sklad ODKUD") and in the target ("Sklad KAM").
    void transferStockBefore(const QList<TransferLine> &lines);
    // "Stav materiálu na skladu": the rows of a stock-level list as shown, with
    // a store column when it lists all stores, the value in the title.
    void stockList(core::data::Dataset &levels, bool allStores, const QString &store);
    void moveProposal(const std::vector<catalogue::MoveProposal::Row> &rows);
    // "Etikety": a shelf label per listed row, three across the sheet, each
    // with the code, name and location and a QR code of the code.
    void shelfLabels(core::data::Dataset &levels);
    // "Etikety" of a stock document: the labels as given, under the key
    // "EtiketySkl"; nothing without labels.
    void documentLabels(const QList<labels::Label> &labels);
    // The material card's "Etiketa" / "Etikety", under the key "EtiketyM".
    void materialLabels(const QList<labels::Label> &labels);
    // The locations' "Etikety", under the key "CisSklUmis": the store, the
    // description and the code of each location, without a code image.
    void locationLabels(const QList<labels::Label> &labels);
    // "Inventurní štítky" of a stock-taking, under the key "EtiketyInv": the
    // code, name and location of each, without a code image.
    void stockTakingLabels(const QList<labels::Label> &labels);
    // The label sheets' template pair: "Editace vlastní šablony" opens the
    // designer on the key's layout, "Nastavit zpět původní šablonu" drops
    // the user's.
    void editLabelTemplate(const QString &key);
    void resetLabelTemplate(const QString &key);
    // "Skladová karta" of one material under the key "SklKarta": its stock
    // rows, each with the movement lines that follow it, and whether it is
    // for use ("Yes"/"No").
    void stockCard(const QString &kodMat, const QString &nazevMat, bool forUse,
                   core::data::Dataset &stores, core::data::Dataset &movements);
    void editStockCardTemplate();
    // "Číselník materiálu": the listed materials under the key "MatCis", the
    // list's filter on its "Filtr :" line; the designer on its layout.
    void materialCatalogue(core::data::Dataset &catalogue, const QString &filter);
    void editCatalogueTemplate();
    // "Seznam skladových dokladů": the listed heads, landscape, with the
    // sums of both prices.
    void documentList(core::data::Dataset &heads);
    // "Položky" of the movement register: the listed rows under the key
    // "SklPolozky", landscape, with the sums of both prices.
    void movementList(core::data::Dataset &rows);
    // The movement register's period prints, each under its own key with
    // the period and the list's filter in its title: "Položky sum" one line
    // per material and the total; the accounting summaries the rows as
    // listed, each group and the whole summed.
    void itemSums(const registers::MovementSummary::Sums &sums,
                  const registers::MovementSummary::Period &period, const QString &filter);
    void accountingSummary(core::data::Dataset &rows, registers::MovementSummary::Kind kind,
                           const registers::MovementSummary::Period &period, const QString &filter);

    // The designer on the layout of a period print of the movement register.
    void editMovementTemplate(registers::MovementSummary::Kind kind);
    // The designer over the movement list's layout ("SklPolozky").
    void editMovementListTemplate();

    // A print's submenu with its template pair: "Tisk", "Editace vlastní
    // šablony" and "Nastavit zpět původní šablonu", named after the print.
    static QMenu *addPrintMenu(core::AppContext &context, QMenu &menu, const QString &caption,
                               const QString &name, const QString &key, std::function<void()> print,
                               std::function<void(StockPrints &)> edit, QWidget *parent);

private:
    static reporting::ReportLayout movementListLayout(const QString &title);

    core::AppContext &m_context;
    reporting::ReportingServices *m_prints;
};

} // namespace stock
