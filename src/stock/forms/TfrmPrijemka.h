#pragma once

#include "core/services/forms/DesktopServicesOpener.h"
#include "stock/ReceiptInstallations.h"
#include "stock/forms/StockServices.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>
#include <QScopedValueRollback>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class DocumentsTab;
} // namespace ui::forms

namespace stock {

class EntryLines;
class IssueDocument;
class StockPickers;

// "Příjem na sklad": a receipt into the store chosen in the stock menu (the
// current row of DMsklad.fftCisSklad): its head with the supplier, the
// invoice copy and the costs; lines typed, picked from the catalogue, taken
// from an order, read from the reader's or the CSV file, scanned; the cost
// split, the prints, "Zrušit zápis" and "Fixovat".
class TfrmPrijemka : public QDialog
{
    Q_OBJECT

public:
    TfrmPrijemka(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                 QWidget *owner = nullptr);
    ~TfrmPrijemka() override;

    // "přiřadit položky příjmu".
    void priraditPolozky();
    void chooseKind();
    void chooseMaterial();
    void choosePartner();
    // The installation fields of the head: "Dimenze1" (a cost centre or a
    // worker) and "Dimenze2" (a dimension, also the variable symbol and the
    // accounting document).
    void chooseHeadDimension1();
    void chooseHeadDimension2();
    void chooseLocation();
    // "přiřadit položky dle objednávky".
    void btnPriradObjClick();
    // "Kurz / měna": the lines' foreign prices at the head's rate.
    void convertCurrency();
    // "Rozpočítat" the costs over the lines.
    void splitCosts();
    void readerImport();
    // "Import CSV" (administrators).
    void csvImport();
    // "Naplnit do cen CenaPlan z MatCis" of the line grid's popup.
    void fillPlannedPrices();
    void prepareScan();
    void printUnfixed();
    void find();
    void BitBtn5Click();
    void zrusitZapis();

    qint64 documentNumber() const;
    bool linesEnabled() const;
    bool fromOrder() const { return m_fromOrder; }
    ui::forms::DatasetGrid *lines() const { return m_lines; }
    QPushButton *fixButton() const { return m_fix; }
    QPlainTextEdit *scannerField() const { return m_scannerField; }
    ui::forms::DocumentsTab *documents() const { return m_documents; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHead();
    void buildLines();
    void buildButtons();
    void setLinesEnabled(bool enabled);
    void updateSum();
    void chooseLineDimension(const QString &field);
    void chooseLineWorker();
    // The materials ticked in the catalogue, each on its line (the one being
    // typed first), posted.
    void addTickedMaterials(const QStringList &codes);
    // Puts the head into edit, writes it and posts it, errors shown.
    void writeHead(const std::function<void()> &write);
    bool postPendingLine();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    StockServices m_services;
    std::optional<QScopedValueRollback<bool>> m_open;
    std::unique_ptr<IssueDocument> m_document;
    std::unique_ptr<EntryLines> m_entry;
    std::unique_ptr<StockPickers> m_pickers;
    ReceiptInstallations m_installations;
    bool m_fromOrder = false;
    bool m_markerSet = false;
    ui::forms::DatasetGrid *m_lines = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    QLabel *m_sum = nullptr;
    QLabel *m_difference = nullptr;
    QPushButton *m_fix = nullptr;
    QPushButton *m_scanner = nullptr;
    QPlainTextEdit *m_scannerField = nullptr;
    core::services::DesktopServicesOpener m_opener;
    ui::forms::DocumentsTab *m_documents = nullptr;
    // Last: the widgets go while the document and its lines stand.
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace stock
