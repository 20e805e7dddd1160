#pragma once

#include <functional>

namespace shell::jobs {

// The work other areas do when a timer calls: each owner sets its entry when
// it is built. An unset entry is a job that is skipped, never done by a
// stand-in. A job may throw; the timer logs it and goes on.
struct JobOwners
{
    // The nightly chain, in its order.
    std::function<void()> AutoImportDavkyDG; // diagnostics batch import
    std::function<void()> mtbfImport;        // MTBF available time, automatic run
    std::function<void()> autoPlanning;      // total planning in automatic mode
    std::function<void()> belowMinimumMail;  // materials below their minimum, mailed
    // The other timed jobs.
    std::function<void()> PustInv;       // automatic stock-taking
    std::function<void()> HlasDenniTest; // daily mail of open reports and the plan
    std::function<void()> HlasExp;       // export of the failure reports
    std::function<void()> HlasPellar;    // alarm import
    std::function<void()> RavellaImport; // spare-parts import
    std::function<void()> Synchronizace; // the customer synchronisation
    // Orders waiting for the user: whether their list shows, and showing it
    // (the approval queue answers false when it holds nothing).
    std::function<bool()> approvalQueueShown;
    std::function<bool()> showApprovalQueue;
    std::function<bool()> ordersToSendShown;
    std::function<void()> showOrdersToSend;
    // The internal mail window.
    std::function<void()> openMail;
    // The notice sound.
    std::function<void()> playSound;
    // The keyboard is in an editor: a reminder that asks would take the typing,
    // so it waits (the tray shows what it can meanwhile).
    std::function<bool()> userTyping;
};

} // namespace shell::jobs
