/*
 * Lets the logged user decide on the orders waiting for his approval. The approval queue owns the
 * rows and writes the decisions; the grid, the navigator and the editors here are views of its
 * current row. Both decision buttons hand their result to one common step, which may start a job
 * for a finally approved order and closes the dialog once the queue is empty. Budget figures
 * follow the order series of the current row. A caller who wants a single order approved calls
 * quickApproval after construction, when the queue and widgets exist.
 */
#include "purchasing/forms/TfrmSchvaleniObj.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

} // namespace

TfrmSchvaleniObj::TfrmSchvaleniObj(core::AppContext &context, const core::ScreenRegistry &screens,
                                   approval::ApprovalMail &mail, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmSchvaleniObj"_s);
    setWindowTitle(tr("Objednávky ke schválení"));
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // The queue is made and opened before the widgets, because they bind to its rows; it must not
    // be replaced while they live. A failed opening is shown to the user and construction goes on,
    // so later code still has to test for an inactive or empty queue.
    m_queue = std::make_unique<approval::ApprovalQueue>(
        purchasingModule(context), context.prompt, context.clock, mail,
        modules.get<core::modules::TDM>().loggedUserCode());
    core::data::runShowingErrors(&context.prompt, [this] { m_queue->open(); });
    core::data::TableDataset &rows = m_queue->rows();

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Seznam objednávek ke schválení"), this);
    heading->setObjectName(u"LMDDockLabel1"_s);
    layout->addWidget(heading);
    m_grid = new ui::forms::DatasetGrid(rows, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid3"_s);
    m_grid->setColumns(
        {{u"IDobj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "č."), 8},
         {u"PCisObjLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Podnik.č"), 16},
         {u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Kdo vystavil"), 6},
         {u"KdoVystLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Jméno"), 20},
         {u"KdyVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Kdy vystavil"), 12},
         {u"DoKdySchv"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Do kdy schválit"), 12},
         {u"KcNabLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Suma nabídk.cen"),
          12},
         {u"ZkratkaLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "Zkratka popisu"),
          20},
         {u"IDradyObj"_s, nullptr, 6},
         {.field = u"PartnerLookUp"_s, .visible = false},
         {.field = u"NazevPartnerLookUp"_s, .visible = false},
         {u"NazevMatCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmSchvaleniObj", "NazevMat"), 30}},
        "purchasing::TfrmSchvaleniObj");
    m_grid->setReadOnly(true);
    m_grid->setContext(ui::forms::gridContext(context));
    m_grid->setLayoutName(u"TfrmSchvaleniObj"_s, u"SMDBGrid3"_s);
    layout->addWidget(m_grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(rows, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    // The navigator is cut down to moving and refreshing. With the read-only grid this leaves the
    // editors below, the type picker and the decision buttons as the ways to change a row here.
    navigator->setVisibleButtons(
        {ui::forms::DatasetNavigator::Button::First, ui::forms::DatasetNavigator::Button::Prior,
         ui::forms::DatasetNavigator::Button::Next, ui::forms::DatasetNavigator::Button::Last,
         ui::forms::DatasetNavigator::Button::Refresh});
    layout->addWidget(navigator);
    connect(m_grid, &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            &TfrmSchvaleniObj::jumpToOrder);

    auto *decision = new QGroupBox(tr("Schvalování"), this);
    auto *form = new QFormLayout(decision);
    // The reason and the decision type are edited in the queue's current row itself, so they
    // remain a pending edit until something posts or cancels it.
    auto *reason = new ui::forms::FieldEditor(rows[u"Duvod"_s], context.prompt, decision);
    reason->setObjectName(u"DBMemo1"_s);
    form->addRow(tr("Důvod"), reason);
    auto *typeRow = new QHBoxLayout;
    auto *type = new ui::forms::FieldEditor(rows[u"TypRozh"_s], context.prompt, decision);
    type->setObjectName(u"DBEdit2"_s);
    auto *pick = new QToolButton(decision);
    pick->setObjectName(u"btnTypRozh"_s);
    pick->setText(u"..."_s);
    auto *typeName = new ui::forms::FieldEditor(rows[u"TypRozhLookUp"_s], context.prompt, decision);
    typeRow->addWidget(type);
    typeRow->addWidget(pick);
    typeRow->addWidget(typeName, 1);
    form->addRow(tr("Typ rozhodnutí "), typeRow);
    connect(pick, &QToolButton::clicked, this, &TfrmSchvaleniObj::pickDecisionType);
    auto *buttons = new QHBoxLayout;
    m_approve = new QPushButton(tr("Schválit"), decision);
    m_approve->setObjectName(u"btnSchvalit"_s);
    m_approve->setStyleSheet(u"background-color: lime"_s);
    m_reject = new QPushButton(tr("Zamítnout"), decision);
    m_reject->setObjectName(u"btnZamitnout"_s);
    m_reject->setStyleSheet(u"background-color: red"_s);
    buttons->addWidget(m_approve);
    buttons->addWidget(m_reject);
    buttons->addWidget(new QLabel(tr("Budget :"), decision));
    m_budget = new QLabel(decision);
    m_budget->setObjectName(u"lBudget"_s);
    buttons->addWidget(m_budget);
    auto *remainder = new QPushButton(tr("Zbývá :"), decision);
    remainder->setObjectName(u"btnZbyva"_s);
    buttons->addWidget(remainder);
    m_remaining = new QLabel(decision);
    m_remaining->setObjectName(u"lZbyva"_s);
    QFont bold = m_remaining->font();
    bold.setBold(true);
    m_remaining->setFont(bold);
    buttons->addWidget(m_remaining);
    buttons->addStretch();
    form->addRow(buttons);
    layout->addWidget(decision);
    // The flag starts as false and is set from the queue's answer, so an error thrown inside
    // approve leaves it false and the dialog stays as it was. The reject button works the same
    // way.
    connect(m_approve, &QPushButton::clicked, this, [this] {
        bool written = false;
        core::data::runShowingErrors(&m_context.prompt, [&] { written = m_queue->approve(); });
        decided(written);
    });
    connect(m_reject, &QPushButton::clicked, this, [this] {
        bool written = false;
        core::data::runShowingErrors(&m_context.prompt, [&] { written = m_queue->reject(); });
        decided(written);
    });
    // The figures are worked out again before the label appears, so it shows the state at the
    // click and not the one from when the series was entered.
    connect(remainder, &QPushButton::clicked, this, [this] {
        Budget();
        m_remaining->show();
    });
    // Recalculates when the series changes, not on each move. For rows with IDradyObj 3, 3 and 5,
    // going from the first to the second does nothing; reaching the third hides the remainder and
    // loads the new budget. The empty test comes first because there is then no row to read the
    // series from.
    connect(&rows, &core::data::Dataset::currentChanged, this, [this] {
        if (m_queue->isEmpty())
            return;
        const QVariant series = m_queue->rows()[u"IDradyObj"_s].value();
        if (series == m_series)
            return;
        m_series = series;
        // The remainder is hidden again for a new series, and the user has to ask for it with the
        // button. Budget() still fills the hidden label.
        m_remaining->hide();
        Budget();
    });

    auto *bottom = new QHBoxLayout;
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    auto *order = new QPushButton(tr("Objednávka"), this);
    order->setObjectName(u"btnObjednavka"_s);
    order->setToolTip(tr("Odskok na detail objednávky"));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    bottom->addWidget(back);
    bottom->addStretch();
    bottom->addWidget(order);
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    connect(back, &QPushButton::clicked, this, &TfrmSchvaleniObj::reject);
    connect(order, &QPushButton::clicked, this, &TfrmSchvaleniObj::jumpToOrder);
    connect(ok, &QPushButton::clicked, this, &TfrmSchvaleniObj::accept);
    // The newest order first in view; the user's notice is read.
    core::data::runShowingErrors(&context.prompt, [this, &context, &modules] {
        // Done after the currentChanged handler is connected, so this move can already bring up
        // the budget of the row it lands on.
        if (!m_queue->isEmpty())
            m_queue->rows().last();
        // Runs for an empty queue too, so the flag doesn't stay set when nothing waits. It shares
        // one guarded step with the move above: if that fails, the flag is left alone.
        context.connection.exec(u"UPDATE Uis SET JeObjNaSchv = ? WHERE KODUIS = ?"_s,
                                {false, modules.get<core::modules::TDM>().loggedUserCode()});
    });
    resize(900, 560);
}

TfrmSchvaleniObj::~TfrmSchvaleniObj() = default;

// Fills both labels from the queue's figures. When the queue has none, or an error occurs, the
// earlier texts stay.
void TfrmSchvaleniObj::Budget()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        const std::optional<approval::ApprovalQueue::BudgetFigures> figures = m_queue->Budget();
        if (!figures)
            return;
        m_budget->setText(figures->budget);
        // Written without thousands separators and with at most 15 significant digits, which hides
        // binary rounding noise; trailing zeros are dropped. With a decimal comma in the locale,
        // 1234567.50 becomes "1234567,5".
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        m_remaining->setText(locale.toString(figures->remaining.toDouble(), 'g', 15));
    });
}

