/*
 * Takes alarms from an outside ODBC database into the program's own data, after showing them in a
 * grid and asking for a yes. The settings are loaded from Eparam and Param while the dialog is
 * built, and each edit goes back through writeSetting as soon as it is finished. runImport drives
 * the rest: it checks the preconditions, opens a PeerConnection, reads the rows once, shows them,
 * gathers problems and only then runs the import, whose callback notes ids in the outside output
 * table. The outside connection is found by one fixed name, so handles to it must be gone before
 * the PeerConnection ends.
 */
#include "failures/forms/TfrmImportMerrow.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/requests/KindPickerRequest.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "failures/imports/AlarmDatabaseImport.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/WindowPlacement.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// Serves both as the object name and as the key under which the screen is registered, so changing
// it also changes how the screen is opened.
const QString formName = QStringLiteral("TfrmImportMerrow");
// Key of the register that pickKind opens; the constructor disables the pick button when no such
// screen is registered.
const QString kindsPicker = QStringLiteral("TfrmStupneUdrzby");

// The alarm list's columns, in the order shown.
const std::vector<ui::kit::ListColumn> gridColumns{
    {u"ID"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "ID"), 8},
    {u"Vytvoreno"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Vytvořeno"), 19},
    {u"Linka"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Linka"), 10},
    {u"Pracoviste"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Pracoviště"), 12},
    {u"Typ_alarmu"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Typ alarmu"), 14},
    {u"Status"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Status"), 10},
    {u"ZamestnanecID"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "ZamestnanecID"), 10},
    {u"Zamestnanec"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Zaměstnanec"), 20},
    {u"BNU"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "BNU"), 12},
    {u"Chyba"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Chyba"), 8},
    {u"Potvrzeno"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Potvrzeno"), 19},
    {u"KymPotvr"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Kým potvrzeno"), 20},
    {u"Ukonceno"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Ukončeno"), 19},
    {u"KymUkonID"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Kým ukončeno_ID"), 10},
    {u"KymUkon"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Kým ukončeno"), 20},
    {u"Popis_reseni"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Popis řešení"), 30},
    {u"Upraveno"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Upraveno"), 19},
    {u"KymUprav"_s, QT_TRANSLATE_NOOP("failures::TfrmImportMerrow", "Kým upraveno"), 20},
};

// The alarm database for one run, closed and removed when the run ends.
class PeerConnection
{
public:
    // Opens the connection but reports no failure itself; the caller has to test isOpen() on the
    // handle. The name is fixed, and in Qt adding a second connection under the same name replaces
    // the first, so one run at a time can hold it.
    PeerConnection(const QString &connection, int connectTimeout)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QODBC"_s, TfrmImportMerrow::peerName);
        db.setDatabaseName(connection);
        // Connection options take effect only when set before open(). Both placeholders are %1, so
        // a timeout of 15 gives 15 seconds for the login and for the connection alike.
        db.setConnectOptions(
            u"SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1"_s.arg(connectTimeout));
        db.open();
    }
    // The inner block ends the local handle before removeDatabase is called; Qt warns that the
    // connection is still in use if a handle is alive at that moment.
    ~PeerConnection()
    {
        {
            // The false argument fetches the connection as it is, so one that failed to open is
            // not tried again just to be closed.
            QSqlDatabase db = QSqlDatabase::database(TfrmImportMerrow::peerName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(TfrmImportMerrow::peerName);
    }
    // Hands out another handle to the same connection, not a new one. Callers must let it go
    // before this object is destroyed.
    QSqlDatabase database() const
    {
        return QSqlDatabase::database(TfrmImportMerrow::peerName, false);
    }
};

} // namespace

TfrmImportMerrow::TfrmImportMerrow(core::AppContext &context, core::ScreenRegistry &screens,
                                   QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(formName);
    setWindowTitle(tr("Import alarmů MERROW"));
    setMinimumSize(807, 500);
    // writeSetting only updates, so without a row in Eparam every later edit of these settings
    // would change nothing. An empty table therefore gets its one row here, before it is read.
    if (m_context.connection.scalar(u"SELECT COUNT(*) FROM Eparam"_s).toInt() == 0)
        m_context.connection.exec(u"INSERT INTO Eparam (ADOvstupniSoubor) VALUES ('ALARM')"_s);
    QSqlQuery settings = m_context.connection.exec(
        u"SELECT ConnectionString, ADOvstupniSoubor, ADOvystupniSoubor, ADOconnectionTimeOut, "
        u"ADOcommandTimeOut FROM Eparam"_s);
    // Steps onto the first row, without which value() has nothing to read. The indexes 0 to 4 used
    // below follow the column order of the SELECT.
    settings.next();

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *connectionRow = new QHBoxLayout;
    m_connection = new QLineEdit(settings.value(0).toString(), this);
    m_connection->setObjectName(u"ConnectionString"_s);
    // Changes go through editConnection, which also stores the text and switches the Import
    // button; typing here directly would bypass both.
    m_connection->setReadOnly(true);
    auto *edit = new QToolButton(this);
    edit->setObjectName(u"EditConnStr"_s);
    edit->setText(u"..."_s);
    connect(edit, &QToolButton::clicked, this, &TfrmImportMerrow::editConnection);
    connectionRow->addWidget(m_connection);
    connectionRow->addWidget(edit);
    form->addRow(u"ConnectionString"_s, connectionRow);

    m_input = new QLineEdit(settings.value(1).toString(), this);
    m_input->setObjectName(u"ADOvstupniSoubor"_s);
    // The limit also cuts a longer stored name, and runImport looks up the text held by this
    // field, not the stored one.
    m_input->setMaxLength(20);
    // editingFinished comes on Enter or on leaving the field, so the database is written once per
    // edit and not at each key.
    connect(m_input, &QLineEdit::editingFinished, this,
            [this] { writeSetting(u"Eparam"_s, u"ADOvstupniSoubor"_s, m_input->text()); });
    form->addRow(tr("vstupní soubor:"), m_input);
    m_output = new QLineEdit(settings.value(2).toString(), this);
    m_output->setObjectName(u"ADOvystupniSoubor"_s);
    m_output->setMaxLength(20);
    connect(m_output, &QLineEdit::editingFinished, this,
            [this] { writeSetting(u"Eparam"_s, u"ADOvystupniSoubor"_s, m_output->text()); });
    form->addRow(tr("výstupní soubor:"), m_output);
    m_connectTimeout = new QSpinBox(this);
    // The range has to be set before the value: a spin box starts at 0 to 99 and would cut a
    // stored 300 to 99. A stored 0 or NULL shows as 15, and this raised value is written back only
    // when editing of the field finishes.
    m_connectTimeout->setRange(15, 65535);
    m_connectTimeout->setValue(settings.value(3).toInt());
    connect(m_connectTimeout, &QSpinBox::editingFinished, this, [this] {
        writeSetting(u"Eparam"_s, u"ADOconnectionTimeOut"_s, m_connectTimeout->value());
    });
    form->addRow(u"Connection TimeOut:"_s, m_connectTimeout);
    m_commandTimeout = new QSpinBox(this);
    // The range comes first here too, with a lower bound of 30: a stored 10 is shown as 30, a
    // stored 120 stays 120.
    m_commandTimeout->setRange(30, 65535);
    m_commandTimeout->setValue(settings.value(4).toInt());
    connect(m_commandTimeout, &QSpinBox::editingFinished, this, [this] {
        writeSetting(u"Eparam"_s, u"ADOcommandTimeOut"_s, m_commandTimeout->value());
    });
    form->addRow(u"Command TimeOut:"_s, m_commandTimeout);

    // The repair kind every record of an alarm uses, chosen in the kinds'
    // register among the repairs.
    auto *kindRow = new QHBoxLayout;
    // This field only displays the kind. runImport reads OpravaMERROW from Param again, so a new
    // choice counts only once pickKind has stored it.
    m_kind = new QLineEdit(
        m_context.connection.scalar(u"SELECT OpravaMERROW FROM Param"_s).toString(), this);
    m_kind->setObjectName(u"RxDBComboEdit2"_s);
    m_kind->setReadOnly(true);
    m_kind->setStyleSheet(u"color: red; font-weight: bold; text-decoration: underline"_s);
    auto *pickKind = new QToolButton(this);
    pickKind->setObjectName(u"RxDBComboEdit2Button"_s);
    pickKind->setText(u"..."_s);
    // Decided once, while the dialog is built; a screen registered later does not enable the
    // button of an open dialog.
    pickKind->setEnabled(m_screens.contains(kindsPicker));
    connect(pickKind, &QToolButton::clicked, this, &TfrmImportMerrow::pickKind);
    kindRow->addWidget(m_kind);
    kindRow->addWidget(pickKind);
    form->addRow(tr("Oprava dle ALARMU"), kindRow);
    layout->addLayout(form);

    m_alarms = new core::data::MemDataset(u"mXLS"_s, this);
    QStringList fields;
    for (const ui::kit::ListColumn &column : gridColumns) {
        // Dates and numbers are kept as text too, since the dataset is only for display. The size
        // of 255 goes with the cut to 255 characters in showRows; change the two together.
        m_alarms->declareField(column.field, core::data::FieldType::String, 255);
        fields << column.field;
    }
    m_alarms->open();
    m_grid = new ui::forms::DatasetGrid(*m_alarms, m_context.prompt, this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setColumns(gridColumns, "failures::TfrmImportMerrow");
    // The list holds the name of each column declared above, so no cell of the grid is open to
    // editing.
    m_grid->setReadOnlyFields(fields);
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    layout->addWidget(m_grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(*m_alarms, m_context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Refresh});
    layout->addWidget(navigator, 0, Qt::AlignLeft);

    m_import = new QPushButton(tr("Import"), this);
    m_import->setObjectName(u"LMDButton1"_s);
    m_import->setStyleSheet(u"color: green; font-weight: bold"_s);
    // Without a connection string there is nothing to open; editConnection repeats this test after
    // each accepted change.
    m_import->setEnabled(!m_connection->text().isEmpty());
    connect(m_import, &QPushButton::clicked, this, &TfrmImportMerrow::runImport);
    layout->addWidget(m_import, 0, Qt::AlignRight);
    resize(minimumSize());
    new ui::forms::WindowPlacement(*this, m_context.registry);
}

TfrmImportMerrow::~TfrmImportMerrow() = default;

// Table and field names are joined into the SQL text and only the value is bound, so callers must
// pass fixed names, as those in this class do. There is no WHERE: a table with more than one row
// would have all its rows changed.
void TfrmImportMerrow::writeSetting(const QString &table, const QString &field,
                                    const QVariant &value)
{
    // Both tables hold one row.
    m_context.connection.exec(u"UPDATE "_s + table + u" SET "_s + field + u" = ?"_s, {value});
}

// The choice comes back through a shared dataset: the register works on fftStupneUdrzby of TDM,
// and the record current there once it closes is taken as the chosen kind.
void TfrmImportMerrow::pickKind()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const auto request = core::requests::KindPickerRequest::repairKind(m_kind->text());
        core::data::TableDataset &kinds =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStupneUdrzby;
        // The order matters: the register must have run before the dataset is asked for its
        // record. A refused dialog or an empty register leaves both the field and Param unchanged.
        if (!m_screens.open(kindsPicker, request.toArgument()) || kinds.isEmpty())
            return;
        // The name itself is stored, not a key, so Param and the field hold the same text.
        m_kind->setText(kinds[u"Nazev"_s].asString());
        writeSetting(u"Param"_s, u"OpravaMERROW"_s, m_kind->text());
    });
}

// No answer and an empty answer differ: the first changes nothing, the second is stored and turns
// the Import button off.
void TfrmImportMerrow::editConnection()
{
    const auto typed = m_context.prompt.input(tr("Připojení k databázi alarmů"),
                                              u"ConnectionString"_s, m_connection->text());
    if (!typed)
        return;
    // Cut before it is stored, so that the field, the database and the next connection attempt all
    // use the same text of at most 1000 characters.
    m_connection->setText(typed->left(1000));
    writeSetting(u"Eparam"_s, u"ConnectionString"_s, m_connection->text());
    m_import->setEnabled(!m_connection->text().isEmpty());
}

// The checks go from local ones to those that need the outside database, and each refusal returns
// before alarmImport.run, the step that applies the rows.
void TfrmImportMerrow::runImport()
{
    core::Prompt &prompt = m_context.prompt;
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // A filter counts only when it is switched on and its text is more than blanks. It is not
    // lifted here; the user has to clear it and start again.
    if (dm.fftUdrzbyAll.isFiltered() && !dm.fftUdrzbyAll.filterText().trimmed().isEmpty()) {
        prompt.message(tr("Na prov.údržbách je aplikován filtr! Filtr nejprve zrušte."),
                       core::Prompt::Icon::Warning);
        return;
    }
    // Trimmed before the test, so a kind made up of blanks is refused like a missing one.
    const QString kind =
        m_context.connection.scalar(u"SELECT OpravaMERROW FROM Param"_s).toString().trimmed();
    if (kind.isEmpty()) {
        prompt.message(tr("Není přiřazen kód opravy!"), core::Prompt::Icon::Warning);
        return;
    }
    // Declared before the handle below, so on every return the handle is destroyed first and the
    // connection is then closed and removed. String and timeout come from the fields, not from
    // Eparam.
    PeerConnection peer(m_connection->text(), m_connectTimeout->value());
    QSqlDatabase outside = peer.database();
    if (!outside.isOpen()) {
        prompt.message(tr("Databázi alarmů se nepodařilo připojit.") + u'\n'
                           + outside.lastError().text(),
                       core::Prompt::Icon::Warning);
        return;
    }
    const QStringList tables = outside.tables();
    // The names typed by the user are matched against the tables the database reports, and the
    // matched name is used from here on. An empty result means no match.
    const QString input = imports::AlarmDatabaseImport::matchingTable(tables, m_input->text());
    const QString output = imports::AlarmDatabaseImport::matchingTable(tables, m_output->text());
    if (input.isEmpty())
        prompt.message(tr("Vstupní Tabulka") + u" \""_s + m_input->text() + u"\" "_s
                           + tr("nenalezena!"),
                       core::Prompt::Icon::Warning);
    if (output.isEmpty())
        prompt.message(tr("Výstupní Tabulka") + u" \""_s + m_output->text() + u"\" "_s
                           + tr("nenalezena!"),
                       core::Prompt::Icon::Warning);
    if (input.isEmpty() || output.isEmpty())
        return;

    // The rows are read in full once, so the list that is shown, counted, checked and imported is
    // the same even if the outside table changes while the question is open.
    QList<imports::AlarmDatabaseRow> rows;
    try {
        rows = imports::AlarmDatabaseRow::readAll(outside, input);
    } catch (const std::exception &error) {
        prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Warning);
        return;
    }
    // Filled before the question, so the user can look at the alarms being decided on. They stay
    // in the grid after a No.
    showRows(rows);
    if (prompt.ask(tr("Chcete opravdu importovat tyto načtené alarmy?") + u"\n\r"_s
                   + tr("Celkem alarmů : ") + QString::number(rows.size()))
        != core::Prompt::Answer::Yes)
        return;

    const QString login =
        m_context.connection
            .scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    // The clock is read once, after the confirmation, so the whole run works with a single moment
    // however long it takes.
    imports::AlarmDatabaseImport alarmImport(m_context.connection,
                                             ui::forms::dataModules(m_context), kind, login,
                                             m_context.clock.now());
    QStringList dayOnly;
    // Blanks around a code and empty parts do not matter: "A1, B2,,C3" gives the codes A1, B2 and
    // C3. This installation's own AdrKod is then checked against them, and the flag must be set
    // before run is called.
    for (const QString &code : m_context.registry.value(dayOnlyStampInstallationsKey)
                                   .toString()
                                   .split(u',', Qt::SkipEmptyParts))
        dayOnly.append(code.trimmed());
    alarmImport.dayOnlyStamp = core::modules::tdmdiag::DiagnosticsInstallations::names(
        dayOnly, core::schema::ParamRow(m_context.connection).value(u"AdrKod"_s).toString());
    const QStringList problems = alarmImport.missingMachines(rows);
    // The listing may be absent. The problems then decide alone, and the user sees only the
    // general message without the single lines.
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    if (listing)
        for (const QString &problem : problems)
            listing->append(problem);
    // Any line in the listing refuses the run, one written there before too.
    if (listing ? !listing->isEmpty() : !problems.isEmpty()) {
        prompt.message(tr("Import neproveden. Doplňte potřebné údaje!"),
                       core::Prompt::Icon::Warning);
        if (listing)
            listing->showModal();
        return;
    }
    // The output table needs no particular column name: the alarm's id goes into whichever column
    // comes first. Reordering that table's columns therefore changes where ids are written.
    const QString firstColumn = outside.record(output).fieldName(0);
    // Both names come from the outside database and cannot be bound as values, so the driver
    // quotes them in its own style. For a table Done with first column AlarmID, the statement
    // inserts one bound value into AlarmID of Done.
    const QString insertOutput = u"INSERT INTO %1 (%2) VALUES (?)"_s.arg(
        outside.driver()->escapeIdentifier(output, QSqlDriver::TableName),
        outside.driver()->escapeIdentifier(firstColumn, QSqlDriver::FieldName));
    // Switched off only after all checks, so a refused attempt can be repeated in the same dialog.
    // Once a run has begun, the button stays off until editConnection accepts a string that is not
    // empty.
    m_import->setEnabled(false);
    core::services::WaitCursor wait;
    try {
        // The callback ties the two databases together: run hands it a row, and it appends that
        // row's id to the output table over the outside connection.
        alarmImport.run(rows, [&](const imports::AlarmDatabaseRow &row) {
            QSqlQuery append(outside);
            append.prepare(insertOutput);
            append.addBindValue(row.id);
            // The callback returns nothing, so a failed insert is raised as an exception carrying
            // the driver's text.
            if (!append.exec())
                throw std::runtime_error(append.lastError().text().toStdString());
        });
    } catch (const core::data::DatasetError &error) {
        // The wait cursor is put back before each message, or the user would answer the box under
        // an hourglass.
        wait.restore();
        prompt.message(tr("Import neproběhl v pořádku!") + u'\n' + error.text(),
                       core::Prompt::Icon::Warning);
        return;
    } catch (const std::exception &error) {
        wait.restore();
        prompt.message(tr("Import neproběhl v pořádku!") + u'\n' + QString::fromUtf8(error.what()),
                       core::Prompt::Icon::Warning);
        return;
    }
    wait.restore();
    // Reached only when run has ended without an exception.
    prompt.message(tr("Import proběhl úspěšně!"), core::Prompt::Icon::Information);
}

// Fills a text copy for the grid. The import works from the rows themselves, so what is shortened
// or left blank here does not affect what is imported.
void TfrmImportMerrow::showRows(const QList<imports::AlarmDatabaseRow> &rows)
{
    // An invalid time, such as an alarm not yet confirmed, becomes an empty cell; 3 March at 7:05
    // shows as 03.03. with the year, then 07:05:00.
    const auto when = [](const QDateTime &value) {
        return value.isValid() ? value.toString(u"dd.MM.yyyy HH:mm:ss"_s) : QString();
    };
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Clears what an earlier attempt in the same dialog left, which the appends below would
        // otherwise add to.
        m_alarms->emptyTable();
        for (const imports::AlarmDatabaseRow &row : rows) {
            // In the order of gridColumns; the alarm database fills no line
            // or workplace.
            const QStringList values{QString::number(row.id),
                                     when(row.vytvoreno),
                                     QString(),
                                     QString(),
                                     row.typAlarmu,
                                     tr("Ukončený"),
                                     row.zamestnanecId.toString(),
                                     row.zamestnanec(),
                                     row.bnu,
                                     row.chyba.toString(),
                                     when(row.potvrzeno),
                                     row.kymPotvr,
                                     when(row.ukonceno),
                                     row.kymUkonId.toString(),
                                     row.kymUkon(),
                                     row.popisReseni.toString(),
                                     when(row.upraveno),
                                     row.kymUprav};
            m_alarms->append();
            // Values and columns are paired by position alone, 18 of each. A column added to
            // gridColumns needs its value at the same place above, or the index runs past the
            // list. A solution text of 300 characters shows its first 255.
            for (size_t column = 0; column < gridColumns.size(); ++column)
                m_alarms->field(gridColumns[column].field)
                    .setValue(values[qsizetype(column)].left(255));
            m_alarms->post();
        }
        // Appending leaves the last alarm current, so the grid is moved back to the top.
        m_alarms->first();
    });
}

void registerAlarmDatabaseImport(shell::Shell &shell, core::AppContext &context)
{
    // The factory keeps references to the context and the shell, so both must live as long as the
    // registered screen can be opened. A new dialog is built on each call, with the caller's owner
    // as its parent.
    shell.screens.add({formName,
                       core::ScreenKind::Dialog,
                       u"ImportalarmMERROW1"_s,
                       [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmImportMerrow(context, shell.screens, call.owner);
                       },
                       {}});
}

} // namespace failures
