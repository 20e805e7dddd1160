/*
 * Edits a four-level code list in one dialog: each level has its own tab with a navigator and grid
 * over its own dataset, while a single filter row, finder and team button serve all the tabs. The
 * constructor opens the datasets and builds the pages, and showTab then points the shared controls
 * at the visible level. Filter callbacks resolve the dataset through activeList() when they run,
 * so they follow the current tab. Closing with accept() passes through all four lists, not just
 * the visible one.
 */
#include "people/forms/TfrmRozbTyp.h"

#include "core/data/WriteFields.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "people/forms/OkBackButtons.h"
#include "people/forms/TeamList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"
#include "ui/kit/CodeListBehaviour.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const char *const formContext = "people::TfrmRozbTyp";

// The array position is the level minus one. The datasets belong to the data module, so filters
// and cursor moves made here act on the module's own objects.
std::array<core::data::Dataset *, 4> levels(core::AppContext &context)
{
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    return {&diag.fftRozbTyp1, &diag.fftRozbTyp2, &diag.fftRozbTyp3, &diag.fftRozbTyp4};
}

} // namespace

TfrmRozbTyp::TfrmRozbTyp(core::AppContext &context, bool fromMenu, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmRozbTyp"_s);
    setWindowTitle(tr("Číselník - rozborové Typy hlášení"));
    setMinimumSize(520, 429);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    const auto lists = levels(context);
    // Levels count from 1 and arrays from 0: level 3 uses lists[2], m_lists[2] and m_grids[2], but
    // names its widgets Typ3 and SMDBGrid3.
    for (int level = 1; level <= 4; ++level) {
        core::data::Dataset &list = *lists[size_t(level - 1)];
        auto &behaviour = m_lists[size_t(level - 1)];
        behaviour = std::make_unique<ui::kit::CodeListBehaviour>(list, u"Typ"_s, context.prompt);
        behaviour->setMode(fromMenu ? ui::kit::CodeListBehaviour::Mode::Menu
                                    : ui::kit::CodeListBehaviour::Mode::Picker);
        // An error while opening goes to the prompt and the page is still built, so later code has
        // to test isActive() before relying on a list.
        core::data::runShowingErrors(&context.prompt, [&behaviour] { behaviour->open(); });
        auto *page = new QWidget(m_tabs);
        page->setObjectName(u"Typ"_s + QString::number(level));
        auto *pageLayout = new QVBoxLayout(page);
        auto *navigator = new ui::forms::DatasetNavigator(list, context.prompt, page);
        using B = ui::forms::DatasetNavigator::Button;
        navigator->setVisibleButtons({B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete,
                                      B::Edit, B::Post, B::Cancel});
        pageLayout->addWidget(navigator);
        auto *grid = new ui::forms::DatasetGrid(list, context.prompt, page);
        grid->setObjectName(u"SMDBGrid"_s + QString::number(level));
        std::vector<ui::kit::ListColumn> columns{
            {u"Typ"_s, QT_TRANSLATE_NOOP("people::TfrmRozbTyp", "Typ"), level == 3 ? 15 : 7},
            {u"Nazev"_s, QT_TRANSLATE_NOOP("people::TfrmRozbTyp", "Název"), 50}};
        if (level == 2)
            columns.push_back({u"Team"_s, QT_TRANSLATE_NOOP("people::TfrmRozbTyp", "Team"), 6});
        grid->setColumns(columns, formContext);
        pageLayout->addWidget(grid, 1);
        m_grids[size_t(level - 1)] = grid;
        // A double click closes the dialog only if the list's behaviour lets it choose and the
        // clicked row is the dataset's current record; otherwise a different record could be
        // taken.
        connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this, level](int row) {
            const auto &chosen = *m_lists[size_t(level - 1)];
            if (chosen.doubleClickChooses() && chosen.dataset().recNo() == row)
                accept();
        });
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, level](int column) { titleClicked(level, column); });
        m_tabs->addTab(page, tr("Typ%1").arg(level));
    }
    layout->addWidget(m_tabs, 1);

    m_filter = new ui::forms::FilterButtons(context, this,
                                            ui::forms::FilterLook{.stored = u"btnFastFiltr"_s,
                                                                  .storedCaption = u"…"_s,
                                                                  .inputFiltersOffered = false});
    // Registered with level 1 only as a start; showTab rebinds the list and grid on each change of
    // tab.
    m_filter->setList(
        *lists[0], m_grids[0],
        [this](const ui::filters::FilterResult &result) { return applyResult(result); },
        [this] { dropFilter(); });
    m_notice = new QLabel(tr("Aplikován vstupní filtr!"), this);
    m_notice->setObjectName(u"lblVstupniFiltr"_s);
    m_notice->setStyleSheet(u"color: red"_s);
    m_notice->hide();
    m_finderLabel = new QLabel(tr("Typ"), this);
    m_finderLabel->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setStyleSheet(u"background: yellow"_s);
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_finderLabel->setBuddy(m_finder);
    m_team = new QPushButton(tr("Team …"), this);
    m_team->setObjectName(u"btnTeam"_s);
    QHBoxLayout *row = m_filter->row();
    row->addWidget(m_notice);
    row->addWidget(m_finderLabel);
    row->addWidget(m_finder, 1);
    row->addWidget(m_team);
    layout->addLayout(row);
    connect(m_team, &QPushButton::clicked, this, &TfrmRozbTyp::chooseTeam);

    addOkBackButtons(*this, *layout);
    // Connected only now because QTabWidget already emits currentChanged when its first page is
    // added, before the filter, finder and team button exist. The first tab therefore needs the
    // explicit showTab(0).
    connect(m_tabs, &QTabWidget::currentChanged, this, &TfrmRozbTyp::showTab);
    showTab(0);
}

