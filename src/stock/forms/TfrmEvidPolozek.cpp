/*
 * Lists stock movement rows from the data module's fftSklDokRAll, either all of them or those of
 * one machine. The constructor puts the machine's condition on the dataset, opens or re-reads it
 * and builds the bar and popup menus; the menu actions then work on the current row or walk the
 * listed ones. The dataset belongs to the data module and outlives the window, so its filter,
 * order and cursor are shared state: code that walks or refilters it has to put things back, and
 * done() removes the conditions on closing.
 */
#include "stock/forms/TfrmEvidPolozek.h"

#include "stock/forms/StockPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/ShellValues.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/kit/RegisterFilter.h"
#include "stock/registers/DocumentRegisterOpening.h"
#include "stock/registers/MovementBackfill.h"
#include "stock/registers/MovementJournalExport.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/grid/GridColumn.h"
#include "ui/forms/ScreenServices.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Must stay equal to the literal written in each QT_TRANSLATE_NOOP below: the macro only marks
// text for extraction, and the later lookup pairs this context with the caption.
const char *const trContext = "stock::TfrmEvidPolozek";
const QString lineBreak = u"\n\r"_s;

// Builds the condition that limits the list to one machine. An empty machine gives an empty text,
// which the constructor reads as "no condition", not as "rows without a machine". The same text
// serves as the register's base filter, as the source of the compiled condition and as part of the
// print caption.
QString machineFilter(const QString &machine)
{
    return machine.isEmpty()
        ? QString()
        : u"[IDstroje] = "_s + registers::DocumentRegisterOpening::quoted(machine);
}

core::services::Money money(const core::data::Field &field)
{
    // A null amount becomes a default Money, so exports and sums can take each row without testing
    // for null themselves.
    const QVariant value = field.value();
    return value.isNull() ? core::services::Money() : value.value<core::services::Money>();
}

