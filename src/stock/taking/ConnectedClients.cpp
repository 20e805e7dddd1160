#include "stock/taking/ConnectedClients.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock::taking {

int connectedClients(const core::db::Connection &connection)
{
    if (connection.backend() != core::db::Backend::Postgres)
        return 1;
    return connection
        .scalar(u"SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                "AND backend_type = 'client backend' "
                "AND COALESCE(application_name, '') NOT LIKE 'QvxAppServ%' "
                "AND COALESCE(application_name, '') <> 'velmaris-server'"_s)
        .toInt();
}

} // namespace stock::taking
