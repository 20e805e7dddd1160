/*
 * Wires the order list into the register window's own grid and keeps its editing rights, state
 * colours and totals in step with the shared order dataset m_dm.fftObjH. The constructor does the
 * wiring; after that, work arrives through signals and through one event filter set on the window,
 * the grid and, where totals are shown, the grid's viewport. The totals run in a cycle: a reset of
 * the dataset blanks them and marks them waiting, the next paint starts a zero timer, and the
 * timer's slot reads and shows them. Cell picking, row colours and export read that same dataset.
 */
#include "purchasing/forms/OrderListTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/InvoicingTotals.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The columns summed under the list in the invoicing-totals installation.
const std::array<QString, 2> footerFields{u"KcNab"_s, u"KcFakt"_s};

// The context given here has to match the one in the QT_TRANSLATE_NOOP marks around the literals;
// with a different context the lookup finds no translation and the source text is shown.
QString text(const char *source)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", source);
}

} // namespace

// The order of the steps counts: m_grid is set before the event filters that compare against it,
// and the buttons, the sums and the stretch go into the bar in the order they stand there. The
// colours are read once, so a tab already open keeps those it started with.
OrderListTab::OrderListTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                           core::modules::TDMobj &dm, orders::OrderColumnRights rights,
                           std::function<void()> recalculateListed,
                           std::function<void(const QString &field)> pickCode)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_dm(dm)
    , m_rights(rights)
    , m_pickCode(std::move(pickCode))
    , m_colours(orders::OrderListColours::read(context.connection))
{
    m_grid = owner.masterGrid();
    // Added to the options the grid already has, so the window's own settings stay.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    NastavEditSloupcu();
    connect(m_grid, &ui::forms::TSMDBGrid::layoutEdited, this, &OrderListTab::NastavEditSloupcu);
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, &OrderListTab::pickInCell);
    owner.installEventFilter(this);
    m_grid->columns().setSortField(u"CisObj"_s, ui::grid::SortType::Ascending);
    paintStates();
    m_recalc =
        new QAction(text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přepočet")), m_grid);
    m_recalc->setObjectName(u"Pepoet1"_s);
    m_grid->popupMenu()->addAction(m_recalc);
    connect(m_recalc, &QAction::triggered, this, std::move(recalculateListed));
    QHBoxLayout *bar = owner.listBarRow();
    // "Najít" and Ctrl+F in the list: the find that goes on from the order found.
    m_find = ui::forms::GridFindDialog::button(*m_grid, context.prompt, u"LMDButton15"_s,
                                               owner.listBar());
    bar->addWidget(m_find);
    m_grid->installEventFilter(this);
    m_export = new QPushButton(text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Export")),
                               owner.listBar());
    m_export->setObjectName(u"btnExport"_s);
    bar->addWidget(m_export);
    connect(m_export, &QPushButton::clicked, this, &OrderListTab::btnExportClick);
    if (rights.invoicingTotals)
        buildSums();
    // The stretch goes in last, after the optional sums, so that everything before it stays packed
    // at the start of the bar.
    bar->addStretch();
    // Back to the series list alone (the lamp out, the filter bar emptied):
    // the newest order, whichever way the list is sorted by number.
    if (ui::kit::RegisterFilter *filter = owner.filter())
        connect(filter, &ui::kit::ListFilter::lampChanged, this, [this](bool lit) {
            if (!lit)
                showNewest();
        });
}

// Rewrites both flags on each column from the rights, so it can run as often as needed. It has to
// run again whenever the columns are laid out anew, which is why the constructor, layoutEdited and
// the window's show event all lead here.
void OrderListTab::NastavEditSloupcu()
{
    for (ui::grid::GridColumn &column : m_grid->columns()) {
        column.readOnly = !m_rights.editable(column.fieldName);
        column.ellipsisButton = m_rights.picked(column.fieldName);
    }
}

