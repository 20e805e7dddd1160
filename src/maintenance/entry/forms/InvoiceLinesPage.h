#pragma once

#include "maintenance/entry/detail/EntryInvoiceLines.h"

#include <QWidget>

#include <functional>

class QTextEdit;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::entry {

// The entry's "Externí faktury": the record's lines of outside invoices with
// their invoice, VAT and unit pickers and the line's description. The lines
// are read while the tab shows.
class InvoiceLinesPage : public QWidget
{
    Q_OBJECT

public:
    InvoiceLinesPage(core::AppContext &context, core::ScreenRegistry &screens,
                     QWidget *parent = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }

    void TabSheet7Show();
    void TabSheet7Hide();
    // The ellipsis of the ICF, DPH or MJ cell.
    void SMDBGrid5EditButtonClick(const QString &field);
    // A screen that takes more from a picked invoice than the line does
    // (the record's partner, say) is told before the line takes it, while
    // the invoice screen still stands on the chosen invoice.
    void setInvoiceChosen(std::function<void()> chosen) { m_invoiceChosen = std::move(chosen); }

private:
    void pickInvoice();
    void showDescription();

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    EntryInvoiceLines m_lines;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QTextEdit *m_description = nullptr;
    std::function<void()> m_invoiceChosen;
};

} // namespace maintenance::entry
