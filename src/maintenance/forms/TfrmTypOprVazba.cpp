/*
 * Edits the links between two or three levels of repair types and creates them in bulk. One tab is
 * an editable grid over the link table; the other has a tickable grid for each level, whose ticked
 * codes createLinks() hands to RepairTypeLinks before refreshing the first tab. Both tabs work on
 * datasets this form owns, opened before the pages are built, while the names beside the codes
 * come from the shared lookup lists. The number of levels, fixed at construction, drives the
 * table, the columns and the loops.
 */
#include "maintenance/forms/TfrmTypOprVazba.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/services/forms/WaitCursorIndicator.h"
#include "maintenance/repairtypes/RepairTypeLinks.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumn.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Level 2 gives "TypOpr2". The same text names the code column of the link table and the table of
// that level's types, so both uses depend on this spelling.
QString levelField(int level)
{
    return u"TypOpr"_s + QString::number(level);
}

// Level 2 gives "TypOpr2NazevCalc", the lookup field that shows the type's name beside its code.
QString nameField(int level)
{
    return levelField(level) + u"NazevCalc"_s;
}

} // namespace

// Any value of levels other than 3 is taken as 2, so the later code has just two cases and the
// arrays of three are not overrun.
TfrmTypOprVazba::TfrmTypOprVazba(core::AppContext &context, int levels, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_levels(levels == 3 ? 3 : 2)
    , m_tabs(new QTabWidget(this))
{
    const bool triples = m_levels == 3;
    setObjectName(triples ? u"TfrmTypOprVazba2"_s : u"TfrmTypOprVazba"_s);
    setWindowTitle(triples ? tr("Vazby typů oprav 1-2-3") : tr("Vazby typů oprav 1-2"));
    resize(760, 520);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    core::data::DataContext &data = modules.get<core::modules::TDM2>().context();
    // Indexed by level - 1. The third entry is there for pairs too, but the loops stop at m_levels
    // and do not reach it.
    core::data::TableDataset *copies[] = {&lookUp.nxTypOpr1, &lookUp.nxTypOpr2, &lookUp.nxTypOpr3};

    const QString table = triples ? u"TypOpr1v2v3"_s : u"TypOpr1v2"_s;
    m_links = std::make_unique<core::data::TableDataset>(data.connection, data.table(table),
                                                         u"tbl"_s + table);
    m_links->setIndexName(u"byTypOpr1"_s);
    // Each name is found by the link's code in that level's lookup list and is not a column of the
    // link table itself.
    for (int level = 1; level <= m_levels; ++level)
        m_links->addLookupField(nameField(level), core::schema::FieldType::String, 100,
                                *copies[level - 1], levelField(level), u"Nazev"_s);
    // These datasets serve both the code pickers of the link grid and the tick lists. They are
    // read-only because the types themselves are not edited on this form.
    for (int level = 1; level <= m_levels; ++level) {
        const QString code = levelField(level);
        m_types[size_t(level - 1)] = std::make_unique<core::data::TableDataset>(
            data.connection, data.table(code), u"tbl"_s + code);
        m_types[size_t(level - 1)]->setIndexName(u"byTyp"_s);
        m_types[size_t(level - 1)]->setReadOnly(true);
    }
    const bool readOnlyUser = modules.get<core::modules::TDM>().loggedUserReadOnly();
    m_links->setReadOnly(readOnlyUser);
    core::data::runShowingErrors(&context.prompt, [&] {
        for (int level = 1; level <= m_levels; ++level)
            m_types[size_t(level - 1)]->open();
        m_links->open();
    });

    auto *layout = new QVBoxLayout(this);
    m_tabs->addTab(buildList(), tr("Seznam"));
    m_tabs->addTab(buildSelection(), tr("Vytvořit vazby"));
    layout->addWidget(m_tabs);
    // This has to follow buildSelection(), which makes the button. For a read-only user it also
    // stops createLinks(), which tests the button's state.
    m_create->setEnabled(!readOnlyUser);
}

// Members are destroyed before the QObject base deletes its children. Left to that order, the
// grids would outlive m_links and m_types, which they refer to, so the child widgets are deleted
// here first.
TfrmTypOprVazba::~TfrmTypOprVazba()
{
    // The grids read the screen's own tables while they go.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

QWidget *TfrmTypOprVazba::buildList()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"tsSeznam"_s);
    auto *layout = new QVBoxLayout(page);
    auto *tools = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(*m_links, m_context.prompt, page);
    tools->addWidget(navigator);
    m_filters = new ui::forms::ListFilterButtons(m_context, page);
    tools->addWidget(m_filters->filterButton());
    tools->addWidget(m_filters->storedButton());
    m_finderLabel = new QLabel(tr("Typ1"), page);
    m_finder = new ui::forms::TDBFinderEdit(page);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finderLabel->setBuddy(m_finder);
    tools->addWidget(m_finderLabel);
    tools->addWidget(m_finder);
    tools->addStretch();
    layout->addLayout(tools);

    m_listGrid = new ui::forms::DatasetGrid(*m_links, m_context.prompt, page);
    m_listGrid->setObjectName(u"SMDBGrid1"_s);
    m_listGrid->setExOptions(m_listGrid->exOptions() | ui::forms::TSMDBGrid::eoStandardPopup);
    // The level-2 titles on the information colour, level 3's on light yellow.
    const QVariant titleColours[] = {QVariant(), QColor(0xFF, 0xFF, 0xE1),
                                     QColor(0xFF, 0xFF, 0xC0)};
    const char *titles[] = {QT_TR_NOOP("Typ1"), QT_TR_NOOP("Typ2"), QT_TR_NOOP("Typ3")};
    const char *names[] = {QT_TR_NOOP("Typ1 název"), QT_TR_NOOP("Typ2 název"),
                           QT_TR_NOOP("Typ3 název")};
    std::vector<ui::kit::ListColumn> columns;
    // Each level adds its code and then its name, so a pair form has the columns TypOpr1,
    // TypOpr1NazevCalc, TypOpr2 and TypOpr2NazevCalc. The texts are only marked for translation
    // above; setColumns gets the translation context with them.
    for (int level = 1; level <= m_levels; ++level) {
        columns.push_back(
            {levelField(level), titles[level - 1], 10, {}, true, titleColours[level - 1]});
        columns.push_back(
            {nameField(level), names[level - 1], 30, {}, true, titleColours[level - 1]});
    }
    m_listGrid->setColumns(columns, "maintenance::TfrmTypOprVazba");
    // Every code of the level is offered, whatever its parent.
    for (int level = 1; level <= m_levels; ++level)
        m_listGrid->setItemDelegateForColumn(
            m_listGrid->columnOf(levelField(level)),
            new ui::forms::LookupDelegate(
                ui::kit::FieldEditorSpec::of(m_links->field(levelField(level))),
                *m_types[size_t(level - 1)], u"Typ"_s + QString::number(level), u"Nazev"_s,
                m_listGrid));
    // The code titles choose the order; any stored column takes the find edit.
    std::vector<ui::kit::SortColumn> sort;
    // The index name follows from the level: the title of TypOpr2 sorts by byTypOpr2. The name
    // columns have no entry here.
    for (int level = 1; level <= m_levels; ++level)
        sort.push_back({levelField(level), u"byTypOpr"_s + QString::number(level)});
    new ui::forms::TitleSort(*m_listGrid, *m_links, ui::kit::ListSort(std::move(sort)),
                             m_context.prompt);
    (new ui::forms::ListLocate(*m_finder, m_finderLabel, this))->follow(*m_listGrid);
    layout->addWidget(m_listGrid, 1);

    m_filters->setList(*m_links, m_listGrid);
    m_finder->setDataSource(m_links.get());
    // The find edit starts on the first level's code, in line with its "Typ1" label and the
    // byTypOpr1 order set in the constructor.
    m_finder->setDataField(levelField(1));
    return page;
}

