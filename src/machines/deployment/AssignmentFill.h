#pragma once

namespace core::db {
class Connection;
}

namespace machines::deployment {

// The bulk commands of the approved combinations, each one transaction that
// stands or falls whole.
class AssignmentFill
{
public:
    explicit AssignmentFill(core::db::Connection &connection);

    // "Prvotní naplnění číselníku": a product-tool-machine row for every
    // product-tool pair and every machine of its tool, with the machine
    // pair's preference and average duration and both notes. A row already
    // there fails the whole fill with the duplicate key. The rows added.
    int triplesFromPairs();
    // "Naplnit Posl. plán nasazování": each triple's latest deployment day;
    // a triple without one keeps its date. The rows changed.
    int latestDeployments();
    // "Naplnit Posl. V-pohyb": each tool-machine pair's latest production
    // movement of the tool onto the machine. The rows changed.
    int latestProductionMoves();

private:
    core::db::Connection &m_connection;
};

} // namespace machines::deployment
