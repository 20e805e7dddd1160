#include "ReportRegisterFixture.h"
#include "TestServers.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "ui/forms/ScreenServices.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/forms/ResolvePanel.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/TeamHours.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimeEdit>
#include <QUuid>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using Outcome = failures::resolve::Outcome;

namespace {

using failuretest::when;

// A failure report resolved and postponed as a user does it: the register
// opened from "Hlášení", "Vyřídit" pressed, the panel filled, "Uložit".
class ResolveTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET VyriditHlas = ? WHERE TYPUIS = 1"_s, {true});
        // Two hours before the clock: the reaction and resolution times count from it.
        reportDefaults.insert(u"Kdy"_s, QDateTime(QDate(2025, 1, 3), QTime(6, 0)));
    }

    // "Vyřídit", the outcome and the note chosen, "Uložit" confirmed.
    void resolve(TfrmHlaseni &r, Outcome outcome, const QString &note = {})
    {
        r.findChild<QPushButton *>(u"btnVyridit"_s)->click();
        ASSERT_TRUE(r.resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
        r.resolvePanel().setOutcome(outcome);
        r.resolvePanel().Memo2()->setPlainText(note);
        save(r);
    }
    void save(TfrmHlaseni &r)
    {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        r.findChild<QPushButton *>(u"LMDButton4"_s)->click();
    }
    QString stamp(const QDateTime &at, const QString &word)
    {
        return u"------------------- "_s + when(at) + u", MASTER(Jan Mistr)  ["_s + word
            + u"] -------------------"_s;
    }
};

TEST_P(ResolveTest, PostponingTwiceKeepsTheFirstReactionAndResolvingCountsFromTheReport)
{
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const QDateTime first = clock.now();
    resolve(*r, Outcome::Postponed, u"Čeká na díl"_s);
    ASSERT_FALSE(r->resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first);
    EXPECT_DOUBLE_EQ(stored(u"DobaStart"_s).toDouble(), 2.0);
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet2"_s);

    clock.advance(3600);
    const QDateTime second = clock.now();
    resolve(*r, Outcome::Postponed);
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first) << "the first reaction stays";
    EXPECT_DOUBLE_EQ(stored(u"DobaStart"_s).toDouble(), 2.0);
    EXPECT_EQ(stored(u"KdyVyr"_s).toDateTime(), second);
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s) << "an empty note keeps it";

    clock.advance(3 * 3600);
    const QDateTime third = clock.now();
    resolve(*r, Outcome::Resolved, u"Vyměněn řemen"_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), u"MASTER"_s);
    EXPECT_DOUBLE_EQ(stored(u"ReDoba"_s).toDouble(), 6.0) << "hours from Kdy";
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first);
    const QString expected = u"Pila stojí\r\n"_s + stamp(first, u"Odsunuto"_s)
        + u"\r\nČeká na díl\r\n\r\n"_s + stamp(second, u"Odsunuto"_s) + u"\r\n\r\n"_s
        + stamp(third, u"Vyřízeno"_s) + u"\r\nVyměněn řemen\r\n\r\n"_s;
    EXPECT_EQ(stored(u"Popis"_s).toString(), expected);
    EXPECT_FALSE(r->findChild<QPushButton *>(u"btnVyridit"_s)->isEnabled());
    r->close();
}

// The save itself, without the register: a postponement, then the
// resolution, each with its reaction time, its author and its journal block.
TEST_P(ResolveTest, TheSaveStoresAPostponementAndTheResolutionWithoutTheRegister)
{
    report(1);
    core::data::TableDataset &r = reports();
    r.isActive() ? r.refresh() : r.open();
    ASSERT_TRUE(r.locate(u"PorHlas"_s, {1}));
    const auto store = [&](Outcome outcome, const QString &note) {
        failures::entry::ResolveChanges changes;
        changes.opened(r);
        failures::resolve::ResolutionSave save(
            *context, failures::resolve::ResolveInstallations::read(*registry));
        save.store(outcome, note, changes);
        EXPECT_EQ(save.reportNumber(), 1);
    };
    const QDateTime first = clock.now();
    store(Outcome::Postponed, u"Čeká na díl"_s);
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first);
    EXPECT_DOUBLE_EQ(stored(u"DobaStart"_s).toDouble(), 2.0);
    EXPECT_EQ(stored(u"PoznVyr"_s).toString(), u"Čeká na díl"_s);

    clock.advance(4 * 3600);
    const QDateTime second = clock.now();
    store(Outcome::Resolved, u"Vyměněn řemen"_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), u"MASTER"_s);
    EXPECT_DOUBLE_EQ(stored(u"ReDoba"_s).toDouble(), 6.0) << "hours from Kdy";
    EXPECT_EQ(stored(u"Dat1Reakce"_s).toDateTime(), first) << "the first reaction stays";
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n"_s + stamp(first, u"Odsunuto"_s) + u"\r\nČeká na díl\r\n\r\n"_s
                  + stamp(second, u"Vyřízeno"_s) + u"\r\nVyměněn řemen\r\n\r\n"_s);
}

