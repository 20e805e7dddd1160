#pragma once

#include "core/data/PostScope.h"
#include "core/modules/tdmobj/CurrencyRule.h"
#include "core/modules/tdmobj/DeliveryDates.h"
#include "core/modules/tdmobj/Issuer.h"

#include <QCoreApplication>

#include <memory>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// Purchase order headers: the defaults and number of a new order, the date
// checks, the follow-ups after post, the state flags and delivery date copied
// to the rows, and the guarded delete with its log line.
class OrderHeaderRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit OrderHeaderRules(TDMobj &dm);

    // Copies the five state flags of the current order to its rows, in one
    // transaction.
    void copyFlagsToRows();

    // The line the deletion log gets for an order.
    static QString deletionLine(const QDateTime &now, int order, const QString &database,
                                int userCode, const QString &userName);

private:
    void newOrder(data::Dataset &order);
    void beforePost(data::Dataset &order);
    void afterPost(data::Dataset &order);
    void beforeDelete(data::Dataset &order);
    void checkDate(data::Field &field, const QVariant &value);
    void deliveryDateChanged();
    bool installation(const QString &setting) const;
    void logDeletion(int order);

    TDMobj &m_dm;
    Issuer m_issuer;
    CurrencyRule m_currency;
    DeliveryDates m_dates;
    std::unique_ptr<data::PostScope> m_write;
};

} // namespace core::modules::tdmobj
