/*
 * Runs the renumbering dialog: it shows the keys of one kind in a grid, takes new keys typed or
 * imported, and starts the run that writes them. The commands that write first ask the user, make
 * their checks and refuse to start inside a running transaction, then work between setBusy(true)
 * and setBusy(false) with showProgress() as the callback. Success refreshes the shared register
 * and closes the dialog; failure shows the error and leaves it open. Machines have a second mode,
 * entered through switchToModules(), whose run goes through MachinesIntoModules instead of
 * RenumberPlan and RenumberRun.
 */
#include "admin/renumbering/forms/TfrmPrecislovani.h"

#include "admin/renumbering/DiacriticsRemoval.h"
#include "admin/renumbering/MachinesIntoModules.h"
#include "admin/renumbering/RenumberPlan.h"
#include "admin/renumbering/StoreNumberFields.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

namespace {

using Icon = core::Prompt::Icon;

// Answers the source text, marked for translation but not yet translated; showColumns() hands the
// grid the context to translate it with. Worker leaves the switch for the last return, so every
// path has a text.
const char *oldTitle(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine:
        return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani",
                                 "Evidenční číslo (původní)");
    case KeyKind::MaintenanceKind:
        return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Druh údržby (původní)");
    case KeyKind::Material:
        return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Kód materiálu (původní)");
    case KeyKind::Worker: break;
    }
    return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Osobní číslo (původní)");
}

const char *newTitle(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine:
        return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Evidenční číslo (nové)");
    case KeyKind::MaintenanceKind:
        return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Druh údržby (nový)");
    case KeyKind::Material:
        return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Kód materiálu (nový)");
    case KeyKind::Worker: break;
    }
    return QT_TRANSLATE_NOOP("admin::renumbering::TfrmPrecislovani", "Osobní číslo (nové)");
}

// Translates at once, unlike the titles. IDS_0 is the disambiguation tr() looks the text up with,
// so changing it here needs the same change in the translations.
QString question(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Material:
        return TfrmPrecislovani::tr("Chcete opravdu přečíslovat vybrané materiály?", "IDS_0");
    case KeyKind::Worker:
        return TfrmPrecislovani::tr("Chcete opravdu přečíslovat vybrané pracovníky?", "IDS_0");
    case KeyKind::Machine:
    case KeyKind::MaintenanceKind: break;
    }
    return TfrmPrecislovani::tr("Chcete opravdu přečíslovat?", "IDS_0");
}

} // namespace

QString TfrmPrecislovani::caption(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Machine: return tr("Přečíslování Evidenčního čísla stroje");
    case KeyKind::Material: return tr("Přečíslování Kódu materiálu");
    case KeyKind::MaintenanceKind: return tr("Přečíslování Druhu údržby");
    case KeyKind::Worker: break;
    }
    return tr("Přečíslování Osobního čísla pracovníka");
}

