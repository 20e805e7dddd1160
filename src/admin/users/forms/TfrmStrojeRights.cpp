/*
 * Assigns machine filters to users and previews the machines each filter lets through. The user
 * dataset m_users feeds the grid, the filter text and the preview, while MachineRightsFilters
 * carries out the changes. Most changing commands go through run, which reports errors and then
 * calls afterChange to reread the users while keeping ticks and position. Commands for chosen
 * users take the ticked rows or, without ticks, the current one. The preview is loaded when its
 * tab is opened and again after a change made while it is showing.
 */
#include "admin/users/forms/TfrmStrojeRights.h"

#include "admin/users/forms/TickMarks.h"
#include "admin/users/forms/TickedUsers.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/filter/FilterError.h"
#include "core/modules/TDM.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TfrmUISfiltr.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFont>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// The machine filter of each user beside the list.
QString filterColumns(const core::db::Dialect &dialect)
{
    // Group is an SQL keyword, so the column name is quoted in the way the connected database
    // expects.
    const QString group = dialect.identifier(u"Group"_s);
    // Begins with a comma because it continues a select list, and relies on that query calling the
    // users table u. Each subquery yields at most one row, by MIN or LIMIT 1. Filtr and FiltrCis
    // share the same order, so they describe the same filter: with filters 4 and 9, both columns
    // come from 4.
    return u", (SELECT MIN(g.Nazev) FROM CisUisGroup g WHERE g.Typ = u."_s + group
        + u") AS GroupNazevLookUp, (SELECT r.Nazev FROM Rights r WHERE r.TYPUIS = u.TypUIS) AS "
          u"VlNazevTypUISLookUp, (SELECT f.Filtr FROM UiStRightFiltry f WHERE f.KODUIS = u.KODUIS "
          u"ORDER BY f.Cis LIMIT 1) AS Filtr, (SELECT f.Cis FROM UiStRightFiltry f WHERE f.KODUIS "
          u"= u.KODUIS ORDER BY f.Cis LIMIT 1) AS FiltrCis, (SELECT p.StrojeRights FROM UisParam p "
          u"WHERE p.KodUIS = u.KODUIS LIMIT 1) AS StrojeRightsCalc"_s;
}

} // namespace

