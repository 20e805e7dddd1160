#include "failures/forms/TfrmHlaseni.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/FilterError.h"
#include "core/log/VypisLog.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/actions/ReportEwo.h"
#include "failures/forms/DeadlineJournal.h"
#include "failures/forms/ReportDocumentsPanel.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/ReportEwoPage.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/forms/ReportRepairMenu.h"
#include "failures/forms/ReportPrints.h"
#include "failures/forms/ReportServiceMenu.h"
#include "failures/forms/ResolvePanel.h"
#include "failures/forms/TakeOverPanel.h"
#include "failures/forms/TfrmKomfortFiltr.h"
#include "failures/list/LastReportLook.h"
#include "failures/list/UserListFilters.h"
#include "failures/register/ReportDetailRights.h"
#include "failures/register/ReportListSort.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "machines/forms/MachineDesignerMenu.h"
#include "machines/forms/MachinePickerScreen.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/FormEditorHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

const QString listTab = QStringLiteral("TabSheet2");
const QString &detailTab = ReportTabs::Detail;
const QString &maintenanceTab = ReportTabs::Maintenance;
const QString ewoTab = QStringLiteral("TabSheet8");
const QString documentsTab = QStringLiteral("TabSheet6");
// Shown only while their workflow runs.
const QStringList entryTabs = {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet3"),
                               QStringLiteral("TabSheet5")};

