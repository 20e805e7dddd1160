#pragma once

#include "stock/forms/DocumentWindow.h"

#include <memory>

namespace stock {

class StockPickers;

// "Výdej ze skladu": an issue of the store chosen in the stock menu (the
// current row of DMsklad.fftCisSklad): the unfixed document opened for it,
// its head with the pickers, its lines, the prints, "Zrušit zápis" and
// "Fixovat".
class TfrmVydejka : public DocumentWindow
{
    Q_OBJECT

public:
    TfrmVydejka(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                QWidget *owner = nullptr);
    ~TfrmVydejka() override;

    void chooseMaterial();
    void choosePartner();
    void chooseReport();
    void openDimensions();
    // "Načtení z čtečky": the reader's file into an empty document.
    void readerImport();
    // "Fixovat"; closes the form when the document is fixed.
    void BitBtn5Click();
    // "Zrušit zápis"; closes the form when the document is deleted.
    void zrusitZapis();

private:
    void buildHead();
    void chooseMachine();
    void chooseLineDimension(const QString &field);
    void chooseLineWorker();
    void chooseLocation();

    std::unique_ptr<StockPickers> m_pickers;
};

} // namespace stock
