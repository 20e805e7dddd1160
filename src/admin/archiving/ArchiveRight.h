#pragma once

namespace core {
struct AppContext;
}

namespace admin::archiving {

// Whether the logged-on user's role may archive, de-archive and delete from
// the archives; tells him otherwise.
bool mayArchive(core::AppContext &context);

} // namespace admin::archiving
