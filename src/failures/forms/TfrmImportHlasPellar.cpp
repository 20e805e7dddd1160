/*
 * Imports the alarm list Alarmy.txt, either from a dialog or as a timed job. The dialog writes
 * each changed setting straight to the Param table, and Import() reads the settings back from
 * there, so the widgets are never its source. Import() runs the import, puts the parsed lines into
 * an in-memory dataset behind the grid and turns the outcome into messages and a status. The timed
 * job builds the same dialog without showing it, calls Import() in its automatic mode and logs a
 * missing file.
 */
#include "failures/forms/TfrmImportHlasPellar.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "shell/Shell.h"
#include "shell/jobs/JobLog.h"
#include "shell/jobs/JobOwners.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

using ImportStatus = imports::AlarmListImport::Outcome::Status;

namespace {

// Serves both as the dialog's object name and as its key in the screen registry.
const QString formName = QStringLiteral("TfrmImportHlasPellar");

// True when this installation's AdrKod is in the comma-separated list held in the registry. Both
// sides are trimmed and compared with case: a list of "A1, B2" matches the code "B2" but not "b2".
bool stopOnlyInstallation(core::AppContext &context)
{
    const QString installation =
        context.connection.scalar(u"SELECT AdrKod FROM Param"_s).toString().trimmed();
    const QStringList codes = context.registry.value(TfrmImportHlasPellar::stopOnlyInstallationsKey)
                                  .toString()
                                  .split(u',', Qt::SkipEmptyParts);
    // The test for an empty installation matters because a part holding only spaces survives
    // SkipEmptyParts and would equal an empty code once trimmed.
    for (const QString &code : codes)
        if (!installation.isEmpty() && code.trimmed() == installation)
            return true;
    return false;
}

// Gives an empty user when the code has no row in Uis, so the import still gets a value to work
// with.
imports::AlarmListImport::User loggedUser(core::AppContext &context)
{
    const int code = ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
    QSqlQuery row =
        context.connection.exec(u"SELECT JMENOUIS, CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {code});
    if (!row.next())
        return {};
    return {row.value(0).toString(), row.value(1).toString()};
}

} // namespace

TfrmImportHlasPellar::TfrmImportHlasPellar(core::AppContext &context, shell::Shell &shell,
                                           QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(formName);
    setWindowTitle(tr("Import hlášení z Norisu"));
    QSqlQuery param = m_context.connection.exec(
        u"SELECT CestaAlarmyTXT, DeleteAlarmyTXT, HlasPellarJineEC, InterHlasPellar, "
        u"HlasPellarUIS FROM Param"_s);
    // Param may have no row yet. The widgets then start from fixed values: no folder, no deleting,
    // the other number switched on and 15 minutes. The indexes used with param.value() follow the
    // column order of the query above.
    const bool hasParam = param.next();

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *folderRow = new QHBoxLayout;
    // The initial text is set before textChanged is connected, so loading the form writes nothing
    // back. The other settings keep the same order of filling first and connecting second.
    m_folder = new QLineEdit(hasParam ? param.value(0).toString() : QString(), this);
    m_folder->setObjectName(u"LMDBrowseEdit1"_s);
    auto *browse = new QToolButton(this);
    browse->setText(u"..."_s);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    form->addRow(tr("Cesta k souboru Alarmy.txt"), folderRow);
    // Fires for typing and for setText() alike, so a folder picked with the browse button is saved
    // through this connection too.
    connect(m_folder, &QLineEdit::textChanged, this,
            [this](const QString &folder) { writeParam(u"CestaAlarmyTXT"_s, folder); });
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, {}, m_folder->text());
        // A cancelled folder dialog returns an empty string, which must not wipe the stored path.
        if (!folder.isEmpty())
            m_folder->setText(folder);
    });

    m_delete = new QCheckBox(tr("odstranit soubor Alarmy.txt po importu"), this);
    m_delete->setObjectName(u"DeleteAlarmyTXT"_s);
    m_delete->setChecked(hasParam && param.value(1).toBool());
    connect(m_delete, &QCheckBox::toggled, this,
            [this](bool on) { writeParam(u"DeleteAlarmyTXT"_s, on); });
    form->addRow(m_delete);
    m_otherNumber = new QCheckBox(tr("importovat místo Evid.čísla Jiné evid.číslo"), this);
    m_otherNumber->setObjectName(u"HlasPellarJineEC"_s);
    // Checked by default only when Param has no row. In an existing row a NULL reads as false and
    // leaves the box unchecked.
    m_otherNumber->setChecked(!hasParam || param.value(2).toBool());
    connect(m_otherNumber, &QCheckBox::toggled, this,
            [this](bool on) { writeParam(u"HlasPellarJineEC"_s, on); });
    form->addRow(m_otherNumber);

    auto *intervalRow = new QHBoxLayout;
    m_interval = new QSpinBox(this);
    m_interval->setRange(0, 65535);
    m_interval->setValue(hasParam ? param.value(3).toInt() : 15);
    m_interval->setObjectName(u"cxDBSpinEdit1"_s);
    // The running job takes the new interval at once.
    connect(m_interval, &QSpinBox::editingFinished, this, [this] {
        writeParam(u"InterHlasPellar"_s, m_interval->value());
        // editingFinished comes after the whole entry, so typing 15 does not first set the job to
        // 1 minute. The shell's callback may be unset and is tested before the call.
        if (m_shell.jobInterval)
            m_shell.jobInterval(u"HlasPellar"_s, m_interval->value());
    });
    m_user = new QComboBox(this);
    // The blank first entry carries an invalid QVariant, so choosing it stores NULL as the user.
    m_user->addItem(QString(), QVariant());
    QSqlQuery users =
        m_context.connection.exec(u"SELECT KODUIS, CELEJMENO FROM Uis ORDER BY CELEJMENO"_s);
    while (users.next())
        m_user->addItem(users.value(1).toString(), users.value(0));
    // findData() gives -1 for a user who is no longer in Uis, and max() turns that into 0, the
    // blank entry.
    if (hasParam && !param.value(4).isNull())
        m_user->setCurrentIndex(std::max(0, m_user->findData(param.value(4).toInt())));
    connect(m_user, &QComboBox::currentIndexChanged, this,
            [this] { writeParam(u"HlasPellarUIS"_s, m_user->currentData()); });
    intervalRow->addWidget(m_interval);
    intervalRow->addWidget(new QLabel(tr("min na PC uživatele"), this));
    intervalRow->addWidget(m_user, 1);
    form->addRow(tr("Automatický import v intervalu"), intervalRow);
    layout->addLayout(form);

    // The parsed lines, titled by their columns' names.
    m_lines = new core::data::MemDataset(u"mAlarmy"_s, this);
    std::vector<ui::kit::ListColumn> columns;
    // One width for each column, taken by position. columns.size() is read before the new element
    // goes in, so the first title gets 10 and the second 12. The list of titles must not grow past
    // Count, or the index would leave the array.
    const int widths[imports::AlarmListLine::Count] = {10, 12, 8, 12, 19, 6, 30, 15};
    for (const QString &column : imports::AlarmListReader::titles()) {
        m_lines->declareField(column, core::data::FieldType::String, 255);
        columns.push_back({column, nullptr, widths[columns.size()]});
    }
    // Opened only after the fields are declared, and before the grid and the navigator are built
    // on it.
    m_lines->open();
    m_grid = new ui::forms::DatasetGrid(*m_lines, m_context.prompt, this);
    m_grid->setObjectName(u"cxGrid1"_s);
    m_grid->setColumns(columns, "failures::TfrmImportHlasPellar");
    m_grid->setReadOnlyFields(imports::AlarmListReader::titles());
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    layout->addWidget(m_grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(*m_lines, m_context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    layout->addWidget(navigator, 0, Qt::AlignLeft);

    m_import = new QPushButton(tr("Import"), this);
    m_import->setObjectName(u"btnImport"_s);
    m_import->setDefault(true);
    QFont bold = m_import->font();
    bold.setBold(true);
    m_import->setFont(bold);
    // The button goes off before Import() starts, because a message box inside it runs an event
    // loop in which a second click could start another run. It stays off after a failed run too.
    connect(m_import, &QPushButton::clicked, this, [this] {
        m_import->setEnabled(false); // one run for each opening
        Import(false);
    });
    layout->addWidget(m_import, 0, Qt::AlignRight);
    resize(760, 480);
}

// The column name is joined into the SQL text, since a name cannot be bound as a parameter, so
// callers must pass fixed names and never user input. The value itself is bound. The UPDATE has no
// WHERE because Param is treated as a table of one row.
void TfrmImportHlasPellar::writeParam(const QString &field, const QVariant &value)
{
    if (m_context.connection.scalar(u"SELECT COUNT(*) FROM Param"_s).toInt() == 0)
        m_context.connection.exec(u"INSERT INTO Param ("_s + field + u") VALUES (?)"_s, {value});
    else
        m_context.connection.exec(u"UPDATE Param SET "_s + field + u" = ?"_s, {value});
}

void TfrmImportHlasPellar::showLines(const QList<imports::AlarmListLine> &lines)
{
    const QStringList names = imports::AlarmListReader::titles();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Lines of an earlier run are removed first, so the grid shows one run only.
        m_lines->emptyTable();
        for (const imports::AlarmListLine &line : lines) {
            m_lines->append();
            // Column n of a line belongs to title n. The text is cut to 255 characters, the length
            // the fields were declared with, so one of 300 keeps its first 255.
            for (int column = 0; column < imports::AlarmListLine::Count; ++column)
                m_lines->field(names[column]).setValue(line.columns[size_t(column)].left(255));
            m_lines->post();
        }
        // Appending leaves the dataset on its last record, so it is moved back for the grid to
        // start at the top.
        m_lines->first();
    });
}

