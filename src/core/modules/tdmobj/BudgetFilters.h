#pragma once

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The budgets and accounts a screen offers: budget rows and order sums of the
// series of the current approval decision, and the accounts of the cost
// centre of the chosen order series (none chosen: accounts without one).
class BudgetFilters
{
public:
    explicit BudgetFilters(TDMobj &dm);

private:
    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
