#pragma once

#include "stock/IssueLine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock {

// The cancellation of a fixed receipt ("P") or issue ("V"): a
// counter-document under the user's temporary number with the document's
// uncancelled lines at negated quantities, which the user may thin out
// before fixing it. The fix reverses the stock (and for a receipt the
// order's and the supplier's figures) and marks the cancelled head and the
// lines of the materials it cancelled, all in one transaction.
class DocumentStorno
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmStornoPrijmu)

public:
    DocumentStorno(core::db::Connection &connection, const core::Clock &clock);

    // The fixed documents of the kind in the store that may be cancelled:
    // not counter-documents themselves, newest first (CDokl, DatumPoh, Popis).
    static QString candidatesSql();

    // Replaces the user's unfixed document by the counter-document of that
    // document; its temporary number. Throws std::runtime_error when the
    // document is no fixed receipt or issue.
    qint64 open(qint64 cancelled, int kodUis, const QString &loginName);

    // "Fixovat": the checks (a receipt's stock check with its question
    // before any transaction), then the fix in one transaction. The final
    // number, 0 when refused or failed (the reason shown).
    qint64 fix(qint64 temporary, const QString &loginName, core::Prompt &prompt);

    // The report of stock before the fix, for a receipt's short lines.
    void setStockReport(std::function<void(const QList<IssueLine> &)> report)
    {
        m_report = std::move(report);
    }
    // Told each step of the fix (tests make one fail).
    void setStepHook(std::function<void(int)> hook) { m_stepHook = std::move(hook); }
    // JePorizovanSklDokl and the messaging marker of a running fix.
    void setGuard(std::function<bool()> fixingElsewhere, std::function<void(bool)> marker)
    {
        m_fixingElsewhere = std::move(fixingElsewhere);
        m_marker = std::move(marker);
    }

private:
    bool receiptStockSuffices(qint64 temporary, const QString &store, core::Prompt &prompt) const;
    qint64 post(qint64 temporary, const QString &loginName);

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    std::function<void(const QList<IssueLine> &)> m_report;
    std::function<void(int)> m_stepHook;
    std::function<bool()> m_fixingElsewhere;
    std::function<void(bool)> m_marker;
};

} // namespace stock
