/*
 * Runs the plan screen: it binds the remote lists to the grids of PlanPage and turns taps into
 * reads, signals and navigation. The screen is entered through openFromMenu with the full lists,
 * openForMachine with one machine's lists, or pickForEntry with lists the caller has already read.
 * These set the picking mode and the lists first and call show() last, which renews the captions
 * and announces the screen. Moving to another row then drives the rest: a plan row fills the
 * description, a multi-day record fills its note and workers.
 */
#include "handheld/maintenance/forms/PlanScreen.h"

#include "handheld/maintenance/DocumentOpening.h"
#include "handheld/maintenance/forms/PlanPage.h"
#include "handheld/maintenance/forms/RemoteCall.h"
#include "handheld/shell/MachinePlan.h"
#include "handheld/shell/PocketaShell.h"

#include "handheld/remote/RemoteError.h"

#include "core/app/Prompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

namespace {

// The plan's columns with its calculated DniDo and Den.
QList<RemoteListModel::Column> planColumns(const RemoteList &list, const core::Clock &clock,
                                           const QString &machine)
{
    // The calculated columns copy this lambda but hold the list by reference, so the list must
    // outlive the model that uses them. An unreadable DatumP gives an invalid date, which leaves
    // the day name empty.
    const auto date = [&list](int row) {
        return QDateTime::fromString(list.value(row, u"DatumP"_s).toString(), Qt::ISODateWithMs)
            .date();
    };
    return {{u"DatumP"_s, PlanScreen::tr("Plán.datum"), 100},
            {u"Den"_s, PlanScreen::tr("Den"), 50,
             [date](int row) { return QVariant(QLocale().toString(date(row), u"ddd"_s)); }},
            {u"DniDo"_s, PlanScreen::tr("Dní do"), 50,
             [date, &clock](int row) {
                 // Days from today to the planned date: planned on the 13th, the 10th shows 3 and
                 // the 15th shows -2. A missing date must give an empty cell, because daysTo
                 // returns 0 for an invalid date and the row would look due today.
                 const QDate planned = date(row);
                 return planned.isValid() ? QVariant(clock.today().daysTo(planned)) : QVariant();
             }},
            {machine, PlanScreen::tr("Evid.č."), 150},
            {u"DruhUdrzby"_s, PlanScreen::tr("Druh údržby"), 150},
            {u"Nazev"_s, PlanScreen::tr("Název"), 200},
            {u"PC"_s, PlanScreen::tr("PC"), 50},
            {u"NaklStredisko"_s, PlanScreen::tr("Nákl.středisko"), 150},
            {u"BodOdstavky"_s, PlanScreen::tr("Bod odstávky"), 150},
            {u"Umisteni"_s, PlanScreen::tr("Umístění"), 150}};
}

// "." in the first column where he himself works on the record, on green.
QList<RemoteListModel::Column> multiDayColumns(const RemoteList &list)
{
    return {{u"JeUcast"_s,
             u" "_s,
             30,
             {},
             [&list](int row) -> std::optional<quint32> {
                 // Only the exact text "." colours the cell; with other values it gets no colour
                 // from here.
                 if (list.value(row, u"JeUcast"_s).toString() == u"."_s)
                     return 0x4D008000; // green at 0.3
                 return std::nullopt;
             }},
            {u"Datum"_s, PlanScreen::tr("Datum"), 100},
            {u"EvidCisloStroje"_s, PlanScreen::tr("Evid.č."), 150},
            {u"NazevStroje"_s, PlanScreen::tr("Název"), 200},
            {u"DruhUdrzby"_s, PlanScreen::tr("Druh údržby"), 150},
            {u"ProfPC"_s, PlanScreen::tr("PC"), 50},
            {u"Zacatek"_s, PlanScreen::tr("Začátek"), 100},
            {u"Konec"_s, PlanScreen::tr("Konec"), 100}};
}

// Plain stored fields without calculated values, so unlike the two functions above this one needs
// no list to refer to.
QList<RemoteListModel::Column> multiDayWorkerColumns()
{
    return {{u"OsobniCislo"_s, PlanScreen::tr("Osobní č."), 80},
            {u"Jmeno"_s, PlanScreen::tr("Jméno"), 100},
            {u"Prijmeni"_s, PlanScreen::tr("Příjmení"), 120},
            {u"Datum"_s, PlanScreen::tr("Datum"), 100},
            {u"CasOd"_s, PlanScreen::tr("Čas od"), 70},
            {u"CasDo"_s, PlanScreen::tr("Čas do"), 70},
            {u"Hodiny"_s, PlanScreen::tr("ČlovHodin"), 70},
            {u"Minuty"_s, PlanScreen::tr("Minuty"), 60},
            {u"KodProfs"_s, PlanScreen::tr("Profese"), 70},
            {u"Smena"_s, PlanScreen::tr("Směna"), 50}};
}

} // namespace

