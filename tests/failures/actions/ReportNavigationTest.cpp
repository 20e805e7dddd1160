/*
 * Triggers the named actions of the report register's navigation menu and its record double-click
 * handler, then checks the prompt texts, the registers that open and the rows left in the
 * database. The fixture grants the rights and stores report 1. Orders, maintenance records,
 * analyses and jobs are tied to that report through their PorHlas column. Tests change single rows
 * or rights by SQL between picks, so what a pick does has to follow the stored state at that
 * moment. Datasets of the shared modules show which row a register stands on and whether a filter
 * holds it, also after its window is closed.
 */
#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMzak.h"
#include "jobs/forms/TfrmZakazky.h"
#include "failures/forms/ReportNavigationMenu.h"
#include "failures/forms/TfrmHlaseni.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;

namespace {

// "Navigace" of report 1 as a user picks its items.
class ReportNavigationTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // The base set-up can skip or fail without throwing, so control comes back here either
        // way. Without this return the statements below would run on a fixture that was never
        // finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Full rights are the starting point; a test that wants a refusal takes one right away
        // again on this same TYPUIS = 1 row.
        db().exec(u"UPDATE Rights SET mniObj = ?, mniUdrzba = ?, mniZakazky = ? WHERE TYPUIS = 1"_s,
                  {true, true, true});
        report(1);
    }
    // A failed ASSERT leaves only this helper, not the calling test. The test then runs on, and
    // last() may still hold the message of an earlier pick.
    void pick(TfrmHlaseni &r, const QString &item)
    {
        QAction *action = r.findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        // QAction::trigger() does nothing on a disabled action, so without this check a greyed
        // item would look like a pick that had no effect.
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
    }
    // CisObj is the number by which a test recognises the order, PCisObj the text that the refusal
    // message quotes. Leaving porHlas out ties the order to report 1.
    void order(int number, const QString &shown, int porHlas = 1)
    {
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, number},
                   {u"PCisObj"_s, shown},
                   {u"Partner"_s, 1},
                   {u"PorHlas"_s, porHlas}});
    }
    // The UPDATE changes nothing unless UisParam already has a row with KodUIS 1, so the caller
    // has to make sure of it first. Series 3 must be the same in both tables, because the right is
    // looked up for the series the parameters name. Each call inserts a row; to change the right
    // later, update JeVyst instead of calling again.
    void issueSettings(bool mayIssue)
    {
        db().exec(u"UPDATE UisParam SET IDradyObjzHlas = ?, TypResHlasObj = ? WHERE KodUIS = 1"_s,
                  {3, u"OBJ"_s});
        insertRow(u"UisRadyObj"_s,
                  {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, mayIssue}});
    }
    // An empty string when nothing was prompted makes a comparison with an expected message fail
    // plainly, where QList::last() on an empty list would be invalid.
    QString last() const { return prompt.texts().isEmpty() ? QString() : prompt.texts().last(); }
};

// The obstacles are met one after another: settings missing, no right for the series, an order
// already linked. Each step clears the one before, so the next message can show. The last step
// takes the general right away while the order is still there, and the message about the right
// wins, so that check comes before the one for the order.
TEST_P(ReportNavigationTest, AnOrderIsIssuedOnlyWithTheSeriesItsRightAndNoOrderYet)
{
    if (count(u"UisParam"_s) == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(), u"V Uživ.parametrech, záložka Objednávky vyplňte potřebné údaje!"_s);

    issueSettings(false);
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(), u"Nemáte právo na vystavování Objednávek v dané Řadě objednávek!"_s);

    db().exec(u"UPDATE UisRadyObj SET JeVyst = ?"_s, {true});
    order(7, u"O-25/7"_s);
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(), u"Toto Hlášení už je napojeno na Objednávku č. O-25/7\nNelze pokračovat!"_s);
    // Still the one order inserted above; the refused pick added none.
    EXPECT_EQ(count(u"ObjH"_s), 1);

    // The right goes while the register is open. The menu item stays enabled, which pick()
    // asserts, and the refusal comes as a prompt.
    db().exec(u"UPDATE Rights SET mniObj = ? WHERE TYPUIS = 1"_s, {false});
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(),
              u"Nemáte přiděleno právo : Objednávky\nPožádejte správce programu o "
              "přidělení práva."_s);
    r->close();
}

