#pragma once

#include "stock/ReceiptInstallations.h"

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

class StockPosting;

// "Fixovat" of the receipt form: the checks, the questions about a finished
// order (asked before the transaction, answered inside it), the guard, the
// marker, the posting with what a receipt books beside the stock, then the
// print offer. What needs a window comes in as hooks.
class ReceiptFix
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrijemka)

public:
    struct Hooks
    {
        std::function<bool()> planRecalculationRunning;
        std::function<bool()> fixingElsewhere;
        std::function<void(bool on)> marker;
        // A single-group receipt's current line lacks its location: the user
        // picks one (the fix is pressed again).
        std::function<void()> chooseLocation;
        // The order's totals recomputed from its rows, inside the transaction.
        std::function<void(qint64 order)> recomputeOrder;
        // The print of the fixed document (SklDokl).
        std::function<void(qint64 number)> printFixed;
        // The fixed document's labels (EtiketySkl), with the label setting
        // on, also when fixing asks nothing.
        std::function<void(qint64 number)> printLabels;
    };

    ReceiptFix(core::db::Connection &connection, core::Prompt &prompt,
               core::modules::TDMsklad &stock, core::log::VypisLog *listing, StockPosting &posting,
               Hooks hooks, ReceiptInstallations installations = {});

    // Fixes the user's unfixed receipt; fromOrder: its lines were taken from
    // the head's order. True when it is fixed (the form closes).
    bool BitBtn5Click(qint64 temporaryNumber, int kodUis, const QString &loginName, bool fromOrder,
                      const QString &currentLocation = {});

    qint64 fixedNumber() const { return m_number; }

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::modules::TDMsklad &m_stock;
    core::log::VypisLog *m_listing;
    StockPosting &m_posting;
    Hooks m_hooks;
    ReceiptInstallations m_installations;
    qint64 m_number = 0;
};

} // namespace stock