// Defined where CodeListBehaviour is a complete type, which the unique_ptr elements of m_lists
// need to delete it.
TfrmRozbTyp::~TfrmRozbTyp() = default;

int TfrmRozbTyp::activeLevel() const
{
    return m_tabs->currentIndex() + 1;
}

// Needs a current tab, since the tab index is used directly as the array index.
core::data::Dataset &TfrmRozbTyp::activeList() const
{
    return m_lists[size_t(m_tabs->currentIndex())]->dataset();
}

// Restricts the dialog to one level and places it on the given code; a level outside 1 to 4
// changes nothing. The wanted tab becomes current before the others are hidden, so hiding never
// makes Qt pick another tab. Positioning comes last, after showTab has settled the filter for a
// changed tab.
void TfrmRozbTyp::pickLevel(int level, const QVariant &code)
{
    if (level < 1 || level > 4)
        return;
    m_tabs->setCurrentIndex(level - 1);
    for (int other = 1; other <= 4; ++other)
        m_tabs->setTabVisible(other - 1, other == level);
    for (auto &list : m_lists)
        list->setMode(ui::kit::CodeListBehaviour::Mode::Picker);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_lists[size_t(level - 1)]->positionOn(code);
    });
}

void TfrmRozbTyp::showTab(int index)
{
    // QTabWidget reports -1 when it has no current page.
    if (index < 0 || index >= 4)
        return;
    const int level = index + 1;
    core::data::Dataset &list = activeList();
    // Only level 2 has a team to find by.
    if (level != 2 && m_finder->DataField() == u"Team"_s) {
        // A finder left on Team by level 2 falls back to Typ, while one on Nazev stays, as every
        // level has that column.
        m_finder->setDataField(u"Typ"_s);
        m_finderLabel->setText(tr("Typ"));
    }
    m_finder->setDataSource(&list);
    if (m_finder->DataField().isEmpty())
        m_finder->setDataField(u"Typ"_s);
    m_team->setVisible(level == 2);
    m_filter->bindDialog(list, m_grids[size_t(index)]);
    // Filtering can move the cursor, so the current record is remembered first and restored at the
    // end.
    const core::data::Bookmark current = list.isActive() ? list.bookmark() : core::data::Bookmark();
    const bool applied = m_filter->applyInputFilter();
    // Without an input filter, whatever filter the dataset still carries is removed, including one
    // the user set on an earlier visit to this tab.
    if (!applied)
        dropFilter();
    m_notice->setVisible(applied);
    if (list.isActive())
        list.gotoBookmark(current);
}

bool TfrmRozbTyp::applyResult(const ui::filters::FilterResult &result)
{
    // The notice stands for the input filter alone, so any other result puts it out.
    m_notice->hide();
    return ui::filters::ListFilter::dataset(activeList(), m_context.prompt)(result);
}

void TfrmRozbTyp::dropFilter()
{
    core::data::Dataset &list = activeList();
    core::data::runShowingErrors(&m_context.prompt, [&list] {
        list.setFilterText({});
        list.setFilterOptions({});
        list.setFiltered(false);
    });
    m_notice->hide();
}

// Makes the clicked column the one the finder searches, with its label taken from the translated
// header. A section without a grid column is ignored.
void TfrmRozbTyp::titleClicked(int level, int column)
{
    const ui::grid::GridColumn *shown = m_grids[size_t(level - 1)]->columnAt(column);
    if (!shown)
        return;
    m_finder->setDataField(shown->fieldName);
    m_finderLabel->setText(
        m_grids[size_t(level - 1)]->model()->headerData(column, Qt::Horizontal).toString());
    m_finder->setFocus();
}

// Works on level 2 whichever tab is current. Returns true only when a team was chosen and written.
bool TfrmRozbTyp::chooseTeam()
{
    core::data::Dataset &list = m_lists[1]->dataset();
    // An empty list has no record to take the team, unless a new one is just being entered.
    if (!list.isActive() || (list.isEmpty() && !list.isEditing()))
        return false;
    // The qualifier is needed because the method of the same name hides the free function.
    const auto team = people::chooseTeam(m_context, this, list.field(u"Team"_s).value());
    if (!team)
        return false;
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::writeFields(list, {{u"Team"_s, *team}});
    });
}

void TfrmRozbTyp::accept()
{
    // The first list that refuses keeps the dialog open; if level 3 refuses, levels 1 and 2 have
    // already been accepted and level 4 is not asked.
    for (auto &list : m_lists)
        if (!list->accept())
            return;
    QDialog::accept();
}

} // namespace people
