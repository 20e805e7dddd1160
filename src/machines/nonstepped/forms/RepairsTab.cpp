#include "machines/nonstepped/forms/RepairsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/SubtreeMembers.h"
#include "machines/history/MaintenanceRight.h"
#include "machines/history/RecordCall.h"
#include "core/requests/KindPickerRequest.h"
#include "core/schema/upgrade/ParamRow.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

const QString kindsPicker = u"TfrmStupneUdrzby"_s;
const QString maintenanceScreen = u"TfrmUdrzby"_s;
const QString shortRepairScreen = u"TfrmZkrOprava"_s;
const QString kindField = u"IDstupneU"_s;
const QString reportField = u"PorHlas"_s;

core::data::TableDataset &repairRows(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftStrojeProf;
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The assigned kinds narrow the picker while it is open: a condition with
// the names as bound values, so no kind's name is read as filter text.
class AssignedKindsOnly
{
public:
    AssignedKindsOnly(core::AppContext &context, const QStringList &names)
        : m_kinds(tdm(context).fftStupneUdrzby)
    {
        if (names.isEmpty())
            return;
        m_set = true;
        m_wasFiltered = m_kinds.isFiltered();
        m_kinds.setAddedFilter(
            std::make_shared<SubtreeMembers>(context.connection.dialect(), u"Nazev"_s, names));
        m_kinds.setFiltered(true);
    }
    ~AssignedKindsOnly()
    {
        if (!m_set)
            return;
        try {
            m_kinds.setAddedFilter(nullptr);
            m_kinds.setFiltered(m_wasFiltered);
        } catch (...) {
        }
    }
    AssignedKindsOnly(const AssignedKindsOnly &) = delete;
    AssignedKindsOnly &operator=(const AssignedKindsOnly &) = delete;

private:
    core::data::TableDataset &m_kinds;
    bool m_set = false;
    bool m_wasFiltered = false;
};

} // namespace

RepairsTab::RepairsTab(core::AppContext &context, const core::ScreenRegistry &screens,
                       core::data::Dataset &kindDetail, RepairRows::Hooks hooks,
                       ReportPicker pickReport, QWidget *parent)
    : QTabWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_kindDetail(kindDetail)
    , m_rows(ui::forms::dataModules(context), context.prompt, context.readOnly, std::move(hooks))
    , m_pickReport(std::move(pickReport))
{
    setObjectName(u"PageControl10"_s);
    auto *repairs = new QWidget(this);
    repairs->setObjectName(MachineTabs::CurrentRepairs);
    buildRepairsPage(repairs);
    addTab(repairs, tr("Aktuální opravy"));
    auto *assigned = new QWidget(this);
    assigned->setObjectName(MachineTabs::AssignedRepairKinds);
    buildAssignedPage(assigned);
    addTab(assigned, tr("Přiřazené druhy oprav"));
}

RepairsTab::~RepairsTab() = default;

