#pragma once

class QWidget;

namespace ui::overrides {

// Controls a screen hides because the user lacks the right to them. Marked
// controls stay hidden whatever an override row says.
namespace RightsVisibility {

void hideForRights(QWidget *control);
bool isHiddenForRights(const QWidget *control);

} // namespace RightsVisibility

} // namespace ui::overrides
