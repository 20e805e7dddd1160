/*
 * Passes the Popis texts of the given invoices and their rows through a function the caller
 * supplies. run() takes one invoice at a time inside inOneTransaction(), collecting its texts with
 * their row identities before it updates them one by one.
 */
#include "costs/invoices/DescriptionReformat.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "costs/invoices/InvoiceData.h"

#include <QSqlQuery>

namespace costs::invoices {

using namespace Qt::StringLiterals;

DescriptionReformat::DescriptionReformat(core::db::Connection &connection, core::Prompt &prompt,
                                         CommandProgress &progress)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_progress(progress)
{
}

bool DescriptionReformat::run(const QVariantList &invoices, const Resize &resize)
{
    const ProgressShown shown(m_progress);
    const QString rowId = core::schema::sqlnames::rowId;
    return inOneTransaction(m_connection, m_prompt, [&] {
        for (qsizetype i = 0; i < invoices.size(); ++i) {
            m_progress.step(i, invoices.size());
            // The invoice's description first, then its rows'.
            QList<std::pair<QString, QVariant>> texts; // table, row identity
            // Runs parallel to texts: values[t] is the description of the row texts[t] names, so
            // both lists must grow together.
            QList<QString> values;
            for (const QString &table : {u"FEXTNH"_s, u"FEXTNR"_s}) {
                QSqlQuery read =
                    m_connection.exec(u"SELECT %1, Popis FROM %2 WHERE ICF = ? AND "
                                      u"Popis IS NOT NULL ORDER BY %1"_s.arg(rowId, table),
                                      {invoices[i]});
                while (read.next()) {
                    texts.append({table, read.value(0)});
                    values.append(read.value(1).toString());
                }
            }
            for (qsizetype t = 0; t < texts.size(); ++t) {
                if (values[t].isEmpty())
                    continue;
                m_connection.exec(
                    u"UPDATE %1 SET Popis = ? WHERE %2 = ?"_s.arg(texts[t].first, rowId),
                    {resize(values[t]), texts[t].second});
            }
        }
        // The loop reports an invoice before working on it, so three invoices give 0, 1 and 2 of
        // 3; this last step brings the strip to 3 of 3.
        m_progress.step(invoices.size(), invoices.size());
    });
}

} // namespace costs::invoices
