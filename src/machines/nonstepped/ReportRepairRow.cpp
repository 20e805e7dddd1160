/*
 * Adds a row carrying a failure report to the repair rows (fftStrojeProf) and takes it on to the
 * plan or to a maintenance entry. A run opens the register, puts fftStroje on the report's
 * machine, shows the repair rows and then follows the pick or the personal path. Both paths set
 * the report and the plan day before the kind, settle the duplicate questions, mark the report and
 * hand the row to RepairRows. The plan day and the mark are held in members for one run only.
 * Whether an entry was written is judged by counting the report's rows in Udrzby before and after.
 */
#include "machines/nonstepped/ReportRepairRow.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/nonstepped/RepairRows.h"

#include <QScopeGuard>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

// Two or three parts are taken, and the report must be a whole number above zero. "pick:12:JeOpr"
// gives Path::Pick, report 12 and the mark set, while "pick:0", "pick:12:x" and a lone "pick" give
// nothing.
std::optional<ReportRepairRow::Request>
ReportRepairRow::Request::fromArgument(const QString &argument)
{
    const QStringList parts = argument.split(u':');
    if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && parts[2] != u"JeOpr"_s))
        return std::nullopt;
    bool number = false;
    const int report = parts[1].toInt(&number);
    if (!number || report <= 0)
        return std::nullopt;
    const bool mark = parts.size() == 3;
    // The plan day stays empty, as the text has no place for it; a caller that wants planning sets
    // it on the request afterwards.
    if (parts[0] == u"pick"_s)
        return Request{Path::Pick, report, {}, mark};
    if (parts[0] == u"personal"_s)
        return Request{Path::Personal, report, {}, mark};
    return std::nullopt;
}

ReportRepairRow::ReportRepairRow(core::data::DataModules &modules, core::Prompt &prompt,
                                 Hooks hooks)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_hooks(std::move(hooks))
{
}

// The count stands in for a result: the kind picker and btnOpravaZapisClick return nothing, so a
// higher number afterwards is the sign of a written entry.
int ReportRepairRow::records(int report) const
{
    return m_modules.get<core::modules::TDM>()
        .fftStroje.connection()
        .scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s, {report})
        .toInt();
}

bool ReportRepairRow::locateMachine(int report)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &machines = dm.fftStroje;
    const QString machine =
        machines.connection()
            .scalar(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
            .toString();
    // The register may not have opened the machines yet, and locate needs an open dataset.
    if (!machines.isActive())
        machines.open();
    // A report without a machine number skips the search and ends in the same warning as a machine
    // that is not found.
    if (!machine.isEmpty()
        && machines.locate(u"EvidCislo"_s, {machine}, core::data::LocateOptions{true, false}))
        return true;
    m_prompt.warning(tr("Stroj nenalezen!"));
    return false;
}

bool ReportRepairRow::run(const Request &request)
{
    if (!m_hooks.openRegister)
        return false;
    RepairRows *rows = m_hooks.openRegister(request.path == Path::Pick);
    if (!rows || !locateMachine(request.report))
        return false;
    m_planDay = request.planDay;
    m_markRepaired = request.markRepaired;
    rows->setPlannedByCaller(m_planDay.has_value());
    // Runs on every way out of run, declined questions included. A flag left set on rows would
    // keep later calendar kinds from being written at once, and a leftover day or mark would reach
    // the next request.
    const auto planning = qScopeGuard([&] {
        rows->setPlannedByCaller(false);
        m_planDay.reset();
        m_markRepaired = false;
    });
    // Comes after locateMachine because the hook prepares the rows of whatever machine fftStroje
    // stands on.
    if (m_hooks.showRepairs)
        m_hooks.showRepairs();
    return request.path == Path::Pick ? pick(*rows, request.report)
                                      : personal(*rows, request.report);
}

bool ReportRepairRow::pick(RepairRows &rows, int report)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (repairs.isEditing())
        repairs.post();
    // Taken before the picker opens, since a calendar kind may be written from inside it and must
    // show as an increase.
    const int before = records(report);
    repairs.append();
    repairs[u"PorHlas"_s] = report;
    onPlanDay();
    if (m_hooks.pickKind)
        m_hooks.pickKind();
    // No kind picked, or a calendar kind written at once.
    if (repairs.state() != core::data::Dataset::State::Insert)
        return records(report) > before;
    const QString machine =
        m_modules.get<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString();
    // The new row is still unposted here, so the query can meet only a row stored earlier, not
    // this one.
    if (repairs.connection()
            .exec(u"SELECT 1 FROM StrojeProf WHERE EvidCislostroje = ? AND PorHlas = ?"_s,
                  {machine, report})
            .next()) {
        m_prompt.warning(tr("Údržba už je jednou zadaná!"));
        if (!m_prompt.confirm(tr("Chcete pokračovat?"))) {
            repairs.cancel();
            return false;
        }
    }
    // Reached only when the row is kept; a cancelled picker or a declined duplicate has already
    // returned.
    markRepaired(report);
    if (m_planDay) {
        const bool planned = plan(rows);
        // The register closes only after success, so a refused plan leaves the row in view.
        if (planned && m_hooks.closeRegister)
            m_hooks.closeRegister();
        return planned;
    }
    // Answers false because nothing has been written or planned yet, though the row is stored.
    if (rows.mayPlan()) {
        // The planner decides on the row.
        repairs.post();
        return false;
    }
    return write(rows, report);
}

