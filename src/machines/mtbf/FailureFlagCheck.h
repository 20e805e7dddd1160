#pragma once

namespace core::db {
class Connection;
}

namespace machines::mtbf {

// "Je porucha?" of every downtime row of every machine set again from its
// downtime type (a type missing from the code list counts as no failure), in
// one transaction.
class FailureFlagCheck
{
public:
    explicit FailureFlagCheck(core::db::Connection &connection);

    // Answers the rows changed.
    int run();

private:
    core::db::Connection &m_connection;
};

} // namespace machines::mtbf
