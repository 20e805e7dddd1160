#pragma once

namespace core::db {
class Connection;
}

namespace stock::closing {

// `Param.JeUzaverka` for one closing stage: set inside the stage's
// transaction, cleared when the mark goes out of scope (after the commit or
// the rollback), so stock entry elsewhere refuses new documents meanwhile.
class ClosingMark
{
public:
    explicit ClosingMark(const core::db::Connection &connection)
        : m_connection(connection)
    {
    }
    ~ClosingMark();
    ClosingMark(const ClosingMark &) = delete;
    ClosingMark &operator=(const ClosingMark &) = delete;

    void set();

private:
    const core::db::Connection &m_connection;
};

} // namespace stock::closing
