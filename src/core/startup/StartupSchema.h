#pragma once

#include "core/app/AppContext.h"

namespace core::startup {

// The database side of the program's start, before anyone logs in: refusing a
// database that a newer program has already upgraded, and giving a new, empty
// database the whole schema so that its first administrator can be created.
// (An existing database is brought up to date after the login, when the main
// window is first shown.)
class StartupSchema
{
public:
    explicit StartupSchema(AppContext &context)
        : m_context(context)
    {
    }

    // False when the stored settings table has more fields than the program
    // knows. A database without it passes.
    bool settingsTableKnown() const;

    // Creates every table, in one transaction, in a database that has no
    // stamped settings row yet (a new one, or one whose creation was cut off);
    // true when the database has its schema afterwards.
    bool createWhenNew() const;

private:
    AppContext &m_context;
};

} // namespace core::startup
