#include "maintenance/entry/forms/TfrmZapisUdrzby.h"

#include "core/app/AppContext.h"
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
#include "machines/forms/PlanResourceList.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryShow.h"
#include "maintenance/entry/save/AfterCommit.h"
#include "maintenance/entry/save/ConsumptionExport.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/SaveChecks.h"
#include "people/forms/TfrmCisPrac.h"
#include "people/forms/TfrmCisProfs.h"
#include "people/forms/TfrmOsobniPlan.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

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

} // namespace

void TfrmZapisUdrzby::registerScreen(shell::Shell &shell, core::AppContext &context)
{
    // A command: the record is set up first, and the form shows only on a
    // record that was; it answers whether one was.
    shell.screens.add({u"TfrmZapisUdrzby"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [&shell, &context](const QString &) {
                           core::data::DataModules &modules = modulesOf(context);
                           if (!EntryState::planRowCurrent(modules))
                               return false;
                           std::optional<EntryState> state;
                           if (!core::data::runShowingErrors(&context.prompt, [&] {
                                   state.emplace(EntryState::fromCurrentPlanRow(modules));
                                   EntrySetup(modules, context.prompt).run(*state);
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
    m_pages->addTab(buildListPage(u"TabSheet3"_s, tr("Materiál"), false), tr("Materiál"));
    m_pages->addTab(buildDocumentsPage(), tr("Dokumenty"));
    m_tasksTab = m_pages->addTab(buildListPage(u"TabSheet11"_s, tr("Úkony"), true), tr("Úkony"));
    setAcceptDrops(true);
    column->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("Uložit jako provedenou"), this);
    m_ok->setObjectName(u"btnUloz"_s);
    connect(m_ok, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    m_cancel = new QPushButton(tr("Zrušit"), this);
    m_cancel->setObjectName(u"BitBtn4"_s);
    // The cancel does not exist yet; saying so beats pretending.
    m_cancel->setEnabled(false);
    m_cancel->setToolTip(tr("Zrušení zápisu zatím není k dispozici; zápis zůstává rozpracovaný."));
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
    scroll->setObjectName(u"TabSheet1"_s);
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
        {u"TypProstoje"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ prostoje")},
        {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj (hod)")},
        {u"TypOpr1"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ opravy 1")},
        {u"TypOpr2"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ opravy 2")},
        {u"TypOpr3"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ opravy 3")},
        {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Popis")},
        {u"Poznamka"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Poznámka")},
        {u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Int.náklady")},
        {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Mat.náklady")},
        {u"ProstojNaklady"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj náklady")},
    };
    m_recordFields =
        new ui::forms::FieldForm(dm.fftUdrzbyAll, fields, formContext, m_context.prompt, page);
    column->addWidget(m_recordFields);
    m_notPerformed = new QCheckBox(tr("Neprovedená?"), page);
    m_notPerformed->setObjectName(u"DBCheckBox1"_s);
    connect(m_notPerformed, &QCheckBox::toggled, this, &TfrmZapisUdrzby::notPerformedToggled);
    column->addWidget(m_notPerformed);
    m_mtbf = new QCheckBox(tr("naplnit do MTBF"), page);
    m_mtbf->setObjectName(u"cbMTBF"_s);
    column->addWidget(m_mtbf);
    column->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

QWidget *TfrmZapisUdrzby::buildWorkersPage()
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet2"_s);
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
    m_workers = machines::addResourceList(
        column, page, tr(" Pracovníci pod profesí"), dm2.fftUdrzbyPrac, u"SMDBGrid1"_s,
        u"DBNavigator2"_s,
        {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Osobní_č."),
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
         {u"DPH"_s, nullptr, 0}},
        formContext, m_context.prompt);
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
    return page;
}

QWidget *TfrmZapisUdrzby::buildListPage(const QString &name, const QString &heading, bool tasks)
{
    auto &dm2 = modulesOf(m_context).get<core::modules::TDM2>();
    auto *page = new QWidget(this);
    page->setObjectName(name);
    auto *column = new QVBoxLayout(page);
    if (tasks)
        machines::addResourceList(
            column, page, heading, dm2.fftUkonyUdrzby, u"SMDBGrid5"_s, u"DBNavigator5"_s,
            {{u"KodUkon"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód"), 10},
             {u"NazevUkon"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Úkon"), 40},
             {u"Format"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Formát"), 8},
             {u"hNum"_s, nullptr, 0},
             {u"hBool"_s, nullptr, 0},
             {u"hDate"_s, nullptr, 0},
             {u"hStr40"_s, nullptr, 20}},
            formContext, m_context.prompt);
    else
        machines::addResourceList(
            column, page, heading, dm2.fftUdrzbyMat, u"SMDBGrid4"_s, u"DBNavigator3"_s,
            {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód mat."),
              15},
             {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Množství"),
              0},
             {u"CenaMJ"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Cena/MJ"), 0},
             {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Modul"),
              10}},
            formContext, m_context.prompt);
    return page;
}

QWidget *TfrmZapisUdrzby::buildDocumentsPage()
{
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet6"_s);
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
    column->addWidget(open);
    return page;
}

int TfrmZapisUdrzby::filesDropped(const QStringList &paths)
{
    if (m_pages->currentWidget() != findChild<QWidget *>(u"TabSheet6"_s))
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
        show.run(m_state);
        core::data::TableDataset &documents =
            modulesOf(m_context).get<core::modules::TDM>().nxDokProvUdr;
        documents.isActive() ? documents.refresh() : documents.open();
    });
    if (show.hasTasks())
        m_pages->setTabText(m_tasksTab, m_pages->tabText(m_tasksTab).toUpper());
    applyTabSettings();
    if (m_state.isRequisitionMaterial())
        m_pages->setCurrentIndex(m_pages->indexOf(findChild<QWidget *>(u"TabSheet3"_s)));
    // The bulk quick entry: the shown record saves itself.
    if (m_state.isBulk())
        QTimer::singleShot(100, this, &TfrmZapisUdrzby::UlozitTimer);
}

void TfrmZapisUdrzby::markRefused(const QString &field)
{
    m_pages->setCurrentIndex(0);
    ui::forms::FieldEditor *editor = m_recordFields->editor(field);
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
        if (const auto *label = findChild<QLabel *>(u"Label5"_s))
            checks.setStartCaption(label->text());
        if (!checks.run()) {
            if (QWidget *page =
                    checks.page().isEmpty() ? nullptr : findChild<QWidget *>(checks.page()))
                m_pages->setCurrentWidget(page);
            if (!checks.focusField().isEmpty())
                markRefused(checks.focusField());
            return;
        }
        EntrySave save(modules, m_context.prompt, &m_shell.planRecalculation);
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
    auto &dm = modulesOf(m_context).get<core::modules::TDM>();
    const QString setting =
        m_context.connection
            .scalar(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    if (setting.isEmpty())
        return;
    // Positions of TabsUdr: 2 "Profese/Prac", 4 "Materiál", 5 "Dokumenty", 7 "Úkony".
    for (auto [name, position] : {std::pair{u"TabSheet2"_s, 2}, std::pair{u"TabSheet3"_s, 4},
                                  std::pair{u"TabSheet6"_s, 5}, std::pair{u"TabSheet11"_s, 7}}) {
        const int index = m_pages->indexOf(findChild<QWidget *>(name));
        if (index < 0)
            continue;
        switch (EntryShow::tabLook(setting, position)) {
        case TabLook::Hidden: m_pages->setTabVisible(index, false); break;
        case TabLook::DisabledHighlighted:
            m_pages->setTabEnabled(index, false);
            m_pages->tabBar()->setTabTextColor(index, Qt::red);
            break;
        case TabLook::Enabled: break;
        }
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
    core::data::runShowingErrors(&m_context.prompt, [this] { m_workerRules.btnNaplPrac1Click(); });
}

void TfrmZapisUdrzby::SMDBGrid1EditButtonClick(const QString &field)
{
    if (field.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) != 0)
        return;
    core::data::DataModules &modules = modulesOf(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    if (dm2.fftUdrzbyProfs.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (dm2.fftUdrzbyProfs.isEditing())
            dm2.fftUdrzbyProfs.post();
        people::TfrmCisPrac list(m_shell, m_context, false, this);
        m_shell.filters.OnFilterRecPrac(u"(KodProfs="_s
                                        + quoted(dm2.fftUdrzbyProfs[u"KodProfs"_s].asString())
                                        + u") AND (JeNeaktivni=False)"_s);
        dm.fftPracovnici.setFiltered(true);
        list.filterLamp()->setLit(true);
        list.positionOn(dm2.fftUdrzbyPrac.isEmpty() ? QVariant()
                                                    : dm2.fftUdrzbyPrac[u"OsobniCislo"_s].value());
        if (list.exec() != QDialog::Accepted || dm.fftPracovnici.isEmpty())
            return;
        m_workerRules.takeChosen(list.chosenWorkers());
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
    people::TfrmCisProfs list(m_context, false, this);
    list.positionOn(row.isEmpty() ? QVariant() : row[u"KodProfs"_s].value());
    if (list.exec() != QDialog::Accepted)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (row.isEmpty())
            row.append();
        else if (!row.isEditing())
            row.edit();
        row[u"KodProfs"_s].setValue(dm2.fftProfese[u"KodProfs"_s].value());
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
        for (core::data::TableDataset *rows :
             {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyMat, &dm2.fftUkonyUdrzby,
              &dm.fftUdrzbyAll})
            if (rows->isEditing())
                rows->post();
    });
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *plan = qobject_cast<people::TfrmOsobniPlan *>(window); plan && plan->isVisible())
            plan->refreshPlan();
}

} // namespace maintenance::entry
