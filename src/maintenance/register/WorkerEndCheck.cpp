#include "maintenance/register/WorkerEndCheck.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/detail/EntryTimes.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

using core::data::TableDataset;

namespace {

QDateTime pointOf(const core::data::Field &date, const core::data::Field &time)
{
    const QDate day = date.asDate();
    if (!day.isValid())
        return {};
    return QDateTime(day, time.isNull() ? QTime(0, 0) : time.asTime());
}

} // namespace

WorkerEndCheck::WorkerEndCheck(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

WorkerEndCheck::LatestEnd WorkerEndCheck::latestEnd() const
{
    TableDataset &rows = m_modules.get<core::modules::TDM2>().fftUdrzbyPrac2;
    if (!rows.isActive())
        rows.open();
    LatestEnd latest;
    const core::data::Bookmark at = rows.bookmark();
    for (rows.first(); !rows.eof(); rows.next()) {
        const QDateTime end = pointOf(rows[u"Datum"_s], rows[u"CasDo"_s]);
        if (end.isValid() && (!latest.end.isValid() || end > latest.end)) {
            latest.end = end;
            latest.worker =
                rows[u"JmenoLookUp"_s].asString() + u' ' + rows[u"PrijmeniLookUp"_s].asString();
        }
    }
    rows.gotoBookmark(at);
    return latest;
}

QString WorkerEndCheck::shown(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        text += u' ' + locale.toString(when.time(), QLocale::LongFormat);
    return text;
}

bool WorkerEndCheck::run()
{
    TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return false;
    const LatestEnd latest = latestEnd();
    if (!latest.end.isValid())
        return false;
    const QDateTime recordEnd = pointOf(record[u"DatKonec"_s], record[u"Konec"_s]);
    if (recordEnd.isValid() && latest.end <= recordEnd)
        return false;
    const QString question =
        tr("Čas pracovníka [%1] přesahuje čas konce údržby!").arg(latest.worker) + u"\n"_s
        + (recordEnd.isValid() ? shown(recordEnd) : QString()) + u" < "_s + shown(latest.end)
        + u"\n"_s + tr("Chcete nastavit konec trvání údržby na %1 ?").arg(shown(latest.end));
    if (m_prompt.ask(question) != core::Prompt::Answer::Yes)
        return false;
    if (!record.isEditing())
        record.edit();
    record[u"DatKonec"_s] = QDateTime(latest.end.date(), QTime(0, 0));
    record[u"Konec"_s] = latest.end.time();
    // The duration follows the new end by the rule of the end's editors.
    entry::EntryTimes(m_modules, m_prompt).workIntervalLeft();
    if (record.isEditing())
        record.post();
    return true;
}

} // namespace maintenance::performed
