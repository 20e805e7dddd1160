/*
 * Lets the user tick machines in a shared list and marks the plan rows of the ticked ones. The
 * constructor notes the list's order, opens the list if needed and builds a grid in which the tick
 * column alone can be edited. Bulk ticking and the marking both go through PlanSelection, while
 * their errors are shown rather than thrown on. A successful marking is what accepts the dialog.
 * The destructor gives the list back its earlier order, since the list belongs to the data module
 * and outlives the dialog.
 */
#include "machines/forms/TfrmVyberStroj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/extras/PlanSelection.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumn.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::data::TableDataset &machineList(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMrep>().fftStrojeAll;
}

} // namespace

TfrmVyberStroj::TfrmVyberStroj(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmVyberStroj"_s);
    setWindowTitle(tr("Výběr strojů"));
    resize(760, 560);
    core::data::TableDataset &machines = machineList(context);
    // Read before TitleSort below can switch the index; the destructor compares against this name.
    m_order = machines.indexName();
    // A failed opening is shown and the dialog is still built. A list that was already open keeps
    // its state.
    core::data::runShowingErrors(&context.prompt, [&machines] {
        if (!machines.isActive())
            machines.open();
    });
    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(machines, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(
        {{u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmVyberStroj", "Evid.č."), 15},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmVyberStroj", "Název"), 40},
         {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("machines::TfrmVyberStroj", "Bod odstávky"), 10},
         {u"BodOdstavkyNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmVyberStroj", "názevBO"),
          25},
         {u"JeFiltr"_s, QT_TRANSLATE_NOOP("machines::TfrmVyberStroj", "Výběr"), 6}},
        "machines::TfrmVyberStroj");
    // The name is compared without regard to case, so a column spelled "JEFILTR" would stay
    // editable too.
    for (ui::grid::GridColumn &column : m_grid->columns())
        column.readOnly = column.fieldName.compare(u"JeFiltr"_s, Qt::CaseInsensitive) != 0;
    // Number and shutdown point turn between ascending and descending.
    new ui::forms::TitleSort(
        *m_grid, machines,
        ui::kit::ListSort({{u"EvidCislo"_s, u"byEvidCisloAsc"_s, u"byEvidCisloDes"_s},
                           {u"BodOdstavky"_s, u"byBodOdstavkyAsc"_s, u"byBodOdstavkyDes"_s}}),
        context.prompt);
    layout->addWidget(m_grid, 1);

    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(machines, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    m_progress = new QLabel(this);
    m_progress->setObjectName(u"Panel1"_s);
    m_progress->hide();
    auto *buttons = new QHBoxLayout;
    auto *all = new QPushButton(tr("Označit vše"), this);
    all->setObjectName(u"btnOznacitVse"_s);
    auto *none = new QPushButton(tr("Odznačit vše"), this);
    none->setObjectName(u"btnOdznacitVse"_s);
    m_okPlans = new QPushButton(tr("OK"), this);
    m_okPlans->setObjectName(u"btnOKplany"_s);
    buttons->addWidget(navigator);
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();
    buttons->addWidget(m_okPlans);
    layout->addLayout(buttons);
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    // The button leads to markPlan and not straight to accept(), so a failed marking leaves the
    // dialog open.
    connect(m_okPlans, &QPushButton::clicked, this, &TfrmVyberStroj::markPlan);
}

TfrmVyberStroj::~TfrmVyberStroj()
{
    core::data::TableDataset &machines = machineList(m_context);
    // With the order unchanged nothing is touched, not even a row still being edited.
    if (machines.indexName() == m_order)
        return;
    try {
        // The unfinished edit is dropped before the index changes, so that reordering does not
        // meet a half-edited row. An exception must not leave a destructor, hence the catch-all.
        if (machines.isEditing())
            machines.cancel();
        machines.setIndexName(m_order);
    } catch (...) {
        // The list is ordered again by whoever opens it next.
    }
}

void TfrmVyberStroj::tickAll(bool ticked)
{
    // OK is off while the ticks are being written and comes back only when all went well. The
    // grid's repainting is held back for the same time.
    m_okPlans->setEnabled(false);
    m_grid->setUpdatesEnabled(false);
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(
        &m_context.prompt, [&] { extras::PlanSelection::tickAll(machineList(m_context), ticked); });
    // Reached after a failure as well, because runShowingErrors reports it through its result;
    // cursor and grid therefore recover either way.
    wait.restore();
    m_grid->setUpdatesEnabled(true);
    // After a failure only closing without marking is left.
    m_okPlans->setEnabled(done);
}

void TfrmVyberStroj::markPlan()
{
    core::services::WaitCursor wait;
    m_progress->setText(tr("Probíhá filtrování plánu ..."));
    m_progress->show();
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &machines = machineList(m_context);
        // A tick just made may still sit in the edited row. PlanSelection is given the connection
        // and not this list, so the row is posted first for the marking to count it.
        if (machines.isEditing())
            machines.post();
        extras::PlanSelection(m_context.connection).markPlan();
        auto &modules = ui::forms::dataModules(m_context);
        // Both plan tables are read again to show the new marks. A closed one is left closed.
        for (core::data::TableDataset *plan : {&modules.get<core::modules::TDM>().fftPlan,
                                               &modules.get<core::modules::TDMrep>().fftPlanAll})
            if (plan->isActive())
                plan->refresh();
    });
    // Label and cursor are put back on success and failure alike; accept() follows only on
    // success, which is how the caller learns that the plan is marked.
    m_progress->hide();
    wait.restore();
    if (done)
        accept();
}

} // namespace machines
