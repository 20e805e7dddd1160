#pragma once

#include "handheld/maintenance/NewReport.h"
#include "handheld/shell/RemoteSaveFrame.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::shell {
struct HandheldInstallations;
struct HandheldUser;
} // namespace handheld::shell

namespace handheld::maintenance {

// "ULOŽIT" of the new-report screen: the entry checks, the question, then the
// report with its documents, blobs, EWO row and the machine's flags in one
// remote transaction, and after the commit the report's notification mails.
class FailureReportSave : public QObject
{
    Q_OBJECT

public:
    // The labels the checks found missing; the screen turns them red.
    struct Missing
    {
        bool evidCislo = false; // LabelEvidCislo and LabelNazev
        bool typHlas = false;   // LabelTypHlas
        bool popis = false;     // LabelPopis

        bool any() const { return evidCislo || typHlas || popis; }
    };

    enum class Start {
        Refused,  // a check failed (its message shown; see missing())
        Declined, // No to the question: in operator mode the screen goes back to the menu
        NotRun,   // not connected, or the desktop's lock is set (its message shown)
        Queued,   // the wait panel is shown and the write runs from the event loop
    };

    struct Result
    {
        bool saved = false;
        int porHlas = 0;  // the number the server gave the report
        QString failure;  // the message shown when not saved
    };

    FailureReportSave(remote::RemoteDatabase &database, core::Prompt &prompt,
                      const core::Clock &clock, const shell::HandheldInstallations &installations,
                      QObject *parent = nullptr);

    // btnUlozHlasClick. `recording`: a voice note of the screen is still being
    // recorded. On Queued, finished() follows once the write is done.
    Start start(const NewReport &report, const shell::HandheldUser &user, bool recording);
    const Missing &missing() const { return m_missing; }

    // ZapisHlaseni, run at once (the body start() queues): one transaction;
    // on success the success message, then the notification mails.
    Result write(const NewReport &report, const shell::HandheldUser &user);

    // The steps of the write's transaction, in their order.
    enum Step { Report = 1, Items, Ewo, MachineFlags };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The frame: wait-panel state for the screen.
    shell::RemoteSaveFrame &frame() { return m_frame; }

Q_SIGNALS:
    // After the queued write: on success the screen clears its entries,
    // counts the report on the menu and returns to the menu; otherwise it
    // keeps everything for a second save.
    void finished(const handheld::maintenance::FailureReportSave::Result &result);

private:
    struct Item;
    struct Writing;

    void enter(Step step);
    std::optional<QString> readItems(const NewReport &report, std::vector<Item> &items);
    void insertReport(const NewReport &report, const shell::HandheldUser &user, Writing &w);
    void sendItems(const shell::HandheldUser &user, Writing &w);
    void insertEwo(const NewReport &report, const shell::HandheldUser &user, Writing &w);
    void flagMachine(const ReportMachine &machine, Writing &w);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    const shell::HandheldInstallations &m_installations;
    shell::RemoteSaveFrame m_frame;
    Missing m_missing;
    std::function<void(Step)> m_stepHook;
};

} // namespace handheld::maintenance