// The models are built on the lists and keep columns that refer to them and to the clock. The page
// gets the stack of pages as its parent and is owned by it, not by this object.
PlanScreen::PlanScreen(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
                       QLabel &wait, DocumentOpening &documents, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_wait(wait)
    , m_documents(documents)
    , m_lists(shell.database(), prompt)
    , m_planModel(m_lists.plan(), planColumns(m_lists.plan(), m_clock, u"EvidCisloStroje"_s))
    , m_personalModel(m_lists.personal(),
                      planColumns(m_lists.personal(), m_clock, u"EvidCisloStroje"_s))
    , m_multiDayModel(m_lists.multiDay(), multiDayColumns(m_lists.multiDay()))
    , m_multiDayWorkers(shell.database())
    , m_multiDayWorkersModel(m_multiDayWorkers, multiDayWorkerColumns())
    , m_documentsModel(m_lists.documents(), RemoteListModel::documentColumns())
    , m_page(new PlanPage(&pages))
{
    pages.addWidget(m_page);
    // The look reads m_colours when it is asked for a row, so colours set later by loggedIn apply
    // without binding the model again. Only the plan gets it here, not the personal plan.
    m_planModel.setLook([this](int row) {
        const RemoteList &plan = m_lists.plan();
        const QDate planned =
            QDateTime::fromString(plan.value(row, u"DatumP"_s).toString(), Qt::ISODateWithMs)
                .date();
        return RowColours::plan(planned, plan.value(row, u"To"_s), m_clock.today(), m_colours);
    });
    bindList(m_page->GridPlan(), m_planModel, m_lists.plan());
    bindList(m_page->GridOsobniPlan(), m_personalModel, m_lists.personal());
    bindList(m_page->GridVicedenni(), m_multiDayModel, m_lists.multiDay());
    bindList(m_page->GridVicedenniPrac(), m_multiDayWorkersModel, m_multiDayWorkers);
    bindList(m_page->GridDokPlan(), m_documentsModel, m_lists.documents());
    // Both buttons send the same signal; the flag tells the receiver whether a row was picked for
    // an open entry (true) or maintenance is to be written from the plan (false).
    connect(m_page->btnZapisUdrzbuPlan(), &QPushButton::clicked, this,
            [this] { Q_EMIT writeRequested(false); });
    connect(m_page->btnVyberPlan(), &QPushButton::clicked, this,
            [this] { Q_EMIT writeRequested(true); });
    connect(&m_lists.plan(), &RemoteList::currentChanged, this, &PlanScreen::showDescription);
    connect(m_page->btnZapsatVicedenni(), &QPushButton::clicked, this, [this] {
        if (m_lists.multiDay().current() >= 0)
            Q_EMIT continueRequested();
    });
    // The double tap goes through the button's click, so it passes the same check for a current
    // record as the button does.
    connect(m_page->GridVicedenni(), &QTableView::doubleClicked, m_page->btnZapsatVicedenni(),
            &QPushButton::click);
    connect(&m_lists.multiDay(), &RemoteList::currentChanged, this, [this](int row) {
        showMultiDayWorkers(row);
        const QString note =
            row < 0 ? QString() : m_lists.multiDay().value(row, u"Poznamka"_s).toString();
        // A note may be stored as HTML or as plain text. Plain text set as HTML would lose its
        // line breaks, so "Olej<br>5 l" goes through setHtml and an untagged note through
        // setPlainText.
        if (Qt::mightBeRichText(note))
            m_page->VicedenniPoznamka()->setHtml(note);
        else
            m_page->VicedenniPoznamka()->setPlainText(note);
    });
    // activated comes only from the user's choice, and also when the same item is chosen again, so
    // tapping "vše" once more reads the lists anew.
    connect(m_page->ComboBoxFiltrPlan(), &QComboBox::activated, this, &PlanScreen::filterChosen);
    connect(m_page->TabControlPlan(), &QTabWidget::currentChanged, this, &PlanScreen::tabChosen);
    connect(m_page->GridDokPlan(), &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        const RemoteList &rows = m_lists.documents();
        m_documents.openKindDocument({rows.value(i.row(), u"FileName"_s).toString(),
                                      rows.value(i.row(), u"FilePath"_s).toString(),
                                      rows.value(i.row(), u"FilePopis"_s).toString()});
    });
    connect(m_page->btnPlanPrac(), &QPushButton::clicked, this, [this] {
        const RemoteList &plan = m_lists.plan();
        // A negative current row means that nothing is selected, so there is no machine to ask the
        // workers for.
        if (plan.current() < 0)
            return;
        runRemote(m_prompt, [&] {
            m_prompt.message(shell::MachinePlan(m_shell.database(), m_prompt)
                                 .workers(plan.currentValue(u"EvidCisloStroje"_s).toString(),
                                          plan.currentValue(u"DruhUdrzby"_s).toString(),
                                          plan.currentValue(u"PC"_s)));
        });
    });
    // Each navigator's refresh reads its own list again.
    for (auto [navigator, list] : std::initializer_list<std::pair<ListNavigator *, RemoteList *>>{
             {m_page->BindNavigator5(), &m_lists.plan()},
             {m_page->BindNavigator6(), &m_lists.personal()},
             {m_page->BindNavigator13(), &m_lists.multiDay()},
             {m_page->BindNavigator14(), &m_multiDayWorkers}}) {
        connect(navigator, &ListNavigator::clicked, this,
                [this, list](ListNavigator::Action action) {
                    // Other actions only move the current row within the rows already loaded;
                    // nothing is read for the list itself.
                    if (action != ListNavigator::Action::Refresh) {
                        list->setCurrent(navigatedRow(action, list->current(), list->count()));
                        return;
                    }
                    showWait(m_wait);
                    try {
                        list->refresh();
                    } catch (const remote::RemoteError &) {
                        // A failed refresh keeps the rows on show, without a message.
                    }
                    // Reached after a successful and a failed refresh alike, so the wait label
                    // does not stay on the screen after a RemoteError.
                    showCaptions();
                    m_wait.hide();
                });
    }
}

