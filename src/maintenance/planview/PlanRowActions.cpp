/*
 * Carries a row of the plan list over to the machine register, to write it off or to show its
 * machine's card. Both paths first locate the machine in the shared register dataset and then the
 * plan row in the detail dataset, so they move the cursors of both. writeOff() can offer to drop
 * the register's filter and search again, whereas machineCard() only reports that the machine is
 * hidden. The register's side is reached through callbacks, and the final decision on a write-off
 * belongs to its gate. PlanKey identifies the row throughout and also travels as tab-separated
 * text.
 */
#include "maintenance/planview/PlanRowActions.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

namespace {

// The fields stand in the order in which PlanKey::values() lists its values; change both together.
const QString planKey = u"EvidCisloStroje;DruhUdrzby;PC"_s;
const QString lfcr = u"\n\r"_s; // line feed, then carriage return

} // namespace

PlanKey PlanKey::of(const core::data::Dataset &plan)
{
    return {plan[u"EvidCisloStroje"_s].asString(), plan[u"DruhUdrzby"_s].asString(),
            plan[u"PC"_s].asInt()};
}

QString PlanKey::toArgument() const
{
    return QStringList{machine, kind, QString::number(pc)}.join(u'\t');
}

std::optional<PlanKey> PlanKey::fromArgument(const QString &argument)
{
    const QStringList key = argument.split(u'\t');
    // Exactly three parts are accepted, so a machine or kind that itself holds a tab does not come
    // back as a key.
    if (key.size() != 3)
        return std::nullopt;
    return PlanKey{key[0], key[1], key[2].toInt()};
}

PlanRowActions::PlanRowActions(core::modules::TDM &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool PlanRowActions::findMachine(const QString &machine, bool ignoreCase)
{
    if (!m_dm.fftStroje.isActive())
        m_dm.fftStroje.open();
    return m_dm.fftStroje.locate(u"EvidCislo"_s, {machine}, {.caseInsensitive = ignoreCase});
}

PlanRowActions::Outcome PlanRowActions::writeOffFound(const PlanKey &row,
                                                      const MachineRegister &machines,
                                                      const QString &bulkMarker)
{
    // The machine's number as the register holds it.
    const PlanKey found{m_dm.fftStroje[u"EvidCislo"_s].asString(), row.kind, row.pc};
    core::data::TableDataset &detail = m_dm.fftPlanDetail;
    if (!detail.isActive())
        detail.open();
    // Searches with the register's spelling of the number, since the row's may differ in case; the
    // message below shows the row's own.
    if (!detail.locate(planKey, found.values())) {
        m_prompt.message(u"Record not found!"_s + lfcr + row.machine + u'/' + row.kind + u'/'
                             + QString::number(row.pc),
                         core::Prompt::Icon::Warning);
        return Outcome::Nothing;
    }
    machines::plan::WriteOffRequest request{found.machine, row.kind, row.pc, bulkMarker};
    // Called without a test, unlike the other callbacks, so writeOff must be set before a row is
    // written off.
    return machines.writeOff(request);
}

PlanRowActions::Outcome PlanRowActions::writeOff(const PlanKey &row,
                                                 const MachineRegister &machines,
                                                 const QString &bulkMarker)
{
    m_dm.fftPlan.checkBrowseMode();
    if (findMachine(row.machine, true)) {
        // Selecting in the tree is optional. It happens before the write-off, while the register
        // stands on the machine just found.
        if (machines.selectInTree)
            machines.selectInTree(m_dm.fftStroje[u"ID"_s].value().toLongLong());
        return writeOffFound(row, machines, bulkMarker);
    }
    // The register's filter or the user's machine rights hide the machine.
    if (!m_prompt.confirm(tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr.") + lfcr
                          + tr("Nelze zapsat! Chcete zrušit filtr na strojích?")))
        return Outcome::Nothing;
    // A missing callback counts as a filter that could not be dropped. This ends as Refused, while
    // declining the question above ends as Nothing.
    if (!machines.dropFilter || !machines.dropFilter(row.machine)) {
        m_prompt.message(tr("Nemáte právo na stroj!") + lfcr + tr("Nelze zapsat!"),
                         core::Prompt::Icon::Warning);
        return Outcome::Refused;
    }
    // The filter is gone now, so the machine is searched again, this time with its exact case.
    if (!findMachine(row.machine, false))
        return Outcome::Nothing;
    return writeOffFound(row, machines, bulkMarker);
}

bool PlanRowActions::machineCard(const PlanKey &row, const MachineRegister &machines)
{
    m_dm.fftPlan.checkBrowseMode();
    if (!findMachine(row.machine, true)) {
        m_prompt.message(tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr."),
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (machines.selectInTree)
        machines.selectInTree(m_dm.fftStroje[u"ID"_s].value().toLongLong());
    if (machines.showPlanTab)
        machines.showPlanTab();
    core::data::TableDataset &detail = m_dm.fftPlanDetail;
    if (!detail.isActive())
        detail.open();
    // The row is located last, after the callbacks; the result of the method says only that the
    // machine was found.
    detail.locate(planKey, row.values());
    return true;
}

int PlanRowActions::jobNumber(const QString &message)
{
    const qsizetype open = message.indexOf(u'[');
    const qsizetype close = message.indexOf(u']');
    // Also catches a "]" that comes before the first "[", so "a] [5]" gives 0.
    if (open < 0 || close <= open)
        return 0;
    bool ok = false;
    // For "Job [ 42 ] done" the brackets are at 4 and 9, so four characters from 5 are taken and
    // trimmed to 42. Empty brackets fail the conversion and give 0.
    const int number = message.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace maintenance::planview