// The order matters in several places: values are loaded into widgets before the signals that
// would store them are connected, and the machines page exists before the tab signal that uses
// m_preview.
TfrmStrojeRights::TfrmStrojeRights(core::AppContext &context, int positionOn, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmStrojeRights"_s);
    setWindowTitle(tr("Práva přístupu ke strojům"));
    setMinimumSize(753, 537);
    // Kept as a callable that exportFilters invokes; an empty result means the dialog was
    // cancelled.
    chooseExportFile = [this] {
        return QFileDialog::getSaveFileName(this, QString(), u"filtry.xlsx"_s,
                                            tr("Excel soubory (*.xlsx)"));
    };
    openWorkbook = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    // Without data modules there is no shared listing, so m_ownLog takes its place.
    core::log::VypisLog *shared = context.modules ? context.modules->context().listing : nullptr;
    m_rights = std::make_unique<MachineRightsFilters>(context.connection, context.prompt,
                                                      shared ? *shared : m_ownLog);

    auto *outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    outer->addWidget(m_tabs, 1);
    auto *usersPage = new QWidget(m_tabs);
    auto *layout = new QHBoxLayout(usersPage);
    m_tabs->addTab(usersPage, tr("Uživatelé s právem přístupu"));
    auto *left = new QVBoxLayout;
    TickedUsers list = addTickedUsers(*left, *this, context, filterColumns, u"SMDBGrid1"_s,
                                      {{u"KODUIS"_s, QT_TR_NOOP("Kód"), 6},
                                       {u"CELEJMENO"_s, QT_TR_NOOP("Celé jméno"), 20},
                                       {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 12},
                                       {u"FiltrCis"_s, QT_TR_NOOP("Filtr"), 5},
                                       {u"UisGroup"_s, QT_TR_NOOP("Skupina"), 8}},
                                      "admin::users::TfrmStrojeRights");
    // The dataset is owned from here on by m_users, whereas the grid is a plain pointer to a
    // widget.
    m_users = std::move(list.users);
    m_grid = list.grid;
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_refresh = new QAction(tr("Refresh uživ.fitrů práv všech uživatelů"), this);
    m_quote = new QAction(u"Taskor kontrola"_s, this);
    m_convert = new QAction(u"Ambrel procedura"_s, this);
    m_grid->addActions({m_refresh, m_quote, m_convert});
    // The two conversions belong to particular installations, named in the
    // workstation's settings by their installation codes.
    const QString adrKod =
        context.connection.scalar(u"SELECT AdrKod FROM Param"_s).toString().trimmed();
    m_quote->setVisible(MachineRightsFilters::namesInstallation(
        context.registry.value(u"StrojeRights/QuoteCostCentresInstallations"_s).toStringList(),
        adrKod));
    m_convert->setVisible(MachineRightsFilters::namesInstallation(
        context.registry.value(u"StrojeRights/CostCentreConversionInstallations"_s).toStringList(),
        adrKod));
    layout->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Uživatelský filtr práv"), this));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"DBMemo1"_s);
    m_memo->setReadOnly(true);
    m_memo->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_test = new QAction(tr("Test filtrů"), this);
    m_export = new QAction(tr("Export"), this);
    m_relink = new QAction(tr("Zpětné naplnění"), this);
    m_memo->addActions({m_test, m_export, m_relink});
    right->addWidget(m_memo, 1);

    m_stored = new QPushButton(tr("Výběr filtru strojů"), this);
    // chooseStoredFilter dereferences context.modules without a test, so the button must stay
    // disabled when there are none.
    m_stored->setEnabled(context.modules != nullptr);
    m_all = new QPushButton(tr("EVIDCISLO IS NOT NULL (všechny stroje)"), this);
    m_none = new QPushButton(tr("X"), this);
    m_none->setToolTip(tr("Výmaz filtru"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_stored);
    buttons->addWidget(m_all);
    buttons->addWidget(m_none);
    right->addLayout(buttons);

    const TemplateUserChoice byTemplate = addTemplateUserChoice(*right, *this, context.connection);
    m_template = byTemplate.box;
    m_templateOk = byTemplate.ok;

    m_hideOutOfService = new QCheckBox(tr("Nezobrazovat uživatelům stroje mimo provoz"), this);
    // Set before toggled is connected, otherwise opening the dialog would write the setting back.
    m_hideOutOfService->setChecked(
        context.connection.scalar(u"SELECT AutoMimoProvoz FROM Param"_s).toBool());
    right->addWidget(m_hideOutOfService);
    auto *close = new QPushButton(tr("OK"), this);
    close->setObjectName(u"btnOK"_s);
    outer->addWidget(close, 0, Qt::AlignRight);
    layout->addLayout(right, 3);
    m_machinesPage = buildMachinesPage();
    m_tabs->addTab(m_machinesPage, tr("Stroje"));

    connect(m_users.get(), &core::data::Dataset::currentChanged, this,
            &TfrmStrojeRights::showFilter);
    connect(m_stored, &QPushButton::clicked, this, &TfrmStrojeRights::chooseStoredFilter);
    connect(m_all, &QPushButton::clicked, this, &TfrmStrojeRights::giveAll);
    // chosenUsers is called at the click, inside the action, so it sees the ticks of that moment.
    connect(m_none, &QPushButton::clicked, this,
            [this] { run([this] { m_rights->assignNone(chosenUsers()); }); });
    connect(m_templateOk, &QPushButton::clicked, this, &TfrmStrojeRights::giveFromTemplate);
    connect(m_test, &QAction::triggered, this, [this] { run([this] { m_rights->testAll(); }); });
    connect(m_refresh, &QAction::triggered, this,
            [this] { run([this] { m_rights->refreshAll(); }); });
    connect(m_relink, &QAction::triggered, this, [this] { run([this] { m_rights->relink(); }); });
    connect(m_quote, &QAction::triggered, this,
            [this] { run([this] { m_rights->quoteCostCentres(); }); });
    connect(m_convert, &QAction::triggered, this, &TfrmStrojeRights::convertCostCentres);
    connect(m_export, &QAction::triggered, this, &TfrmStrojeRights::exportFilters);
    connect(m_hideOutOfService, &QCheckBox::toggled, this, [this](bool on) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // Through the data module's settings row, which the program keeps open.
            if (!m_context.modules) {
                // Without modules there is no fftParam dataset to go through, so the value is
                // written directly.
                m_context.connection.exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {on});
                return;
            }
            // Posting through the shared dataset keeps its current row in step with the table; a
            // direct UPDATE would leave the old value in it. It has to be active before edit is
            // called.
            core::data::Dataset &param = m_context.modules->get<core::modules::TDM>().fftParam;
            if (!param.isActive())
                param.open();
            param.edit();
            param.field(u"AutoMimoProvoz"_s).setValue(on);
            param.post();
        });
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The preview is read only while its tab is shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Compares the page widget and not a fixed index, so the order of the tabs does not
        // matter.
        if (m_tabs->widget(index) == m_machinesPage)
            showMachines();
        else
            m_preview->close();
    });

    // Zero or a negative code leaves the position as it is. showFilter is called in any case,
    // since the memo has to be filled even if no row change was signalled.
    if (positionOn > 0)
        m_users->locate(u"KODUIS"_s, {positionOn});
    showFilter();
}

