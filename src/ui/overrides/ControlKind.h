#pragma once

#include <QString>

class QWidget;

namespace ui::overrides {

// The property a form sets on a control bound to a data field: the field's name.
inline constexpr char dataFieldProperty[] = "dataField";
// A control whose integer "tag" property is negative takes no part in overrides.
inline constexpr char tagProperty[] = "tag";

// How the override pass treats a control.
struct ControlKind
{
    enum class Group {
        None,        // not overridden
        Label,       // caption, colour when different, font, visibility
        TabSheet,    // a page of a tab widget: its tab text
        PageControl, // a tab widget: its place only
        Button,      // caption, font, visibility; colour never
        Plain,       // data-aware and container controls: colour always, font, visibility
        CheckBox,    // a data-aware check box: as Plain, with its caption
        ShowOnly,    // navigator and tool bar: visibility only
    };

    Group group = Group::None;
    QString dbEdit; // the bound field or the class word of Plain, CheckBox and ShowOnly controls

    static ControlKind of(const QWidget *control);
};

} // namespace ui::overrides
