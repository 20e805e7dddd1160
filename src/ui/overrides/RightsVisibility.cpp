/*
 * Records the reason for hiding as a dynamic property on the widget, so it can be told apart from
 * an ordinary hide().
 */
#include "ui/overrides/RightsVisibility.h"

#include <QWidget>

namespace ui::overrides::RightsVisibility {

namespace {
constexpr char property[] = "velmarisHiddenForRights";
}

void hideForRights(QWidget *control)
{
    control->setProperty(property, true);
    control->hide();
}

bool isHiddenForRights(const QWidget *control)
{
    return control->property(property).toBool();
}

} // namespace ui::overrides::RightsVisibility
