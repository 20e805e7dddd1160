/*
 * Lets an identified worker start, interrupt and end work on the repair of the register's current
 * report. The handlers of those three buttons read the report's number, give up while the report
 * is being edited, and pass the work to m_logic inside running(), which holds the list still and
 * then refreshes the register. Who is working is kept in m_identity, so showWorker() has to follow
 * a change of it or the controls show a stale worker. A start can come back with planned repairs
 * to choose from, and an end can lead on to the maintenance screen at the page that still wants
 * data.
 */
#include "failures/forms/TfrmHlaseniPanel2.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/forms/TfrmHlaseni.h"
#include "maintenance/forms/WorkPanelControls.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "reporting/forms/ReportMenuCommands.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using maintenance::workpanel::WorkerIdentity;

namespace failures {

namespace {

// Runs in the constructor's initializer list, so it works from the context alone and touches no
// member of the panel.
WorkerIdentity::LoggedUser loggedUser(core::AppContext &context)
{
    return WorkerIdentity::loggedUser(context.connection,
                                      context.modules->get<core::modules::TDM>().loggedUserCode());
}

// Editing is switched off so that a double click only picks a row and never opens a cell editor.
// With single selection of whole rows the handlers can rely on currentRow() alone.
QTableWidget *table(const QString &name, const QStringList &titles, QWidget *parent)
{
    auto *grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(titles);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// The row must exist beforehand, because QTableWidget::setItem adds no rows. The extra data is
// stored on the first cell only, so a reader has to ask column 0 for Qt::UserRole.
void setRow(QTableWidget &grid, int row, const QStringList &cells, const QVariant &data = {})
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        if (column == 0)
            item->setData(Qt::UserRole, data);
        // The table takes ownership of the item, so nothing here deletes it.
        grid.setItem(row, column, item);
    }
}

} // namespace

