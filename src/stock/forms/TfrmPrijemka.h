#pragma once

#include "core/services/forms/DesktopServicesOpener.h"
#include "stock/ReceiptInstallations.h"
#include "stock/ReceiptNotes.h"
#include "stock/forms/DocumentWindow.h"

#include <QScopedValueRollback>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace ui::forms {
class DocumentsTab;
} // namespace ui::forms

namespace stock {

class StockPickers;

// "Příjem na sklad": a receipt into the store chosen in the stock menu (the
// current row of DMsklad.fftCisSklad): its head with the supplier, the
// invoice copy and the costs; lines typed, picked from the catalogue, taken
// from an order, read from the reader's or the CSV file, scanned; the cost
// split, the prints, "Zrušit zápis" and "Fixovat".
class TfrmPrijemka : public DocumentWindow
{
    Q_OBJECT

public:
    TfrmPrijemka(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                 QWidget *owner = nullptr);
    ~TfrmPrijemka() override;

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
    void BitBtn5Click();
    void zrusitZapis();

    // The note panel: "Zavřít" and "Vymazat poznámku z karty materiálu".
    void closeNotes();
    void clearNotesOnCards();
    QWidget *notesPanel() const { return m_notesPanel; }

    bool fromOrder() const { return m_fromOrder; }
    ui::forms::DocumentsTab *documents() const { return m_documents; }

protected:
    void updateSum() override;

private:
    void buildHead();
    void buildLines();
    void buildButtons();
    void buildNotesPanel();
    void showNotes();
    void chooseLineDimension(const QString &field);
    void chooseLineCostCentre();
    void chooseLineWorker();
    // The materials ticked in the catalogue, each on its line (the one being
    // typed first), posted.
    void addTickedMaterials(const QStringList &codes);
    // Puts the head into edit, writes it and posts it, errors shown.
    void writeHead(const std::function<void()> &write);

    std::optional<QScopedValueRollback<bool>> m_open;
    std::unique_ptr<StockPickers> m_pickers;
    ReceiptInstallations m_installations;
    bool m_fromOrder = false;
    QLabel *m_difference = nullptr;
    ReceiptNotes m_notes;
    QWidget *m_notesPanel = nullptr;       // OrviskPanel
    QPlainTextEdit *m_notesMemo = nullptr; // OrviskMemo
    core::services::DesktopServicesOpener m_opener;
    ui::forms::DocumentsTab *m_documents = nullptr;
};

} // namespace stock