PlanScreen::~PlanScreen() = default;

// Takes the list colours from the parameters of the logged-in user. Without a user the colours set
// before stay.
void PlanScreen::loggedIn()
{
    if (const auto &user = m_shell.user())
        m_colours = ListColours::fromParam(user->paramValues);
}

// Last step of every way into the screen. It adds Plan to the visible screens and keeps those
// already there, so a caller that wants a certain set assigns it before calling. The signal comes
// last, when the navigation state is complete.
void PlanScreen::show()
{
    showCaptions();
    auto &navigation = m_shell.navigation();
    navigation.visible.insert(Screen::Plan);
    navigation.active = Screen::Plan;
    navigation.planPageActive = true;
    Q_EMIT screenChanged();
}

// Does nothing while disconnected. The filters are filled after openAll and put back on "vše",
// which matches the full lists just read.
void PlanScreen::openFromMenu()
{
    if (!m_shell.isConnected())
        return;
    showWait(m_wait);
    setPicking(false);
    m_lists.openAll();
    fillFilters();
    m_wait.hide();
    m_shell.show(Screen::Plan);
    show();
}

void PlanScreen::openForMachine(const QString &evidCislo)
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    std::optional<shell::MachinePlan::Lists> lists;
    showWait(m_wait);
    runRemote(m_prompt, [&] {
        lists = shell::MachinePlan(m_shell.database(), m_prompt).open(evidCislo, *user);
    });
    m_wait.hide();
    // The optional stays empty when the read did not finish. Leaving here keeps the page, its
    // lists and the navigation as they were.
    if (!lists)
        return;
    setPicking(false);
    showMachineLists(*lists);
    // Assigned rather than inserted, so screens visible before are dropped and only the plan and
    // the machine remain.
    m_shell.navigation().visible = {Screen::Plan, Screen::Stroje};
    show();
}

// The caller has read the lists, so nothing is loaded here. Picking mode shows VYBRAT instead of
// the write button, and the repair entry stays among the visible screens beside the plan.
void PlanScreen::pickForEntry(const shell::MachinePlan::Lists &lists)
{
    setPicking(true);
    showMachineLists(lists);
    m_shell.navigation().visible = {Screen::Plan, Screen::Oprava};
    show();
}

