/*
 * Exercises the handheld's pending and resolved report lists, the postpone, return and take-over
 * actions, and the poll for new reports, against a database reached through a logged-in device. A
 * test inserts rows straight into Hlaseni, acts through the device's session, then reads the
 * columns back with SQL on the server's own connection, so it checks what was stored and not what
 * the device believes. Confirmations are answered from a queue that has to be filled before the
 * action is called, and a fixed clock makes the expected times exact. The device has to outlive
 * the lists, actions and polls built on it.
 */
#include "ReportSaveFixture.h"

#include "../HandheldServer.h"

#include "handheld/maintenance/NewReportPoll.h"
#include "handheld/maintenance/PendingReports.h"
#include "handheld/maintenance/ReportActions.h"
#include "handheld/maintenance/ReportNotice.h"
#include "handheld/maintenance/ResolvedReports.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/PocketaSettings.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::PendingReports;
using handheld::maintenance::ReportActions;
using handheld::maintenance::ResolvedReports;
using Answer = core::Prompt::Answer;

namespace {

// Filled by position in braces, so the field order is part of the calls: {A1, Novak, true} is a
// resolved report of type POR. A field added at the end leaves them valid, a moved one changes
// their meaning.
struct Report
{
    QString evidCislo;
    QString kdo = u"Novak"_s;
    bool vyrizeno = false;
    QString typHlas = u"POR"_s;
};

// Adds the resolution types, the return right and the actions object to the shared fixture. The
// base's save object is dropped and not rebuilt, so save is null in these tests.
class ReportListsTest : public maintenancetest::ReportSaveFixture
{
protected:
    void SetUp() override
    {
        ReportSaveFixture::SetUp();
        // A skip or a fatal failure in the base SetUp merely returns to this override; without the
        // check the lines below would work on a database and device that were not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        handheldtest::makeTables(db(), {u"CisTypRes"_s});
        db().exec(u"INSERT INTO CisTypRes (Typ, Nazev) VALUES (?, ?)"_s,
                  {u"R1"_s, u"Čeká na díl"_s});
        // Novak may return resolved reports: a session of his that knows it.
        db().exec(u"UPDATE Uis SET VratitHlas = ? WHERE KODUIS = 1"_s, {true});
        // save was constructed on the device that the next assignment destroys, so it has to go
        // first.
        save.reset();
        device = loggedIn(u"Novak"_s, u"Heslo1"_s);
        // This user object is handed to the actions and is separate from the rights rows in the
        // database, so a test can let the two disagree.
        novak.rights.prevzitHlas = true;
        novak.vratitHlas = true;
        actions = std::make_unique<ReportActions>(*device, prompt, clock, installations);
    }
    void TearDown() override
    {
        // The actions were constructed on *device, which the base TearDown destroys.
        actions.reset();
        ReportSaveFixture::TearDown();
    }

    // Kdy is 09:05:07, exactly four hours before the fixture's clock at 13:05:07; the 4.0 in the
    // duration checks comes from there. The new number is read back as the highest PorHlas, which
    // relies on growing numbers and no other insert in between.
    int add(const Report &r)
    {
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno, "
                  "ZkratkaHlas, Umisteni) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                  {r.evidCislo, QString(u"Stroj "_s + r.evidCislo), r.typHlas, r.kdo,
                   QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)), u"Teče olej"_s, r.vyrizeno,
                   u"Teče olej"_s, u"Hala 1"_s});
        return db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    }
    // Keeps the list's own order, so comparing the result checks the sorting as well as the
    // content.
    static QList<int> numbers(const handheld::maintenance::RemoteList &list)
    {
        QList<int> found;
        for (int row = 0; row < list.count(); ++row)
            found << list.value(row, u"PorHlas"_s).toInt();
        return found;
    }
    // The column name is spliced into the text because a placeholder can stand for a value but not
    // for an identifier; the report number is bound.
    QVariant field(int porHlas, const QString &name)
    {
        return value(u"SELECT %1 FROM Hlaseni WHERE PorHlas = ?"_s.arg(name), {porHlas});
    }
    // User is a reserved word in PostgreSQL, so the two column names go through the dialect's
    // quoting. The filter text itself is bound, and quotes inside it need no escaping.
    void storeReportFilter(int user, const QString &filter)
    {
        db().exec(
            u"INSERT INTO UISFiltr (%1, %2, Popis, Filter, JeVstupni) VALUES (?, ?, ?, ?, ?)"_s.arg(
                db().dialect().identifier(u"User"_s), db().dialect().identifier(u"File"_s)),
            {user, u"Hlaseni"_s, u"moje"_s, filter, true});
    }
    // A single row is enough for the actions to be refused. It belongs to user 4, not to the user
    // who is acting.
    void lock()
    {
        db().exec(u"INSERT INTO ZamekG (KdoZamkKod, KdoZamkCeleJmeno, KdyZamknuto, DoKdy) "
                  "VALUES (?, ?, ?, ?)"_s,
                  {4, u"Správce"_s, QDateTime(QDate(2026, 12, 18), QTime(12, 0)), u"18:00"_s});
    }

    std::unique_ptr<ReportActions> actions;
};

