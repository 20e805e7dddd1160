#pragma once

#include "core/data/EventListeners.h"
#include "purchasing/followup/FollowUpMode.h"
#include "purchasing/forms/FollowUpScreens.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class TDBFinderEdit;
class FilterButtons;
} // namespace ui::forms
namespace purchasing::followup {
class FollowUpList;
class FollowUpMail;
} // namespace purchasing::followup

namespace purchasing {

class InvoiceLinksPanel;

// "Objednávky k odeslání", "k ukončení", "k zápisu fakturace": the approved
// orders of the user's series waiting for one follow-up step, edited in
// place. An order whose step is stored leaves the list; the list closes when
// it is empty.
class TfrmObjKodeslani : public QDialog
{
    Q_OBJECT

public:
    TfrmObjKodeslani(core::AppContext &context, const core::ScreenRegistry &screens,
                     followup::FollowUpMail &mail, OrderFormLink orderForm,
                     followup::FollowUpMode mode, QWidget *owner = nullptr);
    ~TfrmObjKodeslani() override;

    followup::FollowUpList &list() const { return *m_list; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::DatasetNavigator *navigator() const { return m_navigator; }
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }
    ui::forms::FilterButtons *filterLamp() const { return m_filters; }
    QAction *closeAllAction() const { return m_closeAll; }
    InvoiceLinksPanel *invoices() const { return m_invoices; }
    QWidget *invoiceGroup() const { return m_invoiceGroup; }

    // "+" of the invoice number: the group of the order's invoices.
    void showInvoices();
    // "OK"/"Zavřít" of the group: the summary written, the group hidden.
    void hideInvoices();
    // "Objednávka": the order form on this order; with the series' right to
    // edit after approval the user may change it there.
    void jumpToOrder();

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildTopRow(QVBoxLayout &layout, core::data::TableDataset &orders, const QString &heading);
    void buildGrid(QVBoxLayout &layout, core::data::TableDataset &orders, bool alternateIndex);
    void addCloseCommands();
    void buildInvoiceGroup(QVBoxLayout &layout, const core::ScreenRegistry &screens);
    void buildBottomRow(QVBoxLayout &layout, core::data::TableDataset &orders);
    void applyColumnRules();
    void cellButton(int logicalIndex);
    void pick(const QString &field);
    void exportOverview();
    void refreshTotals();
    void closeIfEmpty();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    OrderFormLink m_orderForm;
    followup::FollowUpMode m_mode;
    std::unique_ptr<followup::FollowUpList> m_list;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_locateLabel = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    QAction *m_closeAll = nullptr;
    QWidget *m_invoiceGroup = nullptr;
    InvoiceLinksPanel *m_invoices = nullptr;
    bool m_totals = false;
    core::data::Subscription m_afterPost;
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace purchasing
