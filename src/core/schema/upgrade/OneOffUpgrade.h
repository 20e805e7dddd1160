#pragma once

#include "core/app/Prompt.h"
#include "core/db/Connection.h"

namespace core::log {
class VypisLog;
}

namespace core::schema {

// The two one-off conversions of data written by older versions. Each runs in
// one transaction and sets its Param flag only together with its data, so a
// conversion that fails leaves nothing half-done and runs again next time.
class OneOffUpgrade
{
public:
    OneOffUpgrade(db::Connection &connection, log::VypisLog &log, Prompt &prompt);

    // Enumerated values with diacritics into their plain forms (Param.JazMutUpg).
    // A failure is shown to the user; answers whether the conversion was done.
    bool start();
    // Minutes from the older hour fields (Param.JazMutUpg2). Errors reach the caller.
    void start2();

private:
    void convertValues();
    void convertFilters();
    void kindMinutes();
    void recordMinutes();
    // Sets `minutes` of every row with `hours` above 0; `owner` limits the rows
    // to those whose key an owner row holds.
    void professionMinutes(const QString &table, const QString &owner);

    db::Connection &m_connection;
    log::VypisLog &m_log;
    Prompt &m_prompt;
};

} // namespace core::schema
