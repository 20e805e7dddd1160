#pragma once

#include "stock/forms/StockServices.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>
#include <QTimer>

#include <memory>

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
} // namespace ui::forms

namespace stock {

class EntryLines;
class IssueDocument;

// "Převod mezi sklady": a transfer from the store chosen as the source (the
// current row of DMsklad.fftCisSklad) into the target store the stock menu
// chose: its head, its lines (typed, picked from the source's stock, read
// from the reader's file, scanned, or from the clipboard while its monitor
// is on), the prints, "Zrušit zápis" and "Fixovat".
class TfrmPrevodka : public QDialog
{
    Q_OBJECT

public:
    TfrmPrevodka(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                 const QString &targetStore, QWidget *owner = nullptr);
    ~TfrmPrevodka() override;

    void priraditPolozky();
    void chooseKind();
    // "Převzal": the worker who took the material over, into the head's Dim4.
    void chooseReceiver();
    void chooseMaterial();
    void chooseFromCatalogue(const QString &current);
    bool targetHasOneLocation() const;
    void chooseLocation(const QString &field);
    void readerImport();
    void prepareScan();
    // The reader that puts each code on the clipboard (the personal transfer
    // by scanner turns it on).
    void setClipboardMonitor(bool enabled);
    void clipboardChanged(const QString &text);
    // "snímač -> ruční zadání" / "ruční zadání -> snímač": the scanner panel
    // and its check of unread codes, or the grid and the head typed.
    void setScannerMode(bool scanner);
    bool scannerMode() const;
    // Every 4 s in scanner mode: a text the scanner left unread is cleared
    // with a warning.
    void checkScannerLeftover();
    QPlainTextEdit *scannerModeField() const { return m_modeField; }
    void printUnfixed();
    void find();
    void BitBtn5Click();
    void zrusitZapis();

    qint64 documentNumber() const;
    bool linesEnabled() const;
    ui::forms::DatasetGrid *lines() const { return m_lines; }
    QPushButton *fixButton() const { return m_fix; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinesEnabled(bool enabled);
    void updateSum();
    bool postPendingLine();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    StockServices m_services;
    std::unique_ptr<IssueDocument> m_document;
    std::unique_ptr<EntryLines> m_entry;
    QString m_target;
    bool m_markerSet = false;
    QMetaObject::Connection m_clipboard;
    ui::forms::DatasetGrid *m_lines = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    QLabel *m_sum = nullptr;
    QPushButton *m_fix = nullptr;
    QPushButton *m_scanner = nullptr;
    QPlainTextEdit *m_scannerField = nullptr;
    QPushButton *m_modeSwitch = nullptr;   // btnSnimac
    QWidget *m_modePanel = nullptr;        // "režim"
    QPlainTextEdit *m_modeField = nullptr; // MemoSnimac2
    QTimer m_leftoverCheck;                // ZdaNecoNezapsaliRucne
    // Last: the widgets go while the document and its lines stand.
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace stock
