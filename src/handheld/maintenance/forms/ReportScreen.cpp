/*
 * Shows maintenance reports as two tabs, pending and resolved, and lets the user postpone, take
 * over or return a report. Rows come from remote lists; a change of a list's current row refreshes
 * its detail text and, for resolved reports, the action buttons, while the shell's navigation
 * state decides which tabs and panels are on show. Opening a list follows one path: read the rows,
 * update the filter or captions, then write the navigation state and emit screenChanged. Remote
 * reads go through one helper whose false result makes the caller stop before it changes the
 * screen. The tab order, pending at 0 and resolved at 1, is relied on throughout.
 */
#include "handheld/maintenance/forms/ReportScreen.h"

#include "handheld/maintenance/forms/RemoteCall.h"

#include "handheld/maintenance/ReportTexts.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/NevyrHlasPage.h"
#include "handheld/maintenance/forms/VyrHlasPage.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/scanning/forms/PhotoView.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/RemoteConnector.h"
#include "handheld/shell/SoundOutput.h"

#include "core/app/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

namespace {

// The calculated column keeps a reference to the list, so the list must outlive the model that
// gets these columns.
QList<RemoteListModel::Column> pendingColumns(const RemoteList &list)
{
    return {{u"PorHlas"_s, ReportScreen::tr("č."), 80},
            {u"EvidCislo"_s, ReportScreen::tr("Evid.č."), 175},
            {u"Nazev"_s, ReportScreen::tr("Název"), 250},
            {u"TypHlas"_s, ReportScreen::tr("Typ hlášení"), 100},
            {u"Kdo"_s, ReportScreen::tr("Kdo"), 100},
            {u"Kdy"_s, ReportScreen::tr("Kdy"), 175},
            {u"ZodOsobaStrojCalc"_s, ReportScreen::tr("Zod.osoba"), 150, [&list](int row) {
                 // Surname and first name are joined with one space. The trim removes it again
                 // when either is missing, so a report with no responsible person gives an empty
                 // cell and not a blank one.
                 return QVariant(list.value(row, u"ZodPrijmeni"_s).toString() + u' '
                                 + list.value(row, u"ZodJmeno"_s).toString())
                     .toString()
                     .trimmed();
             }}};
}

QList<RemoteListModel::Column> resolvedColumns()
{
    return {{u"PorHlas"_s, ReportScreen::tr("č."), 80},
            {u"EvidCislo"_s, ReportScreen::tr("Evid.č."), 175},
            {u"Nazev"_s, ReportScreen::tr("Název"), 250},
            {u"KdoVyr"_s, ReportScreen::tr("Kdo vyřídil"), 100},
            {u"KdyVyr"_s, ReportScreen::tr("Kdy vyřídil"), 175},
            {u"TypHlas"_s, ReportScreen::tr("Typ hlášení"), 100},
            {u"TypRes"_s, ReportScreen::tr("Typ řešení"), 100},
            {u"Kdo"_s, ReportScreen::tr("Kdo"), 100},
            {u"Kdy"_s, ReportScreen::tr("Kdy"), 175}};
}

// The callout: a tap dismisses it, a double tap opens the report list too.
class Callout : public QFrame
{
public:
    // Empty until the owner sets it, so both handlers test it before the call. The argument is
    // true for a double tap and false for a single one.
    std::function<void(bool open)> dismissed;

    using QFrame::QFrame;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (dismissed)
            dismissed(false);
        QFrame::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (dismissed)
            dismissed(true);
        QFrame::mouseDoubleClickEvent(event);
    }
};

} // namespace

