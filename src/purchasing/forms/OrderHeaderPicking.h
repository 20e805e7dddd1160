#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QCoreApplication>

#include <functional>

class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMobj;
}
namespace purchasing::orders {
class HeaderChoices;
}

namespace purchasing {

// The order header's pickers: each opens its list or screen on the current
// order's value and, on OK, writes the choice into the order and stores it.
// Nothing changes without OK.
class OrderHeaderPicking
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    // owner: the dialogs' parent; changed: the order's state display, after
    // a choice that can change it.
    OrderHeaderPicking(QWidget &owner, core::AppContext &context,
                       const core::ScreenRegistry &screens, core::modules::TDMobj &dm,
                       orders::HeaderChoices &choices, std::function<void()> changed);

    void pickPartner();
    void pickFailureReport();
    // "Poř.pohybu": a repair movement from the tool movement journal.
    void pickMovement();
    // "Poptávka č.": the chosen enquiry taken into the order and closed.
    void pickEnquiry();
    void pickOrderType();
    void pickMachine();
    void pickCostCentre();
    void pickInvoice();
    void pickTransport();
    void pickOperationType();
    void pickPhase();
    void pickPriority();
    void pickGroup();
    void pickProject();
    // "Zakázka": the order's job opened in the jobs register.
    void jumpToJob();

private:
    bool pickCode(core::data::TableDataset &list,
                  const ui::forms::CodeListDialog::Definition &definition,
                  const QString &headerField, bool described = false);

    QWidget &m_owner;
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::modules::TDMobj &m_dm;
    orders::HeaderChoices &m_choices;
    std::function<void()> m_changed;
};

} // namespace purchasing
