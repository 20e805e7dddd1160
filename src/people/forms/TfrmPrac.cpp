/*
 * Maintains the register of workers: a list, an editable card, available time, consumed parts and
 * a photo, all standing on the current row of one shared worker table. RegisterWindow builds the
 * tabs and the list from a declaration, and the constructor then adds the controls and connects
 * them to the table's signals, so that a move, edit or reset ends in showRecord(). Because the
 * table and its filter are shared with other screens, the window puts the filter back to active
 * workers when it is opened, activated or closed. It is kept after closing, so the constructor
 * holds the one-time setup and opened() the work of each opening.
 */
#include "people/forms/TfrmPrac.h"

#include "core/data/WriteFields.h"
#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "people/MaintenanceWorkerMarks.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/TeamList.h"
#include "people/forms/WorkerPartsTab.h"
#include "people/forms/WorkerTimeTab.h"
#include "reporting/forms/ReportMenuCommands.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

// Translation context for captions that are translated at run time; it has to equal the one
// written in the QT_TRANSLATE_NOOP calls, or the lookup misses.
const char *const formName = "people::TfrmPrac";
// Names of the installation rules that installationRule() looks up: this one enables the hours
// export in the list's menu, the next one shows the tab of consumed parts.
const QString sandrowInstallation = QStringLiteral("People/SandrowInstallation");
const QString partsInstallation = QStringLiteral("People/ConsumedPartsInstallation");

