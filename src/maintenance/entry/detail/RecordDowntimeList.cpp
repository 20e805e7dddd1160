/*
 * Opens the downtime rows as a detail of the current maintenance record and, on closing, carries
 * their total hours back into that record. The caller owns the dataset from openRows and hands it
 * to the constructor by reference, so it has to outlive this object. Both halves reach the record
 * through TDM, so it must still stand on the same row when close runs.
 */
#include "maintenance/entry/detail/RecordDowntimeList.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/DowntimeRules.h"
#include "core/services/DayFraction.h"
#include "maintenance/entry/EntrySetup.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

core::data::TableDataset &recordOf(core::data::DataModules &modules)
{
    return modules.get<core::modules::TDM>().fftUdrzbyAll;
}

} // namespace

std::unique_ptr<core::data::TableDataset>
RecordDowntimeList::openRows(core::data::DataModules &modules)
{
    core::data::DataContext &context = modules.context();
    auto rows = std::make_unique<core::data::TableDataset>(
        context.connection, context.table(u"StrSledPro"_s), u"tblStrSledPro"_s);
    rows->setIndexName(u"byUdrzba"_s);
    rows->setMaster(&recordOf(modules), u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    core::modules::tdmdiag::DowntimeRules::followTimes(*rows);
    // Captures the modules, not a value, so the report is read from whichever record is current
    // when the row is added.
    rows->events.onNewRecord += [&modules](core::data::Dataset &row) {
        const QVariant report = recordOf(modules)[u"PorHlas"_s].value();
        if (report.toInt() != 0)
            row[u"PorHlas"_s] = report;
    };
    rows->open();
    return rows;
}

RecordDowntimeList::RecordDowntimeList(core::data::DataModules &modules,
                                       core::data::TableDataset &rows)
    : m_modules(modules)
    , m_rows(rows)
{
}

// Leaves the cursor behind the last row. A length of 01:30 is 0.0625 of a day and adds 1.5 hours.
double RecordDowntimeList::hours()
{
    double sum = 0;
    for (m_rows.first(); !m_rows.eof(); m_rows.next())
        if (!m_rows[u"DelkaProstoje"_s].isNull())
            sum += core::services::fractionOfDay(m_rows[u"DelkaProstoje"_s].asTime()) * 24;
    return sum;
}

bool RecordDowntimeList::close()
{
    if (m_rows.isEditing())
        m_rows.post();
    const double sum = EntrySetup::twoDecimals(hours());
    core::data::TableDataset &record = recordOf(m_modules);
    // Compares with a tolerance because both sides are floating point: 1.50 against 1.5000001
    // writes nothing, 1.50 against 1.51 does.
    if (std::abs(record[u"Prostoj"_s].asFloat() - sum) < 0.005)
        return false;
    // Posting ends the edit, so the earlier state is remembered to reopen it for a user who was
    // still typing.
    const bool wasEditing = record.isEditing();
    if (!wasEditing)
        record.edit();
    record[u"Prostoj"_s] = sum;
    record.post();
    if (wasEditing)
        record.edit();
    return true;
}

} // namespace maintenance::entry
