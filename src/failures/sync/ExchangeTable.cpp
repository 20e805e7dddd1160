/*
 * Carries failure reports between an outside exchange table and our Hlaseni. The whole outside
 * table is read into memory, then each row is handled by its ETAG_STATE: created makes or finds
 * the report and hands its number back, saved hands back the next state that nextState picks, and
 * rows in other states are passed over. ETAG_CODE, cut to a fixed width and kept in Zdroj, ties
 * the two sides together. Our transaction is committed before the outside row is updated, so a
 * lost hand-back can be repeated.
 */
#include "failures/sync/ExchangeTable.h"

#include "core/data/DatasetError.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "failures/sync/OutsideReport.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::sync {

namespace {

// Used both when Zdroj is written and when it is searched. The two cuts must agree, or a longer
// code would no longer find its report.
constexpr int sourceWidth = 15;
constexpr int shortTextWidth = 30;

} // namespace

// One outside row. The fields stand in the column order of the SELECT in run, which fills them by
// position.
struct ExchangeTable::Row
{
    QString code;
    QString state;
    QString machine;
    QString abnormality;
    QString description;
    QString createdBy;
    QDateTime createdAt;
    // The state last handed to the table, from which nextState goes on.
    QString told;
};

ExchangeTable::ExchangeTable(core::db::Connection &connection, QSqlDatabase outside, QString table)
    : m_connection(connection)
    , m_outside(std::move(outside))
    , m_table(table.trimmed().isEmpty() ? defaultTable : table.trimmed())
{
    // Each part starts with a letter or underscore and at most one dot is allowed: "OWNER.TABLE"
    // passes, "A.B.C" does not. A table name cannot be bound like a value, so it is checked once
    // here, before any statement is built from it.
    static const QRegularExpression name(
        u"^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"_s);
    if (!name.match(m_table).hasMatch())
        throw core::data::DatasetError(tr("Název tabulky \"%1\" není platný.").arg(m_table));
}

// Gives one step per call. A report told "Zalozeno" that is both postponed and resolved yields
// "Odsunuto" first, and "Vyrizeno" only once "Odsunuto" has been told.
QString ExchangeTable::nextState(const QString &told, bool postponed, bool resolved, bool accepted)
{
    if (postponed && told == u"Zalozeno"_s)
        return u"Odsunuto"_s;
    if (resolved && !accepted && (told == u"Zalozeno"_s || told == u"Odsunuto"_s))
        return u"Vyrizeno"_s;
    if (accepted && resolved && told == u"Vyrizeno"_s)
        return u"Prevzato"_s;
    return {};
}

// Binds the values in the order of the placeholders. A failure is thrown with the driver's text:
// created turns it into a line, while saved and run let it pass to the caller.
void ExchangeTable::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(m_outside);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw core::data::DatasetError(query.lastError().text());
}

QStringList ExchangeTable::run(const QDateTime &)
{
    QSqlQuery read(m_outside);
    read.setForwardOnly(true);
    if (!read.exec(u"SELECT ETAG_CODE, ETAG_STATE, MACHP, ABNORMALITY, DESCRIPTION, USER_CREATE, "
                   u"DATE_CREATED, VELMARIS_STATE FROM "_s
                   + m_table))
        throw core::data::DatasetError(read.lastError().text());
    // The rows are copied out and the result finished before any is handled, because the updates
    // go to the same table over the same connection, and some drivers allow no second statement
    // while a result is open.
    QList<Row> rows;
    while (read.next())
        rows.append({read.value(0).toString(), read.value(1).toString(), read.value(2).toString(),
                     read.value(3).toString(), read.value(4).toString(), read.value(5).toString(),
                     read.value(6).toDateTime(), read.value(7).toString()});
    read.finish();

    QStringList lines;
    for (const Row &row : std::as_const(rows)) {
        if (row.state == u"CREATED"_s)
            created(row, lines);
        else if (row.state == u"SAVED"_s)
            saved(row);
    }
    // Must follow the loop: a "SAVED" row told "Vyrizeno" whose report has been accepted is by
    // then "CHANGED" with "Prevzato" and is kept.
    exec(u"DELETE FROM "_s + m_table + u" WHERE ETAG_STATE = ? AND VELMARIS_STATE = ?"_s,
         {u"SAVED"_s, u"Vyrizeno"_s});
    core::data::TableWrites::of(m_connection, u"Hlaseni"_s).announce(nullptr);
    return lines;
}

