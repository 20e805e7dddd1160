/*
 * Edits the settings of the customer synchronisation, starts its runs and shows the outside
 * database's rows. The run object is shared and outlives the window, so the window hooks its
 * callbacks on while it lives and unhooks them in the destructor. Settings travel from the widgets
 * through save() into the store, and both test and run start from what is stored there. Rows reach
 * the grids over the connection in m_outside, which the models read from, so models are emptied
 * before that connection is replaced or closed. Closing the window on the automatic user's
 * workstation also pauses the timer's runs until a new window is constructed.
 */
#include "failures/forms/TfrmBrenta.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "failures/sync/ExchangeTable.h"
#include "failures/sync/ExternalDatabase.h"
#include "failures/sync/SyncRun.h"
#include "shell/ProgressPanel.h"
#include "shell/ServiceRunPace.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// One run under the wait cursor, its progress on the main window's strip
// (hidden again on every way out). The window stays live during a run, its
// events let through at the strip's pace, never per row; the running flag
// keeps a second click or tick from starting another. The run has no stop:
// Esc only goes no further.
sync::SyncRun::Report runShown(sync::SyncRun &run, shell::ProgressPanel *panel)
{
    const core::services::WaitCursor wait;
    // Stays empty without a panel; the run then goes on with no progress shown.
    std::optional<shell::ServiceRunPace> pace;
    if (panel)
        pace.emplace(*panel);
    // The progress callback refers to the local pace, while the run lives on after this function.
    // Being declared after pace, the guard is destroyed before it, so the callback is gone first,
    // also when run() throws.
    const auto detached = qScopeGuard([&run] { run.progress = {}; });
    run.progress = [&pace](int percent) {
        if (pace)
            (*pace)(percent);
    };
    return run.run();
}

// The outside rows painted by their state: taken lime green, refused red.
template<typename Model>
class StateColoured : public Model
{
public:
    using Model::Model;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Roles other than the background go straight to the model, so the texts and the editing
        // are untouched.
        if (role != Qt::BackgroundRole)
            return Model::data(index, role);
        // The column is looked up by name on each call because the same model is given different
        // queries; a result without STATE is simply not coloured.
        const int column = this->record().indexOf(u"STATE"_s);
        if (column < 0)
            return {};
        // The state is taken from the cell's own row, whichever column is painted, so the whole
        // row gets one colour. A NULL state reads as 0 and stays uncoloured, like 1.
        switch (Model::data(this->index(index.row(), column)).toInt()) {
        case 2: return QColor(Qt::green);
        case 3: return QColor(Qt::red);
        default: return {};
        }
    }
};

// The MES table edited in place, each changed value written at once (no
// rows added or removed); a value the outside database refuses is told.
class OutsideTable : public StateColoured<QSqlTableModel>
{
public:
    OutsideTable(QObject *parent, const QSqlDatabase &database,
                 std::function<void(const QString &)> refused)
        : StateColoured<QSqlTableModel>(parent, database)
        , m_refused(std::move(refused))
    {
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // With the OnFieldChange strategy set in showOutsideRows the base class writes to the
        // database within this call, so its result already tells whether the database took the
        // value.
        if (StateColoured<QSqlTableModel>::setData(index, value, role))
            return true;
        if (role == Qt::EditRole && m_refused)
            m_refused(lastError().text());
        // Throws the refused value out of the model's cache, so that the grid shows the stored one
        // again and no pending change is left behind. The error text is read before this.
        revertAll();
        return false;
    }

    bool insertRows(int, int, const QModelIndex &) override { return false; }
    bool removeRows(int, int, const QModelIndex &) override { return false; }

private:
    std::function<void(const QString &)> m_refused;
};

// Fills a box with "code - name" entries whose item data is the user's code. The blank first entry
// carries code 0 and stands for no user; choose() relies on its being at index 0.
void fillUsers(QComboBox &box, core::db::Connection &connection)
{
    box.addItem(QString(), 0);
    QSqlQuery users = connection.exec(u"SELECT KODUIS, JMENOUIS FROM Uis ORDER BY KODUIS"_s);
    while (users.next())
        box.addItem(u"%1 - %2"_s.arg(users.value(0).toInt()).arg(users.value(1).toString()),
                    users.value(0).toInt());
}

