/*
 * Runs the entry of a repair or a prevention, from the screens, scans and buttons that start it to
 * the checks, the save and the clearing. The entry lives twice, in the page's widgets and in
 * m_entry's state: read() copies the widgets into the state and showEntry() shows the state again,
 * so a handler that changes the state usually reads first and shows afterwards. The ways in from
 * the menu, the machine list, a pending report and the plan go through prepare(). Where m_entry
 * answers with a next step, follow() turns it into a screen. Remote work runs inside remote(),
 * which reports the error and lets the caller go on with the default it set beforehand.
 */
#include "handheld/maintenance/forms/RepairScreen.h"

#include "core/data/DisplayFormat.h"
#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/PendingReports.h"
#include "handheld/maintenance/PlanLists.h"
#include "handheld/maintenance/entry/EntryMaterial.h"
#include "handheld/maintenance/entry/EntryTexts.h"
#include "handheld/maintenance/forms/AttachmentWidgets.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/NevyrHlasPage.h"
#include "handheld/maintenance/forms/OpravaPage.h"
#include "handheld/maintenance/forms/PlanScreen.h"
#include "handheld/maintenance/forms/RemoteCall.h"
#include "handheld/maintenance/forms/ReportScreen.h"
#include "handheld/maintenance/forms/StrojeOprPage.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/scanning/PhotoHandler.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanMessages.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/RepairScreenLists.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/StockScreens.h"

#include "core/app/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

namespace {

// Colours of the tile's caption: firebrick while the entry names a machine, black when it names
// none.
constexpr quint32 firebrick = 0xFFB22222;
constexpr quint32 black = 0xFF000000;

} // namespace

RepairScreen::RepairScreen(shell::PocketaShell &shell, core::Prompt &prompt,
                           shell::SoundOutput &sound, QStackedWidget &pages, QLabel &wait,
                           MachineScreen &machines, ReportScreen &reports, PlanScreen &plan,
                           stock::StockScreens &stock, scanning::ScanLookup &lookup,
                           QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_wait(wait)
    , m_machines(machines)
    , m_reports(reports)
    , m_plan(plan)
    , m_stock(stock)
    , m_attachments(m_recorder, sound, prompt,
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), nullptr,
                    ReportAttachments::Owner::Maintenance)
    , m_photos(m_attachments)
    , m_entry(shell.database(), prompt, m_clock)
    , m_frame(shell.database(), prompt)
    , m_saves(shell, m_frame, prompt)
    , m_dispatch(m_frame, prompt)
    , m_machineTarget(lookup, *this, prompt)
    , m_materialTarget(lookup, *this, prompt)
    , m_page(new OpravaPage(m_attachments, &pages))
    , m_kinds(new StrojeOprPage(&pages))
{
    // The stack takes ownership of both pages, so this object holds plain pointers to them and
    // does not delete them.
    pages.addWidget(m_page);
    pages.addWidget(m_kinds);
    // The dispatcher needs the saves before a click can reach it, so they are set ahead of the
    // wiring.
    m_dispatch.setSaves(&m_saves);
    wireCallers(machines, reports, plan, stock);
    wireMode();
    wireTimes();
    wireMaterialAndTasks();
    wireSettings();
}

void RepairScreen::wireCallers(MachineScreen &machines, ReportScreen &reports, PlanScreen &plan,
                               stock::StockScreens &stock)
{
    // The callers that open the entry.
    machines.page()->btnOprava()->setEnabled(true);
    // The machine is asked for at the click, not captured here, so the entry opens for the row
    // that is current then; without a current machine the click does nothing.
    connect(machines.page()->btnOprava(), &QPushButton::clicked, this, [this] {
        if (const auto machine = m_machines.currentMachine())
            openFromMachines(*machine);
    });
    reports.pendingPage()->btnVyridit()->setEnabled(true);
    connect(reports.pendingPage()->btnVyridit(), &QPushButton::clicked, this,
            &RepairScreen::resolveReport);
    connect(reports.pendingPage()->btnVyberHlas(), &QPushButton::clicked, this,
            &RepairScreen::reportPicked);
    connect(&plan, &PlanScreen::writeRequested, this, &RepairScreen::writePlanItem);
    connect(&plan, &PlanScreen::continueRequested, this, &RepairScreen::continueMultiDay);
    connect(&machines, &MachineScreen::picked, this, &RepairScreen::machinePicked);
    connect(stock.materialPage(), &stock::MaterialPage::picked, this,
            [this](const QString &kodMat) { materialPicked(kodMat); });
    connect(&stock, &stock::StockScreens::issueStoreChosen, this, &RepairScreen::issueStoreChosen);
    // m_waitText holds the wait sign's own text from the moment the panel is shown until it is
    // hidden, so it has to be a member that outlives the single call.
    connect(&m_frame, &shell::RemoteSaveFrame::waitPanelChanged, this,
            [this](bool shown, const QString &text) {
                showWaitPanel(m_wait, shown, text, m_waitText);
            });
}

