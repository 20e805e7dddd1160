#pragma once

#include "handheld/maintenance/ReportNotification.h"
#include "handheld/shell/RemoteSaveFrame.h"

#include <QCoreApplication>
#include <QObject>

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

// The actions of the report lists on one report: the take-over of a resolved
// report, the postponement of a pending one and the return of a resolved one
// to postponed. Each asks, tests the connection and the desktop's lock,
// writes the report (and a postponement's photo) in one remote transaction
// with its journal line, says the outcome, and notifies only after the
// commit. The service refuses a report outside the user's machines.
class ReportActions : public QObject
{
    Q_OBJECT

public:
    // A resolution type of the postponement: code and the entry's text.
    struct ResolutionType
    {
        QString code;
        QString text;
    };
    // The postponement panel's labels the check found missing.
    struct Missing
    {
        bool typRes = false;
        bool note = false;

        bool any() const { return typRes || note; }
    };

    ReportActions(remote::RemoteDatabase &database, core::Prompt &prompt, const core::Clock &clock,
                  const shell::HandheldInstallations &installations, QObject *parent = nullptr);

    // btnOKprevzitClick: IDS_604, then the take-over; true when taken over.
    bool takeOver(int porHlas, const QString &note, const shell::HandheldUser &user);
    // Button6Click: the entries checked (IDS_315, see missing()), IDS_588,
    // then the postponement; photo: a picture file, empty for none.
    bool postpone(int porHlas, const std::optional<ResolutionType> &type, const QString &note,
                  const QString &photo, const shell::HandheldUser &user);
    const Missing &missing() const { return m_missing; }
    // btnOKzpetOdsunutoClick: IDS_991 + IDS_992, then the return.
    bool returnToPostponed(int porHlas, const QString &note, const shell::HandheldUser &user);

private:
    // The success message, then the event's mails.
    void succeeded(int porHlas, const QString &text, ReportNotification::Event *event,
                   const shell::HandheldUser &user);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    const shell::HandheldInstallations &m_installations;
    shell::RemoteSaveFrame m_frame;
    Missing m_missing;
};

} // namespace handheld::maintenance
