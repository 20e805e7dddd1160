#include "machines/diagnostics/DiaryTools.h"

#include "core/db/Connection.h"
#include "machines/diagnostics/ReadingSave.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString stateReading = u"Stav"_s;

// The key conditions, compared as the tables' indexes compare them.
const QString &readingsOf()
{
    static const QString c = core::schema::keyEquals(u"DenikDg"_s, u"byEvidCislo"_s, 0);
    return c;
}
const QString &machineIs()
{
    static const QString c = core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
    return c;
}
const QString &stateOf()
{
    static const QString c = core::schema::keyEquals(u"DGoStavy"_s, u"byDefault"_s, 0) + u" AND "_s
        + core::schema::keyEquals(u"DGoStavy"_s, u"byDefault"_s, 1);
    return c;
}
const QString &otherReadingsOf()
{
    static const QString c = core::schema::keyEquals(u"DGoOdecty"_s, u"byDefault"_s, 0) + u" AND "_s
        + core::schema::keyEquals(u"DGoOdecty"_s, u"byDefault"_s, 1);
    return c;
}

} // namespace

double roundIncrement(double value)
{
    // The value as it prints to 12 significant digits, so a tie typed as one
    // stays a tie; nearbyint rounds ties to even.
    const double scaled = QString::number(value * 1000.0, 'g', 12).toDouble();
    return std::nearbyint(scaled) / 1000.0;
}