void RepairScreen::wireMode()
{
    OpravaPage *p = m_page;
    connect(p, &OpravaPage::machinePickRequested, this, [this] {
        // machinePicked() shows the state again without reading the page, so what was typed must
        // be saved in the state before the machine list takes over.
        read();
        m_machines.pick(Screen::Oprava);
    });
    connect(p, &OpravaPage::reportPickRequested, this, &RepairScreen::pickReport);
    connect(p->btnClearHlas(), &QPushButton::clicked, this, [this] {
        read();
        m_entry.setReport({});
        showEntry();
    });
    // A radio button also signals when it is switched off. Only the button that goes on acts,
    // otherwise one change of mode would run both handlers.
    connect(p->rbOprava(), &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        read();
        // Next starts as Entry, so after a failed remote call follow() still has a valid step and
        // shows the entry page.
        RepairEntry::Next next = RepairEntry::Next::Entry;
        remote([&] { next = m_entry.repairMode(); });
        follow(next);
    });
    connect(p->rbPrevence(), &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        read();
        RepairEntry::Next next = RepairEntry::Next::Entry;
        showWait(m_wait);
        remote([&] { next = m_entry.preventionMode(); });
        m_wait.hide();
        follow(next);
    });
    // The kind list closes itself through showOnly(), which takes it out of the visible screens
    // and makes the entry active, even when choosing the kind failed remotely.
    connect(m_kinds, &StrojeOprPage::chosen, this, [this](const QString &kind) {
        remote([&] { m_entry.chooseKind(kind); });
        showOnly(Screen::Oprava);
    });
}

void RepairScreen::wireTimes()
{
    OpravaPage *p = m_page;
    // Times, workers and the downtime panel.
    const auto now = [this](QLineEdit *date, QLineEdit *time) {
        const QDateTime at = m_clock.now();
        date->setText(OpravaPage::dateText(at.date()));
        time->setText(OpravaPage::timeText(at.time()));
    };
    connect(p->btnNowOd(), &QPushButton::clicked, this,
            [now, p] { now(p->eOdDate(), p->eOdTime()); });
    connect(p->btnNowDo(), &QPushButton::clicked, this,
            [now, p] { now(p->eDoDate(), p->eDoTime()); });
    connect(p->btnClearOd(), &QPushButton::clicked, this, [p] {
        p->eOdDate()->clear();
        p->eOdTime()->clear();
    });
    connect(p->btnClearDo(), &QPushButton::clicked, this, [p] {
        p->eDoDate()->clear();
        p->eDoTime()->clear();
    });
    // The index is captured by value, so each of the three rows keeps its own number; capturing
    // the loop variable by reference would leave it dangling.
    for (int i = 0; i < 3; ++i) {
        connect(p->ePracovnik(i), &QComboBox::activated, this,
                [this, i] { m_entry.chooseWorker(i, m_page->ePracovnik(i)->currentText()); });
        // The clear button takes the choice away; the worker's values stay.
        connect(p->btnDelPrac(i), &QPushButton::clicked, this, [this, i] {
            m_page->ePracovnik(i)->setCurrentIndex(-1);
            m_entry.state().workers[i].item.clear();
        });
    }
    // The chosen type can change other values of the entry, so the whole page is shown again;
    // reading first keeps what was typed in the other fields.
    connect(p->eTypOpr(0), &QComboBox::activated, this, [this] {
        read();
        m_entry.chooseRepairType1(m_page->eTypOpr(0)->currentText());
        showEntry();
    });
    connect(p->btnProstoj(), &QPushButton::clicked, this,
            [p] { p->PanelProstoj()->setVisible(!p->PanelProstoj()->isVisible()); });
    // The texts are copied as they stand, unparsed, so an empty or half-typed work time arrives in
    // the downtime fields unchanged.
    connect(p->btnNaplnProstoj(), &QPushButton::clicked, this, [p] {
        p->eProstojOd()->setText(p->eOdDate()->text());
        p->eProstojDo()->setText(p->eDoDate()->text());
        p->eProstojCasOd()->setText(p->eOdTime()->text());
        p->eProstojCasDo()->setText(p->eDoTime()->text());
    });
    connect(p->btnVymazatProstoj(), &QPushButton::clicked, this, [p] {
        p->eTypProstoje()->setCurrentIndex(-1);
        for (QLineEdit *edit :
             {p->eProstojOd(), p->eProstojCasOd(), p->eProstojDo(), p->eProstojCasDo()})
            edit->clear();
    });
    connect(p->btnOKprostoj(), &QPushButton::clicked, this, &RepairScreen::closeDowntime);
}

void RepairScreen::wireMaterialAndTasks()
{
    OpravaPage *p = m_page;
    // Material and tasks.
    connect(p->btnInsertMat(), &QPushButton::clicked, this, [this] {
        // materialPicked() adds to the state and shows it without reading the page, so the typed
        // values have to be in the state before the material list opens.
        read();
        m_stock.pickMaterial(Screen::Oprava);
    });
    connect(p->btnDeleteMat(), &QPushButton::clicked, this, &RepairScreen::removeMaterial);
    connect(p->GridUkonyUdrzbyNew(), &QTableWidget::cellClicked, this,
            &RepairScreen::taskCellClicked);
    connect(p->btnKonecUkonu(), &QPushButton::clicked, this, &RepairScreen::endTask);
    connect(p->btnUlozOpravu(), &QPushButton::clicked, this, &RepairScreen::btnUlozOpravuClick);
    connect(p->btnVymazOpravu(), &QPushButton::clicked, this, &RepairScreen::clearAsked);
    connect(p, &OpravaPage::signatureToggled, this, &RepairScreen::signatureToggled);
    connect(p->attachments(), &AttachmentWidgets::cameraRequested, this, &RepairScreen::takePhoto);
    connect(p->attachments(), &AttachmentWidgets::voicePressed, this, &RepairScreen::pressVoice);
    connect(p->attachments(), &AttachmentWidgets::voiceClearRequested, this,
            &RepairScreen::clearVoice);
}

