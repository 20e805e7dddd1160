/*
 * Compares each invoice's stored RozCastka with the sum of its rows plus MimoUdrzbuKc, then lets
 * InvoiceInvariants restore the invoice and, where the two differed, the records its rows charge.
 * The whole pass runs inside inOneTransaction(), and its log lines are handed out only when that
 * succeeded.
 */
#include "costs/invoices/ControlRecalculation.h"

#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "costs/invoices/InvoiceData.h"
#include "costs/invoices/InvoiceInvariants.h"

#include <QSqlQuery>

#include <vector>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

ControlRecalculation::ControlRecalculation(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QStringList ControlRecalculation::run(bool *ok)
{
    QStringList lines;
    const bool done = inOneTransaction(m_connection, m_prompt, [&] {
        lines.clear();
        InvoiceInvariants invariants(m_connection);
        struct Invoice
        {
            QString icf;
            QVariant before, sum;
        };
        std::vector<Invoice> invoices;
        // All invoices are fetched before the first write, so before holds the stored value and
        // not one already corrected. MimoUdrzbuKc 200 with rows of 300 and 500 gives a sum of
        // 1000; without rows it is 200.
        QSqlQuery query =
            m_connection.exec(u"SELECT H.ICF, H.RozCastka, COALESCE(H.MimoUdrzbuKc, 0) + "
                              u"(SELECT CAST(COALESCE(SUM(R.Castka), 0) AS BIGINT) FROM FEXTNR R "
                              u"WHERE R.ICF = H.ICF) FROM FEXTNH H ORDER BY H.ICF"_s);
        while (query.next())
            invoices.push_back({query.value(0).toString(), query.value(1), query.value(2)});
        for (const Invoice &invoice : invoices) {
            const QString &icf = invoice.icf;
            const Money before = Money::fromSqlValue(invoice.before);
            const Money sum = Money::fromSqlValue(invoice.sum);
            // Runs for matching invoices too, since the comparison below looks at RozCastka alone
            // and tells nothing about ZbyvaRoz.
            invariants.invoice(icf);
            if (before == sum)
                continue;
            lines << tr("U faktury ICF: ") + icf + tr(" změna rozepsané částky z: ")
                    + before.toString() + tr(" na: ") + sum.toString();
            // Every record the invoice charges, not only its last row's.
            invariants.records(u"EXISTS (SELECT 1 FROM FEXTNR R WHERE R.ICF = ? AND "
                               u"R.IDstroje = Udrzby.EvidCisloStroje AND R.IDprof = "
                               u"Udrzby.DruhUdrzby AND R.ProfPC = Udrzby.ProfPC)"_s,
                               {icf});
        }
    });
    if (ok)
        *ok = done;
    return done ? lines : QStringList();
}

} // namespace costs::invoices