// The references passed in are kept, and the poll's connection test captures the shell and the
// prompt as well, so all of them must outlive this screen. The pages and the callout are given
// widget parents here and are freed by Qt's parent ownership, not by this class.
ReportScreen::ReportScreen(shell::PocketaShell &shell, core::Prompt &prompt,
                           shell::SoundOutput &output, QStackedWidget &pages, QLabel &wait,
                           MachineScreen &machines, ReportNotice &notice, QWidget *calloutParent,
                           QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_output(output)
    , m_wait(wait)
    , m_machines(machines)
    , m_pending(shell.database())
    , m_resolved(shell.database())
    , m_documents(shell.database())
    , m_pendingModel(m_pending, pendingColumns(m_pending))
    , m_resolvedModel(m_resolved, resolvedColumns())
    , m_documentsModel(m_documents, RemoteListModel::documentColumns())
    , m_links(QString(), m_opener, prompt)
    , m_opening(shell.database(), m_links, prompt,
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , m_poll(
          shell.database(), shell.settings(),
          [&shell, &prompt] { return shell::RemoteConnector(shell.database(), prompt).testWifi(); },
          notice)
    , m_tabs(new QTabWidget(&pages))
    , m_pendingPage(new NevyrHlasPage(m_tabs))
    , m_resolvedPage(new VyrHlasPage(m_tabs))
    , m_viewer(new QWidget(&pages))
    , m_picture(new scanning::PhotoView(m_viewer))
    , m_callout(new Callout(calloutParent))
    , m_calloutText(new QLabel(m_callout))
{
    m_actions = std::make_unique<ReportActions>(shell.database(), prompt, m_clock,
                                                shell.settings().installations);
    m_tabs->setObjectName(u"TabControlHlaseni"_s);
    // This addTab order fixes the indexes: 0 is the pending list and 1 the resolved one. The calls
    // to setTabVisible, setTabText and setTabEnabled use these numbers directly, so a tab inserted
    // before them would shift them all.
    m_tabs->addTab(m_pendingPage, ReportTexts::text(ReportTexts::NevyrizenaHlaseni));
    m_tabs->addTab(m_resolvedPage, ReportTexts::text(ReportTexts::VyrizenaHlaseni));
    pages.addWidget(m_tabs);
    m_viewer->setObjectName(u"TabWebBrowser"_s);
    m_picture->setObjectName(u"ImageNahled"_s);
    (new QVBoxLayout(m_viewer))->addWidget(m_picture);
    pages.addWidget(m_viewer);

    m_callout->setObjectName(u"CalloutPanelHlas"_s);
    m_callout->setFrameShape(QFrame::Box);
    m_callout->resize(297, 75);
    m_calloutText->setObjectName(u"LNewHlas"_s);
    // The colour has eight digits, alpha first: ff for opaque, then ff0000 for red.
    m_calloutText->setStyleSheet(u"color: #ffff0000; font-size: 16pt;"_s);
    (new QHBoxLayout(m_callout))->addWidget(m_calloutText);
    m_callout->hide();
    // The poll is told of the dismissal before the menu path runs, so the callout is dealt with
    // even when openFromMenu returns early for lack of a connection.
    static_cast<Callout *>(m_callout)->dismissed = [this](bool open) {
        m_poll.dismiss();
        if (open)
            openFromMenu();
    };
    // The poll alone decides when the callout is visible. It is raised on each showing because
    // sibling widgets may have been stacked above it since.
    connect(&m_poll, &NewReportPoll::calloutChanged, this, [this](bool shown, const QString &text) {
        m_calloutText->setText(text);
        m_callout->setVisible(shown);
        if (shown)
            m_callout->raise();
    });
    connect(&m_poll, &NewReportPoll::titleColourChanged, this, &ReportScreen::titleColourChanged);
    // The shell's timer drives the poll; loggedIn also polls once directly, so a new user need not
    // wait for the next timeout.
    connect(&shell.pollTimer(), &QTimer::timeout, &m_poll, &NewReportPoll::poll);

    // The pending list.
    m_pendingModel.setLook([this](int row) {
        // Colours and time are read on each call and not captured when the look is set. A new
        // colour set from loggedIn and the passing of time therefore take effect without setting
        // the look again.
        return RowColours::pending(PendingRow::of(m_pending.rows(), row), m_colours, m_clock.now());
    });
    m_resolvedModel.setLook([this](int row) {
        return std::optional(
            RowColours::resolved(m_resolved.value(row, u"Prevzato"_s).toBool(), m_colours));
    });
    NevyrHlasPage *p = m_pendingPage;
    bindList(p->GridNevyrHlas(), m_pendingModel, m_pending);
    bindList(p->GridDokumentyHlas(), m_documentsModel, m_documents);
    bindList(m_resolvedPage->GridVyrHlas(), m_resolvedModel, m_resolved);
    connect(&m_pending, &RemoteList::currentChanged, this, &ReportScreen::pendingCurrentChanged);
    connect(&m_resolved, &RemoteList::currentChanged, this, &ReportScreen::resolvedCurrentChanged);
    // The activated signal comes from a user's choice and not from setCurrentIndex. Code that
    // fills the filter must therefore call loadPending itself, as openFromMenu and openPending do,
    // or load the entry directly, as openForMachine does.
    connect(p->ComboBoxNevyrHlas(), &QComboBox::activated, this, &ReportScreen::loadPending);
    connect(p->Label70(), &QPushButton::clicked, this, &ReportScreen::showDocuments);
    connect(p->btnPlayVoiceHlas(), &QPushButton::clicked, this, &ReportScreen::playVoice);
    connect(p->Label11(), &QPushButton::clicked, this, [this] { m_documents.close(); });
    connect(p->GridDokumentyHlas(), &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openDocument(index.row()); });
    connect(p->btnOdsunout(), &QPushButton::clicked, this, &ReportScreen::btnOdsunoutClick);
    connect(p->Button6(), &QPushButton::clicked, this, &ReportScreen::Button6Click);
    connect(p->Button3(), &QPushButton::clicked, this, &ReportScreen::closePostponementPanel);
    connect(p->btnFotoOdsun(), &QPushButton::clicked, this, &ReportScreen::cameraRequested);
    // Both the path and the preview go: the path is what Button6Click hands to the save, so
    // clearing the picture alone would still send the photo.
    connect(p->btnDelFotoOdsun(), &QPushButton::clicked, this, [this] {
        m_photo.clear();
        m_pendingPage->CameraImageOdsun()->clear();
        m_pendingPage->CameraImageOdsun()->hide();
    });
    connect(p->eTypRes(), &QComboBox::activated, this,
            [this] { NevyrHlasPage::markMissing(m_pendingPage->LabelTypRes(), false); });
    // textChanged also fires when the note is cleared by code, so the mark is taken away only once
    // there is some text. An emptied note keeps the mark it had.
    connect(p->eMemoOdsunuti(), &QPlainTextEdit::textChanged, this, [this] {
        if (!m_pendingPage->eMemoOdsunuti()->toPlainText().isEmpty())
            NevyrHlasPage::markMissing(m_pendingPage->LabelMemoOdsunuti(), false);
    });
    connect(p->BindNavigatorNevyrHlas(), &ListNavigator::clicked, this,
            &ReportScreen::navigatePending);
    connect(p->btnFindNevyrHlas(), &QPushButton::clicked, this, &ReportScreen::findPending);
    connect(p, &NevyrHlasPage::keyboardRequested, this, &ReportScreen::keyboardRequested);

    // The resolved list.
    VyrHlasPage *r = m_resolvedPage;
    connect(r->btnPrevzit(), &QPushButton::clicked, this, &ReportScreen::btnPrevzitClick);
    connect(r->btnZpetVyrizeno(), &QPushButton::clicked, this, &ReportScreen::btnZpetVyrizenoClick);
    connect(r->btnOKprevzit(), &QPushButton::clicked, this, &ReportScreen::btnOKprevzitClick);
    connect(r->btnOKzpetOdsunuto(), &QPushButton::clicked, this,
            &ReportScreen::btnOKzpetOdsunutoClick);
    connect(r->Button8(), &QPushButton::clicked, this, &ReportScreen::closeTakeOverPanel);
    connect(r->BindNavigatorVyrHlas(), &ListNavigator::clicked, this,
            &ReportScreen::navigateResolved);

    // A tap on the other tab opens its list, except one machine's list.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (m_switchingTabs || index == m_tabs->currentIndex())
            return;
        if (index == 0)
            openPending();
        else if (!m_resolved.isMachineList() || !m_tabs->isTabVisible(0))
            openResolved();
    });
}

