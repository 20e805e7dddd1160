/*
 * Drives the completion of a multi-day maintenance record through the register screen and checks
 * what reaches the database. The fixture fills one machine, one record and one report joined by
 * number 40, logs in and sets the clock; a test then adds its settings by SQL, opens the detail,
 * queues answers and clicks the check box. Results are mostly read back with direct queries, so a
 * value held only in the screen's dataset does not pass for a saved one. Tests that inject a
 * failure, or call another entry point, build their own RecordCompletion over the same modules,
 * prompt and clock.
 */
#include "RegisterScreenTest.h"
#include "Screenshot.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/StorePicker.h"
#include "maintenance/forms/RecordMainTab.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/RecordCompletion.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzby;
using maintenance::performed::RecordCompletion;

namespace {

// The user confirms the store the picker stands on.
class FirstStore : public core::modules::tdm2::StorePicker
{
public:
    // Returning true accepts the row the dataset already stands on, since the cursor is not moved;
    // an empty list of stores is declined.
    bool pick(core::data::TableDataset &stores) override { return !stores.isEmpty(); }
};

// The multi-day record L/12 / Oprava / 7 completed from "Provedené údržby",
// page "Detail", by clearing "Vícedenní (nedokončená) ?" on "Hlavní".
class RegisterCompletionTest : public apptest::RegisterScreenTest
{
protected:
    void SetUp() override
    {
        // The base may skip or fail the test, and either one only returns from the base's own
        // SetUp. Without the check below, the inserts would run with no usable database.
        RegisterScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L/12"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L/12"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"JeNP"_s, true},
                   {u"PorHlas"_s, 40},
                   {u"Poznamka"_s, u"vyměněn válec"_s},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
        // PorHlas 40 ties the report to the record. Kdy 6:00 and Dat1Reakce 7:30 lie 90 minutes
        // apart, which gives the 1.5 expected later in DobaStart.
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, 40},
                   {u"EvidCislo"_s, u"L/12"_s},
                   {u"Kdy"_s, QDateTime(QDate(2025, 1, 2), QTime(6, 0))},
                   {u"Dat1Reakce"_s, QDateTime(QDate(2025, 1, 2), QTime(7, 30))},
                   {u"Odsunuto"_s, true},
                   {u"Vyrizeno"_s, false},
                   {u"Popis"_s, u"teče olej"_s}});
        logIn();
        // A day after the record's Datum, so an end date taken from the record would show; the 52
        // seconds show whether the end time is cut to the minute.
        clock.set(QDateTime(QDate(2025, 1, 3), QTime(14, 37, 52)));
    }

    // Returns null when the register did not open, so each test asserts the pointer before using
    // it.
    TfrmUdrzby *openDetail()
    {
        TfrmUdrzby *r = openRegister();
        if (r)
            openDetailPage(*r, u"L/12"_s, 7);
        return r;
    }

    // The dataset shared with the open screen. It does not follow SQL run directly on the database
    // until it is refreshed.
    core::data::TableDataset &list() { return module<core::modules::TDM>().fftUdrzbyAll; }

    // EXPECT is used because ASSERT needs a function returning void. The result is null when the
    // editor is missing or is not a check box, and clickBox turns that into a fatal failure.
    QCheckBox *multiDayBox(TfrmUdrzby &r)
    {
        ui::forms::FieldEditor *editor = r.mainTab()->editor(u"JeNP"_s);
        EXPECT_TRUE(editor);
        EXPECT_EQ(editor ? editor->objectName() : QString(), u"DBCheckBox1"_s);
        return editor ? qobject_cast<QCheckBox *>(editor->editor()) : nullptr;
    }

    // A failed ASSERT here leaves only this helper; the calling test goes on to its own checks.
    void clickBox(TfrmUdrzby &r)
    {
        QCheckBox *box = multiDayBox(r);
        ASSERT_TRUE(box && box->isEnabled());
        // On the box itself, at its left.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // Lets work queued by the click finish before the test reads the database.
        QCoreApplication::processEvents();
    }

    // Reads the saved value past the screen's dataset. The field name is quoted by the dialect
    // because the same test runs on several backends.
    QVariant stored(const QString &field)
    {
        return db().scalar(
            u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = 'L/12' AND ProfPC = 7"_s.arg(
                db().dialect().identifier(field)));
    }

    QVariant report(const QString &field)
    {
        return db().scalar(
            u"SELECT %1 FROM Hlaseni WHERE PorHlas = 40"_s.arg(db().dialect().identifier(field)));
    }

    // An empty remark is stored as NULL, so a task without the last argument counts as having no
    // remark at all.
    void task(const QString &code, const QString &format, const QVariant &flag,
              const QString &remark = {})
    {
        insertRow(u"UkonyUdrzby"_s,
                  {{u"IDstroje"_s, u"L/12"_s},
                   {u"IDprof"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodUkon"_s, code},
                   {u"NazevUkon"_s, QString(u"Úkon "_s + code)},
                   {u"Format"_s, format},
                   {u"hBool"_s, flag},
                   {u"Pozn"_s, remark.isEmpty() ? QVariant() : QVariant(remark)}});
    }

    // Turns on resolving the report at the end of multi-day work. The tests that use it call it
    // before the detail is opened.
    void settings()
    {
        db().exec(u"UPDATE Param SET OprKonVicedenVyrizeno = ?, OprDo = 'KonecVicedenni'"_s,
                  {true});
    }
};

