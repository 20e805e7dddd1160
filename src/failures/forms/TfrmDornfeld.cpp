/*
 * Builds a register window over the terminal events in nxImpTerminal, from which the user starts
 * the import, closes events by hand or deletes the listed ones. A declaration describes the list
 * and its print, and the constructor adds the popup actions, the two repair kinds and the import
 * button. The kinds live in the parameter row of fftParam: pickKind writes them, showKinds
 * displays them and the import reads them afresh. An import click runs TerminalImport, which gets
 * holdControls as its way to block the window and the timers. Registration adds the screen and a
 * rule that decides whether its menu line shows.
 */
#include "failures/forms/TfrmDornfeld.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/KindPickerRequest.h"
#include "reporting/forms/RegisterFramePrints.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QBoxLayout>
#include <QColor>
#include <QFont>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

constexpr const char *texts = "failures::TfrmDornfeld";
const QString listTab = u"tsImpTerminal"_s;
// Index 0 is the kind with production downtime, index 1 the one without. The labels, m_kinds,
// m_picks and the import settings use the same order, so a swap here alone would hand the import
// the wrong kinds.
const QString kindFields[2] = {u"MetalOpr1"_s, u"MetalOpr2"_s};

// The declaration keeps the address of the dataset, not a copy, so the dataset has to outlive the
// window built from it.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &events)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = TfrmDornfeld::formName;
    d.master = &events;
    d.keyField = u"IDtrans"_s;
    d.context = texts;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Události terminálů"),
        .datasets = {&events}}};
    // The sort entries pair a column with the index that orders it. The navigator has Post for
    // corrections in place but no insert or delete button; removal goes through deleteListed.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns = {{u"JineEvidCislo"_s,
                     QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Jiné evid.č."), 15},
                    {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Událost"), 6},
                    {u"CasHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Čas události"), 22},
                    {u"IDzamestnance"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Os.č."), 12},
                    {u"TypPracovnika"_s,
                     QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Typ pracovníka"), 12},
                    {u"TypPreruseni"_s,
                     QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Typ přerušení"), 12},
                    {u"JeHotovo"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Hotovo"), 8},
                    {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Č.hlášení"), 8},
                    {u"ChybaZprac"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Chyba"), 10},
                    {u"IDtrans"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "ID transakce"), 10},
                    // Kept for the user's layout, not shown at first.
                    {u"JeZpracovano"_s,
                     QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Zpracováno"),
                     6,
                     {},
                     false},
                    {u"JeOprava"_s,
                     QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Oprava zapsána"),
                     6,
                     {},
                     false}},
        .sort = {{u"JineEvidCislo"_s, u"byDefault"_s},
                 {u"CasHlas"_s, u"byCasHlas"_s},
                 {u"IDtrans"_s, u"byIDtrans"_s}},
        .locateField = u"JineEvidCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Jiné evid.č."),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    // The print has its own column order and widths and leaves out TypPracovnika, JeZpracovano and
    // JeOprava, so a column added to the list above does not reach the paper by itself.
    d.frame = {
        .reportKey = TfrmDornfeld::reportKey,
        .printTitle = QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "ImpTerminal"),
        .print = ui::kit::FramePrint::AsFiltered,
        .printColumns =
            {{u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Událost"), 14},
             {u"CasHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Čas události"), 32},
             {u"IDzamestnance"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Os.č."), 22},
             {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Jiné evid.č."), 26},
             {u"TypPreruseni"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Typ přerušení"), 20},
             {u"JeHotovo"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Hotovo"), 14},
             {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Č.hlášení"), 16},
             {u"ChybaZprac"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "Chyba"), 16},
             {u"IDtrans"_s, QT_TRANSLATE_NOOP("failures::TfrmDornfeld", "ID transakce"), 20}},
        .columnFind = true,
        .closeButton = true,
    };
    return d;
}

// Fetching the dataset also sets its index back to byDefault. Code that must keep the user's
// chosen order should use m_events instead of calling this again.
core::data::TableDataset &eventsOf(core::AppContext &context)
{
    core::data::TableDataset &events =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxImpTerminal;
    events.setIndexName(u"byDefault"_s);
    return events;
}

} // namespace

TfrmDornfeld::TfrmDornfeld(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(declaration(eventsOf(context)), context, owner)
    , m_shell(shell)
    , m_events(eventsOf(context))
{
    setObjectName(formName);
    setWindowTitle(tr("Dornfeld (terminály ICZ)"));
    reporting::RegisterFramePrints::add(*this, context);

    ui::forms::DatasetGrid *grid = masterGrid();
    // These fields are locked in the grid only; markDone still writes JeHotovo through the
    // dataset.
    grid->setReadOnlyFields({u"JeHotovo"_s, u"PorHlas"_s, u"ChybaZprac"_s, u"IDtrans"_s});
    // The column is ignored, so a whole row shares one style.
    grid->setCellStyle([this](int row, int, int role) { return rowStyle(m_events, row, role); });
    QAction *done = grid->popupMenu()->addAction(tr("Označit jako hotové"));
    done->setObjectName(u"Oznaitjakohotov1"_s);
    connect(done, &QAction::triggered, this, &TfrmDornfeld::markDone);
    grid->popupMenu()->addSeparator();
    QAction *remove = grid->popupMenu()->addAction(tr("Smazat všechny aktuální věty"));
    remove->setObjectName(u"Smazatvechnyaktulnvty1"_s);
    connect(remove, &QAction::triggered, this, &TfrmDornfeld::deleteListed);

    QWidget *list = page(listTab);
    auto *settings = new QFormLayout;
    const char *labels[2] = {QT_TR_NOOP("Druh opravy s výrobním prostojem (oprava)"),
                             QT_TR_NOOP("Druh opravy bez výrobního prostoje (prevence)")};
    const QString names[2] = {u"RxDBComboEdit2"_s, u"JvDBComboEdit1"_s};
    for (int which = 0; which < 2; ++which) {
        auto *row = new QHBoxLayout;
        m_kinds[which] = new QLineEdit(list);
        m_kinds[which]->setObjectName(names[which]);
        m_kinds[which]->setReadOnly(true);
        auto *pick = m_picks[which] = new QToolButton(list);
        pick->setObjectName(names[which] + u"Button"_s);
        pick->setText(u"..."_s);
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(pick, &QToolButton::clicked, this, [this, which] { pickKind(which); });
        row->addWidget(m_kinds[which], 1);
        row->addWidget(pick);
        settings->addRow(tr(labels[which]), row);
    }
    // Position 0 puts the kinds above the rest of the page. The cast is unchecked and relies on
    // the page having a box layout.
    static_cast<QBoxLayout *>(list->layout())->insertLayout(0, settings);

    m_trace = new QPlainTextEdit(list);
    m_trace->setObjectName(u"Memo1"_s);
    m_trace->setReadOnly(true);
    m_trace->setStyleSheet(u"color: red;"_s);
    m_trace->hide();
    list->layout()->addWidget(m_trace);

    m_import = new QPushButton(tr("Import"), listBar());
    m_import->setObjectName(u"btnImport"_s);
    QFont bold = m_import->font();
    bold.setBold(true);
    m_import->setFont(bold);
    connect(m_import, &QPushButton::clicked, this, &TfrmDornfeld::btnImportClick);
    listBarRow()->addWidget(m_import);

    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &param =
            ui::forms::dataModules(context).get<core::modules::TDM>().fftParam;
        // A dataset that is already open is reread, so the window starts with current rows and not
        // with those loaded earlier.
        for (core::data::TableDataset *shown : {&param, &m_events})
            shown->isActive() ? shown->refresh() : shown->open();
    });
    showKinds();
    resize(1228, 496);
}

// Discarded needs both the done flag and the mark in TypPracovnika. A done row with the mark is
// fuchsia and struck out, a done row without it is green, and an open row is red even if it
// carries the mark.
QVariant TfrmDornfeld::rowStyle(const core::data::TableDataset &events, int row, int role)
{
    // For other roles the empty QVariant means no style from here, and the row's fields are not
    // read.
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
        return {};
    const bool done = events.valueAt(row, events.field(u"JeHotovo"_s).index()).toBool();
    const bool discarded = done
        && events.valueAt(row, events.field(u"TypPracovnika"_s).index()).toString().trimmed()
            == terminal::TerminalEvent::discardedMark();
    switch (role) {
    case Qt::BackgroundRole:
        return discarded ? QColor(255, 0, 255) : done ? QColor(0, 255, 0) : QColor(255, 0, 0);
    case Qt::ForegroundRole: return QColor(Qt::black);
    default: {
        QFont font;
        font.setStrikeOut(discarded);
        return font;
    }
    }
}

void TfrmDornfeld::showKinds()
{
    core::data::TableDataset &param =
        ui::forms::dataModules(context()).get<core::modules::TDM>().fftParam;
    for (int which = 0; which < 2; ++which)
        m_kinds[which]->setText(param.isEmpty() ? QString() : param[kindFields[which]].asString());
}

// Lets the user choose a repair kind on the TfrmStupneUdrzby screen and saves its name at once in
// the parameter row, so the next import uses it without a further step.
void TfrmDornfeld::pickKind(int which)
{
    core::ScreenRegistry &screens = m_shell.screens;
    if (!screens.contains(u"TfrmStupneUdrzby"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::DataModules &modules = ui::forms::dataModules(context());
        core::data::TableDataset &param = modules.get<core::modules::TDM>().fftParam;
        core::requests::KindPickerRequest request;
        // The picker is fixed to the type "Oprava", which the user cannot change there, and gets
        // the present name as its current kind.
        request.type = u"Oprava"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        request.current = m_kinds[which]->text();
        core::data::TableDataset &kinds = modules.get<core::modules::TDM>().fftStupneUdrzby;
        // The choice comes back as the current row of fftStupneUdrzby. On cancel, or when that
        // list is empty, the parameters stay untouched.
        if (!screens.open(u"TfrmStupneUdrzby"_s, request.toArgument()) || kinds.isEmpty())
            return;
        const QString chosen = kinds[u"Nazev"_s].asString();
        // The parameter table may have no row yet; the first choice then creates it.
        if (param.isEmpty())
            param.append();
        else
            param.edit();
        param[kindFields[which]] = chosen;
        param.post();
    });
    // Runs after a cancel or an error as well, so the fields follow the parameter row and not the
    // attempted choice.
    showKinds();
}

// Pauses the timers and disables the list bar, the import button and both pick buttons until the
// returned guard is released. The guard holds plain widget pointers, so it must be dropped while
// the window still exists.
std::shared_ptr<void> TfrmDornfeld::holdControls()
{
    const std::shared_ptr<void> timers = m_shell.pauseTimers ? m_shell.pauseTimers() : nullptr;
    const QList<QWidget *> controls{listBar(), m_import, m_picks[0], m_picks[1]};
    for (QWidget *control : controls)
        control->setEnabled(false);
    // The pointer is null, yet shared_ptr still calls the deleter when the last copy goes. The
    // guard therefore tests as false while it is in force. The deleter also owns the timers'
    // guard, which is let go only after the controls are enabled again.
    return std::shared_ptr<void>(nullptr, [timers, controls](void *) {
        for (QWidget *control : controls)
            control->setEnabled(true);
    });
}

// Prepares the data, runs the import and shows its outcome, all within one error guard: an
// exception from any step is reported and the steps after it are skipped.
void TfrmDornfeld::btnImportClick()
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        // An unfinished correction is posted first, so it is stored before the import starts; if
        // the post fails, there is no import.
        if (m_events.isEditing())
            m_events.post();
        core::data::TableDataset &param = modules.get<core::modules::TDM>().fftParam;
        // Rereads the kinds in case they were changed elsewhere since the window was opened.
        param.refresh();
        core::log::VypisLog *listing = modules.context().listing;
        // Stands in when the data context has no listing. It is declared before the run, which
        // refers to it, and so outlives it.
        core::log::VypisLog own;
        terminal::TerminalImport run(context().connection, modules, context().prompt,
                                     listing ? *listing : own);
        // The run is given the function and not a guard, so nothing is disabled until it calls
        // hold.
        run.hold = [this] { return holdControls(); };
        run.beforeStep = beforeStep;
        run.busy = modules.context().busy;
        run.progress = [this](int percent, const QString &stage) {
            // An empty stage moves the bar but keeps the last stage text.
            if (!stage.isEmpty())
                m_shell.progress.setLevel(stage);
            m_shell.progress.setPosition(percent);
        };
        terminal::TerminalImport::Settings settings;
        settings.withDowntime = param.isEmpty() ? QString() : param[kindFields[0]].asString();
        settings.withoutDowntime = param.isEmpty() ? QString() : param[kindFields[1]].asString();
        settings.writer = modules.get<core::modules::TDM>().loggedUserName();
        // The time is taken once, so the run has a single value of now however long it lasts.
        settings.now = context().clock.now();
        m_shell.progress.ProgressPanelShow();
        // The inner lambda limits the life of Hide: the progress panel goes away as soon as the
        // run returns or throws, before the trace is filled and the list reread.
        const auto result = [&] {
            struct Hide
            {
                shell::Shell &shell;
                ~Hide() { shell.progress.ProgressPanelHide(); }
            } hide{m_shell};
            return run.run(settings);
        }();
        m_trace->setPlainText(run.trace().join(u'\n'));
        // After NoKind or Refused the list is not reread, so its rows stay as loaded; after any
        // other result it is.
        if (result != terminal::TerminalImport::Result::NoKind
            && result != terminal::TerminalImport::Result::Refused)
            m_events.refresh();
    });
}