void RepairsTab::buildRepairsPage(QWidget *page)
{
    core::data::TableDataset &rows = repairRows(m_context);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(rows, m_context.prompt, page);
    m_grid->setObjectName(u"grdOpravy"_s);
    m_grid->setColumns(
        {{u"EvidCislostroje"_s,
          QT_TRANSLATE_NOOP("machines::TfrmStroje", "Evidenční číslo"),
          15,
          {},
          false},
         {kindField, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Druh údržby"), 18},
         {u"Interval"_s, nullptr, 0, {}, false},
         {u"Te"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Tol.před"), 0, {}, false},
         {u"To"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Tol.po"), 0, {}, false},
         {u"PoslUdrzba"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Datum"), 11},
         {u"calcDen"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Den"), 3},
         {u"PoslPC"_s, nullptr, 5},
         {u"PoslStavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Posl.stavDg"), 10},
         {u"RidU"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Řízení údr.")},
         {u"PerDg"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "PeriodaDg"), 8},
         {u"TolDg"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "ToleranceDg")},
         {u"DnuPerDg"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Přibl.rychlostPer(dny)"), 15},
         {u"PrDenNapoc"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Pr.denní nápočet"), 13},
         {u"PocPlan"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Už v plánu")},
         {reportField, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Poř.hlášení")},
         {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Poř.pohybu")},
         {u"Zamek"_s, nullptr, 5}},
        "machines::TfrmStroje");
    for (const QString &field :
         {u"EvidCislostroje"_s, kindField, u"PoslPC"_s, u"RidU"_s, u"PerDg"_s, u"TolDg"_s,
          u"DnuPerDg"_s, u"PocPlan"_s, reportField, u"PorPoh"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].readOnly = true;
    for (const QString &field : {kindField, reportField})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_grid->columnAt(position))
            grdOpravyEditButtonClick(c->fieldName);
    });
    m_grid->installEventFilter(this);
    column->addWidget(m_grid, 1);

    column->addWidget(new QLabel(tr("Popis údržby - zkrácený"), page));
    m_description = new QPlainTextEdit(page);
    m_description->setObjectName(u"DBRichEdit3"_s);
    m_description->setReadOnly(true);
    m_description->setMaximumHeight(60);
    column->addWidget(m_description);
    connect(&m_kindDetail, &core::data::Dataset::currentChanged, this,
            &RepairsTab::showDescription);
    connect(&m_kindDetail, &core::data::Dataset::resetDone, this, &RepairsTab::showDescription);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new ui::forms::DatasetNavigator(rows, m_context.prompt, page));
    m_personal = new QToolButton(page);
    m_personal->setObjectName(u"LMDButton45"_s);
    m_personal->setText(tr("Přidat Osobní opravu"));
    m_personal->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_personal);
    menu->setObjectName(u"PopupMenuOsOprava"_s);
    QAction *withEntry = menu->addAction(tr("se zápisem opravy"));
    withEntry->setObjectName(u"zpis1"_s);
    connect(withEntry, &QAction::triggered, this, [this] { run([this] { m_rows.zpis1Click(); }); });
    m_planOnly = menu->addAction(tr("pouze do plánu"));
    m_planOnly->setObjectName(u"doplnu1"_s);
    connect(m_planOnly, &QAction::triggered, this,
            [this] { run([this] { m_rows.doplnu1Click(); }); });
    menu->addSeparator();
    QAction *shortEntry = menu->addAction(tr("Zkrácený zápis opravy"));
    shortEntry->setObjectName(u"Zkrcenzpisopravy1"_s);
    shortEntry->setEnabled(m_screens.contains(shortRepairScreen));
    connect(shortEntry, &QAction::triggered, this, [this] {
        run([this] {
            // Breakdown analyses need the full entry; the short one is the
            // right of writing repairs from reports.
            if (core::schema::ParamRow(m_context.connection).value(u"EWO"_s).toBool()
                || !core::login::RoleRights::load(m_context.connection,
                                                  tdm(m_context).loggedUserRole())
                        .right(u"HlasZapOpr"_s))
                return;
            m_screens.open(shortRepairScreen,
                           u"machine:"_s + tdm(m_context).fftStroje[u"EvidCislo"_s].asString());
        });
    });
    m_personal->setMenu(menu);
    buttons->addWidget(m_personal);
    m_plan = new QPushButton(tr("do plánu ->"), page);
    m_plan->setObjectName(u"btnOpravaPlan"_s);
    m_plan->setToolTip(tr("Zařadit aktuální opravu do plánu"));
    m_plan->setStyleSheet(u"background-color: yellow;"_s);
    connect(m_plan, &QPushButton::clicked, this, &RepairsTab::btnOpravaPlanClick);
    buttons->addWidget(m_plan);
    m_write = new QPushButton(tr("Zapsat"), page);
    m_write->setObjectName(u"btnOpravaZapis"_s);
    m_write->setToolTip(tr("Zařadit aktuální opravu do plánu + zápis provedené údržby"));
    m_write->setStyleSheet(u"background-color: lime;"_s);
    connect(m_write, &QPushButton::clicked, this, &RepairsTab::btnOpravaZapisClick);
    buttons->addWidget(m_write);
    buttons->addStretch();
    column->addLayout(buttons);
}

void RepairsTab::buildAssignedPage(QWidget *page)
{
    core::data::TableDataset &assigned = tdm(m_context).nxStrojeOpr;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    m_assigned = new ui::forms::DatasetGrid(assigned, m_context.prompt, page);
    m_assigned->setObjectName(u"SMDBGrid15"_s);
    m_assigned->setColumns(
        {{u"EvidCislostroje"_s, nullptr, 15, {}, false},
         {kindField, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Druh údržby"), 25},
         {u"DatumPoslLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Poslední použití"), 14},
         {u"Popis40LookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Popis40"), 40}},
        "machines::TfrmStroje");
    if (const int index = m_assigned->columns().indexOfField(kindField); index >= 0) {
        m_assigned->columns()[index].readOnly = true;
        m_assigned->columns()[index].ellipsisButton = true;
    }
    connect(m_assigned, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_assigned->columnAt(position))
            SMDBGrid15EditButtonClick(c->fieldName);
    });
    column->addWidget(m_assigned, 1);
    column->addWidget(new QLabel(tr("Popis použití"), page));
    column->addWidget(new ui::forms::FieldEditor(assigned[u"Poznamka"_s], m_context.prompt, page));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new ui::forms::DatasetNavigator(assigned, m_context.prompt, page));
    auto *performed = new QPushButton(tr("Údržby"), page);
    performed->setObjectName(u"BitBtn2"_s);
    performed->setToolTip(tr("Odskok na provedené údržby (filtr dle Evidč.a Druhu údržby)"));
    performed->setEnabled(m_screens.contains(maintenanceScreen));
    connect(performed, &QPushButton::clicked, this, &RepairsTab::BitBtn2Click);
    buttons->addWidget(performed);
    buttons->addStretch();
    column->addLayout(buttons);
}

