#include "jobs/forms/TfrmZakazky.h"

#include "jobs/JobFromReportStart.h"

#include "core/services/forms/WaitCursor.h"
#include "ui/forms/EscapeWatch.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/data/WriteFields.h"
#include "core/data/WalkPace.h"
#include "core/services/DesktopOpener.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "jobs/JobEdits.h"
#include "jobs/JobGridRules.h"
#include "jobs/JobListFilter.h"
#include "jobs/JobMaintenanceEntry.h"
#include "jobs/JobMaterialIssue.h"
#include "jobs/JobNote.h"
#include "jobs/JobRegisterDeclaration.h"
#include "jobs/MassRollUp.h"
#include "jobs/OperationsIntoPlan.h"
#include "jobs/SeriesRights.h"
#include "jobs/SubAssemblyOrder.h"
#include "jobs/WorkReportLinks.h"
#include "jobs/check/JobConsistencyCheck.h"
#include "jobs/check/WeekPlan.h"
#include "jobs/norms/JobsAndNorms.h"
#include "jobs/norms/NormRebuild.h"
#include "jobs/state/JobFinishing.h"
#include "jobs/state/JobStateChange.h"
#include "jobs/forms/JobDocumentsTab.h"
#include "jobs/forms/JobPickers.h"
#include "jobs/forms/MaintenanceNavigation.h"
#include "jobs/forms/MaterialCell.h"
#include "jobs/forms/JobPrints.h"
#include "jobs/forms/TfrmTypyZak.h"
#include "jobs/JobPrintLayouts.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "core/requests/MachinePickerRequest.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/ProgressPanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/CaptionMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/RegisterFind.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

using ui::kit::ListColumn;
using Button = ui::forms::DatasetNavigator::Button;

// The declaration with the list's filter: the user's text joined to the
// series the user may see, which hold also where an administrator drops his
// filter.
ui::kit::RegisterDeclaration declaration(core::AppContext &context)
{
    core::modules::TDMzak &jobs = ui::forms::dataModules(context).get<core::modules::TDMzak>();
    ui::kit::RegisterDeclaration d = jobRegisterDeclaration(jobs);
    core::ShellValues &values = context.shellValues;
    d.list.filter.recordFilter = [&jobs, &values](const QString &user) {
        jobs.fftZakH.setFilterText(jobListFilter(values.FiltrZakH, user));
        jobs.fftZakH.setFiltered(true);
    };
    return d;
}

const std::vector<ListColumn> rowColumns{
    {u"CisZak"_s, nullptr, 6},
    {u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poř."), 4},
    {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.výkresu"), 16},
    {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin celkem"), 8},
    {u"RealHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin celkem"), 8},
    {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Počet ks"), 8},
    {u"SumKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Celkem Kč"), 10},
    {u"PuvTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pův.termín"), 10},
    {u"calcDenPuv"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Den"), 3},
    {u"AktTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Akt.termín"), 10},
    {u"calcDenAkt"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Den"), 3},
    {u"NazevR"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název"), 20},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poznámka"), 16},
    {u"DatKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Datum ukončení"), 10},
    {u"JePruvodka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "JePrůvodka?"), 6},
    {u"Material"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Materiál"), 16},
    {u"Typ"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Typ podsestavy"), 14},
    {u"Partner"_s, nullptr, 6},
    {u"NazevPLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název partnera"), 20},
    {u"RozbTyp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rozb.typ"), 7},
    {u"RozbTypLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "RozbTyp název"), 20},
    {u"RelPredstih"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rel.předstih(dny)"), 6},
    {u"SumKcMat"_s, nullptr, 10},
    {u"SumKcKoop"_s, nullptr, 10},
    {u"Zadavatel"_s, nullptr, 16},
    {u"CisObj"_s, nullptr, 8},
    {u"SumKcVyk"_s, nullptr, 10},
    {u"Zmetky"_s, nullptr, 6},
    {u"RealPocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut. počet ks"), 8},
};

const std::vector<ListColumn> operationColumns{
    {u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poř."), 4},
    {u"TypOp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Operace"), 7},
    {u"NazevOp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název"), 20},
    {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin/ks"), 8},
    {u"PlanHodinSumCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin celkem"), 8},
    {u"RealHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin celkem"), 8},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pozn."), 16},
    {u"JeKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Ukončena?"), 6},
    {u"IDprof"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Druh údržby"), 16},
    {u"JeSpotrMat"_s, nullptr, 6},
    {u"RelPredstih"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rel.předstih(dny)"), 6},
    {u"AktTerminCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Akt.termín"), 10},
    {u"PlanHodinMin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin(min)/ks"), 6},
    {u"JePlan"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "V plánu?"), 6},
    {u"JeUdrzba"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Prov.údržba?"), 6},
};