ReportScreen::~ReportScreen() = default;

// Both lists share one page, the tab widget; showScreens and shown pick the tab inside it. Null
// means that the screen does not belong to this class.
QWidget *ReportScreen::pageFor(const shell::NavigationState &navigation) const
{
    switch (navigation.active) {
    case Screen::NevyrHlas:
    case Screen::VyrHlas: return m_tabs;
    case Screen::WebBrowser: return m_viewer;
    default: return nullptr;
    }
}

void ReportScreen::registerPhotos(scanning::PhotoHandler &photos)
{
    photos.registerTarget(u"TabNevyrHlas"_s, this);
}

// Drops what belonged to the previous user: the open lists, the choice of list for the tile and
// the resolution types, which btnOdsunoutClick then reads again. Without a user the colours stay
// as they were.
void ReportScreen::loggedIn()
{
    m_pending.close();
    m_resolved.close();
    m_documents.close();
    m_lastResolved = false;
    m_typResRead = false;
    m_pendingPage->eTypRes()->clear();
    if (const auto &user = m_shell.user())
        m_colours = ListColours::fromParam(user->paramValues);
    m_poll.poll();
}

// Writes the navigation state first, then makes the tabs match it, and signals last, so that
// receivers of screenChanged find both in agreement.
void ReportScreen::showScreens(QList<Screen> visible, Screen active)
{
    auto &navigation = m_shell.navigation();
    navigation.visible = QSet<Screen>(visible.begin(), visible.end());
    navigation.active = active;
    m_switchingTabs = true;
    m_tabs->setTabVisible(0, navigation.visible.contains(Screen::NevyrHlas));
    m_tabs->setTabVisible(1, navigation.visible.contains(Screen::VyrHlas));
    // Set after the visibility calls because Qt moves to another tab by itself when the current
    // one is hidden; this line settles which tab is in front.
    m_tabs->setCurrentIndex(active == Screen::VyrHlas ? 1 : 0);
    m_switchingTabs = false;
    Q_EMIT screenChanged();
}