TEST_P(ReportNavigationTest, TheOrderJumpNeedsExactlyOneOrderOfTheReport)
{
    struct Case
    {
        std::vector<int> orders;
        bool there;
    };
    // No order and two orders end in the same message: with two there is no single target. Only
    // the case with order 13 jumps.
    const Case cases[] = {{{}, false}, {{11, 12}, false}, {{13}, true}};
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // The delete in the loop is limited to report 1, so this order is present in every case. A
    // jump that ignored the report would find one order in the empty case and two in the case of
    // order 13.
    order(20, u"O-20"_s, 2); // another report's
    for (const Case &c : cases) {
        db().exec(u"DELETE FROM ObjH WHERE PorHlas = 1"_s);
        for (int number : c.orders)
            order(number, u"O-"_s + QString::number(number));
        // Otherwise last() could return the message of the case before and hide that this pick
        // said nothing.
        prompt.clear();
        pick(*r, u"doObjednvek1"_s);
        core::data::TableDataset &orders = module<core::modules::TDMobj>().fftObjH;
        if (c.there) {
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
            EXPECT_TRUE(window->windowHost().openRegister(u"TfrmObjednavky"_s));
            // A register that merely opened is not enough; its dataset has to stand on the order
            // of the report, number 13.
            EXPECT_EQ(orders[u"CisObj"_s].asInt(), c.orders.front());
        } else {
            EXPECT_EQ(last(), u"Poř.hlášení : 1 - není žádná navigace do objednávek!"_s)
                << c.orders.size();
        }
    }
    r->close();
}

// Without a record the jump is refused. With one record of the report and one of no report, the
// register must show the first alone, and both again once it is closed.
TEST_P(ReportNavigationTest, TheMaintenanceJumpStandsTheRegisterOnTheRecordOfTheReport)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    pick(*r, u"doHotovchdreb1"_s);
    EXPECT_EQ(last(), u"Poř.hlášení : 1 - není žádná navigace do provedených údržeb!"_s);

    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 4},
               {u"PorHlas"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(8, 0))}});
    // Same machine and kind but no PorHlas, so only the link to the report can tell this record
    // from number 4. It is the row that brings the count from 1 back to 2 at the end.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 5},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 11), QTime(8, 0))}});
    prompt.clear();
    pick(*r, u"doHotovchdreb1"_s);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
    auto *maintenance = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(maintenance);
    EXPECT_EQ(maintenance->tabs()->currentWidget()->objectName(), u"TabDetail"_s)
        << "on the record's detail";
    // The dataset belongs to the module, not to the window, which is why its count can still be
    // read after the register is closed.
    core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
    EXPECT_EQ(records[u"ProfPC"_s].asInt(), 4);
    EXPECT_EQ(records.recordCount(), 1) << "the report's records only";
    EXPECT_TRUE(maintenance->filter()->lit());
    // The jump also moves the report register itself to another tab, so the user comes back to the
    // report's records.
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet7"_s);
    maintenance->close();
    // The filter is read through the closed window, so the test relies on close() not deleting the
    // window at once.
    EXPECT_FALSE(maintenance->filter()->lit()) << "closing the register drops the filter";
    EXPECT_EQ(records.recordCount(), 2);
    r->close();
}

