/*
 * Edits the budget periods of the order series that is current in TDMobj when the dialog opens.
 * The constructor limits the shared period dataset to that series and makes new rows belong to it.
 * accept() posts a pending edit and reject() cancels it. Closing the dataset is left to
 * destruction, when the grid has already let go of it.
 */
#include "purchasing/forms/TfrmObjBudget.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

} // namespace

TfrmObjBudget::TfrmObjBudget(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmObjBudget"_s);
    setWindowTitle(tr("Budget"));
    core::modules::TDMobj &dm = purchasingModule(context);
    core::data::TableDataset &periods = dm.nxObjBudget;
    // The series is taken as a value once. The range, the heading and the new-row listener all use
    // this copy, so moving the series dataset later does not mix two series.
    const QVariant series = dm.fftRadyObj[u"ID"_s].value();
    core::data::runShowingErrors(&context.prompt, [&] {
        // The dataset is closed first, so the index and range are set before the rows are read.
        if (periods.isActive())
            periods.close();
        periods.setIndexName(u"byDefault"_s);
        // Start and end are the same key, which leaves just the periods of this one series; the
        // index has to lead with the series for that.
        periods.setRange({series}, {series});
        periods.open();
    });
    // New periods belong to the series shown.
    m_newPeriod = periods.events.onNewRecord.attach(
        [series](core::data::Dataset &row) { row[u"IDradyObj"_s] = series; });
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr(" Řada :") + series.toString(), this);
    heading->setObjectName(u"LMDDockLabel1"_s);
    layout->addWidget(heading);
    m_grid = new ui::forms::DatasetGrid(periods, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(
        {{u"Od"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjBudget", "Platí Od"), 12},
         {u"Do"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjBudget", "Platí Do"), 12},
         {u"Budget"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjBudget", "Budget"), 14}},
        "purchasing::TfrmObjBudget");
    layout->addWidget(m_grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(periods, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    layout->addWidget(navigator);
    connect(m_grid, &ui::forms::TSMDBGrid::recordDoubleClicked, this, &TfrmObjBudget::accept);
    auto *buttons = new QHBoxLayout;
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &TfrmObjBudget::reject);
    connect(ok, &QPushButton::clicked, this, &TfrmObjBudget::accept);
    resize(420, 380);
}

// Members are destroyed in reverse order, so m_widgets goes first and runs closePeriods() while
// the context reference and the listener still exist.
TfrmObjBudget::~TfrmObjBudget() = default;

void TfrmObjBudget::closePeriods()
{
    core::data::TableDataset &periods = purchasingModule(m_context).nxObjBudget;
    if (periods.isActive())
        periods.close();
    // The range is lifted as well, or the next user of the shared dataset would still see one
    // series only.
    periods.cancelRange();
}

void TfrmObjBudget::accept()
{
    core::data::TableDataset &periods = purchasingModule(m_context).nxObjBudget;
    // A period that cannot be posted keeps the dialog open with the edit still in it, so the user
    // can correct it.
    if (!core::data::runShowingErrors(&m_context.prompt, [&periods] {
            if (periods.isEditing())
                periods.post();
        }))
        return;
    QDialog::accept();
}

void TfrmObjBudget::reject()
{
    core::data::TableDataset &periods = purchasingModule(m_context).nxObjBudget;
    // Only the edit in progress is dropped; periods posted earlier, for instance by the navigator,
    // stay. The dialog closes whatever the outcome.
    core::data::runShowingErrors(&m_context.prompt, [&periods] {
        if (periods.isEditing())
            periods.cancel();
    });
    QDialog::reject();
}

} // namespace purchasing