// An unanswered Boolean task stops the completion: the tasks tab shows and
// the record stays multi-day; a remark answers a task without its value.
TEST_P(RegisterCompletionTest, AnUnansweredTaskKeepsTheRecordMultiDay)
{
    db().exec(u"UPDATE Param SET PovUkony = ?"_s, {true});
    // Both tasks hold false, and only the remark tells them apart: task 1 counts as answered, so
    // task 2 alone causes the refusal.
    task(u"1"_s, u"Boolean"_s, false, u"nešlo ověřit"_s);
    task(u"2"_s, u"Boolean"_s, false);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    // Drops whatever was shown while opening, because the texts are compared below as a complete
    // list.
    prompt.clear();
    clickBox(*r);
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyplňte úkony!"_s});
    EXPECT_TRUE(stored(u"JeNP"_s).toBool());
    // The click cleared the box, so it has to be set again after the refusal to agree with the
    // stored value.
    EXPECT_TRUE(multiDayBox(*r)->isChecked());
    EXPECT_EQ(r->detailTabs()->currentWidget()->objectName(), u"TabSheet13"_s);
    // The refusal left the tasks page in front; the check box is on the first page and must be
    // visible for the screenshot and the next click.
    r->detailTabs()->setCurrentIndex(0);
    shelltest::saveScreenshot(*r, u"register-main-multi-day"_s);

    // Answered, the completion asks; No keeps it multi-day and saved.
    db().exec(u"UPDATE UkonyUdrzby SET hBool = ? WHERE KodUkon = '2'"_s, {true});
    r->detailTabs()->setCurrentIndex(0);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    clickBox(*r);
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Tímto ukončujete vícedenní (nedokončenou) údržbu!\n\rProvést?"_s});
    EXPECT_TRUE(stored(u"JeNP"_s).toBool());
}

// The required fields of the record: the machine is never tested, a money
// field holding 0 is missing, a memo rule checks its memo.
TEST_P(RegisterCompletionTest, RequiredFieldsStopTheCompletionByTheirType)
{
    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {true});
    const auto rule = [this](const QString &field, const QString &caption, const QString &type) {
        insertRow(u"PovUdaje"_s,
                  {{u"Table"_s, u"Udrzby"_s},
                   {u"Field"_s, field},
                   {u"Caption"_s, caption},
                   {u"DataType"_s, type}});
    };
    rule(u"EvidCisloStroje"_s, u"Stroj"_s, u"ShortString"_s);
    // SetUp gives the record no IntNaklady, so this rule is the one that stops the completion. The
    // message quotes the rule's caption, not the field name.
    rule(u"IntNaklady"_s, u"Int. náklady"_s, u"Currency"_s);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    prompt.clear();
    clickBox(*r);
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadejte 'Int. náklady' !"_s});
    EXPECT_TRUE(stored(u"JeNP"_s).toBool());

    // A memo rule asks for its memo, here the note.
    db().exec(u"DELETE FROM PovUdaje"_s);
    rule(u"Poznamka"_s, u"Poznámka"_s, u"BLOB Memo"_s);
    db().exec(u"UPDATE Udrzby SET Poznamka = NULL"_s);
    // The note was emptied behind the dataset's back; without the refresh the open record would
    // still hold the old text and the memo rule would find it filled.
    list().refresh();
    prompt.clear();
    clickBox(*r);
    EXPECT_EQ(prompt.texts(), QStringList{u"Není vyplněna Poznámka!\n\rZkontrolujte a opravte."_s});
    EXPECT_TRUE(stored(u"JeNP"_s).toBool());
}

