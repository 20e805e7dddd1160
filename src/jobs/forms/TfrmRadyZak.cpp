/*
 * Edits job series in an upper grid, the description of a series in a memo and its users in a
 * lower grid. Both grids work directly on datasets of the shared TDMzak module, so a pending edit
 * would outlast the dialog. For that reason OK posts what is being edited and stays open on
 * failure, while closing cancels it. The two lookup columns read from lists of the dialog's own.
 * Formula and user are changed through other screens, reached by the buttons in the cells.
 */
#include "jobs/forms/TfrmRadyZak.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMzak.h"
#include "jobs/SeriesUserCopy.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/kit/FieldEditorSpec.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/data/TableDataset.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/UserChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

// Returns the module of the application context, so each method of the dialog works on the same
// datasets and the same current rows.
core::modules::TDMzak &jobsModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMzak>();
}

// Moves the grid into a new box and puts a navigator for the same dataset below it. The box takes
// over the grid as its child, whatever parent it was created with; the caller places the box.
QWidget *withNavigator(ui::forms::DatasetGrid *grid, core::data::Dataset &dataset,
                       core::AppContext &context, const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    grid->setParent(box);
    layout->addWidget(grid);
    auto *navigator = new ui::forms::DatasetNavigator(dataset, context.prompt, box);
    navigator->setObjectName(name);
    layout->addWidget(navigator);
    return box;
}

} // namespace

