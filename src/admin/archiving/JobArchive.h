#pragma once

#include "admin/service/ServiceRun.h"

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace admin::archiving {

// Finished jobs into the archive, never back: the jobs whose end period is
// set and lies up to a period (a text "yyyyMM"), with their sub-assemblies,
// operations, work reports and material, and the capacity rows of the
// periods up to it, in one transaction.
class JobArchive
{
public:
    explicit JobArchive(core::db::Connection &connection);

    // The refusal of a period not before the open job period (Param.ZakUco),
    // none when it may be archived.
    std::optional<QString> periodRefusal(const QString &period) const;
    int count(const QString &period) const;
    // Answers the jobs moved; the capacity rows move only with a job. The
    // steps told are "1/7" (the jobs' rows) to "7/7" (the jobs deleted).
    int archive(const QString &period, const service::RunProgress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace admin::archiving
