#include "maintenance/forms/TfrmVicedenniUdr.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/login/UserFlags.h"
#include "core/modules/TDM.h"
#include "core/schema/TableDef.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/history/MaintenanceRight.h"
#include "machines/history/RecordCall.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/forms/TfrmVicedenniUdrPanel.h"
#include "maintenance/planview/MultiDayRecords.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "maintenance/workpanel/ToolDeployment.h"
#include "maintenance/workpanel/WorkersOnRecords.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/grid/GridColumn.h"
#include "ui/forms/ScreenServices.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

const char *const listContext = "maintenance::TfrmVicedenniUdr";
const QString recordKeyFields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
const QString registerScreen = u"TfrmUdrzby"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

std::unique_ptr<core::data::TableDataset> listRecords(core::AppContext &context)
{
    core::data::DataContext &data = ui::forms::dataModules(context).context();
    auto records = std::make_unique<core::data::TableDataset>(
        context.connection, *data.tables(u"Udrzby"_s), u"tblUdrzby"_s);
    records->setIndexName(u"byDatumAsc"_s);
    records->setFilterCompiler(data.filterCompiler);
    records->setReadOnly(true);
    records->addCalculatedField(u"DenCalc"_s, core::data::FieldType::String, 7);
    records->events.onCalcFields += [](core::data::Dataset &record) {
        record.field(u"DenCalc"_s)
            .setValue(QLocale().toString(record.field(u"Datum"_s).asDate(), u"ddd"_s));
    };
    // One installation shows each record's planned tool deployment.
    if (core::modules::tdm2::installationRule(tdm(context), u"WorkPanel/ToolPlanInstallation"_s)) {
        using core::data::FieldType;
        records->addCalculatedField(u"EvcStrojCalc"_s, FieldType::String, 15);
        records->addCalculatedField(u"KodVyrCalc"_s, FieldType::String, 15);
        records->addCalculatedField(u"VstupniMnozstvi"_s, FieldType::Word32);
        records->addCalculatedField(u"PopisMontazCalc"_s, FieldType::String, 5000);
        for (const QString &flag : {u"SerizovacBool"_s, u"KvalitaBool"_s, u"TechnologBool"_s})
            records->addCalculatedField(flag, FieldType::Boolean);
        records->events.onCalcFields += [&context](core::data::Dataset &record) {
            for (const QString &flag : {u"SerizovacBool"_s, u"KvalitaBool"_s, u"TechnologBool"_s})
                record.field(flag).setValue(false);
            const auto found =
                workpanel::ToolDeployment::of(context.connection,
                                              {record.field(u"EvidCisloStroje"_s).asString(),
                                               record.field(u"DruhUdrzby"_s).asString(),
                                               quint32(record.field(u"ProfPC"_s).asInt())});
            if (!found)
                return;
            record.field(u"EvcStrojCalc"_s).setValue(found->machine);
            record.field(u"KodVyrCalc"_s).setValue(found->product);
            if (found->inputs.isValid())
                record.field(u"VstupniMnozstvi"_s).setValue(found->inputs);
            record.field(u"PopisMontazCalc"_s).setValue(found->mounting);
        };
    }
    return records;
}

