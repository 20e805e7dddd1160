#include "NotifyFixture.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/notify/ReportNotifications.h"

#include <QFileInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace notifytest {

// Opens nothing. The path is noted even when the file is missing, and the answer depends only on
// whether it exists, so tests can play through both cases.
core::services::DesktopOpener::Result RecordingDesktop::openFile(const QString &path)
{
    openedFiles << path;
    return QFileInfo::exists(path) ? Result::Opened : Result::FileNotFound;
}

bool RecordingDesktop::openUrl(const QUrl &url)
{
    openedUrls << url;
    return true;
}

int RecordingDesktop::run(const QString &name, const QStringList &arguments)
{
    // Only the latest command is kept, the name first and then its arguments; the 0 reports
    // success to the caller.
    program = QStringList{name} + arguments;
    return 0;
}

void NotifyTest::SetUp()
{
    DatabaseTest::SetUp();
    // A skip in the base class ends only its own SetUp, so it has to be asked for here before the
    // database is touched.
    if (IsSkipped())
        return;
    smtpTest = testsupport::smtpServer();
    httpTest = testsupport::httpServer();
    // A server is required only if the test's class asked for it in m_needs. Otherwise its absence
    // is accepted, and the settings below are written only for a server that is there.
    if ((m_needs & Smtp) && !smtpTest)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    if ((m_needs & Http) && !httpTest)
        GTEST_SKIP() << "VELMARIS_TEST_HTTP not set";
    // A t and 12 hexadecimal digits, for example t3f0c9a1b2d4e. The same mark goes into mail
    // addresses, a host name and a URL path, which keeps tests that share a server apart.
    mark = u"t"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    core::log::VypisLog log;
    for (const QString &name :
         {u"Param"_s,           u"Uis"_s,          u"UisParam"_s,   u"UiStRightFiltry"_s,
          u"Rights"_s,          u"MenuRights"_s,   u"Template"_s,   u"UISFiltr"_s,
          u"Stroje"_s,          u"Hlaseni"_s,      u"TypHlas"_s,    u"CisTypRes"_s,
          u"PovUdajeTypHlas"_s, u"DokumentyHla"_s, u"HlaseniMat"_s, u"Typ1"_s,
          u"NaklStrediska"_s,   u"Pracovnici"_s,   u"RozbTyp2"_s,   u"CisTeam"_s,
          u"MatCis"_s,          u"FiltrPager"_s,   u"SznPager"_s,   u"FiltrDenikDg"_s,
          u"UISposition"_s,     u"UISgroupH"_s,    u"UISgroupR"_s,  u"Mail"_s,
          u"Eparam"_s,          u"Moduly"_s,       u"Typ3"_s,       u"RozbTyp1"_s}) {
        const core::schema::TableDef *def = core::schema::findTable(name);
        // An unknown name ends SetUp here, before the pointer is used.
        ASSERT_NE(def, nullptr) << name.toStdString();
        core::schema::TableDesigner(db(), *def, core::schema::allTables(), log).makeTable();
    }
    db().exec(u"INSERT INTO Param (AdrKod) VALUES ('X')"_s);
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 1},
               {u"JMENOUIS"_s, u"MASTER"_s},
               {u"CELEJMENO"_s, u"Jana Správcová"_s},
               {u"TypUIS"_s, 1}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}, {u"Mail"_s, u"master@example.test"_s}});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 1}, {u"VyriditHlas"_s, true}});
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis hydraulický"_s}, {u"SKP"_s, u"SKP7"_s}});
    insertRow(u"TypHlas"_s,
              {{u"Typ"_s, u"POR"_s},
               {u"Nazev"_s, u"Porucha"_s},
               {u"Mail"_s, true},
               {u"SMS"_s, true},
               {u"Pager"_s, true}});
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"L-1"_s},
               {u"TypHlas"_s, u"POR"_s},
               {u"ZkratkaHlas"_s, u"Únik oleje"_s},
               {u"Umisteni"_s, u"Hala B"_s},
               {u"Kdo"_s, u"MASTER"_s},
               {u"Kdy"_s, QDateTime(QDate(2025, 3, 4), QTime(9, 15))},
               {u"Popis"_s, u"Teče olej."_s}});
    // The database assigns the number, so it is read back; with one report in the table the
    // highest number is that report's.
    reportNumber = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();

    // An INI file in the test's own folder keeps the settings away from those of the machine.
    registry =
        std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    if (smtpTest)
        registry->setValue(u"SMTP/CAFile"_s, smtpTest->certificate);
    registry->setValue(u"Sms/TMobileDomain"_s, QString(mark + u".example.test"_s));
    if (httpTest) {
        registry->setValue(u"Notifications/CAFile"_s, httpTest->certificate);
        registry->setValue(u"Notifications/SmsGatewayUrl"_s,
                           u"https://localhost:%1/%2/send"_s.arg(httpTest->httpsPort).arg(mark));
        registry->setValue(u"Notifications/BeaconHost"_s,
                           u"%1.localhost:%2"_s.arg(mark).arg(httpTest->httpPort));
    }
    // The context is made first with no modules and gets them once the data layer exists. The
    // notifications come last, as they need both.
    context = std::make_unique<core::AppContext>(core::AppContext{
        db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    data = std::make_unique<app::DataLayer>(
        core::data::DataContext{
            db(), prompt, core::data::DatasetFilter::compiler(db().dialect(), clock),
            core::schema::findTable, &clock, nullptr, nullptr, &texts, registry.get()},
        nullptr);
    context->modules = &data->modules;
    context->services.set<ui::filters::FilterServices>(&filterServices);
    // The user is logged in before anything that works for a user is created. Code 1 is MASTER,
    // the author of the report.
    data->modules.get<core::modules::TDM>().copyLoggedUser(1);
    prints = std::make_unique<reporting::ReportingServices>(
        data->modules.get<core::modules::TDM>(), printState, filterCaptions, clock, nullptr);
    context->services.set<reporting::ReportingServices>(prints.get());
    createNotifications();
}

void NotifyTest::createNotifications()
{
    // Called again by tests that have changed the registry. One desktop recorder fills both
    // places, so its lists collect the calls of either role. The functions at the end read the
    // fixture's members when called, so a later change of noDeliveryLines takes effect at once.
    data->createNotifications(*context,
                              {smtp,
                               http,
                               desktop,
                               desktop,
                               {},
                               {},
                               [this]() -> QString { return folder.path() + u"/Gridy/"_s; },
                               [this] { return noDeliveryLines; },
                               [this](const QString &line) { logged << line; }});
}

void NotifyTest::TearDown()
{
    // After a skip there may be no context. Otherwise the services are taken out of it first, so
    // that it never points to a destroyed object.
    if (context) {
        context->services.set<reporting::ReportingServices>(nullptr);
        context->services.set<failures::notify::ReportNotifications>(nullptr);
    }
    // The reporting services were built on the TDM module inside the data layer, so they go before
    // it.
    prints.reset();
    if (context)
        context->modules = nullptr;
    data.reset();
    DatabaseTest::TearDown();
}

void NotifyTest::addRecipient(int rule, const QVariantMap &values)
{
    // The caller's values are copied and bound to the rule. A recipient is active unless the
    // caller sets JeAkt itself.
    QVariantMap row = values;
    row.insert(u"PorFP"_s, rule);
    if (!row.contains(u"JeAkt"_s))
        row.insert(u"JeAkt"_s, true);
    insertRow(u"SznPager"_s, row);
}

core::data::TableDataset &NotifyTest::report()
{
    // Tests change reports by SQL, past this data set, so an open one is refreshed before the
    // report is located. Call it again after such a change and before sending. The returned data
    // set belongs to the module.
    auto &reports = data->modules.get<core::modules::TDMdiag>().fftHlaseniAll;
    if (reports.isActive())
        reports.refresh();
    else
        reports.open();
    reports.locate(u"PorHlas"_s, {reportNumber});
    return reports;
}

QString NotifyTest::popis()
{
    // Asks the table and not the data set, so it shows what was really stored.
    return db().scalar(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s, {reportNumber}).toString();
}

QVariantMap smtpSettings(const std::optional<testsupport::SmtpServer> &server, bool login)
{
    // Without a server the port falls back to 1 and the login is left out even if asked for, so
    // the settings can be built in either case.
    QVariantMap values{{u"SMTPtype"_s, 2},
                       {u"SMTPhost"_s, u"localhost"_s},
                       {u"SMTPport"_s, server ? server->port : 1},
                       {u"SMTPmail"_s, u"udrzba@example.test"_s},
                       {u"SMTPname"_s, u"Údržba"_s},
                       {u"SMTPaddAtach"_s, true}};
    if (login && server) {
        values.insert(u"SMTPuserID"_s, server->user);
        values.insert(u"SMTPpassword"_s, server->password);
    }
    return values;
}

void NotifyTest::mailSettings(bool login, const QVariantMap &more)
{
    // The old row goes first, so the table holds one set of settings however often a test calls
    // this.
    db().exec(u"DELETE FROM Eparam"_s);
    QVariantMap values = smtpSettings(smtpTest, login);
    // Inserting under an existing key replaces its value: SMTPport 1 from the caller takes the
    // place of the server's port, and keys not named keep their defaults.
    for (auto it = more.begin(); it != more.end(); ++it)
        values.insert(it.key(), it.value());
    insertRow(u"Eparam"_s, values);
}

} // namespace notifytest