// A free function because its result is an argument of the base class constructor, which runs
// before the form's own members exist. For the same reason the dataset and the machine's condition
// come in as parameters instead of being read from m_rows and m_machineFilter.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows, const QString &base)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidPolozek"_s;
    d.master = &rows;
    d.keyField = u"CDokl"_s;
    d.context = trContext;
    d.tabs = {ui::kit::RegisterTab{
        .name = TfrmEvidPolozek::listTab,
        .caption = QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Položky"),
    }};
    // CDokl is both the key and the field of the quick search. The navigator is given only moves
    // and refresh, so the bar has no button for inserting, deleting or posting a row.
    d.list = {
        .page = TfrmEvidPolozek::listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"CDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Č.dokladu"), 10},
             {u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Kód"), 14},
             {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Název"), 28},
             {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Sklad"), 6},
             {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "MJ"), 5},
             {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Příjem"), 9},
             {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Výdej"), 9},
             {u"Prevod"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Převod"), 9},
             {u"IDstroje"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Č.stroje"), 10},
             {u"IDprof"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "DruhÚdržby"), 10},
             {u"ProfPC"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "PC"), 5},
             {u"FakCena"_s, nullptr, 10},
             {u"SumaFakCena"_s, nullptr, 11},
             {u"CenaMJ"_s, nullptr, 10},
             {u"SumaCenaMJ"_s, nullptr, 11},
             {u"StavPred"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "StavPřed"), 9},
             {u"StavPo"_s, nullptr, 9},
             {u"StavPredKam"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "StavPředKam"), 9},
             {u"StavPoKam"_s, nullptr, 9},
             {u"SklKam"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "SkladKam"), 6},
             {u"JinyKodPolLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Jiný kód"), 14},
             {u"DrP"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "DruhPohybu"), 6},
             {u"Zn"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Zn"), 3},
             {u"DatumPoh"_s, nullptr, 16},
             {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Skl.účet"), 8},
             {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Dimenze1"), 8},
             {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Dimenze2"), 10},
             {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Nakl.střed."), 10},
             {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Dimenze4"), 8},
             {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Umístění"), 10},
             {u"Partner"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Dodavatel"), 8},
             {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Uco"), 7}},
        .designReadOnly = true,
        .locateField = u"CDokl"_s,
        .locateTitle = QT_TRANSLATE_NOOP("stock::TfrmEvidPolozek", "Č.dokladu"),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        // Dropping the user's filter keeps the machine's rows, for every user.
        .filter = {.lamp = u"btnFiltr"_s, .base = base},
        .okInPicker = false,
    };
    return d;
}

} // namespace

// The machine's condition is built twice on purpose of order: once for the declaration passed to
// the base class, and again for m_machineFilter, which cannot be read until the base is
// constructed.
TfrmEvidPolozek::TfrmEvidPolozek(core::AppContext &context, shell::Shell &shell,
                                 const QString &machine, QWidget *owner)
    : RegisterWindow(
        declaration(ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftSklDokRAll,
                    machineFilter(machine)),
        context, owner)
    , m_context(context)
    , m_shell(shell)
    , m_rows(ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftSklDokRAll)
    , m_machineFilter(machineFilter(machine))
{
    setObjectName(u"TfrmEvidPolozek"_s);
    setWindowTitle(tr("Evidence pohybu skladových položek"));
    const QString &base = m_machineFilter;
    // Filter text and options left on the dataset by earlier use are cleared before the new
    // condition goes in, otherwise both would narrow the list. An error here is shown to the user
    // and the constructor carries on building the window.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_rows.setFilterText({});
        m_rows.setFilterOptions({});
        // The machine goes into the required condition and not into the filter text, so that
        // replacing or clearing the text does not let other machines' rows in. Without a machine,
        // nullptr removes a condition that may still be set.
        m_rows.setRequiredCondition(base.isEmpty() ? nullptr
                                                   : m_rows.filterCompiler()(base, m_rows, {}));
        m_rows.setFiltered(!base.isEmpty());
        // The condition is already in place at this point, so the rows are read under it. A
        // dataset that is already open is re-read to show current data, and the list then starts
        // on its last row.
        m_rows.isActive() ? m_rows.refresh() : m_rows.open();
        m_rows.last();
    });
    // Lets eventFilter() see the grid's key presses before the grid does; without it, typing would
    // reach the machine column.
    masterGrid()->installEventFilter(this);
    if (!base.isEmpty())
        showMachineTotals();

    auto *navigation = new QPushButton(tr("Navigace"), listBar());
    navigation->setObjectName(u"LMDButton10"_s);
    auto *jumps = new QMenu(navigation);
    jumps->addAction(tr("do číselníku materiálu"), this, &TfrmEvidPolozek::openMaterial);
    jumps->addAction(tr("do skladových dokladů"), this, &TfrmEvidPolozek::openDocument);
    jumps->addAction(tr("do provedených údržeb"), this, &TfrmEvidPolozek::openRecord);
    navigation->setMenu(jumps);
    listBarRow()->addWidget(navigation);
    auto *exporting = new QPushButton(tr("export"), listBar());
    exporting->setObjectName(u"BitBtn3"_s);
    exporting->setToolTip(tr("Export pohybu skladových položek do excelu"));
    connect(exporting, &QPushButton::clicked, this, &TfrmEvidPolozek::exportRows);
    listBarRow()->addWidget(exporting);
    auto *sort = new QPushButton(tr("Třídit"), listBar());
    sort->setObjectName(u"LMDButton4"_s);
    auto *orders = new QMenu(sort);
    // Each caption is paired with the index name that sortBy() sets on the dataset, so a new entry
    // needs an index of exactly that name there. The name is also the action's object name.
    for (const auto &[caption, index] :
         {std::pair{QT_TR_NOOP("číslo dokladu + kód materiálu"), u"byCdokl&KodPol"_s},
          std::pair{QT_TR_NOOP("kód materiálu + číslo dokladu"), u"byKodPol&CDokl"_s},
          std::pair{QT_TR_NOOP("kód materiálu + číslo stroje + datum"),
                    u"byKodPol&IDstroje&DatumPoh"_s},
          std::pair{QT_TR_NOOP("číslo stroje + kód materiálu + datum"),
                    u"byIDstroje&KodPol&DatumPoh"_s},
          std::pair{QT_TR_NOOP("Uco + Sklad + Zn + CDokl"), u"byUCO"_s}}) {
        QAction *order = orders->addAction(tr(caption));
        order->setObjectName(index);
        // The lambda keeps its own copy of the index name, because the list this loop walks is
        // gone by the time the item is clicked.
        connect(order, &QAction::triggered, this, [this, index] { sortBy(index); });
    }
    sort->setMenu(orders);
    listBarRow()->addWidget(sort);
    auto *print = new QToolButton(listBar());
    print->setObjectName(u"btnAll"_s);
    print->setText(tr("Tisk"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *prints = new QMenu(print);
    QMenu *rowsMenu = StockPrints::addPrintMenu(
        m_context, *prints, tr("Položky"), u"Polozky"_s, u"SklPolozky"_s, [this] { printRows(); },
        [](StockPrints &stockPrints) { stockPrints.editMovementListTemplate(); }, this);
    rowsMenu->setObjectName(u"mniPolozkyMenu"_s);
    rowsMenu->actions().value(0)->setObjectName(u"mniPolozky"_s);
    prints->addMenu(rowsMenu);
    using Kind = registers::MovementSummary::Kind;
    // Each period print with its template pair; the print itself keeps its
    // item's name.
    const auto addSummary = [this](QMenu *menu, const char *caption, const QString &name,
                                   Kind kind) {
        // The object names come from the one name passed in. For "mniVydejky", mid(3) drops "mni"
        // and passes "Vydejky" to addPrintMenu, the submenu becomes "mniVydejkyMenu", and its
        // first action, the print itself, gets "mniVydejky".
        QMenu *items = StockPrints::addPrintMenu(
            m_context, *menu, tr(caption), name.mid(3), registers::MovementSummary::of(kind).key,
            [this, kind] { printSummary(kind); },
            [kind](StockPrints &prints) { prints.editMovementTemplate(kind); }, this);
        items->setObjectName(name + u"Menu"_s);
        items->actions().value(0)->setObjectName(name);
        menu->addMenu(items);
    };
    addSummary(prints, QT_TR_NOOP("Položky sum"), u"mniPolozkySum"_s, Kind::ItemSums);
    QMenu *accounting = prints->addMenu(tr("Účetní sestavy (Pelmira)"));
    accounting->setObjectName(u"mniUcetniSestavy"_s);
    addSummary(accounting, QT_TR_NOOP("Soupis materiálu z příjemek dle čísla příjemky"),
               u"mniPrijemky"_s, Kind::ReceiptsByDocument);
    addSummary(accounting, QT_TR_NOOP("Soupis materiálu z příjemek dle čísla faktury (Dim1)"),
               u"mniPrijemky2"_s, Kind::ReceiptsByInvoice);
    addSummary(accounting, QT_TR_NOOP("Sumář výdejek podle středisek"), u"mniVydejky"_s,
               Kind::IssuesByCentre);
    print->setMenu(prints);
    listBarRow()->addWidget(print);

    masterGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(this);
    popup->setObjectName(u"PopupMenu1"_s);
    QAction *exportItem =
        popup->addAction(tr("Export Tamrel"), this, &TfrmEvidPolozek::exportJournal);
    exportItem->setObjectName(u"ExportTamrel1"_s);
    QAction *fifo = popup->addAction(tr("Navigace do FIFO výdejových řádků (SklDokrPP)"), this,
                                     &TfrmEvidPolozek::openFifoLines);
    fifo->setObjectName(u"NavigacedoFIFO1"_s);
    // Read once while the menu is built, so a changed setting shows the next time the window is
    // created. A null value counts as false and hides the item.
    fifo->setVisible(m_context.connection.scalar(u"SELECT JeFIFO FROM Param"_s).toBool());
    auto *backfill = popup->addMenu(tr("Zpětné naplnění údajů"));
    backfill->setObjectName(u"Zptnnaplnndaj1"_s);
    // Administrators alone can open this submenu; runBackfill() additionally asks the
    // ServisniProcedura gate before it changes rows.
    backfill->setEnabled(isAdministrator());
    // The pairs hold the addresses of the three action members, so the assignment in the loop
    // fills m_costCentre, m_costCentreByMachine and m_stockAccount. runBackfill() later reads
    // their ticks, which last as long as the window does.
    for (auto [action, caption] :
         {std::pair{&m_costCentre, QT_TR_NOOP("Nakl.střed.")},
          std::pair{&m_costCentreByMachine, QT_TR_NOOP("Nakl.střed. dle strojů")},
          std::pair{&m_stockAccount, QT_TR_NOOP("Skl.účet")}}) {
        *action = backfill->addAction(tr(caption));
        (*action)->setCheckable(true);
    }
    backfill->addAction(tr("SPUSTIT pro zaškrtnuté"), this, &TfrmEvidPolozek::runBackfill);
    connect(masterGrid(), &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint &at) { popup->popup(masterGrid()->mapToGlobal(at)); });

    // Kept as a replaceable function so that exportJournal() does not depend on a file dialog. The
    // user's own DocPath wins and the general one from Param is the fallback; a folder "C:/docs"
    // suggests "C:/docs/ExportQvx.csv". A cancelled dialog returns an empty path, which stops the
    // export.
    m_chooseFile = [this] {
        auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        QString folder =
            m_context.connection
                .scalar(u"SELECT DocPath FROM UisParam WHERE KodUIS = ?"_s, {main.loggedUserCode()})
                .toString();
        if (folder.isEmpty())
            folder = m_context.connection.scalar(u"SELECT DocPath FROM Param"_s).toString();
        return QFileDialog::getSaveFileName(this, {}, QDir(folder).filePath(u"ExportQvx.csv"_s),
                                            u"*.csv"_s);
    };
    setModal(true);
}

// Places the list on a document and puts a heading on the bar.
void TfrmEvidPolozek::showMachine(const QString &document, const QString &heading)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Text that is not a positive number, such as "" or "0", skips the search because toInt()
        // gives 0. In that case, and also when no row has the number, the cursor goes to the last
        // row.
        if (document.toInt() <= 0 || !m_rows.locate(u"CDokl"_s, {document.toInt()}))
            m_rows.last();
    });
    // The label is created on the first call and put at the front of the bar; later calls only
    // change its text, so repeated calls do not pile up labels.
    if (!m_heading) {
        m_heading = new QLabel(listBar());
        m_heading->setObjectName(u"LMDDockLabel2"_s);
        listBarRow()->insertWidget(0, m_heading);
    }
    m_heading->setText(heading);
}

// Shows a footer sum of SumaCenaMJ and keeps it current. The calculation is a lambda so that the
// same code serves the first display and each later reset of the dataset.
void TfrmEvidPolozek::showMachineTotals()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    if (const int index = grid->columns().indexOfField(u"SumaCenaMJ"_s); index >= 0)
        grid->columns()[index].footerType = ui::grid::FooterType::Sum;
    // A machine's rows are summed while they stay few: a sum walks them all.
    const auto totals = [this, grid] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The limit itself is already too many: the footer needs fewer than totalsLimit rows.
            // The count is taken anew each time, so narrowing a long list can bring the footer
            // back.
            const bool few = m_rows.isActive() && m_rows.recordCount() < totalsLimit;
            // Only the footer bit is set or cleared; the grid's other options pass through
            // unchanged.
            grid->setExOptions(few ? grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter
                                   : grid->exOptions() & ~ui::forms::TSMDBGrid::eoShowFooter);
            if (few)
                grid->CalculateTotals(false);
        });
    };
    // The grid is the connection's context object, so the connection ends with the grid. This
    // matters because the dataset lives on and would otherwise call into a destroyed window.
    connect(&m_rows, &core::data::Dataset::resetDone, grid, totals);
    // The rows were loaded before the connection was made, so the first calculation has to be
    // called directly.
    totals();
}

