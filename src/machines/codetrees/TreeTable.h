#pragma once

#include <QString>

namespace machines::codetrees {

// Which table a hierarchical code list lives in and which of its fields hold
// the code, the name and the tree (Bod_ID and BodParent_ID but for the cost
// centres); modules also carry their group. Fixed per list, never typed by a user: the
// names go into SQL as they stand.
struct TreeTable
{
    QString table;
    QString code;
    QString name;
    QString group;        // empty: the list has no groups
    QString machineField; // the machines' field holding the code; empty: none
    QString id = QStringLiteral("Bod_ID");
    QString parent = QStringLiteral("BodParent_ID");

    static TreeTable modules();
    static TreeTable shutdownPoints();
    static TreeTable locations();
    static TreeTable costCentres();
};

} // namespace machines::codetrees
