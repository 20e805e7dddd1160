/*
 * Shows the positions from TDMdiag in a code list and fills the holder through a picker. The
 * column's button calls chooseHolder(), which gets a user from pickUser() and lets
 * NotificationMembers write that user to the current position. pickUser() and buttonOnlyColumn()
 * are free functions and do not depend on this dialog.
 */
#include "admin/users/forms/TfrmUISposition.h"

#include "admin/users/NotificationMembers.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace admin::users {

// The titles are only marked for translation, because a static object may be built before a
// translator is installed.
const ui::forms::CodeListDialog::Definition TfrmUISposition::definition{
    "admin::users::TfrmUISposition",
    QT_TRANSLATE_NOOP("admin::users::TfrmUISposition", "UIS pozice"),
    u"Pozice"_s,
    {{u"Pozice"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISposition", "Pozice"), 15},
     {u"Popis"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISposition", "Popis"), 30},
     {u"KodUIS"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISposition", "Uživatel"), 8},
     {u"CeleJmenoCalc"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISposition", "Celé jméno"), 25},
     {u"Mail"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISposition", "Mail"), 30}},
    ui::forms::TSMDBGrid::eoShowLookup,
};

std::optional<int> pickUser(core::AppContext &context, core::ScreenRegistry &screens, int current)
{
    // open() tells only whether the picker was confirmed; the chosen number comes back through the
    // shared shellValues and is read straight afterwards. A value of 17 is returned as 17, while 0
    // or less counts as no choice.
    if (!screens.open(u"TfrmVyberUIS"_s, QString::number(current)))
        return std::nullopt;
    const int chosen = context.shellValues.VybranyKodUIS;
    return chosen > 0 ? std::optional<int>(chosen) : std::nullopt;
}

void buttonOnlyColumn(ui::forms::DatasetGrid &grid, const QString &field,
                      const std::function<void()> &click)
{
    const int position = grid.columns().indexOfField(field);
    // A grid without the field is left as it is.
    if (position < 0)
        return;
    grid.columns()[position].ellipsisButton = true;
    grid.columns()[position].readOnly = true; // typing is swallowed
    // The signal reports a button in whichever column, so the field is compared at the time of the
    // click. The grid is also the connection's context object, so the captured reference cannot
    // outlive it.
    QObject::connect(&grid, &ui::forms::TSMDBGrid::editButtonClicked, &grid,
                     [&grid, field, click](int logical) {
                         const ui::grid::GridColumn *column = grid.columnAt(logical);
                         if (column && column->fieldName.compare(field, Qt::CaseInsensitive) == 0)
                             click();
                     });
}

TfrmUISposition::TfrmUISposition(core::AppContext &context, core::ScreenRegistry &screens,
                                 QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxUISposition,
                     definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmUISposition"_s, u"SMDBGrid1"_s);
    buttonOnlyColumn(*grid(), u"KodUIS"_s, [this] { chooseHolder(); });
}

void TfrmUISposition::chooseHolder()
{
    core::data::Dataset &positions = dataset();
    // An empty list has no row to read the holder from, so 0 is passed on.
    const int holder = positions.isEmpty() ? 0 : positions.field(u"KodUIS"_s).asInt();
    const std::optional<int> chosen = pickUser(m_context, m_screens, holder);
    if (!chosen)
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { NotificationMembers::takeUser(positions, *chosen); });
}

} // namespace admin::users
