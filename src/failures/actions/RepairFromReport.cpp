/*
 * Leads a report from the register to a written repair. run() passes the checks in order, offers
 * an unfinished record, and only when none is taken hands the report over through the writeRepair
 * hook. The list's filter and position travel in RepairHandOver, taken before the hook runs and
 * put back after it, also when it throws. The hooks do the opening and writing; this class decides
 * whether and with what they are called.
 */
#include "failures/actions/RepairFromReport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/actions/RepairInstallations.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/takeover/JournalBlock.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::actions {

// The filter's text and whether it is in force are kept apart, because a list can hold a text
// while its filter is off.
RepairHandOver RepairHandOver::from(const core::data::TableDataset &list)
{
    RepairHandOver h;
    h.NavratDoHlaseni = true;
    h.FiltrHlaseniNavrat = list.filterText();
    h.FiltrNavrat = list.isFiltered();
    // Zero stands for no report, and restore() then neither reads again nor searches.
    h.PorHlasNavrat = list.isEmpty() ? 0 : list[u"PorHlas"_s].asInt();
    return h;
}

// The filter comes back before the refresh, so that the report is looked up in the list as the
// user had it. Text and state are set only where they differ.
void RepairHandOver::restore(core::data::TableDataset &list, bool saved) const
{
    if (list.filterText() != FiltrHlaseniNavrat)
        list.setFilterText(FiltrHlaseniNavrat);
    if (list.isFiltered() != FiltrNavrat)
        list.setFiltered(FiltrNavrat);
    // A report the repair row marked shows its mark too.
    if ((saved || markRepaired) && PorHlasNavrat > 0) {
        list.refresh();
        list.locate(u"PorHlas"_s, {PorHlasNavrat});
    }
}

RepairFromReport::RepairFromReport(core::AppContext &context,
                                   core::modules::tdmdiag::FailureReportRightChecks &rights,
                                   Hooks hooks)
    : m_context(context)
    , m_rights(rights)
    , m_hooks(std::move(hooks))
{
}

bool RepairFromReport::inOperation() const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty())
        return false;
    // A null JeMimoProvoz reads as false, so such a machine counts as in operation.
    const QString machine = report[u"EvidCislo"_s].asString();
    if (!m_context.connection
             .scalar(u"SELECT JeMimoProvoz FROM Stroje WHERE EvidCislo = ?"_s, {machine})
             .toBool())
        return true;
    m_context.prompt.warning(tr("Tento stroj je mimo provoz. Nelze plánovat.", "IDS_911"));
    return false;
}

bool RepairFromReport::mayWrite() const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty())
        return false;
    core::Prompt &prompt = m_context.prompt;
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    // The role's right comes first; the check of this particular report runs only for a role that
    // has it.
    if (!core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
             .right(u"HlasZapOpr"_s)) {
        prompt.warning(tr("Nemáte přiděleno právo na zápis opravy z hlášení.", "IDS_24") + u'\n'
                       + tr("Požádejte správce programu o přidělení práva.", "IDS_12"));
        return false;
    }
    return m_rights.KontrolaPravaHlaseni(report[u"PorHlas"_s].asInt());
}

// True means the command goes on, which is also the answer where the installation does not use
// this check or nothing is planned.
bool RepairFromReport::plannedPrevention() const
{
    if (!resolve::ResolutionSave::isInstallation(
            m_context, RepairInstallations::read(m_context.registry).plannedPrevention))
        return true;
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    const int number = report[u"PorHlas"_s].asInt();
    // Only the earliest planned row decides. A null JeVynech counts as not skipped, while a null
    // TypUdr fails the <> comparison in SQL and leaves the row out.
    QSqlQuery planned = m_context.connection.exec(
        u"SELECT EvidCisloStroje, DruhUdrzby FROM Plan WHERE PorHlas = ? "
        "AND (JeVynech IS NULL OR JeVynech = ?) AND TypUdr <> ? ORDER BY DatumP"_s,
        {number, false, u"Oprava"_s});
    if (!planned.next())
        return true;
    const QString machine = planned.value(0).toString();
    const QString kind = planned.value(1).toString();
    // Machine and kind are copied out above, since the values cannot be read after finish(), and
    // the query does not stay open during the question.
    planned.finish();
    const QString question = tr("Existuje plánovaná prevence ") + u'"' + kind + u'"'
        + tr(" s tímto hlášením č.") + QString::number(number);
    // On the report's own machine the command ends whatever the answer: yes writes the prevention,
    // no writes nothing. Numbers differing only in case are the same machine.
    if (machine.compare(report[u"EvidCislo"_s].asString(), Qt::CaseInsensitive) == 0) {
        if (m_context.prompt.confirm(question + u'\n' + tr("Chcete zapsat tuto prevenci?"))
            && m_hooks.writePrevention)
            m_hooks.writePrevention(kind);
        return false;
    }
    return m_context.prompt.confirm(question + tr(", ale na jiný stroj č.") + machine + u'\n'
                                        + tr("Prevenci nelze zapsat!") + u'\n'
                                        + tr("Chcete pokračovat v zápisu osobní opravy?"),
                                    core::Prompt::Icon::Warning);
}