void RepairScreen::wireSettings()
{
    OpravaPage *p = m_page;
    // The task grid's column layout lives in the device's settings.
    connect(p, &OpravaPage::taskLayoutChanged, this,
            [this] { m_shell.settings().gridRepairTasks = m_page->taskLayout(); });
    connect(p, &OpravaPage::taskLayoutResetRequested, this, [this] {
        if (!m_prompt.confirm(EntryTexts::text(EntryTexts::GridDefault)))
            return;
        // An empty setting stands for the default layout. The setting and the grid are reset
        // together, so the grid shows at once what the next prepare() would apply.
        m_shell.settings().gridRepairTasks.clear();
        m_page->applyTaskLayout({});
    });
    connect(p->eUIS(), &QComboBox::activated, this, [this] {
        // The name after "[KODUIS] ".
        const QString item = m_page->eUIS()->currentText();
        // For "[A1] Name" the bracket is at index 3, so the text from index 4 is taken and trimmed
        // to "Name". Without a bracket indexOf() gives -1, the cut starts at 0 and the whole item
        // is kept.
        m_entry.state().podpisUIS = item.mid(item.indexOf(u']') + 1).trimmed();
    });
}

// Showing the signature pad offers the co-signers, but only in installations set up for one;
// hiding it decides whether the chosen signer stays. Without a user neither happens.
void RepairScreen::signatureToggled(bool shown)
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    QComboBox *signers = m_page->eUIS();
    if (shown) {
        if (!shell::HandheldInstallations::isInstallation(
                *user, m_shell.settings().installations.coSigner))
            return;
        // The signers are loaded once and then kept in the box. A failed or skipped load leaves
        // the box empty, so the next opening of the pad tries again.
        if (signers->count() == 0 && m_shell.isConnected())
            remote(
                [&] { signers->addItems(shell::RepairScreenLists::signers(m_shell.database())); });
        signers->show();
        return;
    }
    // The signature's callbacks may not be set yet; a missing one counts as a pad without points.
    const int points = m_signature.points ? m_signature.points() : 0;
    // The signer sits in the box and in the state, and both are emptied together, or the save
    // could carry a name that the page no longer shows.
    if (!shell::RepairScreenLists::keepsSigner(false, points)) {
        signers->setCurrentIndex(-1);
        m_entry.state().podpisUIS.clear();
    }
}

RepairScreen::~RepairScreen() = default;

// The targets are registered by address and are parts of this object, so it must live as long as
// scans and photos can be delivered. A scanned task comes to receive() of this object itself.
void RepairScreen::registerTargets(scanning::ScanDispatcher &dispatcher,
                                   scanning::PhotoHandler &photos)
{
    photos.registerTarget(u"TabOprava"_s, &m_photos);
    dispatcher.registerTarget(scanning::ScanTargets::repairMachine, &m_machineTarget);
    dispatcher.registerTarget(scanning::ScanTargets::repairMaterial, &m_materialTarget);
    dispatcher.registerTarget(scanning::ScanTargets::repairTask, this);
}

void RepairScreen::enterMachine(const scanning::ScanLookup::Machine &machine)
{
    ReportMachine picked;
    picked.evidCislo = machine.evidCislo;
    picked.nazev = machine.nazev;
    // A scanned machine takes the same way as one picked from the list; the target screen is given
    // because machinePicked() ignores picks meant for other screens.
    machinePicked(picked, Screen::Oprava);
}

void RepairScreen::enterMaterial(const scanning::ScanLookup::Material &material)
{
    // A scanned material comes without a price.
    read();
    EntryMaterial::add(m_entry.state().material, material.kodMat, material.nazevMat, std::nullopt);
    showOnly(Screen::Oprava);
}

void RepairScreen::receive(const QString &code, const QString &, Path)
{
    // ZobrazFotoUkony: the task of the scanned code is begun.
    const auto &tasks = m_entry.state().tasks;
    // Case does not matter, so "uk1" finds "UK1", and if a code occurs twice the first row is
    // started. The entry is brought to the front before startTask() asks its question.
    for (int row = 0; row < tasks.size(); ++row) {
        if (tasks.at(row).kodUkon.compare(code, Qt::CaseInsensitive) == 0) {
            showOnly(Screen::Oprava);
            startTask(row);
            return;
        }
    }
    m_page->showTaskTimer(false);
    m_prompt.message(scanning::ScanMessages::taskNotFound(code));
}

QWidget *RepairScreen::pageFor(Screen screen) const
{
    switch (screen) {
    case Screen::Oprava: return m_page;
    case Screen::StrojeOpr: return m_kinds;
    default: return nullptr;
    }
}

// Opens the machine list and returns the machine's row, or a negative number if it is not there. A
// remote error is not caught here, so callers run this inside remote().
int RepairScreen::locateMachine(const QString &evidCislo)
{
    // The machine list holds his machines in operation; a machine found
    // becomes the handheld's current one.
    m_machines.list().open();
    const int row = m_machines.list().find(evidCislo);
    if (row >= 0)
        m_machines.list().setCurrent(row);
    return row;
}

