/*
 * Exercises the cancelling of a maintenance entry against a real database and checks what is left
 * in the tables. SetUp lays down the plan, report and series rows. A test then opens an entry,
 * through entry() or the plan tab's button, hangs detail rows on it where needed, queues answers
 * in the shared prompt and triggers the cancel. The order matters: answers are queued before the
 * click or call that asks for them, and the datasets stand on the plan row before the entry state
 * is read from it.
 */
#include "EntryFixture.h"

#include "core/modules/TDM2.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"

#include <QPushButton>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using entrytest::EntrySetup;
using entrytest::EntryState;
using maintenance::entry::EntryCancel;
using maintenance::entry::TfrmZapisUdrzby;

// "Zrušit zápis" on a record opened from the plan: planned row 5 of kind
// Revize1, repair row 9 of kind OPR linked to report 77.
class EntryCancelTest : public entrytest::EntryFixture
{
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it is checked
        // again here before rows are written to a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        planRow(5, {{u"DatumP"_s, at(3)}});
        planRow(9,
                {{u"DruhUdrzby"_s, u"OPR"_s},
                 {u"DatumP"_s, at(3)},
                 {u"TypUdr"_s, u"Oprava"_s},
                 {u"PorHlas"_s, 77}});
        // The report starts flagged as having a repair, so a test can see whether cancelling
        // record 9 clears JeOpr.
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, 77}, {u"EvidCislo"_s, u"M1"_s}, {u"JeOpr"_s, true}});
        // The series row behind the repair, written in the logged user's name; the repair test
        // changes KodUIS to turn the row into somebody else's.
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"M1"_s},
                   {u"IDstupneU"_s, u"OPR"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Interval"_s, 0},
                   {u"RidU"_s, u"KAL"_s},
                   {u"PoslPC"_s, 8},
                   {u"Zamek"_s, true},
                   {u"KodUIS"_s, module<core::modules::TDM>().loggedUserCode()}});
    }

    // The entry of the plan row as the write-off leaves it, marked.
    std::unique_ptr<TfrmZapisUdrzby> entry(int pc, const QString &kind = u"Revize1"_s)
    {
        // The mark is written straight to the table, so the datasets must be refreshed or opened
        // afterwards to see it.
        db().exec(u"UPDATE Plan SET JeZapis = ? WHERE PC = ?"_s, {true, pc});
        auto &dm = module<core::modules::TDM>();
        for (core::data::TableDataset *rows : {&dm.fftStroje, &dm.fftPlanDetail})
            rows->isActive() ? rows->refresh() : rows->open();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. The two locates choose the row that
        // fromCurrentPlanRow reads, so they must come before it.
        EXPECT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        EXPECT_TRUE(
            dm.fftPlanDetail.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, {u"M1"_s, kind, pc}));
        auto &modules = *context->modules;
        // The setup runs first, then the form gets a state read anew from the same plan row, not
        // the one handed to the setup.
        EntrySetup(modules, prompt).run(EntryState::fromCurrentPlanRow(modules));
        return std::make_unique<TfrmZapisUdrzby>(*context, window->shell(), opener,
                                                 EntryState::fromCurrentPlanRow(modules),
                                                 window.get());
    }

    // Something of every table that hangs on record pc, and an invoice whose
    // line on it carries 300 of its 1,000.
    void detailRows(int pc, const QString &kind)
    {
        // These three column names are shared by most of the detail tables. EWO and StrSledPro
        // name theirs differently, so their keys are spelled out below.
        const QVariantMap key{{u"IDstroje"_s, u"M1"_s}, {u"IDprof"_s, kind}, {u"ProfPC"_s, pc}};
        const auto with = [&](QVariantMap extra) {
            extra.insert(key);
            return extra;
        };
        insertRow(u"UdrzbyProfs"_s, with({{u"KodProfs"_s, u"ZZ"_s}}));
        insertRow(u"UdrzbyPrac"_s, with({{u"KodProfs"_s, u"ZZ"_s}, {u"OsobniCislo"_s, 11}}));
        insertRow(u"UdrzbyMat"_s, with({{u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 1.0}}));
        insertRow(u"UkonyUdrzby"_s,
                  with({{u"KodUkon"_s, u"U9"_s},
                        {u"NazevUkon"_s, u"Mazání"_s},
                        {u"Format"_s, u"Boolean"_s}}));
        insertRow(u"DokProvUdr"_s, with({{u"FileName"_s, u"a.pdf"_s}}));
        // The amounts agree with each other: 100 outside maintenance plus the 300 line make 400
        // allocated, and 1,000 less 400 leaves 600. Taking the line back must therefore give 100
        // and 900.
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, u"F1"_s},
                   {u"VS"_s, u"1"_s},
                   {u"Datum"_s, at(2)},
                   {u"Castka"_s, money(1000)},
                   {u"MimoUdrzbuKc"_s, money(100)},
                   {u"RozCastka"_s, money(400)},
                   {u"ZbyvaRoz"_s, money(600)}});
        insertRow(u"FEXTNR"_s, with({{u"ICF"_s, u"F1"_s}, {u"Castka"_s, money(300)}}));
        const QVariantMap recordKey{
            {u"EvidCisloStroje"_s, u"M1"_s}, {u"DruhUdrzby"_s, kind}, {u"ProfPC"_s, pc}};
        QVariantMap ewo = recordKey;
        insertRow(u"EWO"_s, ewo);
        insertRow(u"StrSledPro"_s,
                  {{u"EvidCisStroje"_s, u"M1"_s},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, pc},
                   {u"CasProstOd"_s, QTime(6, 0)},
                   {u"CasProstDo"_s, QTime(7, 0)},
                   {u"VyrDat"_s, QDate(2025, 1, 3)},
                   {u"TypProstoje"_s, u"P"_s}});
    }

    static QVariant money(int whole)
    {
        return core::services::Money::fromWhole(whole).toSqlValue();
    }

    // Counts the record itself plus its rows in eight detail tables, by ProfPC alone, which is
    // enough while each record has its own number. The invoice header is not counted; tests check
    // its amounts instead. Compare with a count taken beforehand, or with 0 after a full cancel.
    int left(int pc)
    {
        int rows = db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC = ?"_s, {pc}).toInt();
        for (const QString &table : {u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s,
                                     u"UkonyUdrzby"_s, u"DokProvUdr"_s, u"FEXTNR"_s})
            rows += rowsOf(table, pc);
        for (const QString &table : {u"EWO"_s, u"StrSledPro"_s})
            rows +=
                db().scalar(u"SELECT COUNT(*) FROM %1 WHERE ProfPC = ?"_s.arg(table), {pc}).toInt();
        return rows;
    }
    bool marked(int pc)
    {
        return db().scalar(u"SELECT JeZapis FROM Plan WHERE PC = ?"_s, {pc}).toBool();
    }
    void setRepairRight(bool mayPlan)
    {
        db().exec(u"UPDATE Rights SET OpravaDoPlan = ?"_s, {mayPlan});
    }
};

