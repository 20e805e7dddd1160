#pragma once

#include "handheld/maintenance/DocumentOpening.h"
#include "handheld/maintenance/NewReportPoll.h"
#include "handheld/maintenance/PendingReports.h"
#include "handheld/maintenance/RemoteListModel.h"
#include "handheld/maintenance/ReportActions.h"
#include "handheld/maintenance/ResolvedReports.h"
#include "handheld/maintenance/RowColours.h"
#include "handheld/maintenance/forms/ListNavigator.h"
#include "handheld/scanning/PhotoHandler.h"
#include "handheld/shell/NavigationState.h"

#include "core/app/Clock.h"
#include "core/services/DocumentStore.h"
#include "core/services/forms/DesktopServicesOpener.h"

#include <QObject>

#include <memory>

class QFrame;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace core {
class Prompt;
}
namespace handheld::scanning {
class PhotoView;
}
namespace handheld::shell {
class PocketaShell;
class SoundOutput;
} // namespace handheld::shell

namespace handheld::maintenance {

class MachineScreen;
class NevyrHlasPage;
class VyrHlasPage;

// The report screens of the handheld's form: the pending list (TabNevyrHlas)
// and the resolved list (TabVyrHlas) as two tabs of one page, opened by the
// reports tile and by the machine screen's HLÁŠENÍ; the postponement, the
// take-over and the return; the report documents and the viewer of a stored
// picture; and the new-report alarm with its callout.
class ReportScreen : public QObject, private scanning::PhotoTarget
{
    Q_OBJECT

public:
    ReportScreen(shell::PocketaShell &shell, core::Prompt &prompt, shell::SoundOutput &output,
                 QStackedWidget &pages, QLabel &wait, MachineScreen &machines, ReportNotice &notice,
                 QWidget *calloutParent, QObject *parent = nullptr);
    ~ReportScreen() override;

    QTabWidget *page() const { return m_tabs; }
    NevyrHlasPage *pendingPage() const { return m_pendingPage; }
    VyrHlasPage *resolvedPage() const { return m_resolvedPage; }
    QWidget *viewer() const { return m_viewer; }
    QFrame *CalloutPanelHlas() const { return m_callout; }
    QLabel *LNewHlas() const { return m_calloutText; }
    PendingReports &pending() { return m_pending; }
    ResolvedReports &resolved() { return m_resolved; }
    NewReportPoll &poll() { return m_poll; }
    // How the document lists open their rows (the card's too).
    DocumentOpening &opening() { return m_opening; }
    QWidget *pageFor(const shell::NavigationState &navigation) const;

    void registerPhotos(scanning::PhotoHandler &photos);
    // After a login: the lists of the user before are gone, the colours are
    // his installation's; the poll runs once.
    void loggedIn();
    // NevyrHlasMenuBtnClick: the list shown last, only while connected.
    void openFromMenu();
    // TabNevyrHlasClick / TabVyrHlasClick.
    void openPending();
    void openResolved();
    // ComboBoxHlaseniClosePopup: 0 the machine's pending reports, 1 its resolved ones.
    void openForMachine(int entry);
    // The form shows the navigation: the panels follow it.
    void shown(const shell::NavigationState &navigation);

    void btnOdsunoutClick();
    void Button6Click();
    void btnPrevzitClick();
    void btnZpetVyrizenoClick();
    void btnOKprevzitClick();
    void btnOKzpetOdsunutoClick();
    void closeTakeOverPanel();
    void closePostponementPanel();
    // A document of the current report's list (GridDokumentyHlasCellDblClick).
    void openDocument(int row);
    // btnPlayVoiceHlasClick: the pending report's voice note.
    void playVoice();

Q_SIGNALS:
    void screenChanged();
    void cameraRequested();
    void keyboardRequested();
    // The title's colour after the poll's network test (ARGB).
    void titleColourChanged(quint32 argb);

private:
    void takePhoto(const QString &path) override;

    void loadPending(int entry);
    void pendingCurrentChanged(int row);
    void resolvedCurrentChanged(int row);
    void showDocuments();
    void findPending();
    void navigatePending(ListNavigator::Action action);
    void navigateResolved(ListNavigator::Action action);
    void setCaptions();
    // The report's machine in the user's machine list (IDS_579 otherwise).
    bool machineAllowed(const QString &evidCislo);
    void showScreens(QList<shell::Screen> visible, shell::Screen active);
    bool read(const std::function<void()> &call);
    void waitShow();
    void waitHide();

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    shell::SoundOutput &m_output;
    QLabel &m_wait;
    MachineScreen &m_machines;
    PendingReports m_pending;
    ResolvedReports m_resolved;
    RemoteList m_documents;
    RemoteListModel m_pendingModel;
    RemoteListModel m_resolvedModel;
    RemoteListModel m_documentsModel;
    ListColours m_colours;
    core::SystemClock m_clock;
    std::unique_ptr<ReportActions> m_actions;
    core::services::DesktopServicesOpener m_opener;
    core::services::DocumentStore m_links;
    DocumentOpening m_opening;
    NewReportPoll m_poll;
    QTabWidget *m_tabs;
    NevyrHlasPage *m_pendingPage;
    VyrHlasPage *m_resolvedPage;
    QWidget *m_viewer;
    scanning::PhotoView *m_picture;
    QFrame *m_callout;
    QLabel *m_calloutText;
    QString m_photo;             // vFotoOdsun
    bool m_lastResolved = false; // vJeVyrHlas
    bool m_typResRead = false;
    bool m_switchingTabs = false;
};

} // namespace handheld::maintenance
