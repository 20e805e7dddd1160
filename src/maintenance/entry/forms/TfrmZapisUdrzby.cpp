#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/forms/DocumentTools.h"
#include "maintenance/entry/forms/InvoiceLinesPage.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/entry/forms/MaterialTools.h"
#include "maintenance/entry/forms/RequisitionTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "machines/MachineRegisterDeclaration.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "maintenance/forms/MaintenanceRegisterPrints.h"
#include "maintenance/forms/KindTaskPicture.h"
#include "maintenance/forms/ModulePicker.h"
#include "machines/forms/ReportPicker.h"
#include "maintenance/forms/TaskPicker.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "core/modules/TDMLookUp.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryShow.h"
#include "maintenance/entry/EntryTabRights.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/kinds/KindDescription.h"
#include "maintenance/kinds/KindTasks.h"
#include "maintenance/entry/followups/DiagnosticsOffer.h"
#include "maintenance/entry/save/AfterCommit.h"
#include "maintenance/entry/save/ConsumptionExport.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/SaveChecks.h"
#include "core/log/VypisLog.h"
#include "maintenance/entry/followups/PmCardCreation.h"
#include "maintenance/entry/checks/PmCardCheck.h"
#include "maintenance/entry/followups/NewReportDefaults.h"
#include "maintenance/entry/forms/EwoPage.h"
#include "maintenance/entry/forms/PmCardPage.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/FieldEditorSpec.h"
#include "ui/kit/ListColumn.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QLabel>
#include <QScrollBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The people's command that has the personal plan on screen read its rows again.
const QString personalPlanRefresh = QStringLiteral("TfrmOsobniPlanObnovit");

core::data::DataModules &modulesOf(core::AppContext &context)
{
    return ui::forms::dataModules(context);
}

QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

const char *const formContext = "maintenance::entry::TfrmZapisUdrzby";
// The name its overrides are stored under.
const QString designName = QStringLiteral("frmZapisUdrzby");

// The main window, the owner of the program's modal screens.
QWidget *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmMain"_s)
            return window;
    return nullptr;
}

// "Zadejte datum zápisu": the date the records of a bulk batch take; none
// keeps each row's planned date (also when the choice is closed).
std::optional<QDate> askBatchDate(core::AppContext &context)
{
    std::unique_ptr<maintenance::TfrmVyberRok> choice(
        maintenance::TfrmVyberRok::forLoggedUser(context, mainWindow()));
    choice->showDateOfEntry();
    choice->exec();
    const ui::kit::PeriodChoice chosen = choice->choice();
    if (chosen.dateOfEntry == ui::kit::PeriodChoice::KeepDate)
        return std::nullopt;
    return chosen.entryDate({}, context.clock.now().date());
}

