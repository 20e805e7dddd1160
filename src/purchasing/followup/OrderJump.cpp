/*
 * Decides whether the order form may move to an order and whether that order may be edited there.
 * prepare checks the form and the user's series row, then makes the views writable if allowed;
 * shown, called after the form has opened, reports the right that prepare found.
 */
#include "purchasing/followup/OrderJump.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/OrderContext.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::followup {

OrderJump::OrderJump(core::modules::TDMobj &dm, orders::OrderContext &orders, core::Prompt &prompt,
                     int user, bool readOnlyUser)
    : m_dm(dm)
    , m_orders(orders)
    , m_prompt(prompt)
    , m_user(user)
    , m_readOnlyUser(readOnlyUser)
{
}

OrderJump::Outcome OrderJump::prepare(qint64 order, const QVariant &series, bool formOpen)
{
    // Reset ahead of every check, so a refused jump does not leave the right granted to an earlier
    // order.
    m_editable = false;
    m_orders.editAfterApproval = 0;
    core::data::TableDataset &headers = m_dm.fftObjH;
    if (formOpen && headers.isActive() && headers.recordCount() > 1) {
        m_prompt.warning(tr("Okno objednávek je již otevřené. Nelze navigovat!"));
        return Outcome::Busy;
    }
    QSqlQuery row = m_dm.context().connection.exec(
        u"SELECT JeUprPoSchv FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ?"_s,
        {series, m_user});
    if (series.isNull() || !row.next()) {
        m_prompt.message(tr("Uživatel nenalezen!"), core::Prompt::Icon::None);
        return Outcome::NoSeriesRow;
    }
    m_editable = row.value(0).toBool() && !m_readOnlyUser;
    // Without the right the jump still succeeds and the views are left as they are.
    if (!m_editable)
        return Outcome::Ready;
    // The views of a browsed series are read-only; this order may be
    // changed. The rows follow their headers: closed first, opened last.
    core::data::TableDataset &rows = m_dm.fftObjR;
    if (headers.isReadOnly() || rows.isReadOnly()) {
        // Remembered so that a view that was closed beforehand stays closed afterwards.
        const bool headersOpen = headers.isActive();
        const bool rowsOpen = rows.isActive();
        rows.close();
        headers.close();
        headers.setReadOnly(false);
        rows.setReadOnly(false);
        if (headersOpen)
            headers.open();
        if (rowsOpen)
            rows.open();
    }
    // Set last, so the order number stays 0 on every path without the right.
    m_orders.editAfterApproval = order;
    return Outcome::Ready;
}

void OrderJump::shown()
{
    if (m_editable)
        m_prompt.message(tr("Objednávku máte právo měnit."), core::Prompt::Icon::Information);
}

} // namespace purchasing::followup