bool TfrmEvidPolozek::eventFilter(QObject *watched, QEvent *event)
{
    // The machine is chosen from its list, never typed.
    if (watched == masterGrid() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int column = masterGrid()->currentIndex().column();
        // Only keys that produce a printable character are stopped. Arrows, Enter and Ctrl+C have
        // no such text and reach the grid, so moving and copying still work in the machine column.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()
            && column == masterGrid()->columnOf(u"IDstroje"_s)) {
            m_context.prompt.message(tr("Stroj vyberte z číselníku."));
            // Returning true ends the event here, so the character does not start an edit in the
            // cell.
            return true;
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmEvidPolozek::exportRows()
{
    if (m_rows.isEmpty()) {
        m_context.prompt.warning(tr("Žádné položky pro export!"));
        return;
    }
    ui::forms::ExportWizard::Setup setup;
    setup.caption = tr("Export pohybu skladových položek do excelu");
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(m_rows, masterGrid()->columns(), setup, m_context.prompt,
                                     this);
    });
}

void TfrmEvidPolozek::sortBy(const QString &index)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The bookmark is taken before the index changes, so the user stays on the same row in the
        // new order. If the row cannot be found again, the list starts from the top.
        const core::data::Bookmark current = m_rows.bookmark();
        m_rows.setIndexName(index);
        if (!m_rows.gotoBookmark(current))
            m_rows.first();
    });
}

