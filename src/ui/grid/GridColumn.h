#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace ui::grid {

enum class SortType { None, Ascending, Descending };
enum class FooterType { Custom, Sum, Count, Average, Min, Max };
enum class InplaceEditor {
    Standard,
    ImageList,
    Progressbar,
    Password,
    Hyperlink,
    Button,
    Checkbox
};
enum class TextEllipsis { None, End, Middle };
// Stored as ordinals in layout files: 0 left, 1 right, 2 centre.
enum class ColumnAlignment { Left, Right, Center };

// One column of a data grid: the field it shows and everything a user or a
// screen sets on it. The grid's header and delegates read it; layout files
// store it.
struct GridColumn
{
    int id = 0; // stable within one grid, survives moves
    QString fieldName;
    QString title;
    int width = 64;
    bool visible = true;
    ColumnAlignment alignment = ColumnAlignment::Left;
    ColumnAlignment titleAlignment = ColumnAlignment::Left;
    bool readOnly = false;
    bool designReadOnly = false; // read-only as the screen designed it; no layout lifts it
    bool inserted = false;       // added by the user, not by the screen

    SortType sortType = SortType::None;
    QString sortCaption;
    InplaceEditor inplaceEditor = InplaceEditor::Standard;
    TextEllipsis textEllipsis = TextEllipsis::None;
    bool ellipsisButton = false; // the cell shows a "..." button
    QVariant titleColour;        // a QColor for the title's text; none: the header's own
    int tag = 0;

    FooterType footerType = FooterType::Custom;
    QVariant footerValue;
    QString footerText;  // template with "%"; on filter-bar grids the value source "Table/Field"
    int footerCount = 0; // rows counted for an average

    QString filterValue; // the condition typed into the filter bar
    QStringList filterList;

    bool isReadOnly() const { return readOnly || designReadOnly; }
    // The footer cell's text: the template with every "%" replaced by the value.
    QString footerDisplay(const QString &valueText) const;
};

} // namespace ui::grid