// Shared by the two ways in that show one machine. The filter panel is hidden because a choice in
// it would replace the machine's lists with those of the whole plan. Any page other than MultiDay
// opens the plan tab.
void PlanScreen::showMachineLists(const shell::MachinePlan::Lists &lists)
{
    m_lists.setMachineLists(lists.plan, lists.personal, lists.multiDay);
    m_page->PanelFiltrPlan()->hide();
    m_page->TabControlPlan()->setCurrentIndex(lists.page == shell::MachinePlan::Page::MultiDay
                                                  ? PlanPage::MultiDayTab
                                                  : PlanPage::PlanTab);
}

// Reads the workers of the record in the given row, found by machine, maintenance kind and ProfPC
// together. Without a record the list is closed, so the workers of the previous one do not stay on
// show. An empty ProfPC is sent as 0.
void PlanScreen::showMultiDayWorkers(int row)
{
    const RemoteList &records = m_lists.multiDay();
    if (row < 0) {
        m_multiDayWorkers.close();
        return;
    }
    runRemote(m_prompt, [&] {
        m_multiDayWorkers.load(
            u"tblVicedenniPrac"_s,
            {{u"EvidCislo"_s, records.value(row, u"EvidCisloStroje"_s).toString()},
             {u"DruhUdrzby"_s, records.value(row, u"DruhUdrzby"_s).toString()},
             {u"ProfPC"_s, records.value(row, u"ProfPC"_s).toInt()}});
    });
}

// Exactly one of the two buttons is visible. The mode stays on the page until changed, so each way
// in has to set it.
void PlanScreen::setPicking(bool picking)
{
    m_page->btnZapisUdrzbuPlan()->setVisible(!picking);
    m_page->btnVyberPlan()->setVisible(picking);
}

// Rebuilds the list as "vše" followed by the named filters in the order of m_lists.filters(),
// which filterChosen relies on. The flag keeps filterChosen from reading lists meanwhile. With no
// named filter the count is 1 and the panel is hidden; one filter makes it 2 and shows it.
void PlanScreen::fillFilters()
{
    QComboBox *filter = m_page->ComboBoxFiltrPlan();
    m_fillingFilters = true;
    filter->clear();
    filter->addItem(tr("vše", "IDS_265"));
    for (const auto &named : m_lists.filters())
        filter->addItem(named.popis);
    filter->setCurrentIndex(0);
    m_fillingFilters = false;
    m_page->PanelFiltrPlan()->setVisible(filter->count() >= 2);
}

void PlanScreen::filterChosen(int index)
{
    if (m_fillingFilters)
        return;
    showWait(m_wait);
    // Item 0 is "vše" and has no named filter behind it, so the others are shifted by one: item 3
    // applies filter 2.
    if (index == 0)
        m_lists.openAll();
    else
        m_lists.applyFilter(index - 1);
    showCaptions();
    m_wait.hide();
}

// Documents are read when their tab is opened, again on each visit; switching to another tab reads
// nothing.
void PlanScreen::tabChosen(int index)
{
    if (index != PlanPage::DocumentsTab)
        return;
    // The kind of the item of the sub-tab shown before.
    const RemoteList &source = m_lists.plan();
    const QString kind = source.currentValue(u"DruhUdrzby"_s).toString();
    runRemote(m_prompt, [&] { m_lists.loadDocuments(kind); });
}

// Has to follow every change of the lists, as the captions come from them. The documents tab is
// left out because PlanPage gives it a fixed caption.
void PlanScreen::showCaptions()
{
    QTabWidget *tabs = m_page->TabControlPlan();
    tabs->setTabText(PlanPage::PlanTab, m_lists.planCaption());
    tabs->setTabText(PlanPage::PersonalTab, m_lists.personalCaption());
    tabs->setTabText(PlanPage::MultiDayTab, m_lists.multiDayCaption());
}

void PlanScreen::showDescription(int row)
{
    QTextEdit *memo = m_page->MemoTMSPopisUdrzbyPlan();
    memo->clear();
    if (row < 0)
        return;
    memo->setHtml(m_lists.plan().value(row, u"Popis"_s).toString());
    // The size is set on the whole selected text after the HTML is in, so it overrides sizes
    // written in the description itself.
    memo->selectAll();
    memo->setFontPointSize(20);
    // textCursor() returns a copy, so the cleared cursor must be set back, or the whole
    // description would stay highlighted.
    QTextCursor cursor = memo->textCursor();
    cursor.clearSelection();
    memo->setTextCursor(cursor);
}

} // namespace handheld::maintenance