// As a user meets it: the plan tab's "Zapsat údržbu", then "Zrušit zápis".
TEST_P(EntryCancelTest, TheButtonTakesTheRecordWithEverythingOnItBack)
{
    // The closing check reads the note in Login, so the parameter is switched on and the logged
    // user gets a login row to carry it.
    db().exec(u"UPDATE Param SET ZapisLogin = ?"_s, {true});
    insertRow(u"Login"_s,
              {{u"UIS"_s, module<core::modules::TDM>().loggedUserCode()}, {u"Od"_s, at(3, 7)}});
    QPushButton *write = nullptr;
    // An ASSERT failing inside the helper only leaves the helper; the macro passes the stop on to
    // this test. The pointer is declared outside because the macro has its own scope.
    ASSERT_NO_FATAL_FAILURE(write = planTabWriteButton(5));
    ASSERT_TRUE(write && write->isEnabled());
    bool asked = false;
    // Registered before the click, since the form is modal and the handler has to run while
    // click() is still busy. An ASSERT in here ends only the lambda, and asked then stays false
    // for the check outside.
    whenModalShows([&](QWidget &modal) {
        auto *form = qobject_cast<TfrmZapisUdrzby *>(&modal);
        ASSERT_TRUE(form);
        detailRows(5, u"Revize1"_s);
        const int rows = left(5);
        ASSERT_TRUE(form->cancelButton()->isEnabled());
        EXPECT_EQ(form->cancelButton()->text(), u"Zrušit zápis"_s);
        // No keeps the form and everything in it.
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::No);
        form->cancelButton()->click();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(left(5), rows);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->cancelButton()->click();
        asked = prompt.texts().contains(u"Chcete opravdu zrušit zápis o provedné údržbě?"_s);
    });
    write->click();
    EXPECT_TRUE(asked) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(left(5), 0);
    EXPECT_FALSE(marked(5)) << "the plan row is free for the next write-off";
    // Both rows from SetUp remain, so row 5 was unmarked and not deleted; marked() alone would not
    // tell the two apart.
    EXPECT_EQ(count(u"Plan"_s), 2);
    // 400 allocated less the 300 line leaves the 100 outside maintenance. Raw units are compared,
    // so no rounding can hide a difference.
    EXPECT_EQ(db().scalar(u"SELECT RozCastka FROM FEXTNH"_s).toLongLong(),
              core::services::Money::fromWhole(100).units())
        << "the invoice's line went back";
    EXPECT_EQ(db().scalar(u"SELECT ZbyvaRoz FROM FEXTNH"_s).toLongLong(),
              core::services::Money::fromWhole(900).units());
    // Only the tail is compared: machine, kind and plan number, closed by a line break. What
    // stands before it is left open.
    EXPECT_TRUE(db().scalar(u"SELECT Pozn FROM Login"_s)
                    .toString()
                    .endsWith(u" Zápis údržby CANCEL: M1/Revize1/5\n"_s));
}