const std::vector<ListColumn> reportColumns{
    {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Osobní č."), 8},
    {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Příjmení"), 14},
    {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Jméno"), 12},
    {u"Datum"_s, nullptr, 10},
    {u"Hodin"_s, nullptr, 6},
    {u"CasStart"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Začátek"), 6},
    {u"CasKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Konec"), 6},
    {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pozn."), 16},
    {u"PlanHodin"_s, nullptr, 6},
    {u"IDstroje"_s, nullptr, 12},
    {u"IDprof"_s, nullptr, 16},
    {u"ProfPC"_s, nullptr, 6},
    {u"JePlan"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "V plánu?"), 6},
    {u"JeUdrzba"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Prov.údržba?"), 6},
    {u"KodProfsCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Profese"), 6},
    {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Počet ks"), 6},
    {u"Zmetky"_s, nullptr, 6},
};

const std::vector<ListColumn> materialColumns{
    {u"KodMat"_s, nullptr, 16},
    {u"NazevLookUp"_s, nullptr, 20},
    {u"Mnozstvi"_s, nullptr, 8},
    {u"JednotkaLookUp"_s, nullptr, 6},
    {u"Jakost"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Jakost"), 4},
    {u"Rozmer"_s, nullptr, 8},
    {u"Kc"_s, nullptr, 10},
    {u"CenaLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "CenaMJLookUp"), 10},
    {u"JeKon"_s, nullptr, 6},
    {u"Datkon"_s, nullptr, 10},
    {u"JePlan"_s, nullptr, 6},
    {u"JeVydejka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Výdejka"), 6},
};

// Finished jobs, operations and material rows: black on lime.
const QColor finishedBackground(0, 255, 0);

} // namespace

TfrmZakazky::TfrmZakazky(core::AppContext &context, const core::ScreenRegistry &screens,
                         NormCopy &normCopy, core::services::DesktopOpener &opener,
                         shell::ProgressPanel *progress, bool fromMenu, QWidget *owner)
    : RegisterWindow(declaration(context), context, owner)
    , m_screens(screens)
    , m_normCopy(normCopy)
    , m_progress(progress)
{
    setWindowTitle(tr("Zakázky"));
    setMinimumSize(925, 704);
    core::modules::TDMzak &jobs = dm();
    m_gridRules = std::make_unique<JobGridRules>(jobs);
    openData();
    repairWorkReportLinks();
    applyFilterRights();

    m_pickers = new JobPickers(context, screens, this);
    splitBelowTabs(buildLowerGrids());
    buildDetail();
    buildList();
    buildOnFirstShow(JobTabs::Note, [this](QWidget &on) { buildNote(on); });
    buildOnFirstShow(JobTabs::Documents, [this, &context, &opener](QWidget &on) {
        m_documents = new JobDocumentsTab(context, opener, &on);
        on.layout()->addWidget(m_documents);
    });

    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *close = new QPushButton(tr("Zavřít"), bar);
    close->setObjectName(u"btnZavrit"_s);
    row->addWidget(close);
    row->addStretch();
    layout()->addWidget(bar);
    connect(close, &QPushButton::clicked, this, &TfrmZakazky::reject);
    auto *rebuild = new QPushButton(tr("Přepočet norem"), bar);
    rebuild->setObjectName(u"LMDButton2"_s);
    row->addWidget(rebuild);
    connect(rebuild, &QPushButton::clicked, this, &TfrmZakazky::rebuildNorms);
    row->addWidget(buildPrintButton(bar));
    auto *defaultPlan = new QPushButton(tr("Default plán"), bar);
    defaultPlan->setObjectName(u"btnDefaultPlan"_s);
    defaultPlan->setToolTip(tr("Operace s přednastaveným pracovníkem do plánu"));
    row->addWidget(defaultPlan);
    connect(defaultPlan, &QPushButton::clicked, this, &TfrmZakazky::addDefaultWorkReport);
    auto *writeOff = new QPushButton(tr("Zapsat údržbu"), bar);
    writeOff->setObjectName(u"btnZapsat"_s);
    writeOff->setToolTip(tr("Zápis provedené údržby"));
    row->addWidget(writeOff);
    connect(writeOff, &QPushButton::clicked, this, [this] {
        core::data::runShowingErrors(&this->context().prompt, [this] {
            JobMaintenanceEntry(dm(), this->context().prompt, m_screens).forWorkReport();
        });
    });
    setPicker(true, fromMenu);
    chooseWeekPlanFile = [this] {
        return QFileDialog::getSaveFileName(
            this, QString(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(u"WeekPlan.xlsx"_s),
            tr("Excel soubory (*.xlsx)"));
    };
    openWeekPlan = [this, &opener](const QString &path) {
        if (opener.openFile(path) != core::services::DesktopOpener::Result::Opened)
            this->context().prompt.error(tr("Chyba! K souboru není přiřazena aplikace."));
    };
    applyOverrides(u"frmZakazky"_s, u"feZakazky"_s);
    new ui::forms::VisibilityDesignerMenu(*this, context, u"frmZakazky"_s);
    m_designer =
        new ui::forms::ScreenDesigner(*this, context,
                                      {.formName = u"frmZakazky"_s,
                                       .switchField = u"feZakazky"_s,
                                       .listPage = JobTabs::List,
                                       .list = m_list,
                                       .administrator = [this] { return isAdministrator(); }});
    auto *designerItem = new QAction(tr("Form editor"), m_list);
    designerItem->setObjectName(u"Formeditor1"_s);
    m_list->addAction(designerItem);
    connect(designerItem, &QAction::triggered, m_designer, &ui::forms::ScreenDesigner::start);
    (new ui::forms::CaptionMenu(*this))->addFormCaptionEditor(context, u"frmZakazky"_s, [this] {
        return isAdministrator();
    });

    m_pluggedBefore = jobs.noteView();
    jobs.setNoteView(this);
    // The module's rules write the partner fields back (the date from the
    // lead, the time from the hours): a write of ours does not start again.
    const auto once = [this](void (JobGridRules::*rule)()) {
        return [this, rule](core::data::Field &) {
            if (m_writingPartner)
                return;
            const QScopedValueRollback<bool> writing(m_writingPartner, true);
            (m_gridRules.get()->*rule)();
        };
    };
    m_subscriptions.push_back(
        jobs.fftZakR[u"AktTermin"_s].onChange.attach(once(&JobGridRules::rowDueDateChanged)));
    m_subscriptions.push_back(jobs.fftZakOp[u"PlanHodinMin"_s].onChange.attach(
        once(&JobGridRules::operationTimeChanged)));
    // From the menu the user's input filter of the list applies.
    RegisterWindow::opened(core::ScreenCall{owner, {}, fromMenu});
    core::data::runShowingErrors(&context.prompt, [&jobs] { jobs.fftZakH.last(); });
    showTab(JobTabs::Detail);
}

TfrmZakazky::~TfrmZakazky()
{
    core::modules::TDMzak &jobs = dm();
    m_subscriptions.clear();
    if (jobs.noteView() == this)
        jobs.setNoteView(m_pluggedBefore);
    // The grids leave the shared cursors before the filter goes.
    releaseWidgets();
    try {
        // The list's own filter goes; the base filter's text stays for the next opening.
        jobs.fftZakH.setRequiredCondition(nullptr);
        jobs.fftZakH.setFiltered(false);
        if (jobs.fftDokumentyZak.isActive())
            jobs.fftDokumentyZak.close();
    } catch (const std::exception &) {
        // The jobs are read again by their next user.
    }
}

QPlainTextEdit *TfrmZakazky::noteInput()
{
    page(JobTabs::Note);
    return m_noteInput;
}

JobDocumentsTab *TfrmZakazky::documentsTab()
{
    page(JobTabs::Documents);
    return m_documents;
}

core::modules::TDMzak &TfrmZakazky::dm() const
{
    return ui::forms::dataModules(context()).get<core::modules::TDMzak>();
}

void TfrmZakazky::openData()
{
    core::modules::TDMzak &jobs = dm();
    core::data::runShowingErrors(&context().prompt, [&jobs] {
        for (core::data::TableDataset *dataset :
             {&jobs.fftZakH, &jobs.fftZakR, &jobs.fftZakOp, &jobs.fftZakVyk, &jobs.nxZakMat,
              &jobs.nxCisStavZak, &jobs.fftDokumentyZak})
            dataset->isActive() ? dataset->refresh() : dataset->open();
    });
}

void TfrmZakazky::repairWorkReportLinks()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        const QStringList filled = WorkReportLinks(context().connection).repair();
        if (filled.isEmpty())
            return;
        dm().fftZakVyk.refresh();
        if (core::log::VypisLog *log = context().modules->context().listing) {
            for (const QString &line : filled)
                log->append(line);
            log->showModal();
        }
    });
}

void TfrmZakazky::applyFilterRights()
{
    core::modules::TDMzak &jobs = dm();
    const int user = ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode();
    m_rights = std::make_shared<SeriesRights>(context().connection, user);
    core::data::runShowingErrors(&context().prompt, [&] {
        if (jobs.fftZakH.isEditing())
            jobs.fftZakH.cancel();
        jobs.fftZakH.setRequiredCondition(m_rights);
        jobs.fftZakH.setFiltered(true);
    });
}

void TfrmZakazky::buildDetail()
{
    QWidget *page = this->page(JobTabs::Detail);
    core::data::TableDataset &jobs = dm().fftZakH;
    auto *navigator = new ui::forms::DatasetNavigator(jobs, context().prompt, page);
    navigator->setObjectName(u"DBNavigator1"_s);
    page->layout()->addWidget(navigator);
    connect(navigator->button(Button::Refresh), &QToolButton::pressed, this,
            &TfrmZakazky::rollUpJob);

    QWidget *group = detailGroup(0);
    auto *buttons = new QWidget(group);
    auto *norms = new QHBoxLayout(buttons);
    norms->setContentsMargins(0, 0, 0, 0);
    auto *norm = new QPushButton(tr("Norma…"), buttons);
    norm->setObjectName(u"RxDBComboEdit2"_s);
    auto *save = new QPushButton(tr("Uložit zakázku jako normu"), buttons);
    save->setObjectName(u"LMDButton1"_s);
    auto *machine = new QPushButton(tr("Stroj…"), buttons);
    machine->setObjectName(u"RxDBComboEdit3"_s);
    machine->setEnabled(m_screens.contains(core::requests::machinePickerName));
    norms->addWidget(norm);
    norms->addWidget(save);
    norms->addWidget(machine);
    auto *report = new QPushButton(tr("Hlášení…"), buttons);
    report->setObjectName(u"RxDBComboEdit1"_s);
    report->setEnabled(m_screens.contains(u"TfrmHlaseniVyber"_s));
    norms->addWidget(report);
    connect(report, &QPushButton::clicked, this, [this] {
        ui::forms::FieldEditor::commitFocused();
        m_pickers->pickReport();
    });
    for (const auto &[which, name, caption] :
         {std::tuple{1, u"RxDBComboEdit17"_s, tr("Rozb.typ1…")},
          std::tuple{2, u"RxDBComboEdit18"_s, tr("Rozb.typ2…")}}) {
        auto *analysis = new QPushButton(caption, buttons);
        analysis->setObjectName(name);
        analysis->setEnabled(m_screens.contains(u"TfrmRozbTypZak"_s));
        norms->addWidget(analysis);
        connect(analysis, &QPushButton::clicked, this, [this, type = which] {
            ui::forms::FieldEditor::commitFocused();
            m_pickers->pickJobAnalysisType(type);
        });
    }
    connect(machine, &QPushButton::clicked, this, &TfrmZakazky::chooseMachine);
    group->layout()->addWidget(buttons);
    connect(norm, &QPushButton::clicked, this, &TfrmZakazky::chooseNorm);
    connect(save, &QPushButton::clicked, this, &TfrmZakazky::saveAsNorm);

    if (ui::forms::FieldEditor *finished = detailEditor(u"JeKon"_s)) {
        finished->setObjectName(u"DBCheckBox1"_s);
        m_finishedBox = finished->editor();
        m_finishedBox->installEventFilter(this);
    }
    if (ui::forms::FieldEditor *toPlan = detailEditor(u"JeDoPlanu"_s)) {
        toPlan->setObjectName(u"DBCheckBox2"_s);
        m_toPlanBox = toPlan->editor();
        m_toPlanBox->installEventFilter(this);
    }
    if (ui::forms::FieldEditor *state = detailEditor(u"StavZak"_s)) {
        state->setObjectName(u"DBLookupComboBox1"_s);
        state->setLookup(dm().nxCisStavZak, u"Stav"_s, u"Stav"_s);
        // The editor writes the state first (its connection is older).
        if (auto *combo = qobject_cast<QComboBox *>(state->editor()))
            connect(combo, &QComboBox::activated, this, &TfrmZakazky::stateChosen);
    }
}

void TfrmZakazky::buildList()
{
    m_list = masterGrid();
    colourFinished(*m_list, u"JeKon"_s);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *massRollUp = new QAction(tr("Hromadný přepočet"), m_list);
    massRollUp->setObjectName(u"Hromadnprepoet1"_s);
    m_list->addAction(massRollUp);
    connect(massRollUp, &QAction::triggered, this, [this] { this->massRollUp(); });
    auto *consistency = new QAction(tr("Kontrola konzistence"), m_list);
    consistency->setObjectName(u"Kontrolakonzistence1"_s);
    m_list->addAction(consistency);
    connect(consistency, &QAction::triggered, this, &TfrmZakazky::checkConsistency);
    auto *weekPlan = new QAction(tr("Export WeekPlan.xls"), m_list);
    weekPlan->setObjectName(u"ExportWeekPlanxls1"_s);
    m_list->addAction(weekPlan);
    connect(weekPlan, &QAction::triggered, this, &TfrmZakazky::exportWeekPlan);
    // The installation whose orders carry the job's number.
    if (core::modules::tdm2::installationRule(
            ui::forms::dataModules(context()).get<core::modules::TDM>(), u"JobOrderInstallation"_s)
        && m_screens.contains(u"TfrmObjednavky"_s)) {
        auto *order = new QAction(tr("Objednávka"), m_list);
        order->setObjectName(u"Objednavka"_s);
        m_list->addAction(order);
        connect(order, &QAction::triggered, this, &TfrmZakazky::showJobOrder);
        // The list's double click leads there too, unless it chooses the job.
        connect(m_list, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
            if (!behaviour().list().doubleClickChooses())
                showJobOrder();
        });
    }

    m_finder = locateEdit();
    auto *findKey = new QAction(m_list);
    findKey->setShortcut(QKeySequence::Find);
    findKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_list->addAction(findKey);
    connect(findKey, &QAction::triggered, this, &TfrmZakazky::findInList);
    auto *exportButton = new QPushButton(tr("Export"), listBar());
    exportButton->setObjectName(u"btnExport"_s);
    listBarRow()->addWidget(exportButton);
    connect(exportButton, &QPushButton::clicked, this, &TfrmZakazky::exportList);
}

void TfrmZakazky::buildNote(QWidget &on)
{
    QWidget *page = &on;
    auto *note = new ui::forms::FieldEditor(dm().fftZakH[u"Pozn"_s], context().prompt, page);
    note->setObjectName(u"DBRichEdit1"_s);
    // The note grows by entries only.
    note->setEnabled(false);
    page->layout()->addWidget(note);
    auto *caption = new QLabel(tr("Text pro přidání do poznámky"), page);
    page->layout()->addWidget(caption);
    m_noteInput = new QPlainTextEdit(page);
    m_noteInput->setObjectName(u"Memo1"_s);
    m_noteInput->setMaximumHeight(90);
    page->layout()->addWidget(m_noteInput);
    auto *add = new QPushButton(tr("Přidat do pozn."), page);
    add->setObjectName(u"LMDButton4"_s);
    page->layout()->addWidget(add);
    connect(add, &QPushButton::clicked, this, &TfrmZakazky::appendNote);
}

QWidget *TfrmZakazky::buildLowerGrids()
{
    core::modules::TDMzak &jobs = dm();
    auto *lower = new QWidget(this);
    auto *column = new QVBoxLayout(lower);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QSplitter(Qt::Horizontal, lower);
    m_rows =
        lowerGrid(top, u"SMDBGrid2"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Podsestava"),
                  jobs.fftZakR, rowColumns);
    m_material = lowerGrid(top, u"SMDBGrid5"_s,
                           QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Materiál podsestavy"),
                           jobs.nxZakMat, materialColumns);
    auto *bottom = new QSplitter(Qt::Horizontal, lower);
    bottom->setObjectName(u"cxSplitter2"_s);
    m_operations =
        lowerGrid(bottom, u"SMDBGrid3"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Operace"),
                  jobs.fftZakOp, operationColumns);
    m_reports =
        lowerGrid(bottom, u"SMDBGrid4"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", " Výkazy"),
                  jobs.fftZakVyk, reportColumns);
    if (const int drawing = m_rows->columns().indexOfField(u"CisVykres"_s); drawing >= 0)
        m_rows->columns()[drawing].ellipsisButton = true;
    connect(m_rows, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *column = m_rows->columnAt(position);
            column && column->fieldName.compare(u"CisVykres"_s, Qt::CaseInsensitive) == 0)
            copyFromNorm();
    });
    if (m_screens.contains(u"TfrmObjednavkyNova"_s)) {
        auto *order = new QAction(tr("Vystavení objednávky"), m_rows);
        order->setObjectName(u"Vytvoenobjednvky1"_s);
        m_rows->setContextMenuPolicy(Qt::ActionsContextMenu);
        m_rows->addAction(order);
        connect(order, &QAction::triggered, this, &TfrmZakazky::orderSubAssembly);
    }
    colourFinished(*m_operations, u"JeKon"_s);
    buildOperationPlanCommands();
    buildMaterialIssue();
    colourFinished(*m_material, u"JeKon"_s);
    attachMaterialCell(*m_material, jobs.nxZakMat, context(), m_screens);
    m_pickers->attach(*m_rows, *m_operations, *m_reports);
    column->addWidget(top);
    column->addWidget(bottom);
    return lower;
}

