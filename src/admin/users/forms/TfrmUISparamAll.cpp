/*
 * Builds and runs a dialog over one AllUsersParameters object: its users dataset feeds the grid,
 * the locate edit, the title sort and the filter buttons, while its parameters dataset and rules
 * feed the tabs and the second navigator. The ticked rows become the targets of a copy, and the
 * context menus start the copying and marking. Operations on the parameters go through run() or,
 * where the outcome matters, straight through runShowingErrors(), so a failure is shown at the
 * prompt. Closing passes through done(), which has to close the parameters before the dialog may
 * go.
 */
#include "admin/users/forms/TfrmUISparamAll.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/users/RowFinder.h"

#include "admin/users/forms/RowFindDialog.h"
#include "admin/users/forms/UserParamTabs.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/kit/ListFilter.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/filters/ListFilter.h"
#include "core/app/AppContext.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TfrmUISparamAll::TfrmUISparamAll(std::unique_ptr<AllUsersParameters> parameters,
                                 core::data::DataModules &modules,
                                 const core::ScreenRegistry &screens, core::AppContext &context,
                                 QWidget *parent)
    : QDialog(parent)
    , m_parameters(std::move(parameters))
    , m_screens(screens)
    , m_prompt(context.prompt)
{
    core::Prompt &prompt = context.prompt;
    setObjectName(u"TfrmUISparamAll"_s);
    setWindowTitle(tr("Uživatelské parametry"));
    auto *layout = new QVBoxLayout(this);
    // The users, their tools and the tabs sit on one widget so that markLikeCurrent() can disable
    // them in a single call.
    m_body = new QWidget(this);
    layout->addWidget(m_body, 1);
    auto *columns = new QHBoxLayout(m_body);

    auto *left = new QVBoxLayout;
    columns->addLayout(left, 2);
    m_grid = new ui::forms::DatasetGrid(m_parameters->users(), prompt, m_body);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    // QT_TR_NOOP only marks the titles for extraction and leaves them untranslated, so the name of
    // their translation context is passed along.
    m_grid->setColumns({{u"KODUIS"_s, QT_TR_NOOP("Kód"), 6},
                        {u"CELEJMENO"_s, QT_TR_NOOP("Celé jméno"), 24},
                        {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 12}},
                       "admin::users::TfrmUISparamAll");
    // The ticks are what selectedUsers() collects for copying; they are separate from the current
    // row.
    m_grid->setTickable(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy Qt emits customContextMenuRequested instead of handling the event itself;
    // without it usersMenu() would not be called.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TfrmUISparamAll::usersMenu);
    left->addWidget(m_grid, 1);

    auto *marks = new QHBoxLayout;
    auto *all = new QPushButton(tr("Označit vše"), m_body);
    auto *none = new QPushButton(tr("Odznačit vše"), m_body);
    connect(all, &QPushButton::clicked, m_grid, &ui::forms::DatasetGrid::SelectAllClick);
    connect(none, &QPushButton::clicked, m_grid, &ui::forms::DatasetGrid::UnSelectAllClick);
    marks->addWidget(all);
    marks->addWidget(none);
    left->addLayout(marks);
    auto *navigator = new ui::forms::DatasetNavigator(m_parameters->users(), prompt, m_body);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    left->addWidget(navigator);

    auto *locate = new QHBoxLayout;
    m_finderLabel = new QLabel(tr("Kód"), m_body);
    m_finder = new ui::forms::TDBFinderEdit(m_body);
    m_finder->setObjectName(u"locateEdit"_s);
    locate->addWidget(m_finderLabel);
    locate->addWidget(m_finder, 1);
    // Asks again after each row found and goes on from it.
    auto *find = new QToolButton(m_body);
    find->setObjectName(u"LMDButton15"_s);
    find->setText(tr("Najít"));
    connect(find, &QToolButton::clicked, this, &TfrmUISparamAll::findUsers);
    locate->addWidget(find);
    left->addLayout(locate);
    auto *sort = new ui::forms::TitleSort(*m_grid, m_parameters->users(),
                                          AllUsersParameters::titleSort(), prompt);
    // A title click is followed by typing a value to locate, so it moves the focus. The cell click
    // below leaves the focus alone, as the user is still working in the grid.
    connect(
        sort, &ui::forms::TitleSort::clicked, this,
        [this](const QString &field, const QString &title) { columnChosen(field, title, true); });
    connect(m_grid, &ui::forms::DatasetGrid::cellClicked, this, [this](int position) {
        // Only a position that has a column behind it is used, since the lookup in columns() would
        // otherwise go outside the list.
        if (position >= 0 && position < m_grid->columns().count()) {
            const ui::grid::GridColumn &column = m_grid->columns()[position];
            columnChosen(column.fieldName, column.title, false);
        }
    });

    m_filters = new ui::forms::FilterButtons(
        context, this, {.storedCaption = tr("Otevřít předdefinované filtry")});
    m_filters->setList(m_parameters->users(), m_grid,
                       ui::filters::ListFilter::dataset(m_parameters->users(), prompt),
                       [this] { run([&] { m_parameters->setFilterOff(); }); });
    // The dialog can be absent, so it is checked here and again in applyEntryFilter(). The
    // semicolon-separated names are fields of the users kept out of the filter dialog.
    if (m_filters->dialog())
        m_filters->dialog()->setExcludedFields(u"HESLO;HesloKon;Prihlasen;Od"_s);
    left->addLayout(m_filters->row());

    auto *tabs = new QTabWidget(m_body);
    columns->addWidget(tabs, 5);
    m_tabs = new UserParamTabs(tabs, m_parameters->rules(), UserParamTabs::Mode::AllUsers, modules,
                               screens, prompt);
    auto *rowNavigator =
        new ui::forms::DatasetNavigator(m_parameters->parameters(), prompt, m_body);
    // Unlike the navigator under the grid, this one works on the parameters dataset and adds
    // editing. Inserting and deleting rows are not offered.
    rowNavigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                     Button::Edit, Button::Post, Button::Cancel});
    layout->addWidget(rowNavigator);
    // A braced list in a range-for needs a single element type, hence the cast. The lambda copies
    // the widget and the field name because both end with their round of the loop.
    for (QWidget *source : {static_cast<QWidget *>(m_tabs->inactivity()), m_tabs->reminder()}) {
        const QString field = source == m_tabs->inactivity() ? u"AutoMinim"_s : u"Reminder"_s;
        source->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(source, &QWidget::customContextMenuRequested, this,
                [this, source, field](QPoint at) { copyToAllMenu(source, field, at); });
    }

    // This comes after the filter buttons are made, because it sets their lamp and may run the
    // filter dialog while the constructor is still at work.
    applyEntryFilter();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zpět"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1100, 640);
}