TEST_P(EntryCancelTest, ARequisitionLineRefusesAndAFailureLeavesEverything)
{
    auto form = entry(5);
    detailRows(5, u"Revize1"_s);
    const int rows = left(5);
    // A non-zero requisition number on a material line blocks the cancel. Yes is queued all the
    // same, so the refusal cannot be put down to a missing answer.
    db().exec(u"UPDATE UdrzbyMat SET CisZadanky = 3"_s);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(form->BitBtn4Click());
    EXPECT_EQ(prompt.lastText(), u"Nelze! Nejprve vystornujte žádanku."_s);
    EXPECT_EQ(left(5), rows);

    db().exec(u"UPDATE UdrzbyMat SET CisZadanky = 0"_s);
    // The exception must not escape the handler: its text reaches the prompt and the call returns
    // false. Rows, plan mark and the 400 on the invoice must all stand as before, so the cancel
    // takes effect whole or not at all.
    form->setCancelHook([] { throw std::runtime_error("injected"); });
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(form->BitBtn4Click());
    EXPECT_EQ(prompt.lastText(), u"injected"_s);
    EXPECT_EQ(left(5), rows);
    EXPECT_TRUE(marked(5));
    EXPECT_EQ(db().scalar(u"SELECT RozCastka FROM FEXTNH"_s).toLongLong(),
              core::services::Money::fromWhole(400).units());
}