// Selects the entry of a stored code. A code that is no longer in Uis, say 17, gives findData -1
// and so falls back to the blank entry at index 0; the next save() then stores 0 for it.
void choose(QComboBox &box, int code)
{
    const int at = box.findData(code);
    box.setCurrentIndex(at < 0 ? 0 : at);
}

} // namespace

// Builds the tabs, fills them from the store and only then connects the signals. m_sync refers to
// the object m_kept owns, so m_kept has to stay declared before it.
TfrmBrenta::TfrmBrenta(core::AppContext &context, std::shared_ptr<sync::SyncRun> run,
                       QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_kept(std::move(run))
    , m_sync(*m_kept)
{
    setObjectName(u"TfrmBrenta"_s);
    setWindowTitle(tr("BRENTA"));
    resize(920, 450);
    setMinimumSize(696, 480);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);

    auto *first = new QWidget(m_tabs);
    auto *firstLayout = new QVBoxLayout(first);
    m_brenta = new QCheckBox(tr("Synchronizace BRENTA <-> QVX"), first);
    m_brenta->setObjectName(u"DBCheckBox1"_s);
    m_brenta->setStyleSheet(u"color: red; font-weight: bold;"_s);
    firstLayout->addWidget(m_brenta);

    auto *automatic = new QHBoxLayout;
    m_autoStart = new QCheckBox(tr("Automaticky spouštět synchronizaci každých"), first);
    m_autoStart->setObjectName(u"DBCheckBox6"_s);
    automatic->addWidget(m_autoStart);
    m_interval = new QSpinBox(first);
    m_interval->setObjectName(u"AutoInt"_s);
    m_interval->setRange(sync::SyncSettings::minInterval, sync::SyncSettings::maxInterval);
    automatic->addWidget(m_interval);
    automatic->addWidget(new QLabel(tr("min uživatelem"), first));
    m_autoUser = new QComboBox(first);
    m_autoUser->setObjectName(u"AutoUIS"_s);
    fillUsers(*m_autoUser, context.connection);
    automatic->addWidget(m_autoUser, 1);
    firstLayout->addLayout(automatic);

    auto *messages = new QGroupBox(tr("Zpráva o chybách"), first);
    auto *messagesLayout = new QHBoxLayout(messages);
    for (int i = 0; i < 3; ++i) {
        messagesLayout->addWidget(new QLabel(u"Uis%1"_s.arg(i + 1), messages));
        m_recipients[i] = new QComboBox(messages);
        m_recipients[i]->setObjectName(u"MessageUIS%1"_s.arg(i + 1));
        fillUsers(*m_recipients[i], context.connection);
        messagesLayout->addWidget(m_recipients[i], 1);
    }
    firstLayout->addWidget(messages);

    auto *connection = new QFormLayout;
    const auto edit = [first](const QString &name) {
        auto *line = new QLineEdit(first);
        line->setObjectName(name);
        return line;
    };
    m_driver = edit(u"Driver"_s);
    m_host = edit(u"HostName"_s);
    m_database = edit(u"Database"_s);
    m_user = edit(u"User"_s);
    m_password = edit(u"Password"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_port = new QSpinBox(first);
    m_port->setObjectName(u"Port"_s);
    m_port->setRange(0, 65535);
    // A spin box shows its special text at its minimum, so port 0 reads as the default port.
    m_port->setSpecialValueText(tr("výchozí"));
    connection->addRow(tr("Ovladač"), m_driver);
    connection->addRow(u"HostName"_s, m_host);
    connection->addRow(u"Database"_s, m_database);
    connection->addRow(u"User"_s, m_user);
    connection->addRow(u"Password"_s, m_password);
    connection->addRow(u"Port"_s, m_port);
    m_table = edit(u"eTableName"_s);
    m_table->setText(context.registry.value(tableNameKey).toString());
    m_table->setPlaceholderText(sync::ExchangeTable::defaultTable);
    connection->addRow(tr("Table:"), m_table);
    // The table name matters in the exchange table mode alone. The mode is asked once here, so the
    // row's visibility is fixed for the life of the window; the label is a separate widget of the
    // form layout and has to be hidden with the field.
    const bool exchange = m_sync.mode && m_sync.mode() == sync::SyncRun::Mode::ExchangeTable;
    m_table->setVisible(exchange);
    connection->labelForField(m_table)->setVisible(exchange);
    auto *test = new QPushButton(tr("Test"), first);
    test->setObjectName(u"Button2"_s);
    // The right click on the button lists the button's own actions, here the single "Connect".
    test->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *connectItem = new QAction(tr("Connect"), test);
    connectItem->setObjectName(u"MenuItem4"_s);
    test->addAction(connectItem);
    connect(connectItem, &QAction::triggered, this, &TfrmBrenta::connectClick);
    connection->addRow(QString(), test);
    firstLayout->addLayout(connection);

    m_history = new QPlainTextEdit(first);
    m_history->setObjectName(u"Memo1"_s);
    m_history->setReadOnly(true);
    firstLayout->addWidget(m_history, 1);

    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(tr("Clear"), first);
    clear->setObjectName(u"btnClear"_s);
    buttons->addWidget(clear);
    // A button rather than a label, because a click on it leads to releaseClick().
    m_running = new QPushButton(tr("! probíhá synchronizace !"), first);
    m_running->setObjectName(u"JvBlinkingLabel1"_s);
    m_running->setFlat(true);
    m_running->setStyleSheet(u"color: red; font-weight: bold;"_s);
    m_running->hide();
    buttons->addWidget(m_running, 1);
    m_run = new QPushButton(tr("Synchronizace BRENTA <-> QVX"), first);
    m_run->setObjectName(u"btnSynch"_s);
    m_run->setStyleSheet(u"background-color: lime;"_s);
    buttons->addWidget(m_run);
    firstLayout->addLayout(buttons);
    m_tabs->addTab(first, tr("BRENTA"));

    m_grid = new QTableView(m_tabs);
    m_grid->setObjectName(u"SMDBGrid4"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The coloured read-only model is the grid's resting model: the exchange table and the
    // shop-floor view are shown through it, and it takes the grid back whenever the editable MES
    // model goes.
    m_rows = new StateColoured<QSqlQueryModel>(this);
    m_grid->setModel(m_rows);
    m_tabs->addTab(m_grid, u"EXP_FAILURES"_s);
    m_dravikGrid = new QTableView(m_tabs);
    m_dravikGrid->setObjectName(u"VELMARISGrid"_s);
    m_dravikGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dravikRows = new QSqlQueryModel(this);
    m_dravikGrid->setModel(m_dravikRows);
    // The tab stays hidden until a Dravik test has read its table.
    m_tabs->setTabVisible(m_tabs->addTab(m_dravikGrid, u"VELMARIS"_s), false);

    // Must come before the connects below: ticking m_brenta while loading would otherwise write
    // Param.Brenta back, as m_loading holds off save() alone.
    load();
    connect(m_run, &QPushButton::clicked, this, &TfrmBrenta::btnSynchClick);
    connect(test, &QPushButton::clicked, this, &TfrmBrenta::testClick);
    connect(clear, &QPushButton::clicked, this, &TfrmBrenta::clearClick);
    // This flag lives in Param, apart from SyncSettings, and is written at once; save() does not
    // cover it.
    connect(m_brenta, &QCheckBox::toggled, this,
            [this](bool on) { m_context.connection.exec(u"UPDATE Param SET Brenta = ?"_s, {on}); });
    connect(m_autoStart, &QCheckBox::toggled, this, [this] {
        save();
        updateButtons();
    });
    for (QComboBox *box : {m_autoUser, m_recipients[0], m_recipients[1], m_recipients[2]})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            save();
            updateButtons();
        });
    connect(m_interval, &QSpinBox::valueChanged, this, &TfrmBrenta::save);
    connect(m_port, &QSpinBox::valueChanged, this, &TfrmBrenta::save);
    // The table name goes to the workstation's settings and not through save(), so it can differ
    // between workstations.
    connect(m_table, &QLineEdit::editingFinished, this,
            [this] { m_context.registry.setValue(tableNameKey, m_table->text().trimmed()); });
    // editingFinished comes on Enter or on leaving the field, so half-typed connection data is not
    // stored at every key.
    for (QLineEdit *line : {m_driver, m_host, m_database, m_user, m_password})
        connect(line, &QLineEdit::editingFinished, this, &TfrmBrenta::save);
    connect(m_running, &QPushButton::clicked, this, &TfrmBrenta::releaseClick);
    // The run may report after the window has gone, hence the guarded pointer instead of a plain
    // one.
    m_sync.runningChanged = [label = QPointer<QPushButton>(m_running)](bool running) {
        if (label)
            label->setVisible(running);
    };
    // A new window lifts the pause that closeEvent() put on the timer's runs.
    m_sync.setAutomaticStopped(false);
}

