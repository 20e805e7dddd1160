/*
 * Closes the failure reports tied to the maintenance record on which fftUdrzbyAll stands, first
 * the record's own and then those of its tasks. run() keeps the copied report text in
 * m_reportText, picks the reports still unresolved and hands each one to AutoVyriditHlaseni, which
 * moves fftHlaseniAll to the report, composes the closing lines and leaves the writing to
 * ResolutionSave. The record cursor must not move meanwhile, because its fields are read again for
 * each report. resolveInCallersSave takes a similar route inside the caller's save and hands the
 * notifications back.
 */
#include "failures/aftersave/AutoResolveReport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/resolve/ResolutionSave.h"
#include "shell/TextServices.h"

#include <QSqlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace failures::aftersave {

AutoResolveReport::AutoResolveReport(core::AppContext &context)
    : m_context(context)
{
}

QString AutoResolveReport::ownRemark(const QString &remark, const QString &reportText)
{
    // With nothing copied the remark is entirely the user's; one of blanks only counts as empty,
    // so no blank line gets into the journal.
    if (reportText.isEmpty())
        return shell::Trim(remark).isEmpty() ? QString() : remark;
    qsizetype at = remark.indexOf(reportText);
    qsizetype length = reportText.size();
    QString note = remark;
    if (at < 0) {
        // The editor may have changed the line breaks of the copied text.
        note = shell::RemoveWS(remark);
        // Position and length must both come from the stripped strings, since the cut below is
        // made in the stripped note.
        at = note.indexOf(shell::RemoveWS(reportText));
        length = shell::RemoveWS(reportText).size();
    }
    // Still not found: the remark is returned as typed, not in its stripped form.
    if (at < 0)
        return shell::Trim(remark).isEmpty() ? QString() : remark;
    // Text before the copy is kept when there is some, otherwise the text after it. With the
    // report "Leak" and the remark "Leak, seal replaced", at is 0 and length 4, which leaves ",
    // seal replaced".
    return shell::Trim(at > 0 ? note.left(at) : note.mid(length));
}

QString AutoResolveReport::copiedReportText(core::db::Connection &db, int report)
{
    // The text showing the entry copied into the remark, still unchanged.
    if (report <= 0 || !db.scalar(u"SELECT KopieDoPozn FROM Param"_s).toBool())
        return {};
    return db.scalar(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s, {report}).toString();
}

bool AutoResolveReport::unresolved(core::db::Connection &db, int report)
{
    // A null Vyrizeno counts as unresolved. A number of zero or less is refused without a query,
    // and a number with no row counts 0 and gives false.
    return report > 0
        && db.scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE PorHlas = ? AND "
                     "(Vyrizeno IS NULL OR Vyrizeno = ?)"_s,
                     {report, false})
               .toInt()
        > 0;
}

QSqlQuery AutoResolveReport::taskReports(core::db::Connection &db,
                                         const core::data::Dataset &record)
{
    // The comparison with 0 also drops tasks whose PorHlas is null. Two tasks may name the same
    // report, so callers have to expect repeated numbers.
    return db.exec(
        u"SELECT PorHlas, NazevUkon, hMemo FROM UkonyUdrzby WHERE IDstroje = ? AND IDprof = ? "
        "AND ProfPC = ? AND PorHlas > 0 ORDER BY PorHlas"_s,
        {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
         record[u"ProfPC"_s].value()});
}

bool AutoResolveReport::run()
{
    core::db::Connection &db = m_context.connection;
    if (!db.scalar(u"SELECT AutoVyrHlas FROM Param"_s).toBool())
        return false;
    const core::data::TableDataset &record =
        m_context.modules->get<core::modules::TDM>().fftUdrzbyAll;
    const int own = record[u"PorHlas"_s].asInt();
    // Must be set before the first report is resolved: AutoVyriditHlaseni subtracts this text from
    // the remark, for the task reports too.
    m_reportText = copiedReportText(db, own);
    if (unresolved(db, own))
        core::data::runShowingErrors(&m_context.prompt, [&] { AutoVyriditHlaseni(own); });
    QSqlQuery tasks = taskReports(db, record);
    while (tasks.next()) {
        const int report = tasks.value(0).toInt();
        // A report resolved just above, or by an earlier task, stays as it is.
        if (unresolved(db, report))
            core::data::runShowingErrors(&m_context.prompt, [&] {
                AutoVyriditHlaseni(report, tasks.value(1).toString(), tasks.value(2).toString());
            });
    }
    // True means the automatic way was taken, even when no report was open or one of them failed;
    // the caller then asks no questions.
    return true;
}

void AutoResolveReport::standOnReport(core::data::DataModules &modules, int report)
{
    core::data::TableDataset &reports = modules.get<core::modules::TDMdiag>().fftHlaseniAll;
    if (!reports.isActive())
        reports.open();
    // A report newer than the loaded rows is missed at first, so one refresh precedes the second
    // try. A second miss throws: run() shows it, while resolveInCallersSave passes it to its
    // caller.
    if (!reports.locate(u"PorHlas"_s, {report})) {
        reports.refresh();
        if (!reports.locate(u"PorHlas"_s, {report}))
            throw std::runtime_error(tr("Hlášení č. %1 nenalezeno").arg(report).toStdString());
    }
}

std::function<void()> AutoResolveReport::resolveInCallersSave(core::AppContext &context, int report,
                                                              const QString &lines)
{
    standOnReport(*context.modules, report);
    // Shared ownership keeps the save alive inside the returned function, which runs after this
    // call has ended; std::function also needs a copyable capture.
    auto save = std::make_shared<failures::resolve::ResolutionSave>(
        context, failures::resolve::ResolveInstallations::read(context.registry));
    save->setClosingLines(lines);
    save->store(failures::resolve::Outcome::Resolved, {}, {});
    return [save] { save->notify(true); };
}

void AutoResolveReport::AutoVyriditHlaseni(int report, const QString &taskName,
                                           const QString &taskMemo, bool postpone)
{
    core::data::DataModules &modules = *m_context.modules;
    const core::data::TableDataset &record = modules.get<core::modules::TDM>().fftUdrzbyAll;
    standOnReport(modules, report);
    // Either condition is enough to postpone: with JeNP set the report is postponed even when
    // postpone is false. The same flag picks the closing line and the outcome, so the two agree.
    const bool resolve = !record[u"JeNP"_s].asBool() && !postpone;
    QStringList lines;
    const QString remark = ownRemark(record[u"Poznamka"_s].asString(), m_reportText);
    if (!remark.isEmpty())
        lines << remark;
    lines << (resolve ? tr("--- Hlášení vyřízeno zápisem údržby :", "IDS_2")
                      : tr("--- Hlášení odsunuto zápisem údržby :", "IDS_79"))
            + record[u"CisPracPri"_s].asString();
    if (!taskName.isEmpty())
        lines << tr("Řešeno úkonem ", "IDS_48") + taskName + u' ' + taskMemo;
    using failures::resolve::Outcome;
    failures::resolve::ResolutionSave save(
        m_context, failures::resolve::ResolveInstallations::read(m_context.registry));
    save.setClosingLines(lines.join(u'\n'));
    save.store(resolve ? Outcome::Resolved : Outcome::Postponed, {}, {});
    // The report is resolved whatever a channel does; each failure is told.
    save.notify(true);
}

} // namespace failures::aftersave
