#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::closing {

// A one-time repair of one installation's closed period: every monthly row
// of the period whose opening quantity differs (at 2 decimals) from the sum
// of its store states' opening quantities takes that sum, its opening value
// at the row's average price, and the material's quantity in the catalogue
// follows the row's closing quantity. One transaction; the log names each
// change.
class OpeningStateAlignment
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmUzaverka)

public:
    struct Result
    {
        QStringList log;
        // The opening quantities' changes valued at the rows' average prices.
        core::services::Money difference;
    };

    explicit OpeningStateAlignment(core::db::Connection &connection);

    Result run(const QString &period);

private:
    core::db::Connection &m_connection;
};

} // namespace stock::closing
