/*
 * Turns rows of performed maintenance into downtime records and writes them machine by machine.
 * sourcesOf reads the list by field index and passes each row to recordOf, which picks the fields
 * of the chosen span or drops the row. write then groups the kept records by machine and hands
 * each group to DowntimeFromMaintenance inside one SaveScope.
 */
#include "statistics/mtbf/MaintenanceDowntime.h"

#include "core/data/Dataset.h"
#include "core/db/SaveScope.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

namespace {

// The fields of Udrzby a record is made of.
const QStringList &sourceFields()
{
    // recordOf looks its values up by these names, and sourcesOf fills a row with just these
    // fields. A field newly read in recordOf must be added here too, or it arrives as an empty
    // value.
    static const QStringList fields = {
        u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s,  u"Datum"_s,       u"Zacatek"_s,
        u"DatKonec"_s,        u"Konec"_s,      u"Trvani"_s,  u"DatZacatekP"_s, u"ZacatekP"_s,
        u"DatKonecP"_s,       u"KonecP"_s,     u"Prostoj"_s, u"TypProstoje"_s};
    return fields;
}

} // namespace

MaintenanceDowntime::MaintenanceDowntime(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<MaintenanceDowntime::Record> MaintenanceDowntime::recordOf(const QVariantHash &row,
                                                                         DowntimeSource source)
{
    Record record;
    record.kind = row.value(u"DruhUdrzby"_s).toString();
    record.step = row.value(u"ProfPC"_s).toUInt();
    record.date = row.value(u"Datum"_s).toDateTime();
    record.type = row.value(u"TypProstoje"_s).toString();
    // The repair span has no start day of its own among the fields, so the maintenance date serves
    // as one. Its hours are taken as they are: unlike the downtime span, a repair time of 0 still
    // gives a record.
    if (source == DowntimeSource::RepairTime) {
        record.startDay = record.date;
        record.start = row.value(u"Zacatek"_s).toTime();
        record.endDay = row.value(u"DatKonec"_s).toDateTime();
        record.end = row.value(u"Konec"_s).toTime();
        record.hours = row.value(u"Trvani"_s).toDouble();
        record.note = tr("Hromadný zápis výběrem z provedených údržeb (čas opravy)");
        record.failure = true;
        return record;
    }
    const QVariant hours = row.value(u"Prostoj"_s);
    // A value that can't be read as a number converts to 0, so it drops the row just as an empty
    // one does.
    if (hours.isNull() || hours.toDouble() == 0)
        return std::nullopt;
    record.startDay = row.value(u"DatZacatekP"_s).toDateTime();
    record.start = row.value(u"ZacatekP"_s).toTime();
    record.endDay = row.value(u"DatKonecP"_s).toDateTime();
    record.end = row.value(u"KonecP"_s).toTime();
    record.hours = hours.toDouble();
    record.note = tr("Hromadný zápis výběrem z provedených údržeb (prostoj)");
    return record;
}

std::vector<MaintenanceDowntime::Source>
MaintenanceDowntime::sourcesOf(core::data::Dataset &maintenance, DowntimeSource source)
{
    std::vector<int> indexes;
    // The field positions are looked up once, before the loop over the records. indexes runs
    // parallel to sourceFields, so position f means the same field in both.
    for (const QString &name : sourceFields())
        indexes.push_back(maintenance.field(name).index());
    std::vector<Source> sources;
    const int count = maintenance.recordCount();
    for (int i = 0; i < count; ++i) {
        QVariantHash row;
        for (std::size_t f = 0; f < indexes.size(); ++f)
            row.insert(sourceFields()[qsizetype(f)], maintenance.valueAt(i, indexes[f]));
        if (auto record = recordOf(row, source))
            sources.push_back({row.value(u"EvidCisloStroje"_s).toString(), std::move(*record)});
    }
    return sources;
}

QStringList MaintenanceDowntime::machinesOf(const std::vector<Source> &sources)
{
    QStringList machines;
    // The set only answers whether a machine was met before; the list keeps the order. Machines 7,
    // 3, 7 give 7, 3.
    QSet<QString> seen;
    for (const Source &s : sources)
        if (!seen.contains(s.machine)) {
            seen.insert(s.machine);
            machines << s.machine;
        }
    return machines;
}

int MaintenanceDowntime::write(const std::vector<Source> &sources)
{
    machines::mtbf::DowntimeFromMaintenance downtime(m_connection);
    core::db::SaveScope scope(m_connection);
    int written = 0;
    // Each machine is handed over once with all its records, in list order, however its rows are
    // scattered through the list. Nothing is committed until the last machine is through.
    for (const QString &machine : machinesOf(sources)) {
        std::vector<Record> records;
        for (const Source &s : sources)
            if (s.machine == machine)
                records.push_back(s.record);
        written += downtime.transfer(machine, std::move(records));
    }
    scope.commit();
    return written;
}

} // namespace statistics::mtbf
