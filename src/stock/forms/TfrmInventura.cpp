/*
 * Runs the stock-taking window: a grid of stock-taking headers above the counted rows, with
 * buttons to start and end a count, import, correct, revalue and print. The tables belong to the
 * shared stock module, and one parameter read in the constructor decides which of two row tables
 * rows() returns for the whole life of the window. Every job that changes data goes through run(),
 * which posts a pending edit, does the work under error display and then rereads headers, rows and
 * buttons. Moving between headers calls headerMoved(), which reopens the rows writable or
 * read-only. The prints share printRows(), which builds a list layout, adds sums and either
 * prints, opens the designer or resets the template.
 */
#include "stock/forms/TfrmInventura.h"

#include "stock/ReaderImport.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/LocationBoxDelegate.h"
#include "stock/forms/StockPrints.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "stock/labels/StockLabels.h"
#include "stock/taking/CountImport.h"
#include "stock/taking/CountingProcedures.h"
#include "stock/taking/ResultHeading.h"
#include "stock/taking/StayAwake.h"
#include "stock/taking/StockTakingEnd.h"
#include "stock/taking/StockTakingRevaluation.h"
#include "stock/taking/StockTakingStart.h"
#include "stock/taking/TakingSettings.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumn.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridStyle.h"
#include "ui/kit/ListSort.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QScopeGuard>
#include <QLabel>
#include <QStandardPaths>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

// Must equal the first argument of every QT_TRANSLATE_NOOP below. That macro only marks a text for
// extraction; the lookup happens later with this context, and a mismatch would leave the Czech
// source text on screen in every language.
constexpr const char *translationContext = "stock::TfrmInventura";

// The module comes from the application context, not from the window, so its tables can be open
// already when the window is created and outlive it. Whatever the window changes on them has to be
// put back in the destructor.
core::modules::TDMsklad &stockModule(core::AppContext &app)
{
    return ui::forms::dataModules(app).get<core::modules::TDMsklad>();
}

core::modules::TDM &mainModule(core::AppContext &app)
{
    return ui::forms::dataModules(app).get<core::modules::TDM>();
}

// Called from the constructor's initialiser list, before the window exists, so it works from the
// module alone. The first tab lists no table: its headers are opened by the constructor and its
// rows by headerMoved().
ui::kit::RegisterDeclaration declaration(core::modules::TDMsklad &dm)
{
    using ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmInventura"_s;
    d.master = &dm.nxInvHl;
    d.keyField = u"PorInv"_s;
    d.context = translationContext;
    d.tabs = {
        RegisterTab{.name = u"tsInventura"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inventura")},
        RegisterTab{.name = u"tsInvDokl"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inventurní doklady"),
                    .whileShown = {&dm.nxInvDokl}},
        RegisterTab{.name = u"tsInvSklUcet"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmInventura", "Skladové účty"),
                    .whileShown = {&dm.nxInvSklUcet}},
    };
    return d;
}

using Columns = std::vector<ui::kit::ListColumn>;

Columns headerColumns()
{
    return {{u"PorInv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Č.inv."), 6},
            {u"DatumInv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Start"), 16},
            {u"KdoInv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Kdo start"), 10},
            {u"DatumKonce"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Konec"), 16},
            {u"KdoKon"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Kdo konec"), 10},
            {u"UcStavKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Účet.stav Kč"), 12},
            {u"InvStavKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inv.stav Kč"), 12},
            {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Uco"), 7},
            {u"MankoKcInv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Manko Kč"), 12},
            {u"PrebytekKcInv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Přebytek Kč"), 12},
            {u"Pozn"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Pozn"), 30}};
}