// Reopens the kind of list used last: m_lastResolved is set by openResolved and reset by
// openPending, a successful loadPending and loggedIn. If the first read fails, the navigation
// state keeps its active and visible screens.
void ReportScreen::openFromMenu()
{
    if (!m_shell.isConnected())
        return;
    waitShow();
    // The lists opened here are not one machine's, so the marks that openForMachine may have left
    // are removed.
    m_shell.navigation().openedFromDetail.remove(Screen::NevyrHlas);
    m_shell.navigation().openedFromDetail.remove(Screen::VyrHlas);
    if (m_lastResolved) {
        if (read([this] { m_resolved.openAll(); }))
            showScreens({Screen::NevyrHlas, Screen::VyrHlas}, Screen::VyrHlas);
    } else {
        // The machine list's current row offers its machine to the filter entries. With that list
        // closed the machine number is empty.
        const QString machine = m_machines.list().isOpen()
            ? m_machines.list().currentValue(u"EvidCislo"_s).toString()
            : QString();
        const QString login = m_shell.user() ? m_shell.user()->loginName : QString();
        if (read([&] { m_pending.buildEntries(login, machine); })) {
            QComboBox *filter = m_pendingPage->ComboBoxNevyrHlas();
            filter->clear();
            for (const auto &entry : m_pending.entries())
                filter->addItem(entry.text);
            // Selecting the entry only moves the combo box; the next line loads its rows. The
            // index comes from the entries just built, so the filter must hold them in the same
            // order, one item for each.
            filter->setCurrentIndex(m_pending.tileEntry());
            loadPending(m_pending.tileEntry());
            showScreens({Screen::NevyrHlas, Screen::VyrHlas}, Screen::NevyrHlas);
        }
    }
    setCaptions();
    waitHide();
}

// Like the pending half of openFromMenu, but starts at entry 0 instead of the tile's entry and
// does not depend on m_lastResolved.
void ReportScreen::openPending()
{
    m_shell.navigation().openedFromDetail.remove(Screen::NevyrHlas);
    const QString machine = m_machines.list().isOpen()
        ? m_machines.list().currentValue(u"EvidCislo"_s).toString()
        : QString();
    const QString login = m_shell.user() ? m_shell.user()->loginName : QString();
    if (!read([&] { m_pending.buildEntries(login, machine); }))
        return;
    QComboBox *filter = m_pendingPage->ComboBoxNevyrHlas();
    filter->clear();
    for (const auto &entry : m_pending.entries())
        filter->addItem(entry.text);
    filter->setCurrentIndex(0);
    // Set before the load, so the tile returns to the pending list even if loading the entry
    // fails.
    m_lastResolved = false;
    loadPending(0);
    showScreens({Screen::NevyrHlas, Screen::VyrHlas}, Screen::NevyrHlas);
}

// The list is read before any state changes. After a failed read the tab in front, the captions
// and m_lastResolved all stay as they were.
void ReportScreen::openResolved()
{
    if (!read([this] { m_resolved.openAll(); }))
        return;
    m_shell.navigation().openedFromDetail.remove(Screen::VyrHlas);
    m_lastResolved = true;
    setCaptions();
    showScreens({Screen::NevyrHlas, Screen::VyrHlas}, Screen::VyrHlas);
}

