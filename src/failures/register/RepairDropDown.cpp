/*
 * Combines a stored switch with a one-shot flag held in memory.
 */
#include "failures/register/RepairDropDown.h"

#include <QSettings>

namespace failures {

RepairDropDown::RepairDropDown(QSettings &registry, QString key)
    : m_registry(registry)
    , m_key(std::move(key))
{
}

bool RepairDropDown::automatic() const
{
    return m_registry.value(m_key, true).toBool();
}

void RepairDropDown::setAutomatic(bool on)
{
    m_registry.setValue(m_key, on);
}

bool RepairDropDown::entered()
{
    const bool drops = m_armed && automatic();
    // Cleared even when the switch is off, so switching it on needs a rearm() first.
    m_armed = false;
    return drops;
}

} // namespace failures
