/*
 * Converts the current maintenance record into a downtime record and passes it to
 * DowntimeFromMaintenance, with a failure flag looked up from the downtime type. ZapisProstojeMTBF
 * opens its own transaction and turns an exception into a warning and 0, while the other entry
 * points let it reach their caller. writeInterval keeps the record's type and note but replaces
 * the times with those of one worker.
 */
#include "maintenance/entry/save/MtbfDowntime.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// A null field gives an invalid QTime, which stays distinct from midnight, a valid time.
QTime timeOf(const core::data::Field &field)
{
    return field.isNull() ? QTime() : field.asTime();
}

} // namespace

MtbfDowntime::MtbfDowntime(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

namespace {

using Downtime = machines::mtbf::DowntimeFromMaintenance;

// The person is left unset here; writeInterval fills it in afterwards.
Downtime::Record recordOf(const core::data::TableDataset &record)
{
    Downtime::Record r;
    r.kind = record[u"DruhUdrzby"_s].asString();
    r.step = record[u"ProfPC"_s].asInt();
    r.date = record[u"Datum"_s].asDateTime();
    r.startDay = record[u"DatZacatekP"_s].asDateTime();
    r.start = timeOf(record[u"ZacatekP"_s]);
    r.endDay = record[u"DatKonecP"_s].asDateTime();
    r.end = timeOf(record[u"KonecP"_s]);
    r.hours = record[u"Prostoj"_s].asFloat();
    r.type = record[u"TypProstoje"_s].asString();
    r.note = record[u"Poznamka"_s].asString();
    r.report = record[u"PorHlas"_s].asInt();
    return r;
}

// An empty type is no failure and costs no query.
bool countsAsFailure(core::db::Connection &connection, const QString &type)
{
    return !type.isEmpty()
        && connection
               .scalar(u"SELECT JePorucha FROM CisProstoj WHERE "_s
                           + core::schema::keyEquals(u"CisProstoj"_s, u"byDefault"_s),
                       {type})
               .toBool();
}

} // namespace

int MtbfDowntime::ZapisProstojeMTBF()
{
    try {
        core::db::SaveScope scope(m_modules.context().connection);
        const int written = writeRecordRows();
        // The commit comes last, so an exception from any row skips it and ends in the warning
        // below.
        scope.commit();
        return written;
    } catch (const std::exception &) {
        m_prompt.warning(tr("Chyba zápisu do MTBF! Zápis proveďte ručně", "IDS_1"));
        return 0;
    }
}

int MtbfDowntime::writeRecordRows()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    return writeRows(m_modules.context().connection, record[u"EvidCisloStroje"_s].asString(),
                     recordOf(record));
}

int MtbfDowntime::writeRows(core::db::Connection &connection, const QString &machine,
                            const Downtime::Record &r)
{
    // Without a start day the rows would date from the zero date.
    if (!r.startDay.isValid() || r.startDay.date() <= QDate(1899, 12, 30))
        throw std::runtime_error("downtime without a start day");
    bool clearTimes = false;
    // Called only for the clearTimes flag; the pieces it returns are dropped, and writeNew below
    // gets the whole record, still with its original times.
    Downtime::piecesOf(r, &clearTimes);
    if (clearTimes)
        connection.exec(u"UPDATE Udrzby SET ZacatekP = NULL, KonecP = NULL WHERE "_s
                            + core::schema::keyCondition(u"Udrzby"_s, u"byMDplan"_s),
                        {machine, r.kind, r.step});
    return Downtime(connection).writeNew(machine, r, countsAsFailure(connection, r.type));
}

double MtbfDowntime::writeInterval(const QDate &day, const QTime &from, const QTime &to,
                                   quint32 person)
{
    core::db::Connection &connection = m_modules.context().connection;
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    Downtime::Record r = recordOf(record);
    // An end of 00:00 closes the day. From 22:00 that gives (86400 - 79200) / 3600 = 2 hours,
    // where secsTo would give -22; from 00:00 to 00:00 is a full 24 hours.
    const bool toMidnight = to == QTime(0, 0);
    r.startDay = QDateTime(day, QTime(0, 0));
    r.start = from;
    r.endDay = QDateTime(toMidnight ? day.addDays(1) : day, QTime(0, 0));
    r.end = to;
    // The seconds are whole numbers, and dividing by 3600.0 keeps the fraction: 06:30 to 14:00 is
    // 27000 seconds, 7.5 hours.
    r.hours = (toMidnight ? 86'400 - from.msecsSinceStartOfDay() / 1000 : from.secsTo(to)) / 3600.0;
    r.person = person;
    const int written = Downtime(connection)
                            .writeNew(record[u"EvidCisloStroje"_s].asString(), r,
                                      countsAsFailure(connection, r.type));
    return written > 0 ? r.hours : 0;
}

} // namespace maintenance::entry
