/*
 * Lets the logged user stage the QvxHlas.dbf file of a chosen folder and turn the staged lines
 * into failure reports one at a time. A typed or browsed folder is stored in the user's UisParam
 * row, then the file is staged under the user's code and the shared dataset is read again. The
 * user may correct a line's machine before importing it, and the correction is posted first
 * because the import receives only the user and the alarm number. Staging and import write through
 * the connection, not the dataset, so both are followed by a refresh.
 */
#include "failures/forms/TfrmHlasImpRuc.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "core/requests/MachinePickerRequest.h"
#include "failures/imports/AlarmFileStaging.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/grid/GridColumn.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// One text serves as the dialog's object name, the first half of the grid's layout name and the
// name the screen is registered under, so a change touches all three.
const QString formName = QStringLiteral("TfrmHlasImpRuc");
const QString gridName = QStringLiteral("SMDBGrid2");
const QString machineField = QStringLiteral("EvidCislo");

// The staged lines' columns, titled by their fields; the machine is the one
// value the user corrects.
const std::vector<ui::kit::ListColumn> gridColumns{
    {u"IDalarm"_s},   {u"Kdy"_s},         {u"Kdo"_s},     {machineField, nullptr, 18},
    {u"RozbTyp1"_s},  {u"ZkrHlasSkup"_s}, {u"Zkratka"_s}, {u"Poznamka1"_s},
    {u"Poznamka2"_s}, {u"TypHlas"_s},     {u"Doba"_s},    {u"Cetnost"_s},
    {u"Vyrizeno"_s},
};

} // namespace

// The staging dataset belongs to the data module and is only referenced here, so it stays open
// after the dialog closes. The user code is read once; a later login is not followed by an open
// dialog.
TfrmHlasImpRuc::TfrmHlasImpRuc(core::AppContext &context, shell::Shell &shell, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_shell(shell)
    , m_lines(ui::forms::dataModules(context).get<core::modules::TDM2>().nxHlasImpRuc)
    , m_user(ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode())
{
    setObjectName(formName);
    setWindowTitle(tr("Import hlášení z ASEXu (Gorvan)"));
    const QString fullName =
        m_context.connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {m_user})
            .toString();
    // A user without a UisParam row and one with a NULL path both give an empty string, which at
    // the end of the constructor leaves the grid and the import button disabled.
    const QString stored =
        m_context.connection
            .scalar(u"SELECT CestaHlasImpRuc FROM UisParam WHERE KodUIS = ?"_s, {m_user})
            .toString();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Cesta k souboru QvxHlas.dbf pro uživatele") + u' ' + fullName, this));
    auto *folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(stored, this);
    m_folder->setObjectName(u"LMDBrowseEdit1"_s);
    auto *browse = new QToolButton(this);
    browse->setText(u"..."_s);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);
    // The folder is stored and its file loaded once the user has chosen it.
    connect(m_folder, &QLineEdit::editingFinished, this,
            [this] { folderChanged(m_folder->text()); });
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, {}, m_folder->text());
        // A cancelled folder dialog returns an empty string; the stored folder then stays and
        // nothing is loaded.
        if (!folder.isEmpty()) {
            m_folder->setText(folder);
            // Setting the text from code emits no editingFinished, so the browsed folder has to be
            // handed on here.
            folderChanged(folder);
        }
    });

    // The user's own lines: the dataset follows the logged user's row.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The dataset may still be open from an earlier dialog; it then needs a refresh to show
        // the rows as they are now.
        if (!m_lines.isActive())
            m_lines.open();
        else
            m_lines.refresh();
    });
    m_grid = new ui::forms::DatasetGrid(m_lines, m_context.prompt, this);
    m_grid->setObjectName(gridName);
    m_grid->setContext(ui::forms::gridContext(m_context));
    m_grid->setColumns(gridColumns, "failures::TfrmHlasImpRuc");
    m_grid->setLayoutName(formName, gridName);
    QStringList readOnly;
    // The locked fields are derived from the column list: of the 13 columns all but EvidCislo, so
    // 12, become read-only. A column added later is locked too unless it is excluded here.
    for (const ui::kit::ListColumn &column : gridColumns)
        if (column.field != machineField)
            readOnly << column.field;
    m_grid->setReadOnlyFields(readOnly);
    // Added to the options already set, not put in their place. Lines are born by staging only,
    // and deletion is left to the navigator's own button.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    if (const int position = m_grid->columns().indexOfField(machineField); position >= 0)
        m_grid->columns()[position].ellipsisButton = true;
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int logical) {
        // The clicked column is identified by its field, not its position, so the picker still
        // opens for the machine when the columns stand in another order.
        const ui::grid::GridColumn *column = m_grid->columnAt(logical);
        if (column && column->fieldName.compare(machineField, Qt::CaseInsensitive) == 0)
            pickMachine();
    });
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    m_navigator = new ui::forms::DatasetNavigator(m_lines, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    m_navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                    Button::Delete, Button::Post, Button::Cancel, Button::Refresh});
    // The staging rows ask before a deletion by hand themselves.
    m_navigator->setDeleteAsked(false);
    buttons->addWidget(m_navigator);
    m_position = new QLabel(this);
    m_position->setObjectName(u"JvDBStatusLabel1"_s);
    buttons->addWidget(m_position, 1);
    connect(&m_lines, &core::data::Dataset::currentChanged, this, &TfrmHlasImpRuc::showPosition);
    // The signal connected above has not fired for the row already current, so the label is filled
    // once by hand.
    showPosition();
    m_import = new QPushButton(tr("Import řádku"), this);
    m_import->setObjectName(u"btnImport"_s);
    m_import->setToolTip(tr("Přenést hodnoty do řádků"));
    connect(m_import, &QPushButton::clicked, this, &TfrmHlasImpRuc::importCurrent);
    auto *back = new QPushButton(tr("Zpět"), this);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_import);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    // A stored folder is enough to enable the lines, even when none are staged; importCurrent and
    // pickMachine test for an empty list themselves.
    enableLines(!stored.isEmpty());
    resize(900, 480);
}

