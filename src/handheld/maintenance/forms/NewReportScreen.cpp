/*
 * Runs the form for a new failure report, from opening it to clearing it after a save. The ways in
 * share prepare(), which readies the one entry object for the signed-in user and needs that user
 * to exist. The page's own fields, the scans and an operator's request change this entry or the
 * page, and showEntry() then repaints the page from it. save() only hands the report over; the
 * result comes back as a signal to saved(), which clears the entry and asks for the way home.
 */
#include "handheld/maintenance/forms/NewReportScreen.h"

#include "handheld/maintenance/ReportNotification.h"
#include "handheld/maintenance/forms/NewHlasPage.h"
#include "handheld/maintenance/forms/RemoteCall.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/shell/PocketaShell.h"

#include "core/app/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

namespace {

// The photo handler's name of the screen.
const QString screenName = u"TabNewHlas"_s;

} // namespace

// Members are built in the order the header declares them, and several take references to earlier
// ones: the attachments use the recorder, the entry uses the attachments, and the scan targets use
// the two small adapters. Keep that order when adding members. The callback that reads lists
// dereferences the shell's user, so it may run only while somebody is signed in.
NewReportScreen::NewReportScreen(shell::PocketaShell &shell, core::Prompt &prompt,
                                 shell::SoundOutput &sound, scanning::ScanLookup &lookup,
                                 QStackedWidget &pages, QLabel &wait, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_pages(pages)
    , m_wait(wait)
    , m_lists(shell.database())
    , m_attachments(m_recorder, sound, prompt,
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , m_entry(m_clock, prompt, m_attachments,
              {[this](ReportLists::List list) { return m_lists.read(list, *m_shell.user()); },
               [this] { return m_lists.ewoKdy(); }})
    , m_save(shell.database(), prompt, m_clock, shell.settings().installations)
    , m_page(new NewHlasPage(m_entry, m_attachments, &pages))
    , m_machines(*this)
    , m_types(*this)
    , m_photos(m_attachments)
    , m_machineTarget(lookup, m_machines, prompt)
    , m_typeTarget(scanning::NamedScanTarget::Kind::ReportType, lookup, m_types, prompt)
{
    // The stacked widget is the page's Qt parent and deletes it, which is why the destructor does
    // not.
    m_pages.addWidget(m_page);
    connect(m_page, &NewHlasPage::saveRequested, this, &NewReportScreen::save);
    connect(m_page, &NewHlasPage::photoRequested, this, &NewReportScreen::takePhoto);
    connect(m_page, &NewHlasPage::entryChanged, this, &NewReportScreen::entryChanged);
    connect(m_page, &NewHlasPage::filterTestRequested, this, [this] {
        if (m_shell.isConnected())
            ReportNotification(m_shell.database(), m_prompt).testFilters();
    });
    connect(&m_save, &FailureReportSave::finished, this, &NewReportScreen::saved);
    connect(&m_save.frame(), &shell::RemoteSaveFrame::waitPanelChanged, this,
            &NewReportScreen::showWait);
}

NewReportScreen::~NewReportScreen() = default;

// Both receivers are given addresses of members, so this screen has to outlive their use of them.
void NewReportScreen::registerTargets(scanning::ScanDispatcher &dispatcher,
                                      scanning::PhotoHandler &photos)
{
    dispatcher.registerTarget(scanning::ScanTargets::newReportMachine, &m_machineTarget);
    dispatcher.registerTarget(scanning::ScanTargets::newReportType, &m_typeTarget);
    photos.registerTarget(screenName, &m_photos);
}

void NewReportScreen::open()
{
    if (!m_shell.isConnected() || !m_shell.user())
        return;
    m_wait.show();
    // Lets the wait label paint before the blocking work in prepare(). User input stays excluded,
    // so a second tap cannot start open() again in the middle.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool prepared = prepare();
    m_wait.hide();
    if (!prepared)
        return;
    m_shell.show(Screen::NewHlas);
    Q_EMIT screenChanged();
}

// Does nothing without a machine number or a user; the || chain then stops before prepare()
// touches the entry. The machine is set after prepare(), on a form already shown afresh.
void NewReportScreen::openFromMachines(const ReportMachine &machine)
{
    if (machine.evidCislo.isEmpty() || !m_shell.user() || !prepare())
        return;
    m_page->setMachine(machine);
    m_shell.show(Screen::NewHlas);
    m_shell.navigation().visible.insert(Screen::Stroje);
    m_shell.navigation().openedFromDetail.insert(Screen::NewHlas);
    Q_EMIT screenChanged();
}

// Callers must have checked the user, which is dereferenced here unchecked. On a remote error the
// message has already been shown when false comes back, and the page has not been repainted.
bool NewReportScreen::prepare()
{
    // vZeStroju: only the machine list's button sets it, after this.
    m_shell.navigation().openedFromDetail.remove(Screen::NewHlas);
    const shell::HandheldUser &user = *m_shell.user();
    m_entry.setUser(shell::HandheldInstallations::isInstallation(
                        user, m_shell.settings().installations.ewoForm),
                    user.fullName);
    try {
        m_entry.prepare();
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
        return false;
    }
    m_page->showEntry();
    entryChanged();
    return true;
}

// With an empty typ the form just stays open to be filled in by hand; otherwise the entry is
// filled and saved at once.
void NewReportScreen::operatorRequest(const ReportMachine &machine, const QString &typ,
                                      const QString &popis)
{
    if (!m_shell.isConnected() || !m_shell.user())
        return;
    open();
    // open() returns no result, so the active screen tells whether the form came up.
    if (m_shell.navigation().active != Screen::NewHlas || typ.isEmpty())
        return;
    m_entry.quickReport(machine, typ, popis);
    m_page->showEntry();
    entryChanged();
    save();
}

void NewReportScreen::save()
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    // Only a refusal or a declined save needs work here. NotRun and Queued leave the entry as
    // typed.
    switch (m_save.start(m_entry.report(), *user, m_attachments.isRecording())) {
    case FailureReportSave::Start::Refused: {
        const FailureReportSave::Missing &missing = m_save.missing();
        // Number and name describe the same machine, so one missing value marks both labels.
        if (missing.evidCislo) {
            m_entry.markMissing(NewReportEntry::LabelEvidCislo);
            m_entry.markMissing(NewReportEntry::LabelNazev);
        }
        if (missing.typHlas)
            m_entry.markMissing(NewReportEntry::LabelTypHlas);
        if (missing.popis)
            m_entry.markMissing(NewReportEntry::LabelPopis);
        // The marks are kept in the entry and become visible only with this repaint.
        m_page->showEntry();
        break;
    }
    case FailureReportSave::Start::Declined:
        // The operator is back on his machine list.
        if (user->isOperator()) {
            m_shell.show(Screen::Menu);
            Q_EMIT screenChanged();
        }
        break;
    case FailureReportSave::Start::NotRun:
    case FailureReportSave::Start::Queued: break;
    }
}

void NewReportScreen::takePhoto()
{
    if (m_attachments.choosePlace())
        Q_EMIT cameraRequested();
}

void NewReportScreen::saved(const FailureReportSave::Result &result)
{
    // A failed save keeps every entry, photo and the voice file for the next try.
    if (!result.saved)
        return;
    // vLastPorHlas: the poll of new reports does not announce this one.
    m_shell.settings().lastReportNumber = result.porHlas;
    // Clearing comes first, so that the page and the tile colour are taken from the empty entry.
    m_entry.clear();
    m_page->showEntry();
    entryChanged();
    Q_EMIT homeRequested();
}

void NewReportScreen::showWait(bool shown, const QString &text)
{
    showWaitPanel(m_wait, shown, text, m_waitText);
}

// Code here that changes the entry directly calls this itself; edits on the page arrive through
// the page's signal of the same name.
void NewReportScreen::entryChanged()
{
    Q_EMIT tileCaptionChanged(m_entry.tileCaptionColor());
}

// The scan supplies only the number used here; the full machine is read again from the lists. An
// unknown number leaves the page as it is, and a remote error ends here as a message instead of
// passing up into the scan code.
void NewReportScreen::Machines::enterMachine(const scanning::ScanLookup::Machine &machine)
{
    try {
        if (const auto found = m_screen.m_lists.machine(machine.evidCislo))
            m_screen.m_page->setMachine(*found);
    } catch (const remote::RemoteError &error) {
        m_screen.m_prompt.message(error.text(), core::Prompt::Icon::Error);
    }
}

void NewReportScreen::Types::choose(const scanning::ScanLookup::Named &type)
{
    m_screen.m_entry.chooseTypeIgnoringCase(type.code);
    m_screen.m_page->showEntry();
    m_screen.entryChanged();
}

} // namespace handheld::maintenance