bool RepairScreen::remote(const std::function<void()> &call)
{
    return runRemote(m_prompt, call);
}

void RepairScreen::loggedIn()
{
    if (const auto &user = m_shell.user())
        m_entry.loggedIn(*user,
                         shell::HandheldInstallations::isInstallation(
                             *user, m_shell.settings().installations.reportType));
    // -1 means that no task is being timed; a row number left from the previous user would point
    // into another entry's tasks.
    m_timedTask = -1;
    m_page->clearMarks();
    showEntry();
    // Sent after showEntry(), which emits a colour of its own, so that black is what the tile ends
    // up with after a login.
    Q_EMIT tileCaptionChanged(black);
}

QString RepairScreen::lostEntryWarning() const
{
    // The machine number alone decides whether an entry counts as begun: without it the text is
    // empty and there is nothing to warn about, even if other fields are filled.
    if (m_entry.state().evidCislo.isEmpty())
        return {};
    return (m_entry.state().mode == EntryState::Mode::Prevention
                ? tr("Rozepsaná prevence stroje %1 není uložena a bude ztracena.")
                : tr("Rozepsaná oprava stroje %1 není uložena a bude ztracena."))
        .arg(m_entry.state().evidCislo);
}

// Readies the page for an entry and says whether the caller may go on. A missing user or
// connection returns false before anything is touched, and a begun entry keeps its photos and
// signature.
bool RepairScreen::prepare()
{
    if (!m_shell.user() || !m_shell.isConnected())
        return false;
    // SmazFotoUdrzby of an empty entry: the photos and the signature.
    if (m_entry.state().evidCislo.isEmpty()) {
        m_attachments.clearPhotos();
        if (m_signature.clear)
            m_signature.clear();
        m_page->showSignature(false);
    }
    showWait(m_wait);
    const bool prepared = remote([this] { m_entry.prepare(); });
    m_wait.hide();
    // The lists, layout and downtime panel are set even after a failed read, so the page matches
    // what m_entry holds; the false result then stops the caller.
    m_page->showLists(m_entry);
    m_page->applyTaskLayout(m_shell.settings().gridRepairTasks);
    m_page->PanelProstoj()->hide();
    return prepared;
}

void RepairScreen::showEntry()
{
    // A report's type may have joined repair type 2's list.
    m_page->showLists(m_entry);
    // The lists are filled before the values, since a choice can only be selected once its list
    // holds it. Anything typed after the last read() may be replaced here.
    m_page->showEntry(m_entry);
    m_kinds->showKinds(m_entry.kinds());
    Q_EMIT tileCaptionChanged(m_entry.state().evidCislo.isEmpty() ? black : firebrick);
}

// Shows the entry and makes the given screen active. The entry page is in the visible set in both
// cases, while the kind list is only made active and never added to that set.
void RepairScreen::showOnly(Screen screen)
{
    showEntry();
    auto &navigation = m_shell.navigation();
    navigation.visible.remove(Screen::StrojeOpr);
    navigation.visible.insert(Screen::Oprava);
    navigation.active = screen;
    // Listeners read the navigation state when this arrives, so the visible set and the active
    // screen must be complete before it is sent.
    Q_EMIT screenChanged();
}

// Shows the screen for the step m_entry asks for. A plan or multi-day pick goes to the plan
// screen, and the user's choice there comes back through writePlanItem() or continueMultiDay().
void RepairScreen::follow(RepairEntry::Next next)
{
    switch (next) {
    case RepairEntry::Next::KindList: showOnly(Screen::StrojeOpr); break;
    case RepairEntry::Next::PlanPick:
    case RepairEntry::Next::MultiDay:
        showEntry();
        if (m_entry.planLists())
            m_plan.pickForEntry(*m_entry.planLists());
        break;
    case RepairEntry::Next::Entry: showOnly(Screen::Oprava); break;
    }
}

void RepairScreen::read()
{
    EntryState &state = m_entry.state();
    m_page->readInto(state);
    state.signaturePoints = m_signature.points ? m_signature.points() : 0;
    // A picture is taken only from two points on. With one point the state holds the count 1 and a
    // null image, so code using the signature must not rely on the count alone.
    state.signature =
        state.signaturePoints >= 2 && m_signature.picture ? m_signature.picture() : QImage();
    state.photos = {m_attachments.photo(1), m_attachments.photo(2)};
    // The file name is kept only while there is a voice record; an empty name means none.
    state.voiceFile = m_attachments.hasVoice() ? m_attachments.voiceFile() : QString();
    state.voiceRecording = m_attachments.isRecording();
}

void RepairScreen::takePhoto()
{
    // The camera is asked for only once a place for the photo is chosen; otherwise the request
    // ends here.
    if (m_attachments.choosePlace())
        Q_EMIT cameraRequested();
}

void RepairScreen::pressVoice()
{
    // The recorder is handed the note held in the state, so the typed note is read in first and
    // the page is shown again afterwards.
    read();
    m_attachments.pressVoice(m_entry.state().note);
    showEntry();
}

void RepairScreen::clearVoice()
{
    read();
    m_attachments.clearVoice(m_entry.state().note);
    showEntry();
}

void RepairScreen::clearAttachments()
{
    QString &note = m_entry.state().note;
    m_attachments.clearPhotos();
    m_attachments.removeVoice(note);
    m_attachments.resetVideo(note);
}