bool ReportRepairRow::personal(RepairRows &rows, int report)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    core::db::Connection &db = repairs.connection();
    // Both this question and the duplicate ones come before append, so declining them leaves no
    // new row behind.
    if (db.exec(u"SELECT 1 FROM EWO WHERE PorHlas = ?"_s, {report}).next()
        && !m_prompt.confirm(tr("Už existuje EWO list a oprava!") + u'\n'
                             + tr("Opravdu chcete zapsat opravu (generovat EWO list bude možno "
                                  "jen po vymazání předchozího) ?")))
        return false;
    const QString machine = dm.fftStroje[u"EvidCislo"_s].asString();
    QSqlQuery existing =
        db.exec(u"SELECT IDstupneU FROM StrojeProf WHERE EvidCislostroje = ? AND PorHlas = ?"_s,
                {machine, report});
    if (existing.next()) {
        const QString kind = existing.value(0).toString();
        // The kind is copied out first, because finish makes the query's values unavailable.
        existing.finish();
        if (m_prompt.confirm(tr("Údržba už je jednou zadaná!") + u'\n'
                             + tr("Chcete přejít do už zaplánované opravy?"))) {
            if (m_hooks.showPlan)
                m_hooks.showPlan();
            core::data::TableDataset &plan = dm.fftPlanDetail;
            if (!plan.isActive())
                plan.open();
            // The stored row's kind and the report together find its planned counterpart; going
            // there ends the run with false.
            plan.locate(u"DruhUdrzby;PorHlas"_s, {kind, report});
            return false;
        }
        if (!m_prompt.confirm(tr("Vytvořit novou osobní opravu (výjimečný případ!) ?")))
            return false;
    }
    existing.finish();
    const QString kind =
        db.scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    if (repairs.isEditing())
        repairs.post();
    repairs.append();
    repairs[u"PorHlas"_s] = report;
    onPlanDay();
    // Without a personal kind the user picks one by hand, and the run goes on only if the row is
    // still a new one.
    if (kind.isEmpty()) {
        m_prompt.message(tr("Osobní kód opravy není v uživ.parametrech zadán."),
                         core::Prompt::Icon::Information);
        if (m_hooks.pickKind)
            m_hooks.pickKind();
        if (repairs.state() != core::data::Dataset::State::Insert)
            return false;
    } else if (!rows.fillFromKind(kind)) {
        repairs.cancel();
        m_prompt.message(tr("Osobní kód opravy \"") + kind
                             + tr("\" není v druzích údržby. Opravte!"),
                         core::Prompt::Icon::Information);
        return false;
    }
    markRepaired(report);
    // Unlike the pick path, this one writes without a plan day even when the role may plan
    // repairs.
    return m_planDay ? plan(rows) : write(rows, report);
}

void ReportRepairRow::onPlanDay()
{
    if (m_planDay)
        m_modules.get<core::modules::TDM2>().fftStrojeProf[u"PoslUdrzba"_s] =
            m_planDay->startOfDay();
}

void ReportRepairRow::markRepaired(int report)
{
    if (m_markRepaired)
        m_modules.get<core::modules::TDM>().fftStroje.connection().exec(
            u"UPDATE Hlaseni SET JeOpr = ? WHERE PorHlas = ?"_s, {true, report});
}

bool ReportRepairRow::plan(RepairRows &rows)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (repairs.isEditing())
        repairs.post();
    // The argument marks the call as coming from the calendar, which leaves out the planning
    // question and the postpone offer.
    return rows.btnOpravaPlanClick(true);
}

// The row must still be in insert or edit, as post is called without a check. With 2 entries
// before and 3 after the answer is true; if the write-off is abandoned, 2 against 2 gives false.
bool ReportRepairRow::write(RepairRows &rows, int report)
{
    core::data::TableDataset &repairs = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    repairs.post();
    const int before = records(report);
    rows.btnOpravaZapisClick();
    return records(report) > before;
}

} // namespace machines::nonstepped