// Runs a handler when the editor it watches takes the focus, or once it has
// lost the focus and written what was typed.
class FocusWatch : public QObject
{
public:
    FocusWatch(QObject *owner, QEvent::Type type, std::function<void()> handler)
        : QObject(owner)
        , m_type(type)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            QTimer::singleShot(0, this, m_handler);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

// The columns of a worker grid; the list of all workers names each one's profession.
std::vector<ui::kit::ListColumn> workerColumns(bool withProfession)
{
    std::vector<ui::kit::ListColumn> columns{
        {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Osobní č."),
         10},
        {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Příjmení"),
         20},
        {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Jméno"), 15},
        {u"Datum"_s, nullptr, 0},
        {u"CasOd"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas od"), 0},
        {u"CasDo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas do"), 0},
        {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "ČlovHodin"), 0},
        {u"Minuty"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "<=> Minuty"), 0},
        {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Zod.osoba"), 0},
        {u"Smena"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Směna"), 0},
        {u"JeFix"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Zámek?"), 0},
        {u"TypPrace"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ práce"), 10},
        {u"Pripl"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Příplatek"), 0},
        {u"DPH"_s, nullptr, 0}};
    if (withProfession)
        columns.insert(columns.begin() + 8,
                       {u"ProfsNazevLookUp"_s,
                        QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Profese"), 20});
    return columns;
}

// A button of a tab's row of buttons.
template<typename Form, typename Handler>
QPushButton *addButton(Form *form, QBoxLayout *row, QWidget *page, const QString &name,
                       const QString &caption, Handler handler)
{
    auto *made = new QPushButton(caption, page);
    made->setObjectName(name);
    QObject::connect(made, &QPushButton::clicked, form, handler);
    row->addWidget(made);
    return made;
}

// The minutes cell of a worker row: minutes typed give the hours.
class MinutesDelegate : public ui::forms::FieldDelegate
{
public:
    MinutesDelegate(core::data::Field &minutes, core::Prompt &prompt, QObject *parent)
        : FieldDelegate(ui::kit::FieldEditorSpec::of(minutes), parent)
        , m_rows(minutes.dataset())
        , m_prompt(prompt)
    {
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (!isEdited(editor) || !model->setData(index, editedValue(editor)))
            return;
        core::data::runShowingErrors(&m_prompt,
                                     [this] { WorkerRowEditing::hoursFromMinutes(m_rows); });
    }

private:
    core::data::Dataset &m_rows;
    core::Prompt &m_prompt;
};

// The key released in a field, handed on at once.
class KeyWatch : public QObject
{
public:
    KeyWatch(QObject *owner, std::function<void(int)> handler)
        : QObject(owner)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            m_handler(static_cast<QKeyEvent *>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> m_handler;
};

// A read-only user, whose tables the entry made writable, never writes the
// list a picker shows: it is read-only for as long as the guard lives.
class ListReadOnly
{
public:
    ListReadOnly(core::data::TableDataset &list, bool readOnlyUser)
        : m_list(readOnlyUser && !list.isReadOnly() ? &list : nullptr)
    {
        if (m_list)
            reopen(true);
    }
    ~ListReadOnly()
    {
        // A list that cannot be reopened stays closed; the pick's own error
        // is the one the user sees.
        if (m_list)
            try {
                reopen(false);
            } catch (const std::exception &) {
            }
    }
    ListReadOnly(const ListReadOnly &) = delete;
    ListReadOnly &operator=(const ListReadOnly &) = delete;

private:
    void reopen(bool readOnly)
    {
        const bool open = m_list->isActive();
        m_list->close();
        m_list->setReadOnly(readOnly);
        if (open || readOnly)
            m_list->open();
    }

    core::data::TableDataset *m_list;
};

} // namespace

void TfrmZapisUdrzby::registerScreen(shell::Shell &shell, core::AppContext &context)
{
    // The areas registered after this one fill the steps they own.
    new EntrySteps(context, &shell);
    // A command: the record is set up first, and the form shows only on a
    // record that was; it answers whether one was.
    shell.screens.add({u"TfrmZapisUdrzby"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context](const QString &argument) {
                           core::data::DataModules &modules = modulesOf(context);
                           if (!EntryState::planRowCurrent(modules))
                               return false;
                           std::optional<EntryState> state;
                           if (!core::data::runShowingErrors(&context.prompt, [&] {
                                   state.emplace(EntryState::fromCurrentPlanRow(
                                       modules, EntryFlags::fromArgument(argument)));
                                   EntrySetup setup(modules, context.prompt);
                                   setup.setBatch(&context.shellValues.bulkEntry,
                                                  [&context]() -> std::optional<QDate> {
                                                      return askBatchDate(context);
                                                  });
                                   setup.run(*state);
                               }))
                               return false;
                           static core::services::DesktopServicesOpener opener;
                           TfrmZapisUdrzby form(context, shell, opener, std::move(*state),
                                                mainWindow());
                           form.exec();
                           return true;
                       }});
}

TfrmZapisUdrzby::TfrmZapisUdrzby(core::AppContext &context, shell::Shell &shell,
                                 core::services::DesktopOpener &opener, EntryState state,
                                 QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_shell(shell)
    , m_opener(opener)
    , m_state(std::move(state))
    , m_session(modulesOf(context))
    , m_workerRules(modulesOf(context), context.prompt)
    , m_documents(modulesOf(context), context.prompt, opener)
    , m_times(modulesOf(context), context.prompt)
    , m_repairTypes(modulesOf(context))
    , m_links(modulesOf(context), context.prompt)
    , m_patterns(modulesOf(context), context.prompt, m_workerRules)
    , m_durationFill(modulesOf(context), context.prompt)
    , m_sums(modulesOf(context), context.prompt)
    , m_rowEditing(modulesOf(context))
    , m_reader(modulesOf(context))
    , m_tasks(modulesOf(context))
{
    setObjectName(u"TfrmZapisUdrzby"_s);
    setWindowTitle(tr("Zápis provedené údržby"));
    setMinimumSize(939, 566);
    // The failure-report notice waits while the entry is open.
    if (owner)
        m_reportTimer = owner->findChild<QTimer *>(u"TimerHlas"_s, Qt::FindDirectChildrenOnly);
    if (m_reportTimer && m_reportTimer->isActive()) {
        m_reportTimerWasActive = true;
        m_reportTimer->stop();
    }

    auto *column = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"JvPageControl1"_s);
    m_pages->addTab(buildMainPage(), tr("Hlavní"));
    m_pages->addTab(buildWorkersPage(), tr("Profese/Prac"));
    m_allWorkersTab = m_pages->addTab(buildAllWorkersPage(), tr("Pracovníci"));
    m_pages->addTab(buildListPage(EntryTabs::Material, tr("Materiál"), false), tr("Materiál"));
    m_pages->addTab(buildDocumentsPage(), tr("Dokumenty"));
    m_invoiceLines = new InvoiceLinesPage(context, shell.screens, this);
    m_pages->addTab(m_invoiceLines, tr("Externí faktury"));
    m_tasksTab = m_pages->addTab(buildListPage(EntryTabs::Tasks, tr("Úkony"), true), tr("Úkony"));
    m_ewoPage = new EwoPage(context, m_saneScanner, [this] { return VyberOdpovednehoEWO(); });
    m_pages->setTabVisible(m_pages->addTab(m_ewoPage, tr("EWO")), false);
    m_pmCardPage = new PmCardPage(context);
    const int cardTab = m_pages->addTab(m_pmCardPage, tr("PM karta"));
    m_pages->setTabVisible(
        cardTab,
        m_state.isRepair()
            && core::modules::tdm2::installationRule(modulesOf(context).get<core::modules::TDM>(),
                                                     u"EntryPmCardInstallation"_s));
    connect(m_pmCardPage, &PmCardPage::removed, this, [this] { m_pages->setCurrentIndex(0); });
    m_kindDescription = new QTextEdit(this);
    m_kindDescription->setObjectName(u"PopisStupneUdrzby"_s);
    m_kindDescription->setReadOnly(true);
    m_pages->addTab(m_kindDescription, tr("Popis údržby"));
    setAcceptDrops(true);
    column->addWidget(m_pages, 1);
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmZapisUdrzby::tabChanged);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("Uložit jako provedenou"), this);
    m_ok->setObjectName(u"btnUloz"_s);
    connect(m_ok, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    m_cancel = new QPushButton(tr("Zrušit zápis"), this);
    m_cancel->setObjectName(u"BitBtn4"_s);
    connect(m_cancel, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);

    if (designable())
        ui::overrides::FormCaptionPass(context.connection, context.prompt)
            .SetFormCaptionName(this, designName, true, context.texts.language());
}

bool TfrmZapisUdrzby::designable() const
{
    auto row = m_context.connection.select(u"SELECT FormEditor, feZapisUdrzby FROM Param"_s);
    return row->next() && row->value(0).toBool() && row->value(1).toBool();
}

void TfrmZapisUdrzby::keyPressEvent(QKeyEvent *event)
{
    // Insert on "Hlavní": an administrator edits the form's layout.
    if (event->key() == Qt::Key_Insert && m_pages->currentIndex() == 0
        && modulesOf(m_context).get<core::modules::TDM>().loggedUserIsAdministrator()
        && designable()) {
        resize(minimumSize());
        m_shell.formEditor.SetFilterFormCaption(this, designName);
        return;
    }
    // The PM card scrolls by pages of 100 pixels.
    if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)
        && m_pages->currentWidget() == m_pmCardPage) {
        QScrollBar *bar = m_pmCardPage->verticalScrollBar();
        bar->setValue(bar->value() + (event->key() == Qt::Key_PageDown ? 100 : -100));
        return;
    }
    QDialog::keyPressEvent(event);
}

TfrmZapisUdrzby::~TfrmZapisUdrzby()
{
    if (!m_closed)
        FormClose();
    if (m_reportTimer && m_reportTimerWasActive)
        m_reportTimer->start();
}

QWidget *TfrmZapisUdrzby::buildMainPage()
{
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(EntryTabs::Main);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget(scroll);
    auto *column = new QVBoxLayout(page);
    const std::vector<ui::forms::FieldForm::Entry> fields{
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Stroj")},
        {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název")},
        {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Druh údržby")},
        {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "PC")},
        {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Začátek")},
        {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas začátku")},
        {u"DatKonec"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Konec")},
        {u"Konec"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas konce")},
        {u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Trvání (hod)")},
        {u"TrvaniMin"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Trvání (min)")},
        {u"ReDoba"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Reakční doba")},
        {u"DatZacatekP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Začátek prostoje")},
        {u"ZacatekP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas začátku prostoje")},
        {u"DatKonecP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Konec prostoje")},
        {u"KonecP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas konce prostoje")},
        {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj (hod)")},
        {u"ProstojMin"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj (min)")},
        {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Popis")},
        {u"Poznamka"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Poznámka")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Stav diagnostiky")},
        {u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Int.náklady")},
        {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Mat.náklady")},
        {u"ProstojNaklady"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj náklady")},
    };
    m_recordFields =
        new ui::forms::FieldForm(dm.fftUdrzbyAll, fields, formContext, m_context.prompt, page);
    // The start date's caption, which the start-date check names.
    if (auto *rows = qobject_cast<QFormLayout *>(m_recordFields->layout()))
        if (QWidget *caption = rows->labelForField(m_recordFields->editor(u"Datum"_s)))
            caption->setObjectName(u"Label5"_s);
    column->addWidget(m_recordFields);
    for (const QString &field : {u"DatKonec"_s, u"Zacatek"_s, u"Konec"_s})
        whenLeft(field, [this] { workIntervalLeft(); });
    watchStateEdit();
    for (const QString &field : {u"DatZacatekP"_s, u"DatKonecP"_s, u"ZacatekP"_s, u"KonecP"_s})
        whenLeft(field, [this] { downtimeLeft(); });
    // The other dates follow a changed start date only: passing through the
    // editor leaves a multi-day record's end alone.
    if (ui::forms::FieldEditor *start = m_recordFields->editor(u"Datum"_s)) {
        // A late record of the installation with the overdue lock keeps today.
        if (EntrySetup::overdueLocked(modulesOf(m_context), m_state))
            start->setEnabled(false);
        auto entered = std::make_shared<QVariant>();
        start->editor()->installEventFilter(new FocusWatch(
            start, QEvent::FocusIn, [start, entered] { *entered = start->field().value(); }));
        whenLeft(u"Datum"_s, [this, start, entered] {
            if (start->field().value() != *entered)
                startDateLeft();
        });
    }
    whenLeft(u"TrvaniMin"_s, [this] { minutesLeft(false); });
    whenLeft(u"ProstojMin"_s, [this] { minutesLeft(true); });
    whenLeft(u"Poznamka"_s, [this] { noteLeft(); });
    auto *copyDescription = new QPushButton(tr("zkopírovat popis údržby"), page);
    copyDescription->setObjectName(u"lPrihlUIS"_s);
    copyDescription->setFlat(true);
    connect(copyDescription, &QPushButton::clicked, this, &TfrmZapisUdrzby::lPrihlUISClick);
    column->addWidget(copyDescription);
    // Entering a time takes the save's red mark off the duration and the downtime.
    for (const QString &field : {u"Zacatek"_s, u"Konec"_s, u"ZacatekP"_s, u"KonecP"_s})
        if (ui::forms::FieldEditor *editor = m_recordFields->editor(field))
            editor->editor()->installEventFilter(new FocusWatch(editor, QEvent::FocusIn, [this] {
                for (const QString &marked : {u"Trvani"_s, u"Prostoj"_s})
                    if (ui::forms::FieldEditor *hours = m_recordFields->editor(marked))
                        hours->setPalette(QPalette());
            }));
    column->addWidget(buildDowntimeTools(page));
    column->addWidget(buildRepairTypes(page));
    column->addWidget(buildHeaderLinks(page));
    auto *reportRow = new QHBoxLayout;
    auto *newReport = new QPushButton(tr("Nové hlášení"), page);
    newReport->setObjectName(u"btnNewHlas"_s);
    newReport->setToolTip(tr("Nové hlášení"));
    newReport->setEnabled(registered(u"TfrmHlaseniNove"_s));
    connect(newReport, &QPushButton::clicked, this, &TfrmZapisUdrzby::btnNewHlasClick);
    reportRow->addWidget(newReport);
    m_reportAuthor = new QLabel(page);
    m_reportAuthor->setObjectName(u"KdoFullLookUp"_s);
    reportRow->addWidget(m_reportAuthor, 1);
    column->addLayout(reportRow);
    m_notPerformed = new QCheckBox(tr("Neprovedená?"), page);
    m_notPerformed->setObjectName(u"DBCheckBox1"_s);
    connect(m_notPerformed, &QCheckBox::toggled, this, &TfrmZapisUdrzby::notPerformedToggled);
    column->addWidget(m_notPerformed);
    m_mtbf = new QCheckBox(tr("naplnit do MTBF"), page);
    m_mtbf->setObjectName(u"cbMTBF"_s);
    // The downtime type and the repair type decide; the user does not.
    m_mtbf->setEnabled(false);
    column->addWidget(m_mtbf);
    auto *sap = new QCheckBox(tr("SAP?"), page);
    sap->setObjectName(u"DBCheckBox3"_s);
    sap->setChecked(dm.fftUdrzbyAll.isActive() && !dm.fftUdrzbyAll.isEmpty()
                    && dm.fftUdrzbyAll[u"BoolSAP"_s].asBool());
    connect(sap, &QCheckBox::clicked, this, &TfrmZapisUdrzby::sapClicked);
    column->addWidget(sap);
    auto *me = new QPushButton(tr("Naplnit mne jako pracovníka"), page);
    me->setObjectName(u"btnNaplnitMne"_s);
    connect(me, &QPushButton::clicked, this, [this] { fillMe(true); });
    column->addWidget(me);
    auto *costs = new QPushButton(tr("Přepočet"), page);
    costs->setObjectName(u"btnPrepocet"_s);
    connect(costs, &QPushButton::clicked, this, &TfrmZapisUdrzby::btnPrepocetClick);
    column->addWidget(costs);
    column->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

QWidget *TfrmZapisUdrzby::buildWorkersPage()
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    auto *page = new QWidget(this);
    page->setObjectName(EntryTabs::Workers);
    auto *column = new QVBoxLayout(page);
    m_professions = machines::addResourceList(
        column, page, tr(" Profese"), dm2.fftUdrzbyProfs, u"SMDBGrid3"_s, u"DBNavigator4"_s,
        {{u"KodProfs"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód profese"),
          10},
         {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název"),
          25},
         {u"PocPrac"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Poč.prac."), 0},
         {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "ČlovHodin celkem"),
          0},
         {u"Minuty"_s,
          QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "<=> Minuty celkem"), 0},
         {u"ZodProfese"_s, nullptr, 0}},
        formContext, m_context.prompt);
    m_workers = machines::addResourceList(column, page, tr(" Pracovníci pod profesí"),
                                          dm2.fftUdrzbyPrac, u"SMDBGrid1"_s, u"DBNavigator2"_s,
                                          workerColumns(false), formContext, m_context.prompt);
    // Profession hours up to a day as a time, above as a number.
    if (const int hours = m_professions->columnOf(u"Hodiny"_s); hours >= 0)
        m_professions->setItemDelegateForColumn(
            hours,
            new ui::forms::HoursDelegate(dm2.fftUdrzbyProfs[u"Hodiny"_s], m_context.prompt,
                                         ui::forms::HoursDelegate::Minutes::FollowByRule,
                                         m_professions));
    for (auto [grid, name] :
         {std::pair{m_professions, u"KodProfs"_s}, std::pair{m_workers, u"OsobniCislo"_s}})
        if (const int index = grid->columns().indexOfField(name); index >= 0)
            grid->columns()[index].ellipsisButton = true;
    // A worker is chosen with the picker only.
    if (const int index = m_workers->columns().indexOfField(u"OsobniCislo"_s); index >= 0)
        m_workers->columns()[index].designReadOnly = true;
    m_codeGuard = dm2.fftUdrzbyProfs[u"KodProfs"_s].onValidate.attach(
        [this](core::data::Field &code, const QVariant &value) {
            if (value != code.value() && !m_workerRules.professionCodeEditable())
                throw core::data::Abort();
        });
    connect(m_professions, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &TfrmZapisUdrzby::SMDBGrid3EditButtonClick);
    connect(m_workers, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_workers->columnAt(position))
            SMDBGrid1EditButtonClick(c->fieldName);
    });
    auto *fill = new QPushButton(
        tr("Naplnění délky práce aktuálního pracovníka podle délky trvání údržby"), page);
    fill->setObjectName(u"btnNaplPrac1"_s);
    connect(fill, &QPushButton::clicked, this, &TfrmZapisUdrzby::btnNaplPrac1Click);
    column->addWidget(fill);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption, auto handler) {
        return addButton(this, buttons, page, name, caption, handler);
    };
    button(u"btnNaplnitDleVzoru"_s, tr("Naplnit dle vzoru"), &TfrmZapisUdrzby::fillFromPattern);
    // The pattern editor is a screen of its own, not registered yet.
    button(u"btnNastavitVzor"_s, tr("Nastavit vzor"), &TfrmZapisUdrzby::setPattern)
        ->setEnabled(registered(u"TfrmUdrzbyPracVzor"_s));
    button(u"btnKopieDoProstoje"_s, tr("Kopie do prostoje"),
           &TfrmZapisUdrzby::copyWorkerToDowntime);
    button(u"LMDButton10"_s, tr("Naplnění délky práce všech pracovníků podle délky trvání údržby"),
           [this] { fillByDuration(WorkDurationFill::Rows::AllProfessions); });
    button(u"btnSum1"_s, tr("SUM 1"), [this] { btnSum1Click(); });
    button(u"btnSum2"_s, tr("SUM 2"), &TfrmZapisUdrzby::btnSum2Click)
        ->setToolTip(tr("sumarizace s průnikem intervalů"));
    buttons->addStretch(1);
    column->addLayout(buttons);
    return page;
}

QWidget *TfrmZapisUdrzby::buildAllWorkersPage()
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    auto *page = new QWidget(this);
    page->setObjectName(EntryTabs::AllWorkers);
    auto *column = new QVBoxLayout(page);
    m_allWorkers = machines::addResourceList(column, page, tr(" Pracovníci"), dm2.fftUdrzbyPrac2,
                                             u"SMDBGrid8"_s, u"DBNavigator9"_s, workerColumns(true),
                                             formContext, m_context.prompt);
    if (const int hours = m_allWorkers->columnOf(u"Hodiny"_s); hours >= 0)
        m_allWorkers->setItemDelegateForColumn(
            hours,
            new ui::forms::HoursDelegate(dm2.fftUdrzbyPrac2[u"Hodiny"_s], m_context.prompt,
                                         ui::forms::HoursDelegate::Minutes::FollowByRule,
                                         m_allWorkers));
    if (const int minutes = m_allWorkers->columnOf(u"Minuty"_s); minutes >= 0)
        m_allWorkers->setItemDelegateForColumn(
            minutes,
            new MinutesDelegate(dm2.fftUdrzbyPrac2[u"Minuty"_s], m_context.prompt, m_allWorkers));
    for (const QString &name : {u"OsobniCislo"_s, u"TypPrace"_s, u"Pripl"_s, u"DPH"_s})
        if (const int index = m_allWorkers->columns().indexOfField(name); index >= 0)
            m_allWorkers->columns()[index].ellipsisButton = true;
    // A worker is chosen with the picker only.
    if (const int index = m_allWorkers->columns().indexOfField(u"OsobniCislo"_s); index >= 0)
        m_allWorkers->columns()[index].designReadOnly = true;
    connect(m_allWorkers, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_allWorkers->columnAt(position))
            SMDBGrid8EditButtonClick(c->fieldName);
    });
    // The row's description; a locked row's cannot be changed.
    auto *description =
        new ui::forms::FieldEditor(dm2.fftUdrzbyPrac2[u"Popis"_s], m_context.prompt, page);
    description->setObjectName(u"DBMemo7"_s);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(description->editor()))
        memo->installEventFilter(new FocusWatch(memo, QEvent::FocusIn, [memo, &dm2] {
            core::data::TableDataset &rows = dm2.fftUdrzbyPrac2;
            memo->setReadOnly(rows.isActive() && !rows.isEmpty() && rows[u"JeFix"_s].asBool());
        }));
    column->addWidget(description);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption, auto handler) {
        return addButton(this, buttons, page, name, caption, handler);
    };
    button(u"LMDButton19"_s, tr("Naplnění délky práce všech pracovníků podle délky trvání údržby"),
           [this] { fillByDuration(WorkDurationFill::Rows::EveryWorker); });
    button(u"LMDButton9"_s,
           tr("Naplnění délky práce aktuálního pracovníka podle délky trvání údržby"),
           [this] { fillByDuration(WorkDurationFill::Rows::CurrentRow); });
    button(u"LMDButton13"_s, tr("Naplnit dle vzoru"), &TfrmZapisUdrzby::fillFromPattern);
    button(u"LMDButton15"_s, tr("Kopie do prostoje"), [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] {
            m_times.copyWorkerToDowntime(
                modulesOf(m_context).get<core::modules::TDM2>().fftUdrzbyPrac2);
        });
    });
    auto *hint = new QLabel(tr("zkopírují se datumy a časy do prostoje"), page);
    buttons->addWidget(hint);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return page;
}

QWidget *TfrmZapisUdrzby::buildListPage(const QString &name, const QString &heading, bool tasks)
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    auto *page = new QWidget(this);
    page->setObjectName(name);
    auto *column = new QVBoxLayout(page);
    if (tasks)
        m_taskGrid = machines::addResourceList(
            column, page, heading, dm2.fftUkonyUdrzby, u"SMDBGrid14"_s, u"DBNavigator5"_s,
            {{u"KodUkon"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód"), 10},
             {u"NazevUkon"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Úkon"), 40},
             {u"Format"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Formát"), 8},
             {u"hNum"_s, nullptr, 0},
             {u"hBool"_s, nullptr, 0},
             {u"hDate"_s, nullptr, 0},
             {u"hStr40"_s, nullptr, 20},
             {u"hMemo"_s, nullptr, 20},
             {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Hlášení"), 8},
             {u"FotoCalc"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Foto"), 6},
             {u"RealMin"_s,
              QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Trvání (min)"), 0}},
            formContext, m_context.prompt);
    else
        buildReaderTools(
            column, page,
            machines::addResourceList(
                column, page, heading, dm2.fftUdrzbyMat, u"SMDBGrid4"_s, u"DBNavigator3"_s,
                {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód mat."),
                  15},
                 {u"Mnozstvi"_s,
                  QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Množství"), 0},
                 {u"CenaMJ"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Cena/MJ"),
                  0},
                 {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Modul"),
                  10},
                 {u"DPH"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "DPH"), 5},
                 {u"CisZadanky"_s,
                  QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Žádanka"), 8},
                 {u"Umisteni"_s,
                  QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Umístění"), 10},
                 {u"Dim4"_s, nullptr, 10},
                 {u"PozadMnozstvi"_s,
                  QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Požad.množství"), 0},
                 {u"Sklad"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Sklad"),
                  10}},
                formContext, m_context.prompt));
    if (tasks)
        buildTaskTools(column, page);
    return page;
}

QWidget *TfrmZapisUdrzby::buildDocumentsPage()
{
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    auto *page = new QWidget(this);
    page->setObjectName(EntryTabs::Documents);
    auto *column = new QVBoxLayout(page);
    ui::forms::DatasetGrid *grid = machines::addResourceList(
        column, page, tr("Dokumenty"), dm.nxDokProvUdr, u"RxDBGrid5"_s, u"DBNavigator6"_s,
        {{u"FileName"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Soubor"), 25},
         {u"FilePopis"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Popis"), 40},
         {u"FilePath"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Cesta"), 60}},
        formContext, m_context.prompt);
    auto *open = new QPushButton(tr("Otevřít"), page);
    open->setObjectName(u"btnFileOpen"_s);
    const auto openCurrent = [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_documents.open(); });
    };
    connect(open, &QPushButton::clicked, this, openCurrent);
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, openCurrent);
    auto *line = new QHBoxLayout;
    line->addWidget(open);
    new DocumentTools(m_context, m_documents, *line, page);
    line->addStretch(1);
    column->addLayout(line);
    return page;
}

int TfrmZapisUdrzby::filesDropped(const QStringList &paths)
{
    if (m_pages->currentWidget() != findChild<QWidget *>(EntryTabs::Documents))
        return 0;
    int added = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] { added = m_documents.attach(paths); });
    return added;
}

void TfrmZapisUdrzby::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmZapisUdrzby::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    filesDropped(paths);
    event->acceptProposedAction();
}

void TfrmZapisUdrzby::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    EntryShow show(modulesOf(m_context));
    core::data::runShowingErrors(&m_context.prompt, [&] {
        show.run(m_state, m_context.shellValues.bulkEntry);
        runStep(&EntrySteps::shown);
        core::data::TableDataset &documents =
            modulesOf(m_context).get<core::modules::TDM>().nxDokProvUdr;
        documents.isActive() ? documents.refresh() : documents.open();
    });
    showReportAuthor();
    showMtbf(show.mtbf());
    m_kindDescription->setHtml(kinds::KindDescription::richText(show.kindDescription()));
    if (show.hasTasks())
        m_pages->setTabText(m_tasksTab, m_pages->tabText(m_tasksTab).toUpper());
    applyTabSettings();
    if (m_state.isRequisitionMaterial()) {
        m_pages->setCurrentIndex(m_pages->indexOf(findChild<QWidget *>(EntryTabs::Material)));
        if (auto *requisitions = findChild<RequisitionTools *>())
            requisitions->VystavitZadanku();
    }
    // The bulk quick entry: the shown record saves itself.
    if (m_state.isBulk())
        QTimer::singleShot(100, this, &TfrmZapisUdrzby::UlozitTimer);
}

void TfrmZapisUdrzby::markRefused(const QString &field)
{
    m_pages->setCurrentIndex(0);
    ui::forms::FieldEditor *editor = m_recordFields->editor(field);
    for (ui::forms::FieldEditor *each : m_linkEditors)
        if (!editor && each->field().name().compare(field, Qt::CaseInsensitive) == 0)
            editor = each;
    if (!editor)
        return;
    editor->setFocus();
    QPalette palette = editor->palette();
    if (palette.color(QPalette::Base) == QApplication::palette().color(QPalette::Base)) {
        palette.setColor(QPalette::Base, Qt::red);
        editor->setPalette(palette);
    }
}

void TfrmZapisUdrzby::UlozitTimer()
{
    core::BulkEntryBatch &batch = m_context.shellValues.bulkEntry;
    // Where the installation offers it, the batch's first record may become
    // its pattern: the user completes it by hand and saves it.
    if (batch.passed == 0 && m_state.flags().bulkMarker == u"A"_s && !batch.pattern
        && core::modules::tdm2::installationRule(modulesOf(m_context).get<core::modules::TDM>(),
                                                 u"EntryBulkPatternInstallation"_s)
        && m_context.prompt.confirm(tr("Chcete vyplnit zápis 1.hromadné údržby a použít ho jako "
                                       "vzor pro další zápisy?"))) {
        const core::data::TableDataset &record =
            modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll;
        batch.patternMachine = record[u"EvidCisloStroje"_s].asString();
        batch.patternKind = record[u"DruhUdrzby"_s].asString();
        batch.patternPc = record[u"ProfPC"_s].asInt();
        batch.pattern = true;
        ++batch.passed;
        return;
    }
    ++batch.passed;
    BitBtn5Click();
}

bool TfrmZapisUdrzby::BitBtn5Click()
{
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    bool saved = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (core::data::TableDataset *rows :
             {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyMat, &dm2.fftUkonyUdrzby})
            if (rows->isEditing())
                rows->post();
        SaveChecks checks(modules, m_context.prompt, m_state);
        checks.setOpenPage(m_pages->currentWidget()->objectName());
        checks.setStartCaption(startCaption());
        checks.setWorkerSums([this] { btnSum1Click(false); });
        checks.setApprovedReports([this](const QString &machine) {
            if (registered(u"TfrmHlaseniSchvalena"_s))
                m_shell.screens.open(u"TfrmHlaseniSchvalena"_s, machine);
        });
        if (!checks.run()) {
            if (QWidget *page =
                    checks.page().isEmpty() ? nullptr : findChild<QWidget *>(checks.page())) {
                m_pages->setTabVisible(m_pages->indexOf(page), true);
                m_pages->setCurrentWidget(page);
            }
            if (!checks.focusField().isEmpty())
                markRefused(checks.focusField());
            return;
        }
        EntrySave save(modules, m_context.prompt, &m_shell.planRecalculation);
        save.setSapIssue([this]() -> std::optional<QString> {
            m_context.shellValues.SklDoklSAP.clear();
            if (!m_shell.screens.open(u"TfrmSAPvydejka"_s))
                return std::nullopt;
            return m_context.shellValues.SklDoklSAP;
        });
        if (m_saveStepHook)
            save.setStepHook([this](EntrySave::Step step) { m_saveStepHook(step); });
        if (!save.run(m_state))
            return;
        saved = true;
        m_ok->setEnabled(false);
        AfterCommit::Hooks hooks;
        hooks.exportConsumption = [this, &modules] {
            ConsumptionExport(modules, m_context.prompt, m_opener, [this](const QString &name) {
                return QFileDialog::getSaveFileName(this, tr("Export spotřeby"), name,
                                                    tr("Excel soubory (*.xlsx)"));
            }).ExportSpotrebyXls();
        };
        hooks.moveTool = ownedStep(&EntrySteps::moveTool);
        hooks.offerPreventive = [this, &modules, &dm] {
            core::data::TableDataset &record = dm.fftUdrzbyAll;
            const auto family = DiagnosticsOffer::familyOf(record[u"JeUNNSLookUp"_s].asBool(),
                                                           record[u"JeBUNLookUp"_s].asBool());
            if (!family)
                return;
            const QVariantList repair{record[u"EvidCisloStroje"_s].value(),
                                      record[u"DruhUdrzby"_s].value(), record[u"ProfPC"_s].value()};
            if (!DiagnosticsOffer(modules, m_context.prompt).offer(*family))
                return;
            // The repair stays the current record.
            record.refresh();
            record.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, repair);
        };
        hooks.print = [this] {
            if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
                MaintenanceRegisterPrints(m_context, *prints)
                    .print(MaintenanceRegisterPrints::Print::Record, false);
        };
        // The machine register shows the new record among the performed ones.
        hooks.returnToLists = [this, &dm] {
            const QVariantList key{dm.fftUdrzbyAll[u"DruhUdrzby"_s].value(),
                                   dm.fftUdrzbyAll[u"ProfPC"_s].value()};
            if (!m_shell.screens.jump(
                    machines::machineRegisterName,
                    {.tab = machines::MachineTabs::Performed, .reach = core::Jump::Reach::Shown}))
                return;
            core::data::TableDataset &performed = dm.fftUdrzby;
            performed.isActive() ? performed.refresh() : performed.open();
            performed.locate(u"DruhUdrzby;ProfPC"_s, key);
        };
        addPostings(hooks);
        AfterCommit(modules, m_context.prompt, m_state, std::move(hooks))
            .run(m_mtbf->isChecked(), save.seriesResult().notes, save.seriesResult().log);
        for (core::data::TableDataset *rows : {&dm.fftPlanDetail, &dm.fftPlan, &dm.fftStroje})
            if (rows->isActive())
                rows->refresh();
    });
    if (saved)
        accept();
    return saved;
}

void TfrmZapisUdrzby::applyTabSettings()
{
    const QString setting = EntryTabRights::read(
        m_context.connection, modulesOf(m_context).get<core::modules::TDM>().loggedUserCode());
    if (setting.isEmpty())
        return;
    for (const auto &[name, position] : EntryTabRights::tabs()) {
        const int index = m_pages->indexOf(findChild<QWidget *>(name));
        if (index < 0)
            continue;
        const TabLook look = EntryTabRights::look(setting, position);
        m_pages->setTabVisible(index, look != TabLook::Hidden);
        m_pages->setTabEnabled(index, look == TabLook::Enabled);
        m_pages->tabBar()->setTabTextColor(
            index, look == TabLook::DisabledHighlighted ? QColor(Qt::red) : QColor());
    }
}

void TfrmZapisUdrzby::notPerformedToggled(bool on)
{
    if (!on)
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { NotPerformed::run(modulesOf(m_context)); });
}

void TfrmZapisUdrzby::btnNaplPrac1Click()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_workerRules.btnNaplPrac1Click(startCaption()); });
}