// The list's columns in their design order; the user's layout may reorder,
// hide and resize them.
const std::vector<ui::kit::ListColumn> listColumns = {
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Poř."), 7},
    {u"Kdy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdy_zapsáno"), 16},
    {u"Kdo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo_zapsal"), 10},
    {u"KdoFullLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo zapsal(celé jméno)"), 20},
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Evid.č."), 12},
    {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "ZkratkaHlášení"), 30},
    {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ_hlášení"), 8},
    {u"Vyrizeno"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyřízeno?"), 0},
    {u"Odsunuto"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Odsunuto?"), 0},
    {u"Prevzato"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Převzato?"), 0},
    {u"KdyVyr"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdy_vyřízeno"), 16},
    {u"KdoVyr"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo_vyřídil"), 10},
    {u"ReDoba"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Reakční doba(hod)"), 8},
    {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "JinéEvid.č."), 12},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bod odstávky"), 10},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nákl.středisko"), 10},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Umístění"), 10},
    {u"JeNastroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nástroj?"), 0},
    {u"TypRes"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ řešení"), 8},
    {u"VyresitDo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyrešit do"), 12},
    {u"KontrolaDne"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kontrola dne"), 12},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Název stroje"), 30},
    {u"NazevTypHlasLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Název typu hláš."), 20},
    {u"KdoPrevzal"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdo převzal"), 10},
    {u"KdyPrevzal"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Kdy převzal"), 16},
    {u"NaklStredLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nakl.stř. název"), 20},
    {u"JeMimoProvozLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Je mimo provoz"), 0},
    {u"NazevTypResLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Název typu řeš."), 20},
    {u"SMSLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "SMS?"), 0},
    {u"NumO2LookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Num02"), 8},
    {u"KodStavLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "KódStav"), 4},
    {u"RozbTyp1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "RozbTyp1"), 8},
    {u"RozbTyp2"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "RozbTyp2"), 8},
    {u"RozbTyp3"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "RozbTyp3"), 8},
    {u"RozbTyp4"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "RozbTyp4"), 8},
    {u"Dat1Reakce"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Datum 1.reakce"), 16},
    {u"DobaStart"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Doba do 1.reakce(hod)"), 8},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Připojen k stroji č."), 12},
    {u"JeVystraha"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Výstraha?"), 0},
    {u"JeStop"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "STOP?"), 0},
    {u"ProstojOd"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Stroj odstaven od"), 16},
    {u"Utvar"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Útvar"), 10},
    {u"Zdroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zdroj"), 10},
    {u"Partner"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Partner"), 8},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Modul"), 10},
    {u"SkMod"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Skupina modulu"), 10},
    {u"Safety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bezpečnost"), 0},
    {u"Zakazka"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zakázka"), 10},
    {u"Objednavka"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Objednávka"), 10},
    {u"ZodOsobaStroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zod.osoba stroj"), 8},
    {u"OdhadKonecOpravy"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Odhad konce opravy"), 16},
    {u"CisPovolenky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "CisPovolenky"), 10},
    {u"JeOpr"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "JeOpr"), 0},
};

// The fields of the "Detail" tab, with their captions.
const std::vector<ui::kit::ListColumn> detailFields = {
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Stroj"), 0},
    {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Jiné evid.č."), 0},
    {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ hlášení"), 0},
    {u"TypRes"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Typ řešení"), 0},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Modul"), 0},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nákl.středisko"), 0},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bod odstávky"), 0},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Umístění"), 0},
    {u"ZkratkaHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zkratka hlášení"), 0},
    {u"ProstojOd"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Stroj odstaven od"), 0},
    {u"Zdroj"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zdroj"), 0},
    {u"IDalarmu"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Číslo alarmu"), 0},
    {u"VyresitDo"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Vyřešit do"), 0},
    {u"Safety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Bezpečnost"), 0},
    {u"Partner"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Partner"), 0},
    {u"ZodOsobaSafety"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zodpovědná osoba"), 0},
    {u"Popis"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Popis"), 0},
};

QVariant roleOf(const ReportRowLook &look, int role, const QPalette &palette)
{
    switch (role) {
    case Qt::BackgroundRole: return ui::forms::gridColour(look.background, palette);
    case Qt::ForegroundRole: return ui::forms::gridColour(look.font, palette);
    case Qt::FontRole: {
        QFont font;
        font.setBold(look.bold);
        font.setUnderline(look.underline);
        return font;
    }
    default: return {};
    }
}

} // namespace

TfrmHlaseni::TfrmHlaseni(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : TfrmHlaseni(context, shell, std::make_unique<ReportDetailData>(diag(context)), owner)
{
}

TfrmHlaseni::TfrmHlaseni(core::AppContext &context, shell::Shell &shell,
                         std::unique_ptr<ReportDetailData> details, QWidget *owner)
    : RegisterWindow(reportRegisterDeclaration(diag(context), *details), context, owner)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_details(std::move(details))
    , m_rights(ui::forms::dataModules(context))
    , m_stopFlags(diag(context))
    , m_repairDropDown(context.registry, objectName() + u"/AutoDropDown"_s)
{
    setWindowTitle(tr("Hlášení"));
    setMinimumSize(983, 566);
    setKeptWhenClosed(true);
    core::data::TableDataset &list = reports();
    m_shell.filters.lists.hlaseni = &list;
    if (!list.isActive())
        core::data::runShowingErrors(&context.prompt, [&] { list.open(); });

    buildList();
    buildDetail();
    buildTabs();
    m_entry = new ReportEntry(*this);
    m_resolve = new ResolvePanel(*this);
    m_takeOver = new TakeOverPanel(*this);
    new ReportServiceMenu(*this);
    applyOverrides(u"frmHlaseni"_s, u"feHlaseni"_s);
    new machines::MachineDesignerMenu(*this, context, u"frmHlaseni"_s);
    m_designer = new ui::forms::ScreenDesigner(
        *this, context,
        {.formName = u"frmHlaseni"_s,
         .switchField = u"feHlaseni"_s,
         .listPage = listTab,
         .list = m_grid,
         .administrator = [this] { return tdm(this->context()).loggedUserIsAdministrator(); }});

    connect(&list, &core::data::Dataset::currentChanged, this, &TfrmHlaseni::DBEdit14Change);
    connect(&list, &core::data::Dataset::rowChanged, this, &TfrmHlaseni::DBEdit14Change);
    connect(&list, &core::data::Dataset::resetDone, this, [this] {
        m_total = -1; // read again: filter or rows changed
        DBEdit14Change();
    });
    for (auto rowsChanged : {&core::data::Dataset::rowInserted, &core::data::Dataset::rowRemoved})
        connect(&list, rowsChanged, this, [this] {
            m_total = -1;
            showCount();
        });
    // After the register piece has opened the tab's data.
    connect(tabs(), &QTabWidget::currentChanged, this, &TfrmHlaseni::tabShown);
    DBEdit14Change();
}

TfrmHlaseni::~TfrmHlaseni()
{
    // The list's colours and glyphs read this register's members: the grid
    // goes first, before hiding the window makes its header ask for them.
    delete m_grid;
    // The details go with the register; the list stays for the data module.
    for (core::data::Dataset *dataset : std::initializer_list<core::data::Dataset *>{
             &m_details->tblUdrzby, &m_details->tblUkonyUdrzby, &m_details->tblEWOhlas,
             &m_details->tblEWO, &m_details->tblPocketa, &m_details->ffqNaklady})
        if (dataset->isActive())
            dataset->close();
    if (m_shellAlive && m_shell.filters.lists.hlaseni == &reports())
        m_shell.filters.lists.hlaseni = nullptr;
}

core::data::TableDataset &TfrmHlaseni::reports() const
{
    return diag(context()).fftHlaseniAll;
}

void TfrmHlaseni::buildTabs()
{
    for (const QString &name : entryTabs)
        tabs()->setTabVisible(behaviour().indexOfTab(name), false);
    const bool ewo = core::schema::ParamRow(context().connection).value(u"EWO"_s).toBool();
    tabs()->setTabVisible(behaviour().indexOfTab(ewoTab), ewo);

    // Close, and the state buttons the workflows show when they plug in.
    auto *buttons = new QWidget(this);
    buttons->setObjectName(u"PanelBtn"_s);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, caption] :
         {std::pair{u"btnNoveHlaseni"_s, tr("Nové")}, std::pair{u"btnVyridit"_s, tr("Vyřídit")},
          std::pair{u"btnPrevzit"_s, tr("Převzít")}}) {
        auto *button = new QPushButton(caption, buttons);
        button->setObjectName(name);
        button->hide();
        row->addWidget(button);
        if (name == u"btnNoveHlaseni"_s) {
            button->show();
            connect(button, &QPushButton::clicked, this, &TfrmHlaseni::btnNoveHlaseniClick);
        }
    }
    row->addStretch();
    auto *close = new QPushButton(tr("Zavřít"), buttons);
    close->setObjectName(u"btnZpet"_s);
    row->addWidget(close);
    connect(close, &QPushButton::clicked, this, &TfrmHlaseni::reject);
    layout()->addWidget(buttons);
    m_stateButtons = buttons;
}

void TfrmHlaseni::buildList()
{
    QWidget *page = this->page(listTab);
    auto *strip = new QLabel(tr(" Hlášení ke strojům"), page);
    strip->setObjectName(u"LMDDockLabel2"_s);
    strip->installEventFilter(this);
    page->layout()->addWidget(strip);

    // The bar above the list: filter lamp, stored filters, filter menu, find.
    auto *bar = new QWidget(page);
    bar->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(bar);

    core::data::TableDataset &list = reports();
    std::vector<ui::kit::ListColumn> columns;
    for (const ui::kit::ListColumn &column : listColumns)
        if (list.findField(column.field))
            columns.push_back(column);
    m_grid = addMasterGrid(page, u"SMDBGrid8"_s, columns, "failures::TfrmHlaseni");
    m_grid->setDesignReadOnly(true);
    m_grid->setExOptions(
        m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFilterBar
        | ui::forms::TSMDBGrid::eoFilterAutoApply | ui::forms::TSMDBGrid::eoKeepSelection
        | ui::forms::TSMDBGrid::eoDisableDelete | ui::forms::TSMDBGrid::eoDisableInsert
        | ui::forms::TSMDBGrid::eoTitleButtons);
    m_grid->setCellStyle([this](int at, int, int role) -> QVariant {
        return roleOf(rowLook(at), role, m_grid->palette());
    });
    m_grid->layout().options.indicator = true;
    m_grid->applyLayout();
    // The widest row picture (36 pixels) beside the state picture.
    m_grid->setWidthOfIndicator(48);
    m_grid->setRowDecoration([this](int at) -> QVariant { return rowGlyph(at); });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (!m_picking)
            showTab(detailTab);
    });
    // A report still open is copied onto other machines from the list's pop-up.
    if (QMenu *popup = m_grid->popupMenu()) {
        popup->addSeparator();
        m_copyReport = popup->addAction(tr("Kopie akt.hlášení"));
        m_copyReport->setObjectName(u"Kopieakthlen1"_s);
        connect(m_copyReport, &QAction::triggered, this, &TfrmHlaseni::Kopieakthlen1Click);
        connect(popup, &QMenu::aboutToShow, this, [this] {
            const core::data::TableDataset &shown = reports();
            m_copyReport->setEnabled(shown.isActive() && !shown.isEmpty()
                                     && !shown[u"Odsunuto"_s].asBool()
                                     && !shown[u"Vyrizeno"_s].asBool());
        });
    }
    // The grid's pop-up offers the list's own filter switch and find.
    connect(m_grid, &ui::forms::TSMDBGrid::filterRequested, this, &TfrmHlaseni::btnFiltrClick);
    connect(m_grid, &ui::forms::TSMDBGrid::searchRequested, this, &TfrmHlaseni::findInList);
    connect(m_grid, &ui::forms::TSMDBGrid::titleClicked, this,
            [this](int position) { SMDBGrid8TitleClick(m_grid->columns()[position].fieldName); });
    connect(m_grid, &ui::forms::TSMDBGrid::cellClicked, this, [this](int position) {
        locateBy(m_grid->columns()[position].fieldName, m_grid->columns()[position].title);
    });

    setFilter(
        {&list}, [this](const QString &text) { m_shell.filters.OnFilterRecHlaseni(text); },
        [this] { return m_shell.storedFilterNames.name(u"Hlaseni"_s); });
    QWidget *lamps = addFilterButtons(bar, u"btnFiltr"_s);
    row->addWidget(lamps);
    if (auto *lamp = lamps->findChild<QPushButton *>(u"btnFiltr"_s))
        connect(lamp, &QPushButton::clicked, this, [this] { multiSelect(false); });

    auto *menuButton = new QToolButton(bar);
    menuButton->setObjectName(u"LMDButton33"_s);
    menuButton->setText(tr("Filtry"));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    m_filterMenu = new QMenu(menuButton);
    m_filterMenu->setObjectName(u"PopupMenuFiltr"_s);
    const auto stateItem = [this](const QString &name, const QString &caption,
                                  ReportStateFilter::State state) {
        QAction *item = m_filterMenu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, state] { applyStateFilter(state); });
        return item;
    };
    using State = ReportStateFilter::State;
    stateItem(u"mniNevyrizene"_s, tr("pouze Nevyřízené"), State::Unresolved);
    stateItem(u"mniVyrizeneNeprevzate"_s, tr("pouze Vyřízené nepřevzaté"),
              State::ResolvedNotTakenOver);
    stateItem(u"mniBezPrevzatych"_s, tr("bez Převzatých"), State::NotTakenOver);
    m_writtenByMe = stateItem(u"mniZapsal"_s, tr("Zapsal = "), State::WrittenByMe);
    QAction *comfort = m_filterMenu->addAction(tr("Komfortní filtr"));
    comfort->setObjectName(u"KomfortFiltr1"_s);
    connect(comfort, &QAction::triggered, this, &TfrmHlaseni::KomfortFiltrClick);
    m_storedSeparator = m_filterMenu->addAction(u"----------------- UisFiltr ----------------"_s);
    m_storedSeparator->setObjectName(u"N2"_s);
    connect(m_storedSeparator, &QAction::triggered, this, [this] {
        multiSelect(false);
        storedFiltersClicked();
        reports().last();
    });
    for (int i = 1; i <= UserListFilters::offered; ++i) {
        QAction *item = m_filterMenu->addAction(QString());
        item->setObjectName(u"UisFiltr%1"_s.arg(i));
        connect(item, &QAction::triggered, this, [this, item] { PouzijUisFiltr(item->text()); });
        m_storedItems.push_back(item);
    }
    connect(m_filterMenu, &QMenu::aboutToShow, this, &TfrmHlaseni::PopupMenuFiltrPopup);
    menuButton->setMenu(m_filterMenu);
    row->addWidget(menuButton);

    auto *find = new QPushButton(tr("Najít"), bar);
    find->setObjectName(u"LMDButton15"_s);
    find->setToolTip(tr("Najít text v popisu hlášení"));
    connect(find, &QPushButton::clicked, this, &TfrmHlaseni::findInList);
    auto *findKey = new QShortcut(QKeySequence::Find, m_grid);
    findKey->setContext(Qt::WidgetShortcut);
    connect(findKey, &QShortcut::activated, this, &TfrmHlaseni::findInList);
    row->addWidget(find);
    buildRepairButton(bar);
    row->addWidget(m_repairButton);
    m_navigation = new ReportNavigationMenu(*this, bar);
    new ReportRepairMenu(*this);
    row->addWidget(m_navigation->button());
    row->addWidget(buildPrintButton(bar));
    row->addStretch();

    auto *footer = new QWidget(page);
    auto *line = new QHBoxLayout(footer);
    line->setContentsMargins(0, 0, 0, 0);
    m_count = new QLabel(footer);
    m_count->setObjectName(u"lVet"_s);
    m_count->installEventFilter(this);
    line->addWidget(m_count);
    using Button = ui::forms::DatasetNavigator::Button;
    ui::forms::DatasetNavigator *navigator = addNavigator(
        footer, {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    navigator->setObjectName(u"DBNavigator8"_s);
    line->addWidget(navigator);
    m_finder = addLocateField(line, u"EvidCislo"_s, tr("Evid.č."));
    page->layout()->addWidget(footer);
}

void TfrmHlaseni::buildDetail()
{
    QWidget *page = this->page(detailTab);
    m_detailBox = new QGroupBox(page);
    m_detailBox->setObjectName(u"GroupBox2"_s);
    auto *form = new QFormLayout(m_detailBox);
    // The machine and the type of a stored report change through their pickers.
    const QHash<QString, QString> pickers{{u"EvidCislo"_s, u"RxDBComboEdit7"_s},
                                          {u"TypHlas"_s, u"RxDBComboEdit9"_s},
                                          {u"TypRes"_s, u"RxDBComboEdit14"_s},
                                          {u"KodModul"_s, u"JvDBComboEdit7"_s}};
    for (const ui::kit::ListColumn &field : detailFields) {
        if (!reports().findField(field.field))
            continue;
        const QString caption = QCoreApplication::translate("failures::TfrmHlaseni", field.title);
        ui::forms::FieldEditor *editor = addEditor(m_detailBox, field.field);
        if (field.field == u"VyresitDo"_s) {
            editor->setObjectName(u"cxDBDateEdit8"_s);
            new DeadlineJournal(*editor, context(), true);
        }
        if (!pickers.contains(field.field)) {
            form->addRow(caption, editor);
            continue;
        }
        auto *row = new QWidget(m_detailBox);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        editor->setParent(row);
        line->addWidget(editor, 1);
        auto *button = new QToolButton(row);
        button->setObjectName(pickers.value(field.field) + u"Button"_s);
        button->setText(u"…"_s);
        line->addWidget(button);
        const QString picked = field.field;
        connect(button, &QToolButton::clicked, this, [this, editor, picked] {
            // Only who may change the field may pick it.
            if (!editor->isEnabled())
                return;
            core::data::runShowingErrors(&context().prompt, [&] {
                if (picked == u"EvidCislo"_s)
                    m_entry->RxDBComboEdit7ButtonClick();
                else if (picked == u"TypHlas"_s)
                    m_entry->RxDBComboEdit9ButtonClick();
                else if (picked == u"KodModul"_s)
                    m_entry->JvDBComboEdit7ButtonClick();
                else
                    m_entry->RxDBComboEdit14ButtonClick();
            });
        });
        form->addRow(caption, row);
    }
    page->layout()->addWidget(m_detailBox);

    // The maintenance written from the report, with its costs.
    QWidget *maintenance = this->page(maintenanceTab);
    m_maintenanceCount = new QLabel(maintenance);
    m_maintenanceCount->setObjectName(u"lPocetUdrzeb"_s);
    maintenance->layout()->addWidget(m_maintenanceCount);
    auto *records = new ui::forms::DatasetGrid(m_details->tblUdrzby, context().prompt, maintenance);
    records->setObjectName(u"SMDBGrid4"_s);
    records->setDesignReadOnly(true);
    connect(records, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { m_navigation->SMDBGrid4DblClick(); });
    // Unconfirmed maintenance (JeNP) in white on orange.
    records->setCellStyle([this](int row, int, int role) -> QVariant {
        const core::data::TableDataset &rows = m_details->tblUdrzby;
        const core::data::Field *unconfirmed = rows.findField(u"JeNP"_s);
        if (!unconfirmed || !rows.valueAt(row, unconfirmed->index()).toBool())
            return {};
        if (role == Qt::BackgroundRole)
            return QColor(255, 128, 0);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::white);
        return {};
    });
    maintenance->layout()->addWidget(records);
    m_costs = new QWidget(maintenance);
    m_costs->setObjectName(u"PanelNaklady"_s);
    auto *costs = new QFormLayout(m_costs);
    for (const auto &[field, caption] :
         {std::pair{u"CelkemNaklady"_s, tr("Celkem náklady :")},
          std::pair{u"Pocet"_s, tr("Počet údržeb :")},
          std::pair{u"Trvani"_s, tr("Počet hodin trvání :")},
          std::pair{u"Prostoj"_s, tr("Počet hodin prostojů :")},
          std::pair{u"IntNaklady"_s, tr("interní")}, std::pair{u"ExtNaklady"_s, tr("externí")},
          std::pair{u"MatNaklady"_s, tr("materiálové")},
          std::pair{u"ProstojNaklady"_s, tr("prostoje")}}) {
        auto *value = new QLabel(m_costs);
        value->setObjectName(u"lbl"_s + field);
        costs->addRow(caption, value);
    }
    maintenance->layout()->addWidget(m_costs);

    const auto detailGrid = [this](const QString &tab, core::data::Dataset &rows,
                                   const QString &name) {
        auto *grid = new ui::forms::DatasetGrid(rows, context().prompt, this->page(tab));
        grid->setObjectName(name);
        grid->setDesignReadOnly(true);
        this->page(tab)->layout()->addWidget(grid);
    };
    m_documents = new ReportDocumentsPanel(context(), this->page(u"TabSheet6"_s));
    this->page(u"TabSheet6"_s)->layout()->addWidget(m_documents);
    connect(m_documents, &ReportDocumentsPanel::machineDocumentsRequested, this,
            [this] { m_navigation->machineDocuments(); });
    setAcceptDrops(true);
    m_ewo = new ReportEwoPage(context(), m_shell.screens,
                              {m_details->tblEWOhlas, m_details->tblEWO}, this->page(ewoTab));
    this->page(ewoTab)->layout()->addWidget(m_ewo);
    detailGrid(u"tabHlaseniMat"_s, diag(context()).nxHlaseniMat, u"SMDBGrid10"_s);
}

