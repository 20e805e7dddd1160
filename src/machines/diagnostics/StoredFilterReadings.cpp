/*
 * Writes one entered value per stored filter to the machines that filter selects. Choosing a
 * filter and running the rows take the same path: applyFilter opens the machines cursor under the
 * filter, a survey finds whether the machines agree, and the cursor is closed again. Only rows
 * whose machines agree are written, and a written row loses its value, so a repeated run passes
 * over it.
 */
#include "machines/diagnostics/StoredFilterReadings.h"

#include "core/app/Clock.h"
#include "core/data/Dataset.h"
#include "core/data/FilterExpression.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "machines/diagnostics/BulkReadings.h"

#include <QSqlQuery>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

StoredFilterReadings::StoredFilterReadings(core::db::Connection &connection,
                                           const core::Clock &clock, QString userName)
    : m_connection(connection)
    , m_clock(clock)
    , m_userName(std::move(userName))
{
}

// With a last value of 120, both 119 and 120 ask and 120.5 does not. A null last value converts to
// 0, so a first value above 0 does not ask.
bool StoredFilterReadings::asksAboutValue(const QString &type, double value, const QVariant &last)
{
    return type == u"Stav"_s && !(value > last.toDouble());
}

QString StoredFilterReadings::valueQuestion(const QString &value, const QString &last) const
{
    return tr("Odečet [") + value + tr("] je menší nebo stejný než Poslední odečet [") + last
        + tr("] diagnostiky.") + u"\r\n"_s + tr("Opravdu zapsat?");
}

bool StoredFilterReadings::applyFilter(core::data::Dataset &machines, int filter) const
{
    QSqlQuery stored = m_connection.exec(
        u"SELECT Filter, CaseInsensitive, NoPartialCompare FROM UISFiltr WHERE Cis = ?"_s,
        {filter});
    // A missing filter is answered before the cursor is touched; on success the cursor is left
    // open for the caller to close.
    if (!stored.next())
        return false;
    core::data::FilterOptions options;
    options.caseInsensitive = stored.value(1).toBool();
    options.noPartialCompare = stored.value(2).toBool();
    const QString text = stored.value(0).toString();
    stored.finish();
    machines.close();
    machines.setFilterText(text);
    machines.setFilterOptions(options);
    machines.setFiltered(true);
    machines.open();
    return true;
}

QStringList StoredFilterReadings::chooseFilter(core::data::Dataset &machines, int row, int filter)
{
    // The choice is stored first, so it stays on the row even if the filter is missing. In that
    // case the type and diagnostic keep their old values, and the empty list answered looks the
    // same as full agreement.
    m_connection.exec(u"UPDATE FiltrDenikDg SET Filtr = ? WHERE Por = ?"_s, {filter, row});
    if (!applyFilter(machines, filter))
        return {};
    const BulkReadings::Survey survey =
        BulkReadings::survey(machines, tr("Poř.") + QString::number(row) + u" : "_s);
    machines.close();
    const bool same = survey.differences.isEmpty();
    m_connection.exec(u"UPDATE FiltrDenikDg SET TypOdectu = ?, Diagnostika = ? WHERE Por = ?"_s,
                      {same ? survey.type : QString(), same ? survey.diagnostic : QString(), row});
    return survey.differences;
}

StoredFilterReadings::Run StoredFilterReadings::run(core::data::Dataset &machines)
{
    Run run;
    // One stamp dates all readings of the run, however long it takes.
    run.stamp = m_clock.now();
    struct Row
    {
        int por;
        int filter;
        double value;
    };
    QList<Row> rows;
    QSqlQuery groups =
        m_connection.exec(u"SELECT Por, Filtr, Odecet FROM FiltrDenikDg ORDER BY Por"_s);
    // The rows are read out before any is processed, since the loop below updates the same table.
    // The count takes in rows that are later skipped.
    while (groups.next()) {
        ++run.rows;
        rows.append({groups.value(0).toInt(), groups.value(1).toInt(), groups.value(2).toDouble()});
    }
    groups.finish();
    BulkReadings bulk(m_connection, m_clock, m_userName);
    for (const Row &row : std::as_const(rows)) {
        // A null value reads as 0 and is skipped, like a zero or negative one.
        if (!(row.value > 0) || row.filter == 0)
            continue;
        if (!applyFilter(machines, row.filter))
            continue;
        const BulkReadings::Survey survey =
            BulkReadings::survey(machines, tr("Poř.") + QString::number(row.por) + u" : "_s);
        machines.close();
        if (!survey.differences.isEmpty()) {
            run.log << survey.differences;
            continue;
        }
        // Asked before each row: a refusal ends the run, but rows already committed stay written.
        if (core::db::SaveScope::runningRefusal(m_connection)) {
            run.refused = true;
            break;
        }
        const bool counting = survey.type == u"Napocet"_s;
        // The value goes in as an increment (DavkaDg) for type Napocet, otherwise as the state
        // (StavDg).
        const QVariantMap reading{{u"TypOdectu"_s, survey.type},
                                  {u"DatOdectu"_s, run.stamp.date()},
                                  {u"CasOdectu"_s, run.stamp.time()},
                                  {counting ? u"DavkaDg"_s : u"StavDg"_s, row.value}};
        try {
            core::db::SaveScope scope(m_connection);
            if (!survey.machines.isEmpty())
                bulk.writeFilter(reading, survey.machines, survey.type);
            // Clearing Odecet shares the transaction with the readings, so a row that fails keeps
            // its value for another run. A filter that selects no machine still has its value
            // cleared and counts as written.
            m_connection.exec(u"UPDATE FiltrDenikDg SET Odecet = NULL, PoslOdecet = ?, "
                              "PoslDatum = ?, TypOdectu = ? WHERE Por = ?"_s,
                              {row.value, run.stamp, counting ? u"Napocet"_s : u"Stav"_s, row.por});
            scope.commit();
            ++run.written;
        } catch (const std::exception &error) {
            run.errors << QString::fromUtf8(error.what());
        }
    }
    return run;
}

} // namespace machines::diagnostics
