#pragma once

#include "core/services/Money.h"

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace failures::entry {

// Which resolution type may follow which in the installation with
// `Param.Ludrow`, and the maintenance costs a resolution brings into the report.
class ResolutionTypeRules
{
public:
    enum class Page { Entry, Resolve, Detail };

    // present: the report's resolution type; chosen: the one picked.
    static bool allowed(Page page, const QString &present, const QString &chosen);

    // Whether a resolution-type change from previous to next copies the
    // report into Ludrow.
    static bool copiesToLudrow(const QString &previous, const QString &next);

    // The summed costs of the report's maintenance records when they are above
    // zero and differ from the report's own; nothing otherwise.
    static std::optional<core::services::Money>
    assignedCosts(const core::db::Connection &connection, int porHlas,
                  core::services::Money present);
};

} // namespace failures::entry
