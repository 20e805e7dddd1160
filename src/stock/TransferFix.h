#pragma once

#include "stock/TransferCheck.h"

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

class StockPosting;

// "Fixovat" of the transfer form: the checks, the guard, the marker, the
// posting (source out at its average price, target in, the catalogue
// untouched), then the print offer.
class TransferFix
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrevodka)

public:
    struct Hooks
    {
        std::function<bool()> planRecalculationRunning;
        std::function<bool()> fixingElsewhere;
        std::function<void(bool on)> marker;
        std::function<void(const QList<TransferLine> &lines)> stockReport;
        std::function<void(qint64 number)> printFixed;
    };

    TransferFix(core::db::Connection &connection, core::Prompt &prompt,
                core::modules::TDMsklad &stock, StockPosting &posting, Hooks hooks);

    bool BitBtn5Click(qint64 temporaryNumber, int kodUis, const QString &loginName);
    qint64 fixedNumber() const { return m_number; }

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::modules::TDMsklad &m_stock;
    StockPosting &m_posting;
    Hooks m_hooks;
    qint64 m_number = 0;
};

} // namespace stock