DiaryTools::DiaryTools(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<double> DiaryTools::averageIncrement(const QString &machine) const
{
    QSqlQuery rows = m_connection.exec(u"SELECT DavkaDg, DatOdectu FROM DenikDg WHERE "_s
                                           + readingsOf() + u" ORDER BY PorOdectu"_s,
                                       {machine});
    if (!rows.next())
        return std::nullopt; // the first reading is the starting state
    double sum = 0;
    QDate first;
    QDate last;
    bool any = false;
    while (rows.next()) {
        any = true;
        sum += rows.value(0).toDouble();
        const QDate day = rows.value(1).toDate();
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    if (!any)
        return std::nullopt;
    const qint64 days = first.daysTo(last) + 1;
    return days > 0 ? roundIncrement(sum / double(days)) : sum;
}

void DiaryTools::writeAverage(const QString &machine, double average)
{
    m_connection.exec(u"UPDATE Stroje SET PrDenNapoc = ? WHERE "_s + machineIs(),
                      {average, machine});
    const QString code =
        m_connection.scalar(u"SELECT Diagnostika FROM Stroje WHERE "_s + machineIs(), {machine})
            .toString();
    m_connection.exec(u"UPDATE StrojeProf SET PrDenNapoc = ? WHERE "_s
                          + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0)
                          + u" AND RidU = ? AND (Diagnostika IS NULL OR Diagnostika = '' OR "
                            "Diagnostika = ?)"_s,
                      {average, machine, u"DG"_s, code});
}

void DiaryTools::assignAverage(const QString &machine, double average)
{
    core::db::SaveScope scope(m_connection);
    writeAverage(machine, average);
    scope.commit();
}

int DiaryTools::assignAverages(const QStringList &machines,
                               const std::function<void(int, int)> &progress)
{
    core::db::SaveScope scope(m_connection);
    int assigned = 0;
    int done = 0;
    for (const QString &machine : machines) {
        if (const std::optional<double> average = averageIncrement(machine)) {
            writeAverage(machine, *average);
            ++assigned;
        }
        if (progress)
            progress(++done, int(machines.size()));
    }
    scope.commit();
    return assigned;
}

std::optional<DiaryTools::ChainBreak> DiaryTools::chainBreakAt(const QString &machine,
                                                               qint64 reading) const
{
    // The row repaired is the one after the previous row; on the first row
    // the previous row is itself, so the second one is repaired.
    QSqlQuery rows = m_connection.exec(u"SELECT PorOdectu, StavDg, MinStavDg FROM DenikDg WHERE "_s
                                           + readingsOf() + u" ORDER BY PorOdectu"_s,
                                       {machine});
    struct Row
    {
        qint64 number;
        double state;
        double start;
    };
    std::vector<Row> list;
    while (rows.next())
        list.push_back(
            {rows.value(0).toLongLong(), rows.value(1).toDouble(), rows.value(2).toDouble()});
    size_t at = 0;
    while (at < list.size() && list[at].number != reading)
        ++at;
    if (at == list.size())
        return std::nullopt;
    const size_t previous = at == 0 ? 0 : at - 1;
    const size_t repaired = previous + 1;
    if (repaired >= list.size() || list[repaired].start == list[previous].state)
        return std::nullopt;
    return ChainBreak{machine, list[repaired].number, list[repaired].start, list[previous].state};
}

void DiaryTools::repairChain(const ChainBreak &chainBreak)
{
    core::db::SaveScope scope(m_connection);
    const QString type = m_connection
                             .scalar(u"SELECT TypOdectu FROM DenikDg WHERE "_s + readingsOf()
                                         + u" AND PorOdectu = ?"_s,
                                     {chainBreak.machine, chainBreak.reading})
                             .toString();
    if (type == stateReading)
        m_connection.exec(
            u"UPDATE DenikDg SET MinStavDg = ?, DavkaDg = StavDg - ? WHERE "_s + readingsOf()
                + u" AND PorOdectu = ?"_s,
            {chainBreak.expected, chainBreak.expected, chainBreak.machine, chainBreak.reading});
    else
        m_connection.exec(
            u"UPDATE DenikDg SET MinStavDg = ?, StavDg = ? + DavkaDg WHERE "_s + readingsOf()
                + u" AND PorOdectu = ?"_s,
            {chainBreak.expected, chainBreak.expected, chainBreak.machine, chainBreak.reading});
    scope.commit();
}

void DiaryTools::deriveSummary(const QString &machine, bool keepAttachment)
{
    QSqlQuery last = m_connection.exec(
        u"SELECT Kdy, DatOdectu, CasOdectu, PorOdectu, PripojenK, StavDg FROM DenikDg WHERE "_s
            + readingsOf() + u" ORDER BY PorOdectu DESC"_s,
        {machine});
    if (last.next()) {
        const QString attached = last.value(4).toString();
        m_connection.exec(u"UPDATE Stroje SET DatZapDg = ?, DatCasOdectu = ?, PorOdectu = ?, "
                          "StavDg = ? WHERE "_s
                              + machineIs(),
                          {last.value(0), readingTime(last.value(1), last.value(2)), last.value(3),
                           last.value(5), machine});
        if (!attached.isEmpty() || !keepAttachment)
            m_connection.exec(u"UPDATE Stroje SET PripojenK = ? WHERE "_s + machineIs(),
                              {attached, machine});
    } else {
        m_connection.exec(u"UPDATE Stroje SET DatZapDg = NULL, DatCasOdectu = NULL, "
                          "PorOdectu = NULL, PripojenK = NULL, StavDg = NULL WHERE "_s
                              + machineIs(),
                          {machine});
    }
}

bool DiaryTools::deleteLastReading(const QString &machine)
{
    core::db::SaveScope scope(m_connection);
    const QVariant last = m_connection.scalar(
        u"SELECT MAX(PorOdectu) FROM DenikDg WHERE "_s + readingsOf(), {machine});
    if (last.isNull())
        return false;
    m_connection.exec(u"DELETE FROM DenikDg WHERE "_s + readingsOf() + u" AND PorOdectu = ?"_s,
                      {machine, last});
    deriveSummary(machine, false);
    scope.commit();
    return true;
}

bool DiaryTools::deleteLastOtherReading(const QString &machine, const QString &diagnostic)
{
    core::db::SaveScope scope(m_connection);
    const QVariant last =
        m_connection.scalar(u"SELECT MAX(PorOdectu) FROM DGoOdecty WHERE "_s + otherReadingsOf(),
                            {machine, diagnostic});
    if (last.isNull())
        return false;
    m_connection.exec(u"DELETE FROM DGoOdecty WHERE "_s + otherReadingsOf()
                          + u" AND PorOdectu = ?"_s,
                      {machine, diagnostic, last});
    QSqlQuery left =
        m_connection.exec(u"SELECT DatOdectu, CasOdectu, StavDg FROM DGoOdecty WHERE "_s
                              + otherReadingsOf() + u" ORDER BY PorOdectu DESC"_s,
                          {machine, diagnostic});
    if (left.next())
        m_connection.exec(
            u"UPDATE DGoStavy SET DatCasOdectu = ?, StavDg = ? WHERE "_s + stateOf(),
            {readingTime(left.value(0), left.value(1)), left.value(2), machine, diagnostic});
    else
        m_connection.exec(u"UPDATE DGoStavy SET DatCasOdectu = NULL, StavDg = NULL WHERE "_s
                              + stateOf(),
                          {machine, diagnostic});
    scope.commit();
    return true;
}

QStringList DiaryTools::recalculateChains(const QDateTime &writtenAfter,
                                          const std::function<bool()> &stop,
                                          const std::function<void(int, int)> &progress)
{
    QStringList machines;
    QSqlQuery all = m_connection.exec(u"SELECT EvidCislo FROM Stroje ORDER BY EvidCislo"_s);
    while (all.next())
        machines << all.value(0).toString();
    QStringList log;
    int done = 0;
    for (const QString &machine : machines) {
        if (stop && stop())
            break;
        core::db::SaveScope scope(m_connection);
        QSqlQuery rows = m_connection.exec(
            u"SELECT PorOdectu, TypOdectu, MinStavDg, DavkaDg, StavDg, Kdy FROM DenikDg WHERE "_s
                + readingsOf() + u" ORDER BY PorOdectu"_s,
            {machine});
        double reference = 0;
        double lastState = 0;
        bool changed = false;
        while (rows.next()) {
            double state = rows.value(4).toDouble();
            const QDateTime written = rows.value(5).toDateTime();
            if (written.isValid() && written > writtenAfter
                && rows.value(2).toDouble() != reference) {
                if (rows.value(1).toString() == stateReading) {
                    m_connection.exec(u"UPDATE DenikDg SET MinStavDg = ?, DavkaDg = ? WHERE "_s
                                          + readingsOf() + u" AND PorOdectu = ?"_s,
                                      {reference, state - reference, machine, rows.value(0)});
                } else {
                    state = reference + rows.value(3).toDouble();
                    m_connection.exec(u"UPDATE DenikDg SET MinStavDg = ?, StavDg = ? WHERE "_s
                                          + readingsOf() + u" AND PorOdectu = ?"_s,
                                      {reference, state, machine, rows.value(0)});
                }
                changed = true;
            }
            reference = state;
            lastState = state;
        }
        if (changed) {
            log << machine + tr(" - nový konečný StavDg = ") + QString::number(lastState);
            deriveSummary(machine, true);
        }
        scope.commit();
        if (progress)
            progress(++done, int(machines.size()));
    }
    return log;
}

} // namespace machines::diagnostics
