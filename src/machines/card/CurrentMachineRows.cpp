/*
 * Gives new detail rows the number of the machine current at the moment the row is created, not
 * when add() was called.
 */
#include "machines/card/CurrentMachineRows.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace machines::card {

CurrentMachineRows::CurrentMachineRows(core::data::Dataset &machines)
    : m_machines(machines)
{
}

void CurrentMachineRows::add(core::data::Dataset &detail, const QString &numberField)
{
    m_listeners.push_back(
        detail.events.onNewRecord.attach([this, numberField](core::data::Dataset &row) {
            core::data::Field &number = row[numberField];
            // A number already present is kept; without a current machine the field stays null.
            if (number.isNull() && m_machines.isActive() && !m_machines.isEmpty())
                number = m_machines[u"EvidCislo"_s].value();
        }));
}

} // namespace machines::card