void ExchangeTable::created(const Row &row, QStringList &lines)
{
    const QString tag = u"ETAG_CODE:"_s + row.code;
    if (m_connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = ?"_s, {row.machine})
            .toInt()
        == 0) {
        lines.append(
            tag + tr(" nebyl přijat! Stroj č. (%1) neexistuje v Velmarisu!!!").arg(row.machine));
        return;
    }
    // Asked before the scope below is opened. The outside row is left as it was, so the next run
    // meets it again.
    if (core::db::SaveScope::runningRefusal(m_connection)) {
        lines.append(tag + tr(". Transakce je již jednou spuštěna!"));
        return;
    }
    const QString source = row.code.left(sourceWidth);
    // Filled by either branch, from the report found or the one made, and needed after the commit
    // for the hand-back.
    qint64 report = 0;
    QDateTime at;
    try {
        core::db::SaveScope scope(m_connection);
        QSqlQuery existing =
            m_connection.exec(u"SELECT PorHlas, Kdy FROM Hlaseni WHERE Zdroj = ?"_s, {source});
        if (existing.next()) {
            report = existing.value(0).toLongLong();
            at = existing.value(1).toDateTime();
        } else {
            // The outside full name is turned into our login; an unknown name is kept, cut to 15
            // characters.
            QString author =
                m_connection
                    .scalar(u"SELECT JMENOUIS FROM Uis WHERE CELEJMENO = ?"_s, {row.createdBy})
                    .toString();
            if (author.isEmpty())
                author = row.createdBy.left(15);
            // Cut first, then freed of line breaks, so one CR LF within the first 30 characters
            // leaves 28.
            QString brief = row.description.left(shortTextWidth);
            brief.remove(u'\r').remove(u'\n');
            at = row.createdAt;
            report = insertOutsideReport(
                m_connection, row.machine,
                {{u"Zdroj"_s, source},
                 {u"Popis"_s, QString(row.abnormality + u" : "_s + row.description)},
                 {u"ZkratkaHlas"_s, brief},
                 {u"TypHlas"_s, u"TAG-AM"_s},
                 {u"Kdo"_s, author},
                 {u"Kdy"_s, at},
                 {u"Vyrizeno"_s, false}});
        }
        // Inside the try, so that a failing commit also ends as a line and the outside row is not
        // told of a report that was not kept.
        scope.commit();
    } catch (const std::exception &error) {
        lines.append(tag
                     + tr(". Chyba založení Hlášení : %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // Ours is committed: when the hand-back fails the row stays "CREATED",
    // and the next run finds the report by its source.
    try {
        exec(u"UPDATE "_s + m_table
                 + u" SET ETAG_STATE = ?, VELMARIS_CODE = ?, VELMARIS_DATE = ?, VELMARIS_STATE = ? "
                   u"WHERE ETAG_CODE = ?"_s,
             {u"CHANGED"_s, QString::number(report), at, u"Zalozeno"_s, row.code});
    } catch (const std::exception &error) {
        lines.append(tag
                     + tr(". Stav řádku nelze zapsat : %1").arg(QString::fromUtf8(error.what())));
    }
}

// A row with no report, or with nothing new to tell, is left as it is.
void ExchangeTable::saved(const Row &row)
{
    QSqlQuery report = m_connection.exec(
        u"SELECT Odsunuto, Vyrizeno, Prevzato, KdoVyr, KdyVyr FROM Hlaseni WHERE Zdroj = ?"_s,
        {row.code.left(sourceWidth)});
    if (!report.next())
        return;
    const QString next = nextState(row.told, report.value(0).toBool(), report.value(1).toBool(),
                                   report.value(2).toBool());
    if (next.isEmpty())
        return;
    // The reverse of the lookup in created: from our login to the full name the outside table
    // gets.
    const QString resolver =
        m_connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE JMENOUIS = ?"_s, {report.value(3)})
            .toString();
    exec(u"UPDATE "_s + m_table
             + u" SET ETAG_STATE = ?, VELMARIS_USER = ?, VELMARIS_DATE = ?, VELMARIS_STATE = ? "
               u"WHERE ETAG_CODE = ?"_s,
         {u"CHANGED"_s, resolver, report.value(4), next, row.code});
}

} // namespace failures::sync