QVariant TfrmHlaseni::rowGlyph(int row) const
{
    const core::data::TableDataset &list = reports();
    const auto value = [&](const QString &field) {
        const core::data::Field *f = list.findField(field);
        return f && list.valueAt(row, f->index()).toBool();
    };
    const ReportRowGlyph glyph =
        ReportRowColours::glyph(value(u"JeDok"_s), value(u"JeMimoProvozLookUp"_s));
    if (glyph == ReportRowGlyph::None)
        return {};
    // imgGlyph1 (out of operation), imgGlyph2 (documents), imgGlyph3 (both).
    const QPixmap stopped = style()->standardIcon(QStyle::SP_BrowserStop).pixmap(16, 16);
    const QPixmap documents = style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    if (glyph == ReportRowGlyph::OutOfOperation)
        return stopped;
    if (glyph == ReportRowGlyph::Documents)
        return documents;
    QPixmap both(36, 17);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, documents);
    painter.drawPixmap(19, 0, stopped);
    return both;
}

ReportRowLook TfrmHlaseni::rowLook(int row) const
{
    return ReportRowColours::look(ReportRowState::at(reports(), row), m_colours,
                                  context().clock.now());
}

void TfrmHlaseni::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    core::modules::TDM &dm = tdm(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        if (dm.fftParam.isActive())
            dm.fftParam.refresh();
        else
            dm.fftParam.open();
        m_colours = ReportListColours::read(dm.fftParam);
        // The report timer counts the reports newer than this look.
        markLastReportLook(context().connection, context().clock.now(), dm.loggedUserCode());
    });
    const bool hideCosts = core::login::RoleRights::load(context().connection, dm.loggedUserRole())
                               .right(u"SkrytNaklady"_s);
    m_costs->setVisible(!hideCosts);
    applyDetailRights();
    DBEdit14Change();
}

