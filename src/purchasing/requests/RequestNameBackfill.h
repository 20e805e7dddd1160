#pragma once

#include <QList>

namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// "Zpětné naplnění uložených údajů": every row of the listed requests whose
// stored name is empty takes the catalogue's current name and unit. Rows of
// a material the catalogue does not know stay as they are. One transaction.
class RequestNameBackfill
{
public:
    // The requests of the request list as it is filtered now, the list left
    // on its record.
    static QList<qint64> listed(core::modules::TDMobj &dm);
    // The rows filled.
    static int fill(core::db::Connection &connection, const QList<qint64> &requests);
};

} // namespace purchasing::requests
