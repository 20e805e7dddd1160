#pragma once

#include "core/messaging/RegisteredClientList.h"
#include "stock/CurrencyCopy.h"
#include "stock/erp/AbraClient.h"
#include "stock/sap/SapRfc.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace core::data {
class ReadOnlyMode;
}
namespace core::services {
class SmtpSender;
}
namespace stock {

// What the stock screens need from the running program.
struct StockServices
{
    // The clients registered at the messaging server (none: unreadable) and
    // this database's alias.
    std::function<std::optional<core::messaging::RegisteredClientList>()> clients;
    QString alias;
    // Registers this copy's description with the suffix (empty: plain).
    std::function<void(const QString &suffix)> setActivity;
    // The read-only mode of a read-only user.
    std::function<core::data::ReadOnlyMode *()> readOnly;
    // The mail sender of the under-limit mail (the program's SMTP sender when
    // none is given).
    std::shared_ptr<core::services::SmtpSender> smtp;
    // The currency amounts the dimensions dialog remembers until the end.
    std::shared_ptr<CurrencyAmounts> remembered = std::make_shared<CurrencyAmounts>();
    // The ERP system's calls (the program's: not available here).
    std::shared_ptr<sap::SapRfc> sap;
    // The accounting ERP system's link (the program's: not available here).
    std::shared_ptr<erp::AbraClient> abra;
    // What a receipt from an order leaves to purchasing: the order's totals
    // and its finishing rules (none: the order is left as it is).
    std::function<void(qint64 order)> recomputeOrder;
    // The consistency check of stock documents the fix's guard offers
    // (the service menu's clean-up of unfinished documents).
    std::function<void()> checkDocuments;
};

} // namespace stock