// Yes completes the record: the postponed report resolved with its journal
// lines, the end time now without seconds, the costs recalculated.
TEST_P(RegisterCompletionTest, TheCompletionResolvesTheReportAndSetsTheEnd)
{
    settings();
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    clickBox(*r);
    // Exactly one text means that the confirmation was asked and no error or further question
    // followed it.
    EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(stored(u"JeNP"_s).toBool());
    EXPECT_EQ(stored(u"DatKonec"_s).toDateTime().date(), QDate(2025, 1, 3));
    // The clock stands at 14:37:52, so 14:37 shows that the seconds are dropped. The date goes to
    // DatKonec and the time to Konec.
    EXPECT_EQ(stored(u"Konec"_s).toTime(), QTime(14, 37));
    EXPECT_TRUE(report(u"Vyrizeno"_s).toBool());
    EXPECT_FALSE(report(u"Odsunuto"_s).toBool());
    EXPECT_EQ(report(u"KdoVyr"_s).toString(), u"PAVEL"_s);
    EXPECT_DOUBLE_EQ(report(u"DobaStart"_s).toDouble(), 1.5);
    // Only the two ends of the text are compared: the old description must stay in front, and the
    // record's note must close the added lines. What stands between the dashes and the user is
    // left open.
    const QString text = report(u"Popis"_s).toString();
    EXPECT_TRUE(text.startsWith(u"teče olej\n------------------- "_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u", PAVEL(Pavel Novák) -------------------\nHlášení vyřízeno "
                              "ukončením vícedenní údržby\nvyměněn válec"_s))
        << text.toStdString();
    EXPECT_FALSE(multiDayBox(*r)->isChecked());

    // Setting the box again only marks the record multi-day.
    prompt.clear();
    clickBox(*r);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(stored(u"JeNP"_s).toBool());
    // The end time of the first completion is still there, so setting the box does not undo it.
    EXPECT_EQ(stored(u"Konec"_s).toTime(), QTime(14, 37));
}

