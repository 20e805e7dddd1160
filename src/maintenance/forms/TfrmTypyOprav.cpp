/*
 * Shows six levels of repair types, one tab each, either as a code list opened from the menu or as
 * a picker for a caller's request. The lists belong to the shared TDM2 module, so the constructor
 * opens them and makes them writable where the user may edit, and the destructor ends pending
 * edits and removes the filters. showTab() points the shared filter buttons and find edit at the
 * current level. RepairTypePicker handles the request and its narrowing, RepairTypeEdits changes
 * the rows, and LevelCaptions reads and stores the captions above the grids. Levels count from 1,
 * while tabs and arrays count from 0.
 */
#include "maintenance/forms/TfrmTypyOprav.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "maintenance/repairtypes/LevelCaptions.h"
#include "maintenance/repairtypes/RepairTypeEdits.h"
#include "ui/forms/ColourCells.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"
#include "ui/kit/CodeListBehaviour.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QAction>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using maintenance::repairtypes::RepairTypePicker;

namespace maintenance {

namespace {

// The font of a narrowed level (clBlue).
const QColor narrowedFont(0, 0, 255);
// What a row without colour shows (white on white).
constexpr qint32 noColour = 0xFFFFFF;

// Only levels 1 to 3 have a default; the captions of levels 4 to 6 start empty. The texts are only
// marked here, and tr() translates them when the page is built.
const char *const defaultCaptions[] = {
    QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Podnět k opravě (doporučeno)"),
    QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Příčina opravy (doporučeno)"),
    QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Vážnost poruchy (doporučeno)"),
};


// The set depends on the level: level 1 has the downtime, MTBF and kind columns but no parent,
// levels 1 to 3 have a colour, and levels 2 to 6 have a parent. Level 2 thus gets code, name,
// colour, parent and parent's name, while level 4 gets the same without the colour. The parent
// columns are in the list even when showParents is off; the flag goes with them as their
// visibility.
std::vector<ui::kit::ListColumn> columnsOf(int level, bool showParents)
{
    const QString code = RepairTypePicker::codeField(level);
    std::vector<ui::kit::ListColumn> columns{
        {code, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Typ"), 10},
        {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Název"), 40}};
    if (level == 1) {
        columns.push_back(
            {u"TypProstoje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Typ prostoje"), 8});
        columns.push_back(
            {u"NaplnitMTBF"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Do MTBF"), 7});
        columns.push_back({u"Druh"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Druh"), 5});
    }
    if (level <= 3)
        columns.push_back(
            {u"Color"_s, QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Barva"), 6});
    if (level >= 2) {
        const QString parent = RepairTypePicker::parentField(level);
        columns.push_back({parent,
                           QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Nadřazený"),
                           10,
                           {},
                           showParents});
        columns.push_back({parent + u"calc"_s,
                           QT_TRANSLATE_NOOP("maintenance::TfrmTypyOprav", "Název nadřazeného"),
                           30,
                           {},
                           showParents});
    }
    return columns;
}

} // namespace

// The order matters: the lists are opened first, then the pages are built over them, then the
// request narrows its level, and only then is the first tab shown. A request whose level is
// outside 1 to 6 picks nothing, and the form opens on the first tab.
TfrmTypyOprav::TfrmTypyOprav(core::AppContext &context, const core::ScreenRegistry *screens,
                             bool fromMenu, const core::requests::RepairTypeRequest &request,
                             QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_dm2(ui::forms::dataModules(context).get<core::modules::TDM2>())
    , m_screens(screens)
    , m_fromMenu(fromMenu)
    , m_picker(m_dm2)
    , m_tabs(new QTabWidget(this))
{
    setObjectName(u"TfrmTypyOprav"_s);
    setWindowTitle(tr("Číselník - Typy  oprav"));
    setMinimumSize(606, 450);
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    const repairtypes::RepairTypeSettings settings = RepairTypePicker::settings(m_dm2);

    core::data::runShowingErrors(&context.prompt, [&] {
        // Closing a list to change its read-only state loses its position, so the current code of
        // level 1 is remembered and found again afterwards. Nothing is remembered when the list is
        // closed or empty.
        core::data::TableDataset &first = level(1);
        const QVariant remembered =
            first.isActive() && !first.isEmpty() ? first[u"Typ1"_s].value() : QVariant();
        // A read-only user keeps the lists as login left them.
        for (int each = 1; each <= 6; ++each) {
            core::data::TableDataset &list = level(each);
            // A list that is already writable is not closed, so it keeps its row. For the others
            // the state is changed between close and open.
            if (!dm.loggedUserReadOnly() && list.isReadOnly()) {
                list.close();
                list.setReadOnly(false);
            }
            if (!list.isActive())
                list.open();
        }
        if (!remembered.isNull())
            first.locate(u"Typ1"_s, {remembered});
    });

    auto *layout = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    m_filters = new ui::forms::ListFilterButtons(context, this);
    tools->addWidget(m_filters->filterButton());
    tools->addWidget(m_filters->storedButton());
    m_finderLabel = new QLabel(tr("Typ"), this);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_finder->setStyleSheet(u"background-color: yellow"_s);
    m_finderLabel->setBuddy(m_finder);
    tools->addWidget(m_finderLabel);
    tools->addWidget(m_finder);
    tools->addStretch();
    layout->addLayout(tools);

    // Only the main menu's list shows the parents (a caller picks one level).
    const bool showParents = fromMenu && settings.hierarchy && request.level == 0;
    // The tabs are added in level order, which gives level n the index n - 1. activeLevel(),
    // showTab() and the request below rely on this.
    for (int each = 1; each <= 6; ++each)
        m_tabs->addTab(buildLevel(each, showParents), tr("Typ%1").arg(each));
    layout->addWidget(m_tabs);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmTypyOprav::accept);
    connect(back, &QPushButton::clicked, this, &TfrmTypyOprav::reject);

    if (request.level >= 1 && request.level <= 6) {
        core::data::runShowingErrors(&context.prompt, [&] { m_picker.start(request); });
        const int index = request.level - 1;
        // The other tabs are hidden, not removed, so the indexes still match the levels.
        if (request.onLevelOnly)
            for (int each = 0; each < 6; ++each)
                m_tabs->setTabVisible(each, each == index);
        m_tabs->setCurrentIndex(index);
        if (m_picker.filtersHidden())
            m_filters->setVisible(false);
    }
    // Connected only now, so that adding tabs and selecting the requested one do not run showTab()
    // on a half-built form. The direct call then sets up the first tab, for which no signal will
    // come.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TfrmTypyOprav::showTab);
    showTab(m_tabs->currentIndex());
}

TfrmTypyOprav::~TfrmTypyOprav()
{
    m_picker.release();
    // The next user of the shared lists sees every row: switching a filter
    // off writes a pending change of its level first.
    for (int each = 1; each <= 6; ++each) {
        core::data::TableDataset &list = level(each);
        // Each level has its own call, so an error shown for one does not keep the others from
        // being reset.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (list.isActive())
                list.checkBrowseMode();
            list.setFiltered(false);
            list.setFilterText({});
            list.setFilterOptions({});
        });
    }
    // These two belong to the shared module as well and would stay open after the form is gone.
    m_dm2.nxTypOpr1v2Find.close();
    m_dm2.nxTypOpr1v2v3Find.close();
}

// Takes a level from 1 to 6 and returns the shared dataset itself, not a copy. A filter, a
// position or a read-only state set through it is seen by other users of the module.
core::data::TableDataset &TfrmTypyOprav::level(int each) const
{
    return RepairTypePicker::levelList(m_dm2, each);
}

// Builds one page: the caption, the navigator and the grid, with the extras that only some levels
// have. It fills the level's slots in m_lists, m_labels and m_grids, which showTab(), accept() and
// the caption methods use later. The lambdas copy each, because they run long after this call has
// ended.
QWidget *TfrmTypyOprav::buildLevel(int each, bool showParents)
{
    core::data::TableDataset &list = level(each);
    core::Prompt &prompt = m_context.prompt;
    // This object decides for its level whether a double click chooses a row and whether the form
    // may be accepted. The mode depends only on whether the form came from the menu.
    m_lists[size_t(each - 1)] = std::make_unique<ui::kit::CodeListBehaviour>(
        list, RepairTypePicker::codeField(each), prompt);
    m_lists[size_t(each - 1)]->setMode(m_fromMenu ? ui::kit::CodeListBehaviour::Mode::Menu
                                                  : ui::kit::CodeListBehaviour::Mode::Picker);
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"TabSheet"_s + QString::number(each));
    auto *pageLayout = new QVBoxLayout(page);

    // This text is provisional: readCaptions() replaces it when the form is shown, if a caption is
    // stored under this label's object name.
    auto *caption = new QLabel(each <= 3 ? tr(defaultCaptions[each - 1]) : QString(), page);
    caption->setObjectName(repairtypes::LevelCaptions::labelName(each));
    auto *rename = new QAction(tr("Edit"), caption);
    rename->setObjectName(u"Edit"_s + QString::number(each));
    // Only a user with role 1 gets the menu item for renaming the caption.
    rename->setVisible(ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserRole()
                       == 1);
    caption->addAction(rename);
    caption->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(rename, &QAction::triggered, this, [this, each] { renameLabel(each); });
    m_labels[size_t(each - 1)] = caption;
    pageLayout->addWidget(caption);

    auto *navigator = new ui::forms::DatasetNavigator(list, prompt, page);
    pageLayout->addWidget(navigator);
    auto *grid = new ui::forms::DatasetGrid(list, prompt, page);
    grid->setObjectName(u"SMDBGrid"_s + QString::number(each));
    grid->setExOptions(grid->exOptions() | ui::forms::TSMDBGrid::eoStandardPopup);
    grid->setColumns(columnsOf(each, showParents), "maintenance::TfrmTypyOprav");
    m_grids[size_t(each - 1)] = grid;
    pageLayout->addWidget(grid, 1);

    if (each == 1) {
        grid->setItemDelegateForColumn(
            grid->columnOf(u"Druh"_s),
            new ui::forms::PickListDelegate(list.field(u"Druh"_s),
                                            {u"PM"_s, u"CM"_s, u"CI"_s, u"IN"_s, u"EX"_s}, grid));
        // indexOfField gives a negative number for a field without a column, so the result is
        // tested before it is used as an index.
        if (const int column = grid->columns().indexOfField(u"TypProstoje"_s); column >= 0)
            grid->columns()[column].ellipsisButton = true;
        // The signal comes from the grid as a whole, so the field of the clicked column decides
        // whether the downtime picker opens.
        connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, grid](int position) {
            const ui::grid::GridColumn *column = grid->columnAt(position);
            if (column && column->fieldName.compare(u"TypProstoje"_s, Qt::CaseInsensitive) == 0)
                chooseDowntimeType();
        });
    }
    if (each >= 2 && showParents) {
        auto &lookUp = ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>();
        core::data::TableDataset *parents[] = {&lookUp.nxTypOpr1, &lookUp.nxTypOpr2,
                                               &lookUp.nxTypOpr3, &lookUp.nxTypOpr4,
                                               &lookUp.nxTypOpr5};
        const QString parent = RepairTypePicker::parentField(each);
        // The parent's code is picked from the lookup list one level up. The array starts with
        // level 1, hence each - 2: level 2 uses nxTypOpr1 at index 0, and level 6 uses nxTypOpr5
        // at index 4.
        grid->setItemDelegateForColumn(
            grid->columnOf(parent),
            new ui::forms::LookupDelegate(ui::kit::FieldEditorSpec::of(list.field(parent)),
                                          *parents[each - 2], RepairTypePicker::codeField(each - 1),
                                          u"Nazev"_s, grid));
    }
    // Stays null for levels 4 to 6, which have no Color column; the cell style below tests for
    // that.
    ui::forms::ColourCells *colours = nullptr;
    if (each <= 3)
        colours = new ui::forms::ColourCells(
            *grid, {u"Color"_s}, noColour,
            [this, each](const QString &, const QVariant &colour) { writeColour(each, colour); });
    // A narrowed level shows its rows in blue.
    grid->setCellStyle([this, each, colours](int row, int column, int role) -> QVariant {
        // The colour cells come first, so the blue of a narrowed level does not replace a style
        // they give. An invalid value at the end leaves the cell to the grid's own look.
        if (colours)
            if (QVariant style = colours->cellStyle(row, column, role); style.isValid())
                return style;
        // The picker is asked at each call, not once when the page is built, so the blue follows
        // its present state.
        if (role == Qt::ForegroundRole && m_picker.narrowed() && m_picker.level() == each)
            return narrowedFont;
        return {};
    });
    if (each == 2) {
        auto *fill = new QAction(tr("Naplnit barvy"), grid);
        fill->setObjectName(u"Naplnitbarvy1"_s);
        grid->addAction(fill);
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(fill, &QAction::triggered, this, &TfrmTypyOprav::fillColours);
    }
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this, each](int row) {
        // The double click chooses only if the level's behaviour allows it and the clicked row is
        // the dataset's current record. Otherwise the form could close with another row current
        // than the one clicked.
        const auto &behaviour = *m_lists[size_t(each - 1)];
        if (behaviour.doubleClickChooses() && behaviour.dataset().recNo() == row)
            accept();
    });
    return page;
}

// Turns the tab index into a level: the first tab, index 0, is level 1.
int TfrmTypyOprav::activeLevel() const
{
    return m_tabs->currentIndex() + 1;
}

core::data::Dataset &TfrmTypyOprav::activeList() const
{
    return level(activeLevel());
}

// Moves the shared tools to the level of the given tab. Calling it again for the same tab does not
// clear that level's filter, as only a level that is being left loses it. An index outside 0 to 5,
// such as the -1 of a tab widget without a current page, is ignored.
void TfrmTypyOprav::showTab(int index)
{
    if (index < 0 || index >= 6)
        return;
    const int each = index + 1;
    core::data::TableDataset &list = level(each);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!list.isActive())
            list.open();
        // The level left keeps its row but not its user filter.
        if (m_current >= 0 && m_current != index) {
            core::data::TableDataset &left = level(m_current + 1);
            left.setFiltered(false);
            left.setFilterText({});
            left.setFilterOptions({});
        }
    });
    // Set only after the block above, which still needs the old index to find the level being
    // left.
    m_current = index;
    m_filters->setList(list, grid(each));
    m_finder->setDataSource(&list);
    m_finder->setDataField(RepairTypePicker::codeField(each));
    // With the hierarchy no input filter applies.
    if (!RepairTypePicker::settings(m_dm2).hierarchy)
        m_filters->applyInputFilter();
    grid(each)->setFocus();
}