// With automatic set, a missing file and a successful run pass without a message, while errors and
// problems are still shown. The caller learns the result from the returned status.
TfrmImportHlasPellar::Status TfrmImportHlasPellar::Import(bool automatic)
{
    core::Prompt &prompt = m_context.prompt;
    imports::AlarmListImport alarmImport(m_context.connection, m_context.clock,
                                         loggedUser(m_context));
    // Read from Param at each run, which also picks up changes made elsewhere since the dialog was
    // built.
    const auto settings = imports::AlarmListImport::storedSettings(m_context.connection,
                                                                   stopOnlyInstallation(m_context));
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    imports::AlarmListImport::Outcome outcome;
    core::services::WaitCursor wait;
    shell::ProgressPanel &progress = m_shell.progress;
    progress.setPosition(0);
    progress.ProgressPanelShow();
    // Covers the exits that the explicit calls below do not, such as an exception other than
    // DatasetError, which passes on to the caller.
    const auto hideProgress = qScopeGuard([&progress] { progress.ProgressPanelHide(); });
    alarmImport.progress = [&progress](int percent) { progress.setPosition(percent); };
    try {
        outcome = alarmImport.run(settings);
    } catch (const core::data::DatasetError &error) {
        // The panel and the wait cursor go before the message, so that neither stays on while the
        // user has to answer it.
        progress.ProgressPanelHide();
        wait.restore();
        if (listing)
            listing->append(error.text());
        prompt.message(tr("Import neproběhl v pořádku!") + u'\n' + error.text(),
                       core::Prompt::Icon::Warning);
        return Status::Failed;
    }
    progress.ProgressPanelHide();
    wait.restore();
    // Done for each outcome that run() returns, before any message, so the user sees the parsed
    // lines behind the text that describes them. A run with no lines leaves the grid empty.
    showLines(outcome.lines);
    switch (outcome.status) {
    case ImportStatus::FileMissing:
        if (!automatic)
            prompt.message(u"File Alarmy.txt not found!"_s, core::Prompt::Icon::Warning);
        return Status::FileMissing;
    case ImportStatus::FileUnreadable:
        // Shown in a timed run as well, unlike the missing file.
        prompt.message(u"File IOerror %1"_s.arg(outcome.ioError), core::Prompt::Icon::Warning);
        return Status::FileUnreadable;
    case ImportStatus::Problems: {
        // The timed run waits while the list of problems shows.
        const auto paused = m_shell.pauseTimers ? m_shell.pauseTimers() : nullptr;
        // With a listing the problems are added one by one and shown there. Without one they are
        // joined into a single message.
        if (listing) {
            for (const QString &problem : std::as_const(outcome.problems))
                listing->append(problem);
            listing->showModal();
        } else {
            prompt.message(outcome.problems.join(u'\n'), core::Prompt::Icon::Warning);
        }
        return Status::Problems;
    }
    case ImportStatus::Imported:
        // The import itself has succeeded by now, so a file that could not be deleted brings a
        // warning but the status stays Imported.
        if (outcome.deleteFailed)
            prompt.message(tr("Soubor Alarmy.txt se nepodařilo smazat!"),
                           core::Prompt::Icon::Warning);
        if (!automatic)
            prompt.message(tr("Import proběhl v pořádku."), core::Prompt::Icon::Information);
        return Status::Imported;
    }
    // Reached only by a status that no case handles, and reports it as a failure.
    return Status::Failed;
}

