#pragma once

#include "stock/DocumentCheck.h"
#include "stock/IssueLine.h"

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock {

using IssueCheckSettings = DocumentCheckSettings;

// What an issue must pass before it is fixed: a movement kind, lines, no
// zero or negative quantity, one line per material under FIFO, the user's
// confirmation, then line by line the store's locations and its stock. Each
// refusal is shown through the prompt; the report of stock before the fix is
// printed where the check says so.
class IssueCheck
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    IssueCheck(core::Prompt &prompt, IssueCheckSettings settings);

    // Printed when a line is short or missing in the store.
    void setStockReport(std::function<void(const QList<IssueLine> &)> report)
    {
        m_report = std::move(report);
    }
    // The pairs (store, location) of the location code list.
    void setLocationExists(std::function<bool(const QString &location)> exists)
    {
        m_locationExists = std::move(exists);
    }

    // The location code list (CisSklUmist) of the store, for
    // setLocationExists.
    static std::function<bool(const QString &)> locationsOf(const core::db::Connection &connection,
                                                            const QString &store);

    bool passes(const QString &zn, const QString &drP, const QString &store,
                const QList<IssueLine> &lines);

private:
    bool stockSuffices(const QString &store, const QList<IssueLine> &lines,
                       const QList<CheckedLine> &checked);

    DocumentCheck m_check;
    std::function<void(const QList<IssueLine> &)> m_report;
    std::function<bool(const QString &)> m_locationExists;
};

} // namespace stock
