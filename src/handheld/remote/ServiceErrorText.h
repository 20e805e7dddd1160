#pragma once

#include <QString>

namespace core::db {
class DbError;
}

namespace handheld::remote {

// What the device is told of a database error: the service's own text
// ("Lock time out", "deadlock", the program's text of the error kind, else
// "Databáze požadavek odmítla"); the database's words stay in the server's log.
QString serviceErrorText(const core::db::DbError &error);

} // namespace handheld::remote
