#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace stock::catalogue {

// The rule before a store leaves the code list of local stores: a store that
// still holds material (any non-zero quantity per store or per location,
// negative ones too) is refused with "Nelze!"; a store whose stock rows are
// all zero is deleted with them after the question; a store without stock
// rows goes without one. Rows and store leave in one transaction.
class StoreDeletion
{
    Q_DECLARE_TR_FUNCTIONS(stock::catalogue::StoreDeletion)

public:
    enum class Stock { None, ZeroOnly, Held };

    StoreDeletion(core::db::Connection &connection, core::Prompt &prompt);

    Stock stockOf(const QString &store) const;
    // Checks and asks (a store without stock rows as any record is asked
    // about); false when refused or declined. Asked before any transaction
    // opens.
    bool mayDelete(const QString &store);
    // The current store of the list with its zero stock rows, in one
    // transaction; a failure leaves both.
    void remove(core::data::Dataset &stores);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace stock::catalogue