TEST_P(ResolveTest, ChecksRefuseInTheirOrderWriteNothingAndRunAgainFromTheFirst)
{
    registry->setValue(u"FailureResolve/ResponsibleRequired"_s, u"T1"_s);
    registry->setValue(u"FailureResolve/RepairEndRequired"_s, u"T1"_s);
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    report(1,
           {{u"RozbTyp1"_s, u"A"_s},
            {u"RozbTyp2"_s, u"B"_s},
            {u"VyresitDo"_s, QDateTime(QDate(2025, 1, 9), QTime(8, 0))},
            {u"TypRes"_s, u"3170"_s}});
    // Read again: the installation settings are read when the register is made.
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    failures::ResolvePanel &panel = r->resolvePanel();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    ASSERT_TRUE(panel.isOpen());
    const QString before = stored(u"Popis"_s).toString();

    struct Case
    {
        const char *what;
        Outcome outcome;
        QVariantMap set;
        QString message; // empty: the editor marked without a message
    };
    const Case cases[] = {
        {"responsible person, shown on no editor of the panel",
         Outcome::Resolved,
         {},
         u"Není vyplněna zodpovědná osoba stroje!"_s},
        {"repair end", Outcome::Resolved, {{u"ZodOsobaStroj"_s, 12}}, {}},
        {"3170 only resolves",
         Outcome::Postponed,
         {{u"OdhadKonecOpravy"_s, QDateTime(QDate(2025, 1, 8), QTime(8, 0))}},
         u"Při Typu řešení 3170 musíte hlášení dát do stavu Vyřízeno!"_s},
        {"3170 needs analysis 3", Outcome::Resolved, {}, u"Není vyplněný Rozb.typ3!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (auto it = c.set.begin(); it != c.set.end(); ++it)
            reports()[it.key()].setValue(it.value());
        panel.setOutcome(c.outcome);
        prompt.clear();
        r->findChild<QPushButton *>(u"LMDButton4"_s)->click();
        EXPECT_TRUE(panel.isOpen());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(panel.marks().mark(u"OdhadKonecOpravy"_s),
                      failures::entry::ReportEntryMarks::Mark::Missing);
        } else {
            EXPECT_EQ(prompt.texts(), QStringList{c.message});
        }
        EXPECT_EQ(stored(u"Popis"_s).toString(), before);
        EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
        EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    }
    reports()[u"RozbTyp3"_s].setValue(u"C"_s);
    panel.setOutcome(Outcome::Resolved);
    save(*r);
    EXPECT_FALSE(panel.isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    r->close();
}

class OrderTest : public ResolveTest
{
protected:
    void SetUp() override
    {
        ResolveTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, onOrder] : {std::pair{u"M1"_s, 10.0}, std::pair{u"M2"_s, 5.0}})
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code}, {u"NazevMat"_s, code}, {u"ObjMnoz"_s, onOrder}});
        report(1);
        report(2);
        // Report 1: an open order, one row over-received; report 2: a finished one.
        order(1, 1, false, {{u"M1"_s, 4.0, 1.0}, {u"M2"_s, 2.0, 3.0}});
        order(2, 2, true, {{u"M1"_s, 5.0, 0.0}});
    }
    struct Line
    {
        QString material;
        double quantity;
        double received;
    };
    void order(int cisObj, int porHlas, bool finished, const std::vector<Line> &rows)
    {
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, cisObj},
                   {u"Partner"_s, 1},
                   {u"PorHlas"_s, porHlas},
                   {u"JeKon"_s, finished}});
        int por = 0;
        for (const Line &line : rows)
            insertRow(u"ObjR"_s,
                      {{u"CisObj"_s, cisObj},
                       {u"Por"_s, ++por},
                       {u"KodMat"_s, line.material},
                       {u"Mnozstvi"_s, line.quantity},
                       {u"MnozPrij"_s, line.received},
                       {u"JeKon"_s, finished}});
    }
    double onOrder(const QString &material)
    {
        return db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = ?"_s, {material}).toDouble();
    }
    QVariant header(const QString &field, int cisObj)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {cisObj});
    }
};