void TfrmZakazky::buildOperationPlanCommands()
{
    // The installation whose jobs plan whole operations.
    if (!core::modules::tdm2::installationRule(
            ui::forms::dataModules(context()).get<core::modules::TDM>(),
            u"EntryJobOperationInstallation"_s))
        return;
    m_operations->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *plan = new QAction(tr("Zaplánovat operaci"), m_operations);
    plan->setObjectName(u"OpDoPlanu"_s);
    m_operations->addAction(plan);
    connect(plan, &QAction::triggered, this, &TfrmZakazky::planOperation);
    auto *planAll = new QAction(tr("Zaplánovat všechny operace"), m_operations);
    planAll->setObjectName(u"OpDoPlanuVse"_s);
    m_operations->addAction(planAll);
    connect(planAll, &QAction::triggered, this, &TfrmZakazky::planAllOperations);
    auto *write = new QAction(tr("Zapsat údržbu"), m_operations);
    write->setObjectName(u"ZapsatUdrzbu"_s);
    m_operations->addAction(write);
    const auto offered = [this, plan, write] {
        core::modules::TDMzak &jobs = dm();
        write->setVisible(
            JobMaintenanceEntry(jobs, context().prompt, m_screens).operationOffered());
        plan->setVisible(!jobs.fftZakOp.isReadOnly()
                         && OperationsIntoPlan(jobs, context().prompt).planOffered());
    };
    core::modules::TDMzak &jobs = dm();
    for (core::data::Dataset *rows : {static_cast<core::data::Dataset *>(&jobs.fftZakOp),
                                      static_cast<core::data::Dataset *>(&jobs.fftZakH)}) {
        connect(rows, &core::data::Dataset::currentChanged, write, offered);
        connect(rows, &core::data::Dataset::stateChanged, write, offered);
        connect(rows, &core::data::Dataset::posted, write, offered);
    }
    offered();
    connect(write, &QAction::triggered, this, [this] {
        core::data::runShowingErrors(&context().prompt, [this] {
            JobMaintenanceEntry(dm(), context().prompt, m_screens).forOperation();
        });
    });
    buildNavigation();
}