TfrmPrecislovani::TfrmPrecislovani(KeyKind kind, core::AppContext &context,
                                   std::optional<PreDeleteRule> preDelete, QWidget *owner)
    : QDialog(owner)
    , m_kind(kind)
    , m_context(context)
    , m_preDelete(std::move(preDelete))
    , m_list(kind)
{
    setObjectName(u"TfrmPrecislovani"_s);
    setWindowTitle(caption(kind));
    resize(kind == KeyKind::Machine ? 903 : 1071, 455);

    auto *warning = new QLabel(
        tr("Před přečíslováním doporučujeme nejprve uzamknout Velmaris a odhlásit všechny "
           "uživatele!!!"),
        this);
    warning->setStyleSheet(u"color: red; font-weight: bold;"_s);

    {
        // The wait cursor lasts for the reading alone; the block ends it before the widgets are
        // built.
        const core::services::WaitCursor wait;
        m_list.fill(context.connection);
    }
    m_grid = new ui::forms::DatasetGrid(m_list.rows(), context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    showColumns();
    // Old keys and names serve to identify the row; the new key, and later the module code, stay
    // open for typing.
    m_grid->setReadOnlyFields(QStringList{m_list.oldField()} + m_list.displayFields());
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);

    m_count = new QLabel(this);
    m_back = new QPushButton(tr("Zpět"), this);
    m_findPanel = new QWidget(this);
    m_findPanel->setObjectName(u"Panel2"_s);
    m_find = new QPushButton(tr("Najít"), m_findPanel);
    auto *findRow = new QHBoxLayout(m_findPanel);
    // The side margins leave a strip of the panel beside the button, where a double click reaches
    // the panel and so eventFilter().
    findRow->setContentsMargins(6, 0, 6, 0);
    findRow->addWidget(m_find);
    if (kind == KeyKind::Machine)
        m_findPanel->installEventFilter(this);
    m_find->setObjectName(u"LMDButton15"_s);
    m_import = new QPushButton(tr("Import"), this);
    m_import->setObjectName(u"btnImport"_s);
    m_run = new QPushButton(tr("Přečíslovat"), this);
    m_run->setObjectName(u"btnPrecislovat"_s);
    m_run->setStyleSheet(u"background-color: lime; font-weight: bold;"_s);
    m_runModules = new QPushButton(tr("Přečíslovat Solvane"), this);
    m_runModules->setObjectName(u"btnPrecislovatSolvane"_s);
    m_runModules->setStyleSheet(m_run->styleSheet());
    // Hidden until switchToModules() shows it in place of m_run.
    m_runModules->hide();

    m_panel = new QWidget(this);
    m_panel->setObjectName(u"Panel1"_s);
    m_step = new QLabel(m_panel);
    m_step->setObjectName(u"Label3"_s);
    m_bar = new QProgressBar(m_panel);
    m_bar->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    auto *panelRow = new QHBoxLayout(m_panel);
    panelRow->addWidget(m_step);
    panelRow->addWidget(m_bar, 1);
    m_panel->hide();

    m_popup = new QMenu(this);
    // Workers get neither this command nor the modules command below, so their menu stays empty
    // and is never popped up.
    if (kind != KeyKind::Worker) {
        QAction *strip = m_popup->addAction(QStringLiteral("Odstranit diakritiku"));
        strip->setObjectName(u"RemoveDiacritics"_s);
        connect(strip, &QAction::triggered, this, &TfrmPrecislovani::removeDiacritics);
        // The diacritics are Czech letters: the command is offered only in
        // the Czech interface.
        connect(m_popup, &QMenu::aboutToShow, this, [this, strip] {
            // Tested each time the menu is about to show, so a change of language while the window
            // is open counts.
            strip->setVisible(m_context.texts.language() == core::Texts::Czech);
        });
    }
    if (kind == KeyKind::Machine) {
        QAction *modules = m_popup->addAction(tr("Přečíslování Solvane (moduly)"));
        modules->setObjectName(u"PeslovnSolvanemoduly1"_s);
        connect(modules, &QAction::triggered, this, &TfrmPrecislovani::switchToModules);
    }
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (!m_busy && !m_popup->actions().isEmpty())
            m_popup->popup(m_grid->viewport()->mapToGlobal(at));
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_count);
    buttons->addStretch();
    buttons->addWidget(m_findPanel);
    buttons->addWidget(m_import);
    buttons->addWidget(m_run);
    buttons->addWidget(m_runModules);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_panel);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_find, &QPushButton::clicked, this, &TfrmPrecislovani::find);
    connect(m_import, &QPushButton::clicked, this, &TfrmPrecislovani::importKeys);
    connect(m_run, &QPushButton::clicked, this, &TfrmPrecislovani::renumber);
    connect(m_runModules, &QPushButton::clicked, this, &TfrmPrecislovani::renumberIntoModules);
    // The connection is made after the list was filled, hence the direct call below for the first
    // count.
    connect(&m_list.rows(), &core::data::Dataset::currentChanged, this,
            &TfrmPrecislovani::updateCount);
    updateCount();
}

TfrmPrecislovani::~TfrmPrecislovani() = default;