// Entry 0 opens the pending reports of the machine list's current machine; any other value opens
// its resolved ones. An empty result gives a message and leaves the user on the present screen.
// m_lastResolved is not touched, so a look at one machine does not change what the tile opens
// next.
void ReportScreen::openForMachine(int entry)
{
    const QString machine = m_machines.list().currentValue(u"EvidCislo"_s).toString();
    if (machine.isEmpty())
        return;
    waitShow();
    auto &navigation = m_shell.navigation();
    if (entry == 0) {
        const QString login = m_shell.user() ? m_shell.user()->loginName : QString();
        // Building the entries and loading the machine's own entry form one read: if the first
        // fails, the second is not tried and a single result covers both.
        const bool loaded = read([&] {
            m_pending.buildEntries(login, machine);
            m_pending.loadEntry(m_pending.machineEntry());
        });
        QComboBox *filter = m_pendingPage->ComboBoxNevyrHlas();
        filter->clear();
        for (const auto &e : m_pending.entries())
            filter->addItem(e.text);
        filter->setCurrentIndex(m_pending.machineEntry());
        // The wait panel is hidden before the result is tested, so it is gone on each way out and
        // does not stay up behind a message.
        waitHide();
        if (!loaded)
            return;
        setCaptions();
        if (m_pending.count() == 0) {
            m_prompt.message(ReportTexts::text(ReportTexts::ZadnaNevyrizena));
            return;
        }
        navigation.openedFromDetail.insert(Screen::NevyrHlas);
        // The machine screen stays visible beside the pending list. The resolved list is not in
        // the set, so showScreens hides its tab.
        showScreens({Screen::NevyrHlas, Screen::Stroje}, Screen::NevyrHlas);
        return;
    }
    const bool loaded = read([&] { m_resolved.openMachine(machine); });
    waitHide();
    if (!loaded)
        return;
    setCaptions();
    if (m_resolved.count() == 0) {
        m_prompt.message(ReportTexts::text(ReportTexts::ZadnaVyrizena));
        // The empty list is closed again, so the next setCaptions gives the tab its general
        // caption and not one for a machine without reports.
        m_resolved.close();
        return;
    }
    navigation.openedFromDetail.insert(Screen::VyrHlas);
    showScreens({Screen::VyrHlas, Screen::Stroje}, Screen::VyrHlas);
}

// Brings the page into line with a navigation state that was changed elsewhere. The postponement
// panel follows its flag both ways, but the take-over panel is only closed here, because opening
// it needs the choice between taking over and returning that the two click handlers make.
void ReportScreen::shown(const shell::NavigationState &navigation)
{
    if (navigation.active != Screen::NevyrHlas && navigation.active != Screen::VyrHlas)
        return;
    m_pendingPage->showPanel(navigation.postponementPanel);
    if (!navigation.takeOverPanel && m_resolvedPage->PanelPrevzeti()->isVisible()) {
        m_resolvedPage->showPanel(false);
        // resolvedCurrentChanged leaves the buttons alone while the panel is visible, so it is run
        // again after the panel is hidden to set them for the current row.
        resolvedCurrentChanged(m_resolved.current());
    }
    m_switchingTabs = true;
    m_tabs->setTabVisible(0, navigation.isVisible(Screen::NevyrHlas));
    m_tabs->setTabVisible(1, navigation.isVisible(Screen::VyrHlas));
    m_tabs->setCurrentIndex(navigation.active == Screen::VyrHlas ? 1 : 0);
    m_switchingTabs = false;
}

void ReportScreen::loadPending(int entry)
{
    waitShow();
    // m_lastResolved is reset only after a successful load; the captions are renewed either way.
    if (read([this, entry] { m_pending.loadEntry(entry); }))
        m_lastResolved = false;
    setCaptions();
    waitHide();
}

void ReportScreen::setCaptions()
{
    m_tabs->setTabText(0,
                       m_pending.isOpen() ? m_pending.caption()
                                          : ReportTexts::text(ReportTexts::NevyrizenaHlaseni));
    m_tabs->setTabText(1,
                       m_resolved.isOpen() ? m_resolved.caption()
                                           : ReportTexts::text(ReportTexts::VyrizenaHlaseni));
}

// Row -1 means no current report and empties the description. The documents on show belong to the
// report just left, so they are closed with it and have to be asked for again.
void ReportScreen::pendingCurrentChanged(int row)
{
    m_pendingPage->ePopisNevyrHlas()->setPlainText(
        row < 0 ? QString() : m_pending.value(row, u"Popis"_s).toString());
    m_documents.close();
    m_pendingPage->showDocuments(false);
}