void TfrmZakazky::buildNavigation()
{
    using Key = MaintenanceNavigation::Key;
    core::modules::TDMzak &jobs = dm();
    // An operation's plan row is on its own machine, a report's on the job's.
    const auto operationKey = [&jobs] {
        const core::data::TableDataset &o = jobs.fftZakOp;
        return Key{o[u"IDstroje"_s].asString(), o[u"IDprof"_s].asString(), o[u"ProfPC"_s].asInt()};
    };
    const auto reportKey = [&jobs](bool planned) {
        const core::data::TableDataset &r = jobs.fftZakVyk;
        return Key{planned ? jobs.fftZakH[u"EvidCislo"_s].asString() : r[u"IDstroje"_s].asString(),
                   r[u"IDprof"_s].asString(), r[u"ProfPC"_s].asInt()};
    };
    struct Item
    {
        ui::forms::DatasetGrid *grid;
        QString name;
        const char *caption;
        const char *flag;
        std::function<void()> run;
    };
    const std::vector<Item> items{
        {m_operations, u"NavigaceOpPlan"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do plánu karty stroje"), "JePlan",
         [this, operationKey] {
             MaintenanceNavigation(context(), m_screens).toPlan(operationKey());
         }},
        {m_operations, u"NavigaceOpUdrzby"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do provedených údržeb"),
         "JeUdrzba",
         [this, operationKey] {
             MaintenanceNavigation(context(), m_screens).toPerformed(operationKey());
         }},
        {m_reports, u"Doplnu1"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do plánu karty stroje"), "JePlan",
         [this, reportKey] {
             MaintenanceNavigation(context(), m_screens).toPlan(reportKey(true));
         }},
        {m_reports, u"Navigacedoprovedenchdreb1"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Navigace do provedených údržeb"),
         "JeUdrzba",
         [this, reportKey] {
             MaintenanceNavigation(context(), m_screens).toPerformed(reportKey(false));
         }},
    };
    m_reports->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Item &item : items) {
        auto *action = new QAction(
            QCoreApplication::translate("jobs::forms::TfrmZakazky", item.caption), item.grid);
        action->setObjectName(item.name);
        item.grid->addAction(action);
        connect(action, &QAction::triggered, this, [run = item.run] { run(); });
        core::data::Dataset &rows = item.grid->dataset();
        const QString flag = QString::fromLatin1(item.flag);
        const auto follow = [action, &rows, flag] {
            action->setVisible(rows.isActive() && !rows.isEmpty() && rows[flag].asBool());
        };
        connect(&rows, &core::data::Dataset::currentChanged, action, follow);
        connect(&rows, &core::data::Dataset::posted, action, follow);
        follow();
    }
}

