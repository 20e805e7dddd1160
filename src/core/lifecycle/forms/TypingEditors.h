#pragma once

class QWidget;

namespace core::lifecycle {

// Whether the user can type into the widget: a line, text, spin or date editor
// that is not read-only, or an editable combo box (a combo box's or spin box's
// own line counts through its owner).
bool takesTyping(const QWidget &widget);

// The keyboard focus is in such an editor: something popping up now would
// take the keys meant for it.
bool keyboardInEditor();

} // namespace core::lifecycle
