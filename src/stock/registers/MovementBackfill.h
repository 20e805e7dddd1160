#pragma once

namespace core::data {
class FilterExpression;
}
namespace core::db {
class Connection;
}

namespace stock::registers {

// "Zpětné naplnění údajů" of the movement register: the listed rows' stock
// accounts from their materials and cost centres from their maintenance
// records or machines, set-based in one transaction.
class MovementBackfill
{
public:
    struct Choice
    {
        bool stockAccount = false;        // "Skl.účet"
        bool costCentre = false;          // "Nakl.střed."
        bool costCentreByMachine = false; // "Nakl.střed. dle strojů", decides when both
        bool any() const { return stockAccount || costCentre || costCentreByMachine; }
    };

    explicit MovementBackfill(core::db::Connection &connection);

    // The listed rows: those the condition (the list's compiled filter, its
    // values bound) selects; all rows without one.
    void run(const Choice &choice, const core::data::FilterExpression *listed);

private:
    core::db::Connection &m_connection;
};

} // namespace stock::registers
