/*
 * Shows the archived versions of maintenance kinds in a modal viewer over the datasets of the
 * shared TDMarchiv module. The constructor filters, orders and opens those datasets, then builds
 * the grids on them; the destructor closes them and clears the filter. The current row of
 * fftStupneUdrA links the parts: its currentChanged signal refills the three text panes, and the
 * text search runs over the same dataset. registerScreen puts the viewer into the shell with a
 * check that runs on the kind's name. A double click on a machine leaves the viewer for the
 * machine register.
 */
#include "maintenance/forms/TfrmDruhyUdrA.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/services/forms/WaitCursor.h"
#include "core/text/StoredText.h"
#include "machines/MachineRegisterDeclaration.h"
#include "ui/forms/DescriptionHit.h"
#include "shell/Shell.h"
#include "core/schema/tables/IndexKeys.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FindTextDialog.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"
#include "ui/kit/DescriptionFind.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// Translation context that grid() passes on with the column titles. It has to equal the literal
// repeated in the QT_TRANSLATE_NOOP marks below, because the marks file the titles under that
// literal and a lookup under another context finds nothing.
constexpr const char *context = "maintenance::forms::TfrmDruhyUdrA";

// Every method fetches the module anew through here instead of keeping a reference, so
// constructor, search, texts and destructor all work on the same datasets and the same current
// row.
core::modules::TDMarchiv &archive(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>();
}

// Builds one list of the viewer. The dataset is held by reference and stays the module's, while
// the view belongs to its Qt parent, so deleting the dialog removes the view and leaves the rows
// alone.
ui::forms::DatasetGrid *grid(core::data::Dataset &rows, core::Prompt &prompt, QWidget *parent,
                             const QString &name, const std::vector<ui::kit::ListColumn> &columns)
{
    auto *view = new ui::forms::DatasetGrid(rows, prompt, parent);
    view->setObjectName(name);
    view->setColumns(columns, context);
    // No key or click opens a cell editor, which keeps the archive lists read-only.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

// For texts that need no search selection; the searched description is a QTextEdit made in the
// constructor instead.
QPlainTextEdit *readOnlyText(QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    return text;
}

} // namespace

