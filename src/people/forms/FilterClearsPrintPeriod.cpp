/*
 * Connects both filter buttons of a register's list to a handler that clears the period of the
 * print parameters.
 */
#include "people/forms/FilterClearsPrintPeriod.h"

#include "core/app/AppContext.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/RegisterWindow.h"

#include <QPushButton>

namespace people {

void clearPrintPeriodOnFilter(ui::forms::RegisterWindow &window, core::AppContext &context,
                              bool storedWithInput)
{
    QWidget *bar = window.listFilterButtons();
    auto *buttons = bar ? bar->findChild<ui::forms::FilterButtons *>() : nullptr;
    // A window with no filter bar, or a bar without these buttons, is left unchanged.
    if (!buttons)
        return;
    buttons->setInputFiltersOffered(storedWithInput);
    const auto clear = [&context] {
        // Looked up at each press, so a press without printing services does nothing. The context
        // is held by reference and must outlive the window, whose end also ends the connections.
        if (reporting::ReportingServices *prints = reporting::printsOf(context))
            prints->frmParamTisk().clearPeriod();
    };
    // Pressed comes before the click that opens the dialogs.
    for (QPushButton *button : {buttons->lamp(), buttons->storedButton()})
        if (button)
            QObject::connect(button, &QPushButton::pressed, &window, clear);
}

} // namespace people
