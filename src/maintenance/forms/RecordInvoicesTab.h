#pragma once

#include <QWidget>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace maintenance::entry {
class InvoiceLinesPage;
}

namespace maintenance {

// The register's "Externí faktury": the entry's lines of outside invoices on
// the current record, read while the tab shows. An invoice picked for a
// record without a partner makes its supplier the record's partner.
class RecordInvoicesTab : public QWidget
{
    Q_OBJECT

public:
    RecordInvoicesTab(core::AppContext &context, core::ScreenRegistry &screens, QWidget *parent);

    entry::InvoiceLinesPage *lines() const { return m_lines; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void invoiceChosen();

    core::AppContext &m_context;
    entry::InvoiceLinesPage *m_lines = nullptr;
};

} // namespace maintenance
