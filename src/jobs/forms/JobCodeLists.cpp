/*
 * Builds the code list dialogs for operation types and for analysis types of jobs, and registers
 * the job code lists as screens. Each dialog hands its main dataset to CodeListDialog, then opens
 * its detail datasets and adds grids for them to the body. The datasets come from the shared
 * TDMzak module, so the dialogs hold no rows of their own. On OK, accept() posts pending edits
 * first and goes on to the base class only when that succeeded. Registration stores factories, and
 * a dialog is created when its screen is called for.
 */
#include "jobs/forms/JobCodeLists.h"
#include "jobs/forms/GridWithNavigator.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDMzak.h"
#include "jobs/forms/TfrmCisStavZak.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

// Goes through the context's data modules, so the constructors, showUnfinished() and accept() all
// work on the same datasets.
core::modules::TDMzak &jobsModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMzak>();
}

// A page of a code list's tabs: a grid over the dataset with its navigator.
QWidget *gridPage(core::data::Dataset &dataset, core::AppContext &context, const QString &name,
                  const std::vector<ui::kit::ListColumn> &columns, const char *texts,
                  QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    // gridWithNavigator() returns the grid, while the page needs the box around it; parentWidget()
    // is that box, with the navigator inside.
    layout->addWidget(
        gridWithNavigator(page, dataset, context.prompt, name, columns, texts)->parentWidget());
    return page;
}

// OK posts the detail first, then the list as every code list does.
bool postDetails(core::AppContext &context, std::initializer_list<core::data::Dataset *> details)
{
    // The datasets are posted in the order given, and an exception from one leaves those after it
    // unposted. Datasets that are closed or not being edited are passed over, since post() is
    // meant for a pending edit. The result tells accept() whether it may go on.
    return core::data::runShowingErrors(&context.prompt, [details] {
        for (core::data::Dataset *dataset : details)
            if (dataset->isActive() && dataset->isEditing())
                dataset->post();
    });
}

// Lists already open are left alone, so they are not read again. The outcome is not returned:
// after an error is shown, the constructor carries on and builds its grids anyway.
void openAll(core::AppContext &context, std::initializer_list<core::data::TableDataset *> lists)
{
    core::data::runShowingErrors(&context.prompt, [lists] {
        for (core::data::TableDataset *dataset : lists)
            if (!dataset->isActive())
                dataset->open();
    });
}

// These names serve both as form name and as translation context. The QT_TRANSLATE_NOOP calls
// repeat them as literals because Qt's text extraction reads the source and cannot follow a
// constant.
constexpr const char *operationTypes = "jobs::forms::TfrmTypyOperaci";
constexpr const char *analysisTypes = "jobs::forms::TfrmRozbTypZak";

// Shared by both grids of TfrmRozbTypZak, so a changed column or width applies to type 1 and type
// 2 alike.
const std::vector<ui::kit::ListColumn> analysisColumns{
    {u"Typ"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRozbTypZak", "Typ"), 8},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmRozbTypZak", "Název"), 40},
};

} // namespace

