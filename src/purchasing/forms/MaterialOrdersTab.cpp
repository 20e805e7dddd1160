/*
 * Lists the order lines of the catalogue's current material, with data from their order heads, and
 * starts new orders through the supplier panel below. The lines are a read-only detail of the
 * shared material dataset, so they follow its current row. Head values arrive as lookup fields,
 * and the phase name is calculated from a map. Showing the tab loads the phases, then the heads,
 * then the lines, because each later step reads the earlier ones. Opening an order checks the
 * user's right to its series first.
 */
#include "purchasing/forms/MaterialOrdersTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "purchasing/followup/OrderRowRegister.h"
#include "stock/cardtabs/OrderLineLook.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

const QString orderRegister = QStringLiteral("TfrmObjednavky");

// The names ending in Calc are not stored with the line; the constructor adds them as lookup or
// calculated fields, and must do so before the grid receives these columns.
const std::vector<ui::kit::ListColumn> columns = {
    {u"CisObj"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Č.obj."), 8},
    {u"Por"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Poř."), 4},
    {u"IDradyObjCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Řada"), 5},
    {u"DodKod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Objed.kód mat."), 12},
    {u"DodNazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Objed.název mat."), 20},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Množství"), 8},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jednotka"), 6},
    {u"NabCenaKc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "CenaKč"), 10},
    {u"NabCenaCM"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "CenaCM"), 10},
    {u"Termin"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Termín"), 10},
    {u"MnozPrij"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Přijato"), 8},
    {u"DatPrij"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Datum příjmu"), 16},
    {u"CDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Příjemka"), 8},
    {u"KdoVystCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Vystavil"), 12},
    {u"DatVystCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Vystaveno"), 16},
    {u"JeSchvalenoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Schváleno"), 0},
    {u"JeOdeslanoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Odesláno"), 0},
    {u"DatOdeslCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Datum odeslání"), 16},
    {u"JeKonCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Ukončeno"), 0},
    {u"DatKonCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Datum ukončení"), 16},
    {u"FazeResNazevCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Fáze řešení"), 15},
    {u"JeStornoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Storno"), 0},
    {u"JeZamitnutoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Zamítnuto"), 0},
    {u"Popis"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Popis"), 20},
};

} // namespace

MaterialOrdersTab::MaterialOrdersTab(core::AppContext &context, const core::ScreenRegistry &screens,
                                     SupplierPanel::ListMaterials listMaterials, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"MaterialOrders"_s);
    auto &modules = ui::forms::dataModules(context);
    m_lines = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"ObjR"_s), u"tblObjRMat"_s);
    m_lines->setIndexName(u"byKodMat"_s);
    m_lines->setFilterCompiler(modules.context().filterCompiler);
    // Ties the lines to the material on which the shared fftMatCis stands, through the byKodMat
    // index chosen above. Moving in the catalogue changes the lines without any call here.
    m_lines->setMaster(&modules.get<core::modules::TDM2>().fftMatCis, u"KodMat"_s);
    m_lines->setReadOnly(true);
    using Type = core::data::FieldType;
    core::data::TableDataset &heads = modules.get<core::modules::TDMLookUp>().fftObjHLU;
    // Each entry gives the new field, its type and size, and the head's field it copies. The match
    // is by CisObj: a line with CisObj 120 takes KdoVystCalc from KdoVyst of head 120. FazeResCalc
    // has no column of its own; it carries the phase code to the calculation below.
    for (const auto &[name, type, size, source] :
         {std::tuple{u"IDradyObjCalc"_s, Type::Integer, 0, u"IDradyObj"_s},
          std::tuple{u"KdoVystCalc"_s, Type::String, 30, u"KdoVyst"_s},
          std::tuple{u"DatVystCalc"_s, Type::DateTime, 0, u"DatVyst"_s},
          std::tuple{u"JeOdeslanoCalc"_s, Type::Boolean, 0, u"JeOdeslano"_s},
          std::tuple{u"DatOdeslCalc"_s, Type::DateTime, 0, u"DatOdesl"_s},
          std::tuple{u"JeKonCalc"_s, Type::Boolean, 0, u"JeKon"_s},
          std::tuple{u"DatKonCalc"_s, Type::DateTime, 0, u"DatKon"_s},
          std::tuple{u"JeSchvalenoCalc"_s, Type::Boolean, 0, u"JeSchvaleno"_s},
          std::tuple{u"JeStornoCalc"_s, Type::Boolean, 0, u"JeStorno"_s},
          std::tuple{u"JeZamitnutoCalc"_s, Type::Boolean, 0, u"JeZamitnuto"_s},
          std::tuple{u"FazeResCalc"_s, Type::String, 2, u"FazeReseniObj"_s}})
        m_lines->addLookupField(name, type, size, heads, u"CisObj"_s, source);
    m_lines->addCalculatedField(u"FazeResNazevCalc"_s, Type::String, 50);
    m_lines->events.onCalcFields += [this](core::data::Dataset &line) {
        // Reads a lookup field, so the heads must be loaded by then, and m_phases must be filled.
        // A line without a phase gets null, and a code missing from the map gets an empty name.
        const QString phase = line[u"FazeResCalc"_s].asString();
        line[u"FazeResNazevCalc"_s] =
            phase.isEmpty() ? QVariant() : QVariant(m_phases.value(phase));
    };

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_lines, context.prompt, this);
    m_grid->setObjectName(u"SMDBGridObjR"_s);
    m_grid->setColumns(columns, "stock::TfrmCisMat");
    m_grid->setReadOnly(true);
    // The positions are looked up once, after the last field has been added, since the style
    // function below runs for each cell and role the grid asks about.
    const int rejected = m_lines->field(u"JeZamitnutoCalc"_s).index();
    const int cancelled = m_lines->field(u"JeStornoCalc"_s).index();
    const int phase = m_lines->field(u"FazeResNazevCalc"_s).index();
    core::data::TableDataset &lines = *m_lines;
    // Reads the values of the row being painted, not of the dataset's current row. The column is
    // ignored, so a whole row looks the same.
    m_grid->setCellStyle([&lines, rejected, cancelled, phase](int row, int, int role) -> QVariant {
        // Other roles, such as the text, leave at once and cost no reading of the row.
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
            return {};
        const OrderLineLook look = orderLineLook(lines.valueAt(row, rejected).toBool(),
                                                 lines.valueAt(row, cancelled).toBool(),
                                                 lines.valueAt(row, phase).toString());
        // An empty answer leaves the cell to the grid's usual look.
        if (look == OrderLineLook::Plain)
            return {};
        // Any look but Plain gets red with black text; the strikeout below is what tells a
        // cancelled line from the rest. So a Cancelled line is red and struck through, and another
        // marked line is red with normal letters.
        if (role == Qt::BackgroundRole)
            return QColor(Qt::red);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        QFont font;
        font.setStrikeOut(look == OrderLineLook::Cancelled);
        return font;
    });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, &MaterialOrdersTab::openOrder);
    layout->addWidget(m_grid, 1);

    auto *bar = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(
        context, this, {.lamp = u"btnFiltrObjR"_s, .inputFiltersOffered = false});
    m_filters->setList(*m_lines, m_grid);
    bar->addLayout(m_filters->row());
    bar->addWidget(
        ui::forms::GridFindDialog::button(*m_grid, context.prompt, u"btnNajitObjR"_s, this));
    auto *open = new QPushButton(tr("Objednávka"), this);
    open->setObjectName(u"btnObjednavka"_s);
    connect(open, &QPushButton::clicked, this, &MaterialOrdersTab::openOrder);
    bar->addWidget(open);
    auto *create = new QPushButton(tr("Vytvořit objednávku"), this);
    create->setObjectName(u"btnVytvoritObj"_s);
    bar->addWidget(create);
    bar->addStretch();
    layout->addLayout(bar);
    // The panel takes over the function that lists the materials, so listMaterials is empty after
    // this line. The button is connected below because its target exists just from here on.
    m_panel = new SupplierPanel(context, screens, std::move(listMaterials), this);
    layout->addWidget(m_panel, 1);
    connect(create, &QPushButton::clicked, m_panel, &SupplierPanel::start);
    // A new order adds lines to this list, so they are read again. If the lines were not open yet,
    // the next showing of the tab opens them.
    connect(m_panel, &SupplierPanel::orderCreated, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (m_lines->isActive())
                m_lines->refresh();
        });
    });
}

