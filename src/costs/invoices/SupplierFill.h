#pragma once

namespace core::db {
class Connection;
}

namespace costs::invoices {

// "Naplnění Dodavatele", kept for one installation: an invoice's supplier
// number loaded as an accounting code without its leading zero becomes the
// partner's key, where a partner has the code "0" + that number (the lowest
// key where several have). One statement in one transaction; answers the
// invoices changed.
int fillSuppliers(core::db::Connection &connection);

} // namespace costs::invoices