// A report that is resolved already, or not postponed, is left alone.
TEST_P(RegisterCompletionTest, AReportNotPostponedIsLeftAlone)
{
    settings();
    // Resolving stays switched on in the settings, so the report is spared only because Odsunuto
    // is false; the record itself is still completed.
    db().exec(u"UPDATE Hlaseni SET Odsunuto = ?"_s, {false});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    clickBox(*r);
    EXPECT_FALSE(stored(u"JeNP"_s).toBool());
    EXPECT_FALSE(report(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(report(u"Popis"_s).toString(), u"teče olej"_s);
}

// Any step of the completion failing leaves the record multi-day, the report
// unresolved and no end time: it is one transaction.
TEST_P(RegisterCompletionTest, AFailedStepLeavesEverythingAsBefore)
{
    settings();
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    // One record serves all the passes. That works only because each refusal restores the starting
    // state, so an incomplete rollback would also disturb the next pass.
    for (const RecordCompletion::Step failing :
         {RecordCompletion::Step::Issue, RecordCompletion::Step::Costs,
          RecordCompletion::Step::Commit}) {
        // Built here rather than reached by a click, because the hook has to be set on the very
        // object that does the work.
        RecordCompletion completion(ui::forms::dataModules(*context), prompt, clock);
        completion.setStepHook([failing](RecordCompletion::Step at) {
            if (at == failing)
                throw std::runtime_error("Výdejka selhala");
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        // The argument is the box's new state, so false stands for clearing it. The exception must
        // come back as Refused and not escape to the caller.
        EXPECT_EQ(completion.boxClicked(false), RecordCompletion::Outcome::Refused);
        EXPECT_TRUE(stored(u"JeNP"_s).toBool());
        EXPECT_TRUE(stored(u"Konec"_s).isNull());
        EXPECT_FALSE(report(u"Vyrizeno"_s).toBool());
        EXPECT_EQ(report(u"Popis"_s).toString(), u"teče olej"_s);
        // The dataset is checked besides the database, because a rollback alone would not bring
        // back a value already changed in memory.
        EXPECT_TRUE(list()[u"JeNP"_s].asBool());
    }
}

// The record's material leaves the store with the completion; a failure after
// the slip was filed takes the slip, the stock and the record back with it.
TEST_P(RegisterCompletionTest, TheStockIssueIsPartOfTheCompletion)
{
    settings();
    // The 100 set here is the number the record must carry in SklDokl at the end. As a failed
    // attempt comes first, it also shows that a slip taken back uses up no number.
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1', "
              "PovolMinusStav = ?"_s,
              {true, false});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"S1"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"A100"_s}, {u"NazevMat"_s, u"A100"_s}, {u"Mnozstvi"_s, 5.0}});
    // Stock starts at 5 and the record uses 2, so a completed issue leaves 3 and a rolled back one
    // leaves 5.
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"A100"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 5.0}});
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"L/12"_s},
               {u"IDprof"_s, u"Oprava"_s},
               {u"ProfPC"_s, 7},
               {u"KodMat"_s, u"A100"_s},
               {u"Mnozstvi"_s, 2.0},
               {u"Sklad"_s, u"S1"_s}});
    insertRow(u"SkladRights"_s, {{u"CisSklad"_s, u"S1"_s}, {u"KodUIS"_s, 5}});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    FirstStore picker;
    module<core::modules::TDM2>().setStorePicker(&picker);
    // The module keeps a pointer to the local picker. The guard is declared after the picker and
    // so runs before it is destroyed, also when an ASSERT ends the test early.
    const auto unplug =
        qScopeGuard([this] { module<core::modules::TDM2>().setStorePicker(nullptr); });
    const auto stock = [this] {
        return db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'A100'"_s).toDouble();
    };
    {
        RecordCompletion completion(ui::forms::dataModules(*context), prompt, clock);
        completion.setStepHook([](RecordCompletion::Step at) {
            // Failing at the costs, after the stock issue, means there is a filed slip to take
            // back.
            if (at == RecordCompletion::Step::Costs)
                throw std::runtime_error("Přepočet selhal");
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_EQ(completion.boxClicked(false), RecordCompletion::Outcome::Refused)
            << prompt.texts().join(u" | "_s).toStdString();
        // Refused alone could come from an earlier check. The exception's own text proves that the
        // run got as far as the costs.
        EXPECT_TRUE(prompt.texts().contains(u"Přepočet selhal"_s))
            << "the slip was filed before the failure: "
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(count(u"SklDokH"_s), 0);
        EXPECT_DOUBLE_EQ(stock(), 5.0);
        EXPECT_TRUE(stored(u"JeNP"_s).toBool());
        EXPECT_TRUE(stored(u"Konec"_s).isNull());
        EXPECT_FALSE(report(u"Vyrizeno"_s).toBool());
    }
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The same record now goes through the screen's own completion, which has no failing hook.
    clickBox(*r);
    EXPECT_FALSE(stored(u"JeNP"_s).toBool()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(count(u"SklDokH"_s), 1);
    EXPECT_EQ(stored(u"SklDokl"_s).toInt(), 100);
    EXPECT_DOUBLE_EQ(stock(), 3.0);
    EXPECT_TRUE(report(u"Vyrizeno"_s).toBool());
}

// The work-panel installation hands the completion to the multi-day list's
// panel: its end of work asks its own questions and finishes the record.
TEST_P(RegisterCompletionTest, TheWorkPanelInstallationEndsOnThePanel)
{
    db().exec(u"UPDATE Param SET AdrKod = 'W1'"_s);
    // Both settings name W1, the AdrKod written above, and that match selects the panel's way of
    // ending the work.
    registry->setValue(RecordCompletion::workPanelSetting, u"W1"_s);
    registry->setValue(u"WorkPanel/ListPanelInstallation"_s, u"W1"_s);
    // The modules must be given the registry before the detail opens, or they would not see the
    // two settings.
    data->modules.context().registry = registry.get();
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    clickBox(*r);
    // The usual question about ending multi-day work is absent from this list. The single No
    // answers the offer of a note, and the closing notice follows.
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Přidat poznámku?"_s, u"Údržba ukončena a hlášení č.40 vyřízeno."_s}));
    EXPECT_FALSE(stored(u"JeNP"_s).toBool());
}

// The worker-duration installation sums the workers' times with overlaps
// counted once.
TEST_P(RegisterCompletionTest, TheDurationSumCountsOverlapsOnce)
{
    const auto worker = [this](int number, QTime from, QTime to) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"L/12"_s},
                   {u"IDprof"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"OsobniCislo"_s, number},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to}});
    };
    // 8:00 to 10:00 and 9:00 to 12:00 merge into four hours, and 13:00 to 14:00 adds one, giving
    // 5. Adding the three spans separately would give 6.
    worker(1, QTime(8, 0), QTime(10, 0));
    worker(2, QTime(9, 0), QTime(12, 0));
    worker(3, QTime(13, 0), QTime(14, 0));
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    RecordCompletion completion(ui::forms::dataModules(*context), prompt, clock);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    completion.SumRavellaClick();
    // value(0) yields an empty string when nothing was asked, so the check fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(prompt.texts().value(0), u"Chcete sumarizovat?"_s);
    EXPECT_DOUBLE_EQ(stored(u"Trvani"_s).toDouble(), 5.0);
}

// TEST_P bodies run only through an instantiation of their suite, so this line is what puts the
// tests above to work on the backends.
VELMARIS_INSTANTIATE_BACKENDS(RegisterCompletionTest);

} // namespace