void ReportScreen::resolvedCurrentChanged(int row)
{
    m_resolvedPage->ePopisVyrHlas()->setPlainText(
        row < 0 ? QString() : m_resolved.value(row, u"Popis"_s).toString());
    // An open panel keeps the buttons as showPanel set them. Otherwise they are enabled only for a
    // chosen report that is not yet taken over: no row, or a row with Prevzato true, disables
    // them.
    if (!m_resolvedPage->PanelPrevzeti()->isVisible())
        m_resolvedPage->enableActions(row >= 0 && !m_resolved.value(row, u"Prevzato"_s).toBool());
}

void ReportScreen::showDocuments()
{
    const int row = m_pending.current();
    if (row < 0)
        return;
    const QString porHlas = m_pending.value(row, u"PorHlas"_s).toString();
    // The documents are selected by the report's number, and the panel appears only after a
    // successful read, so it does not show the rows of a failed one.
    if (read([&] { m_documents.load(u"tblDokHla"_s, {{u"PorHlas"_s, porHlas.toInt()}}); }))
        m_pendingPage->showDocuments(true);
}

// Needs a valid document row and a current pending report, since the document is opened under that
// report's number. A picture takes over the whole screen, a voice or video file goes to the
// output, and the kind None changes nothing.
void ReportScreen::openDocument(int row)
{
    if (row < 0 || row >= m_documents.count() || m_pending.current() < 0)
        return;
    const DocumentRow document{m_documents.value(row, u"FileName"_s).toString(),
                               m_documents.value(row, u"FilePath"_s).toString(),
                               m_documents.value(row, u"FilePopis"_s).toString()};
    const int porHlas = m_pending.currentValue(u"PorHlas"_s).toInt();
    DocumentOpening::Shown shown;
    if (!read([&] { shown = m_opening.openReportDocument(porHlas, document); }))
        return;
    switch (shown.kind) {
    case DocumentOpening::Shown::Kind::Picture: {
        m_picture->setPhoto(shown.picture);
        auto &navigation = m_shell.navigation();
        // Records the screen to return to. The viewer becomes the only visible screen, so the set
        // alone would no longer tell where the user came from.
        navigation.browserReturn = Screen::NevyrHlas;
        navigation.visible = {Screen::WebBrowser};
        navigation.active = Screen::WebBrowser;
        Q_EMIT screenChanged();
        break;
    }
    case DocumentOpening::Shown::Kind::Voice:
    case DocumentOpening::Shown::Kind::Video:
        m_output.play(shown.file, m_output.maxVolume(), false);
        break;
    case DocumentOpening::Shown::Kind::None: break;
    }
}

void ReportScreen::playVoice()
{
    if (m_pending.current() < 0)
        return;
    const int porHlas = m_pending.currentValue(u"PorHlas"_s).toInt();
    DocumentOpening::Shown shown;
    if (!read([&] { shown = m_opening.reportVoice(porHlas); }))
        return;
    if (shown.kind == DocumentOpening::Shown::Kind::Voice)
        m_output.play(shown.file, m_output.maxVolume(), false);
}

void ReportScreen::findPending()
{
    const QString text = m_pendingPage->eFindNevyrHlas()->text();
    if (text.isEmpty())
        return;
    const int index =
        chooseBelow(m_pendingPage->ComboBoxFindNevyrHlas(), m_pendingPage->btnFindNevyrHlas());
    if (index < 0)
        return;
    waitShow();
    // The chosen index is cast straight to the direction, so the choices in the combo box must
    // stand in the order of the Direction values. A negative index, a menu left without a choice,
    // has already returned.
    const auto found = m_pending.find(text, shell::DirectionalFind::Direction(index));
    m_pending.setCurrent(found.row);
    waitHide();
    if (!found.found)
        m_prompt.message(shell::DirectionalFind::notFound(text));
}

// All actions but Refresh only move the current row, computed from the present row and the count,
// without a remote call.
void ReportScreen::navigatePending(ListNavigator::Action action)
{
    if (action != ListNavigator::Action::Refresh) {
        m_pending.setCurrent(navigatedRow(action, m_pending.current(), m_pending.count()));
        return;
    }
    waitShow();
    try {
        // RemoteError is caught here and not through read, which would involve the prompt. The
        // captions and the wait panel are then handled the same way after success and failure.
        m_pending.refresh(u"PorHlas"_s);
    } catch (const remote::RemoteError &) {
        // A failed refresh keeps the rows on show, without a message.
    }
    setCaptions();
    waitHide();
}