QToolButton *TfrmHlaseni::buildPrintButton(QWidget *bar)
{
    auto *print = new QToolButton(bar);
    print->setObjectName(u"btnTisk"_s);
    print->setText(tr("Tisk"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(print);
    menu->setObjectName(u"PopupMenuTisk"_s);
    const auto item = [&](const QString &name, const QString &caption, auto run) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, run] {
            if (reporting::ReportingServices *prints = context().prints)
                core::data::runShowingErrors(&context().prompt,
                                             [&] { run(ReportPrints(*prints)); });
        });
    };
    item(u"selnkmaterilu1"_s, tr("Aktuální hlášení"), [this](ReportPrints prints) {
        prints.selnkmaterilu1Click(reports(), m_grid->SelectedRows().bookmarks());
    });
    item(u"Skladovkarta1"_s, tr("Seznam hlášení"),
         [this](ReportPrints prints) { prints.Skladovkarta1Click(reports()); });
    print->setMenu(menu);
    return print;
}

void TfrmHlaseni::buildRepairButton(QWidget *bar)
{
    m_repairButton = new QToolButton(bar);
    m_repairButton->setObjectName(u"LMDButton3"_s);
    m_repairButton->setText(tr("Oprava"));
    m_repairMenu = new QMenu(m_repairButton);
    m_repairMenu->setObjectName(u"PopupMenuStroj"_s);
    // Where only one kind of repair is written from a report the button
    // writes it alone: no menu, no arrow.
    const core::schema::ParamRow param(context().connection);
    if (param.value(u"HlasJenOsOprava"_s).toBool() || param.value(u"HlasJenZkrOprava"_s).toBool()) {
        m_repairButton->setPopupMode(QToolButton::DelayedPopup);
    } else {
        m_repairButton->setMenu(m_repairMenu);
        m_repairButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    m_repairButton->installEventFilter(this);

    m_repairButtonMenu = new QMenu(m_repairButton);
    m_repairButtonMenu->setObjectName(u"PopupMenuOprava"_s);
    QAction *automatic = m_repairButtonMenu->addAction(tr("Rozbalovat automaticky"));
    automatic->setObjectName(u"AutoDropDown1"_s);
    automatic->setCheckable(true);
    connect(m_repairButtonMenu, &QMenu::aboutToShow, this,
            [this, automatic] { automatic->setChecked(m_repairDropDown.automatic()); });
    connect(automatic, &QAction::triggered, this,
            [this](bool on) { m_repairDropDown.setAutomatic(on); });
    m_repairButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_repairButton, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        m_repairButtonMenu->popup(m_repairButton->mapToGlobal(at));
    });
}

