#include "maintenance/forms/TfrmUdrzby.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "core/requests/MachinePickerRequest.h"
#include "maintenance/forms/CostSummaryPage.h"
#include "maintenance/forms/MaintenanceServiceMenu.h"
#include "maintenance/forms/MassLockItem.h"
#include "maintenance/forms/MaterialConsumptionExport.h"
#include "maintenance/forms/RecordLockBox.h"
#include "maintenance/forms/RecordEditorHooks.h"
#include "maintenance/forms/RecordJumps.h"
#include "maintenance/forms/RecordMainTab.h"
#include "maintenance/forms/RegisterListOutputs.h"
#include "maintenance/forms/TfrmVicedenniUdr.h"
#include "maintenance/forms/TfrmVicedenniUdrPanel.h"
#include "maintenance/register/DetailTabRights.h"
#include "maintenance/register/ListRowColour.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "maintenance/register/MultiStoreIssue.h"
#include "maintenance/register/RecordMachineMove.h"
#include "maintenance/register/RecordPersonHours.h"
#include "maintenance/register/WorkerEndCheck.h"
#include "maintenance/register/WorkerRecords.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/ListColumn.h"
#include "ui/kit/RegisterFilter.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

core::modules::TDM2 &tdm2(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

constexpr const char *trContext = "maintenance::TfrmUdrzby";

using Tabs = performed::MaintenanceTabs;

// The detail tabs in the order of the user's tab rights; those of later
// work are there, switched off.
struct DetailTab
{
    const QString &name;
    const char *caption;
};
const DetailTab detailTabsInOrder[] = {
    {Tabs::Main, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Hlavní")},
    {Tabs::Professions, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Profese/Prac")},
    {Tabs::Workers, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Pracovníci")},
    {Tabs::Material, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Materiál")},
    {Tabs::Documents, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Dokumenty")},
    {Tabs::Invoices, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Externí faktury")},
    {Tabs::Tasks, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Úkony")},
    {Tabs::Partner, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Partner")},
    {Tabs::Ewo, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "EWO")},
    {Tabs::PmCard, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "PM karta")},
};

bool hiddenCosts(core::AppContext &context)
{
    return RegisterListOutputs::costsHiddenFor(context);
}

} // namespace

TfrmUdrzby::TfrmUdrzby(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(
        performed::maintenanceRegisterDeclaration(
            tdm(context),
            {.costsHidden = hiddenCosts(context),
             .recordFilter =
                 [&shell](const QString &text) { shell.filters.OnFilterRecUdrzby(text); },
             .storedName = [&shell] { return shell.storedFilterNames.name(u"Udrzby"_s); },
             .detailRows =
                 {&tdm2(context).fftUdrzbyProfs, &tdm2(context).fftUdrzbyPrac,
                  &tdm2(context).fftUdrzbyPrac2, &tdm2(context).fftUdrzbyMat,
                  &tdm2(context).fftUkonyUdrzby, &tdm(context).nxDokProvUdr,
                  &ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxFEXTNRudr}}),
        context, owner)
    , m_shell(shell)
    , m_shellAlive(&shell)
{
    setWindowTitle(tr("Provedené údržby"));
    setMinimumSize(916, 627);
    setKeptWhenClosed(true);
    core::data::TableDataset &list = tdm(context).fftUdrzbyAll;
    m_shell.filters.lists.udrzby = &list;
    if (!list.isActive())
        core::data::runShowingErrors(&context.prompt, [&] { list.open(); });
    // The user's rights limit the list from the start, before any filter of his.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_shell.filters.OnFilterRecUdrzby(QString());
        list.setFiltered(true);
    });

    // The print dialog's route "btnUdrzby" filters this list by its period.
    if (reporting::printsOf(context)) {
        reporting::ParamTisk &dialog = reporting::printsOf(context)->frmParamTisk();
        dialog.registerDataset(u"DM.fftUdrzbyAll"_s, &list);
        if (!dialog.OnFilterRecUdrzby)
            dialog.OnFilterRecUdrzby = [&shell](const QString &text) {
                shell.filters.OnFilterRecUdrzby(text);
            };
    }

    buildList();
    // The record's detail is built when first shown: most openings only list.
    buildOnFirstShow(Tabs::Detail, [this](QWidget &) {
        buildDetail();
        applyDetailState();
    });
    if (!costsHidden())
        buildOnFirstShow(Tabs::CostSummary, [this](QWidget &page) {
            page.layout()->addWidget(new CostSummaryPage(this->context(), m_shell, &page));
        });
    applyOverrides(u"frmUdrzby"_s, u"feUdrzby"_s);
    new ui::forms::VisibilityDesignerMenu(*this, context, u"frmUdrzby"_s);
    m_designer =
        new ui::forms::ScreenDesigner(*this, context,
                                      {.formName = u"frmUdrzby"_s,
                                       .switchField = u"feUdrzby"_s,
                                       .listPage = Tabs::List,
                                       .list = grid(),
                                       .administrator = [this] { return isAdministrator(); }});

    core::data::DataModules &modules = ui::forms::dataModules(context);
    modules.get<core::modules::TDM2>().setMaintenanceScreens(this);
    context.services.set<TfrmUdrzby>(this);
    modules.get<core::modules::TDMzak>().setMaintenanceFilter(this);
}

TfrmUdrzby::~TfrmUdrzby()
{
    if (of(context()) == this)
        context().services.set<TfrmUdrzby>(nullptr);
    core::data::DataModules &modules = ui::forms::dataModules(context());
    auto &screens = modules.get<core::modules::TDM2>();
    if (&screens.screens() == this)
        screens.setMaintenanceScreens(nullptr);
    auto &zak = modules.get<core::modules::TDMzak>();
    if (zak.maintenanceFilter() == this)
        zak.setMaintenanceFilter(nullptr);
    if (reporting::printsOf(context()))
        reporting::printsOf(context())->frmParamTisk().registerDataset(u"DM.fftUdrzbyAll"_s,
                                                                       nullptr);
    if (m_shellAlive && m_shell.filters.lists.udrzby == &tdm(context()).fftUdrzbyAll)
        m_shell.filters.lists.udrzby = nullptr;
}

void TfrmUdrzby::buildList()
{
    QWidget *page = this->page(Tabs::List);
    auto *strip = new QLabel(tr("Provedené údržby"), page);
    strip->setObjectName(u"LMDDockLabel1"_s);
    strip->installEventFilter(this);
    m_caption = strip;
    static_cast<QBoxLayout *>(page->layout())->insertWidget(0, strip);

    ui::forms::DatasetGrid *list = grid();
    list->setExOptions(
        list->exOptions() | ui::forms::TSMDBGrid::eoShowFilterBar
        | ui::forms::TSMDBGrid::eoFilterAutoApply | ui::forms::TSMDBGrid::eoDisableDelete
        | ui::forms::TSMDBGrid::eoDisableInsert | ui::forms::TSMDBGrid::eoTitleButtons);
    list->setCellStyle([this, list](int at, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        const core::data::TableDataset &rows = tdm(context()).fftUdrzbyAll;
        const auto value = [&](const QString &field) {
            const core::data::Field *f = rows.findField(field);
            return f ? rows.valueAt(at, f->index()) : QVariant();
        };
        const std::optional<qint64> colour = performed::listRowColour(
            value(u"ColorOpr1Calc"_s), value(u"ColorOpr2Calc"_s), value(u"ColorOpr3Calc"_s));
        if (!colour)
            return {};
        return role == Qt::BackgroundRole ? ui::forms::gridColour(*colour, list->palette())
                                          : QVariant(QColor(Qt::black));
    });
    // Repairs carry a mark in the indicator column.
    markRepairs(*list, tdm(context()).fftUdrzbyAll);
    connect(list, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { showTab(Tabs::Detail); });
    connect(list, &ui::forms::TSMDBGrid::filterRequested, this, [this] {
        if (!m_oneRecord)
            filterClicked();
    });

    QWidget *bar = listBar();
    QHBoxLayout *row = listBarRow();
    auto *quick = new QToolButton(bar);
    quick->setObjectName(u"LMDButton33"_s);
    quick->setText(tr("Období"));
    quick->setPopupMode(QToolButton::InstantPopup);
    m_quickMenu = new QMenu(quick);
    m_quickMenu->setObjectName(u"PopupMenuFiltr"_s);
    const auto item = [this](QMenu *menu, const QString &name, const QString &caption,
                             QuickItem quickItem) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, quickItem] { applyQuick(quickItem); });
        return action;
    };
    item(m_quickMenu, u"Opravy"_s, tr("Opravy"), QuickItem::Repairs);
    item(m_quickMenu, u"Prevence"_s, tr("Preventivní údržby"), QuickItem::Preventive);
    item(m_quickMenu, u"Dnes"_s, tr("Dnes"), QuickItem::Today);
    item(m_quickMenu, u"Vcera"_s, tr("Včera"), QuickItem::Yesterday);
    QMenu *month = m_quickMenu->addMenu(tr("Měsíc"));
    month->menuAction()->setObjectName(u"Mesic"_s);
    // The month items name the months they stand for, again at each opening.
    const auto monthCaption = [this](QuickItem period) {
        return performed::QuickPeriods(context().clock.now().date(), m_shell.state.shortDateFormat)
            .monthCaption(period);
    };
    QAction *prior =
        item(month, u"MinMes"_s, monthCaption(QuickItem::PriorMonth), QuickItem::PriorMonth);
    QAction *current =
        item(month, u"AktMes"_s, monthCaption(QuickItem::CurrentMonth), QuickItem::CurrentMonth);
    connect(month, &QMenu::aboutToShow, this, [prior, current, monthCaption] {
        prior->setText(monthCaption(QuickItem::PriorMonth));
        current->setText(monthCaption(QuickItem::CurrentMonth));
    });
    quick->setMenu(m_quickMenu);
    row->addWidget(quick);
    for (const auto &[name, caption, jump] :
         {std::tuple{u"LMDButton8"_s, tr("Druh údržby"), &TfrmUdrzby::showKind},
          std::tuple{u"LMDButton9"_s, tr("Karta stroje"), &TfrmUdrzby::showMachineCard}}) {
        auto *button = new QPushButton(caption, bar);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, jump);
        row->addWidget(button);
    }
    buildOutputs(row, bar);
    m_workers = new QComboBox(bar);
    m_workers->setObjectName(u"cbVyberPrac"_s);
    m_workers->setToolTip(tr("Údržby pracovníka"));
    m_workers->setVisible(false);
    connect(m_workers, &QComboBox::activated, this, &TfrmUdrzby::cbVyberPracPropertiesChange);
    // The filter switched off empties the chooser.
    connect(filter(), &ui::kit::ListFilter::lampChanged, m_workers, [this](bool lit) {
        if (!lit)
            m_workers->setCurrentIndex(-1);
    });
    row->addWidget(m_workers);
    row->addStretch();

    m_rightsNote = new QLabel(tr("Pouze stroje s právem!"), bar);
    m_rightsNote->setObjectName(u"lPravaNaStroje"_s);
    m_rightsNote->setStyleSheet(u"color: red; font-weight: bold"_s);
    row->addWidget(m_rightsNote);
    auto *count = new QLabel(bar);
    count->installEventFilter(this);
    m_recordCount = count;
    row->addWidget(count);
    if (ui::forms::GridPopupMenu *popup = list->popupMenu()) {
        m_serviceMenu = new MaintenanceServiceMenu(
            context(), m_shell, *popup, [this] { return isAdministrator(); }, *count);
        // Whatever the column editor or a stored layout showed, hidden costs
        // go again (after the popup's own handler).
        for (QAction *layout : {popup->gridEditor, popup->restoreLayout, popup->setup})
            if (layout)
                connect(layout, &QAction::triggered, this, &TfrmUdrzby::hideCosts);
        // A repair written to the wrong machine moves to another one.
        QAction *move = popup->addAction(tr("Přesunout aktuální opravu na jiný stroj"));
        move->setObjectName(u"Menu1"_s);
        connect(popup, &QMenu::aboutToShow, this, [this, move] {
            core::modules::TDM &dm = tdm(context());
            const core::data::TableDataset &record = dm.fftUdrzbyAll;
            const bool repair = record.isActive() && !record.isEmpty()
                && record[u"TypUdr"_s].asString() == u"Oprava"_s;
            move->setVisible(repair);
            move->setEnabled(repair
                             && performed::RecordMachineMove::mayMove(
                                 dm.loggedUserRole(), record[u"Zapsal"_s].asString(),
                                 dm.fftUISall[u"JMENOUIS"_s].asString(), dm.loggedUserReadOnly()));
        });
        connect(move, &QAction::triggered, this, &TfrmUdrzby::Menu1Click);
        new MassLockItem(context(), m_shell.progress, *popup,
                         [this] { return filter() && filter()->lit(); });
    }
}

void TfrmUdrzby::Menu1Click()
{
    core::AppContext &c = context();
    core::modules::TDM &dm = tdm(c);
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return;
    const performed::RecordMachineMove::Record moved{record[u"EvidCisloStroje"_s].asString(),
                                                     record[u"DruhUdrzby"_s].asString(),
                                                     record[u"ProfPC"_s].asInt()};
    performed::RecordMachineMove move(
        c.connection, c.prompt, c.clock, c.baseFolder,
        {dm.loggedUserCode(), dm.fftUISall[u"CELEJMENO"_s].asString()});
    // A locked record is refused before a machine is picked for it.
    if (const std::optional<QString> refused = move.refusal(moved)) {
        c.prompt.message(*refused, core::Prompt::Icon::Warning);
        return;
    }
    core::data::TableDataset &machines =
        ui::forms::dataModules(c).get<core::modules::TDMrep>().fftStrojeAll;
    if (!machines.isActive())
        machines.open();
    machines.first();
    const core::requests::MachinePickerRequest request{tr("Výběr stroje", "IDS_43"), {}, {}};
    if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument())
        || machines.isEmpty())
        return;
    const QString target = machines[u"EvidCislo"_s].asString();
    if (!move.confirm(moved, target))
        return;
    int pc = 0;
    try {
        pc = move.move(moved, target);
    } catch (const std::exception &error) {
        c.prompt.message(u"Error! Try again."_s, core::Prompt::Icon::None);
        c.prompt.error(QString::fromUtf8(error.what()));
        return;
    }
    move.writeLog();
    record.refresh();
    record.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {target, moved.kind, pc});
    c.prompt.message(u"OK"_s, core::Prompt::Icon::None);
}

