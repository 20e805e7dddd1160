#pragma once

#include "stock/forms/StockServices.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class FieldEditor;
} // namespace ui::forms

namespace stock {

class EntryLines;
class IssueDocument;
class StockPickers;

// "Výdej ze skladu": an issue of the store chosen in the stock menu (the
// current row of DMsklad.fftCisSklad): the unfixed document opened for it,
// its head with the pickers, its lines, the prints, "Zrušit zápis" and
// "Fixovat".
class TfrmVydejka : public QDialog
{
    Q_OBJECT

public:
    TfrmVydejka(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                QWidget *owner = nullptr);
    ~TfrmVydejka() override;

    // "přiřadit položky výdeje": lines may be entered once a kind is chosen.
    void priraditPolozky();
    void chooseKind();
    void chooseMaterial();
    void choosePartner();
    void chooseReport();
    void openDimensions();
    void printUnfixed();
    // "Načtení z čtečky": the reader's file into an empty document.
    void readerImport();
    // "Barcode Scanner Mode": the scanner field takes the next codes.
    void prepareScan();
    // "Najít" in the lines.
    void find();
    QPlainTextEdit *scannerField() const { return m_scannerField; }
    // "Fixovat"; closes the form when the document is fixed.
    void BitBtn5Click();
    // "Zrušit zápis"; closes the form when the document is deleted.
    void zrusitZapis();

    qint64 documentNumber() const;
    bool linesEnabled() const;
    ui::forms::DatasetGrid *lines() const { return m_lines; }
    QPushButton *fixButton() const { return m_fix; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHead();
    void buildLines();
    void buildButtons();
    void setLinesEnabled(bool enabled);
    void updateSum();
    void chooseMachine();
    void chooseLineDimension(const QString &field);
    void chooseLineWorker();
    void chooseLocation();
    bool postPendingLine();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    StockServices m_services;
    std::unique_ptr<IssueDocument> m_document;
    std::unique_ptr<EntryLines> m_entry;
    std::unique_ptr<StockPickers> m_pickers;
    bool m_markerSet = false;
    ui::forms::DatasetGrid *m_lines = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    QLabel *m_sum = nullptr;
    QPushButton *m_assign = nullptr;
    QPushButton *m_fix = nullptr;
    QPushButton *m_scanner = nullptr;
    QPlainTextEdit *m_scannerField = nullptr;
    // Last: the widgets go while the document and its lines stand.
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace stock
