/*
 * Builds a window of eight tabs over the stock module's closing datasets. The public constructor
 * first makes a dataset of its own for the states of one header and delegates to the private one,
 * because the declaration given to the base class already has to point at it. The private
 * constructor opens three shared tables, puts the grids on the tabs and hands most of them, paired
 * with their datasets, to ClosingRegisterTools, which later serves the material buttons and
 * showDocument. One setting, read once per window, chooses between the FIFO and the calculated
 * amount columns.
 */
#include "stock/forms/TfrmUzaverka.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/tables/SchemaTables.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/forms/ClosingRegisterTools.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>
#include <iterator>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP calls below, since the marked texts
// are looked up under it at run time; with a different value the translations would not be found.
// The macros repeat the literal because lupdate reads it from the source text.
constexpr const char *translationContext = "stock::TfrmUzaverka";

core::modules::TDMsklad &stockModule(core::AppContext &app)
{
    return ui::forms::dataModules(app).get<core::modules::TDMsklad>();
}

// Reads the settings through the connection on each call. The constructor keeps the answer in a
// local, so the grids of one window agree even if the setting changes meanwhile.
bool fifo(core::AppContext &app)
{
    return stock::closing::ClosingSettings::read(app.connection).jeFifo;
}

// Stores the addresses of the datasets, not copies, so states must live as long as the window uses
// the declaration; the constructor sees to that with own().
ui::kit::RegisterDeclaration declaration(core::modules::TDMsklad &dm, core::data::Dataset &states)
{
    using ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmUzaverka"_s;
    d.master = &dm.nxSkladSmStavUco;
    d.keyField = u"KodMat"_s;
    d.context = translationContext;
    // The tab names are the keys by which the constructor and showDocument later ask for a page,
    // so a rename has to be made there too. The datasets under whileShown are left out of the
    // constructor's own opening loop, which covers just the master, the headers and the accounts.
    d.tabs = {
        RegisterTab{.name = u"tsSmStav"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SkladSmStavUco")},
        RegisterTab{.name = u"tsHlavicky"_s,
                    .caption =
                        QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SkladStavUcoH/SkladStavUco"),
                    .datasets = {&dm.nxSkladStavUcoH, &states}},
        RegisterTab{.name = u"tsUcty"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SkladStavUcoU"),
                    .datasets = {&dm.nxSkladStavUcoU}},
        RegisterTab{.name = u"tsPrijPol"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SklPrijPol"),
                    .whileShown = {&dm.nxSklPrijPol}},
        RegisterTab{.name = u"tsDokRPP"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SklDokRPP"),
                    .whileShown = {&dm.nxSklDokRPP}},
        RegisterTab{.name = u"tsUmist"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SkladStavUcoUmist"),
                    .whileShown = {&dm.nxSkladStavUcoUmist}},
        RegisterTab{.name = u"tsStavFIFO"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "SkladStavUco FIFO"),
                    .whileShown = {&dm.nxSkladStavUco}},
        RegisterTab{.name = u"tsKSklad"_s,
                    .caption = QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "KSklad"),
                    .whileShown = {&dm.nxKSklad}},
    };
    return d;
}

using Columns = std::vector<ui::kit::ListColumn>;

