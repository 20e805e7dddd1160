/*
 * Shows the register of menu rights as a grid beside a working copy of the main menu, both
 * following one dataset, m_rows. Moving to a row of another user rebuilds the menu copy with that
 * user's rights; hovering over an item of the copy moves the grid to its row. A double click
 * toggles the current right, and the template boxes copy one user's rights to another through
 * m_register. m_shownUser remembers whose menu is on display, and m_refreshing stops the rebuild
 * from starting itself again.
 */
#include "admin/users/forms/TfrmEvidMenuRights.h"

#include "admin/users/RowFinder.h"
#include "admin/users/forms/MenuRightsPrint.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

// The order matters: the dataset must be open before the grid and tools bind to it, the menu bar
// must exist before its copy is built, and the template boxes before they are filled. The refresh
// comes last because it needs the menu actions and the user label.
TfrmEvidMenuRights::TfrmEvidMenuRights(core::AppContext &context,
                                       reporting::ReportingServices *prints, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_register(context.connection, context.prompt)
{
    setObjectName(u"TfrmEvidMenuRights"_s);
    setWindowTitle(tr("Evidence práv k menu"));
    resize(1000, 600);
    // Without print services m_printing stays null, and buildTools() disables the print button on
    // that.
    if (prints)
        m_printing = std::make_unique<MenuRightsPrint>(*prints);
    openRows();

    auto *layout = new QVBoxLayout(this);
    m_bar = new QMenuBar(this);
    // Keeps the copy inside the dialog on platforms that would move a menu bar to the top of the
    // screen.
    m_bar->setNativeMenuBar(false);
    layout->setMenuBar(m_bar);
    buildMenuCopy();

    m_userLabel = new QLabel(this);
    m_userLabel->setObjectName(u"lblUIS"_s);
    m_userLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_userLabel->setStyleSheet(u"background: yellow"_s);
    layout->addWidget(m_userLabel);
    buildGrid();
    layout->addWidget(m_grid, 1);
    layout->addLayout(buildTools());
    layout->addWidget(buildTemplateCopy());
    fillTemplates();
    layout->addLayout(buildBottomButtons());

    refreshMenuCopy();
}

void TfrmEvidMenuRights::openRows()
{
    m_rows = std::make_unique<core::data::TableDataset>(
        m_context.connection, *core::schema::findTable(u"MenuRights"_s), u"tblMenuRights"_s);
    // Matches the Item column that buildGrid() marks as sorted.
    m_rows->setIndexName(u"byItem"_s);
    m_rows->setFilterCompiler(
        core::data::DatasetFilter::compiler(m_context.connection.dialect(), m_context.clock));
    // The full name is looked up by UIS in the shared user list. Lookup fields have to be added
    // before the dataset is opened.
    if (m_context.modules)
        m_rows->addLookupField(u"CeleJmenoCalc"_s, core::data::FieldType::String, 30,
                               m_context.modules->get<core::modules::TDMLookUp>().fftUISLU2,
                               u"UIS"_s, u"CELEJMENO"_s);
    m_rows->open();
}

void TfrmEvidMenuRights::buildGrid()
{
    m_grid = new ui::forms::DatasetGrid(*m_rows, m_context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setToolTip(tr("Dvojklik = změna přístupu k položce menu"));
    m_grid->setColumns({{u"UIS"_s, QT_TR_NOOP("Uživatel"), 6},
                        {u"CeleJmenoCalc"_s, QT_TR_NOOP("Jméno"), 20},
                        {u"Item"_s, QT_TR_NOOP("Položka"), 25},
                        {u"Caption"_s, QT_TR_NOOP("Popis"), 30},
                        {u"Enable"_s, QT_TR_NOOP("Povoleno"), 6}},
                       "admin::users::TfrmEvidMenuRights");
    // Resolved once, since the style function runs for every cell painted.
    const int enable = m_rows->field(u"Enable"_s).index();
    // Permitted rows keep the default look. Forbidden ones are drawn red and bold across all
    // columns, because the column argument is ignored; other roles return an empty value and so
    // fall back to the default.
    m_grid->setCellStyle([this, enable](int row, int, int role) -> QVariant {
        if (m_rows->valueAt(row, enable).toBool())
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(Qt::red);
        if (role != Qt::FontRole)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmEvidMenuRights::toggleCurrent);
    // "UIS" and "Item" order the register; a stored column takes the locate edit.
    auto *sort = new ui::forms::TitleSort(
        *m_grid, *m_rows, ui::kit::ListSort({{u"UIS"_s, u"byDefault"_s}, {u"Item"_s, u"byItem"_s}}),
        m_context.prompt);
    connect(sort, &ui::forms::TitleSort::clicked, this,
            [this](const QString &name, const QString &title) {
                const core::data::Field *field = m_rows->findField(name);
                // A click on the looked-up name leaves the locate edit as it was, because that
                // column is not stored in the table and is not of kind Data.
                if (!field || field->kind() != core::data::Field::Kind::Data)
                    return;
                m_locate->setDataField(field->name());
                m_locateLabel->setText(title);
                m_locate->setFocus();
            });
    // Shows the sort mark for the order openRows() has already set.
    m_grid->columns().setSortField(u"Item"_s, ui::grid::SortType::Ascending);
    m_grid->applyLayout();
    // Connected after the grid is set up; from here on a change of the current row may rebuild the
    // menu copy.
    connect(m_rows.get(), &core::data::Dataset::currentChanged, this,
            &TfrmEvidMenuRights::refreshMenuCopy);
}

QHBoxLayout *TfrmEvidMenuRights::buildTools()
{
    auto *tools = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(*m_rows, m_context.prompt, this);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Post, Button::Cancel, Button::Refresh});
    tools->addWidget(navigator);
    m_locateLabel = new QLabel(tr("Položka"), this);
    m_locate = new ui::forms::TDBFinderEdit(this);
    m_locate->setObjectName(u"DBFinderEdit1"_s);
    m_locate->setDataSource(m_rows.get());
    m_locate->setDataField(u"Item"_s);
    tools->addWidget(m_locateLabel);
    tools->addWidget(m_locate);
    auto *find = new QToolButton(this);
    find->setObjectName(u"LMDButton15"_s);
    find->setText(tr("Najít"));
    // Searches the item, its caption and the user's full name; the finder is made anew for each
    // click.
    connect(find, &QToolButton::clicked, this, [this] {
        RowFinder(*m_rows, {u"Item"_s, u"Caption"_s, u"CeleJmenoCalc"_s}, m_context.prompt).run();
    });
    tools->addWidget(find);
    m_filters = new ui::forms::FilterButtons(m_context, this,
                                             {.stored = u"LMDButton44"_s,
                                              .storedCaption = tr("Otevřít předdefinované filtry"),
                                              .inputFiltersOffered = false});
    m_filters->setList(*m_rows, m_grid);
    tools->addLayout(m_filters->row());
    m_print = new QToolButton(this);
    m_print->setObjectName(u"btnTisk"_s);
    m_print->setText(tr("Tisk"));
    m_print->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(m_print);
    QAction *list = printMenu->addAction(tr("Evidence práv k menu"));
    list->setObjectName(u"MenuItem1"_s);
    printMenu->addSeparator();
    QAction *design = printMenu->addAction(tr("Editace vlastní šablony"));
    design->setObjectName(u"MenuItem3"_s);
    QAction *reset = printMenu->addAction(tr("Nastavit zpět původní šablonu"));
    reset->setObjectName(u"MenuItem4"_s);
    m_print->setMenu(printMenu);
    m_print->setEnabled(m_printing != nullptr);
    // The handlers use m_printing without checking it, so they are connected just when it exists.
    if (m_printing) {
        connect(list, &QAction::triggered, this, [this] {
            // Printing works on the same dataset the grid displays, so painting is suspended to
            // keep the grid still meanwhile.
            m_grid->setUpdatesEnabled(false);
            m_printing->print(*m_rows);
            m_grid->setUpdatesEnabled(true);
        });
        connect(design, &QAction::triggered, this, [this] { m_printing->editTemplate(); });
        connect(reset, &QAction::triggered, this, [this] { m_printing->resetTemplate(); });
    }
    tools->addWidget(m_print);
    tools->addStretch();
    return tools;
}

QGroupBox *TfrmEvidMenuRights::buildTemplateCopy()
{
    auto *copy = new QGroupBox(tr("přiřadit práva podle vzoru uživatele"), this);
    auto *copyLayout = new QHBoxLayout(copy);
    m_template = new QComboBox(copy);
    m_template->setObjectName(u"ComboBox1"_s);
    m_target = new QComboBox(copy);
    m_target->setObjectName(u"ComboBox2"_s);
    auto *copyButton = new QPushButton(tr("OK"), copy);
    copyButton->setObjectName(u"LMDButton1"_s);
    copyLayout->addWidget(m_template, 1);
    copyLayout->addWidget(new QLabel(u"->"_s, copy));
    copyLayout->addWidget(m_target, 1);
    copyLayout->addWidget(copyButton);
    // A new template refills the target list, which must not offer the template user.
    connect(m_template, &QComboBox::currentIndexChanged, this, &TfrmEvidMenuRights::fillTargets);
    connect(copyButton, &QPushButton::clicked, this, &TfrmEvidMenuRights::copyFromTemplate);
    return copy;
}

QHBoxLayout *TfrmEvidMenuRights::buildBottomButtons()
{
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *close = new QPushButton(tr("&Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    // Both buttons just end the dialog, with a different result code; neither posts or cancels a
    // pending edit here.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    bottom->addWidget(ok);
    return bottom;
}

TfrmEvidMenuRights::~TfrmEvidMenuRights()
{
    // The destructor body runs before members and child widgets are destroyed, so the filter is
    // dropped and the rows closed while m_rows still exists.
    m_rows->setFiltered(false);
    m_rows->close();
}

QPushButton *TfrmEvidMenuRights::filterButton() const
{
    return m_filters->lamp();
}

QPushButton *TfrmEvidMenuRights::storedFiltersButton() const
{
    return m_filters->storedButton();
}

void TfrmEvidMenuRights::buildMenuCopy()
{
    const shell::MainMenu menu = shell::MainMenu::standard();
    // Items without a parent name are the top menus; their direct children become the actions.
    // Deeper levels are not copied.
    for (const shell::MainMenu::Item *top : menu.children(QString())) {
        QMenu *area = m_bar->addMenu(top->caption());
        area->setObjectName(top->name);
        for (const shell::MainMenu::Item *item : menu.children(top->name)) {
            if (item->isSeparator()) {
                area->addSeparator();
                continue;
            }
            QAction *action = area->addAction(item->caption());
            action->setObjectName(item->name);
            // Keyed in lower case so that refreshMenuCopy() finds the action whatever the case of
            // the item's name.
            m_actions.insert(item->name.toLower(), action);
        }
        // The actions carry the item names as object names, which is what followItem() searches
        // for.
        connect(area, &QMenu::hovered, this,
                [this](QAction *action) { followItem(action->objectName()); });
    }
}

void TfrmEvidMenuRights::refreshMenuCopy()
{
    // Refreshing and restoring the bookmark below can move the current row and call this slot
    // again; the flag makes such nested calls return at once.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // Deleting a user's language rows may move the register to another user.
    while (!m_rows->isEmpty() && !m_rows->isEditing()
           && m_rows->field(u"UIS"_s).value().toInt() != m_shownUser) {
        // Example: the menu shows user 5 and the grid moves to user 7. The copy is rebuilt for 7
        // and the rows are reread; if the register is still on 7 the loop ends, if it landed on 8
        // it runs once more for 8. A row being edited is left alone, since the refresh would
        // disturb it.
        const int user = m_rows->field(u"UIS"_s).value().toInt();
        // Set before the rebuild, so a failure shows its message once instead of repeating the
        // loop for the same user.
        m_shownUser = user;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const shell::MainMenu menu = m_register.menuCopy(user);
            for (const shell::MainMenu::Item &item : menu.items()) {
                // Separators and deeper items have no action in the map, so value() returns null
                // and they are skipped.
                if (QAction *action = m_actions.value(item.name.toLower()))
                    action->setEnabled(item.enabled);
            }
        });
        // Building the copy may change the user's rows, as the note above says, so they are reread
        // and the position is restored.
        const core::data::Bookmark back = m_rows->bookmark();
        m_rows->refresh();
        m_rows->gotoBookmark(back);
    }
    // Outside the loop, so the label is also set when the user has not changed.
    if (!m_rows->isEmpty())
        m_userLabel->setText(u' ' + m_rows->field(u"CeleJmenoCalc"_s).asString() + u' ');
    m_refreshing = false;
}

void TfrmEvidMenuRights::toggleCurrent()
{
    // After a failed toggle the message has been shown and the menu copy still matches the data,
    // so nothing is rebuilt.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [this] { MenuRightsRegister::toggle(*m_rows); }))
        return;
    // The user is the same, so the loop in refreshMenuCopy() would not run; -1 marks the copy as
    // stale and forces it. The cells are repainted afterwards because their colour depends on the
    // toggled value.
    m_shownUser = -1;
    refreshMenuCopy();
    m_grid->viewport()->update();
}

void TfrmEvidMenuRights::followItem(const QString &item)
{
    // No user is on display yet, or the hovered entry is a separator without a name.
    if (m_shownUser < 0 || item.isEmpty())
        return;
    // Finds the row by user and item together, as the same item occurs for many users. Since the
    // user stays the same, the move does not rebuild the menu copy.
    m_rows->locate(u"UIS;Item"_s, {m_shownUser, item});
}

void TfrmEvidMenuRights::fillTemplates()
{
    // Replaces the list that chosen() returns pointers into, so none of them may be kept across
    // this call.
    m_users = m_register.users();
    m_template->clear();
    for (const MenuRightsRegister::User &user : m_users)
        m_template->addItem(user.text(), user.code);
    // Adding the first item to an empty combo box selects it; -1 makes the user choose
    // deliberately.
    m_template->setCurrentIndex(-1);
    // Called directly as well, because with no users the index stays at -1 and no signal comes.
    fillTargets();
}

void TfrmEvidMenuRights::fillTargets()
{
    const MenuRightsRegister::User *first = chosen(m_template);
    m_target->clear();
    for (const MenuRightsRegister::User &user : m_users) {
        // With users 1, 2 and 3 and template 2, the targets are 1 and 3; without a template all
        // three are listed. A target picked earlier is cleared either way.
        if (!first || user.code != first->code)
            m_target->addItem(user.text(), user.code);
    }
    m_target->setCurrentIndex(-1);
}

const MenuRightsRegister::User *TfrmEvidMenuRights::chosen(const QComboBox *list) const
{
    // Null stands for "nothing chosen". Otherwise the result points into m_users and is valid
    // until fillTemplates() runs again.
    if (list->currentIndex() < 0)
        return nullptr;
    const int code = list->currentData().toInt();
    for (const MenuRightsRegister::User &user : m_users) {
        if (user.code == code)
            return &user;
    }
    return nullptr;
}

void TfrmEvidMenuRights::copyFromTemplate()
{
    const MenuRightsRegister::User *source = chosen(m_template);
    const MenuRightsRegister::User *target = chosen(m_target);
    // Stays false if the copy throws, so an error shown to the user also ends the method below.
    bool copied = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { copied = m_register.copyRights(source, target); });
    if (!copied)
        return;
    // The copy goes through m_register, not through m_rows, so the grid has to reread the table
    // before the target's rows can be found.
    m_rows->refresh();
    m_rows->first();
    // Relies on a successful copy having had a target; the pointer is still good because m_users
    // was not reloaded.
    m_rows->locate(u"UIS"_s, {target->code});
}

} // namespace admin::users
