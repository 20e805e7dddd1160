/*
 * Turns a typed request into an editable grid over one schema table. execute() parses the text and
 * looks the name up in the in-memory list of tables, then openTable() builds the dataset, its
 * columns and its navigator as TableEditorPolicy allows. The grid, the navigator and the write
 * guards all refer to the table that m_table owns, so closeTable() detaches them before the table
 * goes. With no table open the grid shows the empty placeholder m_none. Writable tables carry
 * guards that confirm each post and pass posts and deletions to ServiceAudit.
 */
#include "admin/service/forms/TfrmSQLskript.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/service/forms/CurrentActor.h"
#include "admin/service/ServiceAudit.h"
#include "admin/service/TableEditorPolicy.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/data/Abort.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// The table list's row standing first when the editor opens.
constexpr int firstListed = 113;

} // namespace

// Builds the window around two in-memory datasets: m_tables lists the schema, and m_none stands in
// for a table so that the grid and the first navigator have something to bind to.
TfrmSQLskript::TfrmSQLskript(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_tables(std::make_unique<core::data::MemDataset>(u"Query"_s))
    , m_none(std::make_unique<core::data::MemDataset>(u"Table"_s))
{
    setObjectName(u"TfrmSQLskript"_s);
    setWindowTitle(u"Table editor"_s);
    setMinimumSize(900, 480);
    new ui::forms::WindowPlacement(*this, context.registry);

    core::data::MemDataset &tables = *m_tables;
    tables.declareField(u"TABLE_NAME"_s, core::schema::FieldType::WideString, 40);
    tables.declareField(u"TABLE_INDEX"_s, core::schema::FieldType::Integer);
    tables.open();
    int index = 0;
    for (const core::schema::TableDef &table : core::schema::allTables()) {
        tables.append();
        tables[u"TABLE_NAME"_s].setValue(table.name);
        // Numbers start at 1, because the counter is raised before it is stored, and follow the
        // order of allTables().
        tables[u"TABLE_INDEX"_s].setValue(++index);
        tables.post();
    }
    // Set only after the rows are in, since the loop above has to append and post.
    tables.setReadOnly(true);
    tables.locate(u"TABLE_INDEX"_s, {firstListed});
    m_none->declareField(u"Pole"_s, core::schema::FieldType::WideString, 10);
    m_none->open();

    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    m_list = new ui::forms::DatasetGrid(tables, context.prompt, this);
    m_list->setObjectName(u"SMDBGrid3"_s);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int indexColumn = tables.field(u"TABLE_INDEX"_s).index();
    m_list->setCellStyle([indexColumn](int, int column, int role) -> QVariant {
        return role == Qt::BackgroundRole && column == indexColumn ? QVariant(QColor(Qt::yellow))
                                                                   : QVariant();
    });
    // The list only displays: a table is chosen through the request text, and execute() moves the
    // list's current row to it.
    m_list->setEnabled(false);
    left->addWidget(m_list, 1);
    columns->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    // Kept as a member because openTable() puts each new navigator into this layout.
    m_right = right;
    auto *label = new QLabel(u"Table select"_s, this);
    label->setObjectName(u"Label1"_s);
    right->addWidget(label);
    m_request = new QPlainTextEdit(u"select * from table"_s, this);
    m_request->setObjectName(u"RichEdit1"_s);
    m_request->setMaximumHeight(60);
    right->addWidget(m_request);
    auto *buttons = new QHBoxLayout;
    m_execute = new QPushButton(u"EXECUTE"_s, this);
    m_execute->setObjectName(u"Button1"_s);
    connect(m_execute, &QPushButton::clicked, this, &TfrmSQLskript::execute);
    buttons->addWidget(m_execute);
    auto *paste = new QPushButton(u"Paste from clipboard"_s, this);
    paste->setObjectName(u"btnPaste"_s);
    connect(paste, &QPushButton::clicked, this,
            [this] { m_request->setPlainText(QApplication::clipboard()->text()); });
    buttons->addWidget(paste);
    m_filters = new ui::forms::FilterButtons(context, this,
                                             {.lamp = u"btnFiltr"_s, .stored = u"btnFastFiltr"_s});
    buttons->addLayout(m_filters->row());
    m_find = new QPushButton(tr("Najít"), this);
    m_find->setObjectName(u"btnFind"_s);
    connect(m_find, &QPushButton::clicked, this, &TfrmSQLskript::findInTable);
    buttons->addWidget(m_find);
    buttons->addStretch();
    right->addLayout(buttons);
    m_caption = new QLabel(u" Table"_s, this);
    m_caption->setObjectName(u"lblTable"_s);
    right->addWidget(m_caption);
    m_grid = new ui::forms::DatasetGrid(*m_none, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    // The user's layout first, so that the columns chosen here win over it.
    m_grid->restoreUserLayout();
    // Rows come and go through the navigator only, which Param's lacks.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    auto *select = new QAction(u"Select Field"_s, m_grid);
    select->setObjectName(u"SelectField"_s);
    m_grid->popupMenu()->addAction(select);
    connect(select, &QAction::triggered, this, &TfrmSQLskript::selectField);
    // Visibility is worked out each time the menu opens, as tables change during the life of the
    // one grid.
    connect(m_grid->popupMenu(), &QMenu::aboutToShow, this,
            [this, select] { select->setVisible(m_table && m_grid->dataset().fieldCount() > 1); });
    right->addWidget(m_grid, 1);
    m_navigator = std::make_unique<ui::forms::DatasetNavigator>(*m_none, context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    right->addWidget(m_navigator.get());
    columns->addLayout(right, 3);
    // Nothing to search or filter until openTable() enables these again. Either filter button may
    // be null, hence the check.
    for (QWidget *button :
         std::initializer_list<QWidget *>{m_filters->lamp(), m_filters->storedButton(), m_find})
        if (button)
            button->setEnabled(false);
}

// The grid is a child widget that the base class destroys after the members. Member destruction
// alone would free the table while the grid is still bound to it, so it is closed here first.
TfrmSQLskript::~TfrmSQLskript()
{
    closeTable();
}

void TfrmSQLskript::execute()
{
    core::services::WaitCursor wait;
    const std::optional<TableEditorPolicy::Request> request =
        TableEditorPolicy::parse(m_request->toPlainText());
    // A text that does not parse changes nothing: the table opened before stays open.
    if (request) {
        for (QWidget *button :
             std::initializer_list<QWidget *>{m_filters->lamp(), m_filters->storedButton(), m_find})
            if (button)
                button->setEnabled(false);
        // Locating ignores case, and openTable() then gets the name as the list spells it, not as
        // it was typed.
        if (m_tables->locate(u"TABLE_NAME"_s, {request->table}, {.caseInsensitive = true})) {
            core::data::runShowingErrors(&m_context.prompt, [&] {
                openTable(m_tables->field(u"TABLE_NAME"_s).asString(), request->field);
            });
        }
    }
    wait.restore();
}

void TfrmSQLskript::openTable(const QString &name, const QString &field)
{
    // Closing comes before the lookup, so a name the policy does not find leaves the placeholder
    // in the grid.
    closeTable();
    const core::schema::TableDef *def = TableEditorPolicy::find(name);
    if (!def)
        return;
    auto table = std::make_unique<core::data::TableDataset>(m_context.connection, *def, u"Table"_s);
    const QString index = TableEditorPolicy::indexFor(*def);
    if (!index.isEmpty())
        table->setIndexName(index);
    // Two lists come out of one pass: read holds each field that is not hidden, shown the columns
    // for the grid. With fields A, B and C where B is hidden, a request for "c" gives read A;C and
    // shown C. An empty field name shows both A and C.
    QStringList read;
    std::vector<ui::kit::ListColumn> shown;
    bool hidesSome = false;
    for (const core::schema::FieldDef &f : def->fields) {
        if (TableEditorPolicy::isHiddenField(def->name, f.name)) {
            hidesSome = true;
            continue;
        }
        read.append(f.name);
        if (field.isEmpty() || f.name.compare(field, Qt::CaseInsensitive) == 0)
            shown.push_back({.field = f.name});
    }
    const bool shownOnly = TableEditorPolicy::isReadOnly(def->name);
    // A credential is not even read where the table is only shown; Param
    // stays editable and hides its one.
    if (hidesSome && shownOnly)
        table->setReadFields(read.join(u';'));
    // A table that is only shown refuses writes in the dataset itself, so it needs no guards.
    table->setReadOnly(shownOnly);
    if (!shownOnly)
        guardWrites(*table);
    table->open();
    m_grid->setDataset(table.get());
    m_grid->setColumns(shown, "admin::service::TfrmSQLskript");
    // The new navigator is built before the old one is destroyed by the assignment. On the first
    // opening the old one is that of m_none, because closeTable() returned early.
    m_navigator = std::make_unique<ui::forms::DatasetNavigator>(*table, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    // Insert and Delete are left out where the policy does not offer them; the other buttons stay
    // for any table.
    std::vector<Button> buttons;
    for (const Button button : ui::kit::NavigatorActions::allButtons)
        if (TableEditorPolicy::offersInsertDelete(def->name)
            || (button != Button::Insert && button != Button::Delete))
            buttons.push_back(button);
    m_navigator->setVisibleButtons(buttons);
    // Deletions get their question here, since the question in guardWrites() covers posts only.
    m_navigator->setDeleteAsked(true);
    // Placed by the grid's position so that it lands directly below it. A widget created after its
    // window is visible starts hidden, hence the explicit show().
    m_right->insertWidget(m_right->indexOf(m_grid) + 1, m_navigator.get());
    m_navigator->show();
    // Only ownership moves. The object keeps its address, so the pointers already given to the
    // grid and the navigator stay valid.
    m_table = std::move(table);
    m_filters->setList(*m_table, m_grid);
    m_caption->setText(u" Table "_s + def->name);
    // A request for one field puts the cursor on that field in the first row.
    if (!field.isEmpty() && !shown.empty())
        m_grid->setCurrentIndex(m_grid->model()->index(0, m_grid->columnOf(shown.front().field)));
    for (QWidget *button :
         std::initializer_list<QWidget *>{m_filters->lamp(), m_filters->storedButton(), m_find})
        if (button)
            button->setEnabled(true);
}

// Does nothing when no table is open, so both openTable() and the destructor can call it
// unconditionally. Otherwise the order matters: the grid goes back to m_none, the navigator and
// the guards are dropped, and the table they refer to is freed last. m_navigator stays null until
// the next opening.
void TfrmSQLskript::closeTable()
{
    if (!m_table)
        return;
    m_grid->setDataset(m_none.get());
    m_navigator.reset();
    m_guards.clear();
    m_table.reset();
    m_caption->setText(u" Table"_s);
}

// Attaches the listeners around posts and deletions. Their subscriptions live in m_guards until
// closeTable() clears them. The "before" listeners store the row text in members and the "after"
// listeners write it to the record.
void TfrmSQLskript::guardWrites(core::data::TableDataset &table)
{
    const QString name = table.table().name;
    m_guards.push_back(table.events.beforePost.attach([this](core::data::Dataset &row) {
        if (m_context.prompt.ask(u"Are you sure?"_s, core::Prompt::Buttons::YesNoDefaultNo,
                                 core::Prompt::Icon::Warning)
            != core::Prompt::Answer::Yes) {
            // Any answer but Yes discards the edit, and the exception then keeps the post from
            // going on.
            row.cancel();
            throw core::data::Abort();
        }
        // The old values must be taken before the post, while they still differ from the new ones.
        // An inserted row has none, so its record has an empty line under "Old:" and the values
        // under "New:".
        m_oldRow = row.state() == core::data::Dataset::State::Insert
            ? QString()
            : TableEditorPolicy::rowText(row, true);
    }));
    m_guards.push_back(table.events.afterPost.attach([this, name](core::data::Dataset &row) {
        ServiceAudit::record(
            m_context.connection, currentActor(m_context), ServiceAudit::tablePost, name,
            u"Old:\n"_s + m_oldRow + u"\nNew:\n"_s + TableEditorPolicy::rowText(row, false), 1);
    }));
    // Afterwards the removed row is no longer there to read, so its text is taken now.
    m_guards.push_back(table.events.beforeDelete.attach([this](core::data::Dataset &row) {
        m_removedRow = TableEditorPolicy::rowText(row, false);
    }));
    m_guards.push_back(table.events.afterDelete.attach([this, name](core::data::Dataset &) {
        ServiceAudit::record(m_context.connection, currentActor(m_context),
                             ServiceAudit::tableDelete, name, u"Old:\n"_s + m_removedRow, 1);
    }));
}

// Highlights one column of the open table in yellow. Cancelling the input keeps the earlier
// highlight.
void TfrmSQLskript::selectField()
{
    if (!m_table)
        return;
    const std::optional<QString> input = m_context.prompt.input(u"Select"_s, u"Field"_s);
    if (!input)
        return;
    const QString wanted = input->trimmed();
    // -1 stands for a name the table does not have. The new cell style then colours nothing, which
    // also clears an earlier highlight before the message appears.
    const int column = m_table->findField(wanted) ? m_table->findField(wanted)->index() : -1;
    m_selected = column >= 0 ? m_table->fieldAt(column).name() : QString();
    m_grid->setCellStyle([column](int, int at, int role) -> QVariant {
        return role == Qt::BackgroundRole && at == column && column >= 0
            ? QVariant(QColor(Qt::yellow))
            : QVariant();
    });
    // A changed style callback does not alter the data, so the repaint is requested explicitly.
    m_grid->viewport()->update();
    if (column < 0)
        m_context.prompt.message(u"Field \""_s + *input + u"\" not found!"_s);
}

// Searches the grid for values that begin with the text, and does nothing while no table is open.
void TfrmSQLskript::findInTable()
{
    if (m_table)
        ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this,
                                       ui::kit::GridFind::Match::Start);
}

} // namespace admin::service
