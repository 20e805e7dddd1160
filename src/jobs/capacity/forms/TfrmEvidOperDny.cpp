/*
 * Lists the day rows and the month rows of the capacity planning on two tabs of one register
 * window. The day tab comes from the declaration handed to RegisterWindow, while addMonthsPage()
 * builds the month tab by hand on the page the base made for it. The datasets are created first,
 * described by raw pointer in the declaration, then handed to the window with own() and opened.
 * Both grids are read only and have a search button; the month tab also has a print menu.
 */
#include "jobs/capacity/forms/TfrmEvidOperDny.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "jobs/capacity/CapacityRowViews.h"
#include "jobs/capacity/forms/ToolShopPrints.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

namespace {

// Captions are only marked by QT_TRANSLATE_NOOP and get translated later under this context. It
// has to equal the literal repeated in the macros, which must stay a literal there because the
// translation tools read the source text; a mismatch would leave the captions untranslated.
constexpr const char *translationContext = "jobs::capacity::forms::TfrmEvidOperDny";
using Button = ui::kit::NavigatorActions::Button;

// Takes plain pointers out of views without taking ownership, so the datasets must outlive the
// window's use of the declaration.
ui::kit::RegisterDeclaration declaration(CapacityRowViews &views)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidOperDny"_s;
    d.master = views.days.get();
    d.keyField = u"Datum"_s;
    d.context = translationContext;
    d.tabs = {ui::kit::RegisterTab{
                  .name = u"tsOperDny"_s,
                  .caption = QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "OperDny"),
                  .datasets = {views.days.get()}},
              ui::kit::RegisterTab{
                  .name = u"tsOperMes"_s,
                  .caption = QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "OperMes"),
                  .datasets = {views.months.get()}}};
    // The list sits on the tab named by page, so that name must match one of the tabs declared
    // above. The buttons only move and refresh, in keeping with designReadOnly.
    d.list = {
        .page = u"tsOperDny"_s,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"Datum"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Datum"), 10},
             {u"TypOp"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Typ operace"), 8},
             {u"NazevOpCalc"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Název"), 24},
             {u"MaxPlanHodin"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Max. plán hodin"), 10},
             {u"StrDispHodin"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny",
                                "Disponibilní hodiny stroje"),
              10},
             {u"RealHodin"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Skutečné hodiny"), 10},
             {u"PlanHodin"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Plán hodin"), 10},
             {u"Uco"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Uco"), 7},
             {u"ZbyloDispHodinCalc"_s,
              QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "ZbyloDispHodin"), 10}},
        .designReadOnly = true,
        .sort = {{u"Datum"_s, u"byDefault"_s}},
        .locateField = u"Datum"_s,
        .locateTitle = QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Datum"),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    return d;
}

} // namespace

// The views are made in the delegating call because the base class needs the declaration, and so
// the datasets, before this class's own body runs.
TfrmEvidOperDny::TfrmEvidOperDny(core::AppContext &context, QWidget *owner)
    : TfrmEvidOperDny(context, owner,
                      CapacityRowViews::make(ui::forms::dataModules(context).context()))
{
}

// The declaration is built from views while it still holds its pointers; they are moved out only
// in the body.
TfrmEvidOperDny::TfrmEvidOperDny(core::AppContext &context, QWidget *owner, CapacityRowViews views)
    : RegisterWindow(declaration(views), context, owner)
{
    setObjectName(u"TfrmEvidOperDny"_s);
    setWindowTitle(tr("Evidence OperDny/OperMes"));
    // References are taken before the moves below, since views.days and views.months no longer
    // lead to the datasets afterwards. The datasets themselves stay where they are, so the
    // references remain good.
    core::data::TableDataset &days = *views.days;
    core::data::TableDataset &months = *views.months;
    own(std::move(views.types));
    own(std::move(views.days));
    own(std::move(views.months));
    // Both opens share one guard: if the day rows fail to open, the month rows are not tried, and
    // the window is still built to its end.
    core::data::runShowingErrors(&context.prompt, [&] {
        days.open();
        months.open();
    });
    QHBoxLayout *bar = listBarRow();
    auto *find = new QPushButton(tr("Najít"), listBar());
    find->setObjectName(u"LMDButton15"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        // The explicit this-> reaches the window's accessor; a bare context would name the
        // constructor's parameter, which the lambda does not capture.
        ui::forms::GridFindDialog::run(*masterGrid(), this->context().prompt, this);
    });
    bar->addWidget(find);
    // Needs the page the base class created from the tsOperMes tab, and the reference taken before
    // the move.
    addMonthsPage(months);
    resize(1000, 600);
}

void TfrmEvidOperDny::addMonthsPage(core::data::TableDataset &months)
{
    // The name must be the one given to the second tab in declaration().
    QWidget *on = page(u"tsOperMes"_s);
    auto *grid = new ui::forms::DatasetGrid(months, context().prompt, on);
    grid->setObjectName(u"SMDBGrid2"_s);
    // Set by hand here, as designReadOnly in the declaration speaks for the day list only.
    grid->setReadOnly(true);
    grid->setColumns(
        {{u"Uco"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Uco"), 7},
         {u"MaxPlanHodin"_s,
          QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Max. plán hodin"), 10},
         {u"StrDispHodin"_s,
          QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Disponibilní hodiny stroje"),
          10},
         {u"RealHodin"_s,
          QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Skutečné hodiny"), 10},
         {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Plán hodin"),
          10},
         {u"TypOp"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Typ operace"),
          8},
         {u"NazevOpCalc"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Název"),
          24},
         {u"Poznamka"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "Poznámka"),
          30},
         {u"ZbyloDispHodinCalc"_s,
          QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmEvidOperDny", "ZbyloDispHodin"), 10}},
        translationContext);
    auto *navigator = new ui::forms::DatasetNavigator(months, context().prompt, on);
    navigator->setObjectName(u"DBNavigator2"_s);
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    auto *find = new QPushButton(tr("Najít"), on);
    find->setObjectName(u"LMDButton1"_s);
    // The grid is captured by value as a pointer; grid and button share the same parent page, so
    // the handler does not keep a reference to a local variable.
    connect(find, &QPushButton::clicked, this,
            [this, grid] { ui::forms::GridFindDialog::run(*grid, context().prompt, this); });
    auto *print = new QPushButton(tr("Tisk"), on);
    print->setObjectName(u"btnTisk"_s);
    // QPushButton::setMenu does not take ownership, so the button is made the menu's parent to
    // have it freed.
    auto *menu = new QMenu(print);
    menu->setObjectName(u"PopupTisk"_s);
    print->setMenu(menu);
    ToolShopPrints::addMonthsTo(*menu, context(), months);
    auto *row = new QHBoxLayout;
    row->addWidget(navigator);
    row->addWidget(find);
    row->addWidget(print);
    row->addStretch();
    // The unchecked cast relies on the base class giving its pages a box layout; another layout
    // type would break it.
    auto *layout = static_cast<QBoxLayout *>(on->layout());
    layout->addWidget(grid);
    layout->addLayout(row);
}

} // namespace jobs::capacity::forms