// A read-only user double-clicking an unfinished record completes that one
// record: writable, the register holding it alone with its filter controls
// off, read-only again once the report register is active again.
TEST_P(ReportNavigationTest, AReadOnlyUsersUnfinishedRecordOpensAloneAndWritable)
{
    // Record 4 is finished and 5 is not, and the number doubles as the day in March. The
    // apostrophe in P'7 would end a quoted literal early if the machine's number were put
    // unescaped into SQL or a filter text.
    for (const auto &[pc, machine] : {std::pair{4, u"P'7"_s}, std::pair{5, u"P'7"_s}})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, pc},
                   {u"PorHlas"_s, 1},
                   {u"JeNP"_s, pc == 5},
                   {u"Datum"_s, QDateTime(QDate(2025, 3, pc), QTime(8, 0))}});
    // The flag is set first and NastavReadOnly() called after it, both before the register opens;
    // the end of the test takes the flag back in the same order.
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->showTab(u"TabSheet7"_s);
    core::data::TableDataset &rows = r->details().tblUdrzby;
    // The handler is called directly, with no mouse event to choose a row, so the dataset has to
    // stand on the wanted record beforehand.
    ASSERT_TRUE(rows.locate(u"ProfPC"_s, {5}));
    r->navigation().SMDBGrid4DblClick();
    auto *maintenance = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(maintenance);
    core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
    EXPECT_EQ(records.recordCount(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(records[u"ProfPC"_s].asInt(), 5);
    // Writable although the user's read-only flag is still set; the exception holds for this
    // opening only.
    EXPECT_FALSE(records.isReadOnly());
    EXPECT_TRUE(maintenance->filter()->lit());
    EXPECT_FALSE(maintenance->listFilterButtons()->isEnabled());
    EXPECT_FALSE(maintenance->findChild<QWidget *>(u"LMDButton33"_s)->isEnabled());

    // Called directly in place of a real window activation. The maintenance register is still open
    // here, so it is the activation and not the closing that ends the write access.
    r->FormActivate();
    EXPECT_TRUE(records.isReadOnly()) << "read-only again with the report register active";
    maintenance->close();
    EXPECT_TRUE(maintenance->listFilterButtons()->isEnabled());

    // A finished record opens as for every user.
    ASSERT_TRUE(rows.locate(u"ProfPC"_s, {4}));
    // Two records where the unfinished one gave a single one: a finished record is not isolated,
    // and the filter buttons stay usable.
    r->navigation().SMDBGrid4DblClick();
    EXPECT_EQ(records.recordCount(), 2);
    EXPECT_TRUE(records.isReadOnly());
    maintenance = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(maintenance);
    EXPECT_TRUE(maintenance->listFilterButtons()->isEnabled());
    maintenance->close();
    data->readOnly.setUserReadOnly(false);
    data->readOnly.NastavReadOnly();
    r->close();
}

// Where the installation says so, a record opened from a report that has an
// analysis is offered its own sheet, made from the report's analysis with
// the record's times; the record's restart and downtime start go back into
// the report's analysis. Asked once: the second opening finds the sheet.
TEST_P(ReportNavigationTest, ARecordOpenedFromTheReportIsOfferedItsAnalysisSheet)
{
    // The sheet is offered only when this key equals Param.AdrKod. Both are T1 here; one case
    // below sets AdrKod to T2 to break the match.
    registry->setValue(u"FailureEwo/RecordSheet"_s, u"T1"_s);
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"T1"_s});
    // Module M1 differs from the record's M2 on purpose, so the sheet shows which source won. Ana1
    // and the call time 7:40 exist only here and can reach the sheet only from the analysis.
    insertRow(u"EWOhlas"_s,
              {{u"PorHlas"_s, 1},
               {u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"Ana1"_s, u"Řetěz spadl"_s},
               {u"KodModul"_s, u"M1"_s},
               {u"ZavolaniCas"_s, QDateTime(QDate(2025, 3, 10), QTime(7, 40))}});
    // Dates and times of day lie in separate columns, the dates at midnight. The sheet joins the
    // downtime pairs: 10 March with 7:50 is the start and 10 March with 10:00 the restart, which
    // are the 130 minutes of ProstojMin.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 4},
               {u"PorHlas"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
               {u"Zacatek"_s, QTime(8, 0)},
               {u"DatKonec"_s, QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
               {u"Konec"_s, QTime(9, 30)},
               {u"DatZacatekP"_s, QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
               {u"ZacatekP"_s, QTime(7, 50)},
               {u"DatKonecP"_s, QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
               {u"KonecP"_s, QTime(10, 0)},
               {u"ProstojMin"_s, 130},
               {u"KodModul"_s, u"M2"_s},
               {u"NazevModul"_s, u"Pohon"_s}});
    const auto sheets = [this] { return db().scalar(u"SELECT COUNT(*) FROM EWO"_s).toInt(); };
    struct Case
    {
        const char *name;
        bool right;
        QString installation;
        bool asked;
    };
    // The first two cases each take away one condition of the offer; the third meets both and
    // answers No. None of them may leave a sheet, or the Yes below would no longer start from an
    // empty table.
    for (const Case &c : {Case{"without the right", false, u"T1"_s, false},
                          Case{"another installation", true, u"T2"_s, false},
                          Case{"declined", true, u"T1"_s, true}}) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 1"_s, {c.right});
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {c.installation});
        TfrmHlaseni *r = openRegister();
        ASSERT_TRUE(r);
        r->showTab(u"TabSheet7"_s);
        prompt.clear();
        // An answer is queued only where the question is expected, so that no unused No is left
        // waiting for a later one.
        if (c.asked)
            prompt.queueAnswer(core::Prompt::Answer::No);
        r->navigation().SMDBGrid4DblClick();
        EXPECT_EQ(prompt.texts().contains(u"Chcete vytvořit EWO formulář?"_s), c.asked);
        EXPECT_EQ(sheets(), 0);
        if (QWidget *maintenance = window->windowHost().openRegister(u"TfrmUdrzby"_s))
            maintenance->close();
        r->close();
    }

    // The last case left Param.AdrKod at T1, so the installation matches here without another
    // update.
    db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 1"_s, {true});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->showTab(u"TabSheet7"_s);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->navigation().SMDBGrid4DblClick();
    // The sheet is looked up by the record's own key of machine, kind and number, and the report
    // number is read back as an ordinary value.
    const auto sheet = db().select(
        u"SELECT PorHlas, Ana1, KodModul, NazevModul, ZodOsoba, ZacZasahu, Konec, Rozjezd, "
        "Zacatek, ProstojMin, ZavolaniCas FROM EWO WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
        "AND ProfPC = ?"_s,
        {u"P-7"_s, u"Oprava"_s, 4});
    ASSERT_TRUE(sheet->next()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(sheet->value(0).toInt(), 1);
    EXPECT_EQ(sheet->value(1).toString(), u"Řetěz spadl"_s);
    EXPECT_EQ(sheet->value(2).toString(), u"M2"_s) << "the record's module";
    EXPECT_EQ(sheet->value(3).toString(), u"Pohon"_s);
    EXPECT_EQ(sheet->value(4).toInt(), 1) << "the logged user";
    EXPECT_EQ(sheet->value(5).toTime(), QTime(8, 0));
    EXPECT_EQ(sheet->value(6).toTime(), QTime(9, 30));
    EXPECT_EQ(sheet->value(7).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
    EXPECT_EQ(sheet->value(8).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(7, 50)));
    EXPECT_EQ(sheet->value(9).toInt(), 130);
    EXPECT_EQ(sheet->value(10).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(7, 40)));
    // The analysis was inserted without these two columns, so both values can only have come back
    // from the record's times.
    const auto analysis = db().select(u"SELECT Rozjezd, Zacatek FROM EWOhlas WHERE PorHlas = 1"_s);
    ASSERT_TRUE(analysis->next());
    EXPECT_EQ(analysis->value(0).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
    EXPECT_EQ(analysis->value(1).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(7, 50)));
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmUdrzby"_s)) << "the record opens after it";

    // No answer is queued this time, since the record already has its sheet and nothing should be
    // asked.
    prompt.clear();
    r->navigation().SMDBGrid4DblClick();
    EXPECT_FALSE(prompt.texts().contains(u"Chcete vytvořit EWO formulář?"_s));
    EXPECT_EQ(sheets(), 1);
    window->windowHost().openRegister(u"TfrmUdrzby"_s)->close();
    r->close();
}

} // namespace