bool RepairFromReport::personalKindKnown() const
{
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    const QString kind =
        m_context.connection
            .scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    // An empty kind is not looked up at all and ends in the same message, with nothing between its
    // quotes.
    if (!kind.isEmpty()
        && m_context.connection.exec(u"SELECT 1 FROM StupneUdrzby WHERE Nazev = ?"_s, {kind})
               .next())
        return true;
    m_context.prompt.message(tr("Osobní kód opravy \"", "IDS_302") + kind
                                 + tr("\" není v druzích údržby. Opravte!", "IDS_303"),
                             core::Prompt::Icon::Information);
    return false;
}

QVariantList RepairFromReport::unfinishedToContinue() const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    QSqlQuery rows = m_context.connection.exec(
        u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC FROM Udrzby WHERE PorHlas = ? AND JeNP = ? "
        "ORDER BY Datum, ProfPC"_s,
        {report[u"PorHlas"_s].asInt(), true});
    // The rows are read to the end before any question, so the query is closed while a dialog is
    // open. Each entry holds machine, kind and number in the order openRecord takes them.
    std::vector<QVariantList> unfinished;
    while (rows.next())
        unfinished.push_back({rows.value(0), rows.value(1), rows.value(2)});
    rows.finish();
    if (!unfinished.empty()
        && resolve::ResolutionSave::isInstallation(
            m_context, RepairInstallations::read(m_context.registry).unfinishedWithoutQuestion))
        return unfinished.front();
    // Asked in order of date, and the first yes ends the loop. With two records, no and then yes
    // returns the second.
    for (const QVariantList &record : unfinished)
        if (m_context.prompt.confirm(tr("K hlášení existuje rozpracovaná údržba.", "IDS_1015")
                                     + u'\n' + tr("Chcete v ní pokračovat?", "IDS_1016")))
            return record;
    return {};
}

// Personal with report 1234 and the mark gives "personal:1234:JeOpr"; Pick without it gives
// "pick:1234".
QString RepairFromReport::repairArgument(Path path, const RepairHandOver &handOver)
{
    return (path == Path::Personal ? u"personal:"_s : u"pick:"_s)
        + QString::number(handOver.PorHlasNavrat)
        + (handOver.markRepaired ? u":JeOpr"_s : QString());
}

bool RepairFromReport::run(Path path)
{
    // The first refusal stops the rest, so the user does not get several in a row. The personal
    // kind matters only on the personal path.
    if (!allowed() || !plannedPrevention() || (path == Path::Personal && !personalKindKnown()))
        return false;
    if (const QVariantList record = unfinishedToContinue(); !record.isEmpty()) {
        if (m_hooks.openRecord)
            m_hooks.openRecord(record);
        // False although a record was opened, as no new repair was written.
        return false;
    }
    if (!m_hooks.writeRepair)
        return false;
    core::data::TableDataset &list = takeover::currentReport(m_context);
    // Taken before the hook, which may move the list or change its filter.
    RepairHandOver handOver = RepairHandOver::from(list);
    handOver.markRepaired = resolve::ResolutionSave::isInstallation(
        m_context, RepairInstallations::read(m_context.registry).repairFlagAtKind);
    bool saved = false;
    {
        // Writable for the hand-over only, whichever way it ends.
        const core::data::ReadOnlyLift writable(m_context.readOnly);
        // After an exception the list is put back as unsaved and the exception goes on to the
        // caller. markRepaired still makes restore() read the list again.
        try {
            saved = m_hooks.writeRepair(path, handOver);
        } catch (...) {
            handOver.restore(list, false);
            throw;
        }
    }
    handOver.restore(list, saved);
    return saved;
}

} // namespace failures::actions