void TfrmZapisUdrzby::SMDBGrid1EditButtonClick(const QString &field)
{
    if (field.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) != 0)
        return;
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    if (dm2.fftUdrzbyProfs.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (dm2.fftUdrzbyProfs.isEditing())
            dm2.fftUdrzbyProfs.post();
        // The profession's workers only.
        core::requests::WorkerPickerRequest request;
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        request.text = u"KodProfs="_s + quoted(dm2.fftUdrzbyProfs[u"KodProfs"_s].asString());
        request.standOn = true;
        if (!dm2.fftUdrzbyPrac.isEmpty())
            request.position = dm2.fftUdrzbyPrac[u"OsobniCislo"_s].asString();
        const QList<quint32> chosen = pickWorkers(request);
        if (!chosen.isEmpty())
            m_workerRules.takeChosen(chosen);
    });
}

void TfrmZapisUdrzby::SMDBGrid3EditButtonClick()
{
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    if (!m_workerRules.professionCodeEditable())
        return;
    core::data::TableDataset &row = dm2.fftUdrzbyProfs;
    core::requests::CodePickerRequest request;
    request.standOn = true;
    if (!row.isEmpty())
        request.position = row[u"KodProfs"_s].asString();
    QStringList chosen;
    if (!m_shell.screens.open(u"TfrmCisProfs"_s, request.toArgument(), &chosen) || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (row.isEmpty())
            row.append();
        else if (!row.isEditing())
            row.edit();
        row[u"KodProfs"_s].setValue(chosen.first());
        row.post();
        if (row[u"ZodProfese"_s].asBool()) {
            core::data::TableDataset &record = dm.fftUdrzbyAll;
            if (!record.isEditing())
                record.edit();
            record[u"ZodProfese"_s] = row[u"KodProfs"_s].value();
            record.post();
            record.edit();
        }
    });
}