// The callback is removed because the run lives on. The outside rows are dropped here, while the
// grids and models, children of this window, still exist.
TfrmBrenta::~TfrmBrenta()
{
    m_sync.runningChanged = {};
    dropOutside();
}

// Changes captions only. "TAMSEN" gives "Synchronizace TAMSEN <-> QVX" on both the check box and
// the button; for "Solvane" the button alone breaks the line after the first word.
void TfrmBrenta::setVariant(const QString &name)
{
    setWindowTitle(name);
    m_tabs->setTabText(0, name);
    const QString caption = tr("Synchronizace %1 <-> QVX").arg(name);
    m_brenta->setText(caption);
    // The exchange table's installation has the button's caption on two lines.
    m_run->setText(name == u"Solvane"_s ? tr("Synchronizace") + u'\n' + name + u" <-> QVX"_s
                                        : caption);
}

void TfrmBrenta::load()
{
    // Each widget set below may signal a change; with this flag save() ignores it, so a
    // half-filled form never overwrites the store.
    m_loading = true;
    const sync::SyncSettings s = m_sync.settings().load();
    m_brenta->setChecked(m_context.connection.scalar(u"SELECT Brenta FROM Param"_s).toBool());
    m_autoStart->setChecked(s.autoStart);
    m_interval->setValue(s.autoInterval);
    choose(*m_autoUser, s.autoUser);
    for (int i = 0; i < 3; ++i)
        choose(*m_recipients[i], s.recipients[size_t(i)]);
    m_driver->setText(s.driver);
    m_host->setText(s.hostName);
    m_database->setText(s.database);
    m_user->setText(s.user);
    m_password->setText(s.password);
    m_port->setValue(s.port);
    m_loading = false;
    updateButtons();
    showHistory();
}

