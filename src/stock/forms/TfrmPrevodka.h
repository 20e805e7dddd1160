#pragma once

#include "stock/forms/DocumentWindow.h"

#include <QTimer>

namespace stock {

// "Převod mezi sklady": a transfer from the store chosen as the source (the
// current row of DMsklad.fftCisSklad) into the target store the stock menu
// chose: its head, its lines (typed, picked from the source's stock, read
// from the reader's file, scanned, or from the clipboard while its monitor
// is on), the prints, "Zrušit zápis" and "Fixovat".
class TfrmPrevodka : public DocumentWindow
{
    Q_OBJECT

public:
    TfrmPrevodka(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                 const QString &targetStore, QWidget *owner = nullptr);
    ~TfrmPrevodka() override;

    // "Převzal": the worker who took the material over, into the head's Dim4.
    void chooseReceiver();
    void chooseMaterial();
    void chooseFromCatalogue(const QString &current);
    bool targetHasOneLocation() const;
    void chooseLocation(const QString &field);
    void readerImport();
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
    void BitBtn5Click();
    void zrusitZapis();

private:
    void buildHead();
    void buildScannerPanel();

    QString m_target;
    QMetaObject::Connection m_clipboard;
    QPushButton *m_modeSwitch = nullptr;   // btnSnimac
    QWidget *m_modePanel = nullptr;        // "režim"
    QPlainTextEdit *m_modeField = nullptr; // MemoSnimac2
    QTimer m_leftoverCheck;                // ZdaNecoNezapsaliRucne
};

} // namespace stock
