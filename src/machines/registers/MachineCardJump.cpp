/*
 * Opens the machine register on the machine of a row from another register, provided the user's
 * role and the row allow it. Both public runs pass through mayJump and then reach; run goes on to
 * place the card's list of kinds on the row's kind, which makes sense only once reach has
 * succeeded.
 */
#include "machines/registers/MachineCardJump.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/MachineRegisterDeclaration.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines::registers {

MachineCardJump::MachineCardJump(core::AppContext &context, const core::ScreenRegistry &screens)
    : m_context(context)
    , m_screens(screens)
{
}

QString MachineCardJump::pageFor(const QString &kindOfMaintenance)
{
    // Exact comparison: "Oprava" gives Repairs, while "oprava" or an empty text gives Unstaged.
    return kindOfMaintenance == u"Oprava"_s ? MachineTabs::Repairs : MachineTabs::Unstaged;
}

bool MachineCardJump::reach(const QVariant &machine, const QString &tab) const
{
    core::Jump toMachine{.key = machine, .tab = tab, .asMenuItem = true};
    bool opened = false;
    // A thrown error is shown and leaves opened false, so it ends like a refusal.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { opened = m_screens.jump(machineRegisterName, toMachine); });
    if (!opened)
        return false;
    // jump reports back through the same object, so opened alone does not mean the machine was
    // found.
    if (!toMachine.reached) {
        m_context.prompt.warning(QCoreApplication::translate(
            "machines::registers::MachineCardJump",
            "Na strojích je aplikován filtr. Tento stroj je mimo filtr."));
        return false;
    }
    return true;
}

bool MachineCardJump::mayJump(const core::data::Dataset &row) const
{
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    return core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
               .right(u"mniStroje"_s)
        && row.isActive() && !row.isEmpty();
}

void MachineCardJump::runToMachine(const core::data::Dataset &row,
                                   const QString &machineField) const
{
    if (mayJump(row))
        reach(row[machineField].value(), {});
}

void MachineCardJump::run(const core::data::Dataset &row) const
{
    if (!mayJump(row))
        return;
    // Copied before the jump, so the search below uses this row's key even if opening the register
    // moves the dataset.
    const QVariantList kindKey{row[u"EvidCislostroje"_s].value(), row[u"IDstupneU"_s].value(),
                               row[u"PoslPC"_s].value()};
    if (!reach(kindKey[0], pageFor(row[u"TypUdr"_s].asString())))
        return;
    core::data::TableDataset &kinds = m_context.modules->get<core::modules::TDM2>().fftStrojeProf;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The result is not looked at: a kind that is not found leaves the machine's card open
        // without a message.
        if (kinds.isActive())
            kinds.locate(u"EvidCislostroje;IDstupneU;PoslPC"_s, kindKey,
                         core::data::LocateOptions{true, false});
    });
}

} // namespace machines::registers
