#pragma once

#include "handheld/maintenance/FailureReportSave.h"
#include "handheld/maintenance/MediaVoiceRecorder.h"
#include "handheld/maintenance/NewReportEntry.h"
#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/maintenance/ReportLists.h"
#include "handheld/maintenance/forms/AttachmentPhotoTarget.h"
#include "handheld/scanning/MachineFieldScanTarget.h"
#include "handheld/scanning/NamedScanTarget.h"
#include "handheld/scanning/PhotoHandler.h"

#include "core/app/Clock.h"

#include <QObject>

class QLabel;
class QStackedWidget;

namespace core {
class Prompt;
}
namespace handheld::scanning {
class ScanDispatcher;
}
namespace handheld::shell {
class PocketaShell;
class SoundOutput;
} // namespace handheld::shell

namespace handheld::maintenance {

class NewHlasPage;

// The new failure report on the handheld's form: the page with its entry,
// photos and voice note, opened from the menu tile or by an operator's
// request, its scans and camera photos, and the save behind "ULOŽIT".
class NewReportScreen : public QObject
{
    Q_OBJECT

public:
    NewReportScreen(shell::PocketaShell &shell, core::Prompt &prompt, shell::SoundOutput &sound,
                    scanning::ScanLookup &lookup, QStackedWidget &pages, QLabel &wait,
                    QObject *parent = nullptr);
    ~NewReportScreen() override;

    NewHlasPage *page() const { return m_page; }
    NewReportEntry &entry() { return m_entry; }
    ReportAttachments &attachments() { return m_attachments; }
    // A machine without a microphone records with the tests' own recorder.
    void setRecorder(VoiceRecorder &recorder) { m_attachments.setRecorder(recorder); }

    // The scans "TabNewHlas_1" and "TabNewHlas_2" and the camera's photos
    // while the screen is on show.
    void registerTargets(scanning::ScanDispatcher &dispatcher, scanning::PhotoHandler &photos);

    // NewHlasMenuBtnClick: nothing without a connection.
    void open();
    // btnNewHlasClick, "NOVÉ HLÁŠENÍ" under the machine list: the report of
    // the list's machine; the back key returns to the list (vZeStroju).
    void openFromMachines(const ReportMachine &machine);
    // GridKarsitCellClick: the operator's request for the machine tapped.
    void operatorRequest(const ReportMachine &machine, const QString &typ, const QString &popis);
    // btnUlozHlasClick.
    void save();
    // btnFotoClick (and the form's photo button): with a place free, the camera.
    void takePhoto();

Q_SIGNALS:
    // The navigation changed: the form shows the active screen.
    void screenChanged();
    // The menu tile's caption colour (ARGB).
    void tileCaptionChanged(quint32 argb);
    // After a successful save: the way home to the menu.
    void homeRequested();
    // The camera program for the chosen photo place.
    void cameraRequested();

private:
    // The screen's sides of the scan and photo targets.
    class Machines final : public scanning::MachineField
    {
    public:
        explicit Machines(NewReportScreen &screen)
            : m_screen(screen)
        {
        }
        void enterMachine(const scanning::ScanLookup::Machine &machine) override;

    private:
        NewReportScreen &m_screen;
    };
    class Types final : public scanning::NamedChoice
    {
    public:
        explicit Types(NewReportScreen &screen)
            : m_screen(screen)
        {
        }
        void choose(const scanning::ScanLookup::Named &type) override;

    private:
        NewReportScreen &m_screen;
    };

    bool prepare();
    void saved(const FailureReportSave::Result &result);
    void showWait(bool shown, const QString &text);
    void entryChanged();

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QStackedWidget &m_pages;
    QLabel &m_wait;
    QString m_waitText;
    core::SystemClock m_clock;
    MediaVoiceRecorder m_recorder;
    ReportLists m_lists;
    ReportAttachments m_attachments;
    NewReportEntry m_entry;
    FailureReportSave m_save;
    NewHlasPage *m_page;
    Machines m_machines;
    Types m_types;
    AttachmentPhotoTarget m_photos;
    scanning::MachineFieldScanTarget m_machineTarget;
    scanning::NamedScanTarget m_typeTarget;
    bool m_operatorMode = false;
};

} // namespace handheld::maintenance