// Who may take a repair out of the plan, and what the report keeps.
TEST_P(EntryCancelTest, ARepairLeavesThePlanByItsAuthorsRightAndTheReportFollows)
{
    struct Case
    {
        const char *name;
        bool mayPlan;
        bool ownRow;
        // The answer to the second question, about the plan. Empty where no such question is
        // expected, and then nothing more is queued.
        std::optional<core::Prompt::Answer> question;
        bool seriesGoes;
        bool secondRepair;
    };
    // Without the right, authorship of the series row decides; with it, the user's answer does.
    // Only the last case adds a second repair to the report.
    const Case cases[] = {
        {"author without the right: told, removed", false, true, {}, true, false},
        {"another author without the right: kept", false, false, {}, false, false},
        {"with the right, Yes", true, true, core::Prompt::Answer::Yes, true, false},
        {"with the right, No", true, true, core::Prompt::Answer::No, false, true},
    };
    const int me = module<core::modules::TDM>().loggedUserCode();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setRepairRight(c.mayPlan);
        // Any code other than the logged user's stands for another author, hence me + 1.
        db().exec(u"UPDATE StrojeProf SET KodUIS = ?"_s, {c.ownRow ? me : me + 1});
        // Clears records of other numbers before the case adds its own; record 9 was already
        // removed by the previous cancel.
        db().exec(u"DELETE FROM Udrzby WHERE ProfPC <> 9"_s);
        // Record 4 hangs on the same report 77, so after record 9 goes the report still has a
        // repair and JeOpr must stay true. In the other cases nothing is left and it must turn
        // false.
        if (c.secondRepair)
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"M1"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"ProfPC"_s, 4},
                       {u"TypUdr"_s, u"Oprava"_s},
                       {u"PorHlas"_s, 77},
                       {u"Zapsal"_s, u"Jiný"_s}});
        // An earlier case may have cleared the flag, and the last case could not then show that it
        // is kept.
        db().exec(u"UPDATE Hlaseni SET JeOpr = ?"_s, {true});
        auto form = entry(9, u"OPR"_s);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        if (c.question)
            prompt.queueAnswer(*c.question);
        EXPECT_TRUE(form->BitBtn4Click());
        EXPECT_EQ(prompt.texts().contains(u"Dojde k výmazu opravy z plánu i ze záložky oprav."_s),
                  !c.mayPlan && c.ownRow);
        EXPECT_EQ(count(u"StrojeProf"_s), c.seriesGoes ? 0 : 1);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 9"_s).toInt(),
                  c.seriesGoes ? 0 : 1);
        // The record goes in every case; the right and the answer decide only about the plan row
        // and the series.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC = 9"_s).toInt(), 0);
        EXPECT_EQ(db().scalar(u"SELECT JeOpr FROM Hlaseni"_s).toBool(), c.secondRepair);
        form.reset();
        // Puts back what the cancel removed, so the next case starts from the same rows. KodUIS
        // can be left out because the next case sets it first.
        if (c.seriesGoes) {
            planRow(9,
                    {{u"DruhUdrzby"_s, u"OPR"_s},
                     {u"DatumP"_s, at(3)},
                     {u"TypUdr"_s, u"Oprava"_s},
                     {u"PorHlas"_s, 77}});
            insertRow(u"StrojeProf"_s,
                      {{u"EvidCislostroje"_s, u"M1"_s},
                       {u"IDstupneU"_s, u"OPR"_s},
                       {u"TypUdr"_s, u"Oprava"_s},
                       {u"Interval"_s, 0},
                       {u"RidU"_s, u"KAL"_s},
                       {u"RidU"_s, u"KAL"_s},
                       {u"PoslPC"_s, 8}});
        }
    }
}

// A re-login takes an open entry back without asking whether to.
TEST_P(EntryCancelTest, AReloginCancelsWithoutTheQuestion)
{
    auto form = entry(5);
    // Drops whatever opening the entry may have shown, so the empty list below speaks for the
    // cancel alone. No answer is queued, as none may be asked for.
    prompt.clear();
    EXPECT_TRUE(form->BitBtn4Click(EntryCancel::Trigger::Relogin));
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(left(5), 0);
    EXPECT_FALSE(marked(5));
}

// TEST_P bodies run only once the suite is instantiated, here with the database backends as
// parameters.
VELMARIS_INSTANTIATE_BACKENDS(EntryCancelTest);

} // namespace