void TfrmUdrzby::buildOutputs(QHBoxLayout *row, QWidget *bar)
{
    const bool hidden = costsHidden();
    const auto menuButton = [&](const QString &name, const QString &text, QMenu *menu) {
        auto *button = new QToolButton(bar);
        button->setObjectName(name);
        button->setText(text);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        // Prints and exports show costs.
        button->setVisible(!hidden);
        row->addWidget(button);
        return button;
    };
    const auto add = [](QMenu *menu, const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };

    m_printMenu = new QMenu(bar);
    m_printMenu->setObjectName(u"PopupMenuTisk"_s);
    const struct
    {
        Print print;
        const char *name;
        const char *caption;
        const char *edit;
        const char *reset;
    } prints[] = {
        {Print::Record, "Aktulndrba1", QT_TR_NOOP("Aktuální údržba"), "Editacevlastnablony3",
         "Nastavitzptpvodnablonu3"},
        {Print::OneLineList, "Soupisprovedenchdrebjednodkov1",
         QT_TR_NOOP("Soupis provedených údržeb - jednořádkový"), "Editacevlastnablony5",
         "Nastavitzptpvodnablonu5"},
        {Print::DetailedList, "Soupisprovedenchdrebpodrobn1",
         QT_TR_NOOP("Soupis provedených údržeb - podrobný"), "Editacevlastnablony1",
         "Nastavitzptpvodnablonu1"},
        {Print::Ewo, "EWOformul1", QT_TR_NOOP("EWO formulář"), "Editacevlastnablony2",
         "Nastavitzptpvodnablonu2"},
        {Print::Kpi, "KPI1", QT_TR_NOOP("KPI"), "Editacevlastnablony4", "Nastavitzptpvodnablonu4"},
    };
    for (const auto &entry : prints) {
        QMenu *sub = m_printMenu->addMenu(tr(entry.caption));
        sub->menuAction()->setObjectName(QString::fromLatin1(entry.name) + u"Menu"_s);
        const Print chosen = entry.print;
        connect(add(sub, QString::fromLatin1(entry.name), tr("Tisk")), &QAction::triggered, this,
                [this, chosen] { print(chosen); });
        connect(add(sub, QString::fromLatin1(entry.edit), tr("Editace vlastní šablony")),
                &QAction::triggered, this, [this, chosen] {
                    if (reporting::printsOf(context()))
                        MaintenanceRegisterPrints(context(), *reporting::printsOf(context()))
                            .editTemplate(chosen);
                });
        connect(add(sub, QString::fromLatin1(entry.reset), tr("Nastavit zpět původní šablonu")),
                &QAction::triggered, this, [this, chosen] {
                    if (reporting::printsOf(context()))
                        MaintenanceRegisterPrints(context(), *reporting::printsOf(context()))
                            .resetTemplate(chosen);
                });
    }
    // "Pracovní příkaz": the plan's work order lent to the current record.
    QAction *workOrder = new QAction(tr("Pracovní příkaz"), m_printMenu);
    workOrder->setObjectName(u"PP1"_s);
    m_printMenu->insertAction(m_printMenu->findChild<QAction *>(u"KPI1Menu"_s), workOrder);
    connect(workOrder, &QAction::triggered, this, [this] { print(Print::WorkOrder); });
    menuButton(u"LMDButton4"_s, tr("Tisk"), m_printMenu)
        ->setEnabled(reporting::printsOf(context()));

    m_exportMenu = new QMenu(bar);
    m_exportMenu->setObjectName(u"PopupMenuExport"_s);
    connect(add(m_exportMenu, u"Seznam2"_s, tr("Seznam")), &QAction::triggered, this,
            [this] { exportList(true); });
    connect(add(m_exportMenu, u"Soubor2"_s, tr("Soubor")), &QAction::triggered, this,
            [this] { exportList(false); });
    connect(add(m_exportMenu, u"Spotebamateriluaktulndrby1"_s,
                tr("Spotřeba materiálu aktuální údržby")),
            &QAction::triggered, this, [this] { exportMaterialConsumption(context(), this); });
    menuButton(u"LMDButton7"_s, tr("Export"), m_exportMenu);
}