QList<quint32> TfrmZapisUdrzby::pickWorkers(const core::requests::WorkerPickerRequest &request)
{
    QStringList ticked;
    QList<quint32> chosen;
    if (m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &ticked))
        for (const QString &worker : std::as_const(ticked))
            chosen << worker.toUInt();
    return chosen;
}

core::requests::WorkerPickerRequest TfrmZapisUdrzby::inputWorkerRequest() const
{
    core::requests::WorkerPickerRequest request;
    const auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    if (const auto filter = m_rowEditing.inputFilter(dm.loggedUserCode())) {
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        request.text = filter->text;
        request.caseInsensitive = filter->options.caseInsensitive;
        request.noPartialCompare = filter->options.noPartialCompare;
        request.sqlWhere = filter->options.sqlWhere;
    }
    return request;
}

bool TfrmZapisUdrzby::registered(const QString &name) const
{
    return m_shell.screens.contains(name);
}

void TfrmZapisUdrzby::watchStateEdit()
{
    ui::forms::FieldEditor *editor = m_recordFields->editor(u"StavDg"_s);
    if (!editor || !editor->editor())
        return;
    const auto shown = [this] {
        return modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll[u"StavDg"_s].value();
    };
    editor->editor()->installEventFilter(new FocusWatch(
        editor, QEvent::FocusIn, [this, shown] { m_stateTracking.entered(shown()); }));
    whenLeft(u"StavDg"_s, [this, shown] { m_stateTracking.left(shown()); });
}

