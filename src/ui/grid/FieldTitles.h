#pragma once

#include <QString>

namespace ui::grid {

// The Czech title of a field that its table gives no label, marked in the
// context "ui::grid::FieldTitles" and translated where it is shown; none: the
// field has no title of its own here.
class FieldTitles
{
public:
    static constexpr const char *context = "ui::grid::FieldTitles";

    static const char *title(const QString &field);
    // The title translated; none: the field's name.
    static QString titleOf(const QString &field);
};

} // namespace ui::grid