TEST_P(OrderTest, ResolvingClosesTheOpenOrderOnceAndLowersWhatItStillAwaits)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Postponed);
    EXPECT_FALSE(header(u"JeKon"_s, 1).toBool()) << "a postponement never closes it";
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 10.0);

    clock.advance(600);
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(header(u"JeKon"_s, 1).toBool()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(header(u"DatKon"_s, 1).toDateTime(), clock.now());
    EXPECT_EQ(header(u"KdoKon"_s, 1).toString(), u"Jan Mistr"_s);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM ObjR WHERE CisObj = 1 AND JeKon = ?"_s, {true}).toInt(),
        2);
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 7.0);
    EXPECT_DOUBLE_EQ(onOrder(u"M2"_s), 5.0) << "an over-received row changes nothing";

    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_TRUE(header(u"DatKon"_s, 2).isNull()) << "a finished order is untouched";
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 7.0);
    r->close();
}

TEST_P(OrderTest, AFailureAfterTheOrderLeavesReportOrderAndCatalogueAsBefore)
{
    // The EWO sheet follows the order: without its table the save fails there.
    registry->setValue(u"FailureResolve/EwoSheet"_s, u"T1"_s);
    db().exec(u"UPDATE TypHlas SET JeEWO = ? WHERE Typ = 'INFO'"_s, {true});
    db().exec(u"DROP TABLE EWOhlas"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const QString before = stored(u"Popis"_s).toString();
    prompt.clear();
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(r->resolvePanel().isOpen()) << "the panel stays for another try";
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Error);
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"Popis"_s).toString(), before);
    EXPECT_TRUE(stored(u"KdyVyr"_s).isNull());
    EXPECT_FALSE(header(u"JeKon"_s, 1).toBool());
    EXPECT_DOUBLE_EQ(onOrder(u"M1"_s), 10.0);
    EXPECT_EQ(reports().state(), core::data::Dataset::State::Edit);
    EXPECT_EQ(r->resolvePanel().outcome(), Outcome::Resolved);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->resolvePanel().LMDButton5Click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    r->close();
}

TEST_P(ResolveTest, AReportHeldOrResolvedOnAnotherWorkstationIsNotResolvedAgain)
{
    report(1);
    report(2);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const auto other = openSecond();
    core::data::TableDataset theirs(*other, *core::schema::findTable(u"Hlaseni"_s), u"theirs"_s);
    theirs.open();
    ASSERT_TRUE(theirs.locate(u"PorHlas"_s, {1}));
    theirs.edit();
    prompt.clear();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    EXPECT_EQ(prompt.shown().size(), 1) << "the register's message";
    theirs.cancel();

    // Resolved there after this list was read: the panel does not open.
    other->exec(u"UPDATE Hlaseni SET Vyrizeno = ?, KdoVyr = ? WHERE PorHlas = 2"_s,
                {true, u"JINY"_s});
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    prompt.clear();
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    EXPECT_EQ(prompt.texts(), QStringList{u"Hlášení je již vyřízené."_s});
    EXPECT_EQ(stored(u"KdoVyr"_s, 2).toString(), u"JINY"_s);
    EXPECT_NE(reports().state(), core::data::Dataset::State::Edit);
    r->close();
}