// The shown columns, then every other field of the record for the user to show.
std::vector<ui::kit::ListColumn> listColumns(const core::data::TableDataset &records)
{
    std::vector<ui::kit::ListColumn> columns{
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Evid.č."), 10},
        {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Název"), 24},
        {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Druh_údržby"), 16},
        {u"DenCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Den"), 4},
        {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Datum"), 10},
        {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "PC"), 5},
        {u"Popis40"_s, nullptr, 30}};
    for (const core::schema::FieldDef &field : records.table().fields) {
        const bool shown = std::any_of(columns.begin(), columns.end(), [&](const auto &c) {
            return c.field.compare(field.name, Qt::CaseInsensitive) == 0;
        });
        if (!shown)
            columns.push_back({field.name, nullptr, 12, {}, false});
    }
    for (const QString &calculated :
         {u"EvcStrojCalc"_s, u"KodVyrCalc"_s, u"VstupniMnozstvi"_s, u"PopisMontazCalc"_s,
          u"SerizovacBool"_s, u"KvalitaBool"_s, u"TechnologBool"_s})
        if (records.findField(calculated))
            columns.push_back({calculated, nullptr, 12, {}, false});
    return columns;
}

ui::kit::RegisterDeclaration declaration(core::data::TableDataset &records)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmVicedenniUdr"_s;
    d.master = &records;
    d.keyField = u"ProfPC"_s;
    d.context = listContext;
    d.tabs = {ui::kit::RegisterTab{
                  .name = TfrmVicedenniUdr::listPage,
                  .caption = QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Seznam")},
              ui::kit::RegisterTab{.name = TfrmVicedenniUdr::workersPage,
                                   .caption = QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr",
                                                                "Pracovníci na údržbě")}};
    d.list = {
        .page = TfrmVicedenniUdr::listPage,
        .grid = u"GridUdrzby"_s,
        .columns = listColumns(records),
        .designReadOnly = true,
        .sort = {{u"Datum"_s, u"byDatumAsc"_s, u"byDatumDes"_s},
                 {u"DruhUdrzby"_s, u"byDruhUdrzbyAsc"_s, u"byDruhUdrzbyDes"_s},
                 {u"EvidCisloStroje"_s, u"byEvidCisloStrojeAsc"_s, u"byEvidCisloStrojeDes"_s},
                 {u"NazevStroje"_s, u"byNazevStrojeAsc"_s, u"byNazevStrojeDes"_s},
                 {u"DatumZapisu"_s, u"byDatumZapisu"_s},
                 {u"NaklStredisko"_s, u"byNaklStredisko"_s},
                 {u"Umisteni"_s, u"byUmisteni"_s},
                 {u"CisZak"_s, u"byCisZak"_s}},
        .locateField = u"EvidCisloStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Evid.č."),
        .findButton = u"LMDButton15"_s,
        .findKey = u"EvidCisloStroje"_s,
        .findFields = {u"EvidCisloStroje"_s, u"NazevStroje"_s, u"DruhUdrzby"_s, u"Popis40"_s},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .filter = {.lamp = u"btnFiltr"_s, .base = planview::MultiDayRecords::baseFilter},
        .okInPicker = false,
    };
    return d;
}