void TfrmHlasImpRuc::enableLines(bool enabled)
{
    m_import->setEnabled(enabled);
    m_grid->setEnabled(enabled);
}

void TfrmHlasImpRuc::showPosition()
{
    // Record numbers count from zero: with recNo 2 of 12 rows the label reads "3 / 12". A closed
    // or empty dataset clears it.
    m_position->setText(m_lines.isActive() && !m_lines.isEmpty()
                            ? u"%1 / %2"_s.arg(m_lines.recNo() + 1).arg(m_lines.recordCount())
                            : QString());
}

void TfrmHlasImpRuc::folderChanged(const QString &folder)
{
    // The first folder a user chooses may find no UisParam row, so the count decides between
    // insert and update. The placeholders are positional: the insert binds user then folder, the
    // update folder then user.
    if (m_context.connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {m_user})
            .toInt()
        == 0)
        m_context.connection.exec(u"INSERT INTO UisParam (KodUIS, CestaHlasImpRuc) VALUES (?, ?)"_s,
                                  {m_user, folder});
    else
        m_context.connection.exec(u"UPDATE UisParam SET CestaHlasImpRuc = ? WHERE KodUIS = ?"_s,
                                  {folder, m_user});
    loadFile();
}

void TfrmHlasImpRuc::loadFile()
{
    core::Prompt &prompt = m_context.prompt;
    imports::AlarmFileStaging staging(m_context.connection);
    shell::ProgressPanel &progress = m_shell.progress;
    staging.progress = [&progress](int percent) { progress.setPosition(percent); };
    imports::AlarmFileStaging::Outcome outcome;
    try {
        progress.setPosition(0);
        progress.ProgressPanelShow();
        // The guard hides the panel on success and on an exception alike. Its scope ends before
        // the catch block runs, so the panel is gone when the warning appears.
        const auto hide = qScopeGuard([&progress] { progress.ProgressPanelHide(); });
        outcome = staging.stage(m_folder->text(), m_user);
    } catch (const std::exception &error) {
        prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Warning);
        return;
    }
    // A missing file is reported as an outcome, not as an exception; the lines staged before stay
    // on show.
    if (outcome.missing) {
        prompt.message(tr("Chyba! Soubor neexistuje."), core::Prompt::Icon::Warning);
        return;
    }
    // Problems do not stop the load: they are listed first, and whatever was staged is shown
    // afterwards. Without a listing in the data context they are passed over.
    if (!outcome.problems.isEmpty()) {
        if (core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing) {
            for (const QString &problem : std::as_const(outcome.problems))
                listing->append(problem);
            listing->showModal();
        }
    }
    core::data::runShowingErrors(&prompt, [&] {
        m_lines.refresh();
        m_lines.first();
    });
    // This only ever enables. A load that leaves no lines keeps the controls in the state they
    // had.
    if (!m_lines.isEmpty())
        enableLines(true);
    if (outcome.deleteFailed)
        prompt.message(tr("Soubor QvxHlas.dbf se nepodařilo smazat!"), core::Prompt::Icon::Warning);
}