TfrmRadyZak::TfrmRadyZak(core::AppContext &context, const core::ScreenRegistry &screens,
                         QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmRadyZak"_s);
    setWindowTitle(tr("Řady zakázek"));
    core::modules::TDMzak &dm = jobsModule(context);
    // The datasets may already be open for another user of the module; those are left as they are,
    // and only closed ones are opened.
    core::data::runShowingErrors(&context.prompt, [&dm] {
        for (core::data::TableDataset *dataset : {&dm.fftRadyZak, &dm.fftUisRadyZak})
            if (!dataset->isActive())
                dataset->open();
    });
    auto *layout = new QVBoxLayout(this);
    auto *split = new QSplitter(Qt::Vertical, this);

    m_series = new ui::forms::DatasetGrid(dm.fftRadyZak, context.prompt, this);
    m_series->setObjectName(u"SMDBGrid1"_s);
    m_series->setColumns(
        {{u"ID"_s, nullptr, 6},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Název"), 30},
         {u"Vzorec"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Vzorec pro číslování řady"),
          20},
         {u"Stredisko"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Středisko"), 10},
         {u"MaxKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Max Kč"), 12},
         {u"IDcisRady"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Vazba na číslovací řadu"),
          8},
         {u"DalsiIntCis"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Další interní č."), 8}},
        "jobs::forms::TfrmRadyZak");
    // indexOfField gives a negative number for a column the grid does not have, hence the test
    // before each access.
    for (const QString &field : {u"ID"_s, u"Vzorec"_s, u"DalsiIntCis"_s})
        if (const int index = m_series->columns().indexOfField(field); index >= 0)
            m_series->columns()[index].readOnly = true;
    // The formula cannot be typed into its cell; the button in the cell leads to editFormula
    // instead.
    if (const int index = m_series->columns().indexOfField(u"Vzorec"_s); index >= 0)
        m_series->columns()[index].ellipsisButton = true;
    connect(m_series, &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmRadyZak::editFormula);
    // Turns one column of the series grid into a lookup. The key parameter names the list field
    // matched with the stored value, and Nazev is what the user sees. The list goes into a member
    // passed by reference because the delegate works on it long after this lambda has returned.
    // The table name must exist in the schema, as the search result is dereferenced at once.
    const auto combo = [this, &context](std::unique_ptr<core::data::TableDataset> &list,
                                        const QString &table, const QString &field,
                                        const QString &key) {
        list = std::make_unique<core::data::TableDataset>(context.connection,
                                                          *core::schema::findTable(table));
        list->setReadOnly(true);
        // Each list has its own error handling: if one cannot be read, the error is shown and the
        // rest of the dialog is still built.
        core::data::runShowingErrors(&context.prompt, [&list] { list->open(); });
        core::data::TableDataset &series = jobsModule(context).fftRadyZak;
        auto *delegate = new ui::forms::LookupDelegate(ui::kit::FieldEditorSpec::of(series[field]),
                                                       *list, key, u"Nazev"_s, m_series);
        // The name is built from the field, for example "cbStredisko".
        delegate->setObjectName(u"cb"_s + field);
        if (const int column = m_series->columnOf(field); column >= 0)
            m_series->setItemDelegateForColumn(column, delegate);
    };
    // The cost centre is stored by its Kod, the linked series by its ID.
    combo(m_centres, u"NaklStrediska"_s, u"Stredisko"_s, u"Kod"_s);
    // This list is a dataset separate from fftRadyZak, so moving through it does not move the
    // current row of the series grid.
    combo(m_linkable, u"RadyZak"_s, u"IDcisRady"_s, u"ID"_s);
    split->addWidget(withNavigator(m_series, dm.fftRadyZak, context, u"DBNavigator1"_s, split));

    // Bound to a field of the same dataset as the upper grid, so the text belongs to the series
    // selected there.
    auto *description =
        new ui::forms::FieldEditor(dm.fftRadyZak[u"Popis"_s], context.prompt, split);
    description->setObjectName(u"DBMemo1"_s);
    split->addWidget(description);

    m_users = new ui::forms::DatasetGrid(dm.fftUisRadyZak, context.prompt, this);
    m_users->setObjectName(u"SMDBGrid2"_s);
    m_users->setColumns(
        {{u"Uzivatel"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Uživatel"), 8},
         {u"JmenoUisLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Jméno uživatele"),
          30},
         {u"JeVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRadyZak", "Může vystavovat?"), 8}},
        "jobs::forms::TfrmRadyZak");
    // The button in this cell calls chooseUser, which writes the chosen user into the same field.
    if (const int index = m_users->columns().indexOfField(u"Uzivatel"_s); index >= 0)
        m_users->columns()[index].ellipsisButton = true;
    connect(m_users, &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmRadyZak::chooseUser);
    split->addWidget(withNavigator(m_users, dm.fftUisRadyZak, context, u"DBNavigator2"_s, split));
    layout->addWidget(split);

    auto *row = new QHBoxLayout;
    auto *copy = new QPushButton(tr("Kopie z jiné řady"), this);
    copy->setObjectName(u"LMDButton49"_s);
    copy->setToolTip(tr("Zkopíruje uživatelé řady z jiné řady"));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    row->addWidget(copy);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(close);
    layout->addLayout(row);
    connect(copy, &QPushButton::clicked, this, &TfrmRadyZak::copyUsers);
    connect(ok, &QPushButton::clicked, this, &TfrmRadyZak::accept);
    connect(close, &QPushButton::clicked, this, &TfrmRadyZak::reject);
    resize(760, 620);
}

TfrmRadyZak::~TfrmRadyZak() = default;

// A pending edit is posted first, so the formula screen starts from a stored series. If the post
// fails, the error is shown and the screen is not opened. The emptiness test comes after the post,
// so a first series still being entered is stored before it is counted.
void TfrmRadyZak::editFormula()
{
    core::data::TableDataset &series = jobsModule(m_context).fftRadyZak;
    if (!core::data::runShowingErrors(&m_context.prompt, [&series] {
            if (series.isEditing())
                series.post();
        }))
        return;
    if (series.isEmpty())
        return;
    m_screens.open(u"TfrmVzorecCisZak"_s);
}

// Does nothing while there is no series, since a user row is entered for the current one.
void TfrmRadyZak::chooseUser()
{
    // The row stays in edit; the user posts it.
    if (!jobsModule(m_context).fftRadyZak.isEmpty())
        ui::forms::chooseUserInto(m_screens, m_context, jobsModule(m_context).fftUisRadyZak,
                                  u"Uzivatel"_s);
}

// The copy works on the shared module and may ask through the prompt; the helper object lives only
// for this one run.
void TfrmRadyZak::copyUsers()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        SeriesUserCopy(jobsModule(m_context), m_context.prompt).run();
    });
}

// Posts a pending user row before the series. The first failing post ends the loop, the error is
// shown, and the dialog stays open with the edit still there to correct. With nothing in edit it
// closes at once.
void TfrmRadyZak::accept()
{
    core::modules::TDMzak &dm = jobsModule(m_context);
    if (!core::data::runShowingErrors(&m_context.prompt, [&dm] {
            for (core::data::TableDataset *dataset : {&dm.fftUisRadyZak, &dm.fftRadyZak})
                if (dataset->isEditing())
                    dataset->post();
        }))
        return;
    QDialog::accept();
}

// Escape and the window's close button arrive here as well, since QDialog routes them through
// reject. Only rows still in edit are cancelled; rows posted earlier stay stored.
void TfrmRadyZak::reject()
{
    // A pending edit is not left in the shared series.
    core::modules::TDMzak &dm = jobsModule(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&dm] {
        for (core::data::TableDataset *dataset : {&dm.fftUisRadyZak, &dm.fftRadyZak})
            if (dataset->isEditing())
                dataset->cancel();
    });
    // Runs whatever the outcome above, so an error while cancelling is shown but does not keep the
    // dialog open.
    QDialog::reject();
}

} // namespace jobs::forms