void TfrmZakazky::buildMaterialIssue()
{
    core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    if (!core::modules::tdm2::installationRule(main, u"EntryJobOperationInstallation"_s)
        || !m_screens.contains(u"TfrmVydejka"_s))
        return;
    auto *issue = new QAction(tr("Výdejka"), m_material);
    issue->setObjectName(u"Vydejka"_s);
    m_material->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_material->addAction(issue);
    connect(issue, &QAction::triggered, this, &TfrmZakazky::issueMaterial);
    const auto offered = [this, issue] {
        core::data::runShowingErrors(&context().prompt, [this, issue] {
            issue->setEnabled(
                JobMaterialIssue(dm(),
                                 ui::forms::dataModules(context()).get<core::modules::TDMsklad>())
                    .offered());
        });
    };
    core::modules::TDMzak &jobs = dm();
    for (core::data::Dataset *rows : {static_cast<core::data::Dataset *>(&jobs.fftZakR),
                                      static_cast<core::data::Dataset *>(&jobs.nxZakMat),
                                      static_cast<core::data::Dataset *>(&jobs.fftZakH)}) {
        connect(rows, &core::data::Dataset::currentChanged, issue, offered);
        connect(rows, &core::data::Dataset::posted, issue, offered);
    }
    offered();
}

void TfrmZakazky::issueMaterial()
{
    ui::forms::FieldEditor::commitFocused();
    core::modules::TDMsklad &stock =
        ui::forms::dataModules(context()).get<core::modules::TDMsklad>();
    JobMaterialIssue issue(dm(), stock);
    const core::Screen *slip = m_screens.find(u"TfrmVydejka"_s);
    if (!slip || !slip->create || !issue.hasMaterial())
        return;
    // The slip's own gate: stock-taking, closing, the store and whether the
    // user may issue from it; a read-only user writes while the slip is open.
    const core::ScreenCall call{this};
    if (slip->mayOpen && !slip->mayOpen(call))
        return;
    const auto fromJob = stock.issueFromJob();
    std::unique_ptr<QWidget> form(slip->create(call));
    auto *dialog = qobject_cast<QDialog *>(form.get());
    if (!dialog)
        return;
    if (core::data::runShowingErrors(&context().prompt, [&issue] { issue.fillSlip(); }))
        dialog->exec();
    const bool fixed = stock.VydejkaZeZakazkyZafixovana;
    form.reset();
    if (fixed)
        core::data::runShowingErrors(&context().prompt, [&issue] { issue.markIssued(); });
}

