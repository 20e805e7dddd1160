/*
 * Decides whether a job period may be closed and works out the one after it. The user is asked
 * first, then two queries look for an obstacle and the first one found becomes the warning.
 * Nothing is written to the database here.
 */
#include "jobs/capacity/PeriodClosing.h"

#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "jobs/capacity/CapacityValues.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

QString PeriodClosing::question(const QString &period)
{
    return tr("Chcete uzavřít Uco ") + period + u" ?"_s;
}

QString PeriodClosing::refusal(const core::db::Connection &connection, const QString &period)
{
    // A report counts as open unless its own operation exists and is finished, so one whose
    // operation is gone blocks the closing too, as does one without a period. The periods compare
    // as text, which follows the calendar because year and month have fixed widths.
    const QVariant openReport = connection.scalar(
        u"SELECT 1 FROM ZakVyk V WHERE (V.Uco IS NULL OR V.Uco <= ?) AND NOT EXISTS ("
        u"SELECT 1 FROM ZakOp O WHERE O.CisZak = V.CisZak AND O.CisVykres = V.CisVykres "
        u"AND O.Por = V.PorOp AND O.JeKon = ?) LIMIT 1"_s,
        {period, true});
    if (openReport.isValid())
        return tr("Nelze! Neukončené ZakVyk!");

    const QDate start = periodStart(period);
    if (!start.isValid())
        return {};
    // The limit is midnight one month after the period's start, and it is excluded: for May a job
    // due on 31 May at 23:59 blocks, one due on 1 June at 00:00 does not. The lowest job number is
    // the one named.
    const auto jobs =
        connection.select(u"SELECT CisZak, AktTermin FROM ZakH WHERE (JeKon IS NULL OR JeKon = ?) "
                          u"AND (AktTermin IS NULL OR AktTermin < ?) ORDER BY CisZak LIMIT 1"_s,
                          {false, QDateTime(start.addMonths(1), QTime(0, 0))});
    if (!jobs->next())
        return {};
    const QVariant due = jobs->value(1);
    QString dueText;
    // Without a due date the message ends after its caption; a time of midnight is taken as a
    // plain date.
    if (!due.isNull()) {
        const QDateTime at = dateTimeOf(due);
        dueText = at.time() == QTime(0, 0) ? core::data::formatDate(at.date())
                                           : core::data::formatDateTime(at);
    }
    return tr("Nelze! Neukončená zakázka č.") + jobs->value(0).toString() + tr(" s AktTermin ")
        + dueText;
}

bool PeriodClosing::mayClose(const core::db::Connection &connection, core::Prompt &prompt)
{
    const QString period = connection.scalar(u"SELECT ZakUco FROM Param"_s).toString().trimmed();
    if (!prompt.confirm(question(period)))
        return false;
    if (const QString refused = refusal(connection, period); !refused.isEmpty()) {
        prompt.warning(refused);
        return false;
    }
    return true;
}

QString PeriodClosing::nextPeriod(const QString &period)
{
    int year = period.left(4).toInt();
    int month = period.mid(4, 2).toInt();
    if (month >= 1 && month <= 11) {
        ++month;
    } else if (month == 12) {
        month = 1;
        ++year;
    }
    // Padding keeps the month at two digits: "202409" gives 10 and "202410", "202412" gives 1 and
    // "202501".
    return QString::number(year) + QString::number(month).rightJustified(2, u'0');
}

} // namespace jobs::capacity