void RepairScreen::setSignature(Signature signature)
{
    // Until this is called the callbacks are empty, which is why they are tested before use
    // elsewhere in this class.
    m_signature = std::move(signature);
    m_page->setSignaturePad(m_signature.pad);
}

void RepairScreen::openFromMenu()
{
    // prepare() runs last, so nothing is read remotely while offline. No machine is set here, so
    // the page shows the entry as m_entry holds it.
    if (!m_shell.isConnected() || !prepare())
        return;
    m_shell.show(Screen::Oprava);
    showOnly(Screen::Oprava);
}

void RepairScreen::openFromMachines(const ReportMachine &machine)
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    // The right is checked before prepare(), so a refused user costs no remote read and leaves the
    // present entry untouched.
    if (!user->rights.mniUdrzba) {
        m_prompt.message(EntryTexts::text(EntryTexts::NematePravoUdrzba));
        return;
    }
    if (machine.evidCislo.isEmpty() || !prepare())
        return;
    m_shell.show(Screen::Oprava);
    // These two marks are set after show(). The showOnly() reached through follow() removes only
    // the kind list from the visible set, so the machine screen stays in it.
    m_shell.navigation().visible.insert(Screen::Stroje);
    m_shell.navigation().openedFromDetail.insert(Screen::Oprava);
    RepairEntry::Next next = RepairEntry::Next::Entry;
    remote([&] { next = m_entry.setMachine(machine.evidCislo, machine.nazev, false); });
    follow(next);
}

void RepairScreen::resolveReport()
{
    const auto &user = m_shell.user();
    PendingReports &pending = m_reports.pending();
    if (!user || pending.current() < 0 || !RepairEntry::mayResolve(*user, m_prompt))
        return;
    const QString evidCislo = pending.currentValue(u"EvidCislo"_s).toString();
    // The report's machine must be one of his machines in operation.
    std::optional<int> row;
    if (!remote([&] { row = locateMachine(evidCislo); }) || !row)
        return;
    if (*row < 0) {
        m_prompt.message(EntryTexts::text(EntryTexts::NematePravoStroj));
        return;
    }
    // The values are copied out of the current row before prepare() and its remote reads, so the
    // report filled in is the one that was checked.
    RepairEntry::Report report{evidCislo,
                               pending.currentValue(u"Nazev"_s).toString(),
                               pending.currentValue(u"PorHlas"_s).toString(),
                               pending.currentValue(u"Kdy"_s).toDateTime(),
                               pending.currentValue(u"ProstojOd"_s).toDateTime(),
                               pending.currentValue(u"TypHlas"_s).toString()};
    if (!prepare())
        return;
    m_shell.show(Screen::Oprava);
    RepairEntry::Next next = RepairEntry::Next::Entry;
    remote([&] { next = m_entry.fillFromReport(report); });
    follow(next);
}

void RepairScreen::writePlanItem(bool picking)
{
    const RemoteList &plan = m_plan.lists().plan();
    if (plan.current() < 0 || !m_shell.user())
        return;
    // The row is copied first, because the calls below read remotely and work on this copy, not on
    // the list's current row.
    RepairEntry::PlanRow row{plan.currentValue(u"EvidCisloStroje"_s).toString(),
                             plan.currentValue(u"DruhUdrzby"_s).toString(),
                             plan.currentValue(u"PC"_s).toInt(),
                             plan.currentValue(u"DatumP"_s).toDate(),
                             plan.currentValue(u"DatumStart"_s).toDateTime(),
                             plan.currentValue(u"Popis"_s).toString(),
                             plan.currentValue(u"PorHlas"_s).toString()};
    // Stays false if the remote check fails, so an error refuses the write just as a missing
    // permission does.
    bool allowed = false;
    if (!remote([&] { allowed = m_entry.mayWrite(row); }) || !allowed)
        return;
    // Writing from the plan has to find and set the machine first. When picking, the entry already
    // has its machine, so only the typed values are taken over before the plan row is added.
    if (!picking) {
        if (!enterPlanMachine(row.evidCisloStroje))
            return;
    } else {
        read();
    }
    showWait(m_wait);
    remote([&] { m_entry.pickPlan(row); });
    m_wait.hide();
    m_shell.show(Screen::Oprava);
    showOnly(Screen::Oprava);
}

// Starts the entry for a machine named by a plan row, for writePlanItem() and continueMultiDay().
// It returns true only if the machine was found, the page prepared and the machine set without a
// remote error; callers stop on false.
bool RepairScreen::enterPlanMachine(const QString &evidCislo)
{
    std::optional<int> located;
    if (!remote([&] { located = locateMachine(evidCislo); }) || !located)
        return false;
    const int found = *located;
    if (found < 0) {
        m_prompt.message(EntryTexts::text(EntryTexts::Stroj) + u" \""_s + evidCislo + u"\" "_s
                         + shell::HandheldTexts::text(shell::HandheldTexts::Nenalezen));
        return false;
    }
    if (!prepare())
        return false;
    read();
    return remote([&] {
        // The row number belongs to the list as locateMachine() opened it, so the list must not be
        // opened again between the two calls.
        m_entry.setMachine(evidCislo, m_machines.list().text(found, MachineList::Nazev), true);
    });
}