QWidget *TfrmTypOprVazba::buildSelection()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"tsVytvorit"_s);
    auto *layout = new QVBoxLayout(page);
    auto *lists = new QHBoxLayout;
    for (int level = 1; level <= m_levels; ++level) {
        core::data::TableDataset &types = *m_types[size_t(level - 1)];
        auto *column = new QVBoxLayout;
        auto *heading = new QLabel(tr("Typ%1").arg(level), page);
        heading->setStyleSheet(u"background-color: yellow"_s);
        column->addWidget(heading);
        auto *grid = new ui::forms::DatasetGrid(types, m_context.prompt, page);
        grid->setObjectName(u"SMDBGridTyp"_s + QString::number(level));
        grid->setColumns({{u"Typ"_s + QString::number(level), QT_TR_NOOP("Typ"), 10},
                          {u"Nazev"_s, QT_TR_NOOP("Název"), 30}},
                         "maintenance::TfrmTypOprVazba");
        grid->setTickable(true);
        // In the pair form the third slot stays null, so a loop over the whole array has to test
        // each pointer.
        m_selection[size_t(level - 1)] = grid;
        column->addWidget(grid, 1);
        auto *navigator = new ui::forms::DatasetNavigator(types, m_context.prompt, page);
        // Only the moving buttons are shown, as the type datasets are read-only.
        navigator->setVisibleButtons(
            {ui::forms::DatasetNavigator::Button::First, ui::forms::DatasetNavigator::Button::Prior,
             ui::forms::DatasetNavigator::Button::Next, ui::forms::DatasetNavigator::Button::Last});
        column->addWidget(navigator);
        lists->addLayout(column);
    }
    layout->addLayout(lists, 1);
    auto *bottom = new QHBoxLayout;
    m_create = new QPushButton(tr("Vytvořit vazby"), page);
    m_create->setObjectName(u"btnVytvorit"_s);
    bottom->addWidget(m_create);
    m_progress = new QProgressBar(page);
    m_progress->setObjectName(u"ProgressPanel"_s);
    m_progress->setRange(0, 100);
    // Qt replaces %p with the percentage, so 40 of 100 shows as "40%" after the text.
    m_progress->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    m_progress->hide();
    bottom->addWidget(m_progress, 1);
    layout->addLayout(bottom);
    connect(m_create, &QPushButton::clicked, this, &TfrmTypOprVazba::createLinks);
    return page;
}

