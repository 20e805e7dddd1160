/*
 * Shows the tool sets in a dialog with the tools of the current set and its change journal, and
 * keeps the stored tool count of each set it stands on in step with the real one. The sets are the
 * shared dataset of TDMdiag, while the tools and the journal are read-only datasets of the
 * dialog's own. Changes to a set's tools go through a ToolSets object, after which recount()
 * writes the new count and refreshes the tool grid. Listeners on the shared dataset cover
 * deleting, renaming and moving between sets, and done() detaches the delete and post listeners
 * when the dialog closes.
 */
#include "machines/forms/TfrmSestavyNastroju.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/MachinePickerRequest.h"
#include "machines/forms/ToolListPrint.h"
#include "machines/tools/MovementPrintLayouts.h"
#include "machines/tools/ToolSets.h"
#include "machines/toolshop/forms/ToolShopReports.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Has to equal the literal in the QT_TRANSLATE_NOOP entries below: they only mark the captions,
// and the grids get this context along with the columns to find the translations.
constexpr const char *context = "machines::TfrmSestavyNastroju";
using Column = ui::kit::ListColumn;

const std::vector<Column> setColumns{
    {u"SestavaNastroju"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Sestava nástrojů")},
    {u"NazevSestavyNastr"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Název"), 30},
    {u"DefPocetNastr"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Počet nástrojů")},
    {u"AktPocetNastr"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Akt.počet nástrojů")},
    {u"PoslZmenaDef"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Změna")},
    {u"Stav"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Stav")},
    {u"KodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Kód Stavu")},
    {u"PripojenK"_s}};

const std::vector<Column> toolColumns{
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Evid.č.")},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Název"), 30}};

const std::vector<Column> journalColumns{
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Evid.č.")},
    {u"KdyZmena"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Kdy")},
    {u"Uis"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Uživatel")},
    {u"SestavaNastrojuOld"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Původní")},
    {u"SestavaNastrojuNew"_s, QT_TRANSLATE_NOOP("machines::TfrmSestavyNastroju", "Nová")}};

core::modules::TDMdiag &diagOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

// Makes a filter literal: the text goes between apostrophes and inner ones are doubled, so a set
// named D'1 becomes 'D''1' and does not end the literal early.
QString quoted(QString text)
{
    return u'\'' + text.replace(u'\'', u"''"_s) + u'\'';
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

// Builds the datasets first, then the widgets on them, then the listeners, and loads data last, so
// that the first row change already finds everything it touches.
TfrmSestavyNastroju::TfrmSestavyNastroju(core::AppContext &context,
                                         const core::ScreenRegistry &screens, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_sets(diagOf(context).nxSestavyNastroju)
{
    setObjectName(name);
    setWindowTitle(tr("Sestavy nástrojů"));
    setSizeGripEnabled(true);
    resize(900, 600);
    const core::data::DataContext &data = ui::forms::dataModules(context).context();
    m_setTools = std::make_unique<core::data::TableDataset>(
        context.connection, data.table(u"Stroje"_s), u"tblSestavaStroje"_s);
    m_setTools->setIndexName(u"bySestavaNastroju"_s);
    // Ties the tools to the current row of m_sets, so the lower grid follows the set without a
    // filter of its own.
    m_setTools->setMaster(&m_sets, u"SestavaNastroju"_s);
    // The dialog changes tools through ToolSets and not through this dataset, so the grid cannot
    // get round the journal.
    m_setTools->setReadOnly(true);
    m_changes = std::make_unique<core::data::TableDataset>(
        context.connection, data.table(u"SestavyNastrojuZmeny"_s), u"tblSestavyNastrojuZmeny"_s);
    m_changes->setIndexName(u"byKdyZmena"_s);
    // Needed by the filter text that showJournal() sets; the dataset stays closed until the
    // journal is first asked for.
    m_changes->setFilterCompiler(data.filterCompiler);
    m_changes->setReadOnly(true);
    m_renames = std::make_unique<core::data::PostScope>(m_sets, context.connection);

    auto *column = new QVBoxLayout(this);
    m_setGrid = new ui::forms::DatasetGrid(m_sets, context.prompt, this);
    m_setGrid->setObjectName(u"SMDBGrid1"_s);
    // The full qualification is needed because the constructor's parameter context hides the
    // constant of the same name.
    m_setGrid->setColumns(setColumns, ::machines::context);
    // This count is written by recount() from the tools really found, so it is not for typing.
    m_setGrid->setReadOnlyFields({u"AktPocetNastr"_s});
    m_setGrid->setContext(ui::forms::gridContext(context));
    m_setGrid->setLayoutName(name, u"SMDBGrid1"_s);
    core::data::TableDataset &sets = m_sets;
    // The positions are looked up once here, since the style function below runs for every cell
    // and role drawn.
    const int defined = sets.field(u"DefPocetNastr"_s).index();
    const int actual = sets.field(u"AktPocetNastr"_s).index();
    m_setGrid->setCellStyle([&sets, defined, actual](int row, int, int role) -> QVariant {
        // An empty answer leaves the grid's normal look; only the two colour roles can be
        // overridden, and both have to be, or the text would keep its usual colour on red.
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        if (!tools::ToolSets::differs(sets.valueAt(row, defined).toInt(),
                                      sets.valueAt(row, actual).toInt()))
            return {};
        return role == Qt::BackgroundRole ? QColor(Qt::red) : QColor(Qt::white);
    });
    column->addWidget(m_setGrid, 2);
    column->addWidget(new ui::forms::DatasetNavigator(m_sets, context.prompt, this));
    auto *note = new ui::forms::FieldEditor(m_sets.field(u"Poznamka"_s), context.prompt, this);
    note->setObjectName(u"DBMemo1"_s);
    note->setMaximumHeight(80);
    column->addWidget(new QLabel(tr("Poznámka"), this));
    column->addWidget(note);

    auto *toolsRow = new QHBoxLayout;
    m_toolGrid = new ui::forms::DatasetGrid(*m_setTools, context.prompt, this);
    m_toolGrid->setObjectName(u"SMDBGrid2"_s);
    m_toolGrid->setColumns(toolColumns, ::machines::context);
    m_toolGrid->setReadOnly(true);
    m_toolGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    toolsRow->addWidget(m_toolGrid, 1);
    auto *toolButtons = new QVBoxLayout;
    m_add = button(u"btnPridat"_s, tr("Přidat"), this);
    connect(m_add, &QPushButton::clicked, this, &TfrmSestavyNastroju::addTool);
    toolButtons->addWidget(m_add);
    m_remove = button(u"btnOdebrat"_s, tr("Odebrat"), this);
    connect(m_remove, &QPushButton::clicked, this, &TfrmSestavyNastroju::removeTool);
    toolButtons->addWidget(m_remove);
    m_journalButton = button(u"btnZurnal"_s, tr("Žurnál"), this);
    connect(m_journalButton, &QPushButton::clicked, this, &TfrmSestavyNastroju::toggleJournal);
    toolButtons->addWidget(m_journalButton);
    toolButtons->addStretch(1);
    toolsRow->addLayout(toolButtons);
    column->addLayout(toolsRow, 1);

    m_journalPanel = new QWidget(this);
    m_journalPanel->setObjectName(u"pnlZurnal"_s);
    auto *journalColumn = new QVBoxLayout(m_journalPanel);
    journalColumn->addWidget(new QLabel(tr("žurnál"), m_journalPanel));
    m_journalGrid = new ui::forms::DatasetGrid(*m_changes, context.prompt, m_journalPanel);
    m_journalGrid->setObjectName(u"SMDBGrid3"_s);
    m_journalGrid->setColumns(journalColumns, ::machines::context);
    m_journalGrid->setReadOnly(true);
    journalColumn->addWidget(m_journalGrid, 1);
    auto *closeJournal = button(u"btnZavritZurnal"_s, tr("Zavřít"), m_journalPanel);
    connect(closeJournal, &QPushButton::clicked, this, [this] {
        // Closing the dataset makes the next showJournal() open it anew instead of refreshing it.
        m_changes->close();
        m_journalPanel->hide();
    });
    journalColumn->addWidget(closeJournal, 0, Qt::AlignRight);
    m_journalPanel->hide();
    column->addWidget(m_journalPanel, 1);

    auto *closeRow = new QHBoxLayout;
    auto *print = button(u"btnTisk"_s, tr("Tisk"), this);
    connect(print, &QPushButton::clicked, this, &TfrmSestavyNastroju::printSets);
    closeRow->addWidget(print);
    closeRow->addStretch(1);
    auto *close = button(u"btnZavrit"_s, tr("&Zavřít"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    closeRow->addWidget(close);
    column->addLayout(closeRow);

    // A deleted set lets its tools go, a renamed one takes them along.
    m_beforeDelete = m_sets.events.beforeDelete.attach([this](core::data::Dataset &set) {
        // Runs before the delete because the name of the set is still readable in the row then.
        toolSets().releaseAll(set[u"SestavaNastroju"_s].asString());
    });
    m_beforePost = m_sets.events.beforePost.attach([this](core::data::Dataset &set) {
        // An inserted set has no former name and so no tools to take along.
        if (set.state() != core::data::Dataset::State::Edit)
            return;
        const QString before = set[u"SestavaNastroju"_s].oldValue().toString();
        const QString after = set[u"SestavaNastroju"_s].asString();
        // Renaming S1 to S2 calls rename("S1", "S2"). The posts made by recount() leave the name
        // alone, so they pass here without moving anything.
        if (before != after)
            m_renames->run([&] { toolSets().rename(before, after); });
    });
    connect(&m_sets, &core::data::Dataset::currentChanged, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] {
            // recount() ends with a post, which during an edit would also save whatever the user
            // has typed so far.
            if (!m_sets.isEditing())
                recount(false);
            if (m_journalPanel->isVisible())
                showJournal();
        });
    });
    // A rename changes the set name stored with the tools, so the detail rows are read again once
    // the set is saved.
    connect(&m_sets, &core::data::Dataset::posted, this, [this] {
        if (m_setTools->isActive())
            m_setTools->refresh();
    });
    core::data::runShowingErrors(&context.prompt, [this] {
        // The shared dataset may already be open and is then used as it stands, with its current
        // row; hence the direct recount() below instead of waiting for a row change.
        if (!m_sets.isActive())
            m_sets.open();
        m_setTools->open();
        recount(false);
    });
}

TfrmSestavyNastroju::~TfrmSestavyNastroju() = default;

// Makes a new object for each operation, so it carries the time of that operation and not the time
// the dialog was opened.
tools::ToolSets TfrmSestavyNastroju::toolSets() const
{
    const auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return tools::ToolSets(m_context.connection, m_context.clock.now(), dm.loggedUserCode());
}

// An empty answer means there is no set to work on, and the callers stop on it.
QString TfrmSestavyNastroju::currentSet() const
{
    return m_sets.isActive() && !m_sets.isEmpty() ? m_sets[u"SestavaNastroju"_s].asString()
                                                  : QString();
}

// Counts the tools of the current set and stores the number. With touched false it only corrects a
// wrong count: stored 5 and counted 5 writes nothing, counted 4 writes 4 and leaves PoslZmenaDef.
// With touched true it writes even an equal count, because the date of the change has to be set.
void TfrmSestavyNastroju::recount(bool touched)
{
    const QString set = currentSet();
    if (set.isEmpty())
        return;
    // Comes before the early return below, so the tool grid is read again even when the count
    // needs no writing.
    if (m_setTools->isActive())
        m_setTools->refresh();
    const int tools = toolSets().toolCount(set);
    if (!touched && m_sets[u"AktPocetNastr"_s].asInt() == tools)
        return;
    m_sets.edit();
    m_sets[u"AktPocetNastr"_s] = tools;
    if (touched)
        m_sets[u"PoslZmenaDef"_s] = m_context.clock.now();
    m_sets.post();
}

// Opens the machine picker on the current tool of the set and adds the one chosen. Without a set,
// or where no picker screen is registered, nothing happens.
void TfrmSestavyNastroju::addTool()
{
    const QString set = currentSet();
    if (set.isEmpty() || !m_screens.contains(core::requests::machinePickerName))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An open edit is saved first, so the set exists under its present name before a tool is
        // put into it. If the post throws, the picker does not open.
        if (m_sets.isEditing())
            m_sets.post();
        core::requests::MachinePickerRequest request;
        request.caption = tr("Výběr nástroje");
        if (!m_setTools->isEmpty())
            request.position = (*m_setTools)[u"EvidCislo"_s].asString();
        QStringList chosen;
        if (m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen)) {
            const QString tool = core::requests::MachinePickerAnswer::fromList(chosen).current;
            if (!tool.isEmpty())
                toolSets().add(set, tool);
        }
        recount(true);
    });
}

// Takes only the number of the tool, since the set it leaves is the current one by the master
// link.
void TfrmSestavyNastroju::removeTool()
{
    if (currentSet().isEmpty() || m_setTools->isEmpty())
        return;
    if (!m_context.prompt.confirm(tr("Opravdu odstranit?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        toolSets().remove((*m_setTools)[u"EvidCislo"_s].asString());
        recount(true);
    });
}

// Loads the journal of the current set without showing the panel. A row matches when the set is on
// either side of the move: one from S1 to S2 is listed for both sets.
void TfrmSestavyNastroju::showJournal()
{
    const QString set = currentSet();
    m_changes->setFilterText(u"[SestavaNastrojuOld] = "_s + quoted(set)
                             + u" OR [SestavaNastrojuNew] = "_s + quoted(set));
    m_changes->setFiltered(true);
    if (!m_changes->isActive())
        m_changes->open();
    else
        m_changes->refresh();
    // The rows stand in the order of the byKdyZmena index, and the grid starts at their end.
    m_changes->last();
}

void TfrmSestavyNastroju::toggleJournal()
{
    // Hiding leaves m_changes open, so the next showing refreshes it. While the panel is hidden,
    // row changes do not reload the journal.
    if (m_journalPanel->isVisible()) {
        m_journalPanel->hide();
        return;
    }
    if (currentSet().isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        showJournal();
        // Whether there is anything to show is known only after loading, so a set without journal
        // rows leaves the panel hidden. A panel already visible stays so when the user moves to
        // such a set.
        m_journalPanel->setVisible(!m_changes->isEmpty());
    });
}

// Prints from m_sets itself and so declines while a row is being edited, as it does when there is
// no report.
void TfrmSestavyNastroju::printSets()
{
    using tools::MovementPrintLayouts;
    reporting::Report *report = toolshop::forms::toolShopReport(
        m_context, MovementPrintLayouts::setsKey, &MovementPrintLayouts::toolSets);
    if (!report || m_sets.isEditing())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Every tool of a set, for the lines under the sets.
        const core::data::DataContext &data = ui::forms::dataModules(m_context).context();
        // A dataset of its own, because m_setTools holds only the tools of the current set while
        // the report needs those of all sets. The index keeps the tools of one set together, and
        // the filter drops tools without a set.
        core::data::TableDataset tools(m_context.connection, data.table(u"Stroje"_s),
                                       u"tblStrojeSestav"_s);
        tools.setIndexName(u"bySestavaNastroju"_s);
        tools.setFilterCompiler(data.filterCompiler);
        tools.setFilterText(u"[SestavaNastroju] IS NOT NULL"_s);
        tools.setFiltered(true);
        tools.open();
        reporting::DatasetReportData toolRows(tools);
        report->setSource(MovementPrintLayouts::setTools, &toolRows);
        // The report is only pointed to here, while toolRows and tools end with this block. The
        // guard is declared last and so runs first, taking the source out before they are
        // destroyed, also when printing throws.
        const auto putBack =
            qScopeGuard([report] { report->setSource(MovementPrintLayouts::setTools, nullptr); });
        printToolList(m_context, *report, m_sets, {});
    });
}

// An unfinished edit is dropped, not saved, and an error in doing so is shown without keeping the
// dialog open.
void TfrmSestavyNastroju::done(int result)
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (m_sets.isEditing())
            m_sets.cancel();
    });
    // The dataset lives on after the dialog, and its later deletes and posts must not reach
    // handlers that use this object. They are not attached again, so each opening needs a new
    // dialog.
    m_beforeDelete.reset();
    m_beforePost.reset();
    QDialog::done(result);
}

// The factory keeps references to both arguments, so they have to outlive every opening of the
// screen.
void registerToolSets(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({TfrmSestavyNastroju::name,
                 core::ScreenKind::Dialog,
                 u"Definicesestavnstroj1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmSestavyNastroju(context, screens, call.owner);
                 },
                 {}});
}

} // namespace machines