// The filter list's entries and the rows of each: the rights condition (not
// for the administrator), "mnou zapsaná" whatever the case, the stored filter
// with "*".
TEST_P(ReportListsTest, EachEntryListsItsPendingReportsWithinTheRights)
{
    const int a1 = add({u"A1"_s, u"novak"_s});
    const int a2 = add({u"A2"_s, u"Svoboda"_s, false, u"STOP"_s});
    const int b1 = add({u"B1"_s});
    add({u"A1"_s, u"Novak"_s, true});
    // Pending and on a permitted machine, but with a null author: no expected list contains it,
    // not even the administrator's.
    add({u"A2"_s, QString()});
    // Stored after the device logged in, so the filter has to be read when the entries are built.
    // Of the reports this user may see, 'ST*' matches the STOP one, a2.
    storeReportFilter(1, u"TypHlas = 'ST*'"_s);
    storeReportFilter(4, u"EvidCislo = 'B*'"_s);
    const auto admin = loggedIn(u"Admin"_s, u"Heslo4"_s);

    struct Case
    {
        const char *name;
        handheld::remote::RemoteDatabase *device;
        QString machine;
        PendingReports::Variant variant;
        QList<int> rows;
    };
    // Rows are expected from the highest number down. A machine outside the rights gives an empty
    // list with a caption of 0, not an error.
    const Case cases[]{
        {"all of Novak", device.get(), {}, PendingReports::Variant::All, {a2, a1}},
        {"written by Novak", device.get(), {}, PendingReports::Variant::Mine, {a1}},
        {"machine A1", device.get(), u"A1"_s, PendingReports::Variant::Machine, {a1}},
        {"Novak's filter", device.get(), {}, PendingReports::Variant::Filter, {a2}},
        {"machine outside his rights", device.get(), u"B1"_s, PendingReports::Variant::Machine, {}},
        {"all of the administrator", admin.get(), {}, PendingReports::Variant::All, {b1, a2, a1}},
        {"the administrator's filter", admin.get(), {}, PendingReports::Variant::Filter, {b1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PendingReports list(*c.device);
        list.buildEntries(u"Novak"_s, c.machine);
        int entry = -1;
        // The entry is found by its variant, so a case does not depend on the position it has in
        // the list.
        for (int i = 0; i < list.entries().size(); ++i)
            if (list.entries().at(i).variant == c.variant)
                entry = i;
        ASSERT_GE(entry, 0);
        list.loadEntry(entry);
        EXPECT_EQ(numbers(list), c.rows);
        EXPECT_EQ(list.caption(), u"NEVYŘÍZENÁ HLÁŠENÍ [%1]"_s.arg(c.rows.size()));
    }
    PendingReports list(*device);
    list.buildEntries(u"Novak"_s, u"A1"_s);
    QStringList texts;
    for (const auto &entry : list.entries())
        texts << entry.text;
    EXPECT_EQ(texts,
              (QStringList{u"vše"_s, u"mnou zapsaná [Novak]"_s, u"stroj [A1]"_s,
                           u"filtr [TypHlas = 'ST*']"_s}));
    // Index 3 is the stored filter, so the tile opens on it and not on the full list.
    EXPECT_EQ(list.tileEntry(), 3);
}

TEST_P(ReportListsTest, AStoredFilterTheLanguageRefusesListsNothing)
{
    // Without a pending report the empty list at the end would prove nothing.
    add({u"A1"_s});
    // The text closes a parenthesis and comments out what follows, so pasted unparsed into a
    // condition it would match every report.
    storeReportFilter(1, u"EvidCislo = 'A1' OR 1=1) --"_s);
    PendingReports list(*device);
    list.buildEntries(u"Novak"_s, {});
    const QString error = handheldtest::errorOf([&] { list.loadEntry(list.tileEntry()); });
    EXPECT_TRUE(error.startsWith(u"Filter error:"_s)) << error.toStdString();
    EXPECT_EQ(list.count(), 0);
}

TEST_P(ReportListsTest, TheResolvedListHoldsReportsNotTakenOver)
{
    const int a1 = add({u"A1"_s, u"Novak"_s, true});
    const int a2 = add({u"A2"_s, u"Novak"_s, true});
    // Neither this report, on a machine outside the rights, nor the pending one after it may show
    // up in the caption's count of 2.
    add({u"B1"_s, u"Novak"_s, true});
    add({u"A1"_s});
    ResolvedReports list(*device);
    list.openAll();
    EXPECT_EQ(numbers(list), (QList<int>{a2, a1}));
    EXPECT_EQ(list.caption(), u"VYŘÍZENÁ HLÁŠENÍ [2]"_s);
    list.openMachine(u"A1"_s);
    EXPECT_EQ(numbers(list), QList<int>{a1});
    EXPECT_TRUE(list.isMachineList());
}

TEST_P(ReportListsTest, ATakeOverStoresWhoAndWhenWithItsJournalLine)
{
    const int report = add({u"A1"_s, u"Novak"_s, true});
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(actions->takeOver(report, u"Vše funguje"_s, novak))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(field(report, u"Prevzato"_s).toBool());
    EXPECT_EQ(field(report, u"KdoPrevzal"_s).toString(), u"Novak"_s);
    EXPECT_EQ(field(report, u"KdyPrevzal"_s).toDateTime(), clock.now());
    // The journal grows at its end: the old text, a ruled header with the clock's time, login
    // name, full name and the action in brackets, then the note. Losing the old text would fail
    // this comparison.
    EXPECT_EQ(field(report, u"Popis"_s).toString(),
              u"Teče olej\r\n\r\n------------------- 18.12.2026 13:05:07, Novak(Jan Novák) "
              "[Převzato] -------------------\r\n\r\nVše funguje\r\n\r\n"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Hlášení č.%1 v pořádku převzato."_s.arg(report)));
    // Prevzato takes the report out of the resolved list, where it was the one candidate.
    ResolvedReports list(*device);
    list.openAll();
    EXPECT_EQ(list.count(), 0);
}

TEST_P(ReportListsTest, TheServiceRefusesATakeOverWithoutTheRightOrOutsideTheMachines)
{
    const int a1 = add({u"A1"_s, u"Novak"_s, true});
    const int b1 = add({u"B1"_s, u"Novak"_s, true});
    // The question is answered Yes and the user object grants the right, which leaves the machine
    // as the reason for the refusal.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(actions->takeOver(b1, {}, novak));
    EXPECT_FALSE(field(b1, u"Prevzato"_s).toBool());
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba při převzatí hlášení!\r\n"_s));

    // The right hangs on the user type, here 2, and a new login gives a session that starts from
    // the changed row. The user object still says the right is granted, so the device does not
    // stop the action early and the service's answer, which names the right, is what gets checked.
    db().exec(u"UPDATE Rights SET PrevzitHlas = ? WHERE TYPUIS = 2"_s, {false});
    auto fresh = loggedIn(u"Novak"_s, u"Heslo1"_s);
    ReportActions refused(*fresh, prompt, clock, installations);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(refused.takeOver(a1, {}, novak));
    EXPECT_FALSE(field(a1, u"Prevzato"_s).toBool());
    EXPECT_TRUE(prompt.lastText().contains(u"PrevzitHlas"_s)) << prompt.lastText().toStdString();
}

TEST_P(ReportListsTest, PostponementsKeepTheFirstReactionAndAReturnEmptiesTheReactionTime)
{
    const int report = add({u"A1"_s});
    // The first text is what TypRes stores; the second is what the journal shows for the change of
    // type.
    const ReportActions::ResolutionType type{u"R1"_s, u"[R1] Čeká na díl"_s};
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(actions->postpone(report, type, u"Objednán díl"_s, {}, novak))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(field(report, u"Odsunuto"_s).toBool());
    EXPECT_EQ(field(report, u"TypRes"_s).toString(), u"R1"_s);
    EXPECT_EQ(field(report, u"KdoVyr"_s).toString(), u"Novak"_s);
    EXPECT_EQ(field(report, u"Dat1Reakce"_s).toDateTime(), clock.now());
    EXPECT_DOUBLE_EQ(field(report, u"ReDoba"_s).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(field(report, u"DobaStart"_s).toDouble(), 4.0);
    // The report had no type before, hence the gap after "z :". For a report that had one, its
    // text would stand there.
    EXPECT_TRUE(field(report, u"Popis"_s)
                    .toString()
                    .endsWith(u"[Odsunuto] -------------------\r\n\r\nObjednán díl\r\n\r\n"
                              "Změna Typu řešení z :  na : [R1] Čeká na díl"_s));
    // An empty picture path adds no document row.
    EXPECT_EQ(count(u"DokumentyHla"_s), 0);

    // A second one later keeps the first reaction.
    clock.set(clock.now().addSecs(3600));
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(actions->postpone(report, type, u"Díl nedorazil"_s, {}, novak));
    EXPECT_EQ(field(report, u"Dat1Reakce"_s).toDateTime(),
              QDateTime(QDate(2026, 12, 18), QTime(13, 5, 7)));
    // Counted anew from the second postponement at 14:05:07 this would be 5.0.
    EXPECT_DOUBLE_EQ(field(report, u"ReDoba"_s).toDouble(), 4.0);
    EXPECT_EQ(field(report, u"KdyVyr"_s).toDateTime(), clock.now());

    // Resolved meanwhile on the desktop, then returned.
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?, Odsunuto = ? WHERE PorHlas = ?"_s,
              {true, false, report});
    // The statement above also cleared Odsunuto, so finding it set afterwards shows that the
    // return wrote it.
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(actions->returnToPostponed(report, {}, novak)) << prompt.lastText().toStdString();
    EXPECT_TRUE(field(report, u"JeVraceno"_s).toBool());
    EXPECT_TRUE(field(report, u"Odsunuto"_s).toBool());
    EXPECT_FALSE(field(report, u"Vyrizeno"_s).toBool());
    // NULL and not 0, since 0 would read as a reaction without delay.
    EXPECT_TRUE(field(report, u"ReDoba"_s).isNull());
    EXPECT_EQ(field(report, u"TypRes"_s).toString(), u"R1"_s);
    EXPECT_TRUE(
        field(report, u"Popis"_s)
            .toString()
            .contains(
                u"[Nastaveno zpět Vyřízené hlášení na Odsunuté] -------------------\r\n\r\n\r\n"_s));
}

TEST_P(ReportListsTest, APostponementNeedsItsTypeAndNote)
{
    const int report = add({u"A1"_s});
    // One call reports both gaps, the absent type and the empty note, and missing() still holds
    // them after it has returned.
    EXPECT_FALSE(actions->postpone(report, std::nullopt, {}, {}, novak));
    EXPECT_TRUE(actions->missing().typRes);
    EXPECT_TRUE(actions->missing().note);
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné všechny požadované údaje!"_s);
    EXPECT_FALSE(field(report, u"Odsunuto"_s).toBool());
}

TEST_P(ReportListsTest, ThePanelActionsAreRefusedWhileTheDesktopIsLocked)
{
    const int pending = add({u"A1"_s});
    const int resolved = add({u"A1"_s, u"Novak"_s, true});
    lock();
    const ReportActions::ResolutionType type{u"R1"_s, u"[R1] Čeká na díl"_s};
    // One Yes for each of the three actions, so a refusal cannot come from an unanswered question.
    for (int i = 0; i < 3; ++i)
        prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(actions->postpone(pending, type, u"x"_s, {}, novak));
    EXPECT_FALSE(actions->returnToPostponed(resolved, {}, novak));
    EXPECT_FALSE(actions->takeOver(resolved, {}, novak));
    EXPECT_FALSE(field(pending, u"Odsunuto"_s).toBool());
    EXPECT_FALSE(field(resolved, u"JeVraceno"_s).toBool());
    EXPECT_FALSE(field(resolved, u"Prevzato"_s).toBool());
}

TEST_P(ReportListsTest, AFailedWriteRollsTheActionBackWhole)
{
    const int pending = add({u"A1"_s});
    const int resolved = add({u"A1"_s, u"Novak"_s, true});
    const QString photo = picture(u"odsun.png"_s);
    // The photo's document row is the write that fails. The report's columns and the Pocketa item
    // must then be back as they were, whichever of them had been written first.
    failInserts(u"DokumentyHla"_s);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(actions->postpone(pending, ReportActions::ResolutionType{u"R1"_s, u"[R1]"_s},
                                   u"x"_s, photo, novak));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba při odsunutí hlášení!\r\n"_s));
    EXPECT_FALSE(field(pending, u"Odsunuto"_s).toBool());
    EXPECT_TRUE(field(pending, u"KdyVyr"_s).isNull());
    EXPECT_EQ(count(u"Pocketa"_s), 0);
    allowInserts(u"DokumentyHla"_s);

    // The return is given no photo, so here the failure is put on the update of the report itself.
    handheldtest::forceFailure(db(), GetParam(), u"Hlaseni"_s, u"UPDATE"_s);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(actions->returnToPostponed(resolved, u"zpět"_s, novak));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba při vracení hlášení zpět na odsunuté!\r\n"_s));
    EXPECT_FALSE(field(resolved, u"JeVraceno"_s).toBool());
}

TEST_P(ReportListsTest, APostponementPhotoIsItsKindFiveItem)
{
    const int report = add({u"A1"_s});
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(actions->postpone(report, ReportActions::ResolutionType{u"R1"_s, u"[R1]"_s},
                                  u"foto"_s, picture(u"odsun.png"_s), novak));
    EXPECT_EQ(value(u"SELECT FilePopis FROM DokumentyHla WHERE PorHlas = ?"_s, {report}).toString(),
              u"5_Pocketa"_s);
    // For report 7 this is \\srv\docs\HLAS\HLAS_7\odsun.png: the documents folder, a folder for
    // the report, and the picture's file name without its local directory.
    EXPECT_EQ(value(u"SELECT FilePath FROM DokumentyHla WHERE PorHlas = ?"_s, {report}).toString(),
              u"\\\\srv\\docs\\HLAS\\HLAS_%1\\odsun.png"_s.arg(report));
    EXPECT_EQ(value(u"SELECT ProfPC FROM Pocketa WHERE PorHlas = ?"_s, {report}).toInt(), 5);
}

// Records the calls in place of showing anything. Name and text are joined with a colon, so one
// comparison covers both.
class Notices : public handheld::maintenance::ReportNotice
{
public:
    void present(const QString &name, const QString &text) override { shown << name + u':' + text; }
    void withdraw(const QString &name) override { withdrawn << name; }
    QStringList shown;
    QStringList withdrawn;
};

TEST_P(ReportListsTest, ThePollAnnouncesOnlyNewReportsOfTheRightsAndTheCondition)
{
    add({u"A1"_s});
    handheld::shell::PocketaSettings settings;
    Notices notices;
    handheld::maintenance::NewReportPoll poll(
        *device, settings, [] { return true; }, notices);
    // The first poll stores the highest number as its mark and announces nothing, so reports that
    // were there before it stay silent.
    const int first = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    poll.poll();
    EXPECT_TRUE(notices.shown.isEmpty());
    EXPECT_EQ(settings.lastReportNumber, first);

    // Outside his machines, outside his condition: not announced.
    add({u"B1"_s});
    // Changed after the poll object was built; its next round must already apply the new
    // condition.
    db().exec(u"UPDATE Uis SET FiltrHlas3 = ? WHERE KODUIS = 1"_s, {u"TypHlas = 'STOP'"_s});
    add({u"A2"_s});
    poll.poll();
    EXPECT_TRUE(notices.shown.isEmpty());
    // Reports that were filtered out do not move the mark: it still equals the first number
    // although two higher ones exist.
    EXPECT_EQ(settings.lastReportNumber, first);

    const int stop = add({u"A2"_s, u"Svoboda"_s, false, u"STOP"_s});
    poll.poll();
    EXPECT_EQ(notices.shown, QStringList{u"Pocketa:nová nevyřízená hlášení"_s});
    EXPECT_TRUE(poll.calloutShown());
    // The callout holds further announcements until dismissed.
    add({u"A1"_s, u"Novak"_s, false, u"STOP"_s});
    poll.poll();
    EXPECT_EQ(notices.shown.size(), 1);
    poll.dismiss();
    // The mark moves to the report that was announced, not to the one that arrived while the
    // callout was up, which therefore still lies above it.
    EXPECT_EQ(settings.lastReportNumber, stop);
    EXPECT_EQ(notices.withdrawn, QStringList{u"Pocketa"_s});

    // A lost network: no read, the title red.
    bool reachable = false;
    // reachable is captured by reference, so changing it below changes what this same poll object
    // sees in its next round.
    handheld::maintenance::NewReportPoll offline(
        *device, settings, [&] { return reachable; }, notices);
    QList<quint32> colours;
    QObject::connect(&offline, &handheld::maintenance::NewReportPoll::titleColourChanged,
                     [&](quint32 argb) { colours << argb; });
    offline.poll();
    reachable = true;
    offline.poll();
    // Colours are ARGB with full opacity: red for the unreachable round, then black for the
    // reachable one.
    EXPECT_EQ(colours, (QList<quint32>{0xFFFF0000, 0xFF000000}));
}

// A TEST_P body runs for the parameter values its suite is instantiated with; here they are
// database backends, which GetParam() hands to forceFailure() and the trigger helpers.
VELMARIS_INSTANTIATE_BACKENDS(ReportListsTest);

} // namespace