void TfrmUdrzby::print(Print print)
{
    if (!reporting::printsOf(context()))
        return;
    hideCosts();
    MaintenanceRegisterPrints(context(), *reporting::printsOf(context()))
        .print(print, filter() && filter()->lit());
}

void TfrmUdrzby::exportList(bool shownColumns)
{
    const QString path = m_chooseFile
        ? m_chooseFile()
        : QFileDialog::getSaveFileName(this, tr("Export"), u"Export.xlsx"_s,
                                       tr("Sešit Excelu (*.xlsx)"));
    if (path.isEmpty())
        return;
    core::modules::TDM &dm = tdm(context());
    // The kind's description goes out with each record.
    const auto running = dm.exportRunning();
    try {
        RegisterListOutputs(*grid(), dm.fftUdrzbyAll, costsHidden()).exportTo(path, shownColumns);
    } catch (const std::exception &error) {
        context().prompt.error(QString::fromUtf8(error.what()));
    }
}

bool TfrmUdrzby::costsHidden() const
{
    return hiddenCosts(context());
}

void TfrmUdrzby::hideCosts()
{
    RegisterListOutputs(*grid(), tdm(context()).fftUdrzbyAll, costsHidden()).hideCosts();
}

void TfrmUdrzby::buildDetail()
{
    QWidget *page = this->page(Tabs::Detail);
    core::data::TableDataset &record = tdm(context()).fftUdrzbyAll;
    auto *header = new ui::forms::FieldForm(
        record,
        {{u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č.")},
         {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název")},
         {u"Zamek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "zámek")}},
        trContext, context().prompt, page);
    page->layout()->addWidget(header);
    // The lock box changes the lock by a click, through the lock's rules.
    if (ui::forms::FieldEditor *lock = header->editor(u"Zamek"_s)) {
        lock->setObjectName(u"dbZamek"_s);
        new RecordLockBox(context(), *lock);
    }
    m_detailTabs = new QTabWidget(page);
    m_detailTabs->setObjectName(u"JvPageControl1"_s);
    for (const DetailTab &tab : detailTabsInOrder) {
        const QString &name = tab.name;
        QWidget *sheet = nullptr;
        if (name == Tabs::Main) {
            m_mainForm = new RecordMainTab(
                context(), m_shell, [this] { showDetailPage(Tabs::Professions); }, m_detailTabs);
            m_mainForm->setCompletionHooks({.tasksWanted = [this] { showDetailPage(Tabs::Tasks); },
                                            .workPanel = [this] { endOnWorkPanel(); },
                                            .completed =
                                                [this] {
                                                    if (std::exchange(m_openedFromPlan, false))
                                                        close();
                                                }});
            sheet = m_mainForm;
        } else if (const core::TabRegistry *contributed = core::contributedTabsOf(context())) {
            // Workers, material, documents, outside invoices, tasks and
            // partner are made of the entry's pieces.
            sheet = contributed->build<TfrmUdrzby>(u"frmUdrzby"_s, name, *m_detailTabs, *this);
        }
        const bool built = sheet != nullptr;
        if (!sheet)
            sheet = new QWidget(m_detailTabs);
        sheet->setObjectName(name);
        const int at = m_detailTabs->addTab(sheet, tr(tab.caption));
        if (built)
            m_builtTabs.push_back(at);
        else
            m_detailTabs->setTabEnabled(at, false);
    }
    page->layout()->addWidget(m_detailTabs);
    connect(&record, &core::data::Dataset::currentChanged, this, &TfrmUdrzby::followLock);
    connect(&record, &core::data::Dataset::rowChanged, this, &TfrmUdrzby::followLock);
    connect(&record, &core::data::Dataset::resetDone, this, &TfrmUdrzby::followLock);
}

QTabWidget *TfrmUdrzby::detailTabs()
{
    page(Tabs::Detail);
    return m_detailTabs;
}

void TfrmUdrzby::showDetailPage(const QString &name)
{
    for (int at = 0; at < m_detailTabs->count(); ++at)
        if (m_detailTabs->widget(at)->objectName() == name && m_detailTabs->isTabEnabled(at))
            m_detailTabs->setCurrentIndex(at);
}

void TfrmUdrzby::followLock()
{
    // A locked record's main tab cannot be changed.
    const core::data::TableDataset &record = tdm(context()).fftUdrzbyAll;
    const bool locked =
        record.isActive() && !record.isEmpty() && !record.eof() && record[u"Zamek"_s].asBool();
    m_detailTabs->setTabEnabled(0, m_mainAllowed && !locked);
    m_detailTabs->widget(0)->setEnabled(m_mainAllowed && !locked);
}

void TfrmUdrzby::applyDetailState()
{
    applyDetailRights();
    // The PM card is kept by one installation only.
    const bool pmCards =
        core::modules::tdm2::installationRule(tdm(context()), u"EntryPmCardInstallation"_s);
    for (int at = 0; at < m_detailTabs->count(); ++at)
        if (m_detailTabs->widget(at)->objectName() == Tabs::PmCard && !pmCards)
            m_detailTabs->setTabVisible(at, false);
    // One installation keeps the record's date and start as written for
    // everybody but an administrator.
    const bool fixedTimes = !isAdministrator()
        && core::modules::tdm2::installationRule(tdm(context()),
                                                 u"MaintenanceRegisterFixedTimesInstallation"_s);
    for (const QString &field : {u"Datum"_s, u"Zacatek"_s})
        if (ui::forms::FieldEditor *editor = m_mainForm->editor(field))
            editor->setEnabled(!fixedTimes);
}

void TfrmUdrzby::applyDetailRights()
{
    QSqlQuery row = context().connection.exec(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = ?"_s,
                                              {tdm(context()).loggedUserCode()});
    const performed::DetailTabRights rights(row.next() ? row.value(0).toString() : QString());
    if (!rights.governs()) {
        followLock();
        return;
    }
    // The detail tabs, by their place in the user's string; a tab not built
    // yet may be hidden, never switched on.
    for (int at = 0; at < m_detailTabs->count(); ++at) {
        const auto state = rights.state(at + 1);
        using State = performed::DetailTabRights::State;
        const bool built =
            std::find(m_builtTabs.begin(), m_builtTabs.end(), at) != m_builtTabs.end();
        m_detailTabs->setTabVisible(at, state != State::Hidden);
        m_detailTabs->setTabEnabled(at, built && state != State::LookOnly);
        m_detailTabs->widget(at)->setEnabled(built && state != State::LookOnly);
        m_detailTabs->tabBar()->setTabTextColor(
            at, state == State::LookOnly ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        if (at == 0)
            m_mainAllowed = state != State::LookOnly;
    }
    followLock();
}

bool TfrmUdrzby::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the caption tells the filter in force.
    if (watched == m_caption && event->type() == QEvent::MouseButtonDblClick) {
        context().prompt.message(tdm(context()).fftUdrzbyAll.filterText());
        return true;
    }
    // A click on the record count counts the records listed.
    if (watched == m_recordCount && event->type() == QEvent::MouseButtonRelease && m_serviceMenu) {
        m_serviceMenu->countRecords();
        return true;
    }
    // Page Down and Page Up move the list's record from anywhere in the
    // window; the focused control gets the key as well.
    QWidget *focused = QApplication::focusWidget();
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this
        && (watched == focused || (!focused && watched == this))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        core::data::TableDataset &list = tdm(context()).fftUdrzbyAll;
        if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp) && list.isActive()) {
            core::data::runShowingErrors(&context().prompt, [&] {
                if (key == Qt::Key_PageDown)
                    list.next();
                else
                    list.prior();
            });
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmUdrzby::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    if (!event->spontaneous())
        m_openedFromPlan = false;
    // Closed, not minimised: a report's filter goes with it.
    if (m_reportFilter && !event->spontaneous()) {
        m_reportFilter = false;
        lockToRecord(false);
        core::data::runShowingErrors(&context().prompt,
                                     [this] { filter()->drop(isAdministrator()); });
    }
    RegisterWindow::hideEvent(event);
}

void TfrmUdrzby::showEvent(QShowEvent *event)
{
    // The window sees the keys before its controls do.
    qApp->installEventFilter(this);
    if (m_detailTabs)
        applyDetailState();
    // The machine card only with the right to the machines; the note that
    // the list is limited for everybody but an administrator.
    if (auto *card = findChild<QPushButton *>(u"LMDButton9"_s))
        card->setEnabled(m_shell.itemEnabled(u"mniStroje"_s));
    m_rightsNote->setVisible(!isAdministrator());
    // The worker chooser is the administrator's.
    m_workers->setVisible(isAdministrator());
    if (isAdministrator())
        core::data::runShowingErrors(&context().prompt, [this] {
            const QVariant chosen = m_workers->currentData();
            const QSignalBlocker quiet(m_workers);
            m_workers->clear();
            for (const performed::WorkerRecords::Worker &worker :
                 performed::WorkerRecords::workers(context().connection))
                m_workers->addItem(worker.name, worker.number);
            m_workers->setCurrentIndex(chosen.isValid() ? m_workers->findData(chosen) : -1);
        });
    // No layout of the user's brings hidden costs back.
    grid()->restoreUserLayout();
    hideCosts();
    RegisterWindow::showEvent(event);
}

void TfrmUdrzby::applyQuick(QuickItem item)
{
    const performed::QuickPeriods periods(context().clock.now().date(),
                                          m_shell.state.shortDateFormat);
    core::data::runShowingErrors(&context().prompt,
                                 [&] { filter()->applyText(periods.filterText(item)); });
}

void TfrmUdrzby::cbVyberPracPropertiesChange(int index)
{
    if (index < 0 || !isAdministrator())
        return;
    const quint32 worker = m_workers->itemData(index).toUInt();
    const performed::WorkerRecords::Worker chosen{worker, m_workers->itemText(index)};
    core::data::runShowingErrors(&context().prompt, [&] {
        filter()->applyCondition(
            std::make_shared<performed::WorkerRecords>(context().connection, worker),
            chosen.caption());
    });
}

TfrmUdrzby *TfrmUdrzby::of(const core::AppContext &context)
{
    return context.services.get<TfrmUdrzby>();
}

void TfrmUdrzby::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    const QStringList key = call.argument.split(u'\t');
    // A failure report's record ("machine\tkind\tPC\treport"): the list
    // shows the report's records.
    // With "\tcomplete", a read-only user completes that one record.
    const bool complete = key.size() == 5 && key[4] == u"complete"_s && key[2].toUInt() > 0;
    if (complete) {
        using core::filter::LiteralReader;
        core::data::runShowingErrors(&context().prompt, [&] {
            filter()->applyText(u"[EvidCisloStroje] = "_s + LiteralReader::quotedText(key[0])
                                + u" AND [DruhUdrzby] = "_s + LiteralReader::quotedText(key[1])
                                + u" AND [ProfPC] = "_s + QString::number(key[2].toUInt()));
        });
        m_reportFilter = filter()->lit();
        lockToRecord(m_reportFilter);
    } else if (key.size() == 2) {
        // A machine's records of one kind, the lamp lit until the user
        // switches it off.
        using core::filter::LiteralReader;
        core::data::runShowingErrors(&context().prompt, [&] {
            filter()->applyText(u"[EvidCisloStroje] = "_s + LiteralReader::quotedText(key[0])
                                + u" AND [DruhUdrzby] = "_s + LiteralReader::quotedText(key[1]));
        });
    } else if (key.size() == 4 && key[3].toUInt() > 0) {
        core::data::runShowingErrors(&context().prompt, [&] {
            filter()->applyText(u"[PorHlas] = "_s + QString::number(key[3].toUInt()));
        });
        m_reportFilter = filter()->lit();
    }
    if (key.size() >= 3 && standOn(key[0], key[1], key[2]))
        showTab(Tabs::Detail);
}

void TfrmUdrzby::jumped(core::Jump &jump)
{
    const auto isPage = [&jump](const DetailTab &tab) { return tab.name == jump.tab; };
    if (std::none_of(std::begin(detailTabsInOrder), std::end(detailTabsInOrder), isPage)) {
        RegisterWindow::jumped(jump);
        return;
    }
    const QString page = std::exchange(jump.tab, Tabs::Detail);
    RegisterWindow::jumped(jump);
    jump.tab = page;
    if (!jump.reached || tabs()->currentWidget() != this->page(Tabs::Detail))
        return;
    // A page the user's rights switch off stays where the detail was.
    detailTabs();
    showDetailPage(page);
}

void TfrmUdrzby::lockToRecord(bool locked)
{
    m_oneRecord = locked;
    for (QWidget *control : {listFilterButtons(), findChild<QWidget *>(u"LMDButton33"_s),
                             static_cast<QWidget *>(m_workers)})
        if (control)
            control->setEnabled(!locked);
}

bool TfrmUdrzby::standOn(const QString &machine, const QString &kind, const QString &number)
{
    core::data::TableDataset &list = tdm(context()).fftUdrzbyAll;
    if (!list.isActive())
        list.open();
    const QString fields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    const QVariantList values{machine, kind, number.toUInt()};
    if (list.locate(fields, values))
        return true;
    // The user's own filter may hide it; the rights filter stays.
    if (filter()->lit()) {
        filter()->drop(isAdministrator());
        if (list.locate(fields, values))
            return true;
    }
    context().prompt.message(tr("Záznam údržby nenalezen!"), core::Prompt::Icon::Warning);
    return false;
}

void TfrmUdrzby::showKind()
{
    RecordJumps(context(), m_shell).showKind(tdm(context()).fftUdrzbyAll);
}

void TfrmUdrzby::showMachineCard()
{
    RecordJumps(context(), m_shell).showMachineCard(tdm(context()).fftUdrzbyAll);
}

bool TfrmUdrzby::VydejViceSkladu()
{
    return performed::MultiStoreIssue(ui::forms::dataModules(context()), context().prompt)
        .VydejViceSkladu();
}

void TfrmUdrzby::endOnWorkPanel()
{
    const core::data::TableDataset &record = tdm(context()).fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return;
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    // The list stays hidden; its panel works on the record it stands on.
    if (!m_multiDayList)
        m_multiDayList = new TfrmVicedenniUdr(context(), m_shell, this);
    bool found = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::TableDataset &rows = m_multiDayList->tblUdrzby();
        if (!rows.isActive())
            rows.open();
        rows.refresh();
        found = rows.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, key);
    });
    if (!found) {
        context().prompt.warning(tr("Vícedenní údržba nenalezena!") + u"\r\n"_s + key[0].toString()
                                 + u'/' + key[1].toString() + u'/' + key[2].toString());
        return;
    }
    m_multiDayList->showPanel();
    if (TfrmVicedenniUdrPanel *panel = m_multiDayList->panel())
        panel->btnKonecPraceClick();
}