// Builds the whole column set anew from m_kind and m_modules, so it can be called again when the
// mode changes. Kinds of maintenance get no name column.
void TfrmPrecislovani::showColumns()
{
    std::vector<ui::kit::ListColumn> columns{{m_list.oldField(), oldTitle(m_kind), 30}};
    if (m_kind == KeyKind::Machine)
        columns.push_back({u"Nazev"_s, QT_TR_NOOP("Název"), 48});
    else if (m_kind == KeyKind::Material)
        columns.push_back({u"NazevMat"_s, QT_TR_NOOP("Název"), 60});
    else if (m_kind == KeyKind::Worker) {
        columns.push_back({u"Prijmeni"_s, QT_TR_NOOP("Příjmení"), 24});
        columns.push_back({u"Jmeno"_s, QT_TR_NOOP("Jméno"), 18});
    }
    columns.push_back({m_list.newField(), newTitle(m_kind), 30, {}, true, QColor(Qt::red)});
    if (m_modules)
        columns.push_back({RenumberList::moduleField(),
                           QT_TR_NOOP("Kód modulu (nový)"),
                           24,
                           {},
                           true,
                           QColor(Qt::red)});
    // The titles are still source texts here; this context must be the one they were marked with,
    // or their translations are not found.
    m_grid->setColumns(columns, "admin::renumbering::TfrmPrecislovani");
}

void TfrmPrecislovani::updateCount()
{
    core::data::MemDataset &rows = m_list.rows();
    // recNo() counts from 0: the fifth of 120 rows shows 5 / 120, and an empty list shows 0 / 0.
    m_count->setText(QString::number(rows.isEmpty() ? 0 : rows.recNo() + 1) + u" / "_s
                     + QString::number(rows.recordCount()));
}

// Brackets a run: it must be called with false after success and failure alike, or the window
// stays disabled. The handlers test m_busy as well, since some are reached from a menu or an event
// and not from a disabled button.
void TfrmPrecislovani::setBusy(bool busy)
{
    m_busy = busy;
    for (QWidget *command : {static_cast<QWidget *>(m_grid), static_cast<QWidget *>(m_back),
                             static_cast<QWidget *>(m_find), static_cast<QWidget *>(m_import),
                             static_cast<QWidget *>(m_run), static_cast<QWidget *>(m_runModules)})
        command->setEnabled(!busy);
    m_panel->setVisible(busy);
    // Reset on both calls, so the next run does not begin with the percentage of the last one.
    m_bar->setValue(0);
}

void TfrmPrecislovani::showProgress(const RunProgress &progress)
{
    m_step->setText(QString::number(progress.step) + u"/"_s + QString::number(progress.steps));
    // Steps done over steps in all: step 4 of 10 in change 2 of 3 gives (2 - 1) * 10 + 4 = 14 of
    // 30, shown as 47 %.
    const int done = (progress.change - 1) * progress.steps + progress.step;
    // At least 1, which keeps the division defined when there are no changes or no steps.
    const int all = std::max(1, progress.changes * progress.steps);
    m_bar->setValue(int(std::lround(100.0 * done / all)));
    // The window repaints at most every 100 ms, not at every step.
    if (!m_painted.isValid() || m_painted.elapsed() >= 100) {
        // The run is called directly from a button or menu handler, so the window paints during it
        // only through this call. User input is held back, so no click or key can start something
        // in the middle of the transaction.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_painted.restart();
    }
}

void TfrmPrecislovani::refreshRegisters()
{
    // Without the modules there is no shared dataset to bring up to date.
    if (!m_context.modules)
        return;
    core::data::Dataset *shared = nullptr;
    switch (m_kind) {
    case KeyKind::Machine: shared = &m_context.modules->get<core::modules::TDM>().fftStroje; break;
    case KeyKind::MaintenanceKind:
        shared = &m_context.modules->get<core::modules::TDM>().fftStupneUdrzby;
        break;
    case KeyKind::Material:
        shared = &m_context.modules->get<core::modules::TDM2>().fftMatCis;
        break;
    case KeyKind::Worker:
        shared = &m_context.modules->get<core::modules::TDM>().fftPracovnici;
        break;
    }
    // An open register would go on showing the old keys; a closed one is left closed.
    if (shared->isActive())
        shared->refresh();
}

