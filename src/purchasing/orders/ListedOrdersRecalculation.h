#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// "Přepočet" of the list menu: the totals recalculation of every order the
// list shows, each order in its own transaction. A read-only list is made
// writable for the run and read-only again afterwards, also when an error
// ends the run.
class ListedOrdersRecalculation
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    ListedOrdersRecalculation(core::modules::TDMobj &dm, core::Prompt &prompt);

    // confirmed: the service question; progress: 0-100 before each order,
    // where the window processes its events. False when not confirmed.
    bool run(const std::function<bool()> &confirmed, const std::function<void(int)> &progress);

private:
    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
};

} // namespace purchasing::orders
