#pragma once

namespace core::db {
class Connection;
}

namespace stock::taking {

// ObnovInvSklUcet: the store-account summary of a stock-taking (InvSklUcet)
// rebuilt from its rows, grouped by store and by the account in upper case
// without surrounding blanks.
void refreshStoreAccounts(const core::db::Connection &connection, int porInv);

} // namespace stock::taking
