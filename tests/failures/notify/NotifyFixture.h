#pragma once

#include "DatabaseTest.h"
#include "TestServers.h"

#include "app/DataLayer.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/services/CurlHttpClient.h"
#include "core/services/CurlSmtpSender.h"
#include "core/services/DesktopOpener.h"
#include "failures/notify/ReportNotifications.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PrintState.h"
#include "ui/filters/FilterServices.h"
#include "ui/widgets/ProcessRunner.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

namespace failures::notify {
class ReportNotifications;
}

namespace notifytest {

// The desktop as the tests see it: what was opened or handed to the mail program.
struct RecordingDesktop final : core::services::DesktopOpener, ui::widgets::ProcessRunner
{
    Result openFile(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    int run(const QString &program, const QStringList &arguments) override;

    QStringList openedFiles;
    QList<QUrl> openedUrls;
    QStringList program;
};

// Eparam's columns for the mail through the test run's SMTP server (without
// one, a port nobody listens on) from "Údržba"; its user and password only
// with login.
QVariantMap smtpSettings(const std::optional<testsupport::SmtpServer> &server, bool login);

// The program's data modules and print services on a real database, with the
// notification channels made as the composition root makes them, a logged
// administrator "MASTER" and one failure report of type "POR" on machine
// "L-1"; the servers of scripts/test.sh reached through the settings.
class NotifyTest : public testsupport::DatabaseTest
{
protected:
    // The servers a suite needs; without them its tests are skipped.
    enum Needs { None = 0, Smtp = 1, Http = 2 };
    explicit NotifyTest(int needs = None)
        : m_needs(needs)
    {
    }

    void SetUp() override;
    void TearDown() override;

    // Makes the channels again (after the settings changed).
    void createNotifications();
    failures::notify::ReportNotifications &notify()
    {
        return *failures::notify::notificationsOf(*context);
    }

    // A recipient of a rule (addReportRule).
    void addRecipient(int rule, const QVariantMap &values);
    // The report dataset on the one report, reloaded.
    core::data::TableDataset &report();
    QString popis();
    // Eparam pointed at the SMTP server; user and password only when asked.
    void mailSettings(bool login, const QVariantMap &more = {});

    // A mark of this test: every subject, gateway path and beacon host carries it.
    QString mark;
    QTemporaryDir folder;
    core::FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 30))};
    core::ScriptedPrompt prompt;
    core::Texts texts;
    std::unique_ptr<QSettings> registry;
    std::unique_ptr<core::AppContext> context;
    std::unique_ptr<app::DataLayer> data;
    reporting::PrintState printState;
    reporting::FilterCaptions filterCaptions;
    ui::filters::FilterServices filterServices;
    std::unique_ptr<reporting::ReportingServices> prints;
    core::services::CurlSmtpSender smtp;
    core::services::CurlHttpClient http;
    RecordingDesktop desktop;
    bool noDeliveryLines = false;
    QStringList logged;
    std::optional<testsupport::SmtpServer> smtpTest;
    std::optional<testsupport::HttpServer> httpTest;
    int reportNumber = 0;

private:
    int m_needs;
};

} // namespace notifytest
