/*
 * Takes a job's plan row to the write-off gate in the machine register. The machine has to be
 * found first, if need be after the user agrees to drop the register's filter; the plan row is
 * then located by machine, kind and PC and passed to the writeOff hook. A row can also travel as a
 * single text argument and be rebuilt from it.
 */
#include "maintenance/plan/JobRowWriteOff.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace machines::plan {

namespace {

const QString lfcr = u"\n\r"_s; // line feed, then carriage return

} // namespace

// Five parts joined by tabs, for example M1, OIL, 3, 45 and report. A tab inside the machine or
// kind would give more parts, which fromArgument rejects.
QString JobRowWriteOff::Row::toArgument() const
{
    return QStringList{machine, kind, QString::number(pc), QString::number(job),
                       workReport ? u"report"_s : u"operation"_s}
        .join(u'\t');
}

std::optional<JobRowWriteOff::Row> JobRowWriteOff::Row::fromArgument(const QString &argument)
{
    const QStringList parts = argument.split(u'\t');
    bool number = false;
    bool jobNumber = false;
    // value() gives an empty text for a missing part, so a short argument fails the number test
    // instead of reading past the list.
    const int pc = parts.value(2).toInt(&number);
    const int job = parts.value(3).toInt(&jobNumber);
    if (parts.size() != 5 || !number || !jobNumber || parts[0].isEmpty() || parts[1].isEmpty()
        || (parts[4] != u"report"_s && parts[4] != u"operation"_s))
        return std::nullopt;
    return Row{parts[0], parts[1], pc, job, parts[4] == u"report"_s};
}

JobRowWriteOff::JobRowWriteOff(core::modules::TDM &dm, core::Prompt &prompt, Hooks hooks)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_hooks(std::move(hooks))
{
}

bool JobRowWriteOff::findMachine(const QString &machine, bool ignoreCase)
{
    if (!m_dm.fftStroje.isActive())
        m_dm.fftStroje.open();
    return m_dm.fftStroje.locate(u"EvidCislo"_s, {machine}, {.caseInsensitive = ignoreCase});
}

JobRowWriteOff::Outcome JobRowWriteOff::writeOffFound(const Row &row)
{
    if (m_hooks.selectInTree)
        m_hooks.selectInTree(m_dm.fftStroje[u"ID"_s].value().toLongLong());
    // The machine's number as the register holds it.
    const QString machine = m_dm.fftStroje[u"EvidCislo"_s].asString();
    core::data::TableDataset &plan = m_dm.fftPlanDetail;
    if (!plan.isActive())
        plan.open();
    // Uses the register's spelling, since the machine may have been found with a different case.
    if (!plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, {machine, row.kind, row.pc})) {
        m_prompt.message(tr("Plánovaná údržba nenalezena!", "IDS_80"), core::Prompt::Icon::Warning);
        return Outcome::Nothing;
    }
    return m_hooks.writeOff ? m_hooks.writeOff({machine, row.kind, row.pc}, row) : Outcome::Nothing;
}

JobRowWriteOff::Outcome JobRowWriteOff::run(const Row &row)
{
    if (findMachine(row.machine, true))
        return writeOffFound(row);
    if (!m_prompt.confirm(tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr.", "IDS_81")
                          + lfcr + tr("Nelze zapsat! Chcete zrušit filtr na strojích?", "IDS_82")))
        return Outcome::Nothing;
    // With no filter lit, something other than the filter hides the machine, and this is reported
    // as a missing right.
    if (!m_hooks.filterLit || !m_hooks.filterLit()) {
        m_prompt.message(tr("Nemáte právo na stroj!", "IDS_83") + lfcr
                             + tr("Nelze zapsat!", "IDS_84"),
                         core::Prompt::Icon::Warning);
        return Outcome::Refused;
    }
    // Called without a test, so this hook must be set whenever filterLit can return true.
    m_hooks.dropFilter();
    if (!findMachine(row.machine, false))
        return Outcome::Nothing;
    return writeOffFound(row);
}

} // namespace machines::plan
