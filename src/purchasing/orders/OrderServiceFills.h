#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace core::db {
class Connection;
}

namespace purchasing::orders {

// The service fills of the order list: a header field of each listed order
// written again from what the order holds. "Naplnění NazevMat do hlavičky"
// joins the rows' names, "Naplnění FilePath do hlavičky" takes the first
// attached file (a web link is no file of the order). Each order is a
// statement or two in a transaction of its own, so a run stopped between
// orders, or by an error, keeps the orders filled before.
class OrderServiceFills
{
public:
    enum class Fill {
        RowNames,  // NazevMat
        FirstFile, // FilePath
    };

    // The service procedure each fill is noted under.
    static QString procedureName(Fill fill);

    explicit OrderServiceFills(core::db::Connection &connection);

    // The rows' names in row order, each followed by ";", within the
    // header's 255 characters.
    static QString joinedNames(const QStringList &names);
    void fillOne(qint64 order, Fill fill) const;
    // Fills the orders in their order; progress gets the percent done after
    // each order and answers false to stop before the next. Answers how many
    // were filled.
    int run(const std::vector<qint64> &orders, Fill fill,
            const std::function<bool(int percent)> &progress) const;

private:
    core::db::Connection &m_connection;
};

} // namespace purchasing::orders
