#include "machines/forms/MachineCardScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "machines/forms/TfrmVyberDatum.h"

using namespace Qt::StringLiterals;

namespace machines {

void registerMachineCardScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmVyberDatum"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     auto *picker =
                         new TfrmVyberDatum(call.argument, context.clock.today(), call.owner);
                     QObject::connect(picker, &QDialog::accepted, picker, [picker, &context] {
                         context.shellValues.VybraneDatum = picker->date();
                     });
                     return picker;
                 },
                 {}});
}

std::optional<QDate> chooseDate(const core::ScreenRegistry &screens, core::AppContext &context,
                                const QString &label)
{
    context.shellValues.VybraneDatum = {};
    if (!screens.open(u"TfrmVyberDatum"_s, label) || !context.shellValues.VybraneDatum.isValid())
        return std::nullopt;
    return context.shellValues.VybraneDatum;
}

} // namespace machines