void TfrmZakazky::orderSubAssembly()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::DataModules &modules = ui::forms::dataModules(context());
    SubAssemblyOrder order(dm(), modules.get<core::modules::TDMobj>(), context().prompt);
    bool may = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        UlozitZmeny();
        may = order.mayOrder(modules.get<core::modules::TDM>().loggedUserRole());
    });
    // The order register's series choice, refused where the user may not issue.
    if (!may || !m_screens.open(u"TfrmObjednavkyNova"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&order] { order.create(); });
}

void TfrmZakazky::showJobOrder()
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    SubAssemblyOrder orders(dm(), modules.get<core::modules::TDMobj>(), context().prompt);
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!orders.ordersAllowed(modules.get<core::modules::TDM>().loggedUserRole()))
            return;
        const qint64 order = orders.orderOfJob();
        core::Jump toOrder{.key = order};
        if (order == 0 || !m_screens.jump(u"TfrmObjednavky"_s, toOrder) || !toOrder.reached)
            context().prompt.message(tr("Není žádná navigace do objednávek!"));
    });
}

void TfrmZakazky::planOperation()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(
        &context().prompt, [this] { OperationsIntoPlan(dm(), context().prompt).planCurrent(); });
}

void TfrmZakazky::planAllOperations()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt,
                                 [this] { OperationsIntoPlan(dm(), context().prompt).planAll(); });
}

void TfrmZakazky::addDefaultWorkReport()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        OperationsIntoPlan(dm(), context().prompt).addDefaultWorkReport();
    });
}

void TfrmZakazky::toggleToPlan()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        OperationsIntoPlan(dm(), context().prompt).toggleJobToPlan();
    });
    if (ui::forms::FieldEditor *box = detailEditor(u"JeDoPlanu"_s))
        box->refresh();
}

ui::forms::DatasetGrid *TfrmZakazky::lowerGrid(QWidget *parent, const QString &name,
                                               const char *caption, core::data::Dataset &dataset,
                                               const std::vector<ListColumn> &columns)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QCoreApplication::translate("jobs::forms::TfrmZakazky", caption), box);
    layout->addWidget(title);
    auto *grid = new ui::forms::DatasetGrid(dataset, context().prompt, box);
    grid->setObjectName(name);
    grid->setColumns(columns, "jobs::forms::TfrmZakazky");
    layout->addWidget(grid);
    auto *bar = new QWidget(box);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *navigator = new ui::forms::DatasetNavigator(dataset, context().prompt, bar);
    navigator->setObjectName(u"nav"_s + name);
    row->addWidget(navigator);
    auto *count = new QLabel(bar);
    count->setObjectName(u"lblPocet"_s + name);
    row->addWidget(count);
    row->addStretch();
    layout->addWidget(bar);
    const auto counted = [&dataset, count] {
        count->setText(dataset.isActive() ? QString::number(dataset.fetchedCount()) : QString());
    };
    connect(grid->model(), &QAbstractItemModel::modelReset, count, counted);
    connect(grid->model(), &QAbstractItemModel::rowsInserted, count, counted);
    connect(grid->model(), &QAbstractItemModel::rowsRemoved, count, counted);
    counted();
    return grid;
}

