/*
 * Edits the list of product, tool and machine triples, with a note and a journal of preference
 * changes on tabs below the grid. Changing the preference in a row adds a journal entry to that
 * same row, and the user can add remarks of his own. The grid menu starts bulk fills, renames the
 * free columns and opens related screens with the current row's codes. When product and tool were
 * preset by the caller, a new row takes them over and goes straight to picking the machine.
 */
#include "machines/forms/TfrmVyrNastrojStr.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetEvents.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/deployment/AssignmentFill.h"
#include "machines/deployment/FreeFieldTitles.h"
#include "machines/deployment/PreferenceJournal.h"
#include "machines/forms/TfrmNasazPlan.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

constexpr const char *context = "machines::TfrmVyrNastrojStr";

// Titles are only marked for translation, not translated: the static definition below is built
// from them at program start, before a translator can be installed.
std::vector<ui::kit::ListColumn> tripleColumns()
{
    std::vector<ui::kit::ListColumn> columns{
        {u"KodVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Kód výrobku"), 15},
        {u"NazevVyrLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Název výrobku"),
         30},
        {u"EvcNastroj"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Nástroj"), 15},
        {u"EvcStroj"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Stroj"), 15},
        {u"Prior"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Preference"), 8},
        {u"PrumTrvaniNasaz"_s,
         QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Prům.trvání nasazení"), 10},
        {u"DatPosl"_s, QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Posl.plán nasazování"),
         12},
        {u"SumaDg"_s},
        {u"Typ"_s},
    };
    // The free fields get no title here; applyOwnTitles sets the users' own titles once the grid
    // exists.
    for (const QString &field : deployment::FreeFieldTitles::fields())
        columns.push_back({field});
    // The journal shows on its tab.
    columns.push_back({u"ZmenyPrefer"_s,
                       QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Změny preference"),
                       30,
                       {},
                       false});
    return columns;
}

} // namespace

// The last list pairs a column with an index of the table: EvcNastroj with byDefault, Prior with
// byPrior, DatPosl with byDatPosl. An index renamed in the table has to be renamed here too.
const ui::forms::CodeListDialog::Definition TfrmVyrNastrojStr::definition{
    "machines::TfrmVyrNastrojStr",
    QT_TRANSLATE_NOOP("machines::TfrmVyrNastrojStr", "Číselník Výrobek - Nástroj - Stroj"),
    u"EvcNastroj"_s,
    tripleColumns(),
    {},
    {{u"EvcNastroj"_s, u"byDefault"_s}, {u"Prior"_s, u"byPrior"_s}, {u"DatPosl"_s, u"byDatPosl"_s}},
};

TfrmVyrNastrojStr::TfrmVyrNastrojStr(core::AppContext &context, const core::ScreenRegistry &screens,
                                     QWidget *owner)
    : AssignmentList(context, screens,
                     ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxVyrNastrojStr,
                     definition, owner)
{
    setObjectName(name);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    auto *note = new ui::forms::FieldEditor(list().field(u"Pozn"_s), context.prompt, m_tabs);
    note->setObjectName(u"DBMemo1"_s);
    m_tabs->addTab(note, tr("Popis"));
    auto *changes = new QWidget(m_tabs);
    changes->setObjectName(u"tsZmenyPrefer"_s);
    auto *changesColumn = new QVBoxLayout(changes);
    m_remark = new QPlainTextEdit(changes);
    m_remark->setObjectName(u"Memo1"_s);
    m_remark->setMaximumHeight(60);
    changesColumn->addWidget(m_remark);
    auto *add = new QPushButton(tr("Přidat text do změny preference"), changes);
    add->setObjectName(u"btnPridatText"_s);
    connect(add, &QPushButton::clicked, this, &TfrmVyrNastrojStr::addRemark);
    changesColumn->addWidget(add, 0, Qt::AlignLeft);
    auto *journal =
        new ui::forms::FieldEditor(list().field(u"ZmenyPrefer"_s), context.prompt, changes);
    journal->setObjectName(u"DBMemo2"_s);
    // The journal cannot be typed into here; its text comes from writeJournalEntry and addRemark,
    // which append to what is there.
    journal->setEnabled(false);
    changesColumn->addWidget(journal, 1);
    m_tabs->addTab(changes, tr("Změny preference"));
    m_tabs->setMaximumHeight(220);
    body()->addWidget(m_tabs);

    QMenu *menu = gridMenu();
    menu->addSeparator();
    menu->addAction(tr("Naplnit Posl. plán nasazování"), this,
                    &TfrmVyrNastrojStr::fillLatestDeployments);
    menu->addAction(tr("Prvotní naplnění číselníku (z Výrobek - Nástroj a Nástroj - Stroj)"), this,
                    &TfrmVyrNastrojStr::fillFromPairs);
    // The registry is captured by reference and must outlive the dialog. Titles are read again
    // only when the screen is registered and its opening returns true.
    menu->addAction(tr("Definovat vlastní názvy"), this, [this, &screens] {
        if (screens.contains(u"TfrmDefVolUdaje"_s)
            && screens.open(u"TfrmDefVolUdaje"_s, deployment::FreeFieldTitles::file))
            applyOwnTitles();
    });
    QAction *toPlan =
        menu->addAction(tr("do plánu nasazování nástroje"), this, &TfrmVyrNastrojStr::openPlan);
    // A picker of the plan does not open another plan.
    connect(menu, &QMenu::aboutToShow, toPlan,
            [this, toPlan] { toPlan->setEnabled(openedFromMenu()); });
    menu->addAction(tr("do číselníku Výrobek - Nástroj"), this, [this, &screens] {
        // An empty list has no current row whose codes could be handed over.
        if (list().isEmpty())
            return;
        Request request{{{u"KodVyr"_s, list()[u"KodVyr"_s].asString()},
                         {u"EvcNastroj"_s, list()[u"EvcNastroj"_s].asString()}}};
        screens.open(u"TfrmVyrNastroj"_s, request.toArgument());
    });

    // Each change of the preference goes into the journal.
    m_preference = list()[u"Prior"_s].onChange.attach(
        [this](core::data::Field &prior) { writeJournalEntry(prior.oldValue(), prior.value()); });
    m_newRow = list().events.onNewRecord.attach([this](core::data::Dataset &row) { newRow(row); });
    // Needs the grid's columns, so it comes late in the constructor. If reading the titles fails,
    // the error is shown and the dialog opens with the titles it has.
    core::data::runShowingErrors(&context.prompt, [this] { applyOwnTitles(); });
}

// Takes the product and tool codes and passes over other fields. With KodVyr = "A1" and EvcNastroj
// = "N7" each new row starts with both; with KodVyr alone newRow presets nothing. A field given
// twice keeps its last code, and one not given keeps the code from an earlier call.
void TfrmVyrNastrojStr::presetNewRows(const std::vector<std::pair<QString, QString>> &codes)
{
    for (const auto &[field, code] : codes) {
        if (field == u"KodVyr"_s)
            m_presetProduct = code;
        else if (field == u"EvcNastroj"_s)
            m_presetTool = code;
    }
}

void TfrmVyrNastrojStr::newRow(core::data::Dataset &row)
{
    if (m_presetProduct.isEmpty() || m_presetTool.isEmpty())
        return;
    row[u"KodVyr"_s] = m_presetProduct;
    row[u"EvcNastroj"_s] = m_presetTool;
    // The machine is what is left to choose: its column and its picker, once
    // the row is started.
    QTimer::singleShot(0, this, [this] {
        // The position in the column list is first turned into the model's column number, which
        // index() expects.
        const int column = grid()->logicalIndexOf(grid()->columns().indexOfField(u"EvcStroj"_s));
        grid()->setCurrentIndex(grid()->model()->index(grid()->currentIndex().row(), column));
        core::data::runShowingErrors(&context().prompt, [this] { pickMachine(u"EvcStroj"_s); });
    });
}

TfrmVyrNastrojStr::~TfrmVyrNastrojStr() = default;

void TfrmVyrNastrojStr::applyOwnTitles()
{
    const QHash<QString, QString> titles = deployment::FreeFieldTitles::read(context().connection);
    ui::grid::GridColumns &columns = grid()->columns();
    for (const QString &field : deployment::FreeFieldTitles::fields()) {
        // A field without a column is passed over, and an empty title leaves the present one. The
        // new titles reach the grid with applyLayout.
        const int at = columns.indexOfField(field);
        const QString title = titles.value(field);
        if (at >= 0 && !title.isEmpty())
            columns[at].title = title;
    }
    grid()->applyLayout();
}

// Called from the change of Prior, when the row is already being edited. It therefore only sets
// the journal field and does not post: the entry is saved with the new preference, or dropped with
// it if the edit is cancelled.
void TfrmVyrNastrojStr::writeJournalEntry(const QVariant &oldValue, const QVariant &newValue)
{
    const auto &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    const deployment::PreferenceJournal::Author author{context().clock.now(), dm.loggedUserName(),
                                                       dm.fftUISall[u"CELEJMENO"_s].asString()};
    // Index 1 is the journal tab, added second in the constructor. The focus goes to the remark
    // box so that a reason can be typed at once; reordering the tabs would break this.
    m_tabs->setCurrentIndex(1);
    m_remark->setFocus();
    core::data::Field &journal = list()[u"ZmenyPrefer"_s];
    journal = deployment::PreferenceJournal::appended(
        journal.asString(), deployment::PreferenceJournal::change(author, oldValue, newValue));
}

void TfrmVyrNastrojStr::addRemark()
{
    const QString text = m_remark->toPlainText();
    if (text.isEmpty() || list().isEmpty())
        return;
    if (!context().prompt.confirm(tr("Opravdu přidat text do změny preference?")))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        const auto &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
        const deployment::PreferenceJournal::Author author{
            context().clock.now(), dm.loggedUserName(), dm.fftUISall[u"CELEJMENO"_s].asString()};
        // A row already in edit, for instance after a preference change, is not started again; the
        // post below then saves that change together with the remark.
        if (!list().isEditing())
            list().edit();
        core::data::Field &journal = list()[u"ZmenyPrefer"_s];
        journal = deployment::PreferenceJournal::appended(
            journal.asString(), deployment::PreferenceJournal::remark(author, text));
        list().post();
        // Cleared only after the post has succeeded, so after a failure the typed text is still
        // there for another try.
        m_remark->clear();
    });
}