TfrmUISparamAll::~TfrmUISparamAll() = default;

// For operations whose outcome the caller does not need: the success flag of runShowingErrors() is
// dropped. done() calls that function itself because it has to know.
void TfrmUISparamAll::run(const std::function<void()> &operation)
{
    core::data::runShowingErrors(&m_prompt, operation);
}

// accept() and reject() both end here, so OK, the cancel button, Esc and the window's close box
// take the same path. When closing the parameters fails, returning without QDialog::done() leaves
// the dialog open with the user's edit still in reach.
void TfrmUISparamAll::done(int result)
{
    // "Zpět" keeps the changes too.
    if (!core::data::runShowingErrors(&m_prompt, [&] { m_parameters->close(); }))
        return;
    QDialog::done(result);
}

// Repeats dialog and search until the dialog is cancelled, the text is empty or no row is found.
void TfrmUISparamAll::findUsers()
{
    RowFinder finder(m_parameters->users(), {u"KODUIS"_s, u"CELEJMENO"_s, u"JMENOUIS"_s}, m_prompt);
    RowFindDialog dialog(this);
    bool first = true;
    while (dialog.exec() == QDialog::Accepted && !dialog.text().isEmpty()) {
        using Start = RowFinder::Start;
        // Only the first round starts from an end of the list. With matches in rows 3 and 8, First
        // finds 3, AfterCurrent then finds 8 and the third round ends the loop; starting from
        // First each time would find row 3 again and again.
        const Start start = dialog.fromLast() ? (first ? Start::Last : Start::BeforeCurrent)
                                              : (first ? Start::First : Start::AfterCurrent);
        if (!finder.find(dialog.text(), start))
            return;
        first = false;
    }
}

QList<int> TfrmUISparamAll::selectedUsers() const
{
    QList<int> codes;
    // The ticked values come as text. toInt() gives 0 for text that is not a number.
    for (const QString &code : m_grid->tickedValues(u"KODUIS"_s))
        codes.append(code.toInt());
    return codes;
}

