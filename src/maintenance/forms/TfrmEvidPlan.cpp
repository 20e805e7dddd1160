/*
 * Builds the window that lists the plan's materials or workers, with one Kind value choosing
 * table, titles, printed columns and report key. The window makes its own two tables first,
 * because the base class needs the rows for its declaration, and then hands them to own() to be
 * kept. The constructor adds find, export, print and close buttons to the base's list bar.
 * Printing goes through the reporting services, which may be absent, and for material narrows the
 * list to a chosen period beforehand.
 */
#include "maintenance/forms/TfrmEvidPlan.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using Register = planprints::PlanResourceRegister;
using Kind = Register::Kind;

// Used twice by print(), for the layout and for the list itself, so the two agree on columns. The
// widths add up to 235 for material and 243 for workers; widening a column raises that total. The
// free function calls TfrmEvidPlan::tr so that the titles are looked up in the class's translation
// context.
std::vector<reporting::ListColumn> printedColumns(Kind kind)
{
    if (kind == Kind::Material)
        return {{u"IDstroje"_s, TfrmEvidPlan::tr("Evid.č."), 22},
                {u"IDprof"_s, TfrmEvidPlan::tr("Druh údržby"), 30},
                {u"KodMat"_s, TfrmEvidPlan::tr("Kód mat."), 25},
                {u"NazevMatLookUp"_s, TfrmEvidPlan::tr("Název"), 55},
                {u"ProfPC"_s, TfrmEvidPlan::tr("PC"), 10},
                {u"Mnozstvi"_s, TfrmEvidPlan::tr("Množství"), 18, u"0.00"_s,
                 Qt::AlignRight | Qt::AlignVCenter},
                {u"KodModul"_s, TfrmEvidPlan::tr("Modul"), 25},
                {u"NazevStrojeLookUp"_s, TfrmEvidPlan::tr("Název stroje"), 50}};
    // Reached by every kind other than Material.
    return {{u"OsobniCislo"_s, TfrmEvidPlan::tr("Osobní č."), 16},
            {u"JmenoLookUp"_s, TfrmEvidPlan::tr("Jméno"), 22},
            {u"PrijmeniLookUp"_s, TfrmEvidPlan::tr("Příjmení"), 28},
            {u"Datum"_s, TfrmEvidPlan::tr("Datum"), 20, u"dd.MM.yyyy"_s},
            {u"IDstroje"_s, TfrmEvidPlan::tr("Evid.č."), 22},
            {u"NazevStrojeLookUp"_s, TfrmEvidPlan::tr("Název stroje"), 45},
            {u"IDprof"_s, TfrmEvidPlan::tr("Druh údržby"), 30},
            {u"ProfPC"_s, TfrmEvidPlan::tr("PC"), 10},
            {u"Hodiny"_s, TfrmEvidPlan::tr("ČlovHodin"), 16, u"0.00"_s,
             Qt::AlignRight | Qt::AlignVCenter},
            {u"Minuty"_s, TfrmEvidPlan::tr("Minuty"), 12},
            {u"TypPrace"_s, TfrmEvidPlan::tr("Typ práce"), 22}};
}

} // namespace

// Static, because it runs before the window exists. The datasets are new objects made for this
// window, so its filter and current row are separate from those of the modules' own datasets.
TfrmEvidPlan::Tables TfrmEvidPlan::makeTables(Kind kind, core::AppContext &context)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    const bool material = kind == Kind::Material;
    Tables tables;
    // The table description is dereferenced at once, so tableName() has to give a name that the
    // modules know.
    tables.rows = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(Register::tableName(kind)),
        material ? u"tblPlanMatAll"_s : u"tblPlanPracAll"_s);
    tables.rows->setIndexName(u"byDefault"_s);
    // The rows need the compiler for the text filters that print() sets; planItems gets none, as
    // it is not filtered here.
    tables.rows->setFilterCompiler(modules.context().filterCompiler);
    tables.planItems = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"Plan"_s), u"tblPlanLU"_s);
    // Gives the rows access to planItems, which ties the lifetime of the two together.
    Register::addNames(kind, *tables.rows, modules, *tables.planItems);
    return tables;
}

// Delegates so that the tables exist as an argument before the base class is constructed.
TfrmEvidPlan::TfrmEvidPlan(Kind kind, core::AppContext &context, QWidget *owner)
    : TfrmEvidPlan(kind, context, makeTables(kind, context), owner)
{
}

