/*
 * Reads and writes the current series and its cost centre straight in the shared shell values; no
 * copy is held here, so changes made there show at once.
 */
#include "purchasing/orders/OrderContext.h"

#include "core/app/ShellValues.h"

namespace purchasing::orders {

OrderContext::OrderContext(core::ShellValues &values)
    : m_values(values)
{
}

int OrderContext::AktRadaObj() const
{
    return m_values.AktRadaObj;
}

QString OrderContext::StredRadyObj() const
{
    return m_values.AktStrediskoRadyObj;
}

void OrderContext::setSeries(int series, const QString &costCentre)
{
    m_values.AktRadaObj = series;
    m_values.AktStrediskoRadyObj = costCentre;
}

} // namespace purchasing::orders