void RepairScreen::continueMultiDay()
{
    const RemoteList &open = m_plan.lists().multiDay();
    if (open.current() < 0 || !m_shell.user())
        return;
    const QString evidCislo = open.currentValue(u"EvidCisloStroje"_s).toString();
    RepairEntry::MultiDayRecord record;
    record.druhUdrzby = open.currentValue(u"DruhUdrzby"_s).toString();
    record.typUdr = open.currentValue(u"TypUdr"_s).toString();
    record.profPC = open.currentValue(u"ProfPC"_s).toInt();
    record.porHlas = open.currentValue(u"PorHlas"_s).toString();
    record.poznamka = open.currentValue(u"Poznamka"_s).toString();
    // The columns are numbered from 1 and the array from 0: index 0 reads TypOpr1, index 1 reads
    // TypOpr2.
    for (size_t i = 0; i < record.typOpr.size(); ++i)
        record.typOpr[i] = open.currentValue(u"TypOpr%1"_s.arg(i + 1)).toString();
    // Only the machine and the kind are filled in for the permission check; the other fields of
    // the row keep their defaults.
    RepairEntry::PlanRow row;
    row.evidCisloStroje = evidCislo;
    row.druhUdrzby = record.druhUdrzby;
    bool allowed = false;
    if (!remote([&] { allowed = m_entry.mayWrite(row); }) || !allowed)
        return;
    if (!enterPlanMachine(evidCislo))
        return;
    showWait(m_wait);
    remote([&] { m_entry.continueMultiDay(record); });
    m_wait.hide();
    m_shell.show(Screen::Oprava);
    showOnly(Screen::Oprava);
    showEntry();
}

void RepairScreen::resetRepair()
{
    // Reading first lets the reset start from what the page holds now; the page is shown again
    // even if the reset fails remotely.
    read();
    remote([this] { m_entry.resetRepair(); });
    showEntry();
}

void RepairScreen::navigated(const shell::NavigationState &navigation)
{
    // The pick button makes sense only while the pending reports are open on top of an entry.
    // Opened from the menu without an entry, the list shows no such button.
    m_reports.pendingPage()->btnVyberHlas()->setVisible(navigation.active == Screen::NevyrHlas
                                                        && navigation.isVisible(Screen::Oprava));
}

void RepairScreen::machinePicked(const ReportMachine &machine, Screen to)
{
    // The machine screen serves several callers and reports the screen a pick was meant for; picks
    // for other screens are left to them.
    if (to != Screen::Oprava)
        return;
    RepairEntry::Next next = RepairEntry::Next::Entry;
    remote([&] { next = m_entry.setMachine(machine.evidCislo, machine.nazev, false); });
    follow(next);
}

void RepairScreen::pickReport()
{
    read();
    if (m_entry.state().evidCislo.isEmpty())
        return;
    m_reports.openFromMenu();
    // Opening the reports can fail, and then another screen is active. The entry is added to the
    // visible set only when the list has really opened.
    if (m_shell.navigation().active != Screen::NevyrHlas)
        return;
    m_shell.navigation().visible.insert(Screen::Oprava);
    // The visible set was changed by hand after the opening, so the pick button is worked out
    // again here.
    navigated(m_shell.navigation());
}

void RepairScreen::reportPicked()
{
    PendingReports &pending = m_reports.pending();
    // The same list also opens without an entry, so a pick counts only while the entry is among
    // the visible screens and a report is current.
    if (pending.current() < 0 || !m_shell.navigation().isVisible(Screen::Oprava))
        return;
    m_reports.pendingPage()->btnVyberHlas()->hide();
    m_entry.setReport(pending.currentValue(u"PorHlas"_s).toString());
    EntryState &state = m_entry.state();
    state.kdyHlas = pending.currentValue(u"Kdy"_s).toDateTime();
    m_entry.takeReportType(pending.currentValue(u"TypHlas"_s).toString());
    const QDateTime prostojOd = pending.currentValue(u"ProstojOd"_s).toDateTime();
    // The downtime start is taken from the report only if the user's parameter asks for it and the
    // report has one; otherwise the start already in the entry stays.
    if (m_shell.user()->param(u"OdstavenOdzHlas"_s).toBool() && prostojOd.isValid()) {
        state.prostojOd = prostojOd.date();
        // Seconds are dropped: a start of 14:35:48 becomes 14:35.
        state.prostojCasOd = QTime(prostojOd.time().hour(), prostojOd.time().minute());
    }
    // The reports leave the visible set before showOnly() announces the change, so listeners do
    // not see both screens.
    m_shell.navigation().visible.remove(Screen::NevyrHlas);
    showOnly(Screen::Oprava);
}

void RepairScreen::materialPicked(const QString &kodMat)
{
    auto &navigation = m_shell.navigation();
    // The material list is used by other screens too, so its pick is taken only when the list is
    // active over a visible entry.
    if (!navigation.isVisible(Screen::Oprava) || navigation.active != Screen::Material)
        return;
    stock::MaterialPage *list = m_stock.materialPage();
    EntryMaterial::add(
        m_entry.state().material, kodMat, list->currentValue(u"NazevMat"_s).toString(),
        core::services::Money::fromUnits(qRound64(list->currentValue(u"Cena"_s).toDouble())));
    navigation.visible.remove(Screen::Material);
    showOnly(Screen::Oprava);
}

