#pragma once

#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace stock::catalogue {

// "Možné přesuny mezi sklady s min.limity": for every store whose minimum
// limits are watched, each material below its minimum there, and each other
// watched store whose surplus over its own minimum alone covers the whole
// shortage. Several partial givers are not combined. Sorted by the short
// store, then the material.
class MoveProposal
{
public:
    struct Row
    {
        QString store1, name1, material;
        double minLimit1 = 0, quantity1 = 0, shortage = 0;
        QString store2, name2;
        double minLimit2 = 0, quantity2 = 0, surplus = 0;
    };

    static std::vector<Row> read(core::db::Connection &connection);
};

} // namespace stock::catalogue
