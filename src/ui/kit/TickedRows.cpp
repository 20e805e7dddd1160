/*
 * Collects ticked row keys without duplicates, in the order of ticking, and falls back to the
 * current row when none is ticked.
 */
#include "ui/kit/TickedRows.h"

namespace ui::kit {

void TickedRows::setTicked(const QString &key, bool ticked)
{
    if (ticked && !m_keys.contains(key))
        m_keys.append(key);
    else if (!ticked)
        m_keys.removeAll(key);
}

QStringList TickedRows::chosen(const QString &currentKey) const
{
    if (!m_keys.isEmpty())
        return m_keys;
    return currentKey.isEmpty() ? QStringList() : QStringList{currentKey};
}

} // namespace ui::kit