// Narrows the dialog to approving one order: the queue is told its number and placed on it, then
// the grid and the reject button are disabled while approval stays available.
void TfrmSchvaleniObj::quickApproval(qint64 order)
{
    m_queue->setQuickOrder(order);
    m_queue->locate(order);
    m_grid->setEnabled(false);
    m_reject->setEnabled(false);
}

// Follows both approve and reject; nothing happens unless a decision was written. The job is
// linked before the dialog may close.
void TfrmSchvaleniObj::decided(bool written)
{
    if (!written)
        return;
    // Zero means that no order got its final approval by this decision; any other value is the
    // order's number, so 4512 leads to linkJob(4512).
    if (const qint64 order = m_queue->finallyApproved(); order != 0)
        linkJob(order);
    // Calls the base method directly, since the override would first look for a pending edit to
    // post and the queue has no rows left.
    if (m_queue->isEmpty())
        QDialog::accept();
}

// Offers a job for a finally approved order, in installations where the rule allows it and the
// screen is registered. If reading the rule fails, linking stays false and no job is offered.
void TfrmSchvaleniObj::linkJob(qint64 order)
{
    bool linking = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        linking = core::modules::tdm2::installationRule(
            ui::forms::dataModules(m_context).get<core::modules::TDM>(),
            u"Purchasing/ApprovalJobLinkInstallation"_s);
    });
    if (!linking || !m_screens.contains(u"TfrmZakazkyZObjednavky"_s))
        return;
    // The approval stands whatever happens to the job.
    const auto failed = [this](const QString &why) {
        m_context.prompt.warning(tr("Nepodařilo se vytvořit zakázku!") + u'\n' + why);
    };
    // Has its own handlers instead of runShowingErrors, so that the message can say that the job
    // failed and add the reason. An Abort ends the attempt without a message.
    try {
        core::db::Connection &connection = m_context.connection;
        const QString number =
            connection.scalar(u"SELECT PCisObj FROM ObjH WHERE CisObj = ?"_s, {order}).toString();
        // The screen gets the order's PCisObj, and the same number is then written to the order as
        // its PCisZak. The order matters: if the screen throws, the update is skipped and the
        // order doesn't point to a job that wasn't made.
        m_screens.open(u"TfrmZakazkyZObjednavky"_s, number);
        connection.exec(u"UPDATE ObjH SET PCisZak = ? WHERE CisObj = ?"_s, {number, order});
    } catch (const core::data::Abort &) {
    } catch (const core::data::DatasetError &error) {
        failed(error.text());
    } catch (const core::db::DbError &error) {
        failed(error.userText());
    }
}