void TfrmEvidPolozek::openFifoLines()
{
    if (m_rows.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_shell.screens.open(u"TfrmUzaverka"_s, m_rows[u"CDokl"_s].asString());
    });
}

void TfrmEvidPolozek::exportJournal()
{
    QList<registers::MovementRow> rows;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Walking the rows moves the cursor that the grid shows, so the user's position is
        // remembered and restored. The walk follows the current filter and order, which means the
        // export holds just the listed rows.
        const core::data::Bookmark current = m_rows.bookmark();
        for (m_rows.first(); !m_rows.eof(); m_rows.next())
            rows.append({m_rows[u"Zn"_s].asString(), m_rows[u"SklUcet"_s].asString(),
                         m_rows[u"ProtiucetLookUp"_s].asString(), money(m_rows[u"SumaFakCena"_s]),
                         money(m_rows[u"SumaCenaMJ"_s]),
                         m_rows[u"DatumPoh"_s].value().toDateTime()});
        m_rows.gotoBookmark(current);
    });
    // The rows are already copied into the list, so the dataset is not touched while the dialog is
    // open. The test also covers an unset function, which would throw if called.
    const QString path = m_chooseFile ? m_chooseFile() : QString();
    if (path.isEmpty())
        return;
    try {
        QFile file(path);
        // A failed open is turned into an exception so that it ends in the same warning as an
        // error raised while writing. Truncate replaces the content of an existing file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(file.errorString().toStdString());
        registers::MovementJournalExport(rows).write(file);
        m_context.prompt.message(tr("OK"));
    } catch (const std::exception &error) {
        m_context.prompt.warning(tr("Chyba exportu: ") + QString::fromUtf8(error.what()));
    }
}

