/*
 * Keeps the waiting counts in a local SQLite file over one connection that is opened on first use.
 * The methods that read or change counts make sure of that themselves, so callers need not call
 * open first. Rows are addressed by SQLite's rowid, which rows() hands out as Count::id and remove
 * and edit take back.
 */
#include "handheld/stock/LocalCountTable.h"

#include "core/app/Prompt.h"
#include "handheld/stock/StockRules.h"
#include "handheld/stock/StockTexts.h"

using namespace Qt::StringLiterals;

namespace handheld::stock {

// The file name is only remembered here; open() connects to it.
LocalCountTable::LocalCountTable(QString file)
    : m_file(std::move(file))
    , m_connection(u"QVX"_s)
{
}

void LocalCountTable::open()
{
    if (m_connection.isOpen())
        return;
    m_connection.open(core::db::ConnectionParams::sqliteFile(m_file));
    // A file that was just created has no table yet, so this test also covers the first run.
    // SQLite does not enforce VARCHAR lengths, which is why edit checks them itself.
    if (!m_connection.tableExists(u"InvPoriz"_s)) {
        m_connection.exec(u"CREATE TABLE InvPoriz (Sklad VARCHAR(10), Umisteni VARCHAR(20), "
                          "KodMat VARCHAR(40), InvStav DOUBLE, ZmenaKdy TIMESTAMP, "
                          "ZmenaKdo VARCHAR(15), DatCasZapisu TIMESTAMP, Pozn VARCHAR(6))"_s);
        m_connection.exec(u"CREATE INDEX InvPorizKodMat ON InvPoriz (KodMat)"_s);
    }
}

QList<LocalCountTable::Count> LocalCountTable::rows()
{
    open();
    QList<Count> rows;
    QSqlQuery query = m_connection.exec(
        u"SELECT rowid, Sklad, Umisteni, KodMat, InvStav, ZmenaKdy, ZmenaKdo, DatCasZapisu, Pozn "
        "FROM InvPoriz ORDER BY KodMat, rowid"_s);
    while (query.next()) {
        // The values fill Count by position, so the SELECT's columns must stay in the order of the
        // struct's fields.
        rows.append({query.value(0).toLongLong(), query.value(1).toString(),
                     query.value(2).toString(), query.value(3).toString(),
                     query.value(4).toDouble(), query.value(5).toDateTime(),
                     query.value(6).toString(), query.value(7).toDateTime(),
                     query.value(8).toString()});
    }
    return rows;
}

QString LocalCountTable::firstStore()
{
    // First by material code, as rows() sorts, not the oldest count.
    const QList<Count> counts = rows();
    return counts.isEmpty() ? QString() : counts.first().sklad;
}

void LocalCountTable::countPiece(const QString &sklad, const QString &kodMat,
                                 const QString &umisteni, const QString &user,
                                 const QDateTime &now, core::Prompt &prompt)
{
    open();
    // The material alone decides the match, ignoring case: "ab1" and "AB1" add to the same row.
    // The store plays no part, so a row keeps the one it was first counted in.
    QSqlQuery found = m_connection.exec(
        u"SELECT rowid, Umisteni FROM InvPoriz WHERE UPPER(KodMat) = UPPER(?)"_s, {kodMat});
    if (!found.next()) {
        // The first piece starts the count at 1, and both time columns take the same moment. Pozn
        // stays NULL.
        m_connection.exec(u"INSERT INTO InvPoriz (Sklad, KodMat, InvStav, Umisteni, ZmenaKdy, "
                          "ZmenaKdo, DatCasZapisu) VALUES (?, ?, 1, ?, ?, ?, ?)"_s,
                          {sklad, kodMat, umisteni, now, user, now});
        return;
    }
    const qint64 id = found.value(0).toLongLong();
    const QString counted = found.value(1).toString();
    // Ends the read before the question waits for the user and before the same table is updated.
    found.finish();
    // A piece without a location is added without asking. Otherwise the comparison is exact, case
    // included: a row with 4 pieces at "A1" and a new piece from "B2" asks first, and Yes makes it
    // 5, still at "A1".
    if (!umisteni.isEmpty() && umisteni != counted
        && !prompt.confirm(StockTexts::text(StockTexts::MaterialNaJinemUmisteni) + counted
                           + u"]\r\n"_s + StockTexts::text(StockTexts::PricistKus)))
        return;
    m_connection.exec(u"UPDATE InvPoriz SET InvStav = InvStav + 1, ZmenaKdy = ?, ZmenaKdo = ? "
                      "WHERE rowid = ?"_s,
                      {now, user, id});
}

void LocalCountTable::remove(qint64 id)
{
    open();
    m_connection.exec(u"DELETE FROM InvPoriz WHERE rowid = ?"_s, {id});
}

QString LocalCountTable::edit(qint64 id, Cell cell, const QString &text, const QString &user,
                              const QDateTime &now, const QLocale &locale)
{
    open();
    const QString typed = text.trimmed();
    switch (cell) {
    case Cell::InvStav: {
        bool ok = false;
        // The grid shows a count with a decimal point, whatever the locale.
        double count = locale.toDouble(typed, &ok);
        // The locale's form is tried first, so a text valid in both forms takes the locale's
        // meaning. With a decimal comma, "1,5" is read by the first attempt and "1.5" by this one.
        if (!ok)
            count = QLocale::c().toDouble(typed, &ok);
        if (!ok)
            return tr("'%1' není platné číslo.").arg(typed);
        // The count is replaced, not added to, and rounded as stock quantities are elsewhere.
        m_connection.exec(
            u"UPDATE InvPoriz SET InvStav = ?, ZmenaKdy = ?, ZmenaKdo = ? WHERE rowid = ?"_s,
            {roundQuantity(count), now, user, id});
        return {};
    }
    case Cell::Umisteni:
        if (typed.size() > locationLength)
            return tr("Umístění smí mít nejvýše %1 znaků.").arg(locationLength);
        // Location and note changes leave ZmenaKdy and ZmenaKdo alone; only a new count is
        // stamped.
        m_connection.exec(u"UPDATE InvPoriz SET Umisteni = ? WHERE rowid = ?"_s, {typed, id});
        return {};
    case Cell::Pozn:
        if (typed.size() > noteLength)
            return tr("Poznámka smí mít nejvýše %1 znaků.").arg(noteLength);
        m_connection.exec(u"UPDATE InvPoriz SET Pozn = ? WHERE rowid = ?"_s, {typed, id});
        return {};
    }
    return {};
}

} // namespace handheld::stock
