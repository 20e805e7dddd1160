#pragma once

#include "handheld/maintenance/entry/EntryDispatch.h"
#include "handheld/maintenance/entry/EntrySaveCalls.h"
#include "handheld/maintenance/entry/RepairEntry.h"
#include "handheld/maintenance/MediaVoiceRecorder.h"
#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/maintenance/forms/AttachmentPhotoTarget.h"
#include "handheld/shell/NavigationState.h"
#include "handheld/scanning/MachineFieldScanTarget.h"
#include "handheld/scanning/MaterialScanTarget.h"
#include "handheld/shell/RemoteSaveFrame.h"

#include "core/app/Clock.h"

#include <QElapsedTimer>
#include <QObject>

class QLabel;
class QStackedWidget;

namespace core {
class Prompt;
}
namespace handheld::shell {
class PocketaShell;
class SoundOutput;
} // namespace handheld::shell
namespace handheld::scanning {
class PhotoHandler;
class ScanDispatcher;
} // namespace handheld::scanning
namespace handheld::stock {
class StockScreens;
}

namespace handheld::maintenance {

class MachineScreen;
class OpravaPage;
class PlanScreen;
class ReportScreen;
class StrojeOprPage;
struct ReportMachine;

// The repair and prevention entry on the handheld's form: the OPRAVA /
// PREVENCE tile, OPRAVA of the machine list and of the pending reports,
// ZAPSAT ÚDRŽBU of the plan; the machine, report, plan and material picks,
// and ULOŽIT through the checks to the saves registered.
class RepairScreen : public QObject,
                     private scanning::MachineField,
                     private scanning::MaterialEntry,
                     private scanning::ScanTarget
{
    Q_OBJECT

public:
    RepairScreen(shell::PocketaShell &shell, core::Prompt &prompt, shell::SoundOutput &sound,
                 QStackedWidget &pages, QLabel &wait, MachineScreen &machines,
                 ReportScreen &reports, PlanScreen &plan, stock::StockScreens &stock,
                 scanning::ScanLookup &lookup, QObject *parent = nullptr);
    ~RepairScreen() override;

    // The scans of the entry (its machine, a material, a task to begin) and
    // the camera's photos while it is on show.
    void registerTargets(scanning::ScanDispatcher &dispatcher, scanning::PhotoHandler &photos);

    ReportAttachments &attachments() { return m_attachments; }
    // A machine without a microphone records with the tests' own recorder.
    void setRecorder(VoiceRecorder &recorder) { m_attachments.setRecorder(recorder); }
    // btnFotoOprClick (and the form's photo button): with a place free, the camera.
    void takePhoto();

    OpravaPage *page() const { return m_page; }
    StrojeOprPage *kindsPage() const { return m_kinds; }
    QWidget *pageFor(shell::Screen screen) const;
    RepairEntry &entry() { return m_entry; }
    EntryDispatch &dispatch() { return m_dispatch; }

    void loggedIn();
    // The warning the end and the logout give while an entry is in hand
    // (its machine chosen and not saved): it is lost with them. Empty without one.
    QString lostEntryWarning() const;
    // OpravaMenuBtnClick, only while connected.
    void openFromMenu();
    // btnOpravaClick of the machine list.
    void openFromMachines(const ReportMachine &machine);
    // btnVyriditClick of the pending list.
    void resolveReport();
    // btnVyberPlanClick: the plan's current row into the entry.
    void writePlanItem(bool picking);
    // btnZapsatVicedenniClick: the open multi-day record into the entry.
    void continueMultiDay();
    // The plan was left without a choice.
    void resetRepair();
    // After every change of screen: the pending list's VYBRAT only while
    // the entry asks for a report.
    void navigated(const shell::NavigationState &navigation);
    // btnUlozOpravuClick.
    void btnUlozOpravuClick();

    // The signature pad of the form ("Podpis" shows and hides it): its
    // points, its picture and its clearing.
    struct Signature
    {
        QWidget *pad = nullptr;
        std::function<int()> points;
        std::function<QImage()> picture;
        std::function<void()> clear;
    };
    void setSignature(Signature signature);

Q_SIGNALS:
    void screenChanged();
    // A save committed and the entry was cleared: back to the menu.
    void saved();
    // The camera program for the chosen photo place.
    void cameraRequested();
    // The tile's caption: firebrick with a machine entered, black when cleared (ARGB).
    void tileCaptionChanged(quint32 argb);

private:
    // The constructor's connections: the screens that open the entry; the
    // machine, report and repair or prevention choice; times, workers and
    // downtime; material, tasks and the buttons; the task grid's layout and
    // the signer kept in the device's settings.
    void wireCallers(MachineScreen &machines, ReportScreen &reports, PlanScreen &plan,
                     stock::StockScreens &stock);
    void wireMode();
    void wireTimes();
    void wireMaterialAndTasks();
    void wireSettings();
    // A scanned machine, material or task code.
    void enterMachine(const scanning::ScanLookup::Machine &machine) override;
    void enterMaterial(const scanning::ScanLookup::Material &material) override;
    void receive(const QString &code, const QString &rest, Path path) override;
    bool prepare();
    void follow(RepairEntry::Next next);
    void showEntry();
    void showOnly(shell::Screen screen);
    void machinePicked(const ReportMachine &machine, shell::Screen to);
    void pickReport();
    void reportPicked();
    void materialPicked(const QString &kodMat);
    void removeMaterial();
    void clearAsked();
    void closeDowntime();
    void startTask(int row);
    // GridUkonyUdrzbyNewCellClick: the photo of a task that has one.
    void taskCellClicked(int row, int column);
    // The task register's picture of the code, null without one.
    QImage taskPhoto(const QString &kodUkon);
    void endTask();
    void read();
    // The confirmed entry to its save, or to the store choice of its issue.
    void dispatchConfirmed();
    // The issue's store chosen: the save under the wait panel.
    void issueStoreChosen(const QString &sklad, const QString &druhPohybu);
    void afterSave(bool saved);
    // Podpis shown: the signers listed where a signature names its signer;
    // hidden with nothing signed: the signer taken away.
    void signatureToggled(bool shown);
    // The plan's machine into the entry (closing a pick); false with its
    // message when he has no such machine.
    bool enterPlanMachine(const QString &evidCislo);
    // btnVoiceUdrClick and btnClearVoiceUdrClick on the entry's note.
    void pressVoice();
    void clearVoice();
    // SmazFotoUdrzby, SmazHlasUdrzby, SmazVideoUdrzby on the entry's note.
    void clearAttachments();
    // VymazZapisOpravy on the screen: the entry, the pad, the marks.
    void clearEntry();
    bool remote(const std::function<void()> &call);
    // The machine's row in his machine list (read when closed), -1; throws RemoteError.
    int locateMachine(const QString &evidCislo);

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QLabel &m_wait;
    MachineScreen &m_machines;
    ReportScreen &m_reports;
    PlanScreen &m_plan;
    stock::StockScreens &m_stock;
    core::SystemClock m_clock;
    MediaVoiceRecorder m_recorder;
    ReportAttachments m_attachments;
    AttachmentPhotoTarget m_photos;
    RepairEntry m_entry;
    shell::RemoteSaveFrame m_frame;
    EntrySaveCalls m_saves;
    EntryDispatch m_dispatch;
    scanning::MachineFieldScanTarget m_machineTarget;
    scanning::MaterialScanTarget m_materialTarget;
    Signature m_signature;
    QElapsedTimer m_taskClock;
    int m_timedTask = -1;
    QString m_waitText;
    OpravaPage *m_page;
    StrojeOprPage *m_kinds;
};

} // namespace handheld::maintenance