// Builds the columns of one of two row tables. With locations the place stands second, right after
// the store, and the list ends after PorInv: 1 + 1 + 12 + 4 = 18 columns. Without locations the
// place moves behind the amounts along with three material columns, and nine more follow at the
// end: 1 + 12 + 4 + 4 + 9 = 30.
Columns rowColumns(bool locations)
{
    Columns c = {{u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Sklad"), 6}};
    if (locations)
        c.push_back({u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Umístění"), 10});
    for (const ui::kit::ListColumn &column :
         Columns{{u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Kód materiálu"), 14},
                 {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Název"), 30},
                 {u"UcStav"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Účet.stav"), 10},
                 {u"InvStav"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inv.stav"), 10},
                 {u"UcStavKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Účet.stav Kč"), 12},
                 {u"InvCena"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inv.cena"), 10},
                 {u"AktCenaNaSkladu"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Akt.cena"), 10},
                 {u"InvStavKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inv.stav Kč"), 12},
                 {u"Prebytek"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Přebytek"), 10},
                 {u"PrebytekKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Přebytek Kč"), 12},
                 {u"Manko"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Manko"), 10},
                 {u"MankoKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Manko Kč"), 12}})
        c.push_back(column);
    if (!locations) {
        for (const ui::kit::ListColumn &column : Columns{
                 {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Umístění"), 10},
                 {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Jiný kód"), 14},
                 {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Skl.účet"), 8},
                 {u"Specifikace"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Specifikace"), 20}})
            c.push_back(column);
    }
    for (const ui::kit::ListColumn &column :
         Columns{{u"Pozn"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Pozn"), 20},
                 {u"ZmenaKdy"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Změna kdy"), 16},
                 {u"ZmenaKdo"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Změna kdo"), 10},
                 {u"PorInv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Č.inv."), 6}})
        c.push_back(column);
    // The columns below are listed for nxInvRd only; the location grid is complete here.
    if (locations)
        return c;
    for (const ui::kit::ListColumn &column : Columns{
             {u"JeNeskl"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Neskl."), 4},
             {u"UmisteniPuv"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Pův.umístění"), 10},
             {u"UcStavKcUcUz"_s,
              QT_TRANSLATE_NOOP("stock::TfrmInventura", "Účetní stav Kč (uzávěrka)"), 12},
             {u"MankoKcUcUz"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Manko Kč (uzávěrka)"),
              12},
             {u"PrebytekKcUcUz"_s,
              QT_TRANSLATE_NOOP("stock::TfrmInventura", "Přebytek Kč (uzávěrka)"), 12},
             {u"RozdilMankoKc"_s, QT_TRANSLATE_NOOP("stock::TfrmInventura", "Rozdíl manko Kč"), 12},
             {u"RozdilPrebytekKc"_s,
              QT_TRANSLATE_NOOP("stock::TfrmInventura", "Rozdíl přebytek Kč"), 12},
             {u"InvStavKcUcUz"_s,
              QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inventurní stav Kč (uzávěrka)"), 12},
             {u"InvCenaUcUz"_s,
              QT_TRANSLATE_NOOP("stock::TfrmInventura", "Inventurní cena (uzávěrka)"), 12}})
        c.push_back(column);
    return c;
}

// A title click on the rows sorts by these; the location rows keep one
// order per store.
ui::kit::ListSort rowSort(bool locations)
{
    if (locations)
        return ui::kit::ListSort({{u"Sklad"_s, u"byDefault"_s}});
    // Each entry ties a column to the indexes a click on its title may use. SklUcet has a single
    // index, so it offers one order, as the store does for the location rows.
    return ui::kit::ListSort({{u"Sklad"_s, u"byDefault"_s, u"byDefaultDes"_s},
                              {u"KodMat"_s, u"byKodMat"_s, u"byKodMatDes"_s},
                              {u"NazevMat"_s, u"byNazevMat"_s, u"byNazevMatDes"_s},
                              {u"Umisteni"_s, u"byUmisteni"_s, u"byUmisteniDes"_s},
                              {u"UmisteniPuv"_s, u"byUmisteniPuv"_s, u"byUmisteniPuvDes"_s},
                              {u"SklUcet"_s, u"bySklUcet"_s}});
}

// Amounts as the prints' columns show them, "#0.00" in the program's language.
QString amount(Money value)
{
    // The same "#0.00" as in money(), so an amount written into a heading line looks like one in a
    // column: two decimals and no thousands separator, zero as a full figure instead of a blank.
    return core::data::formatValue(QVariant::fromValue(value), core::schema::FieldType::Currency,
                                   u"#0.00"_s);
}

reporting::ListColumn money(const QString &field, const QString &heading, double width = 22)
{
    return {field, heading, width, u"#0.00"_s, Qt::AlignRight | Qt::AlignVCenter};
}

// Quantities get no display format, unlike money(), so a count is not forced to two decimals.
reporting::ListColumn number(const QString &field, const QString &heading)
{
    return {field, heading, 18, {}, Qt::AlignRight | Qt::AlignVCenter};
}

// Prints the rows under the report's own layout of the key (a stored layout
// of the user's still wins), or opens the designer on it, or puts the
// built-in layout back.
// What a list sums: per group (outermost first: its field and its footer's
// caption) and over the report. A field without a column of its own is
// summed beside the caption under its heading. Blank columns are printed
// empty, to be written in by hand.
struct Sums
{
    // First the field whose change ends the group, then the caption of its footer.
    std::vector<std::pair<QString, QString>> groups;
    // Columns of the list summed under themselves. The first one also carries the band's caption,
    // see sumsBand().
    QStringList fields;
    // First the summed field, then the heading printed in front of its sum.
    std::vector<std::pair<QString, QString>> beside;
    // Only the detail cell is emptied; the column keeps its heading and width.
    QStringList blank;
};

// Builds one footer band, for a group or, with an empty group, for the whole report. The first
// field's band brings the caption, the other fields add just their sums to it, and the fields
// without a column are placed at fixed positions from the left.
reporting::ReportBand sumsBand(const reporting::ReportLayout &layout, const QString &name,
                               const QString &caption, const Sums &sums, const QString &group)
{
    using reporting::ListLayout;
    // value(0) gives an empty name when there are no column sums, so a list that has only sums
    // beside the caption still gets its band and caption.
    reporting::ReportBand band =
        ListLayout::sumBand(layout, name, caption, sums.fields.value(0), group);
    // The first element is cut to 38 because the sums beside it start at 40; at full width it
    // would run under them.
    if (!sums.beside.empty())
        band.elements.front().rect.setWidth(38);
    // Each further field is built as a complete band of its own, of which only the aggregate is
    // kept. Taking the other elements too would print a caption element again for every field. The
    // field name is appended to the band name to keep the element names apart.
    for (qsizetype i = 1; i < sums.fields.size(); ++i)
        for (reporting::ReportElement &sum :
             ListLayout::sumBand(layout, name + sums.fields[i], {}, sums.fields[i], group).elements)
            if (sum.kind == reporting::ElementKind::Aggregate)
                band.elements.push_back(std::move(sum));
    // Each pair takes 48 of a step of 50, a heading of 24 and a sum of 24. The first heading
    // stands at 40 with its sum at 64, the second heading at 90 with its sum at 114.
    double x = 40;
    for (const auto &[field, heading] : sums.beside) {
        reporting::ReportElement label;
        label.kind = reporting::ElementKind::Label;
        label.name = u"lbl"_s + name + field;
        label.text = heading;
        label.rect = QRectF(x, 0.5, 24, 5);
        label.font.bold = true;
        band.elements.push_back(label);
        // Copied from the heading to share its height and bold font; everything that makes it a
        // sum is then set over the copy, and the copied text is cleared.
        reporting::ReportElement sum = label;
        sum.kind = reporting::ElementKind::Aggregate;
        sum.name = u"sum"_s + name + field;
        sum.text.clear();
        sum.field = field;
        sum.displayFormat = u"#0.00"_s;
        sum.aggregate = reporting::AggregateKind::Sum;
        // Restarts the sum with each new group. In the summary band the name is empty, so the sum
        // runs over the whole report.
        sum.resetGroup = group;
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
        sum.rect = QRectF(x + 24, 0.5, 24, 5);
        band.elements.push_back(sum);
        x += 50;
    }
    return band;
}

// Changes a finished list layout in place, so it has to run after ListLayout::build(), which
// creates the detail elements it looks up, and before the layout is handed over to
// registerReport().
void addSums(reporting::ReportLayout &layout, const Sums &sums)
{
    // Stands before the early return below, so a list without any sums can still have columns to
    // be filled in by hand. A field that has no element in the detail band is passed over.
    for (const QString &field : sums.blank)
        if (reporting::ReportElement *column = layout.detail.element(u"fld"_s + field)) {
            // As a label with no field the cell no longer takes a value from the row, while its
            // place in the line stays reserved.
            column->kind = reporting::ElementKind::Label;
            column->field.clear();
        }
    if (sums.fields.isEmpty() && sums.beside.empty())
        return;
    // Groups are added in the given order, outermost first. The footer resets on group.name, so
    // the name has to be set before the footer is built.
    for (const auto &[field, caption] : sums.groups) {
        reporting::ReportGroup group;
        group.name = u"grp"_s + field;
        group.field = field;
        group.footer = sumsBand(layout, u"GroupFooter"_s + field, caption, sums, group.name);
        layout.groups.push_back(std::move(group));
    }
    layout.summary = sumsBand(layout, u"Summary"_s, TfrmInventura::tr("Celkem"), sums, {});
}

// Common path of the list prints. Reset needs only the key and stops before any layout is built.
// Design and Print both register the freshly built layout first, because the designer and the
// print work on the registered report. The rows are attached for Print alone.
void printRows(TfrmInventura::PrintUse use, reporting::ReportingServices &prints,
               core::data::Dataset &rows, const QString &reportName, const QString &key,
               const QString &title, const std::vector<reporting::ListColumn> &columns,
               bool landscape, const QStringList &lines = {}, std::function<void()> setIndex = {},
               const Sums &sums = {})
{
    if (use == TfrmInventura::PrintUse::Reset) {
        prints.frmTisky().resetTemplate(key);
        return;
    }
    reporting::ListLayout::Options options;
    options.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    options.filter = true;
    reporting::ReportLayout layout = reporting::ListLayout::build(key, title, columns, options);
    addSums(layout, sums);
    // The stock-taking's own lines under the title, each wrapped to two lines.
    reporting::ReportBand &band = layout.title;
    // Each line is placed at the present bottom of the title band, which then grows by 10. Two
    // lines on a band of height 20 stand at 20 and 30 and leave it 40 high. The height has to grow
    // within the loop, or the lines would be printed over one another.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        reporting::ReportElement line;
        line.kind = reporting::ElementKind::Memo;
        line.name = u"memRadek%1"_s.arg(i + 1);
        line.text = lines[i];
        line.rect = QRectF(0, band.height, layout.page.printableWidth(), 10);
        line.alignment = Qt::AlignLeft | Qt::AlignTop;
        band.elements.push_back(line);
        band.height += 10;
    }
    // The layout is moved from here on, so every change to it, including those made through the
    // band reference, must come before this call.
    reporting::Report &report = prints.frmTisky().registerReport(reportName, std::move(layout));
    if (use == TfrmInventura::PrintUse::Design) {
        prints.frmTisky().editTemplate(key);
        return;
    }
    reporting::DatasetReportData data(rows);
    report.setData(&data);
    reporting::PrintJob job;
    job.report = &report;
    job.lists = {&rows};
    // The index is handed over as a function for the print job to call, not set here. A caller
    // that passes one puts the list's former index back itself.
    job.setIndex = std::move(setIndex);
    prints.print(job);
    // The data adapter is a local of this call while the report belongs to the print services, so
    // the pointer is taken back once the print returns.
    report.setData(nullptr);
}

} // namespace

// The base class receives its declaration before any member is set. The order in the body matters
// as well: m_locations comes first because rows(), the menus and the columns depend on it, and the
// grid has to exist before its tools, colours and pickers. The StayAwake object is held for as
// long as the window lives.
TfrmInventura::TfrmInventura(core::AppContext &context, StockTakingServices services,
                             QWidget *owner)
    : RegisterWindow(declaration(stockModule(context)), context, owner)
    , m_services(std::move(services))
    , m_awake(std::make_unique<taking::StayAwake>())
{
    setObjectName(u"TfrmInventura"_s);
    setWindowTitle(tr("Inventura"));
    core::modules::TDMsklad &dm = stockModule(context);
    // Read once and kept: both the choice of the row table and the shape of the grid follow from
    // it, so a change of the parameter takes effect when the window is next opened.
    m_locations = context.connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
    // The right belongs to the user's type, not to the user: the inner query finds the type of the
    // logged-in user, the outer one its row in Rights. A NULL answer converts to false, which
    // leaves START and KONEC disabled.
    m_initRight =
        context.connection
            .scalar(u"SELECT InventuraIni FROM Rights WHERE TYPUIS = ?"_s,
                    {context.connection.scalar(u"SELECT TypUIS FROM Uis WHERE KODUIS = ?"_s,
                                               {mainModule(context).loggedUserCode()})})
            .toBool();
    QWidget *main = page(u"tsInventura"_s);
    auto *layout = static_cast<QBoxLayout *>(main->layout());
    buildButtons(main);
    m_headerGrid = addMasterGrid(main, u"gridInvHl"_s, headerColumns(), translationContext);
    core::data::TableDataset &list = rows();
    m_rowsGrid = new ui::forms::DatasetGrid(list, context.prompt, main);
    // The object name differs with the table because the two grids have different columns.
    m_rowsGrid->setObjectName(m_locations ? u"gridInvRdLokace"_s : u"gridInvRd"_s);
    m_rowsGrid->setColumns(rowColumns(m_locations), translationContext);
    layout->addWidget(m_rowsGrid, 3);
    auto *navigator = new ui::forms::DatasetNavigator(list, context.prompt, main);
    navigator->setObjectName(u"navInvRd"_s);
    using B = ui::forms::DatasetNavigator::Button;
    // No button for deleting a row is among these. Deletion is reached through the service menu,
    // which only administrators get.
    navigator->setVisibleButtons(
        {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Post, B::Cancel, B::Refresh});
    layout->addWidget(navigator);
    buildRowTools(main, list);
    // The two document tabs differ only in table and name. Their grids get no column list here,
    // unlike the two grids on the first tab.
    for (const auto &[tab, rowsOf, name] :
         {std::tuple{u"tsInvDokl"_s, &dm.nxInvDokl, u"gridInvDokl"_s},
          std::tuple{u"tsInvSklUcet"_s, &dm.nxInvSklUcet, u"gridInvSklUcet"_s}}) {
        auto *grid = new ui::forms::DatasetGrid(*rowsOf, context.prompt, page(tab));
        grid->setObjectName(name);
        static_cast<QBoxLayout *>(page(tab)->layout())->addWidget(grid);
    }
    // The header table may already be open in the shared module, hence the check. headerMoved() is
    // called by hand because its signal is connected only afterwards; this call is what first
    // opens the rows.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!dm.nxInvHl.isActive())
            dm.nxInvHl.open();
        dm.nxInvHl.last();
        headerMoved();
    });
    connect(&dm.nxInvHl, &core::data::Dataset::currentChanged, this, [this] { headerMoved(); });
    paintGrids();
    // The place is chosen in one of two ways. Location rows get a picker dialog like store and
    // material. Otherwise the cell has a box whose choices are fetched through the callback, so
    // they follow the store of the row being edited, not the one current when the window opened.
    std::vector<ColumnPicker> pickers{{u"Sklad"_s, [this] { pickStore(); }},
                                      {u"KodMat"_s, [this] { pickMaterial(); }}};
    if (m_locations)
        pickers.push_back({u"Umisteni"_s, [this] { pickLocation(); }});
    else
        m_rowsGrid->setItemDelegateForColumn(
            m_rowsGrid->columnOf(u"Umisteni"_s),
            new LocationBoxDelegate(
                list[u"Umisteni"_s], [this] { return locationsOfRowStore(); }, m_rowsGrid));
    addColumnPickers(*m_rowsGrid, std::move(pickers));
    // Needs the buttons made by buildButtons(), since it finds them by name.
    setButtons();
    resize(1100, 720);
}

TfrmInventura::~TfrmInventura()
{
    // The rows' tables are closed once no grid shows them.
    releaseWidgets();
    // Both row tables are reset, though the window used just one. Filter and read-only state are
    // left by the user's filter and by headerMoved(); on a shared table they would still apply to
    // whoever opens it next.
    core::modules::TDMsklad &dm = stockModule(context());
    for (core::data::TableDataset *table : {&dm.nxInvRd, &dm.nxInvRdUmist}) {
        table->setFiltered(false);
        table->close();
        // Set back after the close, just as headerMoved() changes the flag only on a closed table.
        table->setReadOnly(false);
    }
}

void TfrmInventura::paintGrids()
{
    // Of a header only the note is written by hand.
    for (ui::grid::GridColumn &column : m_headerGrid->columns())
        column.designReadOnly = column.fieldName.compare(u"Pozn"_s, Qt::CaseInsensitive) != 0;
    // Open stock-takings green, ended ones red with white text.
    core::data::TableDataset &headers = stockModule(context()).nxInvHl;
    // The field's position is looked up once, as the style function runs for every painted cell.
    // Headers and position are captured for later calls, so the table must outlive the grid, which
    // a table of the module does.
    const int end = headers.field(u"DatumKonce"_s).index();
    m_headerGrid->setCellStyle([&headers, end](int row, int, int role) -> QVariant {
        // Reads the end date of the painted row, not of the current record, so painting does not
        // move the table's cursor. An empty end date means the stock-taking is still open.
        const bool ended = !headers.valueAt(row, end).isNull();
        if (role == Qt::BackgroundRole)
            return QColor(ended ? Qt::red : Qt::green);
        if (role == Qt::ForegroundRole && ended)
            return QColor(Qt::white);
        return {};
    });
    // The columns a user types into in the info colour, the count in bold.
    const int count = m_rowsGrid->columnOf(u"InvStav"_s);
    // Positions are fixed at this moment, so setColumns() has to come first. With locations the
    // place is left out of the coloured columns, as it is chosen in a dialog instead of in the
    // cell.
    QList<int> editable{count, m_rowsGrid->columnOf(u"InvCena"_s)};
    if (!m_locations)
        editable << m_rowsGrid->columnOf(u"Umisteni"_s);
    const QColor info = ui::forms::gridColour(ui::grid::clInfoBk, m_rowsGrid->palette());
    m_rowsGrid->setCellStyle([editable, count, info](int, int column, int role) -> QVariant {
        if (role == Qt::BackgroundRole && editable.contains(column))
            return info;
        if (role == Qt::FontRole && column == count) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    });
}

// Fills in the store of a row that has none yet. A store already set is never replaced: the
// chooser still opens on it, but its answer is dropped. The row is left in editing, for the user
// to complete and post.
void TfrmInventura::pickStore()
{
    core::data::TableDataset &list = rows();
    // An empty list is refused unless a row is just being inserted, because then there is a record
    // to write to even though the table holds none.
    if (!m_services.chooseStore || !list.isActive() || list.isReadOnly()
        || (list.isEmpty() && !list.isEditing()))
        return;
    const QString store = m_services.chooseStore(list[u"Sklad"_s].asString());
    if (store.isEmpty() || !list[u"Sklad"_s].asString().isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!list.isEditing())
            list.edit();
        list[u"Sklad"_s] = store;
        // Written along with the store, this note marks the row as added by hand and names the
        // user.
        list[u"Pozn"_s] =
            tr("Ručně přidaná věta uživatelem : ") + mainModule(context()).loggedUserName();
    });
}

// Works like pickStore(), writing only to a row without a material code. Location rows receive the
// code alone; other rows also take their name and details from the material catalogue. The row
// stays unposted.
void TfrmInventura::pickMaterial()
{
    core::data::TableDataset &list = rows();
    if (!m_services.chooseMaterial || !list.isActive() || list.isReadOnly()
        || (list.isEmpty() && !list.isEditing()))
        return;
    const QString code = m_services.chooseMaterial(list[u"KodMat"_s].asString());
    if (code.isEmpty() || !list[u"KodMat"_s].asString().isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!list.isEditing())
            list.edit();
        list[u"KodMat"_s] = code;
        if (m_locations)
            return;
        // The catalogue closed with its card: read the material through it
        // again, and leave it as it was.
        core::data::TableDataset &catalogue =
            ui::forms::dataModules(context()).get<core::modules::TDM2>().fftMatCis;
        const bool wasOpen = catalogue.isActive();
        if (!wasOpen)
            catalogue.open();
        // Placed right after the open so that every way out below closes the catalogue again:
        // material not found, finished, or an error. A catalogue that was open before is left
        // open.
        const auto closeAgain = qScopeGuard([&] {
            if (!wasOpen)
                catalogue.close();
        });
        // A code that is not in the catalogue stays in the row, just without a name.
        if (catalogue.isEmpty() || !catalogue.locate(u"KodMat"_s, {code}))
            return;
        // The name is always taken over, the other three fields only when the catalogue has a
        // value, so an empty catalogue entry does not wipe what the row already holds.
        list[u"NazevMat"_s] = catalogue[u"NazevMat"_s].value();
        for (const QString &field : {u"JinyKodMat"_s, u"SklUcet"_s, u"Specifikace"_s})
            if (!catalogue[field].asString().isEmpty())
                list[field] = catalogue[field].value();
    });
}

// Unlike the store and material pickers, this one replaces a place that is already set and posts
// the row at once. The dialog is offered the row's store and present place.
void TfrmInventura::pickLocation()
{
    core::data::TableDataset &list = rows();
    if (!list.isActive() || list.isReadOnly() || (list.isEmpty() && !list.isEditing()))
        return;
    // Held here because the chosen code is read after exec() has returned. Deleting it at the end
    // of the method also detaches it from its parent window, so it is not deleted twice.
    const std::unique_ptr<TfrmCisSklUmist> picker(TfrmCisSklUmist::picker(
        context(), list[u"Sklad"_s].asString(), list[u"Umisteni"_s].value(), this));
    if (picker->exec() != QDialog::Accepted || picker->chosenCode().isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!list.isEditing())
            list.edit();
        list[u"Umisteni"_s] = picker->chosenCode();
        list.post();
    });
}

// Gives the location box its choices as pairs of code and name for the store of the current row.
// It is read anew on each call, so a changed store shows its own places. Without a current row the
// result is empty.
std::vector<std::pair<QString, QString>> TfrmInventura::locationsOfRowStore() const
{
    std::vector<std::pair<QString, QString>> found;
    const core::data::TableDataset &list = rows();
    if (!list.isActive() || (list.isEmpty() && !list.isEditing()))
        return found;
    const QString store = list[u"Sklad"_s].asString();
    // A separate read-only dataset with its own cursor, so that walking through it does not
    // disturb a table some grid is showing.
    core::data::TableDataset locations(context().connection,
                                       stockModule(context()).context().table(u"CisSklUmist"_s),
                                       u"tblLokace"_s);
    locations.setIndexName(u"byDefault"_s);
    locations.setReadOnly(true);
    // The same store as both ends limits the reading to that store's places. The range applies to
    // the index set above, so the index has to be chosen before it.
    locations.setRange({store}, {store});
    locations.open();
    for (locations.first(); !locations.eof(); locations.next())
        found.emplace_back(locations[u"Kod"_s].asString(), locations[u"Nazev"_s].asString());
    return found;
}

// The single point that decides between the two row tables. Everything in the window that needs
// the rows asks here, so it works with the table the grid shows.
core::data::TableDataset &TfrmInventura::rows() const
{
    core::modules::TDMsklad &dm = stockModule(context());
    return m_locations ? dm.nxInvRdUmist : dm.nxInvRd;
}

// Creates every button and menu once. Which buttons can be seen is decided later by setButtons(),
// which finds them by the names given here, so a renamed button has to be renamed there too.
void TfrmInventura::buildButtons(QWidget *page)
{
    auto *bar = new QHBoxLayout;
    const auto add = [&](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, page);
        button->setObjectName(name);
        bar->addWidget(button);
        return button;
    };
    connect(add(u"btnStart"_s, tr("START")), &QPushButton::clicked, this,
            &TfrmInventura::btnStartClick);
    auto *end = new QMenu(this);
    end->addAction(tr("ukončení inventury s vystavením dokladů (přebytky a manka)"), this,
                   &TfrmInventura::endWithDocuments);
    end->addAction(tr("ukončení inventury bez vystavení dokladů"), this,
                   &TfrmInventura::endWithoutDocuments);
    add(u"btnKonec"_s, tr("KONEC"))->setMenu(end);
    QPushButton *reader = add(u"btnCtecka"_s, tr("Čtečka"));
    reader->setToolTip(tr("Načtení z čtečky"));
    connect(reader, &QPushButton::clicked, this, &TfrmInventura::btnCteckaClick);
    auto *procedures = new QMenu(this);
    procedures->addAction(tr("Vynulovat pořízené inv.stavy"), this, &TfrmInventura::clearCounts);
    procedures->addAction(tr("Naplnit do inv.stavů účetní stavy"), this, &TfrmInventura::copyBook);
    if (m_locations)
        procedures->addAction(tr("Přepočet"), this, &TfrmInventura::rollUp);
    procedures->addAction(tr("Procedure"), this, &TfrmInventura::checkCodes);
    add(u"btnProc"_s, tr("Procedury"))->setMenu(procedures);
    auto *prints = new QMenu(this);
    // The two result prints are built from the closing's amounts and are offered only when this
    // parameter is on.
    const bool periods = context().connection.scalar(u"SELECT JeUcoSkl FROM Param"_s).toBool();
    // Each print with its designer and the way back to the built-in layout.
    const auto addPrint = [this, prints](const QString &caption,
                                         const std::function<void(PrintUse)> &print) {
        // The print function is captured by copy. The parameter refers to a temporary made for the
        // addPrint() call, which is gone by the time the user picks the item.
        prints->addAction(caption, this, [print] { print(PrintUse::Print); });
        prints->addAction(tr("Editace vlastní šablony"), this,
                          [print] { print(PrintUse::Design); });
        prints->addAction(tr("Nastavit zpět původní šablonu"), this,
                          [print] { print(PrintUse::Reset); });
    };
    addPrint(tr("Inventurní seznam"), [this](PrintUse use) { printList(use); });
    addPrint(tr("Inventurní štítky"), [this](PrintUse use) { printLabels(use); });
    if (periods) {
        addPrint(tr("Výsledek inventury po přepočtu v úč.uzávěrce"),
                 [this](PrintUse use) { printResult(false, use); });
        addPrint(tr("Výsledek inventury po přepočtu v úč.uzávěrce - dle skl.účtu"),
                 [this](PrintUse use) { printResult(true, use); });
    }
    add(u"btnTisk"_s, tr("Tisk"))->setMenu(prints);
    // The closing's re-valuation and its repairs, for administrators until
    // the accounting closing calls it.
    if (isAdministrator()) {
        auto *service = new QMenu(this);
        service->addAction(tr("Přepočet inventury při uzávěrce"), this, &TfrmInventura::revalue);
        service->addAction(tr("Naplnit Uco"), this, &TfrmInventura::fillPeriod);
        service->addAction(tr("Naplnit InvDokl"), this, &TfrmInventura::fillDocuments);
        service->addAction(tr("Vymazat vybrané"), this, &TfrmInventura::deleteRows);
        add(u"btnServis"_s, tr("Servis"))->setMenu(service);
    }
    bar->addStretch();
    // Inserted at position 0, so the bar stays on top whatever the page's layout already holds.
    static_cast<QBoxLayout *>(page->layout())->insertLayout(0, bar);
}

// Builds the bar below the rows: finder, filter, search and export. It needs m_rowsGrid, because
// the title sort, filter, search and export all work with that grid.
void TfrmInventura::buildRowTools(QWidget *page, core::data::TableDataset &list)
{
    auto *bar = new QHBoxLayout;
    m_locateTitle = new QLabel(tr("Sklad"), page);
    m_locateTitle->setObjectName(u"lblDBFinderEdit"_s);
    bar->addWidget(m_locateTitle);
    m_locate = new ui::forms::TDBFinderEdit(page);
    m_locate->setObjectName(u"DBFinderEdit"_s);
    m_locate->setDataSource(&list);
    m_locate->setDataField(u"Sklad"_s);
    bar->addWidget(m_locate);
    m_sort = new ui::forms::TitleSort(*m_rowsGrid, list, rowSort(m_locations), context().prompt);
    // A click on a title also turns the finder to that column, label included. After a click on
    // the material code the finder searches KodMat instead of the store. Unknown and calculated
    // fields are ignored, since the finder needs a field stored in the table, and it then keeps
    // its former column.
    connect(m_sort, &ui::forms::TitleSort::clicked, this,
            [this, &list](const QString &field, const QString &title) {
                const core::data::Field *stored = list.findField(field);
                if (!stored || stored->isCalculated())
                    return;
                m_locate->setDataField(stored->name());
                m_locateTitle->setText(title);
            });
    m_filter = new ui::forms::FilterButtons(context(), page,
                                            {.lamp = u"btnFiltr"_s, .stored = u"LMDButton44"_s});
    m_filter->setList(list, m_rowsGrid);
    bar->addLayout(m_filter->row());
    auto *find = new QPushButton(tr("Najít"), page);
    find->setObjectName(u"LMDButton15"_s);
    connect(find, &QPushButton::clicked, this,
            [this] { ui::forms::GridFindDialog::run(*m_rowsGrid, context().prompt, this); });
    bar->addWidget(find);
    auto *exported = new QPushButton(tr("Export"), page);
    exported->setObjectName(u"BitBtn3"_s);
    connect(exported, &QPushButton::clicked, this, &TfrmInventura::exportRows);
    bar->addWidget(exported);
    bar->addStretch();
    static_cast<QBoxLayout *>(page->layout())->addLayout(bar);
}

// Sets the index directly instead of through a title click, so the sort mark in the grid's title
// is set by hand to agree with it. The repaint makes the new mark visible.
void TfrmInventura::sortByStore()
{
    core::data::TableDataset &list = rows();
    list.setIndexName(u"byDefault"_s);
    m_rowsGrid->columns().setSortField(u"Sklad"_s, ui::grid::SortType::Ascending);
    m_rowsGrid->viewport()->update();
}

// Exports the list and columns as the grid has them. The wizard starts with the text format and
// Inventura.txt in the user's documents folder.
void TfrmInventura::exportRows()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    core::data::runShowingErrors(&context().prompt, [&] {
        ui::forms::ExportWizard::run(rows(), m_rowsGrid->columns(),
                                     {.caption = tr("Export inventury"),
                                      .preset = {.format = ui::grid::GridExport::Format::Text,
                                                 .path = QDir(folder).filePath(u"Inventura.txt"_s)},
                                      .chooseColumns = false},
                                     context().prompt, this);
    });
}

// Gives a null pointer when no button has the name, as with btnServis for a user who is not an
// administrator. setButtons() asks only for names that buildButtons() creates for everyone.
QPushButton *TfrmInventura::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

// Looks at the stock-taking with the highest number, not at the header the user stands on. If
// number 7 has no end date, START is hidden and KONEC, the reader and the procedures are shown;
// once it is ended the reverse holds. With no stock-taking at all the query has no row, and START
// is shown.
void TfrmInventura::setButtons()
{
    QSqlQuery newest = context().connection.exec(
        u"SELECT DatumKonce FROM InvHl WHERE PorInv = (SELECT MAX(PorInv) FROM InvHl)"_s);
    const bool open = newest.next() && newest.value(0).isNull();
    button(u"btnStart"_s)->setVisible(!open);
    for (const QString &name : {u"btnKonec"_s, u"btnCtecka"_s, u"btnProc"_s})
        button(name)->setVisible(open);
    // The right covers only starting and ending. The reader and the procedures depend solely on an
    // open stock-taking.
    button(u"btnStart"_s)->setEnabled(m_initRight);
    button(u"btnKonec"_s)->setEnabled(m_initRight);
}

// Keeps the rows writable for an open stock-taking and read-only for an ended one. It runs on
// every change of the current header, so it returns at once while the list is open in the right
// state. Without any header the rows count as not ended.
void TfrmInventura::headerMoved()
{
    core::modules::TDMsklad &dm = stockModule(context());
    const bool ended = !dm.nxInvHl.isEmpty() && !dm.nxInvHl[u"DatumKonce"_s].isNull();
    core::data::TableDataset &list = rows();
    if (list.isActive() && ended == m_rowsEnded)
        return;
    m_rowsEnded = ended;
    // The flag is changed between close and open, so the table is never switched while its rows
    // are in use.
    list.close();
    list.setReadOnly(ended);
    list.open();
}

// Gives 0 when there is no header, which the callers pass on as the stock-taking's number.
int TfrmInventura::currentHeader() const
{
    core::modules::TDMsklad &dm = stockModule(context());
    return dm.nxInvHl.isEmpty() ? 0 : dm.nxInvHl[u"PorInv"_s].asInt();
}

// Brings the window up to date after a job. It always goes to the last header, so a user who ran
// something on an older stock-taking is moved away from it.
void TfrmInventura::reread()
{
    core::modules::TDMsklad &dm = stockModule(context());
    dm.nxInvHl.refresh();
    dm.nxInvHl.last();
    // headerMoved() does nothing while the remembered state matches the header's. Turning the
    // state over makes the two differ when the rows are already open in the right state, so they
    // are closed and opened again and show what the job wrote.
    m_rowsEnded = !m_rowsEnded;
    headerMoved();
    setButtons();
}

// Frame for every job started from the buttons and menus. The pending edit is posted first, so the
// job finds the value just typed in the database. Post, sorting and work share one error scope: a
// row that cannot be posted stops the job before it begins.
void TfrmInventura::run(const std::function<void()> &work, bool byStore)
{
    core::data::TableDataset &list = rows();
    core::data::runShowingErrors(&context().prompt, [&] {
        if (list.isEditing())
            list.post();
        if (byStore)
            sortByStore();
        work();
    });
    // In an error scope of its own, so the window is reread even after a job that failed halfway
    // and may have changed data.
    core::data::runShowingErrors(&context().prompt, [this] { reread(); });
}

void TfrmInventura::btnStartClick()
{
    run(
        [this] {
            taking::StockTakingStart start(context().connection, context().prompt, context().clock,
                                           {.preliminaryClosing = m_services.preliminaryClosing,
                                            .recalculateStock = m_services.recalculateStock});
            start.btnStartClick(mainModule(context()).loggedUserName());
        },
        true);
}

// Ends the stock-taking with surplus and shortage documents. The hooks pass on the services the
// window was given, plus the user's own permission for zero prices, read at this moment so that a
// changed setting counts at once.
void TfrmInventura::endWithDocuments()
{
    run(
        [this] {
            core::modules::TDM &main = mainModule(context());
            taking::StockTakingEnd::Hooks hooks;
            hooks.preliminaryClosing = m_services.preliminaryClosing;
            hooks.connectedClients = m_services.connectedClients;
            hooks.zeroPricesAllowed =
                context()
                    .connection
                    .scalar(u"SELECT LzeNulCenyPrij FROM UisParam WHERE KodUIS = ?"_s,
                            {main.loggedUserCode()})
                    .toBool();
            taking::StockTakingEnd end(context().connection, context().prompt, context().clock,
                                       hooks);
            if (!end.withDocuments(main.loggedUserCode(), main.loggedUserName())
                && !end.refusedRow().kodMat.isEmpty())
                rows().locate(u"Sklad;KodMat"_s, {end.refusedRow().sklad, end.refusedRow().kodMat});
        },
        true);
}

void TfrmInventura::endWithoutDocuments()
{
    run(
        [this] {
            // No hooks are passed, as this ending issues no documents: neither the preliminary
            // closing nor the permission for zero prices is handed over.
            taking::StockTakingEnd end(context().connection, context().prompt, context().clock, {});
            end.withoutDocuments(mainModule(context()).loggedUserName());
        },
        true);
}

// Collects everything the import needs before starting it: the user's reader settings, the kind of
// rows, the stock-taking, the login and one time taken from the application's clock. A user
// without a row in UisParam goes on with the defaults of Settings.
void TfrmInventura::btnCteckaClick()
{
    run([this] {
        core::modules::TDM &main = mainModule(context());
        QSqlQuery user = context().connection.exec(
            u"SELECT CteckaPath, CteckaDelete FROM UisParam WHERE KodUIS = ?"_s,
            {main.loggedUserCode()});
        taking::CountImport::Settings settings;
        if (user.next()) {
            settings.path = user.value(0).toString();
            settings.deleteAtOnce = user.value(1).toBool();
        }
        settings.locations = m_locations;
        settings.porInv = currentHeader();
        settings.login = main.loggedUserName();
        settings.now = context().clock.now();
        // The import asks for a store through this callback. When the window was given no store
        // chooser, the answer is an empty store.
        taking::CountImport(context().connection, context().prompt,
                            stockModule(context()).context().listing)
            .btnCteckaClick(settings, [this] {
                return m_services.chooseStore ? m_services.chooseStore({}) : QString();
            });
    });
}

void TfrmInventura::clearCounts()
{
    run([this] {
        taking::CountingProcedures(stockModule(context()), context().prompt).clearCounts(rows());
    });
}

void TfrmInventura::copyBook()
{
    run([this] {
        taking::CountingProcedures(stockModule(context()), context().prompt).copyBook(rows());
    });
}

// Takes the number of the current stock-taking instead of the list. Its menu item exists only when
// locations are tracked.
void TfrmInventura::rollUp()
{
    run([this] {
        taking::CountingProcedures(stockModule(context()), context().prompt)
            .rollUp(currentHeader());
    });
}

void TfrmInventura::checkCodes()
{
    run([this] {
        taking::CountingProcedures(stockModule(context()), context().prompt)
            .checkCodes(rows(), stockModule(context()).context().listing);
    });
}

// Hands over the number of the current header alone, so one stock-taking is concerned at a time.
void TfrmInventura::deleteRows()
{
    run([this] {
        taking::CountingProcedures(stockModule(context()), context().prompt)
            .deleteRows({currentHeader()});
    });
}

// Revalues by the accounting period stored in the current header. With no period there it does
// nothing, though run() still rereads the window.
void TfrmInventura::revalue()
{
    QStringList notes;
    run([&] {
        const QString uco = stockModule(context()).nxInvHl[u"Uco"_s].asString();
        if (uco.isEmpty())
            return;
        taking::StockTakingRevaluation revaluation(context().connection);
        revaluation.PrepocetInventury(uco);
        // Kept outside the job and shown after run() has returned, so the messages appear over a
        // window already reread. If the revaluation fails, this line is not reached and only the
        // error is shown.
        notes = revaluation.notes();
    });
    for (const QString &note : std::as_const(notes))
        context().prompt.message(note);
}

void TfrmInventura::fillPeriod()
{
    run([this] {
        taking::StockTakingRevaluation(context().connection).fillPeriod(currentHeader());
    });
}

void TfrmInventura::fillDocuments()
{
    run([this] {
        taking::StockTakingRevaluation(context().connection).fillDocuments(currentHeader());
    });
}

// Prints the counting list: one heading line from the current header, then the rows with a
// subtotal for each store. The counted quantity is left blank for writing in by hand, while book
// and counted value, which have no column, are summed beside the caption.
void TfrmInventura::printList(PrintUse use)
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    if (!prints)
        return;
    core::modules::TDMsklad &dm = stockModule(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        const QString line = tr("Inventura č. :") + u" "_s + dm.nxInvHl[u"PorInv"_s].asString()
            + u"  "_s + dm.nxInvHl[u"DatumInv"_s].displayText() + u" - "_s
            + dm.nxInvHl[u"DatumKonce"_s].displayText() + u"  "_s
            + dm.nxInvHl[u"KdoInv"_s].asString() + u"   "_s + tr("Účet.stav Kč :") + u" "_s
            + amount(dm.nxInvHl[u"UcStavKc"_s].asMoney()) + u"   "_s + tr("Inv..stav Kč :") + u" "_s
            + amount(dm.nxInvHl[u"InvStavKc"_s].asMoney());
        core::data::TableDataset &list = rows();
        // Remembered because the print switches the list to store order, which the store subtotals
        // need: unsorted rows would break one store into several groups. The former index is set
        // back after the print.
        const QString index = list.indexName();
        printRows(use, *prints, list, u"rInventura"_s, u"Inventura"_s, tr("Inventurní seznam"),
                  {{u"Sklad"_s, tr("Sklad"), 14},
                   {u"Umisteni"_s, tr("Umístění"), 20},
                   {u"KodMat"_s, tr("Kód materiálu"), 30},
                   {u"NazevMat"_s, tr("Název"), 60},
                   number(u"InvStav"_s, tr("Inv.stav")),
                   money(u"InvCena"_s, tr("Inv.cena")),
                   number(u"Prebytek"_s, tr("Přebytek")),
                   money(u"PrebytekKc"_s, tr("Přebytek Kč")),
                   number(u"Manko"_s, tr("Manko")),
                   money(u"MankoKc"_s, tr("Manko Kč"))},
                  true, {line}, [&list] { list.setIndexName(u"byDefault"_s); },
                  {.groups = {{u"Sklad"_s, tr("Celkem za sklad")}},
                   .fields = {u"PrebytekKc"_s, u"MankoKc"_s},
                   .beside = {{u"UcStavKc"_s, tr("Účet.stav Kč :")},
                              {u"InvStavKc"_s, tr("Inv..stav Kč :")}},
                   .blank = {u"InvStav"_s}});
        list.setIndexName(index);
    });
}

// Prints labels for the current row only, as many copies as the user asks for. An empty list stops
// just the print; the template can be edited or reset without any rows.
void TfrmInventura::printLabels(PrintUse use)
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    core::data::TableDataset &list = rows();
    if (!prints || (use == PrintUse::Print && list.isEmpty()))
        return;
    StockPrints sheets(context(), prints);
    if (use == PrintUse::Design) {
        sheets.editLabelTemplate(u"EtiketyInv"_s);
        return;
    }
    if (use == PrintUse::Reset) {
        sheets.resetLabelTemplate(u"EtiketyInv"_s);
        return;
    }
    // No answer counts as one label, the same as the preset 1. " 3 " gives three, since spaces are
    // trimmed, while an empty text, "abc" and "0" are refused with a message and nothing is
    // printed.
    const std::optional<QString> answer =
        context().prompt.input(tr("Zadejte"), tr("počet štítků"), u"1"_s);
    bool ok = true;
    const int copies = answer ? answer->trimmed().toInt(&ok) : 1;
    if (!ok || copies < 1) {
        context().prompt.error(tr("'%1' není platné celé číslo.").arg(answer.value_or(QString())));
        return;
    }
    const labels::Label label{list[u"KodMat"_s].asString(), list[u"NazevMat"_s].asString(),
                              list[u"Umisteni"_s].asString()};
    // The list holds the same label once per copy, so 3 gives three equal entries.
    core::data::runShowingErrors(
        &context().prompt, [&] { sheets.stockTakingLabels(QList<labels::Label>(copies, label)); });
}

// One method for two prints. The account version adds the account column, groups by account and by
// store within it, and has its own report name and template key, so a layout edited for one does
// not affect the other.
void TfrmInventura::printResult(bool byAccount, PrintUse use)
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    if (!prints)
        return;
    core::modules::TDMsklad &dm = stockModule(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::TableDataset &head = dm.nxInvHl;
        const Money surplus = head[u"PrebytekKcUcUz"_s].asMoney();
        const Money shortage = head[u"MankoKcUcUz"_s].asMoney();
        const QString title = byAccount
            ? tr("Výsledek inventury po přepočtu v úč.uzávěrce - dle skl.účtu")
            : tr("Výsledek INVENTURY po přepočtu cen v účetní uzávěrce");
        const QString subheading =
            taking::ResultHeading::subheading(context().connection, head[u"Uco"_s].asString());
        // Totals come from the header, while the sums at the foot of the list are added up from
        // its rows. The line is passed along with the subheading, and printRows() places both
        // under the title.
        const QString values = tr("Účet.stav Kč :") + u" "_s
            + amount(head[u"UcStavKcUcUz"_s].asMoney()) + u"  "_s + tr("Inv..stav Kč :") + u" "_s
            + amount(head[u"InvStavKcUcUz"_s].asMoney()) + u"  "_s + tr("Přebytek :") + u" "_s
            + amount(surplus) + u"  "_s + tr("Manko :") + u" "_s + amount(shortage) + u"  "_s
            + tr("Rozdíl :") + u" "_s + taking::ResultHeading::difference(surplus, shortage);
        std::vector<reporting::ListColumn> columns{{u"Sklad"_s, tr("Sklad"), 14}};
        if (byAccount)
            columns.push_back({u"SklUcet"_s, tr("Skl.účet"), 18});
        for (const reporting::ListColumn &column :
             {reporting::ListColumn{u"KodMat"_s, tr("Kód materiálu"), 28},
              reporting::ListColumn{u"NazevMat"_s, tr("Název"), 50},
              number(u"UcStav"_s, tr("Účet.stav")), number(u"InvStav"_s, tr("Inv.stav")),
              money(u"UcStavKcUcUz"_s, tr("Účet.stav Kč")),
              money(u"InvStavKcUcUz"_s, tr("Inv.stav Kč")), money(u"InvCenaUcUz"_s, tr("Inv.cena")),
              number(u"Prebytek"_s, tr("Přebytek")), number(u"Manko"_s, tr("Manko")),
              money(u"PrebytekKcUcUz"_s, tr("Přebytek Kč")),
              money(u"MankoKcUcUz"_s, tr("Manko Kč"))})
            columns.push_back(column);
        core::data::TableDataset &list = rows();
        const QString index = list.indexName();
        printRows(
            use, *prints, list, byAccount ? u"rInvSklUcet"_s : u"rInventuraUcUz"_s,
            byAccount ? u"InvSklUcet"_s : u"InvUcUz"_s, title, columns, true, {subheading, values},
            [&list, byAccount] { list.setIndexName(byAccount ? u"bySklUcet"_s : u"byDefault"_s); },
            {.groups = byAccount
                 ? std::vector<std::pair<QString, QString>>{{u"SklUcet"_s, tr("Celkem za účet")},
                                                            {u"Sklad"_s, tr("Celkem za sklad")}}
                 : std::vector<std::pair<QString, QString>>{{u"Sklad"_s, tr("Celkem za sklad")}},
             .fields = {u"UcStavKcUcUz"_s, u"InvStavKcUcUz"_s, u"PrebytekKcUcUz"_s,
                        u"MankoKcUcUz"_s}});
        // Puts back the order the user had chosen, as the print works on the very list the grid
        // shows.
        list.setIndexName(index);
    });
}

} // namespace stock
