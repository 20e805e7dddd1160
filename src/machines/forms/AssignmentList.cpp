/*
 * Provides the code-list dialogs that assign products, tools and machines to each other, and
 * registers them as screens. Opening a screen finds its dataset in the data module, locks it for
 * users without the plan right, creates the dialog and hands it the decoded Request to narrow the
 * rows. The dataset is shared and outlives the dialog, so the edit, filter, condition and
 * read-only state are put back when the dialog goes. The cell pickers open other screens and write
 * the choice into the row, leaving it in edit for the user to post.
 */
#include "machines/forms/AssignmentList.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/deployment/AssignmentFill.h"
#include "machines/deployment/CombinationCondition.h"
#include "machines/forms/TfrmVyrNastrojStr.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDMdiag &diagOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

bool mayEditPlan(core::AppContext &context)
{
    const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    return core::login::RoleRights::load(context.connection, dm.loggedUserRole())
        .right(u"PlanNasaz"_s);
}

} // namespace

// The form name is also the translation context of the captions, and the part after its last "::"
// names the saved grid layout, so a change to it affects both.
const ui::forms::CodeListDialog::Definition AssignmentList::productTools{
    "machines::TfrmVyrNastroj",
    QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Číselník Výrobek - Nástroj"),
    u"KodVyr"_s,
    {{u"KodVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Kód výrobku"), 15},
     {u"NazevVyrLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Název výrobku"), 30},
     {u"EvcNastroj"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Nástroj"), 15},
     {u"NazevNastrojeCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Název nástroje"), 30},
     {u"Prior"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Preference"), 8},
     {u"DatPosl"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Posl.zaplánování"), 12},
     {u"SkupinaV"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Skupina"), 15},
     {u"TypPrestavby"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Typ přestavby"), 15},
     {u"Pozn"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Popis"), 30},
     {u"KodStavCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Kód stavu"), 8},
     {u"PripojenKcalc"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "PřipojenK"), 15},
     {u"JeVystrahaCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Výstraha nástroje"), 6},
     {u"JeStopCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastroj", "Stop nástroje"), 6}},
    // The filter row under the titles applies as typed.
    ui::forms::TSMDBGrid::eoShowFilterBar | ui::forms::TSMDBGrid::eoFilterAutoApply,
};

const ui::forms::CodeListDialog::Definition AssignmentList::toolMachines{
    "machines::TfrmNastrStroj",
    QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Číselník Nástroj - Stroj"),
    u"EvcStroj"_s,
    {{u"EvcNastroj"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Nástroj"), 15},
     {u"NazevNastrojeCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Název nástroje"), 30},
     {u"EvcStroj"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Stroj"), 15},
     {u"NazevStrojeCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Název stroje"), 30},
     {u"Prior"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Preference"), 8},
     {u"PrumTrvaniNasaz"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Prům.trvání nasazení"),
      10},
     {u"DatPosl"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Posl. V-pohyb"), 12},
     {u"SumaDg"_s},
     {u"Pozn"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Popis"), 30},
     {u"JeVystrahaStrojCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Výstraha stroje"),
      6},
     {u"JeStopStrojCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmNastrStroj", "Stop stroje"), 6}},
    {},
    {{u"EvcNastroj"_s, u"byDefault"_s},
     {u"Prior"_s, u"byPrior"_s},
     {u"EvcStroj"_s, u"byEvcStroj"_s}},
};

// Each code becomes a two-element array, which keeps the order of the codes, for example
// [["KodVyr","A1"],["EvcNastroj","N7"]]. The key names must match those read by fromArgument().
QString AssignmentList::Request::toArgument() const
{
    QJsonArray narrowed;
    for (const auto &[field, code] : codes)
        narrowed.append(QJsonArray{field, code});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{u"codes"_s, narrowed},
                                                       {u"positionField"_s, positionField},
                                                       {u"preset"_s, preset},
                                                       {u"position"_s, position}})
                                 .toJson(QJsonDocument::Compact));
}

// Text that is not valid JSON yields an empty object and so a default request: no codes, no preset
// and no position.
AssignmentList::Request AssignmentList::Request::fromArgument(const QString &argument)
{
    Request request;
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    for (const QJsonValue &code : object.value(u"codes"_s).toArray())
        request.codes.emplace_back(code.toArray().at(0).toString(),
                                   code.toArray().at(1).toString());
    request.positionField = object.value(u"positionField"_s).toString();
    request.position = object.value(u"position"_s).toString();
    request.preset = object.value(u"preset"_s).toBool();
    return request;
}

