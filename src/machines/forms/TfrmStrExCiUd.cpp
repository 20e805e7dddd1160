/*
 * Edits the list of extended data items, with a pick list for the format, a button that opens the
 * group picker and keys that copy rows. The constructor hooks these onto the inherited grid, and
 * the handlers write into the shared dataset of TDMdiag. Errors raised while writing or copying
 * are shown to the user.
 */
#include "machines/forms/TfrmStrExCiUd.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "machines/extras/RowCopy.h"
#include "machines/forms/TfrmStrExCiSkup.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmStrExCiUd::definition{
    "machines::TfrmStrExCiUd",
    QT_TRANSLATE_NOOP("machines::TfrmStrExCiUd", "Číselník údajů evidovaných v podniku (StrExCiUd)"),
    u"KodUdaje"_s,
    {{u"KodUdaje"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiUd", "Kód údaje"), 20},
     {u"NazevUdaje"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiUd", "Název údaje"), 40},
     {u"Format"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiUd", "Formát"), 10},
     {u"MJ"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiUd", "MJ"), 10},
     {u"SkupUdajuHl"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiUd", "Hlavní Skupina údajů"), 12}},
};

// Offered by the pick list of the Format column; unlike the captions above, the words are not
// marked for translation.
const QStringList TfrmStrExCiUd::formats{u"Num"_s,      u"Boolean"_s, u"Date"_s,
                                         u"String40"_s, u"Memo"_s,    u"Link"_s};

TfrmStrExCiUd::TfrmStrExCiUd(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxStrExCiUd,
                     definition, context.prompt, owner)
    , m_context(context)
{
    ui::forms::DatasetGrid *items = grid();
    items->setItemDelegateForColumn(
        items->columnOf(u"Format"_s),
        new ui::forms::PickListDelegate(dataset().field(u"Format"_s), formats, items));
    // indexOfField() gives a negative number for a column that is not there, and indexing with it
    // must be avoided.
    if (const int column = items->columns().indexOfField(u"SkupUdajuHl"_s); column >= 0)
        items->columns()[column].ellipsisButton = true;
    connect(items, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        // The signal brings a position in the grid, so the column is identified by its field name
        // and not by a fixed number.
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (column && column->fieldName.compare(u"SkupUdajuHl"_s, Qt::CaseInsensitive) == 0)
            chooseMainGroup();
    });
    items->setContext(ui::forms::gridContext(context));
    items->setLayoutName(u"TfrmStrExCiUd"_s, u"SMDBGrid1"_s);
    for (const int key : {int(Qt::Key_F3), int(Qt::Key_F4), int(Qt::Key_F5)}) {
        auto *shortcut = new QShortcut(QKeySequence(key), items);
        // The keys also work while a cell editor inside the grid has the focus, but not in the
        // description memo, which lies outside the grid.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { copyKey(key); });
    }

    auto *description =
        new ui::forms::FieldEditor(dataset().field(u"PopisUdaje"_s), context.prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    description->setMaximumHeight(120);
    body()->addWidget(description);
}

void TfrmStrExCiUd::chooseMainGroup()
{
    const std::optional<QString> group = TfrmStrExCiSkup::pick(
        m_context, dataset().isEmpty() ? QString() : dataset().field(u"SkupUdajuHl"_s).asString(),
        this);
    // A cancelled picker leaves the row untouched and does not even start an edit.
    if (!group)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A row already being edited is carried on with, an empty list gets a new row, and
        // otherwise the current row goes into edit. The field can be written only after that.
        if (!dataset().isEditing())
            dataset().isEmpty() ? dataset().append() : dataset().edit();
        dataset().field(u"SkupUdajuHl"_s) = *group;
    });
}

// Every key other than F3 and F4 takes the last branch, so a further shortcut needs its own case
// here.
void TfrmStrExCiUd::copyKey(int key)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        extras::RowCopy copy(dataset());
        if (key == Qt::Key_F3) {
            copy.appendCopy();
        } else if (key == Qt::Key_F4) {
            copy.insertCopy();
        } else {
            const ui::grid::GridColumn *column = grid()->columnAt(grid()->currentIndex().column());
            // Without a column at the focused cell there is nothing to fill.
            if (column)
                copy.fillFromAbove(column->fieldName);
        }
    });
}

} // namespace machines
