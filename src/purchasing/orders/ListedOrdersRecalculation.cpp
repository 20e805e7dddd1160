/*
 * Recalculates the totals of each order in the list after an optional confirmation. WritableForRun
 * lifts a read-only state from the order and row views for the length of the inner block, and its
 * destructor restores it on a normal end as on an exception. The loop moves the shared order list
 * itself and calls Prepocet once at each position.
 */
#include "purchasing/orders/ListedOrdersRecalculation.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/OrderTotals.h"

#include <cmath>

namespace purchasing::orders {

namespace {

// The views' read-only state for the run, given back however it ends.
class WritableForRun
{
public:
    explicit WritableForRun(core::modules::TDMobj &dm)
        : m_dm(dm)
        , m_readOnly(dm.fftObjH.isReadOnly())
    {
        if (m_readOnly)
            set(false);
    }
    ~WritableForRun()
    {
        if (!m_readOnly)
            return;
        // An exception leaving a destructor would end the program, so a failed switch back stops
        // here.
        try {
            set(true);
        } catch (...) {
            // The views are switched again by the next series choice.
        }
    }
    WritableForRun(const WritableForRun &) = delete;
    WritableForRun &operator=(const WritableForRun &) = delete;

private:
    void set(bool readOnly)
    {
        for (core::data::TableDataset *view : {&m_dm.fftObjH, &m_dm.fftObjR}) {
            // The state is changed on a closed view; one that was open is reopened at its
            // bookmark, one that was closed stays closed.
            const bool active = view->isActive();
            const core::data::Bookmark place = active ? view->bookmark() : core::data::Bookmark();
            if (active)
                view->close();
            view->setReadOnly(readOnly);
            if (active) {
                view->open();
                view->gotoBookmark(place);
            }
        }
    }

    core::modules::TDMobj &m_dm;
    bool m_readOnly;
};

} // namespace

ListedOrdersRecalculation::ListedOrdersRecalculation(core::modules::TDMobj &dm,
                                                     core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool ListedOrdersRecalculation::run(const std::function<bool()> &confirmed,
                                    const std::function<void(int)> &progress)
{
    // An empty confirmed counts as consent; a refusal returns before the views are touched.
    if (confirmed && !confirmed())
        return false;
    {
        WritableForRun writable(m_dm);
        core::data::TableDataset &orders = m_dm.fftObjH;
        if (!orders.isActive())
            orders.open();
        const int count = orders.recordCount();
        OrderTotals totals(m_dm, m_prompt);
        int position = 0;
        for (orders.first(); !orders.eof(); orders.next()) {
            ++position;
            // Three orders report 33, 67 and 100; max keeps the divisor from being zero.
            if (progress)
                progress(int(std::nearbyint(100.0 * position / std::max(count, 1))));
            totals.Prepocet();
        }
    }
    m_prompt.message(tr("Hotovo."), core::Prompt::Icon::Information);
    return true;
}

} // namespace purchasing::orders
