/*
 * Loads a whole alarm table into memory, one AlarmDatabaseRow per database row. Cells are picked
 * by position, so the order of the table's columns is what the code depends on and column names
 * play no part. Small helpers join name parts and read times on the way, and the finished list is
 * sorted at the end, not by the query.
 */
#include "failures/imports/AlarmDatabaseRow.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures::imports {

namespace {

// Two null parts give a single space, not an empty string.
QString joined(const QVariant &first, const QVariant &second)
{
    return first.toString() + u' ' + second.toString();
}

QDateTime timeOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    QDateTime when = value.toDateTime();
    // Text with blanks around an ISO time gets a second chance here; text that still does not
    // parse gives an invalid time, just like a null cell.
    if (!when.isValid())
        when = QDateTime::fromString(value.toString().trimmed(), Qt::ISODate);
    return when;
}

} // namespace

QList<AlarmDatabaseRow> AlarmDatabaseRow::readAll(const QSqlDatabase &database,
                                                  const QString &table)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The table name was matched against the database's own list of tables.
    if (!query.exec(u"SELECT * FROM "_s
                    + database.driver()->escapeIdentifier(table, QSqlDriver::TableName)))
        throw std::runtime_error(query.lastError().text().toStdString());
    QList<AlarmDatabaseRow> rows;
    // A position beyond the last column reads as null, so a narrower table loads without an error.
    const auto at = [&](int column) {
        return column < query.record().count() ? query.value(column) : QVariant();
    };
    while (query.next()) {
        AlarmDatabaseRow row;
        row.id = at(0).toLongLong();
        row.typAlarmu = at(1).toString();
        row.zamestnanecId = at(3);
        row.zamestnanecFn = at(4).toString();
        row.zamestnanecLn = at(5).toString();
        row.popisHlaseni = at(6);
        row.kymUkonId = at(7);
        row.kymUkonFn = at(8).toString();
        row.kymUkonLn = at(9).toString();
        row.popisReseni = at(10);
        row.ukonceno = timeOf(at(11));
        row.kymPotvr = joined(at(13), at(14));
        row.potvrzeno = timeOf(at(15));
        row.vytvoreno = timeOf(at(19));
        row.bnu = at(24).toString();
        row.chyba = at(25);
        row.kymUprav = joined(at(31), at(32));
        row.upraveno = timeOf(at(33));
        rows.append(row);
    }
    // Rows with equal IDs keep the order in which the database returned them.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const AlarmDatabaseRow &a, const AlarmDatabaseRow &b) { return a.id > b.id; });
    return rows;
}

} // namespace failures::imports
