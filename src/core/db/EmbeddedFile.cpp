/*
 * Only SQLite is checked on disk; for PostgreSQL the answer is false.
 */
#include "core/db/EmbeddedFile.h"

#include <QFileInfo>

namespace core::db {

bool embeddedFileMissing(const ConnectionParams &params)
{
    return params.backend == Backend::Sqlite && !QFileInfo::exists(params.database);
}

} // namespace core::db