// Writes the whole set of settings from the widgets each time, whichever of them changed. The
// driver's name is trimmed; host, database, user and password are kept as typed, since blanks may
// belong to them.
void TfrmBrenta::save()
{
    if (m_loading)
        return;
    sync::SyncSettings s;
    s.driver = m_driver->text().trimmed();
    s.hostName = m_host->text();
    s.database = m_database->text();
    s.user = m_user->text();
    s.password = m_password->text();
    s.port = m_port->value();
    s.autoStart = m_autoStart->isChecked();
    s.autoInterval = m_interval->value();
    s.autoUser = m_autoUser->currentData().toInt();
    for (int i = 0; i < 3; ++i)
        s.recipients[size_t(i)] = m_recipients[i]->currentData().toInt();
    m_sync.settings().save(s);
}

// All three conditions are needed to turn the button off. With the box ticked but the blank user
// chosen (code 0), the button stays on.
void TfrmBrenta::updateButtons()
{
    // With automatic runs set, only the timer runs: the button is off on
    // every workstation.
    m_run->setEnabled(!(m_autoStart->isChecked() && m_interval->value() > 0
                        && m_autoUser->currentData().toInt() > 0));
}

// Reloads the whole history text and scrolls to its end, where the view is left after each run.
void TfrmBrenta::showHistory()
{
    m_history->setPlainText(m_sync.history().text());
    m_history->moveCursor(QTextCursor::End);
    m_history->verticalScrollBar()->setValue(m_history->verticalScrollBar()->maximum());
}