void RepairScreen::removeMaterial()
{
    read();
    const int row = m_page->GridUdrzbyMat()->currentRow();
    auto &material = m_entry.state().material;
    // The range is tested before the question, so without a selected row nothing is asked. The row
    // is valid for the list because read() does not show the grid anew.
    if (row < 0 || row >= material.size()
        || !m_prompt.confirm(EntryTexts::text(EntryTexts::OpravduVymazat)))
        return;
    material.removeAt(row);
    showEntry();
}

void RepairScreen::clearAsked()
{
    if (!m_prompt.confirm(EntryTexts::text(EntryTexts::VymazatRozepsany)))
        return;
    // Clearing runs inside remote() so that a remote error raised on the way is shown as a message
    // and does not leave the slot.
    remote([this] { clearEntry(); });
}

void RepairScreen::closeDowntime()
{
    OpravaPage *p = m_page;
    // This says that the installation has downtime types to choose from, not that something was
    // typed. Without any types neither message appears.
    const bool typed = p->eTypProstoje()->count() > 0;
    const bool chosen = p->eTypProstoje()->currentIndex() >= 0;
    // A chosen type needs both the start date and the start time, so 08:00 without a date brings
    // the message; the end may stay empty. Without a type, one filled field of the four is enough
    // for the other message. Both only inform, and the panel closes in every case.
    if (typed && chosen
        && (p->eProstojOd()->text().isEmpty() || p->eProstojCasOd()->text().isEmpty()))
        m_prompt.message(EntryTexts::text(EntryTexts::NejsouCasyProstoje));
    else if (typed && !chosen
             && !QString(p->eProstojOd()->text() + p->eProstojCasOd()->text()
                         + p->eProstojDo()->text() + p->eProstojCasDo()->text())
                     .isEmpty())
        m_prompt.message(EntryTexts::text(EntryTexts::NeniTypProstoje));
    p->PanelProstoj()->hide();
}

// Reads the task's picture, stored as base64 text. After a remote error or with data that is no
// picture the image is null, so callers must expect that.
QImage RepairScreen::taskPhoto(const QString &kodUkon)
{
    QImage photo;
    remote([&] {
        const remote::RemoteRows rows =
            m_shell.database().query(u"tblUkonFoto"_s, {{u"KodUkon"_s, kodUkon}});
        photo.loadFromData(QByteArray::fromBase64(rows.value(0, u"Foto"_s).toByteArray()));
    });
    return photo;
}

void RepairScreen::taskCellClicked(int row, int column)
{
    const auto &tasks = m_entry.state().tasks;
    const bool photoCell =
        column == EntryTasks::Foto && row >= 0 && row < tasks.size() && tasks.at(row).foto;
    // A running task's view stays until the end button or another cell.
    if (!photoCell) {
        // A click elsewhere closes a photo that was only being looked at. While a task is timed
        // the view stays, since it carries the button that ends the task.
        if (m_page->FotoUkon()->isVisible() && !m_entry.taskTimer().running())
            m_page->showTaskTimer(false);
        return;
    }
    const QImage photo = taskPhoto(tasks.at(row).kodUkon);
    if (photo.isNull())
        m_page->showTaskTimer(false);
    else
        m_page->showTaskPhoto(photo);
}

void RepairScreen::startTask(int row)
{
    read();
    const auto &tasks = m_entry.state().tasks;
    if (row < 0 || row >= tasks.size())
        return;
    // Nothing is timed before the user agrees; a refusal also hides the view, and the number of
    // the timed row stays as it was.
    if (!m_prompt.confirm(EntryTasks::startQuestion(tasks.at(row)))) {
        m_page->showTaskTimer(false);
        return;
    }
    m_timedTask = row;
    m_taskClock.start();
    // The timer starts at 0 together with the clock, so the clock's elapsed time can be passed
    // straight to end() in endTask().
    m_entry.taskTimer().start(0);
    // A task without a photo shows the view empty, with its end button.
    m_page->showTaskPhoto(taskPhoto(tasks.at(row).kodUkon));
    m_page->showTaskTimer(true);
}

void RepairScreen::endTask()
{
    read();
    auto &tasks = m_entry.state().tasks;
    // The row was remembered when the task began and the list may have changed since, so it is
    // checked against the present size before it is used.
    if (m_timedTask < 0 || m_timedTask >= tasks.size()
        || !m_prompt.confirm(EntryTexts::text(EntryTexts::UkoncitUkon)))
        return;
    const QString said = m_entry.taskTimer().end(tasks[m_timedTask], m_taskClock.elapsed());
    m_page->showTaskTimer(false);
    // The finished task is shown in the grid before the message, so the user sees the result
    // behind it.
    showEntry();
    m_prompt.message(said);
}

