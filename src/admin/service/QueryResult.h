#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace admin::service {

// The rows of a query typed by a user: its columns, which of them are never
// shown (a password or a credential), the rows read and whether more were
// left unread past the limit.
struct QueryResult
{
    QStringList columns;
    QList<bool> secret;
    std::vector<QVariantList> rows;
    bool truncated = false;
};

} // namespace admin::service
