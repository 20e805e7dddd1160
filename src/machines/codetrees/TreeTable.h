#pragma once

#include <QString>

namespace machines::codetrees {

// Which table a hierarchical code list lives in and which of its fields hold
// the code and the name (the tree itself is always Bod_ID and BodParent_ID);
// modules also carry their group. Fixed per list, never typed by a user: the
// names go into SQL as they stand.
struct TreeTable
{
    QString table;
    QString code;
    QString name;
    QString group;        // empty: the list has no groups
    QString machineField; // the machines' field holding the code; empty: none

    static TreeTable modules();
    static TreeTable shutdownPoints();
    static TreeTable locations();
};

} // namespace machines::codetrees
