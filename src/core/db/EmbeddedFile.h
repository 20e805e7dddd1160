#pragma once

#include "core/db/ConnectionParams.h"

namespace core::db {

// True for an embedded database whose file does not exist yet: opening it
// would make a new, empty database.
bool embeddedFileMissing(const ConnectionParams &params);

} // namespace core::db
