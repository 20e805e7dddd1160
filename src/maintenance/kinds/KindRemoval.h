#pragma once

#include <QCoreApplication>

namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// Takes a kind off every machine in one transaction: its slots of the main
// and further stepped series and its diagnostic slots are emptied (with
// their dates, numbers, readings and counts), its non-stepped rows and
// assigned repair kinds are deleted. The plan is left to the next planning
// run. Administrators only.
class KindRemoval
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    explicit KindRemoval(core::db::Connection &connection);

    // Throws when `administrator` is false; nothing is changed then.
    void run(const QString &kind, bool administrator);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::kinds