void registerAlarmImports(shell::Shell &shell, core::AppContext &context)
{
    // The factory keeps references to the context and the shell, so both must outlive the
    // registry. Each call makes a new dialog, which is why the Import button is enabled again at
    // the next opening.
    shell.screens.add({formName,
                       core::ScreenKind::Dialog,
                       u"ImporthlenzNorisuPellar1"_s,
                       [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmImportHlasPellar(context, shell, call.owner);
                       },
                       {}});
    // The customer's menu line for a link it no longer uses: choosing it does
    // nothing.
    shell.screens.addCommand(u"Pellar1"_s, [] {});
}

void attachAlarmListImport(shell::jobs::JobOwners &owners, core::AppContext &context,
                           shell::Shell &shell, shell::jobs::JobLog &log)
{
    // The stored function captures the context, the shell and the log by reference, so all three
    // have to live as long as the job can run.
    owners.HlasPellar = [&context, &shell, &log] {
        // Made on the stack for each run and never shown. It gives the run the dataset that
        // Import() fills and disappears when the job ends.
        TfrmImportHlasPellar form(context, shell);
        // Only the folder is used from these settings, to name the file in the log, so the flag
        // passed here does not affect the import. Import() works out its own.
        const QString folder =
            imports::AlarmListImport::storedSettings(context.connection, false).folder;
        // The timed run tells no one of a missing file: its log keeps it.
        if (form.Import(true) == TfrmImportHlasPellar::Status::FileMissing)
            log.appendLine(
                u"HlasPellar.log"_s,
                context.clock.now().toString(u"dd.MM.yyyy HH:mm:ss"_s) + u' '
                    + TfrmImportHlasPellar::tr("Soubor %1 nenalezen.")
                          .arg(QDir(folder).filePath(imports::AlarmListImport::fileName)));
    };
}

} // namespace failures