// Saves in two steps: the checks run over the freshly read state, and only a confirmed outcome
// goes on to dispatchConfirmed(). The rules come from the user's parameters, from the lists loaded
// for the entry and from the installation codes in the device's settings.
void RepairScreen::btnUlozOpravuClick()
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    read();
    EntryChecks::Settings settings;
    settings.povUkony = user->param(u"PovUkony"_s).toBool();
    settings.odstavenOdzHlas = user->param(u"OdstavenOdzHlas"_s).toBool();
    settings.jeKontrProstoj = user->param(u"JeKontrProstoj"_s).toBool();
    settings.downtimeTypes = !m_entry.downtimeTypes().isEmpty();
    const shell::HandheldInstallations &at = m_shell.settings().installations;
    // Each setting below holds the codes of the installations a rule applies to; the rule is on if
    // the user's installation is among them.
    const auto here = [&user](const QString &codes) {
        return shell::HandheldInstallations::isInstallation(*user, codes);
    };
    settings.unfinishedTask = here(at.unfinishedTask);
    settings.mandatoryTasks = here(at.mandatoryTasks);
    settings.criticalTasks = here(at.criticalTasks);
    settings.coSigner = here(at.coSigner);
    settings.noNote = here(at.noNote);
    settings.preventionNoNote = here(at.preventionNoNote);
    settings.reportType = here(at.reportType);
    settings.fourTypes = here(at.fourTypes);
    settings.endDate = here(at.endDate);
    EntryChecks::Lookups lookups;
    // The query returns the machine's resolved reports and the number is compared here. The result
    // is who resolved it and when, or nothing if this report is not among them.
    lookups.resolvedBy = [this](const QString &evidCislo,
                                const QString &porHlas) -> std::optional<QString> {
        const remote::RemoteRows rows =
            m_shell.database().query(u"tblVyrHlas"_s, {{u"EvidCislo"_s, evidCislo}});
        for (int i = 0; i < rows.count(); ++i) {
            if (rows.value(i, u"PorHlas"_s).toString() == porHlas)
                return rows.value(i, u"KdoVyr"_s).toString() + u' '
                    + core::data::formatDateTime(rows.value(i, u"KdyVyr"_s).toDateTime());
        }
        return std::nullopt;
    };
    // The lookup has a side effect: locateMachine() opens the machine list and makes the machine
    // found the current one.
    lookups.machineFound = [this](const QString &evidCislo) {
        return locateMachine(evidCislo) >= 0;
    };
    EntryChecks checks(m_prompt, m_clock, settings, lookups);
    EntryChecks::Marks marks;
    // The lookups read remotely inside run(). If one fails, the outcome stays Refused and nothing
    // is saved.
    EntryChecks::Outcome outcome = EntryChecks::Outcome::Refused;
    remote([&] { outcome = checks.run(m_entry.state(), marks); });
    m_page->showMarks(marks);
    // The defaults the checks filled in are shown whatever the outcome, and
    // the multi-day mark an unfinished task set.
    showEntry();
    if (outcome == EntryChecks::Outcome::Confirmed)
        dispatchConfirmed();
}

void RepairScreen::dispatchConfirmed()
{
    const auto &user = m_shell.user();
    // Stopped is the default, so a remote error ends here with the entry kept on the page.
    EntryDispatch::Outcome outcome = EntryDispatch::Outcome::Stopped;
    remote([&] {
        outcome = m_dispatch.dispatch(m_entry.state(), user->param(u"AutoVydej"_s).toBool());
    });
    if (outcome == EntryDispatch::Outcome::Saved) {
        afterSave(true);
        return;
    }
    if (outcome != EntryDispatch::Outcome::StoreChoice)
        return;
    // Without negative stock only the stores holding the material are offered.
    const bool anyStore = user->param(u"PovolMinusStav"_s).toBool()
        || shell::HandheldInstallations::isInstallation(
                              *user, m_shell.settings().installations.anyIssueStore);
    const QList<EntryMaterialRow> material = m_entry.state().material;
    // The callback carries its own copy of the material and the flag, so the store list is worked
    // out from the entry as it was at this point, whenever the stock screen calls it.
    m_stock.chooseIssueStore([this, anyStore, material] {
        return EntryMaterial::issueStores(m_shell.database(), material, anyStore);
    });
}

void RepairScreen::issueStoreChosen(const QString &sklad, const QString &druhPohybu)
{
    EntryState &state = m_entry.state();
    // The store and the movement kind must be in the state before the save is queued, because the
    // queued job takes them from there.
    state.sklad = sklad;
    state.druhPohybuVydej = druhPohybu;
    m_frame.queue(EntryTexts::text(EntryTexts::FixaceDokladu), [this] {
        bool saved = false;
        // remote() catches the error, so the wait panel is hidden and afterSave() runs after a
        // failure too, with saved still false.
        remote([&] { saved = m_dispatch.save(m_entry.state()); });
        m_frame.hideWaitPanel();
        afterSave(saved);
    });
}

void RepairScreen::afterSave(bool saved)
{
    if (!saved) {
        // After a failed save the entry is shown again with its values, so the user can try once
        // more.
        showOnly(Screen::Oprava);
        return;
    }
    clearEntry();
    // The parameter hides the signal of the same name, so this-> is needed to reach it. It is sent
    // after the clearing, when listeners find an empty entry.
    Q_EMIT this->saved();
}

void RepairScreen::clearEntry()
{
    // The voice and video are removed with the note at hand, so this runs while the state still
    // holds the entry's note.
    clearAttachments();
    m_entry.clear();
    // The tasks are gone with the entry, so the timed row is dropped as well and endTask() does
    // nothing until another task is started.
    m_timedTask = -1;
    if (m_signature.clear)
        m_signature.clear();
    m_page->showSignature(false);
    m_page->eUIS()->setCurrentIndex(-1);
    m_page->showTaskTimer(false);
    m_page->clearMarks();
    // The page's own leftovers, such as signer, marks and note, are emptied directly here, and the
    // closing showEntry() then shows the cleared state and updates the tile.
    m_page->eOprPoznamkaMemo()->clear();
    showEntry();
}

} // namespace handheld::maintenance