void RepairsTab::BitBtn2Click()
{
    const core::data::TableDataset &assigned = tdm(m_context).nxStrojeOpr;
    if (!assigned.isActive() || assigned.isEmpty() || !m_screens.contains(maintenanceScreen)
        || !machines::history::mayOpenMaintenance(m_context))
        return;
    const QString machine = assigned[u"EvidCislostroje"_s].asString();
    const QString kind = assigned[kindField].asString();
    run([&] { m_screens.open(maintenanceScreen, machines::history::kindCall(machine, kind)); });
}

void RepairsTab::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    TabSheet22Show();
}

void RepairsTab::hideEvent(QHideEvent *event)
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_rows.TabSheet22Hide(); });
    QTabWidget::hideEvent(event);
}

void RepairsTab::TabSheet22Show()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_rows.TabSheet22Show(); });
    updateButtons();
    showDescription();
}

void RepairsTab::updateButtons()
{
    const bool writable = !m_rows.withoutRecords();
    m_personal->setVisible(writable);
    m_write->setVisible(writable);
    m_plan->setVisible(writable && m_rows.mayPlan());
    m_planOnly->setVisible(m_rows.mayPlan());
}

void RepairsTab::showDescription()
{
    const bool shown = m_kindDetail.isActive() && !m_kindDetail.isEmpty();
    m_description->setPlainText(shown ? m_kindDetail[u"Popis"_s].asString() : QString());
}

bool RepairsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const ui::grid::GridColumn *c = m_grid->columnAt(m_grid->currentIndex().column());
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (c && typed && c->fieldName == kindField) {
            m_context.prompt.message(tr("Druh údržby vyberte z číselníku."),
                                     core::Prompt::Icon::Information);
            return true;
        }
        if (c && typed && c->fieldName == reportField)
            return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

void RepairsTab::grdOpravyEditButtonClick(const QString &field)
{
    if (field == kindField)
        pickKind();
    else if (field == reportField)
        pickReport();
}

void RepairsTab::run(const std::function<void()> &operation)
{
    core::data::runShowingErrors(&m_context.prompt, operation);
    showDescription();
}

void RepairsTab::pickReport()
{
    core::data::TableDataset &rows = repairRows(m_context);
    if (!m_pickReport || (rows.isEmpty() && !rows.isEditing()))
        return;
    run([&] {
        const QVariant chosen = m_pickReport(tdm(m_context).fftStroje[u"EvidCislo"_s].asString(),
                                             rows[reportField].value());
        if (!chosen.isNull())
            m_rows.reportChosen(chosen.toInt());
    });
}

void RepairsTab::SMDBGrid15EditButtonClick(const QString &field)
{
    if (field != kindField)
        return;
    run([this] {
        core::data::TableDataset &assigned = tdm(m_context).nxStrojeOpr;
        core::requests::KindPickerRequest request;
        request.type = u"Oprava"_s;
        request.current = assigned.isEmpty() && !assigned.isEditing()
            ? QString()
            : assigned[kindField].asString();
        request.newType = u"Oprava"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        QStringList ticked;
        const bool accepted = m_screens.open(kindsPicker, request.toArgument(), &ticked);
        core::data::TableDataset &kinds = tdm(m_context).fftStupneUdrzby;
        const core::services::WaitCursor wait;
        m_rows.assignedKindChosen(
            accepted,
            kinds.isActive() && !kinds.isEmpty() ? kinds[u"Nazev"_s].asString() : QString(),
            ticked);
    });
}

void RepairsTab::pickKind()
{
    run([this] {
        const std::optional<RepairRows::KindOffer> offer = m_rows.kindOffer();
        if (!offer)
            return;
        core::requests::KindPickerRequest request;
        request.type = u"Oprava"_s;
        request.current = offer->current;
        request.newType = u"Oprava"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        bool accepted = false;
        QString chosen;
        {
            const AssignedKindsOnly narrowed(m_context, offer->assigned);
            accepted = m_screens.open(kindsPicker, request.toArgument());
            core::data::TableDataset &kinds = tdm(m_context).fftStupneUdrzby;
            if (kinds.isActive() && !kinds.isEmpty())
                chosen = kinds[u"Nazev"_s].asString();
        }
        m_rows.kindChosen(accepted, chosen);
    });
}

void RepairsTab::btnOpravaPlanClick()
{
    run([this] { m_rows.btnOpravaPlanClick(); });
}

void RepairsTab::btnOpravaZapisClick()
{
    run([this] { m_rows.btnOpravaZapisClick(); });
}

} // namespace machines::nonstepped