void TfrmZapisUdrzby::addPostings(AfterCommit::Hooks &hooks)
{
    core::data::DataModules &modules = modulesOf(m_context);
    hooks.resolveReport = ownedStep(&EntrySteps::resolveReport);
    hooks.personalRepair = ownedStep(&EntrySteps::personalRepair);
    hooks.writeReading = [this, &modules] {
        followups::DiagnosticsReading(modules, m_context.prompt).offer(m_stateTracking);
    };
}

std::function<void()> TfrmZapisUdrzby::ownedStep(EntrySteps::Step EntrySteps::*step)
{
    const EntrySteps *steps = EntrySteps::of(m_context);
    if (!steps || !(steps->*step))
        return {};
    return [this, step] { runStep(step); };
}

void TfrmZapisUdrzby::runStep(EntrySteps::Step EntrySteps::*step)
{
    if (const EntrySteps *steps = EntrySteps::of(m_context); steps && steps->*step)
        (steps->*step)({m_context, m_state, m_shell.screens});
}

void TfrmZapisUdrzby::whenLeft(const QString &field, std::function<void()> handler)
{
    if (ui::forms::FieldEditor *editor = m_recordFields->editor(field))
        if (QWidget *inner = editor->editor())
            inner->installEventFilter(new FocusWatch(editor, QEvent::FocusOut, std::move(handler)));
}

QWidget *TfrmZapisUdrzby::codeRow(QWidget *parent, const QString &field, const QString &editName,
                                  std::function<void()> pick, std::function<void()> deleted)
{
    auto &record = modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *editor = new ui::forms::FieldEditor(record[field], m_context.prompt, row);
    editor->setObjectName(editName);
    m_linkEditors.push_back(editor);
    line->addWidget(editor, 1);
    auto *button = new QToolButton(row);
    button->setObjectName(editName + u"Button"_s);
    button->setText(u"…"_s);
    button->setFocusPolicy(Qt::NoFocus);
    line->addWidget(button);
    connect(button, &QToolButton::clicked, this, [pick = std::move(pick)] {
        ui::forms::FieldEditor::commitFocused();
        pick();
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Delete), row);
    clear->setContext(Qt::WidgetWithChildrenShortcut);
    connect(clear, &QShortcut::activated, this, std::move(deleted));
    return row;
}

QWidget *TfrmZapisUdrzby::buildRepairTypes(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Typ opravy"), parent);
    auto *form = new QFormLayout(box);
    for (int level = 1; level <= 7; ++level)
        form->addRow(tr("Typ opravy %1").arg(level),
                     codeRow(
                         box, u"TypOpr%1"_s.arg(level), u"RxDBComboEdit%1"_s.arg(level),
                         [this, level] { pickRepairType(level); },
                         [this, level] { repairTypeDeleted(level); }));
    return box;
}

QWidget *TfrmZapisUdrzby::buildHeaderLinks(QWidget *parent)
{
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    auto *box = new QWidget(parent);
    auto *form = new QFormLayout(box);
    form->addRow(tr("Hlášení"),
                 codeRow(
                     box, u"PorHlas"_s, u"RxDBComboHlas"_s, [this] { pickReport(); },
                     [this] { linkDeleted(u"PorHlas"_s); }));
    form->addRow(tr("Modul"),
                 codeRow(
                     box, u"KodModul"_s, u"JvDBComboModul"_s, [this] { pickModule(); },
                     [this] { linkDeleted(u"KodModul"_s); }));
    form->addRow(tr("Typ prostoje"),
                 codeRow(
                     box, u"TypProstoje"_s, u"RxDBComboEdit8"_s, [this] { pickDowntimeType(); },
                     [this] { linkDeleted(u"TypProstoje"_s); }));
    form->addRow(tr("Partner"),
                 codeRow(
                     box, u"Partner"_s, u"JvDBComboEdit2"_s, [this] { pickPartner(); }, [] {}));
    // The cost centres by their code; Esc empties the value.
    auto *centre =
        new ui::forms::FieldEditor(dm.fftUdrzbyAll[u"NaklStredisko"_s], m_context.prompt, box);
    centre->setObjectName(u"RxDBLookupCombo1"_s);
    centre->setToolTip(tr("Esc - výmaz hodnoty"));
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &centres = dm.fftNaklStrediskaAll;
        centres.setIndexName(u"byKod"_s);
        if (!centres.isActive())
            centres.open();
        centre->setLookup(centres, u"Kod"_s, u"Nazev"_s);
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), centre);
    clear->setContext(Qt::WidgetWithChildrenShortcut);
    connect(clear, &QShortcut::activated, this, [this, &dm] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            core::data::Dataset &record = dm.fftUdrzbyAll;
            if (!record.isEditing())
                record.edit();
            record[u"NaklStredisko"_s].clear();
        });
    });
    m_linkEditors.push_back(centre);
    form->addRow(tr("Nákl.středisko"), centre);
    return box;
}