// The order matters: the versions get filter and index before they are opened, the details follow,
// and the widgets come last, since they are built on these datasets.
TfrmDruhyUdrA::TfrmDruhyUdrA(core::AppContext &appContext, shell::Shell &shell, const QString &kind,
                             QWidget *owner)
    : QDialog(owner)
    , m_context(appContext)
    , m_shell(shell)
{
    setObjectName(u"TfrmDruhyUdrA"_s);
    setWindowTitle(tr("Archiv druhů údržeb"));
    setModal(true);
    core::modules::TDMarchiv &dm = archive(appContext);
    core::data::TableDataset &versions = dm.fftStupneUdrA;
    // Quotes in the name are doubled so that they cannot end the literal: the kind Olej 'A'
    // becomes [Nazev] = 'Olej ''A'''. An empty kind sets an empty text and switches the filter off
    // below, so the list then holds every version.
    versions.setFilterText(kind.isEmpty()
                               ? QString()
                               : u"[Nazev] = '"_s + QString(kind).replace(u'\'', u"''"_s) + u'\'');
    versions.setFiltered(!kind.isEmpty());
    versions.setIndexName(u"byDefault"_s);
    // The dataset may already be open elsewhere in the program; refresh() then brings its rows up
    // to date, where a closed one is opened.
    versions.isActive() ? versions.refresh() : versions.open();
    for (core::data::TableDataset *detail : {&dm.fftStupneUdrMatA, &dm.fftStupneUdrProfsA,
                                             &dm.fftStupneUdrPracA, &dm.fftStupneUdrzbyS})
        if (!detail->isActive())
            detail->open();
    core::Prompt &prompt = appContext.prompt;

    auto *column = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);

    auto *kinds = new QSplitter(Qt::Vertical, m_pages);
    kinds->setObjectName(u"tsDruhUdrzby"_s);
    auto *top = new QWidget(kinds);
    auto *topColumn = new QVBoxLayout(top);
    // Each pair is a field name and its title. The mark only registers the title for translation;
    // the Czech text itself is what goes to setColumns.
    m_versions = grid(
        versions, prompt, top, u"RxDBGrid1"_s,
        {{u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Název")},
         {u"CasArch"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Datum archivace")},
         {u"KdoArch"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Archivoval")},
         {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Interval(dny)")},
         {u"DniPred"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Hlásit před(dny)")},
         {u"Te"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Tol.polePřed")},
         {u"To"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Tol.polePo")},
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Typ_údržby")},
         {u"Diagnostika"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Diagnostika")},
         {u"RidU"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Řízení údr.")},
         {u"PeriodaDg"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Perioda diagnostiky")},
         {u"TolerDg"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "ToleranceDg")},
         {u"ImplHodin"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Trvání(hod)")},
         {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Prostoj(hod)")},
         {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Krátký popis")}});
    topColumn->addWidget(m_versions, 1);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(versions, prompt, top);
    // Just the four moves are offered, so the navigator gives no way to insert, edit or delete a
    // version.
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    topColumn->addWidget(navigator);
    auto *texts = new QTabWidget(kinds);
    m_reason = readOnlyText(texts);
    m_description = new QTextEdit(texts);
    m_description->setReadOnly(true);
    // The pane holds plain text, the same form that the search reads; see showTexts() and
    // descriptionFind().
    m_description->setAcceptRichText(false);
    m_preparation = readOnlyText(texts);
    texts->addTab(m_reason, tr("Popis změn"));
    texts->addTab(m_description, tr("Popis údržby"));
    texts->addTab(m_preparation, tr("Popis přípravy"));
    // Has to stay the first tab: findInDescriptions() turns to index 0 to bring the description
    // into view.
    m_pages->addTab(kinds, tr("Druh údržby"));

    auto *people = new QSplitter(Qt::Vertical, m_pages);
    people->setObjectName(u"tabProfese"_s);
    people->addWidget(grid(
        dm.fftStupneUdrProfsA, prompt, people, u"gridProfese"_s,
        {{u"KodProfs"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Kód profese")},
         {u"PocPrac"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Poč.prac.")},
         {u"Hodiny"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "ČlovHodin celkem")}}));
    people->addWidget(grid(
        dm.fftStupneUdrPracA, prompt, people, u"gridPracovnici"_s,
        {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Osobní č.")},
         {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "ČlovHodin")},
         {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Zod.osoba")},
         {u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Popis")}}));
    m_pages->addTab(people, tr("Profese/Prac."));

    m_pages->addTab(
        grid(
            dm.fftStupneUdrMatA, prompt, m_pages, u"gridMaterial"_s,
            {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Kód materiálu")},
             {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Množství")},
             {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Modul")}}),
        tr(" Materiál "));
    // Kept in a member, unlike the other detail grids, because machinesGrid() hands it out.
    m_machines =
        grid(dm.fftStupneUdrzbyS, prompt, m_pages, u"gridStroje"_s,
             {{u"EvCis"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Evid.č")},
              {u"NazevS"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmDruhyUdrA", "Název")}});
    m_pages->addTab(m_machines, tr("Stroje s druhem údržby"));
    // openMachine() takes no row; it reads the machine from the current row of the grid's dataset.
    connect(m_machines, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmDruhyUdrA::openMachine);
    column->addWidget(m_pages, 1);

    auto *bar = new QHBoxLayout;
    m_finderTitle = new QLabel(tr("Název"), this);
    m_finderTitle->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit1"_s);
    m_finder->setDataSource(&versions);
    // The locate field starts on the same field that the label before it names; a title click
    // later moves the two together.
    m_finder->setDataField(u"Nazev"_s);
    m_finder->setStyleSheet(u"background-color: yellow"_s);
    m_finder->setEnabled(false);
    bar->addWidget(m_finderTitle);
    bar->addWidget(m_finder);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnFind"_s);
    find->setToolTip(tr("Najít text v popisu údržby"));
    connect(find, &QPushButton::clicked, this, &TfrmDruhyUdrA::startFind);
    bar->addWidget(find);
    bar->addStretch();
    auto *close = new QPushButton(tr("OK"), this);
    close->setObjectName(u"btnOK"_s);
    // OK and "Zpět" both just close the viewer and differ in the dialog result alone, as there is
    // nothing to save.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);
    bar->addWidget(back);
    column->addLayout(bar);

    // A title sorts by its index where the versions have one; a stored
    // field's column is what the locate field then names.
    auto *sort = new ui::forms::TitleSort(*m_versions, versions,
                                          ui::kit::ListSort({{u"Nazev"_s, u"byDefault"_s},
                                                             {u"CasArch"_s, u"byCasArch"_s},
                                                             {u"KdoArch"_s, u"byKdoArch"_s}}),
                                          prompt);
    // Locating does not depend on an index: "Interval(dny)" has none in the list above, yet a
    // click on it moves the locate field there if the field is a stored one.
    connect(sort, &ui::forms::TitleSort::clicked, this,
            [this](const QString &field, const QString &title) {
                const core::data::Dataset &rows = m_versions->dataset();
                // A column without a field, or with a calculated one, leaves both the locate field
                // and its label as they were, so the label keeps naming the field that is
                // searched.
                if (const core::data::Field *shown = rows.findField(field);
                    !shown || shown->isCalculated())
                    return;
                m_finder->setDataField(field);
                m_finderTitle->setText(title);
            });
    // One dialog serves all searches of this viewer; each request from it arrives at
    // findInDescriptions() with the text and the case choice.
    m_findDialog = new ui::forms::FindTextDialog(this);
    connect(m_findDialog, &ui::forms::FindTextDialog::findRequested, this,
            &TfrmDruhyUdrA::findInDescriptions);

    // Connected after the versions were opened, so the first row has sent its signal already, and
    // the texts are filled once by hand below.
    connect(&versions, &core::data::Dataset::currentChanged, this, &TfrmDruhyUdrA::showTexts);
    showTexts();
}

TfrmDruhyUdrA::~TfrmDruhyUdrA()
{
    // The versions are shared: the next opener sets its own filter.
    core::modules::TDMarchiv &dm = archive(m_context);
    // The details are closed before the versions they belong to. The widgets still exist while
    // this body runs, so a currentChanged sent by close() can still be served; showTexts() then
    // finds the dataset inactive and empties the panes.
    for (core::data::TableDataset *rows :
         {&dm.fftStupneUdrPracA, &dm.fftStupneUdrMatA, &dm.fftStupneUdrProfsA, &dm.fftStupneUdrzbyS,
          &dm.fftStupneUdrA})
        rows->close();
    // Cleared after the close, when no open rows are left for the change of filter to work on.
    dm.fftStupneUdrA.setFiltered(false);
    dm.fftStupneUdrA.setFilterText({});
}

// The stored functions capture the shell and the context by reference, so both have to outlive the
// registration.
void TfrmDruhyUdrA::registerScreen(shell::Shell &shell, core::AppContext &appContext)
{
    shell.screens.add(
        {u"TfrmDruhyUdrA"_s,
         core::ScreenKind::Dialog,
         u"DruhydrebARCHV1"_s,
         [&appContext, &shell](const core::ScreenCall &call) {
             return new TfrmDruhyUdrA(appContext, shell, call.argument, call.owner);
         },
         {},
         [&appContext](const core::ScreenCall &call) {
             // Runs before the viewer is made: true lets it open, false stops it. An empty
             // argument means all versions and needs no query. Otherwise the versions of the kind
             // are counted: 3 opens the viewer, 0 shows the message. The name is bound as a
             // parameter here, so its quotes need no doubling as they do in the filter.
             if (call.argument.isEmpty()
                 || appContext.connection
                         .scalar(u"SELECT COUNT(*) FROM StupneUdrzbyA WHERE "_s
                                     + core::schema::keyEquals(u"StupneUdrzbyA"_s, u"byDefault"_s),
                                 {call.argument})
                         .toInt()
                     > 0)
                 return true;
             // The second argument of tr() is part of the key under which the translation is
             // found; changing it loses the translated text.
             appContext.prompt.message(tr("Tato údržba nemá Archiv!", "IDS_43"),
                                       core::Prompt::Icon::Information);
             return false;
         }});
}

// Runs for the first row from the constructor and afterwards on each change of the current
// version.
void TfrmDruhyUdrA::showTexts()
{
    const core::data::TableDataset &versions = archive(m_context).fftStupneUdrA;
    // Without a row the fields are not read and the three panes are emptied, so no text of an
    // earlier version stays behind.
    const bool any = versions.isActive() && !versions.isEmpty();
    m_reason->setPlainText(any ? versions[u"PopisArch"_s].asString() : QString());
    // Only this text goes through plainTextOf(); the other two are shown as stored. The search
    // uses the same conversion, so it looks through the text the user sees, and the two must
    // change together.
    m_description->setPlainText(any ? core::text::plainTextOf(versions[u"Popis"_s].asString())
                                    : QString());
    m_preparation->setPlainText(any ? versions[u"PopisPriprava"_s].asString() : QString());
}

} // namespace maintenance::forms

namespace maintenance::forms {

namespace {

// The search goes on where it stopped when the archive is opened again.
ui::kit::DescriptionFind &descriptionFind()
{
    // Built on the first search and kept until the program ends, so it outlives each viewer. It
    // therefore holds the field name and the converter, while the dataset is passed in with every
    // findNext().
    static ui::kit::DescriptionFind find(u"Popis"_s, &core::text::plainTextOf);
    return find;
}

} // namespace

void TfrmDruhyUdrA::startFind()
{
    // With nothing selected the dialog is started with an empty text.
    m_findDialog->start(m_description->textCursor().selectedText());
}

void TfrmDruhyUdrA::findInDescriptions(const QString &text, bool matchCase)
{
    core::data::TableDataset &versions = archive(m_context).fftStupneUdrA;
    if (!versions.isActive())
        return;
    using Result = ui::kit::DescriptionFind::Result;
    ui::kit::DescriptionFind &find = descriptionFind();
    Result result = Result::NotFound;
    // An error is shown and ends the search here, so the initial NotFound is not reported as if
    // the whole archive had been looked through.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { result = find.findNext(versions, text, matchCase); }))
        return;
    // The page is turned before the hit is shown, as the search can be started from any tab; a
    // miss leaves the user on the current one.
    if (result == Result::Found)
        m_pages->setCurrentIndex(0);
    // Called for a miss as well, since the result is passed along with the find state.
    ui::forms::showDescriptionHit(find, result, versions, *m_description, *m_findDialog,
                                  m_context.prompt);
}

void TfrmDruhyUdrA::openMachine()
{
    const core::data::TableDataset &held = archive(m_context).fftStupneUdrzbyS;
    // The jump follows the menu's rule: a user whose "mniStroje" item is disabled gets nothing
    // from the double click. Nor does an empty machine list.
    if (!m_shell.itemEnabled(u"mniStroje"_s) || !held.isActive() || held.isEmpty())
        return;
    // Copied out before the jump, so the key no longer depends on the current row of the shared
    // dataset.
    const QString machine = held[u"EvCis"_s].asString();
    // Lives to the end of the method, so the wait cursor covers the index change and the jump.
    const core::services::WaitCursor wait;
    // The outcome is not tested: if the index cannot be set, the error is shown and the jump is
    // still tried.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The card's list in the order of the machine numbers.
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStroje.setIndexName(
            u"byEvidCisloAsc"_s);
    });
    core::Jump toMachine{.key = machine, .tab = machines::MachineTabs::Detail, .asMenuItem = true};
    // The jump reports through its return value and through the reached flag it sets in toMachine,
    // and both must be true. Then the modal viewer closes and frees the register for use;
    // otherwise it stays open on the same machine.
    if (m_shell.screens.jump(machines::machineRegisterName, toMachine) && toMachine.reached)
        accept();
}

} // namespace maintenance::forms
