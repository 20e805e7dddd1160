/*
 * Carries the current row of a maintenance list over to two other registers. One jump looks the
 * kind up in fftStupneUdrzby before opening the kinds register; the other opens the machine
 * register on a machine and then looks for the same maintenance in fftUdrzby. The passed list is
 * only read.
 */
#include "maintenance/forms/RecordJumps.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance {

RecordJumps::RecordJumps(core::AppContext &context, shell::Shell &shell)
    : m_context(context)
    , m_shell(shell)
{
}

void RecordJumps::showKind(const core::data::Dataset &list)
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // A closed or empty list gives an empty kind; the lookup and the opening of the register still
    // follow.
    const QString kind =
        list.isActive() && !list.isEmpty() ? list[u"DruhUdrzby"_s].asString() : QString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!dm.fftStupneUdrzby.isActive())
            dm.fftStupneUdrzby.open();
        if (!dm.fftStupneUdrzby.locate(u"Nazev"_s, {kind}))
            m_context.prompt.message(tr("Druh údržby nenalezen!"));
    });
    // The kinds register opens on the located kind, found or not.
    m_shell.screens.openMenuItem(u"Stupndrby1"_s);
}

void RecordJumps::showMachineCard(const core::data::Dataset &list)
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (!list.isActive() || list.isEmpty())
        return;
    // The three values are copied before the jump, so the last lookup does not depend on where the
    // list stands by then.
    const QString machine = list[u"EvidCisloStroje"_s].asString();
    const QVariant kind = list[u"DruhUdrzby"_s].value();
    const QVariant day = list[u"Datum"_s].value();
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { dm.fftStroje.setIndexName(u"byEvidCisloAsc"_s); });
    // Kept as a named object because its reached member is read after the jump.
    core::Jump toMachine{
        .key = machine, .tab = machines::MachineTabs::Performed, .asMenuItem = true};
    if (!m_shell.screens.jump(machines::machineRegisterName, toMachine))
        return;
    // A machine the card does not hold leaves it on its record, on the tab.
    if (!toMachine.reached) {
        m_shell.screens.jump(
            machines::machineRegisterName,
            {.tab = machines::MachineTabs::Performed, .reach = core::Jump::Reach::Made});
        return;
    }
    // Kind and day must both match. The result of the lookup is not used, so a miss gives no
    // message.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (dm.fftUdrzby.isActive())
            dm.fftUdrzby.locate(u"DruhUdrzby;Datum"_s, {kind, day});
    });
}

} // namespace maintenance