TEST_P(ResolveTest, BulkResolveSkipsTheResolvedAndTheForbiddenAndCountsWhatItStored)
{
    report(1, {{u"Vyrizeno"_s, true}});
    report(2, {{u"Kdo"_s, u"JINY"_s}});
    report(3);
    db().exec(u"UPDATE Uis SET FiltrHlas = ? WHERE KODUIS = 1"_s, {u"Kdo = CurrUis"_s});
    module<core::modules::TDM>().copyLoggedUser(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->setTicking(true);
    auto &ticked = r->SMDBGrid8()->SelectedRows();
    for (int number : {1, 2, 3}) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        ticked.select(reports().bookmark());
    }
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    EXPECT_FALSE(r->resolvePanel().isOpen());
    ASSERT_EQ(prompt.shown().size(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.shown().first().text.endsWith(u"Počet hlášení k vyřízení : 3"_s));
    EXPECT_EQ(prompt.lastText(), u"Vyřízeno 1 hlášení."_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 3).toBool());
    EXPECT_EQ(stored(u"Popis"_s, 3).toString(),
              u"Pila stojí\r\n\n\r"_s + stamp(clock.now(), u"Vyřízeno"_s) + u"\r\n\r\n"_s);
    EXPECT_FALSE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_TRUE(stored(u"KdyVyr"_s, 1).isNull()) << "the resolved one is not saved again";
    EXPECT_EQ(ticked.count(), 0);
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 3) << "on the last report handled";
    r->close();
}

TEST_P(ResolveTest, TheMaintenanceBoundBulkResolveListsTheReportsWithoutMaintenance)
{
    registry->setValue(u"FailureResolve/MaintenanceBound"_s, u"T1"_s);
    report(1);
    report(2);
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"OPRAVA"_s},
               {u"ProfPC"_s, 1},
               {u"PorHlas"_s, 2},
               {u"JeNP"_s, true}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->setTicking(true);
    for (int number : {1, 2}) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        r->SMDBGrid8()->SelectedRows().select(reports().bookmark());
    }
    // The shared log listing, asked to show when the run ends.
    core::log::VypisLog listing;
    int shown = 0;
    QObject::connect(&listing, &core::log::VypisLog::showRequested, [&shown] { ++shown; });
    ui::forms::dataModules(*context).context().listing = &listing;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    ui::forms::dataModules(*context).context().listing = nullptr;
    EXPECT_EQ(listing.lines(), QStringList{u"Hlášení č. 1 Nevyřízeno! (Nemá zapsanou údržbu)"_s});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prompt.lastText(), u"Vyřízeno 1 hlášení."_s);
    EXPECT_FALSE(stored(u"Vyrizeno"_s, 1).toBool());
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    EXPECT_FALSE(db().scalar(u"SELECT JeNP FROM Udrzby WHERE PorHlas = 2"_s).toBool())
        << "the record is finished with the report";
    r->close();
}