AssignmentList::AssignmentList(core::AppContext &context, const core::ScreenRegistry &screens,
                               core::data::TableDataset &list, const Definition &definition,
                               QWidget *owner)
    : CodeListDialog(list, definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
    , m_list(list)
{
    setMinimumSize(861, 527);
    ui::forms::DatasetGrid *rows = grid();
    rows->setContext(ui::forms::gridContext(context));
    // The layout name drops the namespace: "machines::TfrmNastrStroj" becomes "TfrmNastrStroj".
    rows->setLayoutName(QString::fromLatin1(definition.formName).section(u"::"_s, -1),
                        u"SMDBGrid1"_s);
    rows->setReadOnlyFields({u"NazevVyrLookUp"_s, u"NazevNastrojeCalc"_s, u"NazevStrojeCalc"_s});
    auto *tools = new QHBoxLayout;
    m_filters = new ui::forms::ListFilterButtons(context, this);
    m_filters->setList(list, rows);
    tools->addWidget(m_filters->filterButton());
    tools->addWidget(m_filters->storedButton());
    // The pair lists export their rows.
    if (&list != &diagOf(context).nxVyrNastrojStr) {
        auto *exportRows = new QPushButton(tr("export"), this);
        exportRows->setObjectName(u"btnExport"_s);
        connect(exportRows, &QPushButton::clicked, this, [rows] { rows->exportToChosenFile(); });
        tools->addWidget(exportRows);
    }
    tools->addStretch(1);
    body()->addLayout(tools);
    m_gridMenu = rows->popupMenu();

    // Pairs a field with the picker its cell button starts. The tool picker is there for each
    // list; the product and machine pickers join only when the dataset has their field.
    std::vector<std::pair<QString, std::function<void()>>> cells{
        {u"EvcNastroj"_s, [this] { pickMachine(u"EvcNastroj"_s); }}};
    if (list.findField(u"KodVyr"_s))
        cells.emplace_back(u"KodVyr"_s, [this] { pickProduct(); });
    if (list.findField(u"EvcStroj"_s))
        cells.emplace_back(u"EvcStroj"_s, [this] { pickMachine(u"EvcStroj"_s); });
    attachCells(std::move(cells));
    // The dataset's address tells which list this dialog shows, so the extra menu items depend on
    // being given the data module's own object and not another cursor on the same table.
    if (&list == &diagOf(context).nxNastrStroj) {
        m_gridMenu->addSeparator();
        m_gridMenu->addAction(tr("Naplnit Posl. V-pohyb"), this, [this] {
            runFill([](deployment::AssignmentFill &fill) { fill.latestProductionMoves(); });
        });
    } else if (&list == &diagOf(context).nxVyrNastroj) {
        m_gridMenu->addSeparator();
        m_gridMenu->addAction(u"Clear FilterBar"_s, rows, &ui::forms::TSMDBGrid::ClearFilter);
        m_gridMenu->addAction(tr("do číselníku Výrobek - Nástroj - Stroj"), this, [this] {
            if (!m_list.isActive() || m_list.isEmpty())
                return;
            // Product "A1" with tool "N7" opens the three-way list showing only the rows that hold
            // both codes.
            Request request{{{u"KodVyr"_s, m_list[u"KodVyr"_s].asString()},
                             {u"EvcNastroj"_s, m_list[u"EvcNastroj"_s].asString()}}};
            // New rows there start with this product and tool.
            request.preset = true;
            m_screens.open(TfrmVyrNastrojStr::name, request.toArgument());
        });
    }
    // The clicked position is turned into a field name first, so the picker follows the column
    // shown there. Errors from a picker are shown to the user and do not escape into the event
    // loop.
    QObject::connect(rows, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (!column)
            return;
        for (const auto &[field, pick] : m_cells)
            if (column->fieldName.compare(field, Qt::CaseInsensitive) == 0)
                core::data::runShowingErrors(&m_context.prompt, pick);
    });
}