void TfrmZakazky::colourFinished(ui::forms::DatasetGrid &grid, const QString &finishedField)
{
    core::data::Dataset &dataset = grid.dataset();
    const int finished = dataset.field(finishedField).index();
    grid.setCellStyle([&dataset, finished](int row, int, int role) -> QVariant {
        if (finished < 0 || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
            return {};
        if (!dataset.valueAt(row, finished).toBool())
            return {};
        return role == Qt::BackgroundRole ? QVariant(finishedBackground)
                                          : QVariant(QColor(Qt::black));
    });
}

QPushButton *TfrmZakazky::buildPrintButton(QWidget *parent)
{
    auto *print = new QPushButton(tr("Tisk"), parent);
    print->setObjectName(u"btnTisk"_s);
    auto *menu = new QMenu(print);
    menu->setObjectName(u"pmTisk"_s);
    const auto item = [this, menu](const QString &name, const QString &caption,
                                   std::function<void(JobPrints &)> run) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, run] {
            JobPrints prints(context(), reporting::printsOf(context()));
            core::data::runShowingErrors(&context().prompt, [&] { run(prints); });
        });
    };
    const QString list = JobPrintLayouts::listKey;
    const QString traveller = JobPrintLayouts::travellerKey;
    item(u"Prvodka1"_s, tr("Průvodka (všechny podsestavy)"),
         [](JobPrints &p) { p.printTraveller(true); });
    item(u"Prvodkavechnypodsestavy1"_s, tr("Průvodka (aktuální podsestava)"),
         [](JobPrints &p) { p.printTraveller(false); });
    item(u"Editacevlastnablony1"_s, tr("Editace vlastní šablony "),
         [traveller](JobPrints &p) { p.editTemplate(traveller); });
    item(u"Nastavitzptpvodnablonu2"_s, tr("Nastavit zpět původní šablonu"),
         [traveller](JobPrints &p) { p.resetTemplate(traveller); });
    menu->addSeparator();
    item(u"Objednvka1"_s, tr("Zakázky"), [this](JobPrints &p) {
        p.printJobList(filter() && filter()->lit() ? filter()->text() : QString());
    });
    item(u"EditacevlastnablonyObjednvky4"_s, tr("Editace vlastní šablony "),
         [list](JobPrints &p) { p.editTemplate(list); });
    item(u"Nastavitzptpvodnablonu1"_s, tr("Nastavit zpět původní šablonu"),
         [list](JobPrints &p) { p.resetTemplate(list); });
    // Pending edits are saved before anything prints.
    connect(menu, &QMenu::aboutToShow, this,
            [this] { core::data::runShowingErrors(&context().prompt, [this] { UlozitZmeny(); }); });
    print->setMenu(menu);
    print->setEnabled(reporting::printsOf(context()));
    return print;
}

void TfrmZakazky::showCheckNote(const QStringList &lines)
{
    if (noteInput())
        m_noteInput->setPlainText(lines.join(u'\n'));
    showTab(JobTabs::Note);
}

void TfrmZakazky::massRollUp(const std::function<bool()> &cancelled)
{
    // Esc stops the run (which lets the events through between jobs).
    const ui::forms::EscapeWatch escape;
    core::services::WaitCursor wait;
    if (m_progress)
        m_progress->ProgressPanelShow();
    core::data::WalkPace pace;
    core::data::runShowingErrors(&context().prompt, [&] {
        MassRollUp(dm(), context().prompt)
            .run(
                [&] {
                    if (pace.due())
                        QCoreApplication::processEvents();
                    return escape.pressed() || (cancelled && cancelled());
                },
                [this](int percent) {
                    if (m_progress)
                        m_progress->setPosition(percent);
                });
    });
    if (m_progress)
        m_progress->ProgressPanelHide();
}

void TfrmZakazky::checkConsistency()
{
    core::log::VypisLog *log = context().modules->context().listing;
    if (!log)
        return;
    JobConsistencyCheck check(context().connection, *log);
    const std::optional<bool> remove = check.ask(context().prompt);
    if (!remove)
        return;
    std::optional<JobConsistencyCheck::Result> result;
    {
        core::services::WaitCursor wait;
        if (m_progress)
            m_progress->ProgressPanelShow();
        core::data::runShowingErrors(&context().prompt, [&] {
            result = check.check(*remove, [this](const QString &stage) {
                if (m_progress)
                    m_progress->setLevel(stage);
            });
            // The job's open cursors lose what was deleted.
            if (result->deleted > 0)
                openData();
        });
        if (m_progress)
            m_progress->ProgressPanelHide();
    }
    if (result)
        check.report(context().prompt, *result);
}

void TfrmZakazky::exportWeekPlan()
{
    const QString path = chooseWeekPlanFile ? chooseWeekPlanFile() : QString();
    if (path.isEmpty())
        return;
    const bool written = core::data::runShowingErrors(&context().prompt, [this, &path] {
        core::services::WaitCursor wait;
        UlozitZmeny();
        core::data::TableDataset &jobs = dm().fftZakH;
        std::optional<QVariantList> listed = jobs.shownValues(u"CisZak"_s);
        if (!listed) {
            // A list decided in memory: its rows as the cursor walks them.
            const core::data::ViewHold hold({&jobs});
            const core::data::Bookmark at = jobs.bookmark();
            listed.emplace();
            for (jobs.first(); !jobs.eof(); jobs.next())
                listed->append(jobs[u"CisZak"_s].value());
            jobs.gotoBookmark(at);
        }
        WeekPlan plan;
        plan.fill(context().connection, *listed);
        plan.write(path);
    });
    if (written && openWeekPlan)
        openWeekPlan(path);
}

void TfrmZakazky::exportList()
{
    core::data::TableDataset &jobs = dm().fftZakH;
    if (!jobs.isActive() || jobs.isEmpty()) {
        context().prompt.message(tr("Žádné zakázky pro export!"));
        return;
    }
    Q_EMIT m_list->exportRequested();
}

void TfrmZakazky::rollUpJob()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        dm().PrepocetDoRadku();
        dm().PrepocetDoHlavicky();
    });
}

void TfrmZakazky::appendNote()
{
    core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    const QString fullName = main.fftUISall.isActive() && !main.fftUISall.eof()
        ? main.fftUISall[u"CELEJMENO"_s].asString()
        : QString();
    core::data::runShowingErrors(&context().prompt, [&] {
        if (JobNote(dm(), context().prompt, main.loggedUserName(), fullName)
                .append(m_noteInput->toPlainText()))
            m_noteInput->clear();
    });
}

void TfrmZakazky::UlozitZmeny()
{
    postJobEdits(dm());
}