// The panel is a child of the register, and so are its two lists, which therefore need their own
// placing, hiding and deleting. m_logic and m_identity are built from the form's context before
// the body runs, since the body already asks m_identity for the worker.
TfrmHlaseniPanel2::TfrmHlaseniPanel2(TfrmHlaseni &form)
    : QFrame(&form)
    , m_form(form)
    , m_logic(form.appContext(), panel::PanelInstallations::of(form.appContext()))
    , m_identity(form.appContext().connection, form.appContext().shellValues.reportPanel,
                 form.appContext().shellValues.PanelKodUIS, loggedUser(form.appContext()))
{
    core::AppContext &context = form.appContext();
    const bool installationA = panel::PanelInstallations::of(context).a;
    setObjectName(u"TfrmHlaseniPanel2"_s);
    setWindowTitle(tr("Panel+"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(392, 300);
    m_controls = new maintenance::WorkPanelControls(*this, tr("Zápis opravy"), !installationA);
    connect(m_controls->logOff(), &QPushButton::clicked, this, &TfrmHlaseniPanel2::btnRFIDClick);
    connect(m_controls, &maintenance::WorkPanelControls::readerEntered, this,
            &TfrmHlaseniPanel2::MemoSnimacHlaseniKeyUp);
    QGridLayout *grid = m_controls->grid();
    // Makes a button at a grid position and ties it to its handler in one step. The name given
    // here is also the object name by which findChild() looks up the edit button below.
    const auto action = [&](const QString &name, const QString &caption, int row, int column,
                            void (TfrmHlaseniPanel2::*handler)()) {
        connect(m_controls->addAction(name, caption, row, column), &QPushButton::clicked, this,
                handler);
    };
    action(u"btnZacatekPrace"_s, tr("začátek"), 4, 0, &TfrmHlaseniPanel2::btnZacatekPraceClick);
    action(u"btnPreruseniPrace"_s, tr("přerušení"), 4, 1,
           &TfrmHlaseniPanel2::btnPreruseniPraceClick);
    action(u"btnKonecPrace"_s, tr("ukončení"), 4, 2, &TfrmHlaseniPanel2::btnKonecPraceClick);
    action(u"btnEditaceOpravy"_s, tr("editace opravy"), 5, 0,
           &TfrmHlaseniPanel2::btnEditaceOpravyClick);
    // The name must stay the same as in the action() call above. With a different one findChild()
    // gives null, and showWorker() uses the pointer unchecked.
    m_edit = findChild<QPushButton *>(u"btnEditaceOpravy"_s);
    // The logged user's own worker opens the repair only with the right to
    // the maintenance register; a worker who shows his card always may.
    const core::login::RoleRights rights = core::login::RoleRights::load(
        context.connection, context.modules->get<core::modules::TDM>().loggedUserRole());
    // Read once, so a change of the user's rights takes effect only in a panel built afterwards.
    m_editWithoutCard = rights.right(u"mniUdrzba"_s);
    auto *workers = new QLabel(u"<a href=\"w\">%1</a>"_s.arg(tr("Pracovníci na opravě")), this);
    workers->setObjectName(u"lPracovniciNaOprave"_s);
    connect(workers, &QLabel::linkActivated, this, &TfrmHlaseniPanel2::lPracovniciNaOpraveClick);
    grid->addWidget(workers, 6, 0, 1, 2);
    auto *report = new QLabel(u"<a href=\"v\">%1</a>"_s.arg(tr("Výkaz práce")), this);
    report->setObjectName(u"lVykazPrace"_s);
    connect(report, &QLabel::linkActivated, this, &TfrmHlaseniPanel2::lVykazPraceClick);
    grid->addWidget(report, 6, 2);

    // The workers on repairs and the choice of a planned repair open beside
    // the panel, over the register.
    m_workers = table(
        u"GridPrac"_s,
        {tr("Hlášení č."), tr("Evid.č."), tr("Příjmení"), tr("Jméno"), tr("Datum"), tr("Čas od")},
        &form);
    // Hidden explicitly, because a child that is not hidden appears together with its parent when
    // the parent is first shown.
    m_workers->hide();
    connect(m_workers, &QTableWidget::cellDoubleClicked, this,
            &TfrmHlaseniPanel2::GridPracDblClick);
    auto *choice = new QFrame(&form);
    choice->setFrameShape(QFrame::Box);
    m_choice = choice;
    m_choice->setObjectName(u"PanelVyberOprZplanu"_s);
    m_choice->setAutoFillBackground(true);
    auto *choiceColumn = new QVBoxLayout(m_choice);
    auto *hide = new QPushButton(tr("X"), m_choice);
    hide->setObjectName(u"Label3"_s);
    hide->setFlat(true);
    hide->setAutoDefault(false);
    connect(hide, &QPushButton::clicked, this, &TfrmHlaseniPanel2::Label3Click);
    choiceColumn->addWidget(hide, 0, Qt::AlignRight);
    m_plan = table(u"gridPlan"_s, {tr("Oprava"), tr("Datum"), tr("Evid.č."), tr("Název"), u"PC"_s},
                   m_choice);
    connect(m_plan, &QTableWidget::cellDoubleClicked, this, &TfrmHlaseniPanel2::btnOKClick);
    choiceColumn->addWidget(m_plan, 1);
    auto *ok = new QPushButton(tr("zapsat opravu"), m_choice);
    ok->setObjectName(u"btnOK"_s);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfrmHlaseniPanel2::btnOKClick);
    choiceColumn->addWidget(ok);
    m_choice->resize(480, 220);
    m_choice->hide();

    // The opening may already settle on a worker, so showWorker() comes after it and draws
    // whatever identity it left.
    core::data::runShowingErrors(&context.prompt, [this] { m_identity.atOpening(); });
    showWorker();
}

// The lists beside the panel go with it, unless the register took them first.
TfrmHlaseniPanel2::~TfrmHlaseniPanel2()
{
    // Both members are QPointers, which turn null once the register has destroyed the widgets, and
    // deleting null does nothing. The plan table needs no line here, as it is a child of m_choice.
    delete m_workers.data();
    delete m_choice.data();
}

// The panel has to move first, since the lists are placed from its new x(). In a register 1200
// wide the panel stands at 1200 - 392 - 12 = 796 and both lists at 796 - 480 - 4 = 312. In one 800
// wide the panel is at 396 and the lists would start at -88, so qMax holds them at 0 and they
// overlap the panel.
void TfrmHlaseniPanel2::placeAtCorner()
{
    move(m_form.width() - width() - 12, 0);
    m_choice->move(qMax(0, x() - m_choice->width() - 4), 0);
    m_workers->setGeometry(qMax(0, x() - 480 - 4), 0, 480, 260);
}

void TfrmHlaseniPanel2::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    m_controls->readyReader();
}

void TfrmHlaseniPanel2::showWorker()
{
    m_controls->showWorker(m_identity);
    // Identification is needed in either case. A logged user who is identified without a card and
    // lacks the right gets a disabled button, and the same person gets it enabled after showing a
    // card.
    m_edit->setEnabled(m_identity.identified() && (m_byCard || m_editWithoutCard));
}

void TfrmHlaseniPanel2::MemoSnimacHlaseniKeyUp()
{
    const QString text = m_controls->reader()->text();
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        // identify() returns the text of a refusal, or nothing when it accepts. Blank input that
        // is not refused is no card, so it leaves m_byCard as it was.
        if (const std::optional<QString> refused = m_identity.identify(text))
            context.prompt.message(*refused, core::Prompt::Icon::None);
        else if (!text.trimmed().isEmpty())
            m_byCard = true;
    });
    // Done after a refusal as well, so the controls match the identity and the reader is ready for
    // the next card.
    showWorker();
    m_controls->readyReader();
}