void TfrmVyrNastrojStr::fillFromPairs()
{
    core::Prompt &prompt = context().prompt;
    if (!prompt.confirm(tr("Chcete spustit?")))
        return;
    // The second question comes only when the list already holds rows: an empty or closed list
    // asks once, a filled one twice. A single refusal stops the fill.
    if (list().isActive() && !list().isEmpty() && !prompt.confirm(tr("Opravdu spustit???")))
        return;
    runFill([](deployment::AssignmentFill &fill) { fill.triplesFromPairs(); });
}

// Unlike fillFromPairs it starts without asking. Both hand runFill just the step to carry out on
// the AssignmentFill they are given.
void TfrmVyrNastrojStr::fillLatestDeployments()
{
    runFill([](deployment::AssignmentFill &fill) { fill.latestDeployments(); });
}

void TfrmVyrNastrojStr::openPlan()
{
    // The menu greys its entry by openedFromMenu alone, so a closed or empty list has to be caught
    // here before the row's three codes are read.
    if (!openedFromMenu() || !list().isActive() || list().isEmpty())
        return;
    Request request{{{u"KodVyr"_s, list()[u"KodVyr"_s].asString()},
                     {u"EvcNastroj"_s, list()[u"EvcNastroj"_s].asString()},
                     {u"EvcStroj"_s, list()[u"EvcStroj"_s].asString()}}};
    screens().open(TfrmNasazPlan::name, request.toArgument());
}

} // namespace machines