// Runs before the destroyed signal reaches the screen's handler, so an open edit is already
// cancelled when that handler decides whether to restore the read-only state.
AssignmentList::~AssignmentList()
{
    // An exception leaving a destructor would end the program, so failures stop here.
    try {
        if (m_list.isEditing())
            m_list.cancel();
        // Without this the next user of the shared list would still see only the rows of this
        // dialog's codes.
        m_list.setRequiredCondition(nullptr);
        if (m_list.isFiltered()) {
            m_list.setFiltered(false);
            m_list.setFilterText({});
        }
    } catch (...) {
        // The list is read again at its next opening.
    }
}

// Gives each field's column a button and keeps its picker. A field that has no column in the grid
// gets no button, but its picker is still stored.
void AssignmentList::attachCells(std::vector<std::pair<QString, std::function<void()>>> cells)
{
    for (auto &cell : cells) {
        if (const int column = grid()->columns().indexOfField(cell.first); column >= 0)
            grid()->columns()[column].ellipsisButton = true;
        m_cells.push_back(std::move(cell));
    }
}

// Applies a request to the list: presets, then the condition, then the position. A request without
// codes leaves the list unrestricted.
void AssignmentList::narrow(const Request &request)
{
    if (request.preset)
        presetNewRows(request.codes);
    // The condition is set before the list opens, so an opening here reads the narrowed rows from
    // the start.
    if (!request.codes.empty()) {
        m_list.setRequiredCondition(std::make_shared<deployment::CombinationCondition>(
            m_context.connection.dialect(), request.codes));
        m_list.setFiltered(true);
    }
    if (!m_list.isActive())
        m_list.open();
    m_list.refresh();
    // The position is looked up among the narrowed rows; with no field named or no match, the
    // cursor goes to the first row.
    if (request.positionField.isEmpty()
        || !m_list.locate(request.positionField, {request.position}))
        m_list.first();
}

// Runs a bulk fill on the database and shows the result in the list. The work gets a fill object
// that exists only for the duration of the call.
void AssignmentList::runFill(const std::function<void(deployment::AssignmentFill &)> &work)
{
    bool done = false;
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An open edit is stored first, so the fill works with what the user has typed; if the
        // post fails, the fill does not start.
        if (m_list.isEditing())
            m_list.post();
        deployment::AssignmentFill fill(m_context.connection);
        work(fill);
        done = true;
    });
    // The refresh has its own error handling and runs after a failed fill too, so the grid shows
    // what the database really holds.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_list.refresh(); });
    // The normal cursor returns before the message box, which waits for the user.
    wait.restore();
    // A failed fill showed its error instead.
    if (done)
        m_context.prompt.message(u"OK"_s);
}

// Empty here, so a request with preset set narrows a plain AssignmentList without preparing its
// new rows.
void AssignmentList::presetNewRows(const std::vector<std::pair<QString, QString>> &) { }

// Lets the user choose the product of the current row. The choice comes back through the position
// of the shared product cursor, not through an answer list as in pickMachine().
void AssignmentList::pickProduct()
{
    // An empty list is accepted only while a first row is being entered, since there is otherwise
    // no row to write to.
    if (!m_list.isActive() || (m_list.isEmpty() && !m_list.isEditing()))
        return;
    core::data::TableDataset &products = diagOf(m_context).nxVyrobky;
    if (!m_screens.open(u"TfrmVyrobky"_s, m_list[u"KodVyr"_s].asString()))
        return;
    // The edit starts only after a choice is made, so closing the picker without one leaves the
    // row untouched.
    if (!m_list.isEditing())
        m_list.edit();
    m_list[u"KodVyr"_s] = products[u"KodVyr"_s].value();
    // The product-tool pairs keep the product's group and changeover type.
    for (const QString &copied : {u"SkupinaV"_s, u"TypPrestavby"_s})
        if (m_list.findField(copied) && &m_list == &diagOf(m_context).nxVyrNastroj)
            m_list[copied] = products[copied].value();
}

// Serves both the tool and the machine column; the field decides the caption and the condition.
// Nothing happens when the picker screen is not registered.
void AssignmentList::pickMachine(const QString &field)
{
    if (!m_list.isActive() || (m_list.isEmpty() && !m_list.isEditing())
        || !m_screens.contains(core::requests::machinePickerName))
        return;
    core::requests::MachinePickerRequest request;
    const bool tool = field == u"EvcNastroj"_s;
    request.caption = tool ? tr("Výběr nástroje") : tr("Výběr stroje");
    // Tools and machines share one register, so EvcNastroj offers the rows with JeNastroj true and
    // EvcStroj those with false.
    request.condition = tool ? u"JeNastroj = true"_s : u"JeNastroj = false"_s;
    request.position = m_list[field].asString();
    QStringList chosen;
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
        return;
    const QString number = core::requests::MachinePickerAnswer::fromList(chosen).current;
    // An accepted picker can still answer without a number; the old value then stays.
    if (number.isEmpty())
        return;
    if (!m_list.isEditing())
        m_list.edit();
    m_list[field] = number;
}

