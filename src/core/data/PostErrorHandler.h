#pragma once

#include "core/data/DatasetEvents.h"

#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::data {

// The message of a database error on a record: the readable text of the
// error's code followed by the server's message (or the server's message
// alone), then the record's identification, lines joined by LF CR.
QString postErrorText(const db::DbError &error, const QString &identification);
// The same for a record of a dataset: a duplicate key or a missing required
// value the server names a field of the dataset for is told in the program's
// own words with the field's label (and the value met twice) instead of the
// server's message.
QString postErrorText(const db::DbError &error, const Dataset &dataset);

// The handler every data module gives its datasets for post and edit errors:
// rolls back the connection's running transaction, shows postErrorText as an
// error and aborts silently, so the record stays in edit for correction.
class PostErrorHandler
{
public:
    PostErrorHandler(db::Connection &connection, Prompt &prompt);
    ErrorAction operator()(Dataset &dataset, const db::DbError &error) const;

private:
    db::Connection *m_connection;
    Prompt *m_prompt;
};

} // namespace core::data
