/*
 * Shows the maintenance kinds of one machine or of many machines in a dialog whose rows live in a
 * memory dataset of its own. The constructor gives the dataset its fields, opens it, builds the
 * grid, the pages and the filter tools on it, and fills it last through MachineKindsList. The
 * machine comes from the shared register fftStroje: its current row, or the rows its filter lets
 * through. Grid, pages, finder and export then work on that one dataset, whose filter the type
 * menu switches. The row count is rewritten after the load and after a filter choice.
 */
#include "maintenance/forms/TfrmEvidUdrStroje.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/kinds/MachineKindsList.h"
#include "maintenance/forms/TfrmEvidUdrStrojePages.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// The module is shared with other screens, so moving the cursor of one of its datasets here is
// felt elsewhere. Code that walks through fftStroje has to put the current row back.
core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The filters of the kind-type menu, for one machine (its bar stays in
// view) and for all machines.
struct TypeFilter
{
    // Object name of the menu action. It is plain ASCII and is read with fromLatin1, while the
    // caption and the conditions contain Czech letters and go through fromUtf8.
    const char *name;
    // Serves twice: as the source text that tr() translates for the menu, and as the key by which
    // filterByType finds the entry. Captions must therefore differ from each other; with two equal
    // ones the later entry would win.
    const char *caption;
    // For "Stupňovitá" and "Diagnostika" this condition has a second part that matches rows whose
    // TypUdr equals the caption. The condition for all machines leaves that part out, so a row
    // with TypUdr 'Diagnostika' passes here but not there.
    const char *oneMachine;
    const char *allMachines;
};

// The context given to QT_TRANSLATE_NOOP is the full class name, since the later tr() looks the
// captions up under it. The array has static storage, so references and pointers to its entries
// stay valid after the loops that take them.
constexpr TypeFilter typeFilters[] = {
    {"Opravy", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Stupňovitá"),
     "(TypUdr='Stupnovita' AND RidU='KAL') OR (TypUdr='Stupňovitá')",
     "TypUdr='Stupnovita' AND RidU='KAL'"},
    {"Nestupovit1", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Nestupňovitá"),
     "TypUdr='Nestupnovita'", "TypUdr='Nestupnovita'"},
    {"Oprava1", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Oprava"),
     "TypUdr='Oprava'", "TypUdr='Oprava'"},
    {"Diagnostika1", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Diagnostika"),
     "(TypUdr='Stupnovita' AND RidU='DG') OR (TypUdr='Diagnostika')",
     "TypUdr='Stupnovita' AND RidU='DG'"},
};

// The list's columns; the machine first where every machine shows.
std::vector<ui::kit::ListColumn> listColumns(TfrmEvidUdrStroje::Mode mode)
{
    std::vector<ui::kit::ListColumn> columns;
    // The branch decides only which columns lead the list. Everything inserted after it appears in
    // both modes, so a new field of the kind belongs below and a new machine column in the else
    // part.
    if (mode == TfrmEvidUdrStroje::Mode::OneMachine)
        columns.push_back({u"Udrzba"_s, "_"});
    else
        columns.insert(
            columns.end(),
            {{u"EvidCisloStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Evid.č.")},
             {u"NazevStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Název stroje")},
             {u"Udrzba"_s, "_"}});
    // The kind's fields; the machine's values at the end, hidden until a
    // user shows them.
    columns.insert(
        columns.end(),
        {{u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Název")},
         {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Poslední")},
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ_údržby")},
         {u"Interval"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Interval(dny)")},
         {u"DniPred"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Hlásit před(dny)")},
         {u"Te"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Tol.polePřed")},
         {u"To"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Tol.polePo")},
         {u"Diagnostika"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Diagnostika")},
         {u"RidU"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Řízení údr.")},
         {u"PeriodaDg"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Perioda diagnostiky")},
         {u"TolerDg"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "ToleranceDg")},
         {u"DnuNaPerDg"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Přibl.rychlostPer(dny)")},
         {u"PrDenNapoc"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Pr.denní nápočet")},
         {u"JeBUN"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Je BUN?")},
         {u"JeUNNS"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Je UNNS?")},
         {u"ImplHodin"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Trvání(hod)")},
         {u"TrvaniMin"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "<=> Trvání(min)")},
         {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Prostoj(hod)")},
         {u"ProstojMin"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "<=> Prostoj(min)")},
         {u"TypProstoje"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ prostoje")},
         {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Č.zod.osoby")},
         {u"PrijmeniZodOsobyLookUp"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Příjmení_zod.osoby")},
         {u"JeDoSouhrnPP"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Do souhrnu PP?")},
         {u"TypOpr1"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ1opravy")},
         {u"TypOpr2"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ2opravy")},
         {u"TypOpr3"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ3opravy")},
         {u"TypOpr4"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ4opravy")},
         {u"TypOpr5"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ5opravy")},
         {u"TypOpr6"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ6opravy")},
         {u"KalVyj"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Použít kalendář výjimek")},
         {u"JePlanOdstavek"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Plán odstávek?")},
         {u"JeVystraha"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Výstraha?")},
         {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Krátký popis")},
         {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Modul")},
         {u"SkMod"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Skupina modulu")},
         {u"JeEWO"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "EWO?")},
         {u"Zamek"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Zámek"),
          0,
          {},
          true,
          QColor(Qt::red)},
         {u"NapocHod"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Napočtové Hod")},
         {u"JeLimit"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Limitní DG?")},
         {u"JeKopiePopisDoPozn"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje",
                            "Kopírovat popis do poznámky")},
         {u"Prior"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Prior")},
         {u"ExtNaklSum"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Externí náklady")},
         {u"KodBezpListu"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Bezp.list")},
         {u"ZodProfese"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Odpovědná profese")},
         {u"JakLimit"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Limit diagnostiky")},
         {u"JePropad"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Propadá")},
         {u"JeFixDatum"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Fixované datum?")},
         {u"SpecToleranceProZapisy"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Spec.tolerance pro zápisy")},
         {u"SpojenyDruhUdrzby"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Spojený druh údržby")},
         {u"Partner"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Partner")},
         {u"PartnerNazevCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Název partnera")},
         {u"StartTime"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Čas začátku")},
         {u"RZap"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Hromadný zápis")},
         {u"JeMimoProvozPosun"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Posun mimo provoz")},
         {u"Frekvence"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Frekvence")},
         {u"ReguiredFields"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Povinné údaje")},
         {u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Popis")},
         {u"PopisPriprava"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Popis přípravy")},
         {u"Str02Calc"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Str02"),
          0,
          {},
          false},
         {u"ZodOsobaStrojCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "ZodOsobaStroj"),
          0,
          {},
          false},
         {u"ZodOsobaStrojJmenoCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "ZodOsobaStrojJmeno"),
          0,
          {},
          false},
         {u"NaklStrediskoCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Nákl.středisko"),
          0,
          {},
          false}});
    return columns;
}

} // namespace

// The order of the steps matters: m_rows exists from the initialiser list, gets its fields and is
// opened before a widget is built on it, and is filled once all the widgets are there. The widget
// members are plain pointers to children, which Qt deletes together with the dialog.
TfrmEvidUdrStroje::TfrmEvidUdrStroje(core::AppContext &context, Mode mode, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_mode(mode)
    , m_rows(std::make_unique<core::data::MemDataset>(u"memUdrzbyStroje"_s))
{
    setObjectName(u"TfrmEvidUdrStroje"_s);
    setWindowTitle(tr("Druhy údržby"));
    setMinimumSize(750, 550);
    setModal(true);
    core::data::DataContext &data = ui::forms::dataModules(context).context();
    // The fields have to be declared before the dataset opens. The grid columns, the finder and
    // the pages later ask for them by name. The two load methods build MachineKindsList again with
    // the same arguments to fill the rows.
    kinds::MachineKindsList(context.connection, data.table(u"StupneUdrzby"_s)).declare(*m_rows);
    // Filter texts such as TypUdr='Oprava' need this compiler, so it is in place before the menu
    // or the filter buttons can set one.
    m_rows->setFilterCompiler(data.filterCompiler);
    m_rows->open();

    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_machine = new QLabel(this);
    m_machine->setObjectName(u"lblStroj"_s);
    bar->addWidget(m_machine, 1);
    auto *types = new QToolButton(this);
    types->setObjectName(u"btnTypy"_s);
    types->setText(tr("Typ údržby"));
    // The button has no action of its own: a click opens the menu at once.
    types->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(types);
    for (const TypeFilter &filter : typeFilters) {
        QAction *item = menu->addAction(tr(filter.caption));
        item->setObjectName(QString::fromLatin1(filter.name));
        // The untranslated caption is passed on, because filterByType compares it with the table.
        // A translated one would match no entry and would clear the filter instead of setting it.
        // The reference to the entry outlives the loop, as the array is static.
        connect(item, &QAction::triggered, this,
                [this, &filter] { filterByType(QString::fromUtf8(filter.caption)); });
    }
    QAction *every = menu->addAction(tr("Vše"));
    every->setObjectName(u"ve1"_s);
    every->setVisible(false);
    // An empty text matches no caption, which filterByType takes as the request to drop the
    // filter.
    connect(every, &QAction::triggered, this, [this] { filterByType({}); });
    types->setMenu(menu);
    bar->addWidget(types);
    column->addLayout(bar);
    m_grid = new ui::forms::DatasetGrid(*m_rows, context.prompt, this);
    m_grid->setObjectName(mode == Mode::OneMachine ? u"GridUdrzbyStroje"_s
                                                   : u"GridUdrzbyStrojeAll"_s);
    // The second argument is the translation context of the captions and has to equal the one
    // written in listColumns.
    m_grid->setColumns(listColumns(mode), "maintenance::forms::TfrmEvidUdrStroje");
    // Neither a click nor a key opens a cell editor, which keeps the list read-only for the user.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The pages connect themselves to the dataset's currentChanged signal. Choosing another row in
    // the grid is therefore enough to update them, and the dialog does not pass the row on.
    m_pages = new TfrmEvidUdrStrojePages(*m_rows, this);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_grid);
    split->addWidget(m_pages);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);

    // The lamp, the stored filters, the locate field, find and export.
    auto *tools = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(context, this,
                                             {.stored = u"btnFiltryUlozene"_s,
                                              .storedCaption = tr("Otevřít předdefinované filtry"),
                                              .memoryList = true});
    m_filters->setList(*m_rows, m_grid);
    tools->addLayout(m_filters->row());
    m_finderTitle = new QLabel(tr("Název"), this);
    m_finderTitle->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit1"_s);
    // The finder gets a bare pointer, while the dialog keeps the ownership of the dataset. It
    // starts on Nazev, in agreement with the title label created above it.
    m_finder->setDataSource(m_rows.get());
    m_finder->setDataField(u"Nazev"_s);
    tools->addWidget(m_finderTitle);
    tools->addWidget(m_finder);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnFind"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this,
                                       ui::kit::GridFind::Match::Start);
    });
    tools->addWidget(find);
    auto *exportButton = new QPushButton(tr("export"), this);
    exportButton->setObjectName(u"btnExport"_s);
    connect(exportButton, &QPushButton::clicked, this, &TfrmEvidUdrStroje::exportList);
    tools->addWidget(exportButton);
    tools->addStretch();
    m_counter = new QLabel(this);
    m_counter->setObjectName(u"lblPocet"_s);
    m_counter->setVisible(mode == Mode::AllMachines);
    tools->addWidget(m_counter);
    column->addLayout(tools);
    auto *locate = new ui::forms::ListLocate(*m_finder, m_finderTitle, this);
    locate->exclude({u"Flag"_s});
    locate->follow(*m_grid);

    // The load comes after the widgets so that they are already attached when rows arrive. A
    // failure is shown through the prompt and construction goes on, which leaves the dialog open
    // with the rows loaded so far.
    core::data::runShowingErrors(&context.prompt, [this] {
        m_mode == Mode::OneMachine ? VypisUdrzby() : VypisUdrzbyVsechnyStroje();
    });
    // The signal is connected only below, so the count of the first load has to be written
    // directly.
    showCount();
    connect(m_filters, &ui::forms::FilterButtons::filterChosen, this,
            &TfrmEvidUdrStroje::showCount);
}

// The text is written in both modes, although the constructor makes the label visible for
// Mode::AllMachines only. Twelve rows give "( 12 )" and an empty list gives "( 0 )". It must be
// called again after anything that changes which rows show.
void TfrmEvidUdrStroje::showCount()
{
    m_counter->setText(u"( "_s + QString::number(m_rows->recordCount()) + u" )"_s);
}

// The destructor is defined here and not in the header, because the header only declares
// MemDataset and unique_ptr needs the complete type to delete it.
TfrmEvidUdrStroje::~TfrmEvidUdrStroje() = default;

// The factory keeps a reference to the context, so the context has to live as long as the registry
// can open this screen. The mode depends on the call alone: from the menu it is AllMachines, from
// another screen OneMachine. In the second case the caller must have placed fftStroje on the
// wanted machine first.
void TfrmEvidUdrStroje::registerScreen(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmEvidUdrStroje"_s,
                 core::ScreenKind::Dialog,
                 u"Evidencedruhdreb1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmEvidUdrStroje(
                         context, call.fromMenu ? Mode::AllMachines : Mode::OneMachine, call.owner);
                 },
                 {}});
}

// Reads the machine from the current row of the shared register and does not open or move it. With
// a closed or empty register it leaves before touching the label or the rows, so the dialog shows
// an empty list without a title.
void TfrmEvidUdrStroje::VypisUdrzby()
{
    const core::data::TableDataset &machines = tdm(m_context).fftStroje;
    if (!machines.isActive() || machines.isEmpty())
        return;
    const QString number = machines[u"EvidCislo"_s].asString();
    // A machine numbered 1204 with the name Lis is shown as "[1204] Lis".
    m_machine->setText(u'[' + number + u"] "_s + machines[u"Nazev"_s].asString());
    core::data::DataContext &data = ui::forms::dataModules(m_context).context();
    kinds::MachineKindsList(m_context.connection, data.table(u"StupneUdrzby"_s))
        .oneMachine(*m_rows, number);
}

// Collects the numbers of the machines to show and hands them to manyMachines, where an empty list
// stands for every machine. Unlike VypisUdrzby it opens the register when that is closed. The wait
// cursor covers both the walk through the register and the load.
void TfrmEvidUdrStroje::VypisUdrzbyVsechnyStroje()
{
    core::services::WaitCursor wait;
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    if (!machines.isActive())
        machines.open();
    // The register's filter chooses the machines; without one, every machine.
    QStringList shown;
    if (machines.isFiltered()) {
        // The walk moves the cursor of a dataset that other screens use too, so the position is
        // remembered first and restored after the last row.
        const auto back = machines.bookmark();
        for (machines.first(); !machines.eof(); machines.next())
            shown << machines[u"EvidCislo"_s].asString();
        machines.gotoBookmark(back);
        // A filter that lets no machine through must end here. Passing the empty list on would
        // mean "no filter" and would load the kinds of every machine.
        if (shown.isEmpty())
            return;
    }
    core::data::DataContext &data = ui::forms::dataModules(m_context).context();
    kinds::MachineKindsList(m_context.connection, data.table(u"StupneUdrzby"_s))
        .manyMachines(*m_rows, shown);
}

// Offers Export.xlsx in the user's documents folder as the preset target and has the result opened
// afterwards. Passing the grid's own columns makes the export follow the column set of the current
// mode. A failure inside the wizard is shown through the prompt.
void TfrmEvidUdrStroje::exportList()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const ui::forms::ExportWizard::Setup setup{
        .caption = tr("Druhy údržby"),
        .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                   .path = QDir(folder).filePath(u"Export.xlsx"_s)},
        .openAfter = true};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(*m_rows, m_grid->columns(), setup, m_context.prompt, this);
    });
}

// Finds the entry by its caption and applies the condition that fits the mode, or clears the
// filter when nothing matches. An unknown type is thus treated like an empty one and shows all
// rows. For "Oprava" the text becomes TypUdr='Oprava' in both modes.
void TfrmEvidUdrStroje::filterByType(const QString &type)
{
    const TypeFilter *chosen = nullptr;
    for (const TypeFilter &filter : typeFilters)
        if (type == QString::fromUtf8(filter.caption))
            chosen = &filter;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!chosen) {
            // Filtering is switched off before the text is emptied, so the dataset is not left
            // filtering by an empty condition. This return leaves only the lambda, and the count
            // below is still refreshed.
            m_rows->setFiltered(false);
            m_rows->setFilterText({});
            m_rows->setFilterOptions({});
            m_filters->setLit(false);
            return;
        }
        m_rows->setFilterText(QString::fromUtf8(m_mode == Mode::OneMachine ? chosen->oneMachine
                                                                           : chosen->allMachines));
        // The lamp is lit after the filter is in force; if setting the filter fails, the lamp
        // keeps its former state.
        m_rows->setFiltered(true);
        m_filters->setLit(true);
    });
    // The menu does not pass through FilterButtons and its filterChosen signal, so the count has
    // to be renewed here.
    showCount();
}

} // namespace maintenance::forms