TfrmStrojeRights::~TfrmStrojeRights() = default;

// Ticks take precedence over the selected row: with 3 and 8 ticked and 5 selected the result is 3
// and 8, and without ticks it is 5. An empty user list without ticks gives an empty result.
QList<int> TfrmStrojeRights::chosenUsers() const
{
    QList<int> users;
    for (const QString &code : m_grid->tickedValues(u"KODUIS"_s))
        users.append(code.toInt());
    // Nothing ticked: the row the user selected is the one meant.
    if (users.isEmpty() && currentUser())
        users.append(currentUser());
    return users;
}

// Returns 0 when the list is empty; the callers treat 0 as no user.
int TfrmStrojeRights::currentUser() const
{
    return m_users->isEmpty() ? 0 : m_users->field(u"KODUIS"_s).asInt();
}

void TfrmStrojeRights::showFilter()
{
    m_memo->setPlainText(m_users->isEmpty() ? QString() : m_users->field(u"Filtr"_s).asString());
}

// The preview is created first because the grid is bound to its dataset, which stays the same
// object while different users are shown.
QWidget *TfrmStrojeRights::buildMachinesPage()
{
    m_preview = std::make_unique<MachinesPreview>(m_context.connection, m_context.clock);
    auto *page = new QWidget(m_tabs);
    auto *column = new QVBoxLayout(page);
    m_machinesTitle = new QLabel(page);
    m_machinesTitle->setObjectName(u"lblUzivatel"_s);
    column->addWidget(m_machinesTitle);
    core::data::Dataset &machines = m_preview->machines();
    m_machinesGrid = new ui::forms::DatasetGrid(machines, m_context.prompt, page);
    m_machinesGrid->setObjectName(u"SMDBGrid2"_s);
    m_machinesGrid->setColumns(
        {{u"EvidCislo"_s, QT_TR_NOOP("Evid.č"), 12}, {u"Nazev"_s, QT_TR_NOOP("Název"), 30}},
        "admin::users::TfrmStrojeRights");
    m_machinesGrid->setDesignReadOnly(true);
    // Only the font of the first column is overridden; an empty QVariant leaves the other cells
    // and roles at their defaults.
    m_machinesGrid->setCellStyle([](int, int gridColumn, int role) -> QVariant {
        if (role != Qt::FontRole || gridColumn != 0)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    });
    column->addWidget(m_machinesGrid, 1);
    m_machinesCount = new QLabel(page);
    m_machinesCount->setObjectName(u"JvDBStatusLabel2"_s);
    column->addWidget(m_machinesCount);
    connect(&machines, &core::data::Dataset::currentChanged, this, [this] {
        core::data::Dataset &shown = m_preview->machines();
        // recNo counts from zero, so position 4 of 20 records is shown as "5 / 20". A closed or
        // empty dataset shows nothing.
        m_machinesCount->setText(shown.isActive() && !shown.isEmpty()
                                     ? u"%1 / %2"_s.arg(shown.recNo() + 1).arg(shown.recordCount())
                                     : QString());
    });
    return page;
}

void TfrmStrojeRights::showMachines()
{
    const int user = currentUser();
    // The names are filled in by one two-argument call, so a percent sign followed by a digit in
    // the first name is not taken as a place for the second.
    m_machinesTitle->setText(
        user ? u"[%1] %2 - %3"_s.arg(user)
                   .arg(m_users->field(u"JMENOUIS"_s).asString(),
                        m_users->field(u"CELEJMENO"_s).asString())
             : QString());
    // Cleared before loading, so a failed load does not leave the previous user's count on the
    // page.
    m_machinesCount->clear();
    try {
        // A FilterError passes through runShowingErrors and is shown by the catch below, so a
        // filter that cannot be evaluated gives a message and the dialog stays open.
        core::data::runShowingErrors(&m_context.prompt, [&] { m_preview->showFor(user); });
    } catch (const core::filter::FilterError &error) {
        m_context.prompt.error(QString::fromUtf8(error.what()));
    }
}