// Every column the closing files show, each field's title and width once; the
// grids pick theirs by field.
const Columns &catalogue()
{
    // Built on the first call and kept for the life of the program. An entry is field, title and
    // width. Fields are matched with case, which is why UcO and Uco both have an entry, and
    // several fields share a title: VydejKc and VydejKcCalc both read "Výdej Kč", so look at the
    // field, not the title, when changing one.
    static const Columns all = {
        {u"UcO"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Účetní období"), 7},
        {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Kód materiálu"), 14},
        {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Skladový účet"), 8},
        {u"PocStav"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Počáteční stav"), 10},
        {u"PocStavKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Počáteční stav Kč"), 12},
        {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Příjem"), 10},
        {u"PrijemKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Příjem Kč"), 12},
        {u"StorVydMi"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Storno výdejů"), 10},
        {u"StorVydMiKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Storno výdejů Kč"), 12},
        {u"PrumCena"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Průměrná cena"), 12},
        {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Výdej"), 10},
        {u"StorPriMi"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Storno příjmů"), 10},
        {u"VydejKcFIFO"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Výdej Kč (FIFO)"), 12},
        {u"StorPriMiKcFIFO"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Storno příjmů Kč (FIFO)"),
         12},
        {u"VydejKcCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Výdej Kč"), 12},
        {u"StorPriMiKcCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Storno příjmů Kč"), 12},
        {u"KonStavCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Konečný stav"), 10},
        {u"KonStavKcCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Konečný stav Kč"), 12},
        {u"PocDoklR"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Počet řádků"), 6},
        {u"DatPoslVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Datum posl. výdeje"), 10},
        {u"DatPoslPri"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Datum posl. příjmu"), 10},
        {u"CisSklad"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Sklad"), 6},
        {u"PrevodPrij"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Převod příjem"), 10},
        {u"PrevodVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Převod výdej"), 10},
        {u"PrevodPrijKcFIFO"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Převod příjem Kč (FIFO)"),
         12},
        {u"PrevodVydKcFIFO"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Převod výdej Kč (FIFO)"),
         12},
        {u"VydejKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Výdej Kč"), 12},
        {u"PrevodPrijKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Převod příjem Kč"), 12},
        {u"PrevodVydKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Převod výdej Kč"), 12},
        {u"StorPriMiKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Storno příjmů Kč"), 12},
        {u"KonStavKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Konečný stav Kč"), 12},
        {u"DatCasPredUZ"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Předběžná uzávěrka"), 14},
        {u"DatCasUcUZ"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Účetní uzávěrka"), 14},
        {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Uco"), 7},
        {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Sklad"), 6},
        {u"PrijPC"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "PC příjmu"), 8},
        {u"UcoVznik"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Období vzniku"), 7},
        {u"CDoklVznik"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Č. dokladu vzniku"), 10},
        {u"JeZprev"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Z převodu"), 5},
        {u"CenaMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Cena za MJ"), 12},
        {u"Prijato"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Prijato"), 10},
        {u"PrijZprev"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Příjem z převodu"), 10},
        {u"Vydano"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Vydano"), 10},
        {u"Prevedeno"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Prevedeno"), 10},
        {u"CDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Č. dokladu"), 10},
        {u"Por"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Por"), 4},
        {u"Zn"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Zn"), 3},
        {u"Prevod"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Prevod"), 10},
        {u"SklKam"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Sklad kam"), 6},
        {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Umisteni"), 12},
        {u"tJe"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Kontrola"), 4},
        {u"tPocStav"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Kontrola počátečního stavu"), 10},
        {u"tPrijem"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Kontrola příjmů"), 10},
        {u"tVydej"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Kontrola výdejů"), 10},
        {u"rPrijem"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Rozdíl příjmů"), 10},
        {u"rVydej"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Rozdíl výdejů"), 10},
        {u"pZbyva"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Zbývá"), 10},
        {u"pZbyvaKc"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Zbývá Kč"), 12},
        {u"TolerMez"_s, QT_TRANSLATE_NOOP("stock::TfrmUzaverka", "Toleranční mez"), 8},
    };
    return all;
}

// Returns copies in the order asked for, not in catalogue order. For example, CisSklad and tJe
// give the titles "Sklad" and "Kontrola" with the widths 6 and 4.
Columns columns(std::initializer_list<QStringView> fields)
{
    const Columns &all = catalogue();
    Columns picked;
    picked.reserve(fields.size());
    for (const QStringView field : fields) {
        const auto it = std::ranges::find(all, field, &ui::kit::ListColumn::field);
        // Stops a debug build on a misspelt field; the fallback below counts where asserts are
        // compiled out.
        Q_ASSERT(it != all.end());
        // A field missing here still shows, in the grid's own title and width.
        picked.push_back(it != all.end() ? *it : ui::kit::ListColumn{field.toString()});
    }
    return picked;
}

// Gives 19 columns either way. The flag only swaps the two amounts for issues and receipt
// cancellations, in the same positions, between the FIFO fields and the Calc fields.
Columns monthlyColumns(bool fifo)
{
    return columns({u"UcO", u"KodMat", u"SklUcet", u"PocStav", u"PocStavKc", u"Prijem", u"PrijemKc",
                    u"StorVydMi", u"StorVydMiKc", u"PrumCena", u"Vydej", u"StorPriMi",
                    fifo ? u"VydejKcFIFO" : u"VydejKcCalc",
                    fifo ? u"StorPriMiKcFIFO" : u"StorPriMiKcCalc", u"KonStavCalc",
                    u"KonStavKcCalc", u"PocDoklR", u"DatPoslVyd", u"DatPoslPri"});
}

// Gives 17 columns with FIFO and 14 without: 12 common ones, the three FIFO amounts if asked for,
// then the closing quantity and the row count. The list is put together in parts so that those
// last two stay at the end in both cases.
Columns stateColumns(bool fifo)
{
    Columns c =
        columns({u"UcO", u"KodMat", u"CisSklad", u"SklUcet", u"PrumCena", u"PocStav", u"PocStavKc",
                 u"Prijem", u"PrijemKc", u"Vydej", u"PrevodPrij", u"PrevodVyd"});
    if (fifo)
        std::ranges::copy(columns({u"VydejKcFIFO", u"PrevodPrijKcFIFO", u"PrevodVydKcFIFO"}),
                          std::back_inserter(c));
    std::ranges::copy(columns({u"KonStavCalc", u"PocDoklR"}), std::back_inserter(c));
    return c;
}

} // namespace

TfrmUzaverka::TfrmUzaverka(core::AppContext &app, core::ScreenRegistry &screens, QWidget *owner)
    : TfrmUzaverka(app, screens, owner, [&app] {
        // A second dataset over the same connection and table is needed because dm.nxSkladStavUco
        // itself fills the tsStavFIFO tab; a master link on it would narrow that list to one
        // header as well.
        core::modules::TDMsklad &dm = stockModule(app);
        // The states of the header the user stands on.
        auto states = std::make_unique<core::data::TableDataset>(
            dm.nxSkladStavUco.connection(), dm.nxSkladStavUco.table(), u"tblSkladStavUcoH"_s);
        states->setIndexName(u"byDefault"_s);
        // Links the rows by UcO, so moving in the header grid changes what the state grid shows.
        states->setMaster(&dm.nxSkladStavUcoH, u"UcO"_s);
        return states;
    }())
{
}

// The base class is built before the members, so the dataset arrives as a parameter: the
// declaration can refer to it before m_states exists. The raw pointer is taken while the
// unique_ptr still holds the object.
TfrmUzaverka::TfrmUzaverka(core::AppContext &app, core::ScreenRegistry &screens, QWidget *owner,
                           std::unique_ptr<core::data::TableDataset> states)
    : RegisterWindow(declaration(stockModule(app), *states), app, owner)
    , m_states(states.get())
{
    // Hands over the ownership. The object itself does not move, so m_states and the pointer in
    // the declaration stay valid.
    own(std::move(states));
    setObjectName(u"TfrmUzaverka"_s);
    setWindowTitle(tr("Evidence uzávěrkových souborů"));
    core::modules::TDMsklad &dm = stockModule(app);
    const bool withFifo = fifo(app);
    // The datasets belong to the shared module, so one that is already active is not opened again.
    // A failure ends the block, skipping the remaining tables and the move to the last header, but
    // the result is not tested and the window is still built.
    core::data::runShowingErrors(&app.prompt, [&dm] {
        for (core::data::TableDataset *dataset :
             {&dm.nxSkladSmStavUco, &dm.nxSkladStavUcoH, &dm.nxSkladStavUcoU})
            if (!dataset->isActive())
                dataset->open();
        // Puts the shared header dataset on its last row, and through the UcO link the states
        // start on that header too.
        dm.nxSkladStavUcoH.last();
    });

    QWidget *first = page(u"tsSmStav"_s);
    // The cast is unchecked, so it relies on the base class giving its pages a box layout; addGrid
    // and addMaterialButton rely on the same.
    static_cast<QBoxLayout *>(first->layout())
        ->addWidget(new QLabel(tr(" Měsíční průměrné ceny a sumy pohybů celého podniku"), first));
    // The object name depends on the setting as well: with FIFO only SMDBGridFIFO exists, without
    // it only SMDBGrid1, and grid() returns null for the other name. The state grid below follows
    // the same pattern.
    ui::forms::DatasetGrid *monthly =
        addMasterGrid(first, withFifo ? u"SMDBGridFIFO"_s : u"SMDBGrid1"_s,
                      monthlyColumns(withFifo), translationContext);
    // Widgets are appended to the page, so the order of these two calls puts the headers above
    // their states.
    addGrid(u"tsHlavicky"_s, dm.nxSkladStavUcoH, u"SMDBGridH"_s,
            columns({u"UcO", u"PocStavKc", u"PrijemKc", u"VydejKc", u"PrevodPrijKc", u"PrevodVydKc",
                     u"StorPriMiKc", u"StorVydMiKc", u"KonStavKc", u"DatCasPredUZ", u"DatCasUcUZ"}),
            tr(" Hlavičky uzávěrek"));
    ui::forms::DatasetGrid *stateGrid =
        addGrid(u"tsHlavicky"_s, *m_states, withFifo ? u"SMDBGridStavFIFO"_s : u"SMDBGridStav"_s,
                stateColumns(withFifo), tr(" Měsíční sumy pohybů na místních skladech"));
    ui::forms::DatasetGrid *accounts =
        addGrid(u"tsUcty"_s, dm.nxSkladStavUcoU, u"SMDBGridU"_s,
                columns({u"UcO", u"SklUcet", u"PocStavKc", u"PrijemKc", u"VydejKc", u"KonStavKc"}),
                tr(" Měsíční sumy podle skladových účtů"));
    ui::forms::DatasetGrid *layers = addGrid(
        u"tsPrijPol"_s, dm.nxSklPrijPol, u"SMDBGridPrijPol"_s,
        columns({u"Uco", u"Sklad", u"KodMat", u"PrijPC", u"UcoVznik", u"CDoklVznik", u"JeZprev",
                 u"CenaMJ", u"Prijato", u"PrijZprev", u"Vydano", u"Prevedeno"}));
    ui::forms::DatasetGrid *splits =
        addGrid(u"tsDokRPP"_s, dm.nxSklDokRPP, u"SMDBGridRPP"_s,
                columns({u"Uco", u"Sklad", u"CDokl", u"Por", u"KodMat", u"PrijPC", u"Zn", u"Vydej",
                         u"Prevod", u"Prijem", u"CenaMJ", u"SklKam"}));
    ui::forms::DatasetGrid *locations =
        addGrid(u"tsUmist"_s, dm.nxSkladStavUcoUmist, u"SMDBGridUmist"_s,
                columns({u"UcO", u"KodMat", u"CisSklad", u"Umisteni", u"PocStav", u"Prijem",
                         u"Vydej", u"PrevodPrij", u"PrevodVyd"}));
    // Passes true whatever the setting says: this tab shows the FIFO amounts in both modes, unlike
    // the state grid under the headers.
    ui::forms::DatasetGrid *allStates =
        addGrid(u"tsStavFIFO"_s, dm.nxSkladStavUco, u"SMDBGridStavAll"_s, stateColumns(true));
    ui::forms::DatasetGrid *checks =
        addGrid(u"tsKSklad"_s, dm.nxKSklad, u"SMDBGridKSklad"_s,
                columns({u"UcO", u"KodMat", u"CisSklad", u"tJe", u"tPocStav", u"tPrijem", u"tVydej",
                         u"rPrijem", u"rVydej", u"pZbyva", u"pZbyvaKc", u"TolerMez"}));
    // Called after the grids are in place, so that each button lands below the list it serves.
    addMaterialButton(u"tsSmStav"_s, *monthly);
    addMaterialButton(u"tsHlavicky"_s, *stateGrid);
    // Each entry joins a dataset, the grid that shows it and a field name. The header grid is the
    // one grid not registered here. m_states is passed instead of dm.nxSkladStavUco for the states
    // under the headers, while the full list has its own entry.
    m_tools = new ClosingRegisterTools(*this, app, screens,
                                       {{&dm.nxSkladSmStavUco, monthly, u"KodMat"_s},
                                        {m_states, stateGrid, u"KodMat"_s},
                                        {&dm.nxSkladStavUcoU, accounts, u"SklUcet"_s},
                                        {&dm.nxSklPrijPol, layers, u"Uco"_s},
                                        {&dm.nxSklDokRPP, splits, u"Uco"_s},
                                        {&dm.nxSkladStavUcoUmist, locations, u"Uco"_s},
                                        {&dm.nxSkladStavUco, allStates, u"KodMat"_s},
                                        {&dm.nxKSklad, checks, u"KodMat"_s}});
    resize(1100, 680);
}

// The tab name becomes part of the object name, as in btnCisMattsSmStav, which keeps the buttons
// apart; a second button on the same tab would repeat the name.
void TfrmUzaverka::addMaterialButton(const QString &tab, ui::forms::DatasetGrid &grid)
{
    auto *material = new QPushButton(tr("Číselník mat."), page(tab));
    material->setObjectName(u"btnCisMat"_s + tab);
    material->setToolTip(tr("Odskok do číselníku materiálu"));
    // m_tools is read at the click, not here, so the buttons may be created before the tools are.
    // The grid is held by reference and is a child of the same window.
    connect(material, &QPushButton::clicked, this, [this, &grid] { m_tools->openMaterial(grid); });
    static_cast<QBoxLayout *>(page(tab)->layout())->addWidget(material, 0, Qt::AlignLeft);
}

// The grid is a child of the page, so Qt deletes it and the returned pointer does not own it.
// Inside this method columns means the parameter, not the helper function of the same name.
ui::forms::DatasetGrid *TfrmUzaverka::addGrid(const QString &tab, core::data::Dataset &rows,
                                              const QString &name, const Columns &columns,
                                              const QString &heading)
{
    QWidget *on = page(tab);
    auto *layout = static_cast<QBoxLayout *>(on->layout());
    // The label goes in before the grid so that it stands above it; callers that pass no heading
    // get no label.
    if (!heading.isEmpty())
        layout->addWidget(new QLabel(heading, on));
    auto *grid = new ui::forms::DatasetGrid(rows, context().prompt, on);
    grid->setObjectName(name);
    grid->setColumns(columns, translationContext);
    layout->addWidget(grid);
    return grid;
}

// Searches the whole widget tree below the window by object name and returns null if no grid
// carries it.
ui::forms::DatasetGrid *TfrmUzaverka::grid(const QString &name) const
{
    return findChild<ui::forms::DatasetGrid *>(name);
}

// Shows the tab first and then filters the module's shared dataset, so the filter is set on the
// dataset and not just on this window's grid.
void TfrmUzaverka::showDocument(qint64 number)
{
    core::modules::TDMsklad &dm = stockModule(context());
    tabs()->setCurrentWidget(page(u"tsDokRPP"_s));
    // The number goes in as plain digits: 1234 gives the filter [CDokl] = 1234. The text is set
    // before the filter is switched on, so an earlier text is not applied in between.
    dm.nxSklDokRPP.setFilterText(u"[CDokl] = "_s + QString::number(number));
    dm.nxSklDokRPP.setFiltered(true);
    // The filter was put on the dataset directly, so the tools have to be told about it.
    m_tools->filterSet();
}

} // namespace stock
