#include "handheld/stock/CountSync.h"

#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/RemoteConnector.h"
#include "handheld/stock/LocalCountTable.h"
#include "handheld/stock/RowWrite.h"
#include "handheld/stock/StockTexts.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace handheld::stock {

namespace {

int rowOf(const remote::RemoteRows &rows, const LocalCountTable::Count &count)
{
    for (int i = 0; i < rows.count(); ++i) {
        if (rows.value(i, u"Sklad"_s).toString().compare(count.sklad, Qt::CaseInsensitive) == 0
            && rows.value(i, u"KodMat"_s).toString().compare(count.kodMat, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

bool CountSync::synchronise(const QString &invSklad)
{
    const QList<LocalCountTable::Count> counts = m_counts.rows();
    if (counts.isEmpty() || invSklad.isEmpty())
        return false;
    const remote::RemoteRows headers = m_database.query(u"tblInvHl"_s);
    if (headers.isEmpty()) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnaInventura), core::Prompt::Icon::Warning);
        return false;
    }
    const int last = headers.count() - 1;
    const QVariant porInv = headers.value(last, u"PorInv"_s);
    if (!m_prompt.confirm(StockTexts::text(StockTexts::OpravduSynchronizovat) + porInv.toString()
                          + u" ?\r\n"_s + StockTexts::text(StockTexts::PocetPolozek)
                          + QString::number(counts.size())))
        return false;
    if (!m_database.isConnected() || shell::RemoteConnector(m_database, m_prompt).lockIsSet())
        return false;
    const bool open = headers.value(last, u"KdoKon"_s).toString().isEmpty()
        && headers.value(last, u"DatumKonce"_s).isNull();
    if (!open) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnaOtevrenaInventura),
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (started)
        started();

    const remote::RemoteRows rows = m_database.query(u"tblInvRd"_s, {{u"PorInv"_s, QJsonValue::fromVariant(porInv)}});
    int done = 0;
    if (progress)
        progress(0, int(counts.size()));
    for (const LocalCountTable::Count &count : counts) {
        const int i = rowOf(rows, count);
        if (i < 0) {
            m_prompt.message(StockTexts::text(StockTexts::NenaslaSePolozka) + count.kodMat
                                 + StockTexts::text(StockTexts::VInventure) + porInv.toString()
                                 + StockTexts::text(StockTexts::NaSkladu) + count.sklad + u'"',
                             core::Prompt::Icon::Warning);
        } else {
            RowWrite write(u"InvRd"_s, u"PorInv;Sklad;KodMat"_s);
            write.key(u"PorInv"_s, porInv)
                .key(u"Sklad"_s, rows.value(i, u"Sklad"_s))
                .key(u"KodMat"_s, rows.value(i, u"KodMat"_s));
            if (!count.umisteni.isEmpty())
                write.set(u"Umisteni"_s, count.umisteni);
            write.set(u"InvStav"_s, count.invStav)
                .set(u"ZmenaKdo"_s, count.zmenaKdo)
                .set(u"ZmenaKdy"_s, count.zmenaKdy);
            if (!count.pozn.isEmpty())
                write.set(u"Pozn"_s, count.pozn);
            try {
                if (write.update(m_database) > 0)
                    m_counts.remove(count.id);
            } catch (const remote::RemoteError &error) {
                m_prompt.message(count.kodMat + u": "_s + error.text(), core::Prompt::Icon::Error);
            }
        }
        ++done;
        if (progress)
            progress(done, int(counts.size()));
    }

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