QPushButton *namedButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TfrmVicedenniUdr::TfrmVicedenniUdr(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : TfrmVicedenniUdr(listRecords(context), context, shell, owner)
{
}

TfrmVicedenniUdr::TfrmVicedenniUdr(std::unique_ptr<core::data::TableDataset> records,
                                   core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(declaration(*records), context, owner)
    , m_shell(shell)
    , m_records(&own(std::move(records)))
{
    setObjectName(u"TfrmVicedenniUdr"_s);
    setWindowTitle(tr("Vícedenní (nedokončené) údržby"));
    resize(900, 560);

    QPushButton *jump = namedButton(listBar(), u"LMDButton1"_s, tr("Údržby"));
    listBarRow()->addWidget(jump);
    connect(jump, &QPushButton::clicked, this, [this] { OdskokProvUdr(true); });
    connect(masterGrid(), &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            [this] { OdskokProvUdr(true); });
    m_panelLabel = new QLabel(u"<a href=\"panel\">"_s + tr("Zápis práce") + u"</a>"_s, listBar());
    m_panelLabel->setObjectName(u"lPanel"_s);
    connect(m_panelLabel, &QLabel::linkActivated, this, [this] { showPanel(); });
    listBarRow()->addWidget(m_panelLabel);
    buildWorkers();

    core::data::runShowingErrors(&context.prompt, [this] {
        m_records->setRequiredCondition(
            m_records->filterCompiler()(planview::MultiDayRecords::baseFilter, *m_records, {}));
        m_records->setFiltered(true);
        m_records->isActive() ? m_records->refresh() : m_records->open();
    });
    connect(tabs(), &QTabWidget::currentChanged, this, &TfrmVicedenniUdr::tabChanged);
    m_shownPage = tabs()->currentWidget();
}

TfrmVicedenniUdr::~TfrmVicedenniUdr() = default;

TfrmVicedenniUdrPanel *TfrmVicedenniUdr::panel() const
{
    return m_panel;
}

bool TfrmVicedenniUdr::panelInstallation() const
{
    return core::modules::tdm2::installationRule(tdm(context()),
                                                 u"WorkPanel/ListPanelInstallation"_s);
}

void TfrmVicedenniUdr::buildWorkers()
{
    QWidget *sheet = page(workersPage);
    auto *layout = qobject_cast<QBoxLayout *>(sheet->layout());
    if (!layout)
        layout = new QVBoxLayout(sheet);
    m_workerRows =
        &own(std::make_unique<core::data::QueryDataset>(context().connection, u"qPrac"_s));
    m_workerRows->setReadOnly(true);
    // The fields the grid's columns stand on, the same for every order.
    using core::data::FieldType;
    const struct
    {
        const char16_t *name;
        FieldType type;
        int size;
    } fields[] = {{u"IDstroje", FieldType::String, 15}, {u"IDprof", FieldType::String, 25},
                  {u"ProfPC", FieldType::Word32, 0},    {u"OsobniCislo", FieldType::Word32, 0},
                  {u"Jmeno", FieldType::String, 15},    {u"Prijmeni", FieldType::String, 20},
                  {u"Datum", FieldType::DateTime, 0},   {u"CasOd", FieldType::Time, 0},
                  {u"CasDo", FieldType::Time, 0},       {u"PorHlas", FieldType::Word32, 0}};
    for (const auto &field : fields)
        m_workerRows->declareField(QString::fromUtf16(field.name), field.type, field.size);
    m_workers = new ui::forms::DatasetGrid(*m_workerRows, context().prompt, sheet);
    m_workers->setObjectName(u"GridPrac"_s);
    m_workers->setColumns(
        {{u"IDstroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Evid.č."), 10},
         {u"IDprof"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Druh údržby"), 16},
         {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "PC"), 5},
         {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Osobní.č."), 8},
         {u"Prijmeni"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Příjmení"), 16},
         {u"Jmeno"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Jméno"), 12},
         {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Datum"), 10},
         {u"CasOd"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Od"), 9},
         {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Hlášení č."), 11},
         {u"CasDo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmVicedenniUdr", "Do"), 6, {}, false}},
        listContext);
    for (auto &column : m_workers->columns())
        column.designReadOnly = true;
    // The day and the start of each open stretch are what a foreman scans for.
    const int day = m_workerRows->field(u"Datum"_s).index();
    const int from = m_workerRows->field(u"CasOd"_s).index();
    m_workers->setCellStyle([this, day, from](int, int column, int role) -> QVariant {
        if (role != Qt::FontRole || (column != day && column != from))
            return {};
        QFont bold = m_workers->font();
        bold.setBold(true);
        return bold;
    });
    connect(m_workers, &ui::forms::TSMDBGrid::titleClicked, this,
            &TfrmVicedenniUdr::GridPracTitleClick);
    connect(m_workers, &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            [this] { OdskokProvUdr(false); });
    layout->addWidget(m_workers);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Příjmení"), sheet));
    auto *locate = new QLineEdit(sheet);
    locate->setObjectName(u"edHledatPrac"_s);
    connect(locate, &QLineEdit::textEdited, this, [this](const QString &text) {
        core::data::runShowingErrors(&context().prompt, [&] {
            if (m_workerRows->isActive())
                m_workerRows->locate(u"Prijmeni"_s, {text}, core::data::LocateOptions{true, true});
        });
    });
    row->addWidget(locate);
    row->addWidget(
        ui::forms::GridFindDialog::button(*m_workers, context().prompt, u"LMDButton3"_s, sheet));
    QPushButton *jump = namedButton(sheet, u"LMDButton2"_s, tr("Údržby"));
    connect(jump, &QPushButton::clicked, this, [this] { OdskokProvUdr(false); });
    row->addWidget(jump);
    row->addStretch();
    layout->addLayout(row);
}

void TfrmVicedenniUdr::reloadWorkers()
{
    const WorkersOrder &order = m_workersOrder;
    core::data::runShowingErrors(&context().prompt, [&] {
        const core::services::WaitCursor wait;
        m_workerRows->close();
        m_workerRows->setSql(workpanel::WorkersOnRecords::sql(order.field, order.descending));
        m_workerRows->setParams(workpanel::WorkersOnRecords::values());
        m_workerRows->open();
    });
    m_workers->ClearSort();
    m_workers->SetSortField(order.field,
                            order.descending ? ui::grid::SortType::Descending
                                             : ui::grid::SortType::Ascending);
}

void TfrmVicedenniUdr::GridPracTitleClick(int column)
{
    if (column < 0 || column >= m_workers->columns().count())
        return;
    const QString field = m_workers->columns()[column].fieldName;
    const auto &fields = workpanel::WorkersOnRecords::sortFields();
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
        return;
    WorkersOrder &order = m_workersOrder;
    // An ascending column turns descending; any other sorts ascending.
    const bool wasAscending = order.field == field && !order.descending;
    order.field = field;
    order.descending = wasAscending;
    reloadWorkers();
}

std::optional<TfrmVicedenniUdr::WorkerRow> TfrmVicedenniUdr::chosenWorker() const
{
    if (!m_workerRows->isActive() || m_workerRows->isEmpty())
        return std::nullopt;
    const core::data::Dataset &w = *m_workerRows;
    return WorkerRow{w[u"IDstroje"_s].asString(),     w[u"IDprof"_s].asString(),
                     quint32(w[u"ProfPC"_s].asInt()), w[u"OsobniCislo"_s].value(),
                     w[u"Datum"_s].value(),           w[u"CasOd"_s].value()};
}

void TfrmVicedenniUdr::refreshList()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        m_records->isActive() ? m_records->refresh() : m_records->open();
    });
}

void TfrmVicedenniUdr::tabChanged(int index)
{
    QWidget *shown = tabs()->widget(index);
    // Leaving the workers moves the list to the chosen worker's record.
    if (m_shownPage == page(workersPage) && shown != m_shownPage) {
        if (const std::optional<WorkerRow> w = chosenWorker()) {
            refreshList();
            core::data::runShowingErrors(&context().prompt, [&] {
                m_records->locate(recordKeyFields, {w->machine, w->kind, w->pc},
                                  core::data::LocateOptions{true, false});
            });
        }
        m_workerRows->close();
    }
    m_shownPage = shown;
    if (shown == page(listPage)) {
        refreshList();
        if (panelInstallation()) {
            m_panelLabel->show();
            showPanel();
        }
        masterGrid()->setFocus();
    } else if (shown == page(workersPage)) {
        m_panelLabel->hide();
        if (m_panel)
            m_panel->close();
        reloadWorkers();
        m_workers->setFocus();
    }
}

void TfrmVicedenniUdr::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    const bool embedded = panelInstallation();
    m_panelLabel->setVisible(embedded);
    if (embedded && isCurrentTab(listPage))
        showPanel();
}

void TfrmVicedenniUdr::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (isCurrentTab(listPage))
        refreshList();
    else if (isCurrentTab(workersPage))
        reloadWorkers();
}

void TfrmVicedenniUdr::showPanel()
{
    if (!m_panel) {
        TfrmVicedenniUdrPanel::Host host;
        host.current = [this]() -> std::optional<workpanel::PanelRecord> {
            if (!m_records->isActive() || m_records->isEmpty())
                return std::nullopt;
            const core::data::TableDataset &r = *m_records;
            return workpanel::PanelRecord{{r[u"EvidCisloStroje"_s].asString(),
                                           r[u"DruhUdrzby"_s].asString(),
                                           quint32(r[u"ProfPC"_s].asInt())},
                                          r[u"NazevStroje"_s].asString(),
                                          r[u"Datum"_s].asDate()};
        };
        host.showInRegister = [this](const QString &detailPage) { showInRegister(detailPage); };
        host.moveTo = [this](const workpanel::RecordKey &key) {
            core::data::runShowingErrors(&context().prompt, [&] {
                m_records->locate(recordKeyFields, key.values(),
                                  core::data::LocateOptions{true, false});
            });
        };
        host.refresh = [this] { refreshList(); };
        m_panel = new TfrmVicedenniUdrPanel(context(), std::move(host), this);
        m_panel->setAttribute(Qt::WA_DeleteOnClose);
    }
    placePanel();
    m_panel->show();
    m_panel->raise();
}

void TfrmVicedenniUdr::placePanel()
{
    if (m_panel)
        m_panel->move(width() - m_panel->width() - 12, 0);
}

void TfrmVicedenniUdr::resizeEvent(QResizeEvent *event)
{
    RegisterWindow::resizeEvent(event);
    placePanel();
}

void TfrmVicedenniUdr::OdskokProvUdr(bool vTabDetail)
{
    showInRegister(performed::MaintenanceTabs::Main, !vTabDetail);
}

void TfrmVicedenniUdr::showInRegister(const QString &detailPage, bool fromWorkers)
{
    core::AppContext &ctx = context();
    if (!machines::history::mayOpenMaintenance(ctx))
        return;
    QString machine, kind;
    quint32 pc = 0;
    std::optional<WorkerRow> worker;
    if (fromWorkers) {
        worker = chosenWorker();
        if (!worker)
            return;
        machine = worker->machine;
        kind = worker->kind;
        pc = worker->pc;
    } else {
        if (!m_records->isActive() || m_records->isEmpty())
            return;
        machine = (*m_records)[u"EvidCisloStroje"_s].asString();
        kind = (*m_records)[u"DruhUdrzby"_s].asString();
        pc = quint32((*m_records)[u"ProfPC"_s].asInt());
    }
    core::modules::TDM &dm = tdm(ctx);
    const bool rightsByFilters =
        core::login::UserFlags::load(ctx.connection, dm.loggedUserCode()).flag(u"StrojeRights"_s);
    if (!planview::MultiDayRecords::machineAllowed(ctx.connection, dm.loggedUserCode(),
                                                   dm.loggedUserIsAdministrator(), rightsByFilters,
                                                   machine)
        || !m_shell.screens.contains(registerScreen))
        return;
    // The register, made at start-up, is what puts the rights on its records.
    if (!TfrmUdrzby::of(ctx))
        m_shell.screens.create(registerScreen);
    bool found = false;
    core::data::runShowingErrors(&ctx.prompt, [&] {
        const core::services::WaitCursor wait;
        core::data::TableDataset &records = dm.fftUdrzbyAll;
        if (!records.isActive())
            records.open();
        // The user's own register filter goes; the rights filter stays.
        m_shell.filters.OnFilterRecUdrzby(QString());
        records.setFiltered(true);
        found = records.locate(recordKeyFields, {machine, kind, pc},
                               core::data::LocateOptions{true, false});
    });
    if (!found) {
        ctx.prompt.message(planview::MultiDayRecords::filteredText(), core::Prompt::Icon::Warning);
        return;
    }
    QString call = machines::history::recordCall(machine, kind, QString::number(pc));
    // A read-only user completes this one record: the register holds it alone.
    if (dm.loggedUserReadOnly())
        call += u"\t0\tcomplete"_s;
    m_shell.screens.open(registerScreen, call);
    const QString page = worker ? performed::MaintenanceTabs::Workers : detailPage;
    m_shell.screens.jump(registerScreen, core::Jump{.tab = page, .reach = core::Jump::Reach::Made});
    if (!worker)
        return;
    core::data::runShowingErrors(&ctx.prompt, [&] {
        core::data::TableDataset &rows =
            ui::forms::dataModules(ctx).get<core::modules::TDM2>().fftUdrzbyPrac2;
        if (!rows.isActive())
            rows.open();
        rows.locate(u"OsobniCislo;Datum;CasOd"_s, {worker->worker, worker->day, worker->from});
    });
}

} // namespace maintenance
