#pragma once

#include "core/modules/tdm/MachineNumberSource.h"

namespace core::db {
class Connection;
}

namespace machines {

// The next machine number of a numbering group (`CisSkupStroj`): the group's
// text, its separator and its next counter padded with zeros to the group's
// digits (1 to 8; any other count gives 8; a longer counter is written whole),
// cut to the 15 characters a machine number holds. A group without a formula,
// or an unknown one, gives no number. Reads only: the counter rises when the
// new machine is stored (the machine rules).
class MachineNumbering final : public core::modules::tdm::MachineNumberSource
{
public:
    explicit MachineNumbering(core::db::Connection &connection);

    QString PriradIntEvidCislo(const QString &group) override;

private:
    core::db::Connection &m_connection;
};

} // namespace machines