// Joins whatever narrows the list at the moment into one expression in which all parts must hold.
// Null means "no restriction", and that is also the answer when filtering is switched off, since
// text or conditions still stored on the dataset then have no effect. A machine plus a filter text
// gives two parts.
std::shared_ptr<const core::data::FilterExpression> TfrmEvidPolozek::listedRows() const
{
    if (!m_rows.isFiltered())
        return nullptr;
    std::vector<std::shared_ptr<const core::data::FilterExpression>> parts;
    // Text of spaces only counts as no filter. The filter text still has to be compiled, while the
    // added filter and the required condition are compiled expressions already and are taken as
    // they are.
    if (!m_rows.filterText().trimmed().isEmpty())
        parts.push_back(
            m_rows.filterCompiler()(m_rows.filterText(), m_rows, m_rows.filterOptions()));
    for (const auto &part : {m_rows.addedFilter(), m_rows.requiredCondition()})
        if (part)
            parts.push_back(part);
    if (parts.empty())
        return nullptr;
    return std::make_shared<const core::data::AllOfFilter>(std::move(parts));
}

void TfrmEvidPolozek::runBackfill()
{
    registers::MovementBackfill::Choice choice;
    choice.costCentre = m_costCentre->isChecked();
    choice.costCentreByMachine = m_costCentreByMachine->isChecked();
    choice.stockAccount = m_stockAccount->isChecked();
    // With nothing ticked there is no work, so the gate is not asked either.
    if (!choice.any())
        return;
    // Names the chosen operations for the gate. Ticking the cost centre and the stock account
    // gives "EvidPolozek.NaklStred,EvidPolozek.SklUcet,". A refusal leaves the method before the
    // data is touched.
    QString action;
    if (choice.costCentre)
        action += u"EvidPolozek.NaklStred,"_s;
    if (choice.stockAccount)
        action += u"EvidPolozek.SklUcet,"_s;
    if (choice.costCentreByMachine)
        action += u"EvidPolozek.NaklStredStroj"_s;
    if (!m_shell.gates.ServisniProcedura(action))
        return;
    // runShowingErrors() returns after a failure too, so this flag is what tells success apart. It
    // is set right after the backfill, so a later error in the refresh does not hide that the
    // backfill finished.
    bool done = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        {
            // The inner block ends the wait cursor before the list is refreshed.
            core::services::WaitCursor wait;
            m_rows.checkBrowseMode();
            const auto listed = listedRows();
            // The backfill gets a bare pointer, so the local shared pointer must stay alive until
            // run() returns. It is null for an unfiltered list.
            registers::MovementBackfill(m_context.connection).run(choice, listed.get());
            done = true;
        }
        // The backfill works through the connection and not through this dataset, so the grid
        // shows the new values only after a re-read.
        m_rows.refresh();
    });
    if (done)
        m_context.prompt.message(tr("Hotovo"));
}

