#pragma once

#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace admin::archiving {

// The frame of every archive run of the forms: refused while a transaction
// runs on the connection; under the wait cursor; a failure names itself by
// failureText first, then shows the database's own text. True when it ran.
bool runArchiving(core::db::Connection &connection, core::Prompt &prompt,
                  const QString &failureText, const std::function<void()> &run);

} // namespace admin::archiving
