/*
 * Moves the current report to another machine: the machine's data is copied into the report, a
 * journal line records both numbers, and the EWOhlas row is updated to match. change() holds all
 * of it in one save scope, with the caller's extra work run just before the commit. The other
 * methods only read, and let a caller decide beforehand whether to offer the change.
 */
#include "failures/takeover/ReportMachineChange.h"

#include "core/app/AppContext.h"
#include "core/data/AfterRollback.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "failures/entry/ReportMachineCopy.h"
#include "failures/takeover/JournalBlock.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::takeover {

ReportMachineChange::ReportMachineChange(core::AppContext &context)
    : m_context(context)
{
}

bool ReportMachineChange::hasRecord() const
{
    return m_context.connection
               .scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s,
                       {currentReport(m_context)[u"PorHlas"_s].asInt()})
               .toInt()
        > 0;
}

std::optional<ReportMachineChange::RecordKey> ReportMachineChange::record() const
{
    QSqlQuery first = m_context.connection.exec(
        u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC FROM Udrzby WHERE PorHlas = ?"_s,
        {currentReport(m_context)[u"PorHlas"_s].asInt()});
    if (!first.next())
        return std::nullopt;
    return RecordKey{first.value(0).toString(), first.value(1).toString(), first.value(2).toInt()};
}

bool ReportMachineChange::offered() const
{
    const core::data::TableDataset &r = currentReport(m_context);
    if (!r.isActive() || r.isEmpty())
        return false;
    // A postponed or resolved report is still offered while no Udrzby row names it; the count is
    // queried only for such reports.
    return (!r[u"Odsunuto"_s].asBool() && !r[u"Vyrizeno"_s].asBool()) || !hasRecord();
}

bool ReportMachineChange::change(const core::data::Dataset &machine, bool withJob,
                                 const std::function<void()> &alongside)
{
    core::data::TableDataset &r = currentReport(m_context);
    // Kept as a copy before the new machine's data overwrites the field; the journal line needs
    // the old number.
    const QString previous = r[u"EvidCislo"_s].asString();
    const QString next = machine.field(u"EvidCislo"_s).asString();
    if (next == previous)
        return false;
    core::db::SaveScope scope(m_context.connection, core::data::rereadCursors({&r}));
    postWithJournalBlock(m_context, [&] {
        entry::ReportMachineCopy::copy(machine, r, entry::ReportMachineCopy::Mode::Picked, withJob);
        r[u"KodModul"_s].clear();
        return QStringList{tr("Zpětně změněn stroj z Evid.č. : ", "IDS_64") + previous
                           + tr(" na: ", "IDS_65") + next};
    });
    // BodOdstavky is read from the report after the copy, the name straight from the machine row.
    m_context.connection.exec(
        u"UPDATE EWOhlas SET EvidCisloStroje = ?, NazevStroje = ?, BodOdstavky = ? "
        "WHERE PorHlas = ?"_s,
        {next, machine.field(u"Nazev"_s).asString(), r[u"BodOdstavky"_s].asString(),
         r[u"PorHlas"_s].asInt()});
    // An exception from here leaves before commit(), so the change of the report is undone with
    // it.
    if (alongside)
        alongside();
    scope.commit();
    return true;
}

} // namespace failures::takeover