TEST_P(ResolveTest, TeamHoursCountOnlyTheTeamsAvailableTime)
{
    // The team's shifts entered as a planner fills them: 06:00-14:00 from
    // Monday to Wednesday in "Team disponibilní čas".
    openFromMenu(u"Naplovndisponibilnhoasu1"_s, [&](QWidget &screen) {
        screen.findChild<QDateEdit *>(u"DatumOD"_s)->setDate(QDate(2025, 1, 6));
        screen.findChild<QDateEdit *>(u"DatumDO"_s)->setDate(QDate(2025, 1, 8));
        screen.findChild<QTimeEdit *>(u"CasOd"_s)->setTime(QTime(6, 0));
        screen.findChild<QTimeEdit *>(u"CasDo"_s)->setTime(QTime(14, 0));
        QTest::keyClicks(screen.findChild<QLineEdit *>(u"edTeam"_s), u"U1"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        screen.findChild<QPushButton *>(u"btnNaplnit"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Disponibilní čas úspěšně naplněn."_s);
    });
    ASSERT_EQ(db().scalar(u"SELECT COUNT(*) FROM TeamDispCas WHERE Team = 'U1'"_s).toInt(), 3);
    using failures::resolve::TeamHours;
    struct Case
    {
        QDateTime from, to;
        double hours;
    };
    const Case cases[] = {
        {QDateTime(QDate(2025, 1, 6), QTime(10, 0)), QDateTime(QDate(2025, 1, 8), QTime(8, 0)),
         4 + 8 + 2},
        {QDateTime(QDate(2025, 1, 6), QTime(7, 0)), QDateTime(QDate(2025, 1, 6), QTime(9, 30)),
         2.5},
        {QDateTime(QDate(2025, 1, 6), QTime(5, 0)), QDateTime(QDate(2025, 1, 6), QTime(9, 0)), 0},
        {QDateTime(QDate(2025, 1, 10), QTime(7, 0)), QDateTime(QDate(2025, 1, 10), QTime(9, 0)), 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(TeamHours::HodinyVDobeTymu(db(), u"U1"_s, c.from, c.to), c.hours)
            << c.from.toString().toStdString();
}

TEST_P(ResolveTest, TheMailOfTheOutcomeGoesAfterTheCommitAndARefusingServerKeepsTheResolution)
{
    const std::optional<testsupport::SmtpServer> server = testsupport::smtpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    const QString recipient =
        mailReports(*server, false, {u"VyrizeniHlas"_s, u"OdsunutiHlas"_s}, u"udrzba"_s);
    report(1, {{u"TypHlas"_s, u"MAIL"_s}});
    report(2);
    report(3, {{u"TypHlas"_s, u"MAIL"_s}});
    createChannels();
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
    const QStringList mails = testsupport::mailsTo(server->store, recipient, 1);
    ASSERT_EQ(mails.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    const QString subject = failuretest::mailSubject(mails.first());
    EXPECT_TRUE(subject.endsWith(u" VYŘÍZENO"_s))
        << "the state word after the subject: " << subject.toStdString();
    EXPECT_TRUE(stored(u"Popis"_s).toString().contains(recipient)) << "the delivery line";

    // The server refuses the login: the resolution stays and the user is told.
    db().exec(u"UPDATE Eparam SET SMTPpassword = ?"_s, {u"wrong"_s});
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    prompt.clear();
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 3).toBool());
    EXPECT_FALSE(r->resolvePanel().isOpen());
    EXPECT_GE(prompt.shown().size(), 2) << "the failure is told";
    EXPECT_EQ(testsupport::mailsTo(server->store, recipient, 2).size(), 1);
    r->close();
}

TEST_P(ResolveTest, PagerFilesGoOnlyForTheFirstOutcomeOfAPagerType)
{
    const QString pagers = folder.filePath(u"pager"_s);
    db().exec(u"UPDATE Param SET JeHlasNaPager = ?, PathPager = ?"_s, {true, pagers});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"Pager"_s, true}});
    const int rule = addReportRule(u"VyrizeniHlas"_s, u"EvidCislo = 'P-7'"_s);
    insertRow(u"SznPager"_s, {{u"PorFP"_s, rule}, {u"JeAkt"_s, true}, {u"CisPager"_s, u"101"_s}});
    report(1, {{u"TypHlas"_s, u"POR"_s}});
    report(2, {{u"TypHlas"_s, u"POR"_s}});
    report(3);
    createChannels();
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    const auto sent = [this](int number) {
        return stored(u"Popis"_s, number).toString().count(u"Posláno na Pager č. : 101"_s);
    };
    resolve(*r, Outcome::Resolved);
    EXPECT_EQ(sent(1), 1) << "resolved without a postponement";
    QFile file(pagers + u"/1.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("101;Prevzata;"));

    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    resolve(*r, Outcome::Postponed);
    EXPECT_EQ(sent(2), 1) << "newly postponed";
    resolve(*r, Outcome::Resolved);
    EXPECT_EQ(sent(2), 1) << "resolved after a postponement";

    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    resolve(*r, Outcome::Resolved);
    EXPECT_FALSE(QFile::exists(pagers + u"/3.txt"_s)) << "a type without pagers";
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 3).toBool());
    r->close();
}

TEST_P(ResolveTest, TheBeaconGoesOffOnlyWhenNoNewReportOfAPagerTypeIsLeft)
{
    const std::optional<testsupport::HttpServer> server = testsupport::httpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_HTTP not set";
    const QString mark = u"b"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    registry->setValue(u"FailureEntry/Beacon"_s, u"T1"_s);
    registry->setValue(u"Notifications/BeaconHost"_s,
                       u"%1.localhost:%2"_s.arg(mark).arg(server->httpPort));
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"Pager"_s, true}});
    report(1, {{u"TypHlas"_s, u"POR"_s}});
    report(2, {{u"TypHlas"_s, u"POR"_s}});
    report(3);
    createChannels();
    const auto requests = [&] {
        return QDir(server->store + u'/' + mark).entryList({u"*.req"_s}, QDir::Files).size();
    };
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved);
    EXPECT_EQ(requests(), 0) << "report 2 keeps it on";
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    resolve(*r, Outcome::Resolved);
    EXPECT_EQ(requests(), 0) << "a type without pagers leaves the beacon alone";
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    resolve(*r, Outcome::Postponed);
    ASSERT_EQ(requests(), 1) << prompt.texts().join(u" | "_s).toStdString();
    QFile request(
        QDir(server->store + u'/' + mark)
            .filePath(
                QDir(server->store + u'/' + mark).entryList({u"*.req"_s}, QDir::Files).first()));
    ASSERT_TRUE(request.open(QIODevice::ReadOnly));
    EXPECT_EQ(request.readLine().trimmed(), QByteArray("GET /set.xml?type=r&id=1"));
    r->close();
}

