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
// on what the entry holds: the machine, kind, dates, repair types and
// workers. Fields the entry has no control for are not judged.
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
