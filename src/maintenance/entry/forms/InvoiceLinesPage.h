#pragma once

#include "maintenance/entry/detail/EntryInvoiceLines.h"

#include <QWidget>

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

private:
    void pickInvoice();
    void showDescription();

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    EntryInvoiceLines m_lines;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QTextEdit *m_description = nullptr;
};

} // namespace maintenance::entry