// Picks the decision type from the code list, starting on the type the row already has. Cancelling
// the list leaves the row untouched.
void TfrmSchvaleniObj::pickDecisionType()
{
    if (m_queue->isEmpty())
        return;
    core::data::TableDataset &rows = m_queue->rows();
    core::data::TableDataset &types = purchasingModule(m_context).fftCisTypRozh;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The code list is opened on first use and stays open for the next pick.
        if (!types.isActive())
            types.open();
        ui::forms::CodeListDialog list(types, decisionTypeList(), m_context.prompt, this);
        list.positionOn(rows[u"TypRozh"_s].value());
        if (list.exec() != QDialog::Accepted)
            return;
        // An edit already under way, for instance a typed reason, is continued. The row isn't
        // posted here; "OK" stores the type and "Zpět" drops it.
        if (!rows.isEditing())
            rows.edit();
        // Taken from the list's current row, which the closed list leaves on the user's choice.
        rows[u"TypRozh"_s] = types[u"Typ"_s].value();
    });
}

// Opens the orders screen narrowed to the current row's order: IDobj 4512 gives the condition
// "[CisObj] = 4512". Serves both the button and a double click in the grid, which can also come
// with no row present.
void TfrmSchvaleniObj::jumpToOrder()
{
    if (m_queue->isEmpty())
        return;
    const qint64 order = m_queue->rows()[u"IDobj"_s].asLargeInt();
    m_screens.open(u"TfrmObjednavky"_s, u"[CisObj] = "_s + QString::number(order));
}

void TfrmSchvaleniObj::accept()
{
    // "OK" keeps a typed reason and decision type.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The active test goes first, because the dialog also exists when the queue couldn't be
        // opened.
        if (m_queue->rows().isActive() && m_queue->rows().isEditing())
            m_queue->rows().post();
    });
    QDialog::accept();
}

// Drops a reason or decision type that wasn't posted. As this overrides QDialog's virtual method,
// Escape and the window's close button come here as well as "Zpět". Decisions already written by
// the buttons aren't taken back.
void TfrmSchvaleniObj::reject()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (m_queue->rows().isActive() && m_queue->rows().isEditing())
            m_queue->rows().cancel();
    });
    QDialog::accept();
}

} // namespace purchasing
