#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace failures {

// A module chosen on a stored report's detail goes with it to the report's
// breakdown analysis (EWOhlas), to the maintenance records written from it
// (Udrzby) and to their sheets (EWO, Ana3 being the module's name). They are
// stored at once, all or none; the report itself is the caller's to post.
class ReportModuleCarry
{
public:
    explicit ReportModuleCarry(core::db::Connection &connection);

    void carry(int porHlas, const QString &module, const QString &group, const QString &name);

private:
    core::db::Connection &m_connection;
};

} // namespace failures
