/*
 * Shows the departments of one user and sets them through a picker. A helper builds a dataset
 * limited to that user, and the public constructor passes it to the private one, which gives
 * ownership to the base dialog. The picker copies a code from the phases list into the current row
 * and posts it. include() works apart from this view, directly in SQL.
 */
#include "admin/users/forms/TfrmUISoddeleni.h"

#include "admin/users/forms/TfrmUISposition.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetEvents.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMobj.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// Longest code include() accepts: "AB" passes, "ABC" is ignored.
constexpr int departmentLength = 2;

std::unique_ptr<core::data::TableDataset> departmentsOf(core::AppContext &context, int koduis)
{
    auto view = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"UISoddeleni"_s), u"tblUISoddeleni"_s);
    // The index is selected first because the range applies to its key. Equal ends keep one user:
    // for koduis 7 the range runs from 7 to 7.
    view->setIndexName(u"byDefault"_s);
    view->setRange({koduis}, {koduis});
    core::data::TableDataset &phases =
        ui::forms::dataModules(context).get<core::modules::TDMLookUp>().nxFazeReseniObjLU;
    // The lookup below takes its names from this dataset, so it has to be open.
    if (!phases.isActive())
        phases.open();
    // Nazev is a lookup field: the name is found by the row's Oddeleni.
    view->addLookupField(u"Nazev"_s, core::data::FieldType::String, 50, phases, u"Oddeleni"_s,
                         u"NazevFazeRes"_s);
    // Gives a new row its user, which the grid has no column for. koduis is captured by value
    // because the handler outlives this function.
    view->events.onNewRecord +=
        [koduis](core::data::Dataset &row) { row.field(u"KodUIS"_s).setValue(koduis); };
    return view;
}

// The purchasing phases as this list offers them: its first column titled
// as a department, the end mark left out.
const ui::forms::CodeListDialog::Definition phases{
    "admin::users::TfrmUISoddeleni",
    QT_TRANSLATE_NOOP("admin::users::TfrmUISoddeleni", "Oddělení"),
    u"FazeRes"_s,
    {{u"FazeRes"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISoddeleni", "Oddělení"), 8},
     {u"NazevFazeRes"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISoddeleni", "Název"), 40}},
};

} // namespace

const ui::forms::CodeListDialog::Definition TfrmUISoddeleni::definition{
    "admin::users::TfrmUISoddeleni",
    QT_TRANSLATE_NOOP("admin::users::TfrmUISoddeleni", "Oddělení uživatele"),
    u"Oddeleni"_s,
    {{u"Oddeleni"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISoddeleni", "Oddělení"), 8},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISoddeleni", "Název"), 40}},
    ui::forms::TSMDBGrid::eoShowLookup,
};

// An empty or overlong code is ignored without a message, and a department the user already has is
// not inserted again.
void TfrmUISoddeleni::include(core::AppContext &context, int koduis, const QString &department)
{
    if (department.isEmpty() || department.size() > departmentLength)
        return;
    core::db::Connection &db = context.connection;
    if (db.scalar(u"SELECT COUNT(*) FROM UISoddeleni WHERE KodUIS = ? AND Oddeleni = ?"_s,
                  {koduis, department})
            .toInt()
        == 0)
        db.exec(u"INSERT INTO UISoddeleni (KodUIS, Oddeleni) VALUES (?, ?)"_s,
                {koduis, department});
}

TfrmUISoddeleni::TfrmUISoddeleni(core::AppContext &context, int koduis, QWidget *owner)
    : TfrmUISoddeleni(departmentsOf(context, koduis), context, owner)
{
}

// The view is moved into the base, so m_view is taken from dataset() and does not own it. The cast
// holds because the parameter type admits only a TableDataset.
TfrmUISoddeleni::TfrmUISoddeleni(std::unique_ptr<core::data::TableDataset> view,
                                 core::AppContext &context, QWidget *owner)
    : CodeListDialog(std::move(view), definition, context.prompt, owner)
    , m_view(&static_cast<core::data::TableDataset &>(dataset()))
    , m_context(context)
{
    behaviour().setDoubleClickChooses(false);
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmUISoddeleni"_s, u"SMDBGrid1"_s);
    buttonOnlyColumn(*grid(), u"Oddeleni"_s, [this] { chooseDepartment(); });
}

// Returns an empty string when the user has no departments.
QString TfrmUISoddeleni::department() const
{
    return m_view->isEmpty() ? QString() : m_view->field(u"Oddeleni"_s).asString();
}

void TfrmUISoddeleni::chooseDepartment()
{
    // The picker runs on TDMobj's dataset, not on the TDMLookUp one that supplies the names in the
    // grid.
    core::data::Dataset &list =
        ui::forms::dataModules(m_context).get<core::modules::TDMobj>().nxFazeReseniObj;
    ui::forms::CodeListDialog choice(list, phases, m_context.prompt, this);
    choice.positionOn(m_view->isEmpty() ? QVariant() : m_view->field(u"Oddeleni"_s).value());
    if (choice.exec() != QDialog::Accepted || list.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A row already being edited or added is kept; otherwise an empty list gets a new row and
        // a filled one has its current row changed. Choosing "B" while standing on "A" therefore
        // replaces "A"; adding "B" beside it needs a new row started first.
        if (!m_view->isEditing())
            m_view->isEmpty() ? m_view->append() : m_view->edit();
        m_view->field(u"Oddeleni"_s).setValue(list.field(u"FazeRes"_s).value());
        // Posted at once, inside the error wrapper, so a failing post is reported through the
        // prompt.
        m_view->post();
    });
}

} // namespace admin::users