TEST_P(ResolveTest, ResolvingClearsTheMachinesStopAndMovesAToolWhereTheInstallationDoes)
{
    registry->setValue(u"FailureEntry/ToolMovement"_s, u"T1"_s);
    insertRow(u"CisDrPnastr"_s, {{u"Stav"_s, u"Uskladněn"_s}, {u"KodStav"_s, u"FPUN"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"L-01"_s},
               {u"Nazev"_s, u"Nástroj"_s},
               {u"JeNastroj"_s, true},
               {u"JeStop"_s, true}});
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'P-7'"_s, {true});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"NASTROJ"_s}, {u"Nazev"_s, u"Nástroj"_s}});
    report(1, {{u"JeStop"_s, true}});
    report(2, {{u"JeStop"_s, true}});
    report(3,
           {{u"EvidCislo"_s, u"L-01"_s},
            {u"TypHlas"_s, u"NASTROJ"_s},
            {u"RozbTyp3"_s, u"FPUN"_s},
            {u"JeStop"_s, true}});
    const auto stopped = [this](const QString &machine) {
        return db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toBool();
    };
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(stopped(u"P-7"_s)) << "report 2 still stops the saw";
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    resolve(*r, Outcome::Resolved);
    EXPECT_FALSE(stopped(u"P-7"_s));

    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    prompt.clear();
    resolve(*r, Outcome::Resolved);
    EXPECT_TRUE(r->resolvePanel().isOpen()) << "a tool needs its analysis type 4";
    EXPECT_EQ(r->resolvePanel().marks().mark(u"RozbTyp4"_s),
              failures::entry::ReportEntryMarks::Mark::Missing);
    reports()[u"RozbTyp4"_s].setValue(u"X"_s);
    save(*r);
    EXPECT_FALSE(r->resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(stopped(u"L-01"_s));
    EXPECT_EQ(db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = 'L-01'"_s).toString(),
              u"Uskladněn"_s);
    EXPECT_EQ(db().scalar(u"SELECT Popis FROM PohNastr WHERE EvidCislo = 'L-01'"_s).toString(),
              u"Navozen vyřízením hlášení č.3"_s);
    EXPECT_EQ(prompt.lastText(), u"Zapsán automatický pohyb nástroje do stavu Uskladněn !"_s);
    r->close();
}

TEST_P(ResolveTest, ChangesOnThePanelAreJournalledAndTheLudrowCopyTakenOnce)
{
    db().exec(u"UPDATE Param SET Ludrow = ?"_s, {true});
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"3150"_s}, {u"Nazev"_s, u"Čeká"_s}});
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"3170"_s}, {u"Nazev"_s, u"Hotovo"_s}});
    const QDateTime check(QDate(2025, 1, 6), QTime(7, 0));
    report(1,
           {{u"RozbTyp1"_s, u"A"_s},
            {u"RozbTyp2"_s, u"B"_s},
            {u"RozbTyp3"_s, u"C"_s},
            {u"VyresitDo"_s, check},
            {u"TypRes"_s, u"3150"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->findChild<QPushButton *>(u"btnVyridit"_s)->click();
    ASSERT_TRUE(r->resolvePanel().isOpen());
    // What the pickers do when the user chooses another value.
    r->changes().recordResolution(reports());
    reports()[u"TypRes"_s].setValue(u"3170"_s);
    r->changes().recordAnalysis(3, u"C"_s);
    reports()[u"RozbTyp3"_s].setValue(u"D"_s);
    reports()[u"KontrolaDne"_s].setValue(check);
    reports()[u"Safety"_s].setValue(true);
    r->resolvePanel().setOutcome(Outcome::Resolved);
    save(*r);
    ASSERT_FALSE(r->resolvePanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    const QString expected = u"Pila stojí\r\n"_s + stamp(clock.now(), u"Vyřízeno"_s)
        + u"\r\nZměna Typu řešení z : 3150-Čeká na : 3170-Hotovo\r\n\r\n"_s
        + u"Změna Kontrolovat dne z :  na : "_s + when(check) + u"\r\n"_s
        + u"Změna Rozb.typ3 z : C na : D\r\n"_s + u"Změna Safety z : False na : True\r\n"_s;
    EXPECT_EQ(stored(u"Popis"_s).toString(), expected);
    EXPECT_EQ(count(u"Ludrow"_s), 1);
    EXPECT_EQ(db().scalar(u"SELECT TypRes FROM Ludrow"_s).toString(), u"3170"_s);
    r->close();
}

TEST_P(ResolveTest, HandheldPhotosGoIntoTheReportFolderUnderPlainNamesWithoutOverwriting)
{
    const QString root = folder.filePath(u"docs"_s);
    db().exec(u"UPDATE Param SET DocPath = ?, Handova = ?"_s, {root, u"A"_s});
    const QString target = root + u"/HLAS/HLAS_1/"_s;
    ASSERT_TRUE(QDir().mkpath(target));
    QFile taken(target + u"foto.jpg"_s);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("older");
    taken.close();
    report(1);
    struct Photo
    {
        int number;
        QString popis;
        QString path;
    };
    const Photo photos[] = {
        {1, u"1_Pocketa"_s, u"\\\\tablet\\foto.jpg"_s}, // the name is taken
        {2, u"2_Pocketa"_s, u"..\\..\\evil.jpg"_s},     // its base name only
        {4, u"4_Pocketa"_s, u"foto\\.."_s},             // no plain name
        {3, u"3Pocketa"_s, u"\\\\tablet\\zvuk.wav"_s},  // not a photo row
    };
    for (const Photo &photo : photos) {
        insertRow(u"DokumentyHla"_s,
                  {{u"PorHlas"_s, 1},
                   {u"FileName"_s, u"foto"_s},
                   {u"FilePopis"_s, photo.popis},
                   {u"FilePath"_s, photo.path}});
        insertRow(u"Pocketa"_s,
                  {{u"PorHlas"_s, 1},
                   {u"ProfPC"_s, photo.number},
                   {u"Foto"_s, QVariant(QByteArray("JPEG") + QByteArray::number(photo.number))}});
    }
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved);
    ASSERT_TRUE(stored(u"Vyrizeno"_s).toBool());
    QFile saved(target + u"foto_1.jpg"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly))
        << QDir(target).entryList().join(u' ').toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("JPEG1"));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("older")) << "a same-named file stays";
    EXPECT_TRUE(QFile::exists(target + u"evil.jpg"_s)) << "inside the report's folder";
    EXPECT_FALSE(QFile::exists(root + u"/evil.jpg"_s));
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE FilePopis LIKE 'Pocketacopy%'"_s)
            .toInt(),
        2);
    QSqlQuery left = db().exec(u"SELECT ProfPC FROM Pocketa WHERE PorHlas = 1 ORDER BY ProfPC"_s);
    QList<int> kept;
    while (left.next())
        kept << left.value(0).toInt();
    EXPECT_EQ(kept, (QList<int>{3, 4})) << "only the photos saved leave the handheld table";
    r->close();
}

// Where the handheld app is not in use (Param.Handova empty) nothing is
// copied and the photo rows stay.
TEST_P(ResolveTest, WithoutTheHandheldAppNoPhotoIsCopied)
{
    const QString root = folder.filePath(u"docs"_s);
    db().exec(u"UPDATE Param SET DocPath = ?, Handova = ?"_s, {root, QString()});
    report(1);
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 1},
               {u"FileName"_s, u"foto"_s},
               {u"FilePopis"_s, u"1_Pocketa"_s},
               {u"FilePath"_s, u"\\\\tablet\\foto.jpg"_s}});
    insertRow(u"Pocketa"_s,
              {{u"PorHlas"_s, 1}, {u"ProfPC"_s, 1}, {u"Foto"_s, QVariant(QByteArray("JPEG1"))}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    resolve(*r, Outcome::Resolved);
    ASSERT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(QFile::exists(root + u"/HLAS/HLAS_1/foto.jpg"_s));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Pocketa"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT FilePopis FROM DokumentyHla"_s).toString(), u"1_Pocketa"_s);
    r->close();
}

VELMARIS_INSTANTIATE_BACKENDS(ResolveTest);
VELMARIS_INSTANTIATE_BACKENDS(OrderTest);

} // namespace