namespace {

// The list read only without the plan right, as it was again
// once it closes.
template<typename List, typename Make>
core::Screen assignmentScreen(const QString &formName, const QString &menuItem,
                              core::AppContext &context, Make make)
{
    // The opener runs at each opening and holds its own copy of make, but only a reference to the
    // context, which must therefore outlive the registered screen.
    return {formName,
            core::ScreenKind::CodeList,
            menuItem,
            [&context, make](const core::ScreenCall &call) -> QWidget * {
                core::data::TableDataset &list = make.dataset(context);
                // Read before the lock below, so that closing restores the earlier state and does
                // not simply unlock the list.
                const bool wasReadOnly = list.isReadOnly();
                // A list already in edit keeps its state, and in that case the right is not asked
                // for at all.
                if (!list.isEditing() && !mayEditPlan(context))
                    list.setReadOnly(true);
                List *made = make.list(call.owner);
                made->setOpenedFromMenu(call.fromMenu);
                // A failure while narrowing is shown to the user, and the dialog still opens.
                if (!call.argument.isEmpty())
                    core::data::runShowingErrors(&context.prompt, [&] {
                        made->narrow(AssignmentList::Request::fromArgument(call.argument));
                    });
                // The list is the receiver, so the handler is dropped if the list is destroyed
                // before the dialog.
                QObject::connect(made, &QObject::destroyed, &list, [&list, wasReadOnly] {
                    // A list that is still in edit at this point is left as it is.
                    if (!list.isEditing())
                        list.setReadOnly(wasReadOnly);
                });
                return made;
            },
            {}};
}

} // namespace

void registerAssignmentLists(core::ScreenRegistry &screens, core::AppContext &context)
{
    // Describes a two-way list for assignmentScreen(), which needs a dataset() and a list() from
    // it. The table is held as a function, so the dataset is looked up when the screen opens and
    // not at registration.
    struct Pairs
    {
        core::AppContext &context;
        const core::ScreenRegistry &screens;
        core::data::TableDataset &(*table)(core::modules::TDMdiag &);
        const ui::forms::CodeListDialog::Definition *definition;
        core::data::TableDataset &dataset(core::AppContext &c) const { return table(diagOf(c)); }
        AssignmentList *list(QWidget *owner) const
        {
            return new AssignmentList(context, screens, table(diagOf(context)), *definition, owner);
        }
    };
    screens.add(assignmentScreen<AssignmentList>(
        u"TfrmVyrNastroj"_s, u"VyrNastroj1"_s, context,
        Pairs{context, screens,
              [](core::modules::TDMdiag &dm) -> core::data::TableDataset & {
                  return dm.nxVyrNastroj;
              },
              &AssignmentList::productTools}));
    screens.add(assignmentScreen<AssignmentList>(
        u"TfrmNastrStroj"_s, u"NastrStroj1"_s, context,
        Pairs{context, screens,
              [](core::modules::TDMdiag &dm) -> core::data::TableDataset & {
                  return dm.nxNastrStroj;
              },
              &AssignmentList::toolMachines}));
    // Offers the same two functions as Pairs, but its dataset is fixed and it creates the
    // three-way dialog, which needs no definition passed in.
    struct Triples
    {
        core::AppContext &context;
        const core::ScreenRegistry &screens;
        core::data::TableDataset &dataset(core::AppContext &c) const
        {
            return diagOf(c).nxVyrNastrojStr;
        }
        TfrmVyrNastrojStr *list(QWidget *owner) const
        {
            return new TfrmVyrNastrojStr(context, screens, owner);
        }
    };
    screens.add(assignmentScreen<TfrmVyrNastrojStr>(TfrmVyrNastrojStr::name, u"VyrNastrojStr1"_s,
                                                    context, Triples{context, screens}));
}

} // namespace machines