void TfrmBrenta::btnSynchClick()
{
    // The method is public and can be called without the button, so the button's disabled state is
    // checked here as well.
    if (m_sync.running() || !m_run->isEnabled())
        return;
    // The run reads its settings from the store, so the form is stored before it starts.
    save();
    if (!m_autoStart->isChecked() && !m_context.prompt.confirm(tr("Chcete opravdu spustit?")))
        return;
    const sync::SyncRun::Report report = runShown(m_sync, m_panel);
    showHistory();
    using Result = sync::SyncRun::Result;
    // Ignored ends silently; the two failures differ in weight, a warning for a connection that
    // did not open and an error for a run that broke off. After Done the rows are read again, so
    // the grid shows the states the run left.
    switch (report.result) {
    case Result::Ignored: return;
    case Result::ConnectFailed:
        m_context.prompt.warning(tr("Connecting fail ...!") + u"\n"_s + report.error);
        return;
    case Result::Failed: m_context.prompt.error(report.error); return;
    case Result::Done:
        showOutsideRows(m_sync.settings().load());
        m_context.prompt.message(tr("Hotovo!"));
        return;
    }
}

// The report is dropped on purpose of being unattended: no dialog may wait for an answer here, and
// the refreshed history is what the window shows of the run.
void TfrmBrenta::runFromTimer()
{
    if (m_sync.running())
        return;
    runShown(m_sync, m_panel);
    showHistory();
}

// Replaces the outside connection and answers whether it opened. On failure m_outside ends up
// null, and the object is released only after its error text has been shown.
bool TfrmBrenta::connectOutside(const sync::SyncSettings &settings)
{
    dropOutside();
    m_outside = std::make_unique<sync::ExternalDatabase>(settings);
    if (m_outside->open())
        return true;
    m_context.prompt.warning(tr("Connecting fail..! ") + u"\n\r"_s + m_outside->error());
    m_outside.reset();
    return false;
}

void TfrmBrenta::testClick()
{
    // Stored and read back, so the test connects with exactly what a run would load.
    save();
    const sync::SyncSettings settings = m_sync.settings().load();
    // The exchange table's database is named by its connection string.
    if (m_sync.mode && m_sync.mode() == sync::SyncRun::Mode::ExchangeTable
        && settings.database.trimmed().isEmpty()) {
        m_context.prompt.message(tr("Vyplňte Database (connection string)"));
        return;
    }
    const bool dravik = dravikInstallation && dravikInstallation();
    if (dravik)
        m_context.prompt.message(tr("Spustí se Dravik TEST"));
    if (!connectOutside(settings))
        return;
    if (dravik) {
        // The model reads over m_outside, so the connection has to stay open while this tab shows
        // rows. On an error both are let go and the tab is not revealed.
        m_dravikRows->setQuery(u"SELECT * FROM VELMARIS"_s, m_outside->database());
        if (m_dravikRows->lastError().isValid()) {
            m_context.prompt.warning(tr("Connecting fail..! ") + u"\n\r"_s
                                     + m_dravikRows->lastError().text());
            dropOutside();
            return;
        }
        // The model may load a long result in portions; without fetching the rest, scrolling to
        // the bottom would stop at the last row loaded so far.
        while (m_dravikRows->canFetchMore())
            m_dravikRows->fetchMore();
        m_tabs->setTabVisible(m_tabs->indexOf(m_dravikGrid), true);
        m_tabs->setCurrentWidget(m_dravikGrid);
        m_dravikGrid->scrollToBottom();
    } else {
        showOutsideRows(settings);
    }
    m_context.prompt.message(tr("Connecting OK..."));
}

// Success is silent. The connection stays in m_outside, and showOutsideRows() uses it after a run
// as long as it is open.
void TfrmBrenta::connectClick()
{
    save();
    connectOutside(m_sync.settings().load());
}