QWidget *TfrmZapisUdrzby::buildDowntimeTools(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto *copy = new QPushButton(tr("kopie do prostoje"), box);
    copy->setObjectName(u"JvLabel1"_s);
    copy->setFlat(true);
    copy->setToolTip(tr("zkopírují se datumy a časy do prostoje"));
    connect(copy, &QPushButton::clicked, this, &TfrmZapisUdrzby::copyToDowntime);
    line->addWidget(copy);
    auto *fromReport = new QToolButton(box);
    fromReport->setObjectName(u"btnProstojZHlaseni"_s);
    fromReport->setText(u"F"_s);
    fromReport->setToolTip(tr("Naplnění začátku prostoje z hlášení"));
    fromReport->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(fromReport);
    menu->setObjectName(u"PopupMenu1"_s);
    QAction *entered =
        menu->addAction(tr("Naplnění začátku prostoje podle 'Datumu zápisu' hlášení"));
    entered->setObjectName(u"Naplnn1"_s);
    connect(entered, &QAction::triggered, this, [this] { downtimeStartFromReport(true); });
    QAction *stood =
        menu->addAction(tr("Naplnění začátku prostoje podle 'Stroj odstaven od'  z hlášení"));
    stood->setObjectName(u"Naplnnzatkuprostojepodledatumuzpisuhlen1"_s);
    connect(stood, &QAction::triggered, this, [this] { downtimeStartFromReport(false); });
    fromReport->setMenu(menu);
    line->addWidget(fromReport);
    auto *further = new QPushButton(tr("Další prostoje"), box);
    further->setObjectName(u"LMDButton60"_s);
    further->setToolTip(tr("Další prostoje"));
    further->setEnabled(registered(u"TfrmUdrzbyProstoj"_s));
    connect(further, &QPushButton::clicked, this, &TfrmZapisUdrzby::furtherDowntimes);
    line->addWidget(further);
    line->addStretch(1);
    return box;
}

void TfrmZapisUdrzby::buildTaskTools(QBoxLayout *column, QWidget *page)
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    core::data::TableDataset &tasks = dm2.fftUkonyUdrzby;
    for (const QString &name : {u"KodUkon"_s, u"PorHlas"_s})
        if (const int index = m_taskGrid->columns().indexOfField(name); index >= 0)
            m_taskGrid->columns()[index].ellipsisButton = true;
    // The value cell of the task's format in yellow, the other value cells blank.
    const int format = tasks.field(u"Format"_s).index();
    m_taskGrid->setCellStyle([&tasks, format](int row, int cell, int role) -> QVariant {
        static const QStringList values{u"hNum"_s, u"hBool"_s, u"hDate"_s, u"hStr40"_s, u"hMemo"_s};
        const QString name = tasks.fieldAt(cell).name();
        if (!values.contains(name, Qt::CaseInsensitive))
            return {};
        const bool wanted =
            kinds::KindTasks::answerField(tasks.valueAt(row, format).toString()) == name;
        if (role == Qt::BackgroundRole && wanted)
            return QColor(Qt::yellow);
        if (role == Qt::ForegroundRole && !wanted)
            return QColor(Qt::transparent);
        return {};
    });
    connect(m_taskGrid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *c = m_taskGrid->columnAt(position);
        if (!c)
            return;
        if (c->fieldName.compare(u"KodUkon"_s, Qt::CaseInsensitive) == 0)
            pickTasks();
        else if (c->fieldName.compare(u"PorHlas"_s, Qt::CaseInsensitive) == 0)
            pickTaskReport();
    });
    connect(m_taskGrid, &ui::forms::TSMDBGrid::cellClicked, this, [this](int position) {
        const ui::grid::GridColumn *c = m_taskGrid->columnAt(position);
        if (c && c->fieldName.compare(u"FotoCalc"_s, Qt::CaseInsensitive) == 0)
            showTaskPhoto();
    });
    m_photo = new forms::KindTaskPicture(page);
    m_photo->setObjectName(u"LMDSimplePanel1"_s);
    m_photo->hide();
    // "X": the photo goes and the task grid is back on its first column.
    connect(m_photo, &forms::KindTaskPicture::closeRequested, this, [this] {
        m_photo->hide();
        if (const QModelIndex at = m_taskGrid->currentIndex(); at.isValid())
            m_taskGrid->setCurrentIndex(at.siblingAtColumn(0));
    });
    // While the photo shows it follows the current task.
    connect(&tasks, &core::data::Dataset::currentChanged, this, [this] {
        if (m_photo->isVisible())
            showTaskPhoto();
    });
    column->addWidget(m_photo);
}

QWidget *TfrmZapisUdrzby::taskPhoto() const
{
    return m_photo;
}

void TfrmZapisUdrzby::showMtbf(const std::optional<bool> &on)
{
    if (on)
        m_mtbf->setChecked(*on);
}

void TfrmZapisUdrzby::pickRepairType(int level)
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    if (level == 7) {
        TfrmVyberHierTypOpr7::Request request;
        request.picker = true;
        request.code = m_repairTypes.machineGroup();
        if (!m_shell.screens.open(u"TfrmVyberHierTypOpr7"_s, request.toArgument()))
            return;
        core::data::TableDataset &groups =
            modulesOf(m_context).get<core::modules::TDMLookUp>().nxSkupinyOprav;
        if (!groups.isActive() || groups.isEmpty())
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            m_repairTypes.takeGroup(groups[u"SkupinaOprav"_s].asString());
        });
        return;
    }
    const core::requests::RepairTypeRequest request = m_repairTypes.request(level);
    if (!m_shell.screens.open(u"TfrmTypyOprav"_s, request.toArgument()))
        return;
    core::data::TableDataset &list = repairtypes::RepairTypePicker::levelList(dm2, level);
    if (!list.isActive() || list.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const EntryRepairTypes::Outcome outcome = m_repairTypes.take(level, list);
        showMtbf(outcome.mtbf);
        if (auto *editor = findChild<ui::forms::FieldEditor *>(u"RxDBComboEdit%1"_s.arg(level))) {
            QPalette palette = editor->editor()->palette();
            palette.setColor(QPalette::Text, outcome.narrowed ? Qt::blue : Qt::black);
            editor->editor()->setPalette(palette);
        }
    });
}

void TfrmZapisUdrzby::repairTypeDeleted(int level)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { showMtbf(m_repairTypes.clear(level).mtbf); });
}

void TfrmZapisUdrzby::pickReport()
{
    auto &record = modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    const QVariant chosen = machines::pickMachineReport(
        m_context, m_shell, record[u"EvidCisloStroje"_s].asString(), record[u"PorHlas"_s].value());
    if (chosen.isNull())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_links.takeReport(chosen.toUInt()); });
    showReportAuthor();
}

void TfrmZapisUdrzby::btnNewHlasClick()
{
    const QString machine = modulesOf(m_context)
                                .get<core::modules::TDM>()
                                .fftUdrzbyAll[u"EvidCisloStroje"_s]
                                .asString();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_shell.screens.open(u"TfrmHlaseniNove"_s, machine); });
}

void TfrmZapisUdrzby::showReportAuthor()
{
    const int report =
        modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll[u"PorHlas"_s].asInt();
    QString author;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (report > 0)
            author = followups::NewReportDefaults::authorName(
                m_context.connection,
                m_context.connection
                    .scalar(u"SELECT Kdo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
                    .toString());
    });
    m_reportAuthor->setText(author);
}

void TfrmZapisUdrzby::pickModule()
{
    auto &record = modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    std::optional<ListReadOnly> readOnly;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        readOnly.emplace(modulesOf(m_context).get<core::modules::TDM>().nxModuly,
                         m_state.isReadOnlyUser());
    });
    // A machine of a module scheme offers only the scheme's modules.
    const QString scheme = record[u"SkModLookUp"_s].asString();
    core::data::Dataset *modules =
        maintenance::pickModule(m_context, m_shell.screens, scheme,
                                scheme.isEmpty() ? record[u"SkMod"_s].asString() : scheme,
                                record[u"KodModul"_s].asString());
    if (!modules)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_links.takeModule(*modules); });
}

