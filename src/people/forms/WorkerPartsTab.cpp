/*
 * Lists the stock movements of one worker, the current row of the shared workers' table, read-only
 * and with the material's name and unit looked up. Every path to the rows goes through showRows(),
 * which joins the user's filter with the condition for the worker. The owner of the page calls
 * shown() to load the list and left() to close it; the constructor opens nothing.
 */
#include "people/forms/WorkerPartsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/filter/FilterError.h"
#include "core/modules/TDMLookUp.h"
#include "people/forms/SharedWorkers.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

// The page needs a layout beforehand, since this widget adds itself to it.
WorkerPartsTab::WorkerPartsTab(core::AppContext &context, QWidget *page)
    : QWidget(page)
    , m_context(context)
{
    setObjectName(u"WorkerPartsTab"_s);
    auto &modules = ui::forms::dataModules(context);
    m_parts = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"SklDokR"_s), u"tblPracDily"_s);
    m_parts->setIndexFieldNames(u"KodPol;CDokl"_s);
    m_parts->setFilterCompiler(modules.context().filterCompiler);
    // The lookup fields find a row by KodPol in this shared table, which has to be open for them
    // to give a text; shown() sees to that.
    core::data::TableDataset &materials = modules.get<core::modules::TDMLookUp>().fftMatCisLU;
    m_parts->addLookupField(u"NazevMatCalc"_s, core::data::FieldType::String, 100, materials,
                            u"KodPol"_s, u"NazevMat"_s);
    m_parts->addLookupField(u"JednotkaCalc"_s, core::data::FieldType::String, 5, materials,
                            u"KodPol"_s, u"Jednotka"_s);

    page->layout()->addWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    m_filter = new ui::forms::FilterButtons(context, this);
    bar->addLayout(m_filter->row());
    bar->addStretch();
    layout->addLayout(bar);
    m_grid = new ui::forms::DatasetGrid(*m_parts, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid5"_s);
    m_grid->setReadOnly(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setColumns(
        {{u"KodPol"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Kód materiálu"), 15},
         {u"NazevMatCalc"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Název materiálu"), 30},
         {u"JednotkaCalc"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "MJ"), 4},
         {u"Vydej"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Množství"), 8},
         {u"CenaMJ"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Cena za MJ"), 8},
         {u"DatumPoh"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Datum pohybu"), 10},
         {u"IDstroje"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Evid.č."), 12},
         {u"IDprof"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Druh údržby"), 6},
         {u"ProfPC"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "PC"), 6},
         {u"NaklStred"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Nákl.středisko"), 10},
         {u"Umisteni"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Umístění"), 10},
         {u"Zn"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Zn"), 3},
         {u"DrP"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Druh pohybu"), 5},
         {u"CDokl"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Č. dokladu"), 8},
         {u"Sklad"_s, QT_TRANSLATE_NOOP("people::WorkerPartsTab", "Sklad"), 8}},
        "people::WorkerPartsTab");
    layout->addWidget(m_grid, 1);
    // The button needs the grid, so it comes late and is put before the stretch: the bar holds the
    // filter row and the stretch, count 2, so index 1 lies between them.
    bar->insertWidget(
        bar->count() - 1,
        ui::forms::GridFindDialog::button(*m_grid, context.prompt, u"btnNajit"_s, this));
    // Own callbacks for applying and dropping: otherwise a filter would replace the worker's
    // condition, and a drop would show everybody's movements.
    m_filter->setList(
        *m_parts, m_grid,
        [this](const ui::filters::FilterResult &result) { return applyFilter(result); },
        [this] { core::data::runShowingErrors(&m_context.prompt, [this] { showRows({}); }); });
}

// The grid refers to m_parts, a member that is destroyed before the base deletes child widgets, so
// the grid goes first.
WorkerPartsTab::~WorkerPartsTab()
{
    delete m_grid;
}

// Read from the workers' current row at each call. Worker 1234 gives [Dim4] = '1234'; with no open
// table or no row the number is 0.
QString WorkerPartsTab::workerCondition() const
{
    const core::data::TableDataset &workers = sharedWorkers(m_context);
    const quint32 number = workers.isActive() && !workers.isEmpty()
        ? workers.field(u"OsobniCislo"_s).value().toUInt()
        : 0;
    // The number is a whole number: nothing of the user's reaches the text.
    return u"[Dim4] = '%1'"_s.arg(number);
}

void WorkerPartsTab::showRows(const QString &filter)
{
    // The brackets keep an OR inside the user's part: "A OR B" becomes "(A OR B) AND ([Dim4] =
    // '1234')". Without them AND would bind to B alone and A would let in other workers.
    m_parts->setFilterText(filter.trimmed().isEmpty()
                               ? workerCondition()
                               : u"("_s + filter + u") AND ("_s + workerCondition() + u')');
    m_parts->setFiltered(true);
    // The filter is set before the first open, so the rows are limited from the start.
    if (!m_parts->isActive())
        m_parts->open();
    m_parts->last();
}

// False leaves the former filter and rows as they were when the new text does not compile.
bool WorkerPartsTab::applyFilter(const ui::filters::FilterResult &result)
{
    if (!result.Filter.trimmed().isEmpty()) {
        try {
            // A trial of the user's text alone, its result thrown away. Text such as "a) OR (b"
            // fails here, though its brackets would balance once showRows() wraps it.
            m_parts->filterCompiler()(result.Filter, *m_parts, result.FilterOptions);
        } catch (const core::filter::FilterError &error) {
            m_context.prompt.message(tr("Filter error:") + u"\r\n"_s + error.userText(),
                                     core::Prompt::Icon::Error);
            return false;
        }
    }
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        m_parts->setFilterOptions(result.FilterOptions);
        showRows(result.Filter);
    });
}

// Starts afresh: no user filter, default options and the lamp off. A later move to another worker
// is not followed until showRows() runs again.
void WorkerPartsTab::shown()
{
    m_filter->setLit(false);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_parts->setFilterOptions({});
        core::data::TableDataset &materials =
            ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().fftMatCisLU;
        if (!materials.isActive())
            materials.open();
        showRows({});
    });
}

// Closed first, so that clearing the filter does not work on open rows. The materials stay open,
// being shared.
void WorkerPartsTab::left()
{
    m_parts->close();
    m_parts->setFilterText({});
    m_parts->setFiltered(false);
}

} // namespace people