// Shows the outside rows in the second tab, from a source chosen by the run's mode. An open
// connection is reused; otherwise one is opened quietly, and if that fails the grid just stays
// empty.
void TfrmBrenta::showOutsideRows(const sync::SyncSettings &settings)
{
    dropOutsideRows();
    if (!m_outside || !m_outside->isOpen()) {
        m_outside = std::make_unique<sync::ExternalDatabase>(settings);
        if (!m_outside->open())
            return;
    }
    if (m_sync.mode && m_sync.mode() == sync::SyncRun::Mode::ExchangeTable) {
        // The exchange table's name goes into the statement as it stands.
        try {
            // The object itself is discarded; what matters is whether its constructor throws for
            // this name. If it does, the statement below is not built and the grid stays empty.
            sync::ExchangeTable(m_context.connection, m_outside->database(), m_table->text());
        } catch (const std::exception &) {
            return;
        }
        // A field with nothing but blanks means the default table, the one its placeholder shows.
        const QString table = m_table->text().trimmed().isEmpty()
            ? sync::ExchangeTable::defaultTable
            : m_table->text().trimmed();
        m_rows->setQuery(u"SELECT * FROM "_s + table, m_outside->database());
        m_tabs->setTabText(1, table);
    } else if (m_sync.mode && m_sync.mode() == sync::SyncRun::Mode::ShopFloor) {
        m_rows->setQuery(u"SELECT * FROM olo_sfc_fails"_s, m_outside->database());
        m_tabs->setTabText(1, u"OLO_SFC_FAILS"_s);
    } else {
        // The MES table can be edited: a row set back to 1 is taken again.
        auto table = std::make_unique<OutsideTable>(
            nullptr, m_outside->database(),
            [this](const QString &error) { m_context.prompt.warning(error); });
        table->setTable(u"EXP_FAILURES"_s);
        // Sends each changed cell at once; OutsideTable::setData depends on this to learn of a
        // refusal.
        table->setEditStrategy(QSqlTableModel::OnFieldChange);
        // fieldIndex() knows the columns only after setTable(), and the sort takes effect with the
        // select() that follows.
        table->setSort(table->fieldIndex(u"ID"_s), Qt::AscendingOrder);
        table->select();
        while (table->canFetchMore())
            table->fetchMore();
        m_grid->setModel(table.get());
        // Moving the pointer leaves the model where the grid already points. The previous one was
        // released by dropOutsideRows() at the start.
        m_mesRows = std::move(table);
        // Editing is opened for this model alone; dropOutsideRows() closes it again before another
        // source is shown.
        m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    }
    // In the MES case m_rows holds an empty query, so there is nothing to fetch and the loop ends
    // at once.
    while (m_rows->canFetchMore())
        m_rows->fetchMore();
    m_tabs->setCurrentWidget(m_grid);
    m_grid->scrollToBottom();
}

void TfrmBrenta::dropOutsideRows()
{
    // The grid is moved to the lasting model first, so it never shows one that has been deleted.
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mesRows.reset();
    // An empty query makes the model release the result it still held on the outside connection.
    m_rows->setQuery(QSqlQuery());
}

void TfrmBrenta::dropOutside()
{
    // The rows' query must let go of the connection's driver before the
    // connection goes.
    dropOutsideRows();
    // The Dravik rows come over the same connection and must let go of it too.
    m_dravikRows->setQuery(QSqlQuery());
    m_outside.reset();
}

void TfrmBrenta::clearClick()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu smazat předchozí historii synchronizace?")))
        return;
    m_sync.history().clear();
    showHistory();
}

// The running state is checked before asking, as the method can also be called when no run is on.
void TfrmBrenta::releaseClick()
{
    if (!m_sync.running()
        || !m_context.prompt.confirm(tr("Opravdu odblokovat probíhající synchronizaci?")))
        return;
    m_sync.release();
}

void TfrmBrenta::closeEvent(QCloseEvent *event)
{
    // The check below reads the store, so a user or interval just changed in the form already
    // counts. The form stays stored even if the closing is then refused.
    save();
    const sync::SyncSettings settings = m_sync.settings().load();
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    // Only the user whose workstation runs the timer is asked. A refusal ignores the event and
    // returns before the pause and the disconnection, so everything goes on as before.
    if (settings.runsTimerFor(user)
        && !m_context.prompt.confirm(
            tr("Chcete opravdu ukončit automatickou synchronizaci požadavků?"))) {
        event->ignore();
        return;
    }
    // Closed on its workstation: the timer's runs wait until it opens again.
    m_sync.setAutomaticStopped(settings.runsTimerFor(user));
    // Closing a widget need not destroy it, so the outside connection is given up here and not
    // left to the destructor.
    dropOutside();
    QWidget::closeEvent(event);
}

} // namespace failures
