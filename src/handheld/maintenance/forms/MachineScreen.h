#pragma once

#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/MachineListModel.h"
#include "handheld/maintenance/NewReport.h"
#include "handheld/maintenance/forms/StrojePage.h"
#include "handheld/scanning/MachineScanTarget.h"
#include "handheld/scanning/StoredPhotoTarget.h"
#include "handheld/shell/NavigationState.h"

#include "core/services/DocumentStore.h"
#include "core/services/forms/DesktopServicesOpener.h"

#include <QObject>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace core {
class Prompt;
}
namespace handheld::scanning {
class PhotoHandler;
class ScanDispatcher;
class ScanLookup;
} // namespace handheld::scanning
namespace handheld::shell {
class PocketaShell;
}

namespace handheld::maintenance {

// The machine screen of the handheld's form: the list tblStroje (the current
// machine of the whole handheld), its tree, the finds, the refresh, the scan
// and the stored photo, and the pick of a machine for another screen.
class MachineScreen : public QObject,
                      private scanning::MachineSelection,
                      private scanning::StoredPhotoView
{
    Q_OBJECT

public:
    MachineScreen(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
                  QLabel &wait, scanning::ScanLookup &lookup, scanning::ScanDispatcher &dispatcher,
                  scanning::PhotoHandler &photos, QObject *parent = nullptr);
    ~MachineScreen() override;

    StrojePage *page() const { return m_page; }
    MachineList &list() { return m_list; }
    // The current machine of the handheld, none before the list was read.
    std::optional<ReportMachine> currentMachine() const { return m_list.currentMachine(); }
    QWidget *pageFor(const shell::NavigationState &navigation) const;

    // The STROJE tile: the list in normal mode, only while connected.
    void openFromMenu();
    // TabStrojeClick.
    void TabStrojeClick();
    // Another screen asks for a machine: the list with "VYBRAT" over it, of
    // tools or machines only when asked; the pick goes back to that screen.
    void pick(shell::Screen from, MachineList::Kinds kinds = MachineList::Kinds::All);
    // The list left: a pick under way ends.
    void left();
    // After a login: the list, its tree and a pick of the user before are gone.
    void reset();

    // NaplnStromStroju: the tree anew, then the node of the ID selected (the
    // first machine for none) and the list moved to it.
    void NaplnStromStroju(const QString &id);
    // The tree, when shown, follows the list's current machine.
    void NajdiStrojVeStromu();
    // The list moves to the registration number; false with a message when
    // it is not there.
    bool NajdiStrojVSeznamu(const QString &evidCislo);

    void btnPrepniGridClick();
    // ComboBoxHier closed on the entry (-1 for none): 0 expands, else collapses.
    void hierChosen(int index);
    // ComboBoxFindStroj closed on the direction (-1 for none).
    void findChosen(int index);
    void navigatorClick(StrojePage::NavigatorAction action);
    // btnFotoS: the stored photo of the current machine shown or put away.
    void btnFotoSClick();
    // btnVyfotStroj: the stored photo, then the camera program.
    void btnVyfotStrojClick();

Q_SIGNALS:
    void screenChanged();
    // "VYBRAT" or a double tap while another screen picks.
    void picked(const handheld::maintenance::ReportMachine &machine, handheld::shell::Screen to);
    // "NOVÉ HLÁŠENÍ" for the current machine.
    void newReportRequested(const handheld::maintenance::ReportMachine &machine);
    // PLÁN for the current machine.
    void planRequested(const QString &evidCislo);
    // PROVEDENÉ ÚDRŽBY for the current machine.
    void maintenanceDoneRequested();
    // A long tap on PROVEDENÉ ÚDRŽBY: a diagnostic reading of the current machine.
    void diagnosticsRequested();
    // HLÁŠENÍ and its entry: 0 the machine's pending reports, 1 its resolved ones.
    void reportsRequested(int entry);
    // "KARTA" or a double tap in normal mode.
    void cardRequested(const handheld::maintenance::ReportMachine &machine);
    void scanRequested(const QString &target);
    void photoRequested();
    void keyboardRequested();

private:
    void selectMachine(const QString &evidCislo) override;
    QString currentKey() const override;
    void showPhoto(const QImage &photo) override;

    void showCaption();
    // The current machine's ID as the tree's "ID" column shows it.
    QString currentId() const;
    void refresh();
    void findTextChanged(const QString &text);
    void findRequested();
    void doubleTap();
    void pickCurrent();
    // A pick ends: the next load holds every machine again.
    void endPick();
    // Runs a remote read; its error is shown and false returned.
    bool read(const std::function<void()> &call);
    void waitShow();
    void waitHide();

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QStackedWidget &m_pages;
    QLabel &m_wait;
    MachineList m_list;
    MachineListModel m_model;
    StrojePage *m_page;
    core::services::DesktopServicesOpener m_opener;
    core::services::DocumentStore m_links;
    scanning::MachineScanTarget m_scanTarget;
    scanning::StoredPhotoTarget m_photoTarget;
    shell::Screen m_pickFrom = shell::Screen::None;
    bool m_treeSelecting = false; // the tree moves the list, not the other way
};

} // namespace handheld::maintenance