bool OrderListTab::eventFilter(QObject *watched, QEvent *event)
{
    // The sums start after this paint of the list is done.
    if (m_sumsWaiting && m_grid && watched == m_grid->viewport()
        && event->type() == QEvent::Paint) {
        // Cleared before the timer starts, so further paints, including the one the finished
        // footer asks for, do not start another summing. The flag is raised only by sumsOutOfDate,
        // by which time the timer exists.
        m_sumsWaiting = false;
        m_sumsDue->start();
    }
    // Queued because a filter sees the event before the window itself does; a direct call would
    // set the rights first and the layout restored while showing could then overwrite them.
    if (watched == &m_owner && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &OrderListTab::NastavEditSloupcu, Qt::QueuedConnection);
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be Ctrl exactly, so Ctrl+Shift+F passes on to the grid. Returning
        // true keeps the handled key from the grid.
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
            m_find->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Does nothing for a position without a column, a column without a picker, or a closed or empty
// list. Both branches act on the dataset's current order.
void OrderListTab::pickInCell(int position)
{
    const ui::grid::GridColumn *column = m_grid->columnAt(position);
    core::data::TableDataset &orders = m_dm.fftObjH;
    if (!column || !m_rights.picked(column->fieldName) || !orders.isActive() || orders.isEmpty())
        return;
    if (column->fieldName.compare(u"KcDohad"_s, Qt::CaseInsensitive) != 0) {
        m_pickCode(column->fieldName);
        return;
    }
    // Stored at once, without a question: with 1200 in ZbyvaFaktCalc, KcDohad becomes 1200 and the
    // row is posted. An edit already open is reused, so its other changes are posted along with
    // the amount.
    core::data::runShowingErrors(&m_context.prompt, [&orders] {
        if (!orders.isEditing())
            orders.edit();
        orders[u"KcDohad"_s].setValue(orders[u"ZbyvaFaktCalc"_s].asMoney());
        orders.post();
    });
}

void OrderListTab::showNewest()
{
    core::data::TableDataset &orders = m_dm.fftObjH;
    core::data::runShowingErrors(&m_context.prompt, [&orders] {
        if (!orders.isActive())
            return;
        // With orders 101 to 250 listed, the descending index has 250 in its first row; under
        // another index the last row is taken.
        orders.indexName() == u"byCisObjDes"_s ? orders.first() : orders.last();
    });
}

// Installs one callback that the grid asks for each cell's look. The field positions are looked up
// by name once, here, since the callback runs for many cells and roles; they therefore have to
// stay valid as long as the grid uses it.
void OrderListTab::paintStates()
{
    core::data::TableDataset &orders = m_dm.fftObjH;
    const auto index = [&orders](const QString &field) { return orders[field].index(); };
    const int finished = index(u"JeKon"_s), invoiced = index(u"JeFakt"_s),
              sent = index(u"JeOdeslano"_s), approved = index(u"JeSchvaleno"_s),
              inApproval = index(u"JeSchvRizeni"_s), rejected = index(u"JeZamitnuto"_s),
              cancelled = index(u"JeStorno"_s), phase = index(u"FazeReseniObj"_s),
              approveBy = index(u"SchvalitDo"_s);
    // The reference to the orders is to the data module's dataset, not to a local object, so it
    // outlives this method. Rows are read with valueAt by row number, which leaves the current
    // order where it is.
    m_grid->setCellStyle([=, this, &orders](int row, int column, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
            return {};
        const auto flag = [&](int field) { return orders.valueAt(row, field).toBool(); };
        const orders::OrderListColours::Order order{
            .finished = flag(finished),
            .invoiced = flag(invoiced),
            .sent = flag(sent),
            .approved = flag(approved),
            .inApproval = flag(inApproval),
            .rejected = flag(rejected),
            .cancelled = flag(cancelled),
            .phase = orders.valueAt(row, phase).toString(),
            .approveBy = orders.valueAt(row, approveBy).toDateTime()};
        const QPalette palette = m_grid->palette();
        // An overdue approval date is answered before the row's style is asked for, so this cell
        // is bold red on the plain base colour even in a coloured or struck-out row. The
        // comparison also relies on the callback's column being the dataset's field position.
        if (column == approveBy
            && orders::OrderListColours::approvalOverdue(order, m_context.clock.today())) {
            if (role == Qt::FontRole) {
                QFont bold = m_grid->font();
                bold.setBold(true);
                return bold;
            }
            return role == Qt::ForegroundRole ? QColor(Qt::red) : palette.color(QPalette::Base);
        }
        const orders::OrderListColours::Style style = m_colours.rowStyle(order);
        // Without a background the whole style is dropped, strike-out and text colour included,
        // and the grid uses its defaults. A style that has a background is expected to carry a
        // text colour too, as both are dereferenced below.
        if (!style.background)
            return {};
        if (role == Qt::FontRole) {
            QFont font = m_grid->font();
            font.setStrikeOut(style.struckOut);
            return font;
        }
        return ui::forms::gridColour(role == Qt::BackgroundRole ? *style.background : *style.text,
                                     palette);
    });
}

// Called only with the invoicing-totals right; otherwise the labels and the timer stay null. The
// labels and the timer are created before resetDone is connected and sumsOutOfDate is called,
// because that method uses them all.
void OrderListTab::buildSums()
{
    // The offered and the invoiced amounts summed under the list, by the
    // statement that sums the labels', not by the grid walking the rows.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
    // A column the current layout lacks gives a negative index and is passed over.
    for (const QString &field : footerFields)
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].footerText = u"% Kč"_s;
    QHBoxLayout *bar = m_owner.listBarRow();
    const auto sum = [&](const char *caption, const QString &name) {
        bar->addWidget(new QLabel(text(caption), m_owner.listBar()));
        auto *label = new QLabel(m_owner.listBar());
        label->setObjectName(name);
        bar->addWidget(label);
        return label;
    };
    m_invoiced =
        sum(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Je fakturace suma:"), u"eJeFak"_s);
    m_notInvoiced =
        sum(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Není fakturace suma:"), u"eNeniFak"_s);
    // Every new reading of the list (a filter, the filter bar, a series)
    // blanks the sums and sums again once the list has painted (the
    // aggregate over a long list takes far longer than the screenful), and
    // once for all the readings of one step: the opening reads it several
    // times.
    m_sumsDue = new QTimer(this);
    m_sumsDue->setSingleShot(true);
    m_sumsDue->setInterval(0);
    connect(m_sumsDue, &QTimer::timeout, this, &OrderListTab::SumyFakturace);
    connect(&m_dm.fftObjH, &core::data::Dataset::resetDone, this, &OrderListTab::sumsOutOfDate);
    // A scroll area paints on its viewport, so the filter on the grid alone would not see the
    // paint that starts the sums.
    m_grid->viewport()->installEventFilter(this);
    // Puts the first summing into the waiting state, so the first paint starts it even if no
    // further reset comes.
    sumsOutOfDate();
}

// Also stops a timer already started. If a reset comes between the paint and the timer, the old
// summing is dropped and the next paint starts a new one, so several resets in a row end in one
// reading.
void OrderListTab::sumsOutOfDate()
{
    m_sumsWaiting = true;
    m_sumsDue->stop();
    m_invoiced->clear();
    m_notInvoiced->clear();
    for (const QString &field : footerFields)
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].footerValue = QVariant();
    m_grid->InvalidateFooter();
}

void OrderListTab::SumyFakturace()
{
    // The labels exist only where buildSums ran, so this public method does nothing in other
    // installations.
    if (!m_invoiced)
        return;
    // A direct call fulfils a waiting request too, so the next paint does not start the same sums
    // again.
    m_sumsWaiting = false;
    orders::InvoicingTotals totals;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { totals = orders::InvoicingTotals::of(m_dm.fftObjH); });
    m_invoiced->setText(orders::InvoicingTotals::text(totals.invoiced));
    m_notInvoiced->setText(orders::InvoicingTotals::text(totals.notInvoiced));
    // The pairs go by position in footerFields: KcNab gets the offered amount, KcFakt the invoiced
    // one. Reordering that array would swap the two footers.
    for (const auto &[field, sum] : {std::pair{footerFields[0], totals.offered},
                                     std::pair{footerFields[1], totals.invoicedAmount}})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].footerValue = QVariant::fromValue(sum);
    m_grid->InvalidateFooter();
}

// The wizard starts with Export.xlsx in the user's documents folder as its preset, and takes the
// grid's columns as they stand, without offering a choice of them.
void OrderListTab::btnExportClick()
{
    core::data::TableDataset &orders = m_dm.fftObjH;
    if (!orders.isActive() || orders.isEmpty()) {
        m_context.prompt.message(
            text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Žádné objednávky pro export!")),
            core::Prompt::Icon::Warning, u"VELMARIS"_s);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const ui::forms::ExportWizard::Setup setup{
        .caption = text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávky")),
        .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                   .path = QDir(folder).filePath(u"Export.xlsx"_s)},
        .chooseColumns = false};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(orders, m_grid->columns(), setup, m_context.prompt, &m_owner);
    });
}

} // namespace purchasing
