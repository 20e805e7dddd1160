#pragma once

#include "admin/service/ServiceRun.h"

#include <QtGlobal>

#include <optional>

namespace core::db {
class Connection;
}

namespace admin::archiving {

// Purchase orders between the live tables and their archive, both ways: the
// header (ObjH) with its rows, documents and approval steps, each run one
// transaction. Every row keeps its values, the order number included.
class OrderArchive
{
public:
    // An inclusive range of order numbers; none: every order.
    struct Range
    {
        qint64 first = 0;
        qint64 last = 0;
    };

    explicit OrderArchive(core::db::Connection &connection);

    // The live orders of the range with their rows (rows of the range move
    // by their own number, header or not); answers the headers moved.
    // The bar fills by the statements run, in both directions.
    int archive(const std::optional<Range> &range, const service::RunProgress &progress = {});
    // The archived orders of the range back with the archived rows that
    // belong to them; a number already live fails the whole run.
    int restore(const std::optional<Range> &range, const service::RunProgress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace admin::archiving
