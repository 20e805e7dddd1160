/*
 * Shows the machines of the operation types for editing and the allowed workers read only, on two
 * tabs of one register window. The machine list is described in the declaration for
 * RegisterWindow, and addWorkersPage() fills the second tab by hand. The window owns the datasets,
 * and m_machines keeps a plain pointer to the edited one for the constructor and finish(). The
 * share check runs from the grid's popup menu and reads through the connection rather than the
 * dataset. Both closing buttons pass through finish(), which settles a pending edit before the
 * window closes.
 */
#include "jobs/capacity/forms/TfrmOperStroje.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "jobs/capacity/OperationMachineViews.h"
#include "jobs/capacity/ShareCheck.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

namespace {

// Must equal the literal in the QT_TRANSLATE_NOOP marks below, because the captions are looked up
// under this context when shown.
constexpr const char *translationContext = "jobs::capacity::forms::TfrmOperStroje";
using Button = ui::kit::NavigatorActions::Button;

// Stores plain pointers only; views keeps the ownership until the constructor moves it to the
// window.
ui::kit::RegisterDeclaration declaration(OperationMachineViews &views)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmOperStroje"_s;
    d.master = views.machines.get();
    d.keyField = u"TypOp"_s;
    d.context = translationContext;
    d.tabs = {
        ui::kit::RegisterTab{
            .name = u"tsOperStroje"_s,
            .caption = QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "OperStroje"),
            .datasets = {views.machines.get()}},
        ui::kit::RegisterTab{
            .name = u"tsZakOpPrac"_s,
            .caption = QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "ZakOpPrac"),
            .datasets = {views.workers.get()}},
    };
    // Post and Cancel are among the buttons because rows are edited here, while no button for
    // inserting or deleting is listed. Sorting is offered on two columns, TypOp and IDstroje.
    d.list = {
        .page = u"tsOperStroje"_s,
        .grid = u"SMDBGrid1"_s,
        .columns = {{u"TypOp"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Typ operace"), 8},
                    {u"NazevOpCalc"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Název"), 24},
                    {u"IDstroje"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Evid.č."), 12},
                    {u"NazevStrojeCalc"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Název"), 24},
                    {u"PocOperNaStroj"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje",
                                       "Počet operací na stroji"),
                     8},
                    {u"HlavniOper"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Hlavní operace"),
                     8},
                    {u"ProcDispCasStrNaOp"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Proc.podíl"), 6},
                    {u"Poznamka"_s,
                     QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Poznámka"), 30}},
        .sort = {{u"TypOp"_s, u"byDefault"_s}, {u"IDstroje"_s, u"byIDstroje"_s}},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Cancel, Button::Refresh},
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    return d;
}

} // namespace

// Delegates so that the views exist before the base class is constructed with a declaration
// pointing into them.
TfrmOperStroje::TfrmOperStroje(core::AppContext &context, QWidget *owner)
    : TfrmOperStroje(context, owner,
                     OperationMachineViews::make(ui::forms::dataModules(context).context()))
{
}

// Both the declaration and m_machines are taken from views before the body moves the pointers out.
TfrmOperStroje::TfrmOperStroje(core::AppContext &context, QWidget *owner,
                               OperationMachineViews views)
    : RegisterWindow(declaration(views), context, owner)
    , m_machines(views.machines.get())
{
    setObjectName(u"TfrmOperStroje"_s);
    setWindowTitle(tr("Evidence OperStroje / ZakOpPrac"));
    // Taken before the move below, after which views.workers no longer gives access to the
    // dataset.
    core::data::TableDataset &workers = *views.workers;
    for (auto &source : views.sources)
        own(std::move(source));
    own(std::move(views.machines));
    own(std::move(views.workers));
    // One guard covers both opens, so a failure on the machines skips the workers; the rest of the
    // window is built regardless.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_machines->open();
        workers.open();
    });

    // The check is added to the popup menu the grid already has, so its other items stay.
    QAction *check = masterGrid()->popupMenu()->addAction(tr("Kontrolní procedura"));
    check->setObjectName(u"op"_s);
    connect(check, &QAction::triggered, this, &TfrmOperStroje::checkShares);
    addWorkersPage(workers);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    // Wired to finish() and not straight to accept(), because a row still being edited has to be
    // posted first.
    connect(ok, &QPushButton::clicked, this, [this] { finish(true); });
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    connect(back, &QPushButton::clicked, this, [this] { finish(false); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    // The buttons go under everything the base class laid out. The cast is unchecked and expects
    // the window's main layout to be a box layout.
    static_cast<QBoxLayout *>(layout())->addLayout(buttons);
    resize(1000, 600);
}

void TfrmOperStroje::addWorkersPage(core::data::TableDataset &workers)
{
    QWidget *on = page(u"tsZakOpPrac"_s);
    auto *grid = new ui::forms::DatasetGrid(workers, context().prompt, on);
    grid->setObjectName(u"SMDBGrid2"_s);
    // The workers are for viewing only, which is also why this navigator carries nothing but the
    // four moves.
    grid->setReadOnly(true);
    grid->setColumns(
        {{u"TypOp"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Typ operace"), 8},
         {u"NazevOpCalc"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Název"),
          24},
         {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Osobní č."),
          8},
         {u"PracCalc"_s, QT_TRANSLATE_NOOP("jobs::capacity::forms::TfrmOperStroje", "Pracovník"),
          30}},
        translationContext);
    auto *navigator = new ui::forms::DatasetNavigator(workers, context().prompt, on);
    navigator->setObjectName(u"DBNavigator2"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    // Expects a box layout on the page made by the base class.
    auto *layout = static_cast<QBoxLayout *>(on->layout());
    layout->addWidget(grid);
    layout->addWidget(navigator);
}

void TfrmOperStroje::checkShares()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        // Findings are collected before the output is chosen; if the query fails, the error is
        // shown and neither the log nor the message is touched.
        const QStringList lines = ShareCheck::findings(context().connection);
        core::log::VypisLog *log = ui::forms::dataModules(context()).context().listing;
        if (!log) {
            // Without the shared log window the findings are told at once.
            context().prompt.message(lines.isEmpty() ? tr("OK") : lines.join(u'\n'));
            return;
        }
        for (const QString &line : lines)
            log->append(line);
        // The test is on the log and not on the new lines, so entries it already held bring up the
        // window too. With no findings and an empty log, the user gets the short message.
        if (log->isEmpty())
            context().prompt.message(tr("OK"));
        else
            log->showModal();
    });
}

// Posts or cancels first and closes only if that went through. If the post is refused, say by a
// database rule, the error is shown and the window stays open with the row still to be corrected.
void TfrmOperStroje::finish(bool post)
{
    const bool done = core::data::runShowingErrors(&context().prompt, [&] {
        // With no edit pending neither call is made, and the window simply closes with the result
        // that belongs to the button.
        if (m_machines->isEditing())
            post ? m_machines->post() : m_machines->cancel();
    });
    if (done)
        post ? accept() : reject();
}

} // namespace jobs::capacity::forms