void TfrmEvidPolozek::printRows()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_rows.checkBrowseMode();
        StockPrints(m_context, reporting::printsOf(m_context)).movementList(m_rows);
    });
}

// Gives the list's conditions as text for the heading of a print. Two parts such as a = 1 and b =
// 2 become "(a = 1) AND (b = 2)", a single part stays without brackets, and an unfiltered list
// gives an empty text.
QString TfrmEvidPolozek::listedCaption() const
{
    if (!m_rows.isFiltered())
        return {};
    QStringList parts;
    for (const QString &part : {m_machineFilter, filter() ? filter()->text() : QString()})
        if (!part.trimmed().isEmpty())
            parts << part;
    return parts.size() > 1 ? u"("_s + parts.join(u") AND ("_s) + u')' : parts.join(QString());
}

// Prints a summary for a period by temporarily putting the print's own order and condition on the
// list's dataset. The accounting kinds are printed straight from the dataset; ItemSums is first
// added up in memory.
void TfrmEvidPolozek::printSummary(registers::MovementSummary::Kind kind)
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    using registers::MovementSummary;
    // Read before the print sets its own index, since the guard below needs the user's order to
    // return to.
    const QString order = m_rows.indexName();
    // Whatever happens, the list is left unfiltered, the lamp dark, in the
    // user's order.
    const auto unfiltered = qScopeGuard([this, order] {
        // The guard runs in a destructor, where an escaping exception would end the program, so
        // errors are shown here and go no further.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (filter())
                filter()->drop(true);
            m_rows.setRequiredCondition(nullptr);
            m_rows.setFiltered(false);
            m_rows.setIndexName(order);
        });
    });
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_rows.checkBrowseMode();
        // The caption and the current restriction are read first, because the steps below
        // overwrite the filter state they are made from.
        const QString caption = listedCaption();
        std::vector<std::shared_ptr<const core::data::FilterExpression>> parts;
        if (auto listed = listedRows())
            parts.push_back(std::move(listed));
        const MovementSummary::Period period = services->choosePeriod(u"btnObecnyVyber"_s);
        // A kind and period that need no restriction give an empty text, and then nothing is added
        // to the parts.
        if (const QString condition = MovementSummary::condition(kind, period);
            !condition.isEmpty())
            parts.push_back(m_rows.filterCompiler()(condition, m_rows, {}));
        // The index belongs to the kind of print, so the rows are read in the order set for that
        // summary and not in the one chosen in the list.
        m_rows.setIndexName(MovementSummary::of(kind).index);
        // The filter text is already compiled into the parts, so it is cleared and the whole
        // restriction moves into the required condition. With a machine and a period, the result
        // holds the list's expression and the period's, both of which must be true.
        m_rows.setFilterText({});
        m_rows.setFilterOptions({});
        m_rows.setRequiredCondition(
            parts.empty() ? nullptr
                          : std::make_shared<const core::data::AllOfFilter>(std::move(parts)));
        m_rows.setFiltered(m_rows.requiredCondition() != nullptr);
        StockPrints prints(m_context, services);
        // The accounting print receives the dataset itself, placed on its first row. This return
        // leaves only the lambda; the guard still restores the list when the method ends.
        if (kind != MovementSummary::Kind::ItemSums) {
            m_rows.first();
            prints.accountingSummary(m_rows, kind, period, caption);
            return;
        }
        MovementSummary::Sums sums;
        for (m_rows.first(); !m_rows.eof(); m_rows.next())
            sums.add({m_rows[u"KodPol"_s].asString(), m_rows[u"NazevMatLookUp"_s].asString(),
                      m_rows[u"JednotkaLookUp"_s].asString(), m_rows[u"Prijem"_s].asFloat(),
                      m_rows[u"Vydej"_s].asFloat(), money(m_rows[u"SumaCenaMJ"_s]),
                      money(m_rows[u"SumaFakCena"_s]), m_rows[u"StavPo"_s].asFloat()});
        prints.itemSums(sums, period, caption);
    });
}