void TfrmHlaseniPanel2::btnRFIDClick()
{
    if (!KontrolaUlozeniHlaseni())
        return;
    m_identity.logOff();
    showWorker();
    m_controls->readyReader();
}

// A reference to the dataset kept in the TDMdiag module, so the panel follows whichever record is
// current there and stores no report number of its own.
core::data::TableDataset &TfrmHlaseniPanel2::reports() const
{
    return m_form.appContext().modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

// Zero stands for no report, when the dataset is closed or empty. The callers test for a number
// above zero before they do any work.
qint64 TfrmHlaseniPanel2::currentReport() const
{
    const core::data::TableDataset &reports = this->reports();
    return reports.isActive() && !reports.isEmpty() ? reports[u"PorHlas"_s].asLargeInt() : 0;
}

bool TfrmHlaseniPanel2::KontrolaUlozeniHlaseni()
{
    if (!reports().isEditing())
        return true;
    m_form.appContext().prompt.message(panel::ReportWorkPanel::unsavedReportText(),
                                       core::Prompt::Icon::Information);
    return false;
}

// The guard clears the mark and turns painting on again even when the action throws. The refresh
// comes before the guard fires, so the list is reloaded while still frozen and the mark is still
// set. An action that throws skips the refresh.
void TfrmHlaseniPanel2::running(const std::function<void()> &action)
{
    bool &mark = m_form.shell().state.PanelHlasBezi;
    QWidget *list = m_form.SMDBGrid8();
    list->setUpdatesEnabled(false);
    mark = true;
    const auto after = qScopeGuard([&] {
        mark = false;
        list->setUpdatesEnabled(true);
    });
    action();
    m_form.refreshFromTimer();
}

void TfrmHlaseniPanel2::btnZacatekPraceClick()
{
    const qint64 report = currentReport();
    if (!KontrolaUlozeniHlaseni() || report <= 0)
        return;
    panel::ReportWorkPanel::Started started;
    // The result is carried out of the action through the captured variable, because running()
    // itself returns nothing.
    running([&] { started = m_logic.start(report, m_identity); });
    showWorker();
    // An empty choice means there is nothing to pick, and the list of planned repairs stays
    // closed.
    if (!started.choice.empty())
        showChoice(started.choice);
}

void TfrmHlaseniPanel2::showChoice(const std::vector<panel::PlannedRepair> &planned)
{
    // Row n of the table stands for element n of m_planned, which is how btnOKClick() finds the
    // chosen repair. Sorting the table or changing one without the other would record the wrong
    // repair.
    m_planned = planned;
    m_plan->setRowCount(int(planned.size()));
    for (int row = 0; row < int(planned.size()); ++row) {
        const panel::PlannedRepair &p = planned[size_t(row)];
        setRow(*m_plan, row,
               {p.kind, core::data::formatDate(p.date.date()), p.machine, p.machineName,
                QString::number(p.pc)},
               row);
    }
    // Makes the first row current, so the confirming button works without a click in the table.
    m_plan->selectRow(0);
    placeAtCorner();
    m_choice->show();
    m_choice->raise();
    m_plan->setFocus();
}

void TfrmHlaseniPanel2::btnOKClick()
{
    // Serves the button and the double click alike. currentRow() is -1 when no row is current, and
    // the upper bound keeps the index inside m_planned.
    const int row = m_plan->currentRow();
    const qint64 report = currentReport();
    if (row < 0 || row >= int(m_planned.size()) || report <= 0)
        return;
    m_choice->hide();
    const panel::PlannedRepair chosen = m_planned[size_t(row)];
    running([&] { m_logic.recordPlanned(report, chosen, m_identity); });
    showWorker();
}

void TfrmHlaseniPanel2::Label3Click()
{
    m_choice->hide();
}

void TfrmHlaseniPanel2::btnPreruseniPraceClick()
{
    const qint64 report = currentReport();
    if (!KontrolaUlozeniHlaseni() || report <= 0)
        return;
    // Only the worker's number is passed, so the identity cannot change here and showWorker() is
    // not needed.
    running([&] { m_logic.interrupt(report, m_identity.worker()); });
}

void TfrmHlaseniPanel2::btnKonecPraceClick()
{
    const qint64 report = currentReport();
    if (!KontrolaUlozeniHlaseni() || report <= 0)
        return;
    using Outcome = panel::ReportWorkPanel::Outcome;
    // Stopped is the starting value because it opens nothing.
    Outcome outcome = Outcome::Stopped;
    running([&] { outcome = m_logic.end(report, m_identity.worker()); });
    using Tabs = maintenance::performed::MaintenanceTabs;
    // Only outcomes that leave something to fill in open the repair: a wanted note or missing
    // fields on the main page, material and tasks on their own pages. This comes after running(),
    // when the list is live again.
    switch (outcome) {
    case Outcome::NoteWanted:
    case Outcome::FieldsMissing: openRepair(Tabs::Main); break;
    case Outcome::MaterialWanted: openRepair(Tabs::Material); break;
    case Outcome::TasksMissing: openRepair(Tabs::Tasks); break;
    case Outcome::Finished:
    case Outcome::OwnRowClosed:
    case Outcome::Stopped: break;
    }
}

void TfrmHlaseniPanel2::openRepair(const QString &page)
{
    const std::optional<maintenance::workpanel::RecordKey> repair =
        m_logic.repair().unfinishedRepair(currentReport());
    if (!repair) {
        m_form.appContext().prompt.message(panel::ReportWorkPanel::noRepairText(currentReport()),
                                           core::Prompt::Icon::Information);
        return;
    }
    // The record is opened first and the page chosen second. The jump is made only where the
    // maintenance screen is registered, otherwise the page is left alone.
    m_form.navigation().openRecord(repair->values());
    const QString maintenanceScreen = u"TfrmUdrzby"_s;
    if (m_form.shell().screens.contains(maintenanceScreen))
        m_form.shell().screens.jump(maintenanceScreen,
                                    core::Jump{.tab = page, .reach = core::Jump::Reach::Made});
}

void TfrmHlaseniPanel2::btnEditaceOpravyClick()
{
    if (!KontrolaUlozeniHlaseni())
        return;
    openRepair(maintenance::performed::MaintenanceTabs::Main);
}

void TfrmHlaseniPanel2::NaplnPrac()
{
    core::db::Connection &db = m_form.appContext().connection;
    // Work with a start time but no end time counts as still running. The left joins keep such a
    // row even when its worker or maintenance record is not found, and the cells concerned are
    // then blank.
    QSqlQuery rows = db.exec(
        u"SELECT u.PorHlas, a.IDstroje, p.Prijmeni, p.Jmeno, a.Datum, a.CasOd, a.IDprof, "
        "a.ProfPC FROM UdrzbyPrac a LEFT JOIN Pracovnici p ON p.OsobniCislo = a.OsobniCislo "
        "LEFT JOIN Udrzby u ON u.EvidCisloStroje = a.IDstroje AND u.DruhUdrzby = a.IDprof AND "
        "u.ProfPC = a.ProfPC WHERE a.CasOd IS NOT NULL AND a.CasDo IS NULL ORDER BY "
        "a.OsobniCislo, a.Datum, a.CasOd"_s);
    m_workers->setRowCount(0);
    while (rows.next()) {
        const int row = m_workers->rowCount();
        m_workers->insertRow(row);
        const qint64 report = rows.value(0).toLongLong();
        // A missing report number reads as 0: the cell is shown empty, while the stored 0 tells
        // GridPracDblClick() that there is nothing to open.
        setRow(*m_workers, row,
               {report > 0 ? QString::number(report) : QString(), rows.value(1).toString(),
                rows.value(2).toString(), rows.value(3).toString(),
                core::data::formatDate(rows.value(4).toDateTime().date()),
                rows.value(5).toTime().toString(u"hh:mm"_s)},
               report);
    }
}

void TfrmHlaseniPanel2::lPracovniciNaOpraveClick()
{
    if (m_workers->isVisible()) {
        m_workers->hide();
        m_workers->setRowCount(0);
        return;
    }
    core::data::runShowingErrors(&m_form.appContext().prompt, [this] { NaplnPrac(); });
    // Placed anew at each opening, because the register may have changed its width since the last
    // one.
    placeAtCorner();
    m_workers->show();
    m_workers->raise();
}

void TfrmHlaseniPanel2::lVykazPraceClick()
{
    // Zero is passed when no worker is identified.
    reporting::printWorkReport(m_form.appContext(),
                               m_identity.identified() ? m_identity.worker() : 0);
}

void TfrmHlaseniPanel2::GridPracDblClick()
{
    const int row = m_workers->currentRow();
    if (row < 0)
        return;
    // Taken from the stored data and not from the shown text. The cell exists in each row, since
    // NaplnPrac() fills a row as soon as it inserts it.
    const qint64 report = m_workers->item(row, 0)->data(Qt::UserRole).toLongLong();
    if (report > 0)
        m_form.showSaved(int(report));
}

} // namespace failures