void TfrmZapisUdrzby::pickDowntimeType()
{
    auto &record = modulesOf(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    core::data::Dataset *types =
        machines::pickDowntimeType(m_context, &m_shell.screens, record[u"TypProstoje"_s].value());
    if (!types)
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_mtbf->setChecked(m_links.takeDowntimeType(*types)); });
}

void TfrmZapisUdrzby::pickPartner()
{
    core::data::DataModules &modules = modulesOf(m_context);
    auto &record = modules.get<core::modules::TDM>().fftUdrzbyAll;
    core::data::TableDataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    std::optional<ListReadOnly> readOnly;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { readOnly.emplace(partners, m_state.isReadOnlyUser()); });
    if (!m_shell.screens.open(u"TfrmPartneri"_s, record[u"Partner"_s].asString())
        || !partners.isActive() || partners.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_links.takePartner(partners[u"Kod"_s].value()); });
}

void TfrmZapisUdrzby::linkDeleted(const QString &field)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (field == u"PorHlas"_s) {
            m_links.clearReport();
        } else if (field == u"KodModul"_s) {
            m_links.clearModule();
        } else if (field == u"TypProstoje"_s) {
            m_links.clearDowntimeType();
            m_mtbf->setChecked(false);
        }
    });
}

void TfrmZapisUdrzby::workIntervalLeft()
{
    bool fill = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { fill = m_times.workIntervalLeft(); });
    if (fill)
        fillMe(false);
}

void TfrmZapisUdrzby::downtimeLeft()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_times.downtimeLeft(); });
}

QString TfrmZapisUdrzby::startCaption() const
{
    const auto *label = findChild<QLabel *>(u"Label5"_s);
    return label ? label->text() : tr("Začátek");
}

void TfrmZapisUdrzby::startDateLeft()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_times.startDateLeft(m_state, startCaption()); });
}

void TfrmZapisUdrzby::minutesLeft(bool downtime)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_times.minutesLeft(downtime); });
}

void TfrmZapisUdrzby::noteLeft()
{
    ui::forms::FieldEditor *note = m_recordFields->editor(u"Poznamka"_s);
    const auto *memo = note ? qobject_cast<const QPlainTextEdit *>(note->editor()) : nullptr;
    if (!memo)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_links.noteLeft(memo->toPlainText()); });
}

void TfrmZapisUdrzby::lPrihlUISClick()
{
    ui::forms::FieldEditor *note = m_recordFields->editor(u"Poznamka"_s);
    auto *memo = note ? qobject_cast<QPlainTextEdit *>(note->editor()) : nullptr;
    if (!memo)
        return;
    m_kindDescription->selectAll();
    m_kindDescription->copy();
    memo->insertPlainText(m_kindDescription->toPlainText());
    note->commit();
}

void TfrmZapisUdrzby::copyToDowntime()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_times.copyToDowntime(); });
}

void TfrmZapisUdrzby::copyWorkerToDowntime()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_times.copyWorkerToDowntime(); });
}

void TfrmZapisUdrzby::downtimeStartFromReport(bool fromEntry)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_times.downtimeStartFromReport(fromEntry); });
}

void TfrmZapisUdrzby::furtherDowntimes()
{
    bool list = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { list = m_times.furtherDowntimes(); });
    if (list)
        m_shell.screens.open(u"TfrmUdrzbyProstoj"_s);
}

void TfrmZapisUdrzby::sapClicked(bool ticked)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_times.sapClicked(ticked); });
}

void TfrmZapisUdrzby::fillMe(bool fromButton)
{
    bool filled = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { filled = m_patterns.fillMe(m_state, startCaption()); });
    if (filled && fromButton)
        m_pages->setCurrentIndex(m_allWorkersTab);
}

void TfrmZapisUdrzby::fillFromPattern()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_patterns.fillFromPattern(); });
}

void TfrmZapisUdrzby::setPattern()
{
    m_shell.screens.open(u"TfrmUdrzbyPracVzor"_s);
}

void TfrmZapisUdrzby::pickTasks()
{
    auto &tasks = modulesOf(m_context).get<core::modules::TDM2>().fftUkonyUdrzby;
    const QVariant code =
        tasks.isEmpty() && !tasks.isEditing() ? QVariant() : tasks[u"KodUkon"_s].value();
    const forms::TaskChoice choice = forms::pickTasks(m_context, code, this);
    if (!choice.chosen)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_tasks.take(choice.ticked); });
}

void TfrmZapisUdrzby::pickTaskReport()
{
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    auto &tasks = modulesOf(m_context).get<core::modules::TDM2>().fftUkonyUdrzby;
    if (tasks.isEmpty() && !tasks.isEditing())
        return;
    const QVariant chosen = machines::pickMachineReport(
        m_context, m_shell, dm.fftUdrzbyAll[u"EvidCisloStroje"_s].asString(),
        tasks[u"PorHlas"_s].value());
    if (chosen.isNull())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_tasks.takeReport(chosen); });
}

void TfrmZapisUdrzby::showTaskPhoto()
{
    auto &tasks = modulesOf(m_context).get<core::modules::TDM2>().fftUkonyUdrzby;
    if (!tasks.isActive() || tasks.isEmpty() || tasks[u"FotoCalc"_s].asString().isEmpty()) {
        m_photo->hide();
        return;
    }
    QByteArray data;
    core::data::runShowingErrors(&m_context.prompt, [&] { data = m_tasks.photo(); });
    m_photo->show();
    if (data.isEmpty() || !m_photo->load(data)) {
        m_photo->hide();
        m_context.prompt.message(tr("Could not load image"), core::Prompt::Icon::Error,
                                 tr("Error"));
    }
}

bool TfrmZapisUdrzby::BitBtn4Click(EntryCancel::Trigger trigger)
{
    using Outcome = EntryCancel::Outcome;
    Outcome outcome = Outcome::StaysOpen;
    EntryCancel::Hooks hooks;
    hooks.showRepairs = [this] {
        m_shell.screens.jump(
            machines::machineRegisterName,
            {.tab = machines::MachineTabs::Repairs, .reach = core::Jump::Reach::Made});
    };
    hooks.beforeCommit = m_cancelHook;
    try {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            outcome = EntryCancel(modulesOf(m_context), m_context.prompt, m_state, std::move(hooks))
                          .run(trigger);
        });
    } catch (const std::exception &failure) {
        // Rolled back: the record stays as it was and the form with it.
        m_context.prompt.error(QString::fromUtf8(failure.what()));
    }
    if (outcome == Outcome::StaysOpen)
        return false;
    // Nothing of the record is left to keep.
    m_cancelled = true;
    reject();
    return outcome == Outcome::Cancelled;
}

void TfrmZapisUdrzby::done(int result)
{
    if (!m_closed)
        FormClose();
    QDialog::done(result);
}

void TfrmZapisUdrzby::FormClose()
{
    m_closed = true;
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    // What the user typed stays with the half-saved record.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_cancelled)
            return;
        for (core::data::TableDataset *rows :
             {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyMat, &dm2.fftUkonyUdrzby,
              &dm.fftUdrzbyAll})
            if (rows->isEditing())
                rows->post();
    });
    if (registered(personalPlanRefresh))
        m_shell.screens.open(personalPlanRefresh);
}

} // namespace maintenance::entry

namespace maintenance::entry {

void TfrmZapisUdrzby::fillByDuration(WorkDurationFill::Rows rows)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_durationFill.run(rows, startCaption()); });
}

void TfrmZapisUdrzby::btnSum1Click(bool ask)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_sums.sum1(ask); });
}

void TfrmZapisUdrzby::btnSum2Click()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_sums.sum2(); });
}

void TfrmZapisUdrzby::btnPrepocetClick()
{
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&m_context.prompt, [&] { m_sums.recalculate(); });
}

bool TfrmZapisUdrzby::pageGuards(int index)
{
    core::data::DataModules &modules = modulesOf(m_context);
    const QWidget *left = m_pages->widget(m_lastTab);
    const QWidget *shown = m_pages->widget(index);
    bool stay = false;
    bool toMain = false;
    QString marked;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        checks::PmCardCheck card(modules.get<core::modules::TDMdiag>().nxPMcard, m_context.prompt);
        const checks::PageLeaveGuard::Verdict verdict =
            left ? card.leaving(left->objectName()) : checks::PageLeaveGuard::Verdict{};
        stay = !verdict.allowed;
        marked = verdict.control;
        toMain = !stay && shown && shown->objectName() == checks::PmCardCheck::page
            && !followups::PmCardCreation(modules, m_context.prompt).tabVisited();
    });
    if (stay) {
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(m_lastTab);
        if (!marked.isEmpty())
            m_pmCardPage->mark(marked);
        return false;
    }
    if (toMain) {
        m_pages->setCurrentIndex(0);
        return false;
    }
    return true;
}