// The base and m_rows take their references while tables still owns the rows. Moving the
// unique_ptr into own() afterwards moves the pointer and not the dataset, so these references stay
// valid.
TfrmEvidPlan::TfrmEvidPlan(Kind kind, core::AppContext &context, Tables tables, QWidget *owner)
    : RegisterWindow(Register::declaration(kind, *tables.rows), context, owner)
    , m_kind(kind)
    , m_rows(*tables.rows)
{
    // Kept until every widget is gone; the look-up source after the list.
    own(std::move(tables.rows));
    // Passed on after the rows; swapping the two calls would change the order in which they are
    // released.
    own(std::move(tables.planItems));
    setObjectName(Register::formName(kind));
    setWindowTitle(kind == Kind::Material ? tr("Evidence plánování - MATERIÁL")
                                          : tr("Evidence plánování - PRACOVNÍCI"));
    resize(1000, 600);
    // A failed open shows its error and the constructor goes on, so the window still comes up with
    // its buttons.
    core::data::runShowingErrors(&context.prompt, [this] { m_rows.open(); });

    QHBoxLayout *bar = listBarRow();
    auto *find = new QPushButton(tr("Najít"), listBar());
    find->setObjectName(u"LMDButton15"_s);
    // Written as this->context() because the constructor's parameter hides the method of that
    // name, and the parameter is not captured.
    connect(find, &QPushButton::clicked, this, [this] {
        ui::forms::GridFindDialog::run(*masterGrid(), this->context().prompt, this);
    });
    bar->addWidget(find);
    auto *exporting = new QPushButton(tr("export"), listBar());
    exporting->setObjectName(u"BitBtn3"_s);
    connect(exporting, &QPushButton::clicked, this, &TfrmEvidPlan::exportList);
    bar->addWidget(exporting);
    auto *printButton = new QPushButton(tr("Tisk"), listBar());
    printButton->setObjectName(u"btnTisk"_s);
    m_printMenu = new QMenu(printButton);
    m_printMenu->setObjectName(u"PopupMenuTisk"_s);
    // The menu actions below capture the key by value, as they run long after this constructor has
    // returned.
    const QString key = Register::reportKey(kind);
    QAction *printItem = m_printMenu->addAction(tr("Tisk"));
    printItem->setObjectName(u"Tisk1"_s);
    connect(printItem, &QAction::triggered, this, &TfrmEvidPlan::print);
    QAction *edit = m_printMenu->addAction(tr("Editace vlastní šablony"));
    edit->setObjectName(u"Editacevlastnablony1"_s);
    // The services are asked for at each click, and without them the item does nothing.
    connect(edit, &QAction::triggered, this, [this, key] {
        if (reporting::ReportingServices *services = reporting::printsOf(this->context()))
            services->frmTisky().editTemplate(key);
    });
    QAction *reset = m_printMenu->addAction(tr("Nastavit zpět původní šablonu"));
    reset->setObjectName(u"Nastavitzptpvodnablonu1"_s);
    connect(reset, &QAction::triggered, this, [this, key] {
        if (reporting::ReportingServices *services = reporting::printsOf(this->context()))
            core::data::runShowingErrors(&this->context().prompt,
                                         [&] { services->templates().resetTemplate(key); });
    });
    // With a menu set, a press opens the menu, so the button has no click handler of its own.
    printButton->setMenu(m_printMenu);
    // Decided once, when the window is built; print() and the menu items test the services again
    // for themselves.
    printButton->setEnabled(reporting::printsOf(context));
    bar->addWidget(printButton);
    auto *close = new QPushButton(tr("Zavřít"), listBar());
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(close);
}

// The tables were handed to own(), so nothing is left to release here.
TfrmEvidPlan::~TfrmEvidPlan() = default;

void TfrmEvidPlan::print()
{
    reporting::ReportingServices *services = reporting::printsOf(context());
    if (!services)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        const QString key = Register::reportKey(m_kind);
        const bool material = m_kind == Kind::Material;
        if (material) {
            // Without a chosen period the filter is left alone and the list is printed as it
            // stands.
            if (const auto period = services->choosePeriod(u"btnObecnyVyber"_s)) {
                // A filter text counts only while the filter is on; one that is switched off is
                // replaced by an empty text, so it does not slip back in with the period.
                const QString text =
                    Register::withPeriod(m_rows.isFiltered() ? m_rows.filterText() : QString(),
                                         period->first, period->second);
                // Switched off, given the new text and switched on again, so the old filter is not
                // in force while the text changes. It stays on after the print, and the window
                // then lists the same rows as the paper.
                m_rows.setFiltered(false);
                m_rows.setFilterText(text);
                m_rows.setFiltered(true);
            }
        }
        const QString caption =
            material ? tr("Evidence plánování - materiál") : tr("Evidence plánování - PRACOVNÍCI");
        // The layout is built only if the key has no report yet, so later prints use the one
        // already registered, including a template the user has edited under that key.
        if (!services->frmTisky().reportForKey(key)) {
            reporting::Report &report = services->frmTisky().registerReport(
                key,
                reporting::ListLayout::build(key, caption, printedColumns(m_kind),
                                             {QPageLayout::Landscape, false, true}));
            core::data::TableDataset *table = &m_rows;
            reporting::PrintPatterns::filterMemo(
                report, [table] { return table->isFiltered() ? table->filterText() : QString(); });
        }
        services->printList(m_rows, key, caption, printedColumns(m_kind));
    });
}

void TfrmEvidPlan::exportList()
{
    // Unlike print(), the export asks for no period; the choice of the file is left to the grid.
    masterGrid()->exportToChosenFile();
}

} // namespace maintenance
