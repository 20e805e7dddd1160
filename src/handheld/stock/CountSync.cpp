/*
 * Sends the device's waiting counts to the server and deletes each one locally once the reply
 * reports it as written. The local table, the newest header, the user's answer, the connection
 * with its lock, and the open state are checked in turn before anything is sent. Results are
 * matched to counts by position, so the list read at the start serves until the reply is worked
 * through; the closing message reads the table again.
 */
#include "handheld/stock/CountSync.h"

#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/StockDocument.h"
#include "handheld/shell/RemoteConnector.h"
#include "handheld/stock/LocalCountTable.h"
#include "handheld/stock/StockTexts.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace handheld::stock {


bool CountSync::synchronise(const QString &invSklad)
{
    const QList<LocalCountTable::Count> counts = m_counts.rows();
    // The store is only a gate here: an empty one stops the run, but each count travels with its
    // own sklad.
    if (counts.isEmpty() || invSklad.isEmpty())
        return false;
    const remote::RemoteRows headers = m_database.query(u"tblInvHl"_s);
    if (headers.isEmpty()) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnaInventura), core::Prompt::Icon::Warning);
        return false;
    }
    // The last row is taken as the newest stock-taking, so this relies on the row order of
    // tblInvHl.
    const int last = headers.count() - 1;
    const QVariant porInv = headers.value(last, u"PorInv"_s);
    if (!m_prompt.confirm(StockTexts::text(StockTexts::OpravduSynchronizovat) + porInv.toString()
                          + u" ?\r\n"_s + StockTexts::text(StockTexts::PocetPolozek)
                          + QString::number(counts.size())))
        return false;
    // The connection is tested first, so the lock is looked up only when there is one.
    if (!m_database.isConnected() || shell::RemoteConnector(m_database, m_prompt).lockIsSet())
        return false;
    // Both conditions must hold: a filled KdoKon or a DatumKonce alone already makes the
    // stock-taking closed.
    const bool open = headers.value(last, u"KdoKon"_s).toString().isEmpty()
        && headers.value(last, u"DatumKonce"_s).isNull();
    if (!open) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnaOtevrenaInventura),
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (started)
        started();

    // All counts in one request; the server writes each on its own.
    QJsonArray values;
    // The array keeps the order of counts, because the reply's results carry no row id and are
    // paired by index.
    for (const LocalCountTable::Count &count : counts) {
        values.append(QJsonObject{{u"Sklad"_s, count.sklad},
                                  {u"KodMat"_s, count.kodMat},
                                  {u"Umisteni"_s, count.umisteni},
                                  {u"InvStav"_s, count.invStav},
                                  {u"ZmenaKdo"_s, count.zmenaKdo},
                                  {u"ZmenaKdy"_s, count.zmenaKdy.toString(Qt::ISODateWithMs)},
                                  {u"Pozn"_s, count.pozn}});
    }
    if (progress)
        progress(0, int(counts.size()));
    // After a remote error the reply stays empty: no result is processed, no count is deleted, and
    // the closing message reports them all as left.
    QJsonObject reply;
    try {
        reply = m_database.call(QString::fromLatin1(remote::StockCalls::stockTakingCounts),
                                {{u"porInv"_s, QJsonValue::fromVariant(porInv)}, {u"counts"_s, values}});
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
    }
    if (reply.value(u"notOpen"_s).toBool()) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnaOtevrenaInventura),
                         core::Prompt::Icon::Warning);
        // The request did run, so the answer is true, although every local count stays.
        return true;
    }
    const QJsonArray results = reply.value(u"results"_s).toArray();
    // The shorter list ends the loop. With 5 counts and 3 results, the last two counts stay on the
    // device for a later run.
    for (qsizetype i = 0; i < results.size() && i < counts.size(); ++i) {
        const LocalCountTable::Count &count = counts.at(i);
        const QJsonValue result = results.at(i);
        if (result == u"written"_s) {
            m_counts.remove(count.id);
        } else if (result == u"notFound"_s) {
            m_prompt.message(StockTexts::text(StockTexts::NenaslaSePolozka) + count.kodMat
                                 + StockTexts::text(StockTexts::VInventure) + porInv.toString()
                                 + StockTexts::text(StockTexts::NaSkladu) + count.sklad + u'"',
                             core::Prompt::Icon::Warning);
        } else {
            // Any other result is read as an object with an error text; the count is kept.
            m_prompt.message(count.kodMat + u": "_s + result.toObject().value(u"error"_s).toString(),
                             core::Prompt::Icon::Error);
        }
    }
    if (progress)
        progress(int(counts.size()), int(counts.size()));

    // Counting again covers each way a count can remain: of 10 sent with 8 written, 2 are
    // reported.
    const qsizetype left = m_counts.rows().size();
    if (left > 0)
        m_prompt.message(StockTexts::text(StockTexts::NesesynchronizovanoVse) + u"\r\n"_s
                             + StockTexts::text(StockTexts::PocetNesesynchronizovanych)
                             + QString::number(left),
                         core::Prompt::Icon::Warning);
    else
        m_prompt.message(StockTexts::text(StockTexts::InventuraSynchronizovana));
    return true;
}

} // namespace handheld::stock
