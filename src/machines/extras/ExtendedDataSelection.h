#pragma once

namespace core::db {
class Connection;
}

namespace machines::extras {

// The selection of extended data items per data group (`StrExVybSkup`).
class ExtendedDataSelection
{
public:
    explicit ExtendedDataSelection(core::db::Connection &connection);

    // "Naplnit hlavní skupiny údajů": every item with a main group joins that
    // group's selection unless it is there already; items without a main
    // group join none. One transaction; answers how many rows were added.
    int fillMainGroups();

private:
    core::db::Connection &m_connection;
};

} // namespace machines::extras
