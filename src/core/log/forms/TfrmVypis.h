#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QSettings;

namespace core {
class Prompt;
}

namespace core::log {

class VypisLog;

// The log window "Výpis": shows the shared listing modally whenever a routine
// asks for it, keeps its place and size in the workstation's settings, prints
// the lines, and clears the listing when it closes.
class TfrmVypis : public QDialog
{
    Q_OBJECT

public:
    TfrmVypis(VypisLog &log, QSettings &registry, QWidget *parent = nullptr);

    QPlainTextEdit *MemoHlaseni() const { return m_memo; }

    // Shows the listing and waits until the window is closed.
    void showListing();

    // The report form's print of the listing, where the program has one:
    // closing the window asks for it when the logged user's setting offers
    // it, and prints the lines on Yes.
    struct ListingPrint
    {
        Prompt *prompt = nullptr;
        std::function<bool()> offered;
        std::function<void(const QString &)> print;
    };
    void setListingPrint(ListingPrint print) { m_listingPrint = std::move(print); }

protected:
    void done(int result) override;

private:
    void print();
    void offerListingPrint(const QString &text);

    VypisLog &m_log;
    QSettings &m_registry;
    QPlainTextEdit *m_memo;
    ListingPrint m_listingPrint;
};

} // namespace core::log
