#include "maintenance/forms/TfrmUdrzby.h"

#include "core/app/AppContext.h"
#include "core/services/forms/WaitCursor.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMzak.h"
#include "maintenance/register/DetailTabRights.h"
#include "maintenance/register/ListRowColour.h"
#include "maintenance/register/MaintenanceListOrder.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

const QString listTab = QStringLiteral("TabSeznam");
const QString detailTab = QStringLiteral("TabDetail");
constexpr const char *trContext = "maintenance::TfrmUdrzby";

// Fields the filter dialog does not offer.
const QString hiddenFromFilter =
    QStringLiteral("Interval;Te;To;Naklady;KodPoruchy;Poznamka;DoPlanu;MotoHodiny");

// The costs a user with hidden costs never sees.
const QStringList costFields = {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                                u"ProstojNaklady"_s, u"CelkNakladyCalc"_s};

// The list's columns in their design order; the user's layout may reorder,
// hide and resize them.
const std::vector<ui::kit::ListColumn> listColumns = {
    {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č."), 12},
    {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název"), 30},
    {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Druh údržby"), 20},
    {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "PC"), 6},
    {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ údržby"), 10},
    {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum"), 12},
    {u"DenCalc"_s, nullptr, 4},
    {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Začátek"), 6},
    {u"Konec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Konec"), 6},
    {u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání"), 8},
    {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj"), 8},
    {u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Int.náklady"), 10},
    {u"ExtNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Ext.náklady"), 10},
    {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Mat.náklady"), 10},
    {u"ProstojNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "ProstojNáklady"), 10},
    {u"CelkNakladyCalc"_s, nullptr, 10},
    {u"DatumPlan"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Plán.datum"), 12},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Nákl.středisko"), 10},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Umístění"), 10},
    {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Popis40(z prov.údržby)"), 30},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Hlášení"), 8},
    {u"CisZak"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "č.zakázky"), 12},
    {u"JeNP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vícedenní (nedokončená) ?"), 0},
    {u"JeNeprov"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Neprovedená?"), 0},
    {u"Zamek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "zámek"), 0},
    {u"Zapsal"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Zapsal"), 10},
    {u"DatumZapisu"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum_zápisu"), 16},
};

// The main tab's fields.
const std::vector<ui::forms::FieldForm::Entry> mainFields = {
    {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Druh údržby")},
    {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ údržby")},
    {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum")},
    {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Začátek")},
    {u"DatKonec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "DatumKonec")},
    {u"Konec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Konec")},
    {u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání")},
    {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj")},
    {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Popis40(z prov.údržby)")},
    {u"Poznamka"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Poznámka")},
};

} // namespace

TfrmUdrzby::TfrmUdrzby(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(performed::maintenanceRegisterDeclaration(tdm(context)), context, owner)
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
    if (context.prints) {
        reporting::ParamTisk &dialog = context.prints->frmParamTisk();
        dialog.registerDataset(u"DM.fftUdrzbyAll"_s, &list);
        if (!dialog.OnFilterRecUdrzby)
            dialog.OnFilterRecUdrzby = [&shell](const QString &text) {
                shell.filters.OnFilterRecUdrzby(text);
            };
    }

    buildList();
    buildDetail();
    applyOverrides(u"frmUdrzby"_s, u"feUdrzby"_s);

    core::data::DataModules &modules = ui::forms::dataModules(context);
    modules.get<core::modules::TDM2>().setMaintenanceScreens(this);
    modules.get<core::modules::TDMzak>().setMaintenanceFilter(this);
}

TfrmUdrzby::~TfrmUdrzby()
{
    delete m_grid;
    core::data::DataModules &modules = ui::forms::dataModules(context());
    auto &tdm2 = modules.get<core::modules::TDM2>();
    if (&tdm2.screens() == this)
        tdm2.setMaintenanceScreens(nullptr);
    auto &zak = modules.get<core::modules::TDMzak>();
    if (zak.maintenanceFilter() == this)
        zak.setMaintenanceFilter(nullptr);
    if (context().prints)
        context().prints->frmParamTisk().registerDataset(u"DM.fftUdrzbyAll"_s, nullptr);
    if (m_shellAlive && m_shell.filters.lists.udrzby == &tdm(context()).fftUdrzbyAll)
        m_shell.filters.lists.udrzby = nullptr;
}

void TfrmUdrzby::buildList()
{
    QWidget *page = this->page(listTab);
    auto *strip = new QLabel(tr("Provedené údržby"), page);
    strip->setObjectName(u"LMDDockLabel1"_s);
    strip->installEventFilter(this);
    m_caption = strip;
    page->layout()->addWidget(strip);

    auto *bar = new QWidget(page);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(bar);

    core::data::TableDataset &list = tdm(context()).fftUdrzbyAll;
    const bool hideCosts = costsHidden();
    std::vector<ui::kit::ListColumn> columns;
    for (const ui::kit::ListColumn &column : listColumns)
        if (list.findField(column.field) && !(hideCosts && costFields.contains(column.field)))
            columns.push_back(column);
    m_grid = addMasterGrid(page, u"SMDBGrid2"_s, columns, trContext);
    m_grid->setExOptions(
        m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFilterBar
        | ui::forms::TSMDBGrid::eoFilterAutoApply | ui::forms::TSMDBGrid::eoDisableDelete
        | ui::forms::TSMDBGrid::eoDisableInsert | ui::forms::TSMDBGrid::eoTitleButtons);
    m_grid->setCellStyle([this](int at, int, int role) -> QVariant {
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
        return role == Qt::BackgroundRole ? ui::forms::gridColour(*colour, m_grid->palette())
                                          : QVariant(QColor(Qt::black));
    });
    // Repairs carry a mark in the indicator column.
    m_grid->layout().options.indicator = true;
    m_grid->applyLayout();
    m_grid->setRowDecoration([this](int at) -> QVariant {
        const core::data::TableDataset &rows = tdm(context()).fftUdrzbyAll;
        const core::data::Field *type = rows.findField(u"TypUdr"_s);
        if (!type || rows.valueAt(at, type->index()).toString() != u"Oprava"_s)
            return {};
        return style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16);
    });
    connect(m_grid, &ui::forms::TSMDBGrid::titleClicked, this,
            [this](int position) { sortBy(m_grid->columns()[position].fieldName); });
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { showTab(detailTab); });
    connect(m_grid, &ui::forms::TSMDBGrid::filterRequested, this, &TfrmUdrzby::filterClicked);
    connect(m_grid, &ui::forms::TSMDBGrid::cellClicked, this, [this](int position) {
        locateBy(m_grid->columns()[position].fieldName, m_grid->columns()[position].title);
    });

    setFilter(
        {&list}, [this](const QString &text) { m_shell.filters.OnFilterRecUdrzby(text); },
        [this] { return m_shell.storedFilterNames.name(u"Udrzby"_s); }, hiddenFromFilter);
    row->addWidget(addFilterButtons(bar, u"btnFiltr"_s));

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
    row->addStretch();

    auto *footer = new QWidget(page);
    auto *line = new QHBoxLayout(footer);
    line->setContentsMargins(0, 0, 0, 0);
    using Button = ui::forms::DatasetNavigator::Button;
    ui::forms::DatasetNavigator *navigator =
        addNavigator(footer,
                     {Button::First, Button::Prior, Button::Next, Button::Last, Button::Edit,
                      Button::Post, Button::Cancel, Button::Refresh});
    navigator->setObjectName(u"DBNavigator3"_s);
    line->addWidget(navigator);
    addLocateField(line, u"EvidCisloStroje"_s, tr("Evidenční č."));
    page->layout()->addWidget(footer);
}

void TfrmUdrzby::sortBy(const QString &field)
{
    core::data::TableDataset &list = tdm(context()).fftUdrzbyAll;
    const int position = m_grid->columns().indexOfField(field);
    if (position < 0)
        return;
    const bool sorted = m_grid->columns()[position].sortType != ui::grid::SortType::None;
    const std::optional<QString> index =
        performed::MaintenanceListOrder::indexAfterClick(field, list.indexName(), sorted);
    if (index && (*index != list.indexName() || !sorted)) {
        core::data::runShowingErrors(&context().prompt, [&] { list.setIndexName(*index); });
        m_grid->ClearSort();
        m_grid->SetSortField(field,
                             index->endsWith(u"Des"_s) ? ui::grid::SortType::Descending
                                                       : ui::grid::SortType::Ascending);
    }
    locateBy(field, m_grid->columns()[position].title);
}

bool TfrmUdrzby::costsHidden() const
{
    return core::login::RoleRights::load(context().connection, tdm(context()).loggedUserRole())
        .right(u"SkrytNaklady"_s);
}

void TfrmUdrzby::buildDetail()
{
    QWidget *page = this->page(detailTab);
    core::data::TableDataset &record = tdm(context()).fftUdrzbyAll;
    page->layout()->addWidget(new ui::forms::FieldForm(
        record,
        {{u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č.")},
         {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název")}},
        trContext, context().prompt, page));
    m_detailTabs = new QTabWidget(page);
    m_detailTabs->setObjectName(u"JvPageControl1"_s);
    auto *main =
        new ui::forms::FieldForm(record, mainFields, trContext, context().prompt, m_detailTabs);
    main->setObjectName(u"TabSheet1"_s);
    m_detailTabs->addTab(main, tr("Hlavní"));
    page->layout()->addWidget(m_detailTabs);
}

void TfrmUdrzby::applyDetailRights()
{
    QSqlQuery row = context().connection.exec(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = ?"_s,
                                              {tdm(context()).loggedUserCode()});
    const performed::DetailTabRights rights(row.next() ? row.value(0).toString() : QString());
    if (!rights.governs())
        return;
    // The detail tabs present, by their place in the user's string.
    for (int at = 0; at < m_detailTabs->count(); ++at) {
        const auto state = rights.state(at + 1);
        using State = performed::DetailTabRights::State;
        m_detailTabs->setTabVisible(at, state != State::Hidden);
        m_detailTabs->setTabEnabled(at, state != State::LookOnly);
        m_detailTabs->widget(at)->setEnabled(state != State::LookOnly);
        m_detailTabs->tabBar()->setTabTextColor(
            at, state == State::LookOnly ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    }
}

bool TfrmUdrzby::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the caption tells the filter in force.
    if (watched == m_caption && event->type() == QEvent::MouseButtonDblClick) {
        context().prompt.message(tdm(context()).fftUdrzbyAll.filterText());
        return true;
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmUdrzby::showEvent(QShowEvent *event)
{
    applyDetailRights();
    // No layout of the user's brings hidden costs back.
    m_grid->restoreUserLayout();
    if (costsHidden()) {
        bool changed = false;
        for (int at = 0; at < m_grid->columns().count(); ++at) {
            ui::grid::GridColumn &column = m_grid->columns()[at];
            if (column.visible && costFields.contains(column.fieldName)) {
                column.visible = false;
                changed = true;
            }
        }
        if (changed)
            m_grid->applyLayout();
    }
    RegisterWindow::showEvent(event);
}

void TfrmUdrzby::applyQuick(QuickItem item)
{
    const performed::QuickPeriods periods(context().clock.now().date(),
                                          m_shell.state.shortDateFormat);
    core::data::runShowingErrors(&context().prompt,
                                 [&] { filter()->applyText(periods.filterText(item)); });
}

void TfrmUdrzby::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    const QStringList key = call.argument.split(u'\t');
    if (key.size() == 3 && standOn(key[0], key[1], key[2]))
        showTab(detailTab);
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
    core::modules::TDM &dm = tdm(context());
    const core::data::TableDataset &list = dm.fftUdrzbyAll;
    const QString kind =
        list.isActive() && !list.isEmpty() ? list[u"DruhUdrzby"_s].asString() : QString();
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!dm.fftStupneUdrzby.isActive())
            dm.fftStupneUdrzby.open();
        if (!dm.fftStupneUdrzby.locate(u"Nazev"_s, {kind}))
            context().prompt.message(tr("Druh údržby nenalezen!"));
    });
    // The kinds register opens on the located kind, found or not.
    m_shell.screens.openMenuItem(u"Stupndrby1"_s);
}

void TfrmUdrzby::showMachineCard()
{
    core::modules::TDM &dm = tdm(context());
    core::data::TableDataset &list = dm.fftUdrzbyAll;
    if (!list.isActive() || list.isEmpty())
        return;
    const QString machine = list[u"EvidCisloStroje"_s].asString();
    const QVariant kind = list[u"DruhUdrzby"_s].value();
    const QVariant day = list[u"Datum"_s].value();
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [&] {
        dm.fftStroje.setIndexName(u"byEvidCisloAsc"_s);
        if (!m_shell.screens.openMenuItem(u"Kartastroje1"_s))
            return;
        auto *card = parentWidget()
            ? parentWidget()->findChild<ui::forms::RegisterWindow *>(u"TfrmStroje"_s)
            : nullptr;
        if (!card)
            return;
        if (card->isMinimized())
            card->showNormal();
        card->showTab(u"TabSheet4"_s);
        if (dm.fftStroje.locate(u"EvidCislo"_s, {machine}) && dm.fftUdrzby.isActive())
            dm.fftUdrzby.locate(u"DruhUdrzby;Datum"_s, {kind, day});
    });
}

bool TfrmUdrzby::registerActive() const
{
    return isVisible() && isActiveWindow();
}

void TfrmUdrzby::clearMaintenanceFilter()
{
    if (filter()->lit())
        filter()->drop(isAdministrator());
}

} // namespace maintenance