bool TfrmUdrzby::registerActive() const
{
    if (!isVisible())
        return false;
    if (isActiveWindow())
        return true;
    // A picker of the register has just closed: the window system gives the
    // activation back to the register only later, and the rows the picker's
    // choice stores are the register's.
    const QWidget *active = QApplication::activeWindow();
    return !active || !active->isVisible();
}

core::modules::tdm2::MaintenanceScreens::Tab TfrmUdrzby::registerTab() const
{
    // The detail's tabs show only while its page does.
    if (!m_detailTabs || !m_detailTabs->isVisible())
        return Tab::Other;
    const QString shown = m_detailTabs->currentWidget()->objectName();
    if (shown == Tabs::Professions)
        return Tab::ProfessionWorkers;
    if (shown == Tabs::Workers)
        return Tab::Workers;
    return Tab::Other;
}

void TfrmUdrzby::workerRowStored()
{
    const auto check = [this] {
        m_workersPending = false;
        core::data::DataModules &modules = ui::forms::dataModules(context());
        core::data::runShowingErrors(
            &context().prompt, [&] { performed::WorkerEndCheck(modules, context().prompt).run(); });
        performed::RecordPersonHours(modules, context().prompt).recalculate();
    };
    // No question while a transaction is open: the fill that stores rows
    // inside one is answered once it is done.
    if (!context().connection.inTransaction()) {
        check();
        return;
    }
    if (std::exchange(m_workersPending, true))
        return;
    QTimer::singleShot(0, this, check);
}

