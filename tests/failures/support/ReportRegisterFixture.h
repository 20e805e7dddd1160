#pragma once

#include "NotifyFixture.h"
#include "ScreenFixture.h"

#include "core/services/CurlHttpClient.h"
#include "core/services/CurlSmtpSender.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace app {
class DataLayer;
}
namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace reporting {
class ReportingServices;
}
namespace failures {
class TfrmHlaseni;
}

namespace failuretest {

// A date and time as the program writes them into a report's journal.
QString when(const QDateTime &moment);

// The subject of a stored mail, decoded.
QString mailSubject(const QString &mail);

// The program's notification channels on the real mail and web clients, as
// the composition root makes them; the grid pictures under `folder`.
struct RealChannels
{
    void create(app::DataLayer &data, core::AppContext &context,
                reporting::ReportingServices *prints, const QString &folder);

    core::services::CurlSmtpSender smtp;
    core::services::CurlHttpClient http;
    notifytest::RecordingDesktop desktop;
};

// The failure reports' data: a database with the machine "P-7" (Pila), the
// report type "INFO" and the logged user MASTER (Jan Mistr). Program: the
// program's data (apptest::ProgramTest) or with its screens (apptest::ScreenTest).
template<class Program>
class ReportData : public Program
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A report of MASTER's on P-7: reportDefaults, then the test's own values.
    void report(int number, const QVariantMap &more = {});
    core::data::TableDataset &reports();
    QVariant stored(const QString &field, int number = 1);

    // The mail of P-7's reports through the test run's SMTP server: its
    // certificate trusted, Eparam on it with its login (attach: the report's
    // PDF goes with the mail), the report type "MAIL" that mails and the
    // recipient, a new address of the name, on a rule of each event. Answers
    // the address.
    QString mailReports(const testsupport::SmtpServer &server, bool attach,
                        const QStringList &events, const QString &name);

    // An open "INFO" report of 10 March 2025, 6:00, unless a fixture says otherwise.
    QVariantMap reportDefaults;
    RealChannels channels;
};

// The failure-report register as a user meets it: opened from "Hlášení" over
// the reports' data; the notification channels go to the real mail and web
// servers the test run started.
class ReportRegisterTest : public ReportData<apptest::ScreenTest>
{
protected:
    failures::TfrmHlaseni *openRegister(int current = 1);
    // The register opened, closed by the user and opened again, as every
    // opening but a session's first meets it: its list under the default
    // filter.
    failures::TfrmHlaseni *openedAgain(int current = 1);
    void createChannels();
};

// The failure reports' data without a window, for the logic of the reports.
class ReportLogicTest : public ReportData<apptest::ProgramTest>
{
protected:
    // The notification channels without the print services (no report goes
    // as an attachment).
    void createChannels();
};

} // namespace failuretest