// Prefers the server's own text, falls back to userText() when that is empty, and takes what() for
// errors that are no DbError.
QString TfrmPrecislovani::failureText(const std::exception &error) const
{
    if (const auto *db = dynamic_cast<const core::db::DbError *>(&error))
        return db->serverText().isEmpty() ? db->userText() : db->serverText();
    return QString::fromUtf8(error.what());
}

// Nothing is written until the list, the question, the plan and the pre-delete count have all been
// passed; a return before run.run() leaves the database unchanged.
void TfrmPrecislovani::renumber()
{
    if (m_busy)
        return;
    core::Prompt &prompt = m_context.prompt;
    const RenumberList::Changes taking = m_list.changes();
    // One mistake stops the whole list, even when its other rows are in order; the window stays
    // open for the correction.
    if (!taking.mistake.isEmpty()) {
        prompt.warning(taking.mistake);
        return;
    }
    if (taking.changes.empty())
        return;
    if (!prompt.confirm(question(m_kind)))
        return;
    if (core::db::SaveScope::refusesRunning(m_context.connection, prompt))
        return;

    // The collision texts are fixed Czech texts; the failure text has its
    // translations.
    const RenumberPlan plan =
        RenumberPlan::make(m_kind, taking.changes, m_list.keys(), RenumberPlan::defaultFor(m_kind));
    if (!plan.collisions().empty()) {
        QStringList lines;
        for (const KeyCollision &collision : plan.collisions())
            lines.append(RenumberPlan::describe(collision));
        // With RefuseAll the plan's order is empty, so a single collision stops every change. With
        // SkipChange the message names the changes left out and the rest go on.
        if (RenumberPlan::defaultFor(m_kind) == RenumberPlan::OnCollision::RefuseAll) {
            prompt.warning(tr("Chyba přečíslování! Zkuste znovu.") + u"\n"_s + lines.join(u"\n"_s));
            return;
        }
        prompt.message(QStringLiteral("NELZE přečíslovat!\nPo přečíslování by vznikla duplicita!\n")
                           + lines.join(u"\n"_s),
                       Icon::Information);
        // All changes may have been left out, and then there is nothing to run or to report as
        // done.
        if (plan.order().empty())
            return;
    }

    RenumberRun run(m_context.connection, m_kind);
    run.setPreDelete(m_preDelete);
    // This second question comes before run() opens its transaction, so none is held open while
    // the user decides. With no rows to delete it is left out.
    if (const qint64 deleting = run.preDeleteCount(plan.order()); deleting > 0) {
        if (!prompt.confirm(tr("Pod novým číslem je %1 řádků, které se před přečíslováním "
                               "smažou. Pokračovat?")
                                .arg(deleting)))
            return;
    }
    run.onProgress = [this](const RunProgress &progress) { showProgress(progress); };
    // May be empty; run() tests it before calling it.
    run.beforeStep = m_stepHook;
    setBusy(true);
    try {
        // Ends with the try block, also when run() throws, so the messages below do not appear
        // under a wait cursor.
        const core::services::WaitCursor wait;
        run.run(plan.order(), m_context.clock.now());
    } catch (const std::exception &error) {
        // The commands are enabled again before the message, and the dialog is not closed, so the
        // user can try again.
        setBusy(false);
        prompt.warning(tr("Chyba přečíslování! Zkuste znovu.") + u"\n"_s + failureText(error));
        return;
    }
    setBusy(false);
    // Comes after run() has committed, so the register reads the new keys.
    refreshRegisters();
    prompt.message(tr("Přečíslování proběhlo úspěšně."), Icon::Information);
    accept();
}

