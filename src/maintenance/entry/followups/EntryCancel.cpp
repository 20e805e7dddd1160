#include "maintenance/entry/followups/EntryCancel.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/modules/tdm2/RecordRemoval.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntryState.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;

QString seriesRowWhere()
{
    return core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0)
        + u" AND IDstupneU = ? AND PoslPC = ?"_s;
}

} // namespace

EntryCancel::EntryCancel(core::data::DataModules &modules, core::Prompt &prompt,
                         const EntryState &state, Hooks hooks)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_state(state)
    , m_hooks(std::move(hooks))
{
}

EntryCancel::Outcome EntryCancel::run(Trigger trigger)
{
    if (trigger == Trigger::Button
        && m_prompt.ask(tr("Chcete opravdu zrušit zápis o provedné údržbě?", "IDS_25"))
            != core::Prompt::Answer::Yes)
        return Outcome::StaysOpen;

    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    // What was typed goes with the record.
    for (core::data::TableDataset *rows :
         {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyMat,
          &dm2.fftUkonyUdrzby})
        if (rows->isActive() && rows->isEditing())
            rows->cancel();
    if (dm.fftUdrzbyAll.isEditing())
        dm.fftUdrzbyAll.post();

    const QVariantList key = unsavedRecord();
    if (key.isEmpty())
        return Outcome::Closes;
    if (hasRequisitions(key)) {
        m_prompt.message(tr("Nelze! Nejprve vystornujte žádanku."), core::Prompt::Icon::Warning);
        return Outcome::StaysOpen;
    }
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const bool repair = record[u"TypUdr"_s].asString() == u"Oprava"_s;
    const int report = record[u"PorHlas"_s].asInt();
    const bool seriesGoes = repair && seriesRowGoes(key, trigger);

    core::db::Connection &connection = m_modules.context().connection;
    {
        core::db::SaveScope scope(
            connection,
            core::data::rereadCursors({&dm.fftUdrzbyAll, &dm.fftPlanDetail, &dm2.fftStrojeProf,
                                       &dm2.fftUdrzbyMat, &dm2.fftUdrzbyProfs}));
        appendLoginLine(m_modules, tr(" Zápis údržby CANCEL: "));
        core::modules::tdm2::removeMaintenanceRecord(connection, key);
        if (seriesGoes)
            removeSeriesRow(key);
        else
            clearPlanMark(key);
        if (repair && report > 0
            && !core::modules::tdm2::installationRule(dm, u"EntryCancelKeepsReportInstallation"_s))
            updateReport(report);
        if (m_hooks.beforeCommit)
            m_hooks.beforeCommit();
        scope.commit();
    }
    for (core::data::TableDataset *rows :
         {&dm.fftUdrzbyAll, &dm.fftPlanDetail, &dm.fftPlan, &dm2.fftStrojeProf,
          &m_modules.get<core::modules::TDMdiag>().fftHlaseniAll})
        if (rows->isActive())
            rows->refresh();
    if (seriesGoes && m_hooks.showRepairs)
        m_hooks.showRepairs();
    return Outcome::Cancelled;
}

QVariantList EntryCancel::unsavedRecord()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const PlanRow &row = m_state.planRow();
    const QVariantList key{row.machine, row.kind, row.pc};
    const bool current = record.isActive() && !record.isEmpty()
        && record[u"EvidCisloStroje"_s].asString() == row.machine
        && record[u"DruhUdrzby"_s].asString() == row.kind && record[u"ProfPC"_s].asInt() == row.pc;
    if (!current) {
        m_prompt.message(tr("Maintenance not found!!!"), core::Prompt::Icon::Warning);
        if (!record.isActive())
            record.open();
        if (!record.locate(recordKey, key, {.caseInsensitive = true}))
            return {};
    }
    // A saved record is never taken back here.
    if (!record[u"Zapsal"_s].asString().trimmed().isEmpty())
        return {};
    return {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
            record[u"ProfPC"_s].value()};
}

bool EntryCancel::hasRequisitions(const QVariantList &key) const
{
    return m_modules.context()
               .connection
               .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = ? AND IDprof = ?"
                       " AND ProfPC = ? AND CisZadanky > 0"_s,
                       key)
               .toInt()
        > 0;
}

bool EntryCancel::seriesRowGoes(const QVariantList &key, Trigger trigger)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &connection = m_modules.context().connection;
    QSqlQuery series = connection.exec(u"SELECT KodUIS FROM StrojeProf WHERE "_s + seriesRowWhere(),
                                       {key[0], key[1], key[2].toLongLong() - 1});
    if (!series.next())
        return false;
    const bool own = series.value(0).toInt() == dm.loggedUserCode();
    const bool mayPlan =
        core::login::RoleRights::load(connection, dm.loggedUserRole()).right(u"OpravaDoPlan"_s);
    bool goes = false;
    if (!mayPlan) {
        goes = own;
        if (goes && trigger == Trigger::Button)
            m_prompt.message(tr("Dojde k výmazu opravy z plánu i ze záložky oprav.", "IDS_83"),
                             core::Prompt::Icon::Information);
    } else if (core::modules::tdm2::installationRule(dm,
                                                     u"EntryCancelRepairAnyAuthorInstallation"_s)) {
        goes = true;
    } else {
        goes = own
            && m_prompt.ask(tr("Vymazat opravu i z plánu a ze záložky oprav?", "IDS_86"))
                == core::Prompt::Answer::Yes;
    }
    // The kind's right is asked before the transaction, not inside it.
    if (goes)
        core::modules::tdm2::RecordGuards(dm, m_prompt).checkKindRight(key[1].toString());
    return goes;
}

// Through the machine's kinds, whose delete rule takes the repair's plan row
// with its resources.
void EntryCancel::removeSeriesRow(const QVariantList &key)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &kinds = m_modules.get<core::modules::TDM2>().fftStrojeProf;
    if (!dm.fftStroje.isActive())
        dm.fftStroje.open();
    if (dm.fftStroje[u"EvidCislo"_s].asString() != key[0].toString()
        && !dm.fftStroje.locate(u"EvidCislo"_s, {key[0]}))
        return;
    if (!kinds.isActive())
        kinds.open();
    if (!kinds.locate(u"IDstupneU;PoslPC"_s, {key[1], key[2].toLongLong() - 1}))
        return;
    if (kinds[u"Zamek"_s].asBool()) {
        kinds.edit();
        kinds[u"Zamek"_s] = false;
        kinds.post();
    }
    kinds.remove();
}

void EntryCancel::clearPlanMark(const QVariantList &key)
{
    m_modules.context().connection.exec(
        u"UPDATE Plan SET JeZapis = ? WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"
        " AND JeZapis = ?"_s,
        {false, key[0], key[1], key[2], true});
}

// JeOpr: another repair record still names the report.
void EntryCancel::updateReport(int report)
{
    core::db::Connection &connection = m_modules.context().connection;
    const bool repaired = connection
                              .scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"
                                      " AND TypUdr = ?"_s,
                                      {report, u"Oprava"_s})
                              .toInt()
        > 0;
    connection.exec(u"UPDATE Hlaseni SET JeOpr = ? WHERE PorHlas = ? AND "
                    "(JeOpr IS NULL OR JeOpr <> ?)"_s,
                    {repaired, report, repaired});
}

} // namespace maintenance::entry