bool TfrmHlaseni::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_repairButton) {
        if (event->type() == QEvent::Enter && m_repairDropDown.entered() && m_repairButton->menu()
            && !m_repairButton->menu()->isEmpty() && m_repairButton->isEnabled())
            // Dropped once the event is done: the menu runs its own loop.
            QMetaObject::invokeMethod(m_repairButton, &QToolButton::showMenu, Qt::QueuedConnection);
        else if (event->type() == QEvent::Leave)
            m_repairDropDown.rearm();
        return RegisterWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonDblClick)
        return RegisterWindow::eventFilter(watched, event);
    if (watched == m_count) {
        lVetDblClick();
        return true;
    }
    if (watched->objectName() == u"LMDDockLabel2"_s) {
        LMDDockLabel2DblClick();
        return true;
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmHlaseni::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && currentTabName() == documentsTab)
        event->acceptProposedAction();
}

void TfrmHlaseni::dropEvent(QDropEvent *event)
{
    if (currentTabName() != documentsTab)
        return;
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    event->acceptProposedAction();
    m_documents->dropFiles(paths);
}

QString TfrmHlaseni::currentTabName()
{
    const int index = tabs()->currentIndex();
    return index < 0 ? QString() : behaviour().tab(index).name;
}

void TfrmHlaseni::mousePressEvent(QMouseEvent *event)
{
    m_repairDropDown.rearm();
    RegisterWindow::mousePressEvent(event);
}

void TfrmHlaseni::keyPressEvent(QKeyEvent *event)
{
    m_repairDropDown.rearm();
    RegisterWindow::keyPressEvent(event);
}

void TfrmHlaseni::LMDDockLabel2DblClick()
{
    // The filter in force, to read and to paste elsewhere.
    const QString text = reports().filterText();
    QGuiApplication::clipboard()->setText(text);
    context().prompt.message(text, core::Prompt::Icon::Information);
}

void TfrmHlaseni::lVetDblClick()
{
    core::data::TableDataset &list = reports();
    QElapsedTimer took;
    took.start();
    core::data::runShowingErrors(&context().prompt, [&] { list.refresh(); });
    context().prompt.message(u"DMdiag.fftHlaseniAll Refresh "_s
                                 + QString::number(double(took.elapsed()) / 1000.0, 'f', 3)
                                 + u" s"_s,
                             core::Prompt::Icon::Information);
}

void TfrmHlaseni::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow()) {
        FormActivate();
        return;
    }
    // Only another window of the program takes the user away; the register's
    // own dialogs and messages do not, nor another program.
    QWidget *active = QApplication::activeWindow();
    if (active && active != this && !isAncestorOf(active) && !qobject_cast<QMessageBox *>(active))
        FormDeactivate();
}

void TfrmHlaseni::opened(const core::ScreenCall &call)
{
    if (!reports().isActive())
        core::data::runShowingErrors(&context().prompt, [&] { reports().open(); });
    RegisterWindow::opened(call);
    FormActivate();
}

void TfrmHlaseni::FormActivate()
{
    if (m_shellAlive)
        m_shell.tray.hide(shell::TrayNotices::TrayNewHlas);
    m_detailBox->setTitle(detailCaption());
}

