/*
 * Registers the machine card's dialogs and wraps the date picker as a plain function call. The
 * registry's open gives back no date, so the picker's accepted handler leaves it in a static
 * variable that chooseDate reads.
 */
#include "machines/forms/MachineCardScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "machines/forms/TfrmStrojeRadyStup.h"
#include "machines/forms/TfrmVyberDatum.h"

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The date the picker's last OK chose; null before.
QDate &chosenDate()
{
    static QDate date;
    return date;
}

} // namespace

void registerMachineCardScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmVyberDatum"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     auto *picker =
                         new TfrmVyberDatum(call.argument, context.clock.today(), call.owner);
                     // The date is copied on OK, so it doesn't depend on the dialog still existing
                     // after open returns.
                     QObject::connect(picker, &QDialog::accepted, picker,
                                      [picker] { chosenDate() = picker->date(); });
                     return picker;
                 },
                 {}});
    TfrmStrojeRadyStup::registerScreen(screens, context);
}

std::optional<QDate> chooseDate(const core::ScreenRegistry &screens, const QString &label)
{
    // Emptied first, so that a cancelled dialog can't return the date of an earlier call.
    chosenDate() = {};
    if (!screens.open(u"TfrmVyberDatum"_s, label) || !chosenDate().isValid())
        return std::nullopt;
    return chosenDate();
}

} // namespace machines