MaterialOrdersTab::~MaterialOrdersTab() = default;

void MaterialOrdersTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // One guarded block covers the whole loading: an error in a step is shown and the steps after
    // it are skipped.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Filled anew at each showing, so renamed phases appear and removed ones do not linger.
        m_phases.clear();
        QSqlQuery phases =
            m_context.connection.exec(u"SELECT FazeRes, NazevFazeRes FROM FazeReseniObj"_s);
        while (phases.next())
            m_phases.insert(phases.value(0).toString(), phases.value(1).toString());
        auto &heads = ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().fftObjHLU;
        // The heads are shared with the data module and may already be open; a refresh then brings
        // in approvals, sendings and cancellations made since. This comes before the lines open,
        // as their lookups read from here.
        if (!heads.isActive())
            heads.open();
        else
            heads.refresh();
        // Hiding the tab does not close the lines, so they may still be open from an earlier
        // showing.
        if (!m_lines->isActive())
            m_lines->open();
        // Starts at the end of the list in the order of the byKodMat index.
        m_lines->last();
    });
}

void MaterialOrdersTab::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Leaving the tab gives up an unfinished supplier step, so coming back starts with the panel
    // closed. A panel already hidden is left alone.
    if (m_panel->step() != SupplierPanel::Step::Hidden)
        m_panel->closePanel();
}

void MaterialOrdersTab::openOrder()
{
    // Reached from both the button and a double click, so it copes with a closed or empty list,
    // and does nothing where the order screen is not registered.
    if (!m_lines->isActive() || m_lines->isEmpty() || !m_screens.contains(orderRegister))
        return;
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    // The right depends on the order's series, which the line knows just through its head's lookup
    // field. It is asked before the screen opens, so a refused user sees the warning and no order.
    if (!purchasing::followup::OrderRowRegister::mayOpenOrder(
            m_context.connection, m_lines->field(u"IDradyObjCalc"_s).value(), user)) {
        m_context.prompt.warning(tr("Nemáte právo na danou řadu objednávek!"));
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The argument is a filter expression on the order number: for CisObj 120 it reads
        // [CisObj] = 120, which narrows the order screen to that order.
        m_screens.open(orderRegister, u"[CisObj] = "_s + m_lines->field(u"CisObj"_s).asString());
    });
}

} // namespace stock::cardtabs