// Closes the current event by hand, without the import. Both questions must be answered with yes;
// an empty list returns before asking.
void TfrmDornfeld::markDone()
{
    if (m_events.isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    if (!prompt.confirm(tr("Chcete opravdu označit aktuální větu jako hotovou?"))
        || !prompt.confirm(tr("Opravdu označit?")))
        return;
    core::data::runShowingErrors(&prompt, [&] {
        // If the row is already being edited, its unsaved corrections are posted together with the
        // mark.
        if (!m_events.isEditing())
            m_events.edit();
        m_events[u"JeHotovo"_s] = true;
        // Both fields are needed: with JeHotovo alone, rowStyle would show the row green, like any
        // other finished event.
        m_events[u"TypPracovnika"_s] = terminal::TerminalEvent::discardedMark();
        m_events.post();
    });
}

// Deletes what the dataset currently lists, so an active filter limits both the count in the
// question and the rows removed. With no rows the questions still come, but the loop has nothing
// to do.
void TfrmDornfeld::deleteListed()
{
    core::Prompt &prompt = context().prompt;
    const int count = m_events.recordCount();
    if (!prompt.confirm(tr("Chcete opravdu vymazat všechno? %1 vět ve výběru!").arg(count))
        || !prompt.confirm(tr("Opravdu?")))
        return;
    core::data::runShowingErrors(&prompt, [&] {
        m_events.first();
        // There is no step to the next row: removal itself brings another row under the cursor,
        // and the loop ends once none is left.
        while (!m_events.isEmpty())
            m_events.remove();
    });
}

// Adds the menu rule and the screen. Their lambdas keep references to the shell and the context,
// so both must live as long as the shell can call them.
void registerTerminalEvents(shell::Shell &shell, core::AppContext &context)
{
    // The menu line shows on the installation the workstation names.
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int, int) {
        const QString installation =
            context.registry.value(TfrmDornfeld::installationKey).toString().trimmed();
        // The line stays hidden unless a match is proven: a missing setting skips the query, and a
        // failed query leaves the value false.
        bool shown = false;
        if (!installation.isEmpty())
            core::data::runShowingErrors(&context.prompt, [&] {
                // Spaces at the ends and letter case do not matter: a setting of "abc" matches an
                // AdrKod of " ABC ".
                shown = context.connection.scalar(u"SELECT AdrKod FROM Param"_s)
                            .toString()
                            .trimmed()
                            .compare(installation, Qt::CaseInsensitive)
                    == 0;
            });
        menu.setVisible(TfrmDornfeld::menuItem, shown);
    });
    // The factory makes a new window at each call and hands it the caller's owner as parent.
    shell.screens.add({TfrmDornfeld::formName,
                       core::ScreenKind::EntityRegister,
                       TfrmDornfeld::menuItem,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmDornfeld(context, shell, call.owner);
                       },
                       {}});
}

} // namespace failures