bool TfrmZakazky::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || (box != m_finishedBox && box != m_toPlanBox) || !box->isEnabled())
        return RegisterWindow::eventFilter(watched, event);
    const auto toggle = [this, box] {
        if (box == m_finishedBox)
            toggleFinished();
        else
            toggleToPlan();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            toggle();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select)
            return false;
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            toggle();
        return true;
    }
    default: return RegisterWindow::eventFilter(watched, event);
    }
}

void TfrmZakazky::toggleFinished()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt,
                                 [this] { JobFinishing(dm(), context().prompt).toggle(); });
    if (ui::forms::FieldEditor *finished = detailEditor(u"JeKon"_s))
        finished->refresh();
}

void TfrmZakazky::stateChosen()
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    core::modules::TDM &main = modules.get<core::modules::TDM>();
    const QString fullName = main.fftUISall.isActive() && !main.fftUISall.eof()
        ? main.fftUISall[u"CELEJMENO"_s].asString()
        : QString();
    core::data::runShowingErrors(&context().prompt, [&] {
        const QString login = main.loggedUserName();
        const QString line = JobNote(dm(), context().prompt, login, fullName).journalLine();
        if (JobStateChange(dm(), context().prompt, login, line).apply().isEmpty())
            return;
        // The open lists of tools and their movements show the new state.
        if (main.fftStroje.isActive())
            main.fftStroje.refresh();
        core::data::TableDataset &movements = modules.get<core::modules::TDMdiag>().fftPohNastr;
        if (movements.isActive()) {
            movements.refresh();
            movements.last();
        }
    });
}

void TfrmZakazky::chooseNorm()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        JobsAndNorms norms(dm(), context().prompt);
        if (!norms.mayTakeNorm()
            || !m_screens.open(u"TfrmTypyZak"_s, dm().fftZakH[u"TypZak"_s].asString()))
            return;
        norms.takeNorm();
    });
}

void TfrmZakazky::saveAsNorm()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        const QString norm = JobsAndNorms(dm(), context().prompt).saveAsNorm();
        if (!norm.isEmpty())
            m_screens.open(u"TfrmTypyZak"_s, norm);
    });
}

void TfrmZakazky::rebuildNorms()
{
    ui::forms::FieldEditor::commitFocused();
    bool done = false;
    {
        core::services::WaitCursor wait;
        if (m_progress)
            m_progress->ProgressPanelShow();
        core::data::runShowingErrors(&context().prompt, [&] {
            done = NormRebuild(dm(), context().prompt).run([this](int percent) {
                if (m_progress)
                    m_progress->setPosition(percent);
            });
        });
        if (m_progress)
            m_progress->ProgressPanelHide();
    }
    if (done)
        m_screens.open(u"TfrmTypyZak"_s, QString());
}

void TfrmZakazky::chooseMachine()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::TableDataset &job = dm().fftZakH;
    if (!job.isActive() || (job.isEmpty() && !job.isEditing()))
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    request.position = job[u"EvidCislo"_s].asString();
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    const core::data::TableDataset &chosen =
        ui::forms::dataModules(context()).get<core::modules::TDMrep>().fftStrojeAll;
    if (!chosen.isActive() || chosen.isEmpty())
        return;
    const QString machine = chosen[u"EvidCislo"_s].asString();
    core::data::runShowingErrors(&context().prompt, [&job, &machine] {
        core::data::writeFields(job, {{u"EvidCislo"_s, machine}});
    });
}

void TfrmZakazky::copyFromNorm()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&context().prompt, [this] {
        UlozitZmeny();
        m_normCopy.requested = true;
        const bool chosen = m_screens.open(u"TfrmTypyZak"_s);
        m_normCopy.requested = false;
        if (chosen)
            JobsAndNorms(dm(), context().prompt).copyNormRow(m_normCopy.newRow);
    });
}

void TfrmZakazky::accept()
{
    // Enter in the locate field finds; it does not close the register.
    if (m_finder && m_finder->hasFocus())
        return;
    if (!core::data::runShowingErrors(&context().prompt, [this] { UlozitZmeny(); }))
        return;
    RegisterWindow::accept();
    finishFromReport();
}

void TfrmZakazky::reject()
{
    RegisterWindow::reject();
    finishFromReport();
}

void TfrmZakazky::standOnJob(const QString &job)
{
    // "<job>" or "<job>\t<drawing>" of its sub-assembly.
    const QStringList parts = job.split(u'\t');
    bool number = false;
    const qint64 cisZak = parts.first().toLongLong(&number);
    if (!number)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (dm().fftZakH.locate(u"CisZak"_s, {cisZak}) && parts.size() > 1)
            dm().fftZakR.locate(u"CisVykres"_s, {parts.at(1)});
    });
}

void TfrmZakazky::showBeside(QWidget *window)
{
    m_beside = window;
    window->setParent(this, window->windowFlags() | Qt::Tool);
    if (isVisible())
        window->show();
}

void TfrmZakazky::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    // At the register's right edge while it shows.
    if (m_beside) {
        m_beside->move(frameGeometry().topRight());
        m_beside->show();
    }
}

void TfrmZakazky::hideEvent(QHideEvent *event)
{
    if (m_beside)
        m_beside->hide();
    RegisterWindow::hideEvent(event);
}

void TfrmZakazky::startFromFailureReport(std::unique_ptr<JobFromReportStart> start)
{
    m_fromReport = std::move(start);
    showTab(JobTabs::Detail);
    core::data::runShowingErrors(&context().prompt, [this] { m_fromReport->start(); });
}

void TfrmZakazky::finishFromReport()
{
    if (!m_fromReport || isVisible())
        return;
    core::data::runShowingErrors(&context().prompt, [this] { m_fromReport->finish(); });
    m_fromReport.reset();
}

} // namespace jobs::forms