const std::vector<ui::kit::ListColumn> listColumns = {
    {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Osobní č."), 8},
    {u"Prijmeni"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Příjmení"), 20},
    {u"Jmeno"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Jméno"), 15},
    {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Kód Profese"), 6},
    {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Profese"), 20},
    {u"JePracUdrzby"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Pracovník údržby"), 0},
    {u"PracTrida"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Prac.třída"), 10},
    {u"HodSazba"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Hod.sazba"), 10},
    {u"RC"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Pozn1"), 11},
    {u"OP"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Pozn2"), 11},
    {u"Mesto"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Město"), 20},
    {u"Ulice"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Ulice"), 20},
    {u"CisPopisne"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "č.popisné"), 8},
    {u"PSC"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "PSČ"), 6},
    {u"HlTeam"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Hlavní team"), 6},
    {u"AktTeam"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Aktuální team"), 6},
    {u"Zapsano"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Zapsáno"), 16},
    {u"Mail"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Mail"), 25},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Nákl.středisko"), 10},
    {u"NaklStrediskoCalc"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Nákl.středisko název"), 25},
    {u"JeNeaktivni"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "neaktivní? (nezobrazovat)"), 0},
};

// Describes the window to RegisterWindow: the shared table with its key, the tabs in their order,
// and the list with its sorting, search field, counter and filter. The tab names are the constants
// that page() and showTab() use later.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, WorkerFilter &shown)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPrac"_s;
    d.master = &sharedWorkers(context);
    d.keyField = u"OsobniCislo"_s;
    auto &timeRows = ui::forms::dataModules(context).get<core::modules::TDM2>().tblPracDispCas;
    d.tabs = {
        ui::kit::RegisterTab{.name = TfrmPrac::cardTab,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmPrac", "Detail"),
                             .resets = true},
        ui::kit::RegisterTab{.name = TfrmPrac::listTab,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmPrac", "Seznam"),
                             .resets = true},
        ui::kit::RegisterTab{.name = TfrmPrac::timeTab,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmPrac", "Disp.čas"),
                             .whileShown = {&timeRows}},
        ui::kit::RegisterTab{.name = TfrmPrac::partsTab,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmPrac", "Spotřebované díly")},
        ui::kit::RegisterTab{.name = TfrmPrac::photoTab,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmPrac", "Foto")},
    };
    // Counted from 0 over the tabs above, so 1 starts the window on the list, not on the card.
    d.firstTab = 1;
    d.context = formName;
    d.list = {
        .page = TfrmPrac::listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = listColumns,
        .designReadOnly = true,
        // The profession orders by its code.
        .sort = {{u"OsobniCislo"_s, u"byOsobniCislo"_s},
                 {u"Prijmeni"_s, u"byPrijmeni"_s},
                 {u"KodProfs"_s, u"byKodProfs"_s}},
        .locateField = u"Prijmeni"_s,
        .locateTitle = QT_TRANSLATE_NOOP("people::TfrmPrac", "Příjmení"),
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"DM.fftPracovnici"_s,
        .countsAll = true,
        .filter = {.lamp = u"btnFiltr"_s,
                   // The lamp's filter and its removal both keep inactive workers out.
                   .recordFilter =
                       [&shown, &workers = sharedWorkers(context)](const QString &text) {
                           // An empty text means that the user's filter is gone. A text is passed
                           // on with the table's present filter options, so a choice made there
                           // applies to it.
                           if (text.isEmpty())
                               shown.showActive();
                           else
                               shown.showUser(text, workers.filterOptions());
                       }},
    };
    return d;
}

// Fields that the generic form can edit without help. Names and number sit in the top panel, while
// the profession, the teams and the inactive mark need a lookup, a team list or a confirmation and
// get their own controls in buildCard().
const std::vector<ui::forms::FieldForm::Entry> cardFields = {
    {u"PracTrida"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Prac. třída")},
    {u"HodSazba"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Hod. sazba")},
    {u"RC"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Pozn1")},
    {u"OP"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Pozn2")},
    {u"Mesto"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Město")},
    {u"Ulice"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Ulice")},
    {u"CisPopisne"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "č.popisné")},
    {u"PSC"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "PSČ")},
    {u"Mail"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Mail")},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Nákl.středisko")},
    {u"JePracUdrzby"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "pracovník údržby")},
    {u"Zapsano"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Zapsáno")},
    {u"Poznamka"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Poznámka")},
};

} // namespace

// Fills the pages only after the tables are open, then connects the signals, and finally calls
// showRecord() once, because the table may already have been standing on a row before anything was
// connected.
TfrmPrac::TfrmPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner)
    : RegisterWindow(declaration(context, m_workers), context, owner)
    , m_shell(shell)
    , m_workers(sharedWorkerFilter(shell, context))
{
    setWindowTitle(tr("Pracovníci"));
    setMinimumSize(856, 529);
    setKeptWhenClosed(true);
    core::data::TableDataset &workers = sharedWorkers(context);
    // The filter comes before the open, so inactive workers do not flash up in the list. Both
    // tables are shared and may already have been opened by another screen, hence the checks. The
    // profession table is needed by the lookup on the card.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_workers.showActive();
        if (!workers.isActive())
            workers.open();
        auto &professions = ui::forms::dataModules(context).get<core::modules::TDM2>().fftProfese;
        if (!professions.isActive())
            professions.open();
    });

    buildTop();
    buildList();
    buildCard(page(cardTab));
    buildPhoto(page(photoTab));
    // The administrator test is handed over as a function, so the tab can ask at the moment it
    // matters instead of keeping an answer from the time of construction.
    m_time = new WorkerTimeTab(
        context, m_shell.screens, [this] { return isAdministrator(); },
        [this] { m_shell.screens.open(u"TfrmTeamDispCas"_s); }, page(timeTab));
    m_parts = new WorkerPartsTab(context, page(partsTab));
    // Tells the time and parts tabs when they come and go. The two flags still describe the old
    // tab at the top of the handler, so a tab is told it was left only if it had been shown. Going
    // from time to parts gives m_time->left(), then the flags change, then m_parts->shown(). Pages
    // are compared by widget, not by index, so the order of tabs may change.
    connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *showing = tabs()->widget(index);
        if (m_timeShown && showing != page(timeTab))
            m_time->left();
        if (m_partsShown && showing != page(partsTab))
            m_parts->left();
        m_timeShown = showing == page(timeTab);
        m_partsShown = showing == page(partsTab);
        if (m_timeShown)
            m_time->shown();
        if (m_partsShown)
            m_parts->shown();
    });
    // The parts follow the worker the top panel moves to.
    connect(&workers, &core::data::Dataset::currentChanged, this, [this] {
        if (m_partsShown)
            m_parts->shown();
    });
    buildListMenu();
    applyOverrides(u"frmPrac"_s, u"fePrac"_s);

    // Four signals lead to the same method because each can change what it shows: another row,
    // changed data, a reset, or a switch to inserting, which unlocks the worker's number.
    connect(&workers, &core::data::Dataset::currentChanged, this, &TfrmPrac::showRecord);
    connect(&workers, &core::data::Dataset::rowChanged, this, &TfrmPrac::showRecord);
    connect(&workers, &core::data::Dataset::resetDone, this, &TfrmPrac::showRecord);
    connect(&workers, &core::data::Dataset::stateChanged, this, &TfrmPrac::showRecord);
    // Activation from another window of the program; not when one of the
    // register's own dialogs gives the focus back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Drops three cases: the program has lost the focus altogether, the focus went to another
        // window, or it only moved between two controls of this one.
        if (!now || now->window() != this || (old && old->window() == this))
            return;
        // Climbs from the window that had the focus through its parents. A dialog opened from this
        // window has it as an ancestor, so closing that dialog does not reset the filter.
        for (QWidget *w = old ? old->window() : nullptr; w; w = w->parentWidget())
            if (w == this)
                return;
        FormActivate();
    });
    showRecord();
}

TfrmPrac::~TfrmPrac()
{
    // The shared table does not belong to this window, and QObject would cut the connections only
    // at the very end of destruction. A signal arriving before that would reach an object already
    // partly taken down.
    sharedWorkers(context()).disconnect(this);
}

// Builds the panel above the tabs, which stays visible on each of them: the worker's names and
// number, the navigator, the filter buttons and the print button.
void TfrmPrac::buildTop()
{
    core::data::TableDataset &workers = sharedWorkers(context());
    auto *top = new QWidget(this);
    top->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &[field, caption] :
         {std::pair{u"Prijmeni"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Příjmení")},
          std::pair{u"Jmeno"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Jméno")},
          std::pair{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Osobní číslo")}}) {
        auto *label = new QLabel(QCoreApplication::translate(formName, caption), top);
        ui::forms::FieldEditor *editor = addEditor(top, field);
        label->setBuddy(editor);
        row->addWidget(label);
        row->addWidget(editor, 1);
        // Kept because showRecord() locks this editor except while a worker is being inserted, and
        // the insert handler below gives it the focus.
        if (field == u"OsobniCislo"_s)
            m_number = editor;
    }
    auto *navigator = new ui::forms::DatasetNavigator(workers, context().prompt, top);
    navigator->setObjectName(u"DBNavigator1"_s);
    row->addWidget(navigator);
    row->addWidget(listFilterButtons());
    auto *print = new QPushButton(tr("Tisk"), top);
    print->setObjectName(u"btnTisk"_s);
    row->addWidget(print);
    connect(print, &QPushButton::clicked, this, &TfrmPrac::printCard);
    // Position 0 puts the panel above what RegisterWindow has already laid out. The cast relies on
    // the base window using a vertical box layout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, top);

    // The list shows moving buttons only; the card edits.
    const auto navigatorFor = [navigator, this](int index) {
        using B = ui::forms::DatasetNavigator::Button;
        if (tabs()->widget(index) == page(cardTab))
            navigator->setVisibleButtons({B::First, B::Prior, B::Next, B::Last, B::Insert,
                                          B::Delete, B::Edit, B::Post, B::Cancel, B::Refresh});
        else
            navigator->setVisibleButtons({B::First, B::Prior, B::Next, B::Last, B::Refresh});
    };
    connect(tabs(), &QTabWidget::currentChanged, this, navigatorFor);
    // currentChanged reports changes only, so the buttons for the tab already open are set by
    // hand.
    navigatorFor(tabs()->currentIndex());
    // A new worker is entered on the card, starting with his number.
    connect(&workers, &core::data::Dataset::stateChanged, this, [this, &workers] {
        // An insert may begin while another tab is in front, for instance from a different screen
        // that uses the shared table. If the card is already there, nothing is switched and the
        // focus stays.
        if (workers.state() == core::data::Dataset::State::Insert
            && tabs()->currentWidget() != page(cardTab)) {
            showTab(cardTab);
            m_number->setFocus();
        }
    });
}

void TfrmPrac::buildList()
{
    m_list = masterGrid();
    m_list->setFixedCols(1);
    m_list->SetSortField(u"OsobniCislo"_s, ui::grid::SortType::Ascending);
    // In a modal window a double click does not lead to the card.
    connect(m_list, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (!isModal())
            showTab(cardTab);
    });
    m_finder = locateEdit();
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_finder->setStyleSheet(u"background: yellow"_s);
}

// Adds the controls in the order they appear: the plain fields, the profession, the two teams and
// the inactive mark, with the stretch last to keep them at the top.
void TfrmPrac::buildCard(QWidget *page)
{
    core::data::TableDataset &workers = sharedWorkers(context());
    auto *form = new ui::forms::FieldForm(workers, cardFields, formName, context().prompt, page);
    page->layout()->addWidget(form);
    // The profession from its code list.
    auto *professionRow = new QHBoxLayout;
    auto *professionLabel = new QLabel(tr("Profese"), page);
    ui::forms::FieldEditor *profession = addEditor(page, u"KodProfs"_s);
    // The editor is bound to the worker's KodProfs and finds the entry in the shared profession
    // table, where the code is the key and the name is the text beside it.
    profession->setLookup(ui::forms::dataModules(context()).get<core::modules::TDM2>().fftProfese,
                          u"KodProfs"_s, u"NazevProfs"_s);
    professionLabel->setBuddy(profession);
    professionRow->addWidget(professionLabel);
    professionRow->addWidget(profession, 1);
    static_cast<QVBoxLayout *>(page->layout())->addLayout(professionRow);

    // The teams only through the team list.
    auto *teams = new QHBoxLayout;
    for (const auto &[field, caption] :
         {std::pair{u"HlTeam"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Hlavní team")},
          std::pair{u"AktTeam"_s, QT_TRANSLATE_NOOP("people::TfrmPrac", "Aktuální team")}}) {
        auto *label = new QLabel(QCoreApplication::translate(formName, caption), page);
        ui::forms::FieldEditor *editor = addEditor(page, field);
        // Typing is shut off, so a team gets in through the button beside it, by way of
        // writeTeams(). That keeps the rule that a new main team also becomes the current one.
        editor->setEnabled(false);
        auto *button = new QPushButton(u"…"_s, page);
        button->setObjectName(field == u"HlTeam"_s ? u"JvDBComboEdit5"_s : u"JvDBComboEdit1"_s);
        connect(button, &QPushButton::clicked, this,
                field == u"HlTeam"_s ? &TfrmPrac::chooseMainTeam : &TfrmPrac::chooseCurrentTeam);
        teams->addWidget(label);
        teams->addWidget(editor, 1);
        teams->addWidget(button);
    }
    static_cast<QVBoxLayout *>(page->layout())->addLayout(teams);

    m_inactive = new QCheckBox(tr("neaktivní? (nezobrazovat)"), page);
    m_inactive->setObjectName(u"cxDBCheckBox1"_s);
    // clicked is used because it comes from the user alone. showRecord() sets the box from the
    // data for each row, and with toggled that could be taken for a request to change the worker.
    connect(m_inactive, &QCheckBox::clicked, this, &TfrmPrac::inactiveClicked);
    page->layout()->addWidget(m_inactive);
    static_cast<QVBoxLayout *>(page->layout())->addStretch();
}

void TfrmPrac::buildPhoto(QWidget *page)
{
    auto *scroll = new QScrollArea(page);
    m_photo = new QLabel(scroll);
    m_photo->setObjectName(u"imgFoto"_s);
    m_photo->setAlignment(Qt::AlignCenter);
    // The scroll area takes the label over as a child of its viewport; showRecord() relies on this
    // when it asks the label's parent for the room available.
    scroll->setWidget(m_photo);
    scroll->setWidgetResizable(true);
    page->layout()->addWidget(scroll);
    auto *row = new QHBoxLayout;
    auto *add = new QPushButton(tr("Přidat"), page);
    auto *clear = new QPushButton(tr("Vymazat"), page);
    m_fit = new QPushButton(tr("Výchozí"), page);
    auto *save = new QPushButton(tr("Uložit jako ..."), page);
    for (QPushButton *button : {add, clear, m_fit, save})
        row->addWidget(button);
    row->addStretch();
    static_cast<QVBoxLayout *>(page->layout())->addLayout(row);
    const QString pictures = tr("JPG soubory") + u" (*.jpg *.jpeg)"_s;
    connect(add, &QPushButton::clicked, this, [this, pictures] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Přidat"), {}, pictures);
        if (!file.isEmpty())
            loadPhoto(file);
    });
    connect(clear, &QPushButton::clicked, this, &TfrmPrac::clearPhoto);
    connect(m_fit, &QPushButton::clicked, this, [this] {
        // The caption offers the opposite of the present state. showRecord() then draws the
        // picture again from the stored bytes, so switching back and forth loses no quality.
        m_fitted = !m_fitted;
        m_fit->setText(m_fitted ? tr("Výchozí") : tr("Přizpůsobit"));
        showRecord();
    });
    connect(save, &QPushButton::clicked, this, [this, pictures] {
        QString file = QFileDialog::getSaveFileName(this, tr("Uložit jako ..."), {}, pictures);
        // A name typed without an extension gets one: "foto" becomes "foto.jpg", while "foto.jpeg"
        // is left as it is. The empty name of a cancelled dialog is excluded first, or it would
        // turn into a file called ".jpg".
        if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty())
            file += u".jpg"_s;
        if (!file.isEmpty())
            savePhoto(file);
    });
}

void TfrmPrac::buildListMenu()
{
    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(u"PopupMenu1"_s);
    m_mark = m_listMenu->addAction(tr("Označit všechny jako pracovníky údržby"), this,
                                   [this] { markAllMaintenance(true); });
    m_unmark = m_listMenu->addAction(tr("Odznačit všechny jako pracovníky údržby"), this,
                                     [this] { markAllMaintenance(false); });
    m_listMenu->addSeparator();
    m_listMenu->addAction(tr("Zobrazit i neaktivní"), this, [this] { showInactive(true); });
    m_listMenu->addAction(tr("Opět skrýt neaktivní"), this, [this] { showInactive(false); });
    m_listMenu->addSeparator();
    // The hours export of the one installation the workstation's settings name.
    m_sandrow = m_listMenu->addAction(tr("Export - Odpracované hodiny údržby"), this,
                                      [this] { m_shell.screens.openMenuItem(u"Sandrow1"_s); });
    // Rights and the installation rule are asked each time the menu opens, so the items match the
    // user and settings of that moment. The export needs both; marking needs the administrator
    // alone.
    connect(m_listMenu, &QMenu::aboutToShow, this, [this] {
        const bool administrator = isAdministrator();
        m_mark->setEnabled(administrator);
        m_unmark->setEnabled(administrator);
        m_sandrow->setEnabled(
            administrator
            && core::modules::tdm2::installationRule(
                ui::forms::dataModules(context()).get<core::modules::TDM>(), sandrowInstallation));
    });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_listMenu->popup(m_list->viewport()->mapToGlobal(at)); });
}

// Runs at each opening of the kept window. There are two ways through: a request for a worker's
// time goes straight to that tab, and any other opening starts afresh with the filter reset and
// the first worker.
void TfrmPrac::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(core::ScreenCall{call.owner, call.argument, false, call.hidden});
    // The register is made once; the installation is read at each opening.
    tabs()->setTabVisible(
        tabs()->indexOf(page(partsTab)),
        core::modules::tdm2::installationRule(
            ui::forms::dataModules(context()).get<core::modules::TDM>(), partsInstallation));
    // Another screen stood the list on a worker and asks for his time there.
    if (const auto request = WorkerTimeRequest::fromArgument(call.argument)) {
        showTab(timeTab);
        // The request either starts a new row for the given day and team or looks up an existing
        // one, for which the starting time is needed as well.
        if (request->insert)
            m_time->insertRow(request->day, request->team);
        else
            m_time->locate(request->day, request->team, request->from);
        if (isMinimized())
            showNormal();
        // Leaves before the reset below, which would change the filter and move to the first
        // worker, losing the one the caller had chosen.
        return;
    }
    resetFilter();
    core::data::runShowingErrors(&context().prompt, [this] {
        core::data::TableDataset &workers = sharedWorkers(context());
        // A record under edit keeps its place; moving away would take the user off an entry that
        // is not finished.
        if (!workers.isEditing())
            workers.first();
    });
    if (isMinimized())
        showNormal();
}

// With a filter lamp the reset goes through it, so the lamp and the table stay in step; without
// one the active-workers filter is set directly.
void TfrmPrac::resetFilter()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        if (filter())
            filter()->drop(isAdministrator());
        else
            m_workers.showActive();
    });
}

// An unfiltered table is left alone, and so is a modal window, whose filter must not change under
// the screen that opened it.
void TfrmPrac::FormActivate()
{
    if (sharedWorkers(context()).isFiltered() && !isModal())
        resetFilter();
}

void TfrmPrac::showInactive(bool shown)
{
    core::data::runShowingErrors(&context().prompt, [this, shown] {
        if (shown)
            m_workers.showAll();
        else
            m_workers.showActive();
    });
}

// Writes and posts in one go. With team 5 and alsoMain set, both HlTeam and AktTeam become 5;
// without it only AktTeam does. A record already being edited or inserted is not put into edit
// again, and the post then saves its other pending changes too. Returns false when the write
// failed and its error was shown.
bool TfrmPrac::writeTeams(const QString &team, bool alsoMain)
{
    core::data::TableDataset &workers = sharedWorkers(context());
    return core::data::runShowingErrors(&context().prompt, [&] {
        if (!workers.isEditing())
            workers.edit();
        if (alsoMain)
            workers.field(u"HlTeam"_s).setValue(team);
        workers.field(u"AktTeam"_s).setValue(team);
        workers.post();
    });
}

bool TfrmPrac::chooseMainTeam()
{
    core::data::TableDataset &workers = sharedWorkers(context());
    // An empty table is acceptable while its first worker is being inserted, because there is a
    // record to write to. The same test guards the other methods that change the worker.
    if (!workers.isActive() || (workers.isEmpty() && !workers.isEditing()))
        return false;
    const auto team = chooseTeam(context(), this, workers.field(u"HlTeam"_s).value());
    // No team comes back when the list is left without a choice; the result is then false and the
    // record is untouched.
    return team && writeTeams(*team, true);
}

bool TfrmPrac::chooseCurrentTeam()
{
    core::data::TableDataset &workers = sharedWorkers(context());
    if (!workers.isActive() || (workers.isEmpty() && !workers.isEditing()))
        return false;
    const auto team = chooseTeam(context(), this, workers.field(u"AktTeam"_s).value());
    return team && writeTeams(*team, false);
}

// The box has already changed by the time this runs, so each way out ends in showRecord(), which
// sets it back to what the record really holds, whether the change was refused, failed or
// succeeded.
void TfrmPrac::inactiveClicked(bool checked)
{
    core::data::TableDataset &workers = sharedWorkers(context());
    if (!workers.isActive() || (workers.isEmpty() && !workers.isEditing())) {
        showRecord();
        return;
    }
    // Confirmation is asked for hiding a worker only; bringing one back goes through at once.
    if (checked && !context().prompt.confirm(tr("Chcete opravdu provést?"))) {
        showRecord();
        return;
    }
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::writeFields(workers, {{u"JeNeaktivni"_s, checked}});
    });
    showRecord();
}

// Sets or clears the maintenance mark for the whole register. The right is tested here again,
// although the menu items are disabled without it, because the method can be called without the
// menu.
void TfrmPrac::markAllMaintenance(bool maintenanceWorker)
{
    if (!isAdministrator())
        return;
    const QString caller = maintenanceWorker ? u"frmPrac.Oznaitvechnyjakopracovnkydrby1"_s
                                             : u"frmPrac.Odznaitvechnyjakopracovnkydrby1"_s;
    // The gate gets the name of the command and can refuse it; nothing has been changed up to this
    // point.
    if (!m_shell.gates.ServisniProcedura(caller))
        return;
    core::services::WaitCursor wait;
    bool done = core::data::runShowingErrors(&context().prompt, [&] {
        MaintenanceWorkerMarks(context().connection).markAll(maintenanceWorker);
    });
    // The marks are written through the connection, past the shared dataset, so its rows have to
    // be read again. This happens after a failure as well, to show what the database holds.
    core::data::runShowingErrors(&context().prompt, [this] { sharedWorkers(context()).refresh(); });
    // Restored before the message, which would otherwise stand under the wait cursor.
    wait.restore();
    if (done)
        context().prompt.message(tr("Hotovo"));
}

// Stores the file's bytes exactly as read. The decoding is only a check of the content, so a text
// file renamed to .jpg is refused; the decoded image is thrown away.
bool TfrmPrac::loadPhoto(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        context().prompt.error(in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (QImage::fromData(bytes).isNull()) {
        context().prompt.error(tr("Soubor není obrázek: ") + file);
        return false;
    }
    core::data::TableDataset &workers = sharedWorkers(context());
    return core::data::runShowingErrors(&context().prompt, [&] {
        core::data::writeFields(workers, {{u"Foto"_s, bytes}});
    });
}

// Leaves the field null and posts. The row's signals then bring showRecord(), which turns missing
// bytes into an empty picture.
void TfrmPrac::clearPhoto()
{
    core::data::TableDataset &workers = sharedWorkers(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!workers.isEditing())
            workers.edit();
        workers.field(u"Foto"_s).clear();
        workers.post();
    });
}

// Copies the stored bytes out unchanged, without encoding the picture again. The empty check
// stands before the open, so a worker without a photo does not leave an empty file behind. A write
// that stores fewer bytes than given counts as a failure.
bool TfrmPrac::savePhoto(const QString &file)
{
    const QByteArray bytes = sharedWorkers(context()).field(u"Foto"_s).value().toByteArray();
    QFile out(file);
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        context().prompt.error(out.errorString());
        return false;
    }
    return true;
}

