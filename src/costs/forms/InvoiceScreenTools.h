#pragma once

#include "costs/invoices/InvoiceData.h"

#include <QObject>

class QHBoxLayout;
class QMenu;
class QToolButton;
class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace costs::invoices {
class OrderBreakdown;
}
namespace ui::forms {
class DatasetGrid;
}

namespace costs {

// The invoice screen's pickers of the list's cells (the supplier, the
// machine) and of the rows' (the record, VAT rate, unit), its print menu with the user's
// layout of "FEXTN", and "Naplnění Dodavatele" where the installation keeps it.
class InvoiceScreenTools : public QObject
{
    Q_OBJECT

public:
    InvoiceScreenTools(core::AppContext &context, core::ScreenRegistry &screens,
                       ui::forms::DatasetGrid &heads, ui::forms::DatasetGrid &rows,
                       QWidget &window);

    // The print button with its menu, for the list's bar.
    QToolButton *printButton(QWidget *parent);
    // The list's popup gets "Naplnění Dodavatele" where the installation has it.
    void addSupplierFill(QMenu &popup);

    // The ellipsis of a cell of the invoice list and of the rows.
    void pickHead(const QString &field);
    void pickRow(const QString &field);
    // "Faktury na externí náklady" of the print menu.
    void print();
    void Naplnndodavatele1Click();

private:
    // The row's record in the maintenance register ("Údržba" right).
    void showRecord();
    // The order screen picking among the orders of the user's series; none
    // chosen: 0.
    qint64 pickOrder();
    invoices::OrderBreakdown orders();
    // Reads the invoices and rows again, standing on the invoice.
    void rereadOn(const QString &icf);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid &m_heads;
    ui::forms::DatasetGrid &m_rows;
    QWidget &m_window;
    invoices::BreakdownUser m_user;
};

} // namespace costs
