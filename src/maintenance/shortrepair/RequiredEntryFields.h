#pragma once

#include "maintenance/shortrepair/ShortRepairSave.h"

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::shortrepair {

// The fields the installation requires of a short repair (the "ZkrOprava"
// rows of its required-field list, only while Param.PovUdaje is on), judged
// on what the entry holds: the machine, kind, dates, repair types, workers
// and material lines. The codes the save gives new material and the fields
// the kind or the machine fill in for display (short text, hours, machine
// name) are not judged: the user can fill none of them.
class RequiredEntryFields
{
public:
    explicit RequiredEntryFields(const core::db::Connection &connection);

    // The caption of the first required field the entry leaves empty.
    std::optional<QString> missing(const ShortRepairEntry &entry) const;

private:
    const core::db::Connection &m_connection;
};

} // namespace maintenance::shortrepair