void TfrmPrac::printCard()
{
    core::data::TableDataset &workers = sharedWorkers(context());
    // Without a reporting service, or with no worker to print, the button does nothing.
    if (!reporting::printsOf(context()) || !workers.isActive() || workers.isEmpty())
        return;
    // The list's controls stay still while the card prints.
    const QSignalBlocker quiet(m_list);
    reporting::printWorkerCard(context(), workers.field(u"OsobniCislo"_s).value().toUInt());
}

// Entry point for adding a worker. The filter and the card are settled before the insert, since a
// filter change would disturb a record being entered, and with the card in front the insert
// handler from buildTop() has no tab to switch.
void TfrmPrac::startNewWorkerEntry()
{
    resetFilter();
    showTab(cardTab);
    setPicker(true, false);
    core::data::runShowingErrors(&context().prompt, [this] { sharedWorkers(context()).insert(); });
}

void TfrmPrac::showRecord()
{
    core::data::TableDataset &workers = sharedWorkers(context());
    // An insert into an empty table counts as standing on a record. Without one, the checkbox is
    // cleared and locked and the picture is emptied, and no field is read.
    const bool onRecord = workers.isActive() && (!workers.isEmpty() || workers.isEditing());
    // The number is typed only for a new worker.
    if (m_number)
        m_number->setEnabled(workers.state() == core::data::Dataset::State::Insert);
    if (m_inactive) {
        // Setting the box by code must not look like a change made by the user, so its signals are
        // held back meanwhile.
        const QSignalBlocker quiet(m_inactive);
        m_inactive->setChecked(onRecord && workers.field(u"JeNeaktivni"_s).value().toBool());
        m_inactive->setEnabled(onRecord);
    }
    if (m_photo) {
        QPixmap picture;
        if (onRecord)
            picture.loadFromData(workers.field(u"Foto"_s).value().toByteArray());
        // Fits the picture into the visible area and keeps its proportions: 800 by 800 in an area
        // of 400 by 300 becomes 300 by 300, and a small picture is enlarged the same way.
        // Unfitted, it keeps its size and the scroll area provides the bars.
        if (!picture.isNull() && m_fitted && m_photo->parentWidget())
            picture = picture.scaled(m_photo->parentWidget()->size(), Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
        m_photo->setPixmap(picture);
    }
}

void TfrmPrac::closeEvent(QCloseEvent *event)
{
    RegisterWindow::closeEvent(event);
    // The base class may refuse the close; the filter is dropped only when the window really goes,
    // so the shared table is not left narrowed by a filter nobody can see.
    if (event->isAccepted())
        resetFilter();
}

} // namespace people
