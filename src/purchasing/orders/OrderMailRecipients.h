#pragma once

#include <QStringList>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace purchasing::orders {

// The addresses an order's own mails go to: its writer's (UisParam.Mail)
// first, then each approver in force of the order, every address once and
// blank ones left out.
QStringList writerAndApprovers(const core::db::Connection &connection, const QVariant &order,
                               const QVariant &writer);

} // namespace purchasing::orders
