#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// "Naplnění objed.množství": the ordered quantity of every material
// (MatCis.ObjMnoz) recomputed from the lines of its orders that are neither
// cancelled nor rejected, less what the stock receipts linked to those orders
// brought in. A receipt line that carries the order's receipt document but no
// order number is linked to the order first. The whole run is one
// transaction: a failure or a stop leaves every material and link as it was.
class OrderedQuantity
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    struct Result
    {
        QStringList log; // one line per changed material
        bool stopped = false;
    };
    // Told the position 0-100 before each material; answering false stops
    // the run.
    using Progress = std::function<bool(int percent)>;

    explicit OrderedQuantity(core::db::Connection &connection);

    Result run(const Progress &progress = {});

private:
    // The quantity still to come for one material; hasLines tells whether
    // it has order lines at all.
    double remaining(const QString &code, bool &hasLines);
    void linkReceipt(const QString &code, const QVariant &order, const QVariant &document);

    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