// Catches a double click on the find panel, where the constructor sets this filter for machines.
// Answering true ends the event here; the others go on to QDialog.
bool TfrmPrecislovani::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_findPanel && event->type() == QEvent::MouseButtonDblClick && !m_busy) {
        listStoreNumberFields();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPrecislovani::listStoreNumberFields()
{
    core::data::MemDataset memVypis(u"memVypis"_s);
    StoreNumberFields::declare(memVypis);
    memVypis.open();
    const int tables = StoreNumberFields::fill(memVypis);
    m_context.prompt.message(u"Počet souborů \"CisSklad\" celkem: "_s + QString::number(tables),
                             Icon::None);
    // The name is joined on as it is, so baseFolder must already end with a separator.
    const QString path = m_context.baseFolder + u"CisSklad.xlsx"_s;
    try {
        ui::grid::GridExcelExport({}).exportDataset(path, memVypis,
                                                    ui::grid::GridColumns::forDataset(memVypis));
    } catch (const std::exception &error) {
        m_context.prompt.warning(QString::fromUtf8(error.what()));
        // After a failed export the file is not opened.
        return;
    }
    // m_openFile, when set, takes the place of the desktop's program for the file.
    if (m_openFile)
        m_openFile(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Works on the stored keys; new keys typed in the grid take no part and are not passed to the run.
// The check comes first because two keys that differ in diacritics alone, such as Čep and Cep,
// would become the same key.
void TfrmPrecislovani::removeDiacritics()
{
    if (m_busy || m_kind == KeyKind::Worker)
        return;
    core::Prompt &prompt = m_context.prompt;
    if (!prompt.confirm(DiacriticsRemoval::question(m_kind)))
        return;
    // An edit still open in the grid is posted to the list in memory before its keys are read.
    if (m_list.rows().isEditing())
        m_list.rows().post();
    if (m_list.rows().isEmpty())
        return;
    const DiacriticsRemoval::Check check = DiacriticsRemoval::check(m_list.keys());
    if (check.collision) {
        prompt.message(DiacriticsRemoval::collisionText(m_kind, *check.collision),
                       Icon::Information);
        // Puts the list on the second key of the colliding pair, so the user finds it in the
        // window, which stays open.
        m_list.locate(check.collision->second);
        return;
    }
    if (check.affected == 0) {
        prompt.message(DiacriticsRemoval::nothingToDo(m_kind), Icon::Information);
        return;
    }
    if (core::db::SaveScope::refusesRunning(m_context.connection, prompt))
        return;
    DiacriticsRemoval removal(m_context.connection, m_kind);
    removal.onProgress = [this](const RunProgress &progress) { showProgress(progress); };
    setBusy(true);
    try {
        const core::services::WaitCursor wait;
        removal.run(m_context.clock.now());
    } catch (const std::exception &error) {
        setBusy(false);
        prompt.warning(QStringLiteral("Chyba! Zkuste znovu.") + u"\n"_s + failureText(error));
        return;
    }
    setBusy(false);
    refreshRegisters();
    // The dialog is accepted before the closing message, the other way round than in renumber().
    accept();
    prompt.message(QStringLiteral("OK"), Icon::Information);
}

void TfrmPrecislovani::importKeys()
{
    if (m_busy)
        return;
    const QString path = m_chooseFile
        ? m_chooseFile()
        : QFileDialog::getOpenFileName(this, tr("Import"), {}, tr("Sešit Excelu (*.xlsx)"));
    // An empty path, as from a cancelled file dialog, ends the import without a message.
    if (path.isEmpty())
        return;
    std::vector<QStringList> fileRows;
    try {
        // The sheet is read to its end before the list is touched, so a file that fails to read
        // changes no row.
        const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(path);
        // Cells 1 to 3 are the columns A to C that importRows() expects in this order; the module
        // code is passed along outside the modules mode too.
        for (const int row : sheet.rows())
            fileRows.push_back({sheet.cell(row, 1), sheet.cell(row, 2), sheet.cell(row, 3)});
    } catch (const std::exception &error) {
        m_context.prompt.warning(QString::fromUtf8(error.what()));
        return;
    }
    m_list.importRows(fileRows);
    updateCount();
}

void TfrmPrecislovani::find()
{
    if (m_busy)
        return;
    const std::optional<QString> text = m_context.prompt.input(tr("Najít"), tr("Hledat:"));
    // No value means that the prompt was cancelled; an empty text is treated alike, since any row
    // would contain it.
    if (!text || text->isEmpty())
        return;
    // The search goes on from the current row, so entering the same text again leads to the next
    // match.
    if (!m_list.findNext(*text))
        m_context.prompt.message(tr("Hledaný text nebyl nalezen."), Icon::Information);
}

// Works in one direction: m_modules is not set back while the window is open, and a second call
// does nothing. The list is not read again, so keys already typed are kept.
void TfrmPrecislovani::switchToModules()
{
    if (m_kind != KeyKind::Machine || m_modules)
        return;
    // Must be set before showColumns(), which adds the column for the module code by it.
    m_modules = true;
    m_run->hide();
    m_runModules->show();
    m_import->setText(tr("Import Solvane"));
    showColumns();
}

// The modules mode's texts are Czech only, shown so in every interface
// language.
void TfrmPrecislovani::renumberIntoModules()
{
    if (m_busy || !m_modules)
        return;
    core::Prompt &prompt = m_context.prompt;
    const RenumberList::Changes taking = m_list.changes();
    if (taking.changes.empty())
        return;
    if (!prompt.confirm(QStringLiteral("Chcete opravdu přečíslovat vybraná evidenční čísla?")))
        return;
    std::vector<ModuleMove> moves;
    // Trimming makes a module code of blanks an empty one; the new key already comes trimmed from
    // changes().
    for (const KeyChange &change : taking.changes)
        moves.push_back({change.oldKey, change.newKey, m_list.moduleCode(change.oldKey).trimmed()});
    m_list.rows().first();

    // In this mode check() takes the place of the plan, and neither the pre-delete rule nor
    // m_stepHook is handed on.
    MachinesIntoModules modules(m_context.connection);
    core::log::VypisLog *listing =
        m_context.modules ? m_context.modules->context().listing : nullptr;
    // The check is given the number of the listing's next line: 5 when four lines already stand in
    // it, 1 when it is empty or there is no listing.
    const MachinesIntoModules::Check check =
        modules.check(moves, listing ? int(listing->lines().size()) + 1 : 1);
    // An incomplete list ends here with one message, before the lines of the log are looked at.
    if (check.incomplete) {
        prompt.message(QStringLiteral("Nekompletně vyplněný xls soubor"), Icon::None);
        return;
    }
    // Lines already standing in the listing stop the run too, even when this check found nothing,
    // so the listing must be empty before the machines can be moved.
    if (!check.log.isEmpty() || (listing && !listing->isEmpty())) {
        prompt.warning(QStringLiteral("Přečíslování nelze provést, zkontrolujte výpis!"));
        if (listing) {
            // The new lines are added after those already there, and the user sees them all
            // together.
            for (const QString &line : check.log)
                listing->append(line);
            listing->showModal();
        }
        return;
    }
    if (core::db::SaveScope::refusesRunning(m_context.connection, prompt))
        return;
    // Uses the same progress display as renumber(), so this run too must report changes and steps
    // counted from 1.
    modules.onProgress = [this](const RunProgress &progress) { showProgress(progress); };
    setBusy(true);
    try {
        const core::services::WaitCursor wait;
        modules.run(moves, m_context.clock.now());
    } catch (const std::exception &error) {
        // The modules mode and the list are kept after a failure, so the run can be started again
        // from the same window.
        setBusy(false);
        prompt.warning(QStringLiteral("Chyba přečíslování!") + u"\n"_s + failureText(error));
        return;
    }
    setBusy(false);
    refreshRegisters();
    prompt.message(tr("Přečíslování proběhlo úspěšně."), Icon::Information);
    accept();
}

} // namespace admin::renumbering