// The reread follows a reported failure as well, so the grid shows what is really stored even if
// the action stopped halfway.
void TfrmStrojeRights::run(const std::function<void()> &action)
{
    core::data::runShowingErrors(&m_context.prompt, action);
    afterChange();
}

void TfrmStrojeRights::afterChange()
{
    // Read before the refresh, which may move the current row; the code is then used to find the
    // same user again.
    const int current = currentUser();
    rereadKeepingTicks(*m_grid, u"KODUIS"_s, [this] { m_users->refresh(); });
    if (current)
        m_users->locate(u"KODUIS"_s, {current});
    showFilter();
    // A hidden preview is left alone, because opening its tab loads it anew.
    if (m_tabs->currentWidget() == m_machinesPage)
        showMachines();
}

void TfrmStrojeRights::chooseStoredFilter()
{
    // Fixed before the picker opens, so the filter goes to the users chosen at the click.
    const QList<int> users = chosenUsers();
    if (users.isEmpty()) {
        m_context.prompt.message(tr("Vyberte uživatele!", "IDS_1"), core::Prompt::Icon::None);
        return;
    }
    core::modules::TDM &dm = m_context.modules->get<core::modules::TDM>();
    run([&] {
        core::data::Dataset &stored = dm.fftUISfiltr;
        if (!stored.isActive())
            stored.open();
        stored.checkBrowseMode();
        // Limits the shared dataset to the logged user's own machine filters: for user code 12 the
        // text is "User = 12 and File = 'Stroje'". The dataset is then refreshed and put on its
        // first row for the picker.
        stored.setFilterText(u"User = %1 and File = 'Stroje'"_s.arg(dm.loggedUserCode()));
        stored.setFiltered(true);
        stored.refresh();
        stored.first();
        ui::forms::TfrmUISfiltr picker(m_context, false, this);
        // Leaves only the action, not the method: run still rereads the users afterwards. An
        // accepted dialog over an empty list has no filter to assign.
        if (picker.exec() != QDialog::Accepted || stored.isEmpty())
            return;
        // The picker works on the same dataset, so after it is accepted the current row is the
        // chosen filter.
        m_rights->assignStored({stored.field(u"Cis"_s).asInt(), stored.field(u"Popis"_s).asString(),
                                stored.field(u"Filter"_s).asString(),
                                stored.field(u"CaseInsensitive"_s).asBool(),
                                stored.field(u"NoPartialCompare"_s).asBool()},
                               users, currentUser());
    });
}

void TfrmStrojeRights::giveAll()
{
    run([this] { m_rights->assignAll(chosenUsers(), true, false); });
}

void TfrmStrojeRights::giveFromTemplate()
{
    // A box without a selection gives code 0, which is passed on unchanged.
    const int code = m_template->currentData().toInt();
    run([&] { m_rights->assignFromTemplate(code, chosenUsers()); });
}

// Does not go through run, because exporting changes no user data and needs no reread.
void TfrmStrojeRights::exportFilters()
{
    QString path = chooseExportFile();
    if (path.isEmpty())
        return;
    // "filtry" becomes "filtry.xlsx", while "filtry.XLSX" is kept as typed.
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    // The workbook is opened only when the export finished without a reported error.
    if (core::data::runShowingErrors(&m_context.prompt, [&] { m_rights->exportTo(path); }))
        openWorkbook(path);
}

void TfrmStrojeRights::convertCostCentres()
{
    run([this] {
        std::vector<std::pair<QString, QString>> pairs;
        try {
            // The path is joined without a separator, so baseFolder has to end with one.
            pairs = MachineRightsFilters::readConversionTable(
                m_context.baseFolder + u"Gridy/Old_new_Cost_centers.xlsx"_s);
        } catch (const core::services::XlsxError &) {
            // An unreadable table converts nothing, as an empty one does.
        }
        m_rights->convertCostCentres(pairs);
    });
}

} // namespace admin::users