QString TfrmHlaseni::detailCaption() const
{
    core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty())
        return {};
    const QDateTime kdy = list[u"Kdy"_s].value().toDateTime();
    return u"["_s + list[u"PorHlas"_s].asString() + u"] "_s
        + QLocale().toString(kdy, QLocale::ShortFormat) + u" ("_s
        + list[u"KdoFullLookUp"_s].asString() + u")"_s;
}

void TfrmHlaseni::Kopieakthlen1Click()
{
    core::data::TableDataset &list = reports();
    if (!list.isActive() || list.isEmpty() || list[u"Odsunuto"_s].asBool()
        || list[u"Vyrizeno"_s].asBool())
        return;
    machines::MachinePickerRequest request;
    request.caption = tr("Kopie hlášení", "IDS_380");
    request.copyReport = true;
    m_shell.screens.open(u"TfrmVyberNastroj"_s, request.toArgument());
}

void TfrmHlaseni::btnNoveHlaseniClick()
{
    m_entry->btnNoveHlaseniClick();
}

void TfrmHlaseni::btnVyriditClick(const ResolveCall &call)
{
    m_resolve->btnVyriditClick(call);
}

void TfrmHlaseni::listView()
{
    QTabWidget *list = tabs();
    ui::kit::RegisterBehaviour &layout = behaviour();
    const bool ewo = core::schema::ParamRow(context().connection).value(u"EWO"_s).toBool();
    list->setUpdatesEnabled(false);
    for (const QString &name :
         {listTab, detailTab, u"TabSheet6"_s, maintenanceTab, u"tabHlaseniMat"_s})
        list->setTabVisible(layout.indexOfTab(name), true);
    list->setTabVisible(layout.indexOfTab(ewoTab), ewo);
    list->setCurrentIndex(layout.indexOfTab(listTab));
    for (const QString &name : entryTabs)
        list->setTabVisible(layout.indexOfTab(name), false);
    list->setUpdatesEnabled(true);
    for (const QString &name : {u"btnNoveHlaseni"_s, u"btnVyridit"_s, u"btnZpet"_s, u"Panel1"_s})
        if (auto *widget = findChild<QWidget *>(name))
            widget->show();
}

bool TfrmHlaseni::listFiltered() const
{
    return filter() && filter()->lit();
}

bool TfrmHlaseni::FormCloseQuery()
{
    // Closing never ends an entry in progress: a new report is offered its
    // own cancel, and the form stays, on the list when it was cancelled.
    if (m_entry && m_entry->isEntering()) {
        m_entry->LMDButton2Click();
        return false;
    }
    if (m_resolve && m_resolve->isOpen()) {
        m_resolve->LMDButton5Click();
        return false;
    }
    if (m_takeOver && m_takeOver->isOpen()) {
        m_takeOver->LMDButton9Click();
        return false;
    }
    if (!reports().isEditing())
        return true;
    context().prompt.warning(tr("Není dokončené hlášení! Nejprve uložte nedokončenou práci."));
    return false;
}

bool TfrmHlaseni::FormDeactivate()
{
    if (!reports().isEditing() || m_guarding || (m_entry && m_entry->inPicker()))
        return true;
    m_guarding = true;
    context().prompt.warning(tr("Není dokončené hlášení! Nejprve uložte nedokončenou práci."));
    showNormal();
    raise();
    activateWindow();
    m_guarding = false;
    return false;
}

void TfrmHlaseni::reject()
{
    if (!FormCloseQuery())
        return;
    formClose();
    RegisterWindow::reject();
}

void TfrmHlaseni::accept()
{
    if (!FormCloseQuery())
        return;
    m_locateOnClose = true;
    formClose();
    RegisterWindow::accept();
}

void TfrmHlaseni::formClose()
{
    core::data::TableDataset &list = reports();
    if (!list.isActive())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (list.isEditing())
            list.cancel();
        const QVariant current = list.isEmpty() ? QVariant() : list[u"PorHlas"_s].value();
        filter()->applyText(ReportStateFilter::defaultFilter());
        if (m_locateOnClose && !current.isNull() && !list.locate(u"PorHlas"_s, {current})) {
            // The default filter hides the chosen report: it stays current.
            filter()->drop(isAdministrator());
            list.locate(u"PorHlas"_s, {current});
        }
    });
    m_locateOnClose = false;
}

bool TfrmHlaseni::pick()
{
    m_picking = true;
    setAttribute(Qt::WA_DeleteOnClose, false);
    setPicker(true, false);
    if (auto *ok = findChild<QPushButton *>(u"btnOK"_s))
        ok->show();
    const bool chosen = exec() == QDialog::Accepted;
    setPicker(false, true);
    if (auto *ok = findChild<QPushButton *>(u"btnOK"_s))
        ok->hide();
    m_picking = false;
    return chosen;
}

std::optional<QList<qint64>> TfrmHlaseni::pickSeveral()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    grid->setTickable(true);
    const bool chosen = pick();
    const QStringList ticked = grid->tickedValues(u"PorHlas"_s);
    grid->setTickable(false);
    if (!chosen || reports().isEmpty())
        return std::nullopt;
    QList<qint64> numbers;
    for (const QString &number : ticked)
        numbers << number.toLongLong();
    if (numbers.isEmpty())
        numbers << reports()[u"PorHlas"_s].value().toLongLong();
    return numbers;
}

void TfrmHlaseni::ZapniFiltrSeznamu()
{
    reports().setFiltered(true);
}

void TfrmHlaseni::VypniFiltrSeznamu()
{
    if (filter() && filter()->lit())
        reports().setFiltered(false);
}

void TfrmHlaseni::DBEdit14Change()
{
    core::data::TableDataset &list = reports();
    const bool any = list.isActive() && !list.isEmpty();
    const bool resolved = any && list[u"Vyrizeno"_s].asBool();
    if (auto *resolve = findChild<QPushButton *>(u"btnVyridit"_s)) {
        resolve->setEnabled(any && !resolved);
        resolve->setStyleSheet(any && !resolved ? u"background-color: lime;"_s : QString());
    }
    if (auto *takeOver = findChild<QPushButton *>(u"btnPrevzit"_s))
        takeOver->setEnabled(resolved && !list[u"Prevzato"_s].asBool());
    if (m_detailBox)
        m_detailBox->setTitle(detailCaption());
    showCount();
}