// Called by the colour cells of levels 1 to 3. A null colour is handed to clearColour; any other
// value is put into the current row, which is switched to editing first if needed. This method
// does not post the row, so the new colour is a pending change until the dataset saves it.
void TfrmTypyOprav::writeColour(int each, const QVariant &colour)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &list = level(each);
        if (colour.isNull()) {
            repairtypes::RepairTypeEdits::clearColour(list);
            return;
        }
        if (!list.isEditing())
            list.edit();
        list[u"Color"_s] = colour;
    });
}

// Works on level 2, the only one whose grid offers the action. Nothing is touched until the user
// confirms.
void TfrmTypyOprav::fillColours()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu naplnit?")))
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { repairtypes::RepairTypeEdits::fillColours(level(2)); });
}

void TfrmTypyOprav::chooseDowntimeType()
{
    core::data::TableDataset &first = level(1);
    // There must be a row to take the value. An empty list passes only while it is being edited,
    // as with a first row just being entered.
    if (!first.isActive() || (first.isEmpty() && !first.isEditing()))
        return;
    const QVariant current = first[u"TypProstoje"_s].value();
    // The present value goes along to the picker. A null result ends the method with the row
    // unchanged.
    core::data::Dataset *types = machines::pickDowntimeType(m_context, m_screens, current);
    if (!types)
        return;
    core::data::runShowingErrors(
        &m_context.prompt, [&] { repairtypes::RepairTypeEdits::takeDowntimeType(first, *types); });
}