void TfrmUdrzby::clearMaintenanceFilter()
{
    // The caller switched the list's filtering off: the user's own filter
    // goes, and a user with rights gets them back at once.
    filter()->drop(isAdministrator());
}

core::modules::tdmzak::MaintenanceFilterView::UserFilter TfrmUdrzby::maintenanceUserFilter() const
{
    return {filter()->userFilter(), filter()->lit()};
}

void TfrmUdrzby::setMaintenanceUserFilter(const QString &text)
{
    if (text.isEmpty())
        filter()->drop(isAdministrator());
    else
        filter()->applyText(text);
}

void TfrmUdrzby::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || isAdministrator())
        return;
    // Another screen left the list unfiltered: the rights come back and the
    // list stays on its record when the record is still in it.
    core::data::TableDataset &list = tdm(context()).fftUdrzbyAll;
    if (!list.isActive() || list.isFiltered() || list.filterText().isEmpty())
        return;
    const QString keyFields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    const QVariantList key = list.isEmpty()
        ? QVariantList()
        : QVariantList{list[u"EvidCisloStroje"_s].value(), list[u"DruhUdrzby"_s].value(),
                       list[u"ProfPC"_s].value()};
    core::data::runShowingErrors(&context().prompt, [&] {
        list.setFiltered(true);
        if (!key.isEmpty())
            list.locate(keyFields, key, core::data::LocateOptions{true, false});
    });
}

} // namespace maintenance
