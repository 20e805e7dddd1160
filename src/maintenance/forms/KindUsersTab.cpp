/*
 * Lists the users attached to the current maintenance kind, over one of two tables with the same
 * layout, chosen at construction. The tab owns its cursor and links it to the shared kinds
 * dataset, opening it in showEvent() and closing it in hideEvent(). Picking a user goes through a
 * separate screen that leaves its result in the context's shellValues, from where chooseUser()
 * writes it into the row. Database errors while opening, choosing and posting are shown through
 * the context's prompt.
 */
#include "maintenance/forms/KindUsersTab.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "maintenance/forms/KindNameHeader.h"
#include "maintenance/forms/KindsData.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

// The List value decides the table, object names and labels; the columns and behaviour are common
// to both variants. The cursor is prepared here but not opened.
KindUsersTab::KindUsersTab(core::AppContext &context, const core::ScreenRegistry &screens,
                           List list, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    const bool rights = list == List::Rights;
    setObjectName(rights ? u"tsPravo"_s : u"tsSpravci"_s);
    core::modules::TDM &dm = kindsModule(context);
    m_users = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(rights ? u"DrUdrRights"_s : u"DrUdrAdmin"_s),
        rights ? u"tblDrUdrRights"_s : u"tblDrUdrAdmin"_s);
    m_users->setIndexFieldNames(u"IDprof"_s);
    // Ties IDprof to the kind's Nazev, so the list holds the users of the kind that is current in
    // fftStupneUdrzby.
    m_users->setMaster(&dm.fftStupneUdrzby, u"Nazev"_s);
    m_users->addCalculatedField(u"JmenoLookUp"_s, core::data::FieldType::String, 15);
    core::db::Connection &connection = context.connection;
    // Runs one query for each row calculated. A code with no match in Uis yields an empty name;
    // longer names are cut to the 15 characters the field was declared with.
    m_users->events.onCalcFields += [&connection](core::data::Dataset &row) {
        row[u"JmenoLookUp"_s] =
            connection
                .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {row[u"KODUIS"_s].value()})
                .toString()
                .left(15);
    };

    auto *column = new QVBoxLayout(this);
    m_kind = addKindNameHeader(this, column);
    column->addWidget(new QLabel(rights ? tr(" Uživatelé s právy")
                                        : tr(" Uživatelé s právem odemykat a měnit údržbu"),
                                 this));
    auto *grid = new ui::forms::DatasetGrid(*m_users, context.prompt, this);
    grid->setObjectName(rights ? u"dbgPravo"_s : u"dbgSpravci"_s);
    grid->setColumns(
        {{u"KODUIS"_s, QT_TR_NOOP("Kód"), 6}, {u"JmenoLookUp"_s, QT_TR_NOOP("Jméno"), 15}},
        "maintenance::forms::KindUsersTab");
    if (const int code = grid->columns().indexOfField(u"KODUIS"_s); code >= 0)
        grid->columns()[code].ellipsisButton = true;
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, grid](int position) {
        const ui::grid::GridColumn *clicked = grid->columnAt(position);
        if (clicked && clicked->fieldName.compare(u"KODUIS"_s, Qt::CaseInsensitive) == 0)
            chooseUser();
    });
    column->addWidget(grid, 1);
    column->addWidget(new ui::forms::DatasetNavigator(*m_users, context.prompt, this));
    column->addWidget(new QLabel(
        rights ? tr("Pokud není zadán žádný uživatel, mají k dané údržbě právo všichni uživatelé")
               : tr("Admin má automatické právo!"),
        this));
}

// Members are destroyed before the QWidget base deletes its children, so without this the grid and
// navigator would outlive m_users.
KindUsersTab::~KindUsersTab()
{
    // The grid reads the tab's own cursor while it goes (its layout is saved,
    // its filter bar reset): the children go before the cursor does.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

// Needs the open cursor, so it does nothing unless the tab's list is active.
void KindUsersTab::chooseUser()
{
    if (!m_users->isActive())
        return;
    // A first row being inserted may leave the dataset empty yet editing; its code is still read.
    // With no row at all the picker opens without a user.
    const bool onRow = !m_users->isEmpty() || m_users->isEditing();
    const QString current = onRow ? m_users->field(u"KODUIS"_s).asString() : QString();
    if (!m_screens.open(u"TfrmVyberUIS"_s, current))
        return;
    // The picker returns its choice through this shared value, and 0 means no user was chosen.
    const int chosen = m_context.shellValues.VybranyKodUIS;
    if (chosen == 0)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Three cases: an empty list gets a new row, an existing row is put into edit, and a row
        // already being edited or inserted is used as it is.
        if (m_users->isEmpty() && !m_users->isEditing())
            m_users->append();
        else if (!m_users->isEditing())
            m_users->edit();
        m_users->field(u"KODUIS"_s) = QVariant(chosen);
        m_users->post();
    });
}

void KindUsersTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The kind may have changed while the tab was hidden, so its name is read again at every
    // showing.
    m_kind->setText(kindsModule(m_context).fftStupneUdrzby[u"Nazev"_s].asString());
    core::data::runShowingErrors(&m_context.prompt, [this] { m_users->open(); });
}

void KindUsersTab::hideEvent(QHideEvent *event)
{
    // Posting has to come before close(), while the edited row still exists in the open cursor.
    if (m_users->isEditing())
        core::data::runShowingErrors(&m_context.prompt, [this] { m_users->post(); });
    m_users->close();
    QWidget::hideEvent(event);
}

} // namespace maintenance::forms