// Asks for a new caption, offering the present one. A cancelled or empty input changes nothing.
// The label takes the new text only if rename() reports success, so a failed store leaves the old
// caption on the screen.
void TfrmTypyOprav::renameLabel(int each)
{
    QLabel *caption = label(each);
    const std::optional<QString> text = m_context.prompt.input({}, {}, caption->text());
    if (!text || text->isEmpty())
        return;
    core::data::TableDataset &rows =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().nxFormCaption;
    // The caption dataset is shared, so it is closed at the end only if it was closed on entry.
    const bool wasOpen = rows.isActive();
    // All six captions are passed to rename(), not just the changed one, at index level - 1.
    std::array<QString, repairtypes::LevelCaptions::labels> current;
    for (int i = 1; i <= 6; ++i)
        current[size_t(i - 1)] = label(i)->text();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        repairtypes::LevelCaptions captions(rows, m_context.texts.language());
        if (captions.rename(each, *text, current))
            caption->setText(*text);
    });
    if (!wasOpen)
        rows.close();
}

// Puts the captions stored for the current language on the labels, matched by the label's object
// name. A level without a stored caption keeps its present text, so the defaults of levels 1 to 3
// remain.
void TfrmTypyOprav::readCaptions()
{
    core::data::TableDataset &rows =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().nxFormCaption;
    const bool wasOpen = rows.isActive();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        repairtypes::LevelCaptions captions(rows, m_context.texts.language());
        const QMap<QString, QString> stored = captions.read();
        for (int each = 1; each <= 6; ++each) {
            const auto found = stored.constFind(repairtypes::LevelCaptions::labelName(each));
            if (found != stored.constEnd())
                label(each)->setText(found.value());
        }
    });
    if (!wasOpen)
        rows.close();
}

void TfrmTypyOprav::showEvent(QShowEvent *event)
{
    // Read before the base class handles the event, and again each time the form is shown.
    readCaptions();
    QDialog::showEvent(event);
}

// Reached from the OK button and from a double click that chooses. The levels are asked in order,
// and the first one that refuses keeps the form open; the later ones are then not asked. This
// covers all six levels, including those on hidden tabs.
void TfrmTypyOprav::accept()
{
    for (auto &list : m_lists)
        if (!list->accept())
            return;
    QDialog::accept();
}

} // namespace maintenance