void TfrmHlaseni::showCount()
{
    core::data::TableDataset &list = reports();
    if (!m_count || !list.isActive())
        return;
    // Counted once per reading of the list, not at every move.
    if (m_total < 0)
        m_total = list.recordCount();
    m_count->setText(u"%1 / %2"_s.arg(list.isEmpty() ? 0 : list.recNo() + 1).arg(m_total));
}

void TfrmHlaseni::refreshFromTimer()
{
    core::data::TableDataset &list = reports();
    if (list.isEditing())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (list.isActive())
            list.refresh();
        else
            list.open();
    });
    DBEdit14Change();
}

void TfrmHlaseni::tabShown(int index)
{
    const QString name = behaviour().tab(index).name;
    // The state buttons and the bar stay out of the analysis's way while it
    // shows, and come back as they were.
    if (name == ewoTab) {
        for (const QString &hidden :
             {u"btnPrevzit"_s, u"btnNoveHlaseni"_s, u"btnVyridit"_s, u"btnZpet"_s, u"Panel1"_s})
            if (QWidget *widget = findChild<QWidget *>(hidden); widget && !widget->isHidden()) {
                widget->hide();
                m_hiddenForEwo.append(widget);
            }
    } else {
        for (const QPointer<QWidget> &widget : std::as_const(m_hiddenForEwo))
            if (widget)
                widget->show();
        m_hiddenForEwo.clear();
    }
    if (name == detailTab) {
        applyDetailRights();
        m_detailBox->setTitle(detailCaption());
    } else if (name == maintenanceTab) {
        core::data::runShowingErrors(&context().prompt, [&] { m_details->keepRepairFlag(); });
        m_maintenanceCount->setText(tr("Počet údržeb : %1").arg(m_details->maintenanceCount()));
        core::data::QueryDataset &costs = m_details->ffqNaklady;
        for (const QString &field :
             {u"CelkemNaklady"_s, u"Pocet"_s, u"Trvani"_s, u"Prostoj"_s, u"IntNaklady"_s,
              u"ExtNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s})
            if (auto *value = m_costs->findChild<QLabel *>(u"lbl"_s + field))
                value->setText(costs.isActive() && !costs.isEmpty() ? costs[field].asString()
                                                                    : QString());
    } else if (name == ewoTab && !(m_designer && m_designer->designing())) {
        // Made when first shown (not while the form's texts are designed);
        // without one the list shows again.
        bool made = true;
        core::data::runShowingErrors(&context().prompt, [&] {
            made = actions::ReportEwo(context(), m_details->tblEWOhlas).InsertEWO();
        });
        if (!made)
            QMetaObject::invokeMethod(
                this, [this] { showTab(listTab); }, Qt::QueuedConnection);
        m_ewo->refreshState();
    }
}

void TfrmHlaseni::applyDetailRights()
{
    core::modules::TDM &dm = tdm(context());
    const bool editHlas = core::login::RoleRights::load(context().connection, dm.loggedUserRole())
                              .right(u"EditHlas"_s);
    const bool ludrow = core::schema::ParamRow(context().connection).value(u"Ludrow"_s).toBool();
    const QStringList editable =
        ReportDetailRights::editableFields(dm.loggedUserIsAdministrator(), editHlas, ludrow);
    for (ui::forms::FieldEditor *editor : m_detailBox->findChildren<ui::forms::FieldEditor *>())
        editor->setEnabled(editable.contains(editor->field().name(), Qt::CaseInsensitive));
}

// ---- filters -----------------------------------------------------------

void TfrmHlaseni::applyListFilter(const QString &text)
{
    filter()->applyText(text);
    if (!reports().isEmpty())
        reports().last();
}

void TfrmHlaseni::applyStored(const ui::filters::FilterResult &result)
{
    filter()->apply(result, m_shell.storedFilterNames.name(u"Hlaseni"_s));
    if (!reports().isEmpty())
        reports().last();
}

void TfrmHlaseni::multiSelect(bool on)
{
    auto options = m_grid->exOptions();
    options.setFlag(ui::forms::TSMDBGrid::eoCheckBoxSelect, on);
    m_grid->setExOptions(options);
    m_grid->setMultiSelect(on);
}

void TfrmHlaseni::applyStateFilter(ReportStateFilter::State state)
{
    using State = ReportStateFilter::State;
    applyListFilter(ReportStateFilter::expression(state, tdm(context()).loggedUserName()));
    // The bulk actions work on ticked rows of these two lists.
    const bool bulk = state == State::ResolvedNotTakenOver
        || (state == State::Unresolved
            && (isAdministrator()
                || !core::schema::ParamRow(context().connection)
                        .value(u"VyrHlasJenOpr"_s)
                        .toBool()));
    multiSelect(bulk);
}

void TfrmHlaseni::btnFiltrClick()
{
    multiSelect(false);
    filterClicked();
}

void TfrmHlaseni::ManazPrehledFiltr(const QString &vFiltrHlas)
{
    applyListFilter(vFiltrHlas);
}

void TfrmHlaseni::startFilter()
{
    if (!filterDialog() || !filterDialog()->applyInputFilter(filter()->target()))
        applyListFilter(ReportStateFilter::defaultFilter());
    else if (!reports().isEmpty())
        reports().last();
}

void TfrmHlaseni::PopupMenuFiltrPopup()
{
    multiSelect(false);
    m_writtenByMe->setText(ReportStateFilter::writtenByMeCaption(tdm(context()).loggedUserName()));
    m_storedSeparator->setVisible(false);
    for (QAction *item : m_storedItems)
        item->setVisible(false);
    const std::vector<UserListFilters::Entry> entries = UserListFilters::entries(
        context().connection, tdm(context()).loggedUserCode(), u"Hlaseni"_s);
    m_storedSeparator->setVisible(!entries.empty());
    for (size_t i = 0; i < entries.size() && i < m_storedItems.size(); ++i) {
        m_storedItems[i]->setText(entries[i].caption);
        m_storedItems[i]->setVisible(true);
    }
}

void TfrmHlaseni::PouzijUisFiltr(const QString &caption)
{
    if (!m_grid->filterBar().FilterIsEmpty())
        m_grid->ClearFilter();
    const std::optional<UserListFilters::Stored> stored =
        UserListFilters::find(context().connection, tdm(context()).loggedUserCode(), u"Hlaseni"_s,
                              UserListFilters::numberOf(caption));
    if (!stored)
        return;
    try {
        if (!stored->today()) {
            // Read before applying: a stored filter that no longer fits the
            // list falls back to the default instead of the rights alone.
            ui::forms::dataModules(context()).context().filterCompiler(stored->filter, reports(),
                                                                       stored->options);
            ui::filters::FilterResult result;
            result.Filter = stored->filter;
            result.FilterOptions = stored->options;
            result.Filtered = true;
            applyStored(result);
        } else if (filterDialog() && filterDialog()->ExecuteVVtoday()
                   && context().filters->tables.StoredFilterApplied) {
            applyStored(filterDialog()->result());
        }
    } catch (const std::exception &) {
        context().prompt.warning(tr("Chybně nastavený vstupní filtr, nelze aplikovat!") + u"\n"_s
                                 + tr("Zkontrolujte a opravte."));
        applyListFilter(ReportStateFilter::defaultFilter());
    }
}

void TfrmHlaseni::KomfortFiltrClick()
{
    if (!m_grid->filterBar().FilterIsEmpty())
        m_grid->ClearFilter();
    QString comfort;
    {
        TfrmKomfortFiltr form(context(), tdm(context()).loggedUserCode(), this);
        if (form.exec() != QDialog::Accepted)
            return;
        comfort = form.KomfortFiltrText();
    }
    const QString current = filter()->userFilter();
    // An empty comfort filter leaves the filter in force as it is.
    QString joined = comfort;
    if (!current.isEmpty())
        joined = comfort.isEmpty() ? current : u"("_s + current + u") AND ("_s + comfort + u")"_s;
    applyListFilter(joined);
    if (core::log::VypisLog *listing = ui::forms::dataModules(context()).context().listing) {
        listing->append(tr("Aplikován následující filtr: ") + u"\n"_s + reports().filterText());
        listing->showModal();
    }
}

// ---- sort and find -----------------------------------------------------

void TfrmHlaseni::SMDBGrid8TitleClick(const QString &field)
{
    core::data::TableDataset &list = reports();
    const std::optional<QString> index = ReportListSort::indexAfterClick(field, list.indexName());
    if (index && *index != list.indexName()) {
        const bool descending = index->endsWith(u"Des"_s);
        core::data::runShowingErrors(&context().prompt, [&] { list.setIndexName(*index); });
        m_grid->ClearSort();
        m_grid->SetSortField(
            field, descending ? ui::grid::SortType::Descending : ui::grid::SortType::Ascending);
    }
    const int position = m_grid->columns().indexOfField(field);
    if (position >= 0 && locateBy(field, m_grid->columns()[position].title))
        m_finder->setFocus();
}

void TfrmHlaseni::findInList()
{
    // The grid kit's find: the chosen column, any part of it, from the first
    // report, then on from the one found.
    ui::forms::GridFindDialog::run(*m_grid, context().prompt, this);
}

void TfrmHlaseni::findInDescriptions(const QString &text, bool matchCase)
{
    switch (m_descriptionFind.findNext(reports(), text, matchCase)) {
    case ui::kit::DescriptionFind::Result::Found: {
        showTab(detailTab);
        if (auto *memo = m_detailBox->findChild<ui::forms::FieldEditor *>(u"edtPopis"_s))
            memo->setFocus();
        break;
    }
    case ui::kit::DescriptionFind::Result::Finished:
        context().prompt.message(tr("Vyhledávání ukončeno."), core::Prompt::Icon::Information);
        break;
    case ui::kit::DescriptionFind::Result::FinishedAtLast: break;
    case ui::kit::DescriptionFind::Result::NotFound:
        context().prompt.message(tr("Nenalezeno!"), core::Prompt::Icon::Error);
        break;
    }
}

void TfrmHlaseni::FormEditor1Click()
{
    m_designer->start();
}

bool TfrmHlaseni::cancelEntry(const QString &question, bool fromMainWindow)
{
    if (!fromMainWindow
        && context().prompt.ask(question, core::Prompt::Buttons::YesNo,
                                core::Prompt::Icon::Question)
            != core::Prompt::Answer::Yes)
        return false;
    core::data::TableDataset &list = reports();
    if (list.isEditing())
        list.cancel();
    return true;
}

void TfrmHlaseni::followAnalysisSheet(int porHlas)
{
    const QString follow = u"TfrmEvidUdrEWONastavBarvyHlas"_s;
    if (m_shell.screens.contains(follow))
        m_shell.screens.open(follow, QString::number(porHlas));
}

void TfrmHlaseni::showSaved(int porHlas)
{
    ZapniFiltrSeznamu();
    core::data::TableDataset &list = reports();
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!list.locate(u"PorHlas"_s, {porHlas})) {
            VypniFiltrSeznamu();
            list.locate(u"PorHlas"_s, {porHlas});
        }
    });
}

bool TfrmHlaseni::takeOverReport(int porHlas)
{
    core::data::TableDataset &list = reports();
    if (list.isEditing())
        return false;
    bool found = false;
    bool unfiltered = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        found = list.locate(u"PorHlas"_s, {porHlas});
        // A user filter may hide it: filtering goes off as for an entry.
        if (!found) {
            unfiltered = true;
            VypniFiltrSeznamu();
            found = list.locate(u"PorHlas"_s, {porHlas});
        }
    });
    if (found) {
        DBEdit14Change();
        m_takeOver->btnPrevzitClick();
    }
    if (m_takeOver->isOpen())
        return true;
    if (unfiltered)
        ZapniFiltrSeznamu();
    return false;
}

void TfrmHlaseni::RefreshStavuStroje(bool stop, bool vystraha, bool zmenaTypHlas_Stop,
                                     bool zmenaTypHlas_Vystraha)
{
    m_stopFlags.RefreshStavuStroje(reports()[u"EvidCislo"_s].asString(), stop, vystraha,
                                   zmenaTypHlas_Stop, zmenaTypHlas_Vystraha);
}

} // namespace failures