// The base class receives the main list with its key and columns; the body then adds two tabs,
// workers and machines, and a button below them. Columns given nullptr instead of a title have no
// text of their own here to translate.
TfrmTypyOperaci::TfrmTypyOperaci(core::AppContext &context, const core::ScreenRegistry &screens,
                                 QWidget *owner)
    : CodeListDialog(
        jobsModule(context).fftTypyOperaci,
        {.formName = operationTypes,
         .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Typy operací"),
         .keyField = u"Typ"_s,
         .columns =
             {{u"Typ"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Typ"), 7},
              {u"Nazev"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Název"), 20},
              {u"DenKapacita"_s,
               QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Denní kapacita"), 8},
              {u"IDprof"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Druh údržby"), 16},
              {u"JeSpotrMat"_s, nullptr, 6},
              {u"DefaultPrac"_s,
               QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Defaultní pracovník"), 8},
              {u"PrijmeniCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Příjmení"),
               12},
              {u"JmenoCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Jméno"), 10},
              {u"KodProfsCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Profese"), 6},
              {u"MaxPlanHodin"_s, nullptr, 8},
              {u"DispPlanHodin"_s, nullptr, 8},
              {u"PlanHodin"_s, nullptr, 8},
              {u"VolnaKapacitaCalc"_s,
               QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Volná kapacita"), 8},
              {u"Poznamka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Poznámka"), 20}}},
        context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    core::modules::TDMzak &jobs = jobsModule(context);
    grid()->setObjectName(u"SMDBGrid1"_s);
    auto *unfinished = new QPushButton(tr("neukončené ZakOp"), this);
    unfinished->setObjectName(u"LMDButton1"_s);
    connect(unfinished, &QPushButton::clicked, this, &TfrmTypyOperaci::showUnfinished);
    // Both detail datasets are opened before the grids of the tabs are built over them.
    openAll(context, {&jobs.fftZakOpPrac, &jobs.tblOperStrojePodr});
    auto *tabs = new QTabWidget(this);
    tabs->addTab(
        gridPage(
            jobs.fftZakOpPrac, context, u"SMDBGrid3"_s,
            {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Osobní č."), 8},
             {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Příjmení"),
              14},
             {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Jméno"), 12},
             {u"KodProfsCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Profese"), 6}},
            operationTypes, tabs),
        tr("Pracovníci"));
    tabs->addTab(
        gridPage(
            jobs.tblOperStrojePodr, context, u"SMDBGrid2"_s,
            {{u"IDstroje"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Evid.č."), 12},
             {u"Poznamka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Poznámka"), 20},
             {u"NazevStrojeCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmTypyOperaci", "Název"),
              20}},
            operationTypes, tabs),
        tr("Stroje"));
    // The tabs take the stretch, so they gain height when the dialog grows, while the button keeps
    // its own size at the left.
    body()->addWidget(tabs, 1);
    body()->addWidget(unfinished, 0, Qt::AlignLeft);
    resize(900, 600);
}

// Reads the type from the current row at the moment of the click and opens the register with a
// filter on that type and on JeKon being false. The type passes through quotedText() so that it
// enters the filter as a text literal and is not read as part of the expression.
void TfrmTypyOperaci::showUnfinished()
{
    const QString type = jobsModule(m_context).fftTypyOperaci[u"Typ"_s].asString();
    m_screens.open(u"TfrmEvidZakOp"_s,
                   u"[TypOp] = "_s + core::filter::LiteralReader::quotedText(type)
                       + u" AND [JeKon] = FALSE"_s);
}

// Posts the operation type before the workers. If either post fails, the base accept() is not
// called and the dialog stays open with the edit still pending.
void TfrmTypyOperaci::accept()
{
    core::modules::TDMzak &jobs = jobsModule(m_context);
    if (postDetails(m_context, {&jobs.fftTypyOperaci, &jobs.fftZakOpPrac}))
        CodeListDialog::accept();
}

// Type 1 is the main list kept by the base class, and type 2 is a detail dataset that this class
// opens, shows and posts itself.
TfrmRozbTypZak::TfrmRozbTypZak(core::AppContext &context, QWidget *owner)
    : CodeListDialog(jobsModule(context).fftRozbTypZak1,
                     {.formName = analysisTypes,
                      .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmRozbTypZak",
                                                   "Číselník - rozborové Typy zakázek"),
                      .keyField = u"Typ"_s,
                      .columns = analysisColumns},
                     context.prompt, owner)
    , m_context(context)
{
    core::modules::TDMzak &jobs = jobsModule(context);
    openAll(context, {&jobs.fftRozbTypZak2});
    // Type 1 is the list above; type 2 its own grid below.
    body()->insertWidget(0, new QLabel(tr("Typ1"), this));
    body()->addWidget(new QLabel(tr("Typ2"), this));
    body()->addWidget(gridPage(jobs.fftRozbTypZak2, context, u"SMDBGrid2"_s, analysisColumns,
                               analysisTypes, this),
                      1);
}

void TfrmRozbTypZak::accept()
{
    // Only type 2 is posted here; type 1 is left to the base accept(), which runs once this post
    // has succeeded.
    if (postDetails(m_context, {&jobsModule(m_context).fftRozbTypZak2}))
        CodeListDialog::accept();
}

// The stored factories keep references to screens and context, so both must outlive every later
// call of a screen. The first list needs nothing beyond a description and a dataset and uses the
// general code list screen; the other three have dialog classes of their own.
void registerJobCodeLists(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add(ui::forms::codeListScreen(
        {.formName = "TfrmRozbTypPodZak",
         .caption = QT_TRANSLATE_NOOP("TfrmRozbTypPodZak", "Číselník - rozborový typ podsestavy"),
         .keyField = u"Typ"_s,
         .columns = {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmRozbTypPodZak", "Typ"), 8},
                     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmRozbTypPodZak", "Název"), 40}}},
        {}, context, [](core::data::DataModules &modules) -> core::data::Dataset & {
            // The dataset is looked up through the modules when this function is called, not while
            // the list is being registered.
            return modules.get<core::modules::TDMzak>().nxRozbTypPodZak;
        }));
    // Registers a list with its own dialog class. make is copied into the factory because it has
    // to survive this call, and it builds a new dialog each time the factory runs.
    const auto add = [&screens, &context](const QString &name, const QString &menuItem, auto make) {
        screens.add({name,
                     core::ScreenKind::CodeList,
                     menuItem,
                     [&context, make](const core::ScreenCall &call) {
                         ui::forms::CodeListDialog *list = make(context, call.owner);
                         // The dialog learns whether it was called from the menu before it is
                         // handed back to the caller.
                         list->setOpenedFromMenu(call.fromMenu);
                         return list;
                     },
                     {}});
    };
    add(u"TfrmCisStavZak"_s, u"selnksatvzakzky1"_s,
        [&screens](core::AppContext &c, QWidget *owner) {
            return static_cast<ui::forms::CodeListDialog *>(new TfrmCisStavZak(c, screens, owner));
        });
    // The registry is captured as well, because showUnfinished() opens another screen through it.
    // The cast gives the lambda the base pointer type that add works with.
    add(u"TfrmTypyOperaci"_s, u"Typyoperac1"_s, [&screens](core::AppContext &c, QWidget *owner) {
        return static_cast<ui::forms::CodeListDialog *>(new TfrmTypyOperaci(c, screens, owner));
    });
    add(u"TfrmRozbTypZak"_s, u"Rozborovtypyzakzek1"_s, [](core::AppContext &c, QWidget *owner) {
        return static_cast<ui::forms::CodeListDialog *>(new TfrmRozbTypZak(c, owner));
    });
}

} // namespace jobs::forms
