/*
 * Finds the reports with both Prevzato and Odsunuto set, clears Odsunuto, sets Vyrizeno and
 * answers one line for each.
 */
#include "failures/takeover/ReportConsistency.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::takeover {

ReportConsistency::ReportConsistency(core::db::Connection &connection)
    : m_connection(connection)
{
}

QStringList ReportConsistency::run(const std::function<void(int)> &progress)
{
    const int total = m_connection.scalar(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt();
    QSqlQuery rows = m_connection.exec(u"SELECT PorHlas, Prevzato, Odsunuto FROM Hlaseni "
                                       "ORDER BY PorHlas"_s);
    // The numbers are collected first, so Hlaseni is not updated while the query is still reading
    // it.
    QList<int> contradictory;
    int counted = 0;
    while (rows.next()) {
        ++counted;
        // Progress covers the reading pass only: row 50 of 200 gives 25, and 100 is reached before
        // the first UPDATE.
        if (progress)
            progress(int(std::lround(counted * 100.0 / total)));
        if (rows.value(1).toBool() && rows.value(2).toBool())
            contradictory << rows.value(0).toInt();
    }
    QStringList lines;
    for (int porHlas : std::as_const(contradictory)) {
        lines << tr("Změna u hlášení č. ", "IDS_403") + QString::number(porHlas)
                + u" - Odsunuto=false"_s;
        m_connection.exec(u"UPDATE Hlaseni SET Odsunuto = ?, Vyrizeno = ? WHERE PorHlas = ?"_s,
                          {false, true, porHlas});
    }
    return lines;
}

} // namespace failures::takeover