void ReportScreen::navigateResolved(ListNavigator::Action action)
{
    if (action != ListNavigator::Action::Refresh) {
        m_resolved.setCurrent(navigatedRow(action, m_resolved.current(), m_resolved.count()));
        return;
    }
    waitShow();
    try {
        m_resolved.refresh(u"PorHlas"_s);
    } catch (const remote::RemoteError &) {
        // A failed refresh keeps the rows on show, without a message.
    }
    setCaptions();
    waitHide();
}

// Checks that the user's machine list holds the machine. On success it also makes that machine
// current in the list, a side effect that later calls of openFromMenu and openPending see, since
// they take their machine from the current row.
bool ReportScreen::machineAllowed(const QString &evidCislo)
{
    MachineList &machines = m_machines.list();
    if (!read([&] { machines.open(); }))
        return false;
    const int row = machines.find(evidCislo);
    if (row < 0) {
        m_prompt.message(ReportTexts::text(ReportTexts::NematePravoNaStroj));
        return false;
    }
    machines.setCurrent(row);
    return true;
}

// Opens the postponement panel for the current report, first checking the machine and then reading
// the resolution types. The types are read once per login; a failed read leaves m_typResRead
// false, so the next click tries again.
void ReportScreen::btnOdsunoutClick()
{
    if (m_pending.current() < 0)
        return;
    waitShow();
    const bool allowed = machineAllowed(m_pending.currentValue(u"EvidCislo"_s).toString());
    NevyrHlasPage *p = m_pendingPage;
    if (allowed && !m_typResRead) {
        m_typResRead = read([&] {
            const remote::RemoteRows types = m_shell.database().query(u"tblCisTypRes"_s);
            p->eTypRes()->clear();
            for (int i = 0; i < types.count(); ++i) {
                // The code is stored as the item's data and the text is for reading: code A with
                // the name B shows as "[A] B". Button6Click takes the code from the data, so the
                // text can change without affecting it.
                const QString code = types.value(i, u"Typ"_s).toString();
                p->eTypRes()->addItem(u'[' + code + u"] "_s + types.value(i, u"Nazev"_s).toString(),
                                      code);
            }
        });
    }
    waitHide();
    if (!allowed || !m_typResRead)
        return;
    // No type is preselected and the note, marks and photo are emptied, so nothing entered for an
    // earlier report can be saved with this one.
    p->eTypRes()->setCurrentIndex(-1);
    p->eMemoOdsunuti()->clear();
    NevyrHlasPage::markMissing(p->LabelTypRes(), false);
    NevyrHlasPage::markMissing(p->LabelMemoOdsunuti(), false);
    m_photo.clear();
    p->CameraImageOdsun()->clear();
    p->CameraImageOdsun()->hide();
    m_shell.navigation().postponementPanel = true;
    p->showPanel(true);
}

void ReportScreen::closePostponementPanel()
{
    // The flag and the panel must change together: shown sets the panel from the flag and would
    // open it again if the flag stayed true.
    m_shell.navigation().postponementPanel = false;
    m_pendingPage->showPanel(false);
}

// A photo counts only while the postponement panel is open. An unreadable file is ignored and
// leaves an earlier photo in place; a readable one replaces it.
void ReportScreen::takePhoto(const QString &path)
{
    if (!m_pendingPage->PanelOdsunuti()->isVisible())
        return;
    const QImage image(path);
    if (image.isNull())
        return;
    m_photo = path;
    QLabel *place = m_pendingPage->CameraImageOdsun();
    place->setPixmap(QPixmap::fromImage(image));
    place->show();
}

// Saves the postponement and refreshes the pending list. When the save does not go through, the
// panel stays open with its input, so the user can complete it and confirm again.
void ReportScreen::Button6Click()
{
    const auto &user = m_shell.user();
    if (!user || m_pending.current() < 0)
        return;
    NevyrHlasPage *p = m_pendingPage;
    // Left empty when no type is chosen; the missing type is then reported back through missing()
    // and not tested here.
    std::optional<ReportActions::ResolutionType> type;
    if (p->eTypRes()->currentIndex() >= 0)
        type = ReportActions::ResolutionType{p->eTypRes()->currentData().toString(),
                                             p->eTypRes()->currentText()};
    const int porHlas = m_pending.currentValue(u"PorHlas"_s).toInt();
    const bool done =
        m_actions->postpone(porHlas, type, p->eMemoOdsunuti()->toPlainText(), m_photo, *user);
    // The marks are set after success and failure alike, so one from an earlier attempt disappears
    // as soon as its field is filled.
    NevyrHlasPage::markMissing(p->LabelTypRes(), m_actions->missing().typRes);
    NevyrHlasPage::markMissing(p->LabelMemoOdsunuti(), m_actions->missing().note);
    if (!done)
        return;
    closePostponementPanel();
    navigatePending(ListNavigator::Action::Refresh);
}