// Hands the ticked codes to the parameters together with two callbacks, one that opens a screen
// and one that reports the percentage done.
void TfrmUISparamAll::copyToSelected()
{
    const QList<int> targets = selectedUsers();
    run([&] {
        m_parameters->copyToSelected(
            targets,
            [this] {
                // The screen is optional: it is opened only where the registry has it.
                if (m_screens.contains(u"UlozToolBar"_s))
                    m_screens.open(u"UlozToolBar"_s);
            },
            [this](int percent) { showProgress(QString::number(percent)); });
    });
    // This stands outside run() so that the panel is also hidden after a copy that ended in a
    // shown error.
    showProgress({});
}

void TfrmUISparamAll::showProgress(const QString &percent)
{
    // The main window's progress panel; an empty text hides it.
    if (m_screens.contains(u"ProgressPanel"_s))
        m_screens.open(u"ProgressPanel"_s, percent);
}

// Ticks the users that share the current user's value of the field. Nothing here clears earlier
// ticks, so marking by role and then by group leaves both sets ticked.
void TfrmUISparamAll::markLikeCurrent(const QString &field)
{
    core::services::WaitCursor wait;
    m_body->setEnabled(false);
    run([&] {
        for (const core::data::Bookmark &user : m_parameters->usersLikeCurrent(field))
            m_grid->SelectedRows().select(user);
    });
    // run() comes back after showing an error, so the body is enabled again in that case too.
    m_body->setEnabled(true);
    // The rows were selected through the list of ticks and not by clicks in the view, so a repaint
    // is requested to show them.
    m_grid->viewport()->update();
}

QPushButton *TfrmUISparamAll::filterButton() const
{
    return m_filters->lamp();
}

QPushButton *TfrmUISparamAll::storedFiltersButton() const
{
    return m_filters->storedButton();
}

ui::forms::TnxFilterDialog *TfrmUISparamAll::filterDialog() const
{
    return m_filters->dialog();
}

void TfrmUISparamAll::applyEntryFilter()
{
    using Entry = AllUsersParameters::EntryFilter;
    // Starting from NeedsDate means that an operation that fails before giving an answer is
    // treated like one that still needs a date.
    Entry entry = Entry::NeedsDate;
    run([&] { entry = m_parameters->applyEntryFilter(); });
    bool filtered = entry != Entry::NeedsDate;
    ui::forms::TnxFilterDialog *dialog = m_filters->dialog();
    // The dialog is asked only when the entry filter could not be applied by itself. Without a
    // dialog, or when it is declined, filtered stays false and the lamp is off.
    if (!filtered && dialog && dialog->ExecuteVVtoday())
        filtered = m_filters->filter().take(dialog->result());
    m_filters->setLit(filtered);
}

void TfrmUISparamAll::columnChosen(const QString &fieldName, const QString &title, bool focus)
{
    const core::data::Field *field = m_parameters->users().findField(fieldName);
    // An unknown or calculated column leaves the locate edit and its label on the column chosen
    // before.
    if (!field || field->isCalculated())
        return;
    // The finder gets its data source here and not in the constructor, together with the first
    // usable column.
    m_finder->setDataSource(&m_parameters->users());
    m_finder->setDataField(fieldName);
    m_finderLabel->setText(title);
    if (focus)
        m_finder->setFocus();
}

void TfrmUISparamAll::usersMenu(QPoint at)
{
    QMenu menu;
    QAction *byRole =
        menu.addAction(tr("Označit všechny uživatele typu : ") + m_parameters->currentRoleName());
    QAction *byGroup = menu.addAction(tr("Označit všechny uživatele skupiny : ")
                                      + m_parameters->currentGroupName());
    QAction *copy = menu.addAction(tr("copy"));
    // A scroll area reports the position in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid would shift the menu by the size of the headers. A dismissed
    // menu answers null, which matches none of the actions.
    QAction *chosen = menu.exec(m_grid->viewport()->mapToGlobal(at));
    if (chosen == byRole)
        markLikeCurrent(u"TypUIS"_s);
    else if (chosen == byGroup)
        markLikeCurrent(u"Group"_s);
    else if (chosen == copy)
        copyToSelected();
}

void TfrmUISparamAll::copyToAllMenu(QWidget *source, const QString &field, QPoint at)
{
    QMenu menu;
    QAction *copy = menu.addAction(tr("Copy to all users"));
    // The position belongs to the widget that was clicked, so that widget does the mapping. A
    // dismissed menu gives null and copies nothing.
    if (menu.exec(source->mapToGlobal(at)) == copy)
        run([&] { m_parameters->copyToAll(field); });
}

} // namespace admin::users