void TfrmZapisUdrzby::tabChanged(int index)
{
    if (!pageGuards(index))
        return;
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    core::data::TableDataset &underProfession = dm2.fftUdrzbyPrac;
    core::data::TableDataset &all = dm2.fftUdrzbyPrac2;
    const int left = std::exchange(m_lastTab, index);
    if (m_pages->widget(left) == m_ewoPage && left != index)
        m_ewoPage->hidden();
    if (m_pages->widget(index) == m_ewoPage)
        m_ewoPage->shown();
    if (m_pages->widget(index) == m_pmCardPage)
        m_pmCardPage->shown();
    if (left != index && m_pages->widget(index) == findChild<QWidget *>(EntryTabs::Material))
        TabSheet3Show();
    if (m_pages->widget(left) == m_invoiceLines && left != index)
        m_invoiceLines->TabSheet7Hide();
    if (m_pages->widget(index) == m_invoiceLines)
        m_invoiceLines->TabSheet7Show();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (index == m_allWorkersTab) {
            if (underProfession.isActive() && underProfession.isEditing())
                underProfession.post();
            const QVariant worker = underProfession.isActive() && !underProfession.isEmpty()
                ? underProfession[u"OsobniCislo"_s].value()
                : QVariant();
            all.isActive() ? all.refresh() : all.open();
            if (!worker.isNull())
                all.locate(u"OsobniCislo"_s, {worker});
        } else if (left == m_allWorkersTab && all.isActive()) {
            if (all.isEditing())
                all.post();
            const bool any = !all.isEmpty();
            const QVariant profession = any ? all[u"KodProfs"_s].value() : QVariant();
            const QVariant worker = any ? all[u"OsobniCislo"_s].value() : QVariant();
            if (underProfession.isActive())
                underProfession.refresh();
            if (any && dm2.fftUdrzbyProfs.locate(u"KodProfs"_s, {profession}))
                underProfession.locate(u"OsobniCislo"_s, {worker});
            // Kept for one installation: a record for SAP is summed on leaving.
            auto &dm = modulesOf(m_context).get<core::modules::TDM>();
            if (core::modules::tdm2::installationRule(dm, u"EntryWorkersTabSumInstallation"_s)
                && dm.fftUdrzbyAll[u"BoolSAP"_s].asBool())
                m_sums.sum1(false);
        }
    });
}

void TfrmZapisUdrzby::showEwoPage()
{
    const int tab = m_pages->indexOf(m_ewoPage);
    m_pages->setTabVisible(tab, true);
    m_pages->setCurrentIndex(tab);
}

void TfrmZapisUdrzby::setScanner(followups::ScannerSource &scanner)
{
    m_ewoPage->setScanner(scanner);
}

std::optional<std::pair<QString, QString>> TfrmZapisUdrzby::VyberOdpovednehoEWO()
{
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    std::optional<std::pair<QString, QString>> chosen;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::WorkerPickerRequest request = inputWorkerRequest();
        // The worker stood on, whatever is ticked.
        request.currentFirst = true;
        const QList<quint32> picked = pickWorkers(request);
        core::data::TableDataset &workers = dm.fftPracovnici;
        if (picked.isEmpty() || !workers.locate(u"OsobniCislo"_s, {picked.first()}))
            return;
        chosen.emplace(workers[u"Prijmeni"_s].asString(), workers[u"Jmeno"_s].asString());
    });
    return chosen;
}

void TfrmZapisUdrzby::SMDBGrid8EditButtonClick(const QString &field)
{
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &diag = modules.get<core::modules::TDMdiag>();
    core::data::TableDataset &rows = dm2.fftUdrzbyPrac2;
    const bool hasRow = rows.isActive() && (!rows.isEmpty() || rows.isEditing());
    // A code list put on the row's value (its first row without one).
    const auto standOn = [&](core::data::TableDataset &list, const QString &key) {
        if (!list.isActive())
            list.open();
        const QVariant value = hasRow ? rows[field].value() : QVariant();
        if (value.isNull() || value.toString().isEmpty() || !list.locate(key, {value}))
            list.first();
    };
    if (field.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) == 0) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            core::requests::WorkerPickerRequest request = inputWorkerRequest();
            request.standOn = true;
            if (hasRow && !rows.isEmpty())
                request.position = rows[u"OsobniCislo"_s].asString();
            const QList<quint32> chosen = pickWorkers(request);
            if (!chosen.isEmpty())
                m_rowEditing.takeWorkers(rows, chosen);
        });
        return;
    }
    struct Picker
    {
        const char *field;
        const char *screen;
        core::data::TableDataset *list;
        const char *key;
    };
    const Picker pickers[] = {{"TypPrace", "TfrmCisTypyPrace", &diag.fftTypyPrace, "Typ"},
                              {"Pripl", "TfrmPracPriplatky", &diag.nxPracPriplatky, "Pripl"},
                              {"DPH", "TfrmCisDPH", &diag.nxCisDPH, "DPH"}};
    for (const Picker &picker : pickers) {
        if (field.compare(QLatin1StringView(picker.field), Qt::CaseInsensitive) != 0)
            continue;
        const QString screen = QString::fromLatin1(picker.screen);
        const QString key = QString::fromLatin1(picker.key);
        if (!hasRow || !registered(screen))
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            standOn(*picker.list, key);
            if (!m_shell.screens.open(screen) || picker.list->isEmpty())
                return;
            if (key == u"Typ"_s)
                m_rowEditing.takeWorkType(rows, *picker.list);
            else
                m_rowEditing.takeCode(rows, field, (*picker.list)[key].value());
        });
        return;
    }
}

} // namespace maintenance::entry

namespace maintenance::entry {

void TfrmZapisUdrzby::buildReaderTools(QBoxLayout *column, QWidget *page, QWidget *materialGrid)
{
    auto *line = new QHBoxLayout;
    auto *reader = new QPushButton(tr("Snímač"), page);
    reader->setObjectName(u"btnScanner"_s);
    reader->setToolTip(tr("Režim snímače čárových kódů"));
    connect(reader, &QPushButton::clicked, this, &TfrmZapisUdrzby::btnScannerClick);
    line->addWidget(reader);
    m_readerField = new QPlainTextEdit(page);
    m_readerField->setObjectName(u"MemoSnimac2"_s);
    m_readerField->setFrameShape(QFrame::NoFrame);
    m_readerField->setMaximumSize(180, 40);
    m_readerField->installEventFilter(
        new KeyWatch(m_readerField, [this](int key) { readerKeyReleased(key); }));
    m_readerField->installEventFilter(
        new FocusWatch(m_readerField, QEvent::FocusOut, [this] { readerLeft(); }));
    line->addWidget(m_readerField);
    line->addStretch(1);
    column->addLayout(line);
    new MaterialTools(m_context, m_shell.screens, m_shell.progress,
                      qobject_cast<ui::forms::DatasetGrid *>(materialGrid), *line, *column, page);
    // Kept for one installation (the workstation setting names it).
    if (core::modules::tdm2::installationRule(modulesOf(m_context).get<core::modules::TDM>(),
                                              u"EntryZeroQuantityDeleteInstallation"_s)) {
        auto *menu = new QMenu(materialGrid);
        menu->setObjectName(u"pmTalvik"_s);
        QAction *item = menu->addAction(tr("Vymazat položky s nulovým množstvím "));
        item->setObjectName(u"TalvikDel"_s);
        connect(item, &QAction::triggered, this, &TfrmZapisUdrzby::TalvikDelClick);
        materialGrid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            materialGrid, &QWidget::customContextMenuRequested, menu,
            [materialGrid, menu](const QPoint &at) { menu->popup(materialGrid->mapToGlobal(at)); });
    }
}

void TfrmZapisUdrzby::btnScannerClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_readerSettings = m_reader.settings();
        m_reader.prepare();
    });
    m_readerField->clear();
    m_readerField->setFocus();
    if (m_readerSettings.switchesKeyboard)
        m_shell.keyboard.PrepniKlavesniciEN();
}

void TfrmZapisUdrzby::TabSheet3Show()
{
    const auto *tools = findChild<MaterialTools *>();
    if (tools && tools->gridTakesKeys()) {
        if (auto *grid = findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s))
            grid->setFocus();
        return;
    }
    bool reader = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        reader = EntryMaterial(modulesOf(m_context), m_context.prompt).startsReader();
    });
    if (!reader)
        return;
    btnScannerClick();
    if (!m_readerSettings.switchesKeyboard)
        m_shell.keyboard.PrepniKlavesniciEN();
}

void TfrmZapisUdrzby::readerKeyReleased(int key)
{
    try {
        if (m_reader.keyReleased(key, m_readerField->toPlainText(), m_readerSettings))
            m_readerField->clear();
    } catch (const std::exception &error) {
        m_context.prompt.message(u"Error!"_s, core::Prompt::Icon::Error);
        m_context.prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::None);
    }
}

void TfrmZapisUdrzby::readerLeft()
{
    if (m_readerSettings.switchesKeyboard)
        m_shell.keyboard.PrepniKlavesniciCS(u"Czech"_s);
}

void TfrmZapisUdrzby::TalvikDelClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_reader.deleteZeroQuantity(); });
}

} // namespace maintenance::entry