// Opens the panel shared with btnZpetVyrizenoClick. Both need a report not yet taken over and the
// user's own right for the action; the label and the second argument of showPanel, true here and
// false there, tell the two uses apart.
void ReportScreen::btnPrevzitClick()
{
    const auto &user = m_shell.user();
    if (!user || m_resolved.current() < 0 || m_resolved.currentValue(u"Prevzato"_s).toBool())
        return;
    if (!user->rights.prevzitHlas) {
        m_prompt.message(ReportTexts::text(ReportTexts::NematePravoPrebirat));
        return;
    }
    m_resolvedPage->eMemoPrevzeti()->clear();
    m_resolvedPage->LabelPrevzeti()->setText(ReportTexts::text(ReportTexts::Prevzeti));
    m_shell.navigation().takeOverPanel = true;
    m_resolvedPage->showPanel(true, true);
    // The pending tab is blocked while the panel is open, so the list cannot be changed under an
    // unfinished entry. closeTakeOverPanel enables it again.
    m_tabs->setTabEnabled(0, false);
}

void ReportScreen::btnZpetVyrizenoClick()
{
    const auto &user = m_shell.user();
    if (!user || m_resolved.current() < 0 || m_resolved.currentValue(u"Prevzato"_s).toBool())
        return;
    if (!user->vratitHlas) {
        m_prompt.message(ReportTexts::text(ReportTexts::NematePravoVracet));
        return;
    }
    m_resolvedPage->eMemoPrevzeti()->clear();
    m_resolvedPage->LabelPrevzeti()->setText(ReportTexts::text(ReportTexts::VratitZpet));
    m_shell.navigation().takeOverPanel = true;
    m_resolvedPage->showPanel(true, false);
    m_tabs->setTabEnabled(0, false);
}

void ReportScreen::closeTakeOverPanel()
{
    m_shell.navigation().takeOverPanel = false;
    m_resolvedPage->showPanel(false);
    m_tabs->setTabEnabled(0, true);
    // Must come after the panel is hidden, because resolvedCurrentChanged skips the buttons while
    // it is visible.
    resolvedCurrentChanged(m_resolved.current());
}

// The number is taken from the current row before the refresh can move it. If takeOver returns
// false, the panel and the note stay for another attempt.
void ReportScreen::btnOKprevzitClick()
{
    const auto &user = m_shell.user();
    if (!user || m_resolved.current() < 0)
        return;
    const int porHlas = m_resolved.currentValue(u"PorHlas"_s).toInt();
    if (!m_actions->takeOver(porHlas, m_resolvedPage->eMemoPrevzeti()->toPlainText(), *user))
        return;
    closeTakeOverPanel();
    navigateResolved(ListNavigator::Action::Refresh);
    // Grey until another report is chosen.
    VyrHlasPage::greyed(m_resolvedPage->btnPrevzit(), true);
}

// A returned report concerns both lists, so the pending one is refreshed too, but only when open;
// a closed one is read afresh when it is next opened.
void ReportScreen::btnOKzpetOdsunutoClick()
{
    const auto &user = m_shell.user();
    if (!user || m_resolved.current() < 0)
        return;
    const int porHlas = m_resolved.currentValue(u"PorHlas"_s).toInt();
    if (!m_actions->returnToPostponed(porHlas, m_resolvedPage->eMemoPrevzeti()->toPlainText(),
                                      *user))
        return;
    closeTakeOverPanel();
    navigateResolved(ListNavigator::Action::Refresh);
    if (m_pending.isOpen())
        navigatePending(ListNavigator::Action::Refresh);
    VyrHlasPage::greyed(m_resolvedPage->btnPrevzit(), true);
}

// The single way to run a remote call whose failure stops the action. Callers must test the result
// before they use what the call was to fill in, since a call broken off midway may have filled
// only part of it.
bool ReportScreen::read(const std::function<void()> &call)
{
    return runRemote(m_prompt, call);
}

void ReportScreen::waitShow()
{
    showWait(m_wait);
}

void ReportScreen::waitHide()
{
    m_wait.hide();
}

} // namespace handheld::maintenance