// The two tests below belong to the same suite. They can name the fixture because an unnamed
// namespace stays visible in the rest of its translation unit.
VELMARIS_INSTANTIATE_BACKENDS(ReportNavigationTest);

TEST_P(ReportNavigationTest, AJobIsIssuedInTheReportSeriesAndItsSavePostponesTheReport)
{
    // These values must turn up in the new job under other names: ZkratkaHlas as NazevZak,
    // NaklStredisko as NaklStred and VyresitDo as AktTermin.
    db().exec(u"UPDATE Hlaseni SET ZkratkaHlas = ?, NaklStredisko = ?, VyresitDo = ? "
              "WHERE PorHlas = 1"_s,
              {u"Pila"_s, u"200"_s, QDateTime(QDate(2025, 4, 2), QTime(0, 0))});
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"ZAK"_s}, {u"Nazev"_s, u"Zakázka"_s}});
    if (count(u"UisParam"_s) == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    insertRow(u"RadyZak"_s, {{u"Nazev"_s, u"Opravy"_s}});
    // The series gets its ID from the database, so the highest one is read back right after the
    // insert. The parameters and the issuing right below must both name it.
    const int series = db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
    db().exec(u"UPDATE UisParam SET IDradyZAKzHlas = ?, TypResHlasZak = ? WHERE KodUIS = 1"_s,
              {series, u"ZAK"_s});
    insertRow(u"UisRadyZak"_s, {{u"IDradyZak"_s, series}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, true}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    core::data::TableDataset &jobs = module<core::modules::TDMzak>().fftZakH;
    // The field checks sit in a callback that runs only if a modal window appears. This flag keeps
    // the test from passing when none did.
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *register_ = qobject_cast<jobs::forms::TfrmZakazky *>(&modal);
        // Leaves only the callback, with shown still false; the assertion after the pick then
        // stops the test.
        ASSERT_TRUE(register_) << modal.objectName().toStdString();
        shown = true;
        // The dataset is still inserting, so the values below are what the navigation filled in
        // before anything was saved.
        EXPECT_EQ(jobs.state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(jobs[u"PorHlas"_s].asInt(), 1);
        EXPECT_EQ(jobs[u"IDradyZak"_s].asInt(), series);
        EXPECT_EQ(jobs[u"EvidCislo"_s].asString(), u"P-7"_s);
        EXPECT_EQ(jobs[u"NaklStred"_s].asString(), u"200"_s);
        EXPECT_EQ(jobs[u"NazevZak"_s].asString(), u"Pila"_s);
        EXPECT_EQ(jobs[u"Zadavatel"_s].asString(), u"MASTER"_s);
        EXPECT_EQ(jobs[u"AktTermin"_s].asDateTime().date(), QDate(2025, 4, 2));
        EXPECT_TRUE(jobs[u"PopisZak"_s].asString().contains(u"Pila stojí"_s));
        // The slot is called by its name, so renaming it would still compile and show up only at
        // run time.
        QMetaObject::invokeMethod(register_, "accept");
    });
    pick(*r, u"VystavenObjednvkydleHlen2"_s);
    ASSERT_TRUE(shown) << prompt.texts().join(u" | "_s).toStdString();
    const QString number = db().scalar(u"SELECT PCisZak FROM ZakH WHERE PorHlas = 1"_s).toString();
    EXPECT_FALSE(number.isEmpty()) << "numbered in its series";
    EXPECT_TRUE(db().scalar(u"SELECT Odsunuto FROM Hlaseni WHERE PorHlas = 1"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT TypRes FROM Hlaseni WHERE PorHlas = 1"_s).toString(), u"ZAK"_s);
    const QString journal =
        db().scalar(u"SELECT Popis FROM Hlaseni WHERE PorHlas = 1"_s).toString();
    EXPECT_TRUE(journal.contains(u"Vytvořena Zakázka č. :"_s + number)) << journal.toStdString();
    // A type is written as code, dash, name. The report had none before, so only the dash stands
    // on the old side.
    EXPECT_TRUE(journal.contains(u"Změna Typu řešení z : - na : ZAK-Zakázka"_s))
        << journal.toStdString();

    // A second job for the report is refused before anything opens.
    prompt.clear();
    pick(*r, u"VystavenObjednvkydleHlen2"_s);
    EXPECT_EQ(last(),
              u"Toto Hlášení už je napojeno na Zakázku č. "_s + number + u"\nNelze pokračovat!"_s);
    EXPECT_EQ(count(u"ZakH"_s), 1);
    r->close();
}

// Works on the module's dataset without a window. The other job arrives between append() and
// post(), after any check made on opening, so the refusal has to come from the save itself.
TEST_P(ReportNavigationTest, AJobAnotherWorkstationLinkedMeanwhileRefusesTheSecondSave)
{
    insertRow(u"RadyZak"_s, {{u"Nazev"_s, u"Opravy"_s}});
    auto &zak = module<core::modules::TDMzak>();
    zak.AktRadaZak() = db().scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
    core::data::TableDataset &jobs = zak.fftZakH;
    // The shared dataset may be open already; either way the append starts from current rows.
    jobs.isActive() ? jobs.refresh() : jobs.open();
    jobs.append();
    jobs[u"PorHlas"_s] = 1;
    // Meanwhile another workstation stored its job for the report.
    insertRow(u"ZakH"_s,
              {{u"PCisZak"_s, u"Z-9"_s},
               {u"PorHlas"_s, 1},
               {u"PocetKs"_s, 1.0},
               {u"AktTermin"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
    try {
        jobs.post();
        // Reached only if post() did not throw. ADD_FAILURE does not return, so the clean-up below
        // still runs.
        ADD_FAILURE() << "a second job was stored";
    } catch (const std::exception &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  u"Toto Hlášení už je napojeno na Zakázku č. Z-9\nNelze pokračovat!"_s);
    }
    // A refused post can leave the row in edit; cancelling drops it, so the count below sees the
    // other workstation's job alone.
    if (jobs.isEditing())
        jobs.cancel();
    EXPECT_EQ(count(u"ZakH"_s), 1);
}