void TfrmEvidPolozek::openMaterial()
{
    // Does nothing on an empty list, where there is no material code to pass, or while
    // JeOtevrenCisMat is set.
    if (m_rows.isEmpty() || m_context.shellValues.JeOtevrenCisMat)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_shell.screens.open(u"TfrmCisMat"_s, m_rows[u"KodPol"_s].asString());
    });
}

void TfrmEvidPolozek::openDocument()
{
    if (m_rows.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_shell.screens.open(u"TfrmEvidPohybu"_s, m_rows[u"CDokl"_s].asString());
    });
}

void TfrmEvidPolozek::openRecord()
{
    // The right is checked before the row, so a user without it gets the same warning whichever
    // row is current.
    if (!m_shell.itemEnabled(u"PrUdrzby"_s)) {
        m_context.prompt.warning(tr("Nemáte přiděleno právo : Údržba") + lineBreak
                                 + tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    // The empty list is tested first so that no field is read without a row. A row with an empty
    // IDprof has no maintenance record to open.
    if (m_rows.isEmpty() || m_rows[u"IDprof"_s].asString().isEmpty()) {
        m_context.prompt.message(
            tr("Tento skladový doklad není napojen na žádnou provedenou údržbu!"));
        return;
    }
    // The record is identified by three values joined with tabs, in the order machine, IDprof,
    // ProfPC: for example "A12", "P3" and "2" become one text with two tabs. The order and the
    // separator are part of what is passed to the screen, so they cannot change on this side
    // alone.
    const QString record = m_rows[u"IDstroje"_s].asString() + u'\t' + m_rows[u"IDprof"_s].asString()
        + u'\t' + m_rows[u"ProfPC"_s].asString();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_shell.screens.open(u"TfrmUdrzby"_s, record); });
}

// Gives the dataset back without this window's conditions; otherwise whoever uses it next would
// still see one machine's rows.
void TfrmEvidPolozek::done(int result)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_rows.checkBrowseMode();
        // Removing the filter can move the cursor, so the current row is remembered and found
        // again in the full list. The index is not reset here.
        const core::data::Bookmark current = m_rows.bookmark();
        m_rows.setRequiredCondition(nullptr);
        m_rows.setFilterText({});
        m_rows.setFilterOptions({});
        m_rows.setFiltered(false);
        m_rows.gotoBookmark(current);
    });
    // Placed outside the error wrapper so that the window closes even when the clean-up above has
    // reported an error.
    RegisterWindow::done(result);
}

} // namespace stock
