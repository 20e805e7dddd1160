#pragma once

#include "stock/IssueLine.h"

#include <QCoreApplication>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

class StockPosting;

// "Fixovat" of the issue form: the checks, the guard against a fix elsewhere,
// the marker, the posting in its transaction, then the print offer and the
// under-limit mail. What needs a window or the network comes in as hooks.
class IssueFix
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    struct Hooks
    {
        // A total plan recalculation runs (it shows its own message).
        std::function<bool()> planRecalculationRunning;
        // JePorizovanSklDokl: true when the fix must not go on.
        std::function<bool()> fixingElsewhere;
        // The messaging marker of a running fix, on and off.
        std::function<void(bool on)> marker;
        // The report of stock before the fix (rMinusStavy).
        std::function<void(const QList<IssueLine> &lines)> stockReport;
        // The print of the fixed document (SklDokl).
        std::function<void(qint64 number)> printFixed;
        // MailPodlimit; throws when the mail could not go.
        std::function<void(const QString &recipients, qint64 number, const QStringList &lines)>
            sendUnderLimit;
        // The recipients of the under-limit mail (empty: none).
        std::function<QString(const QString &storeMail, int podlimitMail, const QString &userMail,
                              const QString &podlimitMails)>
            underLimitRecipients;
    };

    IssueFix(core::db::Connection &connection, core::Prompt &prompt, core::modules::TDMsklad &stock,
             StockPosting &posting, Hooks hooks);

    // Runs inside the caller's transaction (the automatic issue) instead of
    // refusing while one runs.
    void setJoinsCallerTransaction(bool joins) { m_joinsCaller = joins; }

    // Fixes the user's unfixed issue; true when it is fixed (the form closes).
    bool BitBtn5Click(qint64 temporaryNumber, int kodUis, const QString &loginName);

    // The final number of the last fix; 0 before one.
    qint64 fixedNumber() const { return m_number; }

private:
    void afterCommit(qint64 number, int kodUis, const QString &store, const QStringList &lines,
                     bool underLimitWanted);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::modules::TDMsklad &m_stock;
    StockPosting &m_posting;
    Hooks m_hooks;
    bool m_joinsCaller = false;
    qint64 m_number = 0;
};

} // namespace stock
