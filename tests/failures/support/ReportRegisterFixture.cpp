/*
 * Seeds the database the failure-report tests start from and opens the report register on it. The
 * template's SetUp runs the base fixture first and then adds its rows; report() writes reports
 * from shared defaults, and reports() and stored() read them back through the dataset or by plain
 * SQL. The screen fixture drives the register through the menu, the logic fixture has no register
 * helpers, and both pass their channels through RealChannels::create, with or without print
 * services. TearDown withdraws the registered services before the base fixture goes.
 */
#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TfrmHlaseni.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QLocale>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace failuretest {

QString when(const QDateTime &moment)
{
    // As the desktop and the server write a moment into a journal.
    return moment.toString(u"dd.MM.yyyy hh:mm:ss"_s);
}

template<class Program>
void ReportData<Program>::SetUp()
{
    Program::SetUp();
    // A skip or fatal failure leaves just the base's SetUp, so it has to be asked for here before
    // the database is touched.
    if (this->IsSkipped() || this->HasFatalFailure())
        return;
    // The UPDATE of AdrKod has no WHERE and would change nothing in an empty Param, so one row
    // must exist first.
    if (this->count(u"Param"_s) == 0)
        this->db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    this->db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"T1"_s});
    this->db().exec(u"UPDATE Uis SET CELEJMENO = ? WHERE KODUIS = 1"_s, {u"Jan Mistr"_s});
    this->template module<core::modules::TDM>().copyLoggedUser(1);
    this->insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P-7"_s}, {u"Nazev"_s, u"Pila"_s}});
    this->insertRow(u"TypHlas"_s, {{u"Typ"_s, u"INFO"_s}, {u"Nazev"_s, u"Informace"_s}});
    reportDefaults = {{u"EvidCislo"_s, u"P-7"_s},
                      {u"Kdo"_s, u"MASTER"_s},
                      {u"Kdy"_s, QDateTime(QDate(2025, 3, 10), QTime(6, 0))},
                      {u"TypHlas"_s, u"INFO"_s},
                      {u"Popis"_s, u"Pila stojí\r\n"_s},
                      {u"Vyrizeno"_s, false},
                      {u"Odsunuto"_s, false},
                      {u"Prevzato"_s, false}};
}

template<class Program>
void ReportData<Program>::report(int number, const QVariantMap &more)
{
    // Later inserts replace earlier keys: the defaults, then the number, then the test's values,
    // so report(3, {{"Vyrizeno", true}}) gives a resolved report 3 on P-7.
    QVariantMap row = reportDefaults;
    row.insert(u"PorHlas"_s, number);
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    this->insertRow(u"Hlaseni"_s, row);
}

template<class Program>
core::data::TableDataset &ReportData<Program>::reports()
{
    return this->template module<core::modules::TDMdiag>().fftHlaseniAll;
}

template<class Program>
QVariant ReportData<Program>::stored(const QString &field, int number)
{
    // The field name is joined into the SQL and must be a plain column name; the number is bound.
    return this->db().scalar(u"SELECT "_s + field + u" FROM Hlaseni WHERE PorHlas = ?"_s, {number});
}

template<class Program>
void ReportData<Program>::TearDown()
{
    // The context can be null when SetUp ended early.
    if (this->context) {
        this->context->services.template set<failures::notify::ReportNotifications>(nullptr);
        this->context->services.template set<reporting::ReportingServices>(nullptr);
    }
    Program::TearDown();
}

template<class Program>
QString ReportData<Program>::mailReports(const testsupport::SmtpServer &server, bool attach,
                                         const QStringList &events, const QString &name)
{
    // A fresh address: the server's store outlives the test.
    const QString recipient =
        name + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(12) + u"@example.test"_s;
    this->registry->setValue(u"SMTP/CAFile"_s, server.certificate);
    QVariantMap settings = notifytest::smtpSettings(server, true);
    settings.insert(u"SMTPaddAtach"_s, attach);
    this->insertRow(u"Eparam"_s, settings);
    this->insertRow(u"TypHlas"_s,
                    {{u"Typ"_s, u"MAIL"_s}, {u"Nazev"_s, u"Oznámit"_s}, {u"Mail"_s, true}});
    // Each event gets its own rule, whose number ties the recipient's SznPager row to it; an empty
    // list mails to nobody.
    for (const QString &event : events)
        this->insertRow(u"SznPager"_s,
                        {{u"PorFP"_s, this->addReportRule(event, u"EvidCislo = 'P-7'"_s)},
                         {u"JeAkt"_s, true},
                         {u"CisPager"_s, u"01"_s},
                         {u"Adresa"_s, recipient}});
    return recipient;
}

// The member definitions stand in this source file, so a fixture over another Program type needs
// its own line here to link.
template class ReportData<apptest::ProgramTest>;
template class ReportData<apptest::ScreenTest>;

failures::TfrmHlaseni *ReportRegisterTest::openRegister(int current)
{
    QAction *item = window->menuAction(u"Hlen1"_s);
    EXPECT_TRUE(item && item->isEnabled());
    if (!item)
        return nullptr;
    item->trigger();
    auto *r =
        qobject_cast<failures::TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    if (r) {
        // Rows the test inserted by SQL show up after this refresh; locate would otherwise search
        // the rows loaded earlier.
        reports().refresh();
        EXPECT_TRUE(reports().locate(u"PorHlas"_s, {current}));
        r->DBEdit14Change();
    }
    return r;
}

failures::TfrmHlaseni *ReportRegisterTest::openedAgain(int current)
{
    failures::TfrmHlaseni *r = openRegister();
    if (!r)
        return nullptr;
    r->close();
    r = openRegister(current);
    EXPECT_TRUE(r && r->listFiltered());
    return r;
}

void RealChannels::create(app::DataLayer &data, core::AppContext &context,
                          reporting::ReportingServices *prints, const QString &folder)
{
    // A null pointer registers no print services, which is how the logic fixture asks for mails
    // without attachments.
    context.services.set<reporting::ReportingServices>(prints);
    data.createNotifications(context,
                             {smtp,
                              http,
                              desktop,
                              desktop,
                              {},
                              {},
                              [folder]() -> QString { return folder + u"/Gridy/"_s; },
                              [] { return false; },
                              [](const QString &) {}});
}

void ReportRegisterTest::createChannels()
{
    channels.create(*data, *context, prints.get(), folder.path());
}

QString mailSubject(const QString &mail)
{
    // Takes the text between the first encoded-word prefix and the next "?=": "Subject:
    // =?UTF-8?B?SGk=?=" leaves "SGk=", which decodes to "Hi". Without that prefix the result is
    // empty.
    const QString encoded = mail.section(u"Subject: =?UTF-8?B?"_s, 1).section(u"?="_s, 0, 0);
    return QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
}

void ReportLogicTest::createChannels()
{
    channels.create(*data, *context, nullptr, folder.path());
}

} // namespace failuretest