void TfrmHlasImpRuc::pickMachine()
{
    if (m_lines.isEmpty() || !m_shell.screens.contains(core::requests::machinePickerName))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::requests::MachinePickerRequest request{
            tr("Výběr stroje"), {}, m_lines[machineField].asString()};
        // The picker hands its choice back as the current row of this shared dataset, so the row
        // is read only after the picker has closed with a positive answer.
        core::data::TableDataset &machines =
            ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
        if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument())
            || machines.isEmpty())
            return;
        // The line may already be in edit mode from typing in the grid; the values are then added
        // to that same edit.
        if (!m_lines.isEditing())
            m_lines.edit();
        // The number the file gave survives several changes.
        if (m_lines[u"PuvEvidCislo"_s].asString().isEmpty())
            m_lines[u"PuvEvidCislo"_s] = m_lines[machineField].value();
        m_lines[machineField] = machines[u"EvidCislo"_s].value();
        if (machines[u"JeNastroj"_s].asBool())
            m_lines[u"JeNastroj"_s] = true;
        m_lines.post();
    });
}

void TfrmHlasImpRuc::importCurrent()
{
    core::Prompt &prompt = m_context.prompt;
    bool ready = false;
    core::data::runShowingErrors(&prompt, [&] {
        if (m_lines.isEditing())
            m_lines.post(); // a machine typed in the grid counts
        // Reached only when the post succeeded. If it throws, ready stays false and the import
        // stops instead of using the values stored before the edit.
        ready = !m_lines.isEmpty();
    });
    if (!ready)
        return;
    if (prompt.ask(tr("Opravdu importovat aktuální řádek?")) != core::Prompt::Answer::Yes)
        return;
    const quint32 alarm = m_lines[u"IDalarm"_s].value().toUInt();
    try {
        const qint64 report = imports::AlarmFileStaging(m_context.connection)
                                  .importLine(m_user, alarm, m_context.clock.now());
        prompt.message(tr("Import proběhl v pořádku.") + u"\n\r"_s
                           + tr("Vytvořeno nové hlášení č. ") + QString::number(report),
                       core::Prompt::Icon::Information);
    } catch (const core::data::DatasetError &error) {
        prompt.message(error.text(), core::Prompt::Icon::Warning);
    }
    // Runs after a refused import as well as a successful one, so the list shows what the database
    // holds in either case.
    core::data::runShowingErrors(&prompt, [&] { m_lines.refresh(); });
}

void registerAlarmFileStaging(shell::Shell &shell, core::AppContext &context)
{
    // The factory keeps references to the context and the shell, so both must outlive the
    // registration. Each call builds a new dialog parented to the caller's owner.
    shell.screens.add({formName,
                       core::ScreenKind::Dialog,
                       u"ImporthlenzASEXuGorvan1"_s,
                       [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmHlasImpRuc(context, shell, call.owner);
                       },
                       {}});
}

} // namespace failures
