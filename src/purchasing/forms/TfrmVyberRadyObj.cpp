/*
 * Lets the logged user pick an order series, or every series of his for viewing. OrderSeriesChoice
 * does the work: it supplies the rows for the grid and carries out the choice, while the dialog
 * turns its result into accepted or rejected. The list is opened before the grid and buttons are
 * built, because both buttons take their enabled state from it. The window's place is kept in the
 * registry from one use to the next.
 */
#include "purchasing/forms/TfrmVyberRadyObj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/OrderSeriesChoice.h"
#include "shell/ShellState.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

const QString placeKey = u"TfrmVyberRadyObj/Geometry"_s;

} // namespace

TfrmVyberRadyObj::TfrmVyberRadyObj(core::AppContext &context, orders::OrderContext &orders,
                                   const shell::ShellState &state, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    core::modules::TDM &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    m_choice = std::make_unique<orders::OrderSeriesChoice>(
        ui::forms::dataModules(context).get<core::modules::TDMobj>(), orders, context.prompt,
        main.loggedUserCode(), main.loggedUserReadOnly());
    setObjectName(u"TfrmVyberRadyObj"_s);
    setWindowTitle(tr("Výběr řady objednávek"));
    setMinimumSize(481, 413);
    // A failed open is shown to the user and the constructor goes on, so the dialog still comes
    // up.
    core::data::runShowingErrors(&context.prompt, [this] { m_choice->open(); });
    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(m_choice->series(), context.prompt, this);
    m_grid->setObjectName(u"grdUIS"_s);
    m_grid->setColumns({{u"ID"_s, QT_TRANSLATE_NOOP("TfrmVyberRadyObj", "ID"), 6},
                        {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmVyberRadyObj", "Název"), 40},
                        {u"Stredisko"_s, QT_TRANSLATE_NOOP("TfrmVyberRadyObj", "Středisko"), 9}},
                       "TfrmVyberRadyObj");
    m_grid->setReadOnly(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_grid);
    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(u"btnOK"_s);
    m_all = buttons->addButton(tr("Všechny řady pro prohlížení"), QDialogButtonBox::ActionRole);
    m_all->setObjectName(u"btnVse"_s);
    m_all->setToolTip(tr("Zobrazí objednávky ze všech přístupných řad pouze pro prohlížení"));
    QPushButton *back = buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    back->setObjectName(u"btnZpet"_s);
    layout->addWidget(buttons);
    // Set once, here: with no series to choose from both buttons stay off and only the way back is
    // left.
    m_ok->setEnabled(!m_choice->series().isEmpty());
    m_all->setEnabled(m_ok->isEnabled());
    connect(m_ok, &QPushButton::clicked, this, &TfrmVyberRadyObj::takeChosen);
    connect(m_all, &QPushButton::clicked, this, &TfrmVyberRadyObj::takeAll);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // A double click chooses, except while a list runs from the main menu.
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this, &state] {
        // The state is held by reference and read at each double click, so it must outlive the
        // dialog; a disabled OK also blocks the double click.
        if (m_ok->isEnabled() && !state.OtevrenoZMenu)
            takeChosen();
    });
    // Nothing is stored before the first use, and the dialog then keeps its default place.
    const QByteArray place = context.registry.value(placeKey).toByteArray();
    if (!place.isEmpty())
        restoreGeometry(place);
}

TfrmVyberRadyObj::~TfrmVyberRadyObj()
{
    // Saving in the destructor covers every way of closing, cancelling included.
    m_context.registry.setValue(placeKey, saveGeometry());
}

void TfrmVyberRadyObj::takeChosen()
{
    // Stays false when take() throws, so an error and a refusal both close the dialog as rejected.
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { taken = m_choice->take(); });
    taken ? accept() : reject();
}

void TfrmVyberRadyObj::takeAll()
{
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { taken = m_choice->takeAllForViewing(); });
    // Unlike takeChosen, a failure leaves the dialog open, and the user can still choose a single
    // series.
    if (taken)
        accept();
}

} // namespace purchasing