// The method is public and can be called without a click, so it checks the button's state itself.
// The ticked codes are copied before the run, because the cleanup at the end removes the ticks.
void TfrmTypOprVazba::createLinks()
{
    if (!m_create->isEnabled())
        return;
    std::vector<QStringList> ticked;
    for (int level = 1; level <= m_levels; ++level)
        ticked.push_back(
            m_selection[size_t(level - 1)]->tickedValues(u"Typ"_s + QString::number(level)));
    // One level without ticks leaves no combination to make. The return comes before the cleanup
    // is set up, so the ticks on the other levels stay.
    for (const QStringList &codes : ticked)
        if (codes.isEmpty())
            return;
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    core::services::WaitCursorIndicator wait;
    for (auto *grid : m_selection)
        if (grid)
            grid->setUpdatesEnabled(false);
    wait.setBusy(true);
    m_progress->setValue(0);
    m_progress->show();
    // Runs on every way out from here on, so a failed run also refreshes the list, clears the
    // ticks and brings back painting and the cursor. It uses wait by reference, which is valid
    // because wait was declared earlier and is destroyed later.
    const auto restore = qScopeGuard([&] {
        core::data::runShowingErrors(&m_context.prompt, [&] { m_links->refresh(); });
        for (auto *grid : m_selection)
            if (grid) {
                grid->UnSelectAllClick();
                grid->setUpdatesEnabled(true);
            }
        wait.setBusy(false);
        m_progress->hide();
    });
    // The lists go in level order, first level first. With two codes ticked on level 1 and three
    // on level 2, there are six combinations to consider. processEvents lets the progress bar
    // repaint while the work holds up the event loop.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        repairtypes::RepairTypeLinks(dm2).create(ticked, [this](int percent) {
            m_progress->setValue(percent);
            QCoreApplication::processEvents();
        });
    });
}

} // namespace maintenance
