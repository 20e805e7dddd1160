#pragma once

#include "maintenance/shortrepair/ShortRepairMaterial.h"
#include "maintenance/workpanel/WorkRows.h"
#include "stock/StockPosting.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace maintenance::shortrepair {

// The automatic issue of the short repair's catalogue material, in the two
// halves the save's transaction needs: prepare() asks everything (the store,
// the stock-taking and closing refusals, the issue's stock checks) before
// it; file() then issues the record's rows inside it without a dialog and
// stamps them with the document's number and prices. Material new to the
// catalogue has no stock to leave and is not issued.
class ShortRepairIssue
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmZkrOprava)

public:
    ShortRepairIssue(core::db::Connection &connection, const core::Clock &clock);

    // The store chosen by the user; false when none was (said by the chooser).
    using StoreChooser = std::function<bool(QString &store)>;

    // Before the transaction. True when the save goes on; store is then the
    // store to issue from, empty when nothing is issued (automatic issue
    // off, or no catalogue material). False after the refusal was shown.
    bool prepare(const std::array<ExistingMaterial, 4> &lines, core::Prompt &prompt,
                 const StoreChooser &chooser, QString &store) const;

    // Inside the save's transaction, after the material rows: the filed
    // issue, its document's number and what it left below its minimum
    // (number 0 when the record had no row to issue). Throws when the issue
    // cannot be filed.
    stock::PostingResult file(const workpanel::RecordKey &key, const QString &store, int userCode,
                              const QString &loginName,
                              const std::array<QString, 4> &newCodes) const;

    static QString noStoreText();

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace maintenance::shortrepair
