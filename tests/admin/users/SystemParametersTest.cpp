/*
 * Exercises the rules behind the system settings: when edits to the Param and Eparam rows are held
 * or posted, how accounting stock is started inside a transaction, and how a picker writes a
 * chosen list row back. The rules, the start and the picker share one fftParam dataset, so an edit
 * left open by one is seen by the others. stored() reads the database and not the dataset, which
 * separates a posted value from a pending one. Scripted classes take the place of the stock
 * closing and the window host, and prompt answers are queued before the call that asks for them.
 */
#include "ModuleFixture.h"

#include "admin/users/AccountingStockStart.h"
#include "admin/users/RegistryPicker.h"
#include "admin/users/StockClosingStep.h"
#include "admin/users/SystemParameters.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "core/login/LoginLog.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using admin::users::AccountingStockStart;
using admin::users::ColourGroup;
using admin::users::RegistryPicker;
using admin::users::SystemParameters;
using Answer = core::Prompt::Answer;

class SystemParametersTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Eparam"_s, u"Uis"_s, u"FormEditor"_s, u"SklDokH"_s,
                      u"DokumentySklDok"_s, u"CisDPH"_s});
        // Param has to hold exactly one row, as stored() and the UPDATE statements below have no
        // WHERE.
        insertRow(u"Param"_s, {{u"Nazev"_s, u"Závod"_s}});
        insertRow(u"Eparam"_s, {{u"Host"_s, u"smtp"_s}});
        // create() returns a reference and dm keeps just its address, so the fixture does not own
        // the module.
        dm = &modules->create<core::modules::TDM>();
        eparam =
            std::make_unique<core::data::TableDataset>(db(), *core::schema::findTable(u"Eparam"_s));
        QDir(folder.path()).mkpath(u"Gridy"_s);
        // Only the path is taken from the temporary LoginLog. It is built on the temporary folder,
        // so the log test leaves nothing behind.
        rules = std::make_unique<SystemParameters>(
            dm->fftParam, *eparam, dm->nxFormEditor, prompt,
            core::login::LoginLog(folder.path() + u'/', clock).path());
        rules->open();
    }

    QVariant stored(const QString &field)
    {
        return scalar(u"SELECT %1 FROM Param"_s.arg(column(field)));
    }

    QTemporaryDir folder;
    core::modules::TDM *dm = nullptr;
    // Declared before rules and so destroyed after it, because rules is built on this dataset.
    std::unique_ptr<core::data::TableDataset> eparam;
    std::unique_ptr<SystemParameters> rules;
};

TEST_P(SystemParametersTest, OneRepairTypeModeClearsTheOtherAndPosts)
{
    struct Case
    {
        bool hier, vazby; // stored before the click
        const char *clicked;
        bool hierAfter, vazbyAfter;
    };
    // The outcome depends on the clicked box's new value. In the second row JeHierTypOpr goes from
    // false to true, so the stored JeTypOprVazby is cleared; in the last it goes from true to
    // false and nothing else changes.
    const Case cases[] = {
        {false, false, "JeHierTypOpr", true, false},
        {false, true, "JeHierTypOpr", true, false},
        {true, false, "JeTypOprVazby", false, true},
        {true, true, "JeHierTypOpr", false, true}, // unticked: the other stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicked);
        db().exec(u"UPDATE Param SET JeHierTypOpr = ?, JeTypOprVazby = ?"_s, {c.hier, c.vazby});
        // The UPDATE went past the dataset, so without a refresh the click would be worked out
        // from the previous case's values.
        dm->fftParam.refresh();
        const QString clicked = QString::fromLatin1(c.clicked);
        // The box writes its own field first, as the check box does.
        rules->writeLater(clicked, !dm->fftParam.field(clicked).asBool());
        rules->repairTypeModeClicked(clicked);
        rules->ok();
        EXPECT_EQ(stored(u"JeHierTypOpr"_s).toBool(), c.hierAfter);
        EXPECT_EQ(stored(u"JeTypOprVazby"_s).toBool(), c.vazbyAfter);
    }
}

TEST_P(SystemParametersTest, PellarAndTilbernFormatsExcludeEachOther)
{
    rules->writeLater(u"ImpDiagTilbern"_s, true);
    rules->writeLater(u"ImpDiagPellar"_s, true);
    // With both flags set, the field named here wins and the other one is cleared.
    rules->diagnosticFormatChanged(u"ImpDiagPellar"_s);
    EXPECT_FALSE(dm->fftParam.field(u"ImpDiagTilbern"_s).asBool());
    EXPECT_TRUE(dm->fftParam.isEditing()) << "left for OK";

    rules->writeLater(u"ImpDiagTilbern"_s, true);
    rules->writeLater(u"DeleteDGtxt"_s, false);
    // ImpDiagPellar is still true from the first half, so both flags are set again. A change of
    // DeleteDGtxt settles it the other way: ImpDiagTilbern stays.
    rules->diagnosticFormatChanged(u"DeleteDGtxt"_s);
    EXPECT_FALSE(dm->fftParam.field(u"ImpDiagPellar"_s).asBool());
    EXPECT_TRUE(dm->fftParam.field(u"ImpDiagTilbern"_s).asBool());
}

TEST_P(SystemParametersTest, ResetsWriteTheirValuesAndPost)
{
    for (const ColourGroup group :
         {ColourGroup::PlanList, ColourGroup::StockList, ColourGroup::OrderList,
          ColourGroup::RequestList, ColourGroup::FailureReportList}) {
        // Every colour of the group first gets a value of its own, so a field that the reset
        // passed over would show up below.
        for (const auto &colour : admin::users::colours(group))
            rules->writeLater(colour.field, 123);
        rules->resetColours(group);
        // No ok() is called here, so the reset has to post by itself.
        EXPECT_FALSE(dm->fftParam.isEditing());
        for (const auto &colour : admin::users::colours(group)) {
            SCOPED_TRACE(colour.field.toStdString());
            EXPECT_EQ(stored(colour.field).toInt(), colour.resetValue);
        }
    }
    // The loop compares the database with the same colours() list it walks through, so a wrong
    // reset value in that list would go unnoticed there. These four are therefore pinned by
    // number.
    EXPECT_EQ(stored(u"ColPlanGrid1"_s).toInt(), 255);
    EXPECT_EQ(stored(u"ColPlanGridF1"_s).toInt(), 16777215);
    EXPECT_EQ(stored(u"ColKritLimit"_s).toInt(), 190);
    EXPECT_EQ(stored(u"PozadColPOBJvystaveno"_s).toInt(), 16744448);
}

TEST_P(SystemParametersTest, ColourEditsPostAtOnceOnlyWhereTheirGroupSays)
{
    struct Case
    {
        const char *field;
        bool atOnce;
    };
    for (const Case c :
         {Case{"ColMinLimit", true}, Case{"ColFontKritLimit", true}, Case{"ColPlanGridF2", true},
          Case{"ColKritDil", false}, Case{"ColPlanGrid1", false}, Case{"ObjColFakt", false}}) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        rules->writeColour(field, 4242);
        // Before ok(), the column may hold 4242 only if the field posts at once.
        EXPECT_EQ(stored(field).toInt() == 4242, c.atOnce);
        // Also ends the pending edit, so that a later case which posts at once cannot carry this
        // value along.
        rules->ok();
        EXPECT_EQ(stored(field).toInt(), 4242);
    }
}

TEST_P(SystemParametersTest, OkPostsBothSettingsRows)
{
    rules->writeLater(u"Nazev"_s, u"Slévárna"_s);
    // This edit goes straight to the Eparam dataset without telling the rules, and ok() still has
    // to post it.
    eparam->edit();
    eparam->field(u"MailDiagErr"_s).setValue(u"diag@firma.cz"_s);
    rules->ok();
    EXPECT_EQ(stored(u"Nazev"_s).toString(), u"Slévárna"_s);
    EXPECT_EQ(scalar(u"SELECT MailDiagErr FROM Eparam"_s).toString(), u"diag@firma.cz"_s);
}

TEST_P(SystemParametersTest, TheLoginLogFollowsThePasswordPolicy)
{
    // The file's existence afterwards follows the policy alone; whether it was there before
    // matters only for its content.
    struct Case
    {
        bool policy;
        bool existed;
        bool exists;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, true}, Case{false, true, false},
                         Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.policy << c.existed);
        QFile log(rules->loginLogPath());
        // Clears what the previous case left. On a missing file remove() just returns false.
        log.remove();
        if (c.existed) {
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            log.write("kept\n");
            log.close();
        }
        rules->writeLater(u"KontrHesla"_s, c.policy);
        // The policy was written without an ok(), so the sync has to work from a value that may
        // still be pending.
        rules->syncLoginLog();
        EXPECT_EQ(QFile::exists(rules->loginLogPath()), c.exists);
        if (c.policy) {
            // The marker is four letters and a line feed, written without text translation, so a
            // size of 5 shows that the old log was not truncated.
            EXPECT_EQ(QFileInfo(rules->loginLogPath()).size(), c.existed ? 5 : 0)
                << "a new log is empty, an existing one is kept";
        }
    }
}

TEST_P(SystemParametersTest, AllFormsByDefaultEmptiesTheOverridesOnlyAfterYes)
{
    // The two overrides belong to different forms, so a count of zero shows that the whole table
    // was emptied and not just one form.
    insertRow(u"FormEditor"_s, {{u"Form"_s, u"frmStroje"_s}, {u"Name"_s, u"Edit1"_s}});
    insertRow(u"FormEditor"_s, {{u"Form"_s, u"frmHlaseni"_s}, {u"Name"_s, u"Label2"_s}});
    // Opened first, so that the inactive state checked after the Yes is a result of the call.
    dm->nxFormEditor.open();

    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(rules->allFormsByDefault());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FormEditor"_s).toInt(), 2);

    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(rules->allFormsByDefault());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FormEditor"_s).toInt(), 0);
    EXPECT_FALSE(dm->nxFormEditor.isActive());
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
}

// Records what the stock closing was asked and, when told, fails after a write.
class RecordingStep : public admin::users::StockClosingStep
{
public:
    explicit RecordingStep(core::db::Connection &connection)
        : m_connection(connection)
    {
    }
    // Keeps the two periods joined by a slash. The insert comes before the throw on purpose, so
    // that a rollback has a row to undo.
    void StartUcSklad(const QString &p, const QString &q) override
    {
        calls.append(p + u'/' + q);
        // Read during the call, because the flag is down again by the time run() returns and a
        // later check could not tell that it was ever set.
        closingFlag = m_connection.scalar(u"SELECT JeUzaverka FROM Param"_s).toBool();
        m_connection.exec(u"INSERT INTO SklDokH (CDokl, Zn) VALUES (5, 'P')"_s);
        if (fail)
            throw std::runtime_error("disk full");
    }
    QStringList calls;
    bool closingFlag = false;
    bool fail = false;

private:
    core::db::Connection &m_connection;
};

TEST_P(SystemParametersTest, StartingAccountingStockStoresThePeriods)
{
    // A January date makes the earlier period cross the year: 14 January 2026 gives 202601, and
    // one month back is 202512.
    clock.set(QDateTime(QDate(2026, 1, 14), QTime(10, 0)));
    RecordingStep step(db());
    AccountingStockStart start(db(), dm->fftParam, prompt, clock, &step);
    dm->fftParam.open();
    ASSERT_TRUE(start.available());
    prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(start.run());
    // The new period comes first and the one before it second; the same pair is then stored as
    // AktUcoSkl and MinUcoSkl.
    EXPECT_EQ(step.calls, QStringList{u"202601/202512"_s});
    EXPECT_TRUE(step.closingFlag);
    EXPECT_EQ(stored(u"AktUcoSkl"_s).toString(), u"202601"_s);
    EXPECT_EQ(stored(u"MinUcoSkl"_s).toString(), u"202512"_s);
    EXPECT_EQ(stored(u"AktUcoSklDokl"_s).toString(), u"202601"_s);
    EXPECT_TRUE(stored(u"JeUcoSkl"_s).toBool());
    EXPECT_FALSE(stored(u"JeUzaverka"_s).toBool());
    EXPECT_EQ(prompt.lastText(), u"Nastaveno aktuální účetní období na 01/2026"_s);
    EXPECT_FALSE(start.available()) << "once only";
}

TEST_P(SystemParametersTest, StartIsRefusedAndChangesNothing)
{
    struct Case
    {
        const char *name;
        const char *setUp;
        const char *message;
        // Tells whether the refusal comes after the confirming question. Stock-taking is refused
        // before it, a document being entered only after a Yes, so an answer is queued for that
        // case alone.
        bool asked;
    };
    const Case cases[] = {
        {"stock-taking", "UPDATE Param SET JeInventura = TRUE", "Probíhá inventura. Nelze!", false},
        {"shop stock-taking", "UPDATE Param SET JeInventuraSK = TRUE", "Probíhá inventura. Nelze!",
         false},
        {"document being entered", "INSERT INTO SklDokH (CDokl) VALUES (1000000007)",
         "Nelze spustit, uživatel (NOVAK) právě pořizuje skl.doklad!", true},
    };
    // The third message contains this login name, which the inserted document does not hold, so it
    // has to be looked up in this row.
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 8}, {u"JMENOUIS"_s, u"NOVAK"_s}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. A stock-taking flag left set would refuse the document
        // case too early and with the wrong message.
        db().exec(u"UPDATE Param SET JeInventura = FALSE, JeInventuraSK = FALSE"_s);
        db().exec(u"DELETE FROM SklDokH"_s);
        db().exec(QString::fromLatin1(c.setUp));
        RecordingStep step(db());
        AccountingStockStart start(db(), dm->fftParam, prompt, clock, &step);
        dm->fftParam.open();
        prompt.clear();
        if (c.asked)
            prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(start.run());
        EXPECT_EQ(prompt.lastText(), QString::fromUtf8(c.message));
        // The step must not have been reached, and the period stays NULL as nothing else fills it.
        EXPECT_TRUE(step.calls.isEmpty());
        EXPECT_FALSE(stored(u"JeUcoSkl"_s).toBool());
        EXPECT_FALSE(stored(u"JeUzaverka"_s).toBool());
        EXPECT_TRUE(stored(u"AktUcoSkl"_s).isNull());
    }
}

TEST_P(SystemParametersTest, AFailingClosingRollsBackAndClearsTheClosingFlag)
{
    RecordingStep step(db());
    step.fail = true;
    AccountingStockStart start(db(), dm->fftParam, prompt, clock, &step);
    dm->fftParam.open();
    prompt.queueAnswer(Answer::Yes);

    EXPECT_FALSE(start.run());
    // The step did run and insert its document, so the zero count below comes from the rollback
    // and not from a start that never got that far.
    EXPECT_EQ(step.calls.size(), 1);
    EXPECT_TRUE(step.closingFlag);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SklDokH"_s).toInt(), 0) << "rolled back";
    EXPECT_FALSE(stored(u"JeUzaverka"_s).toBool());
    EXPECT_FALSE(stored(u"JeUcoSkl"_s).toBool());
    EXPECT_TRUE(prompt.texts().contains(u"Chyba uzávěrky!"_s));
    // The exception's own text is shown last, after the general message.
    EXPECT_EQ(prompt.lastText(), u"disk full"_s);
    // A transaction left open would make the next start refuse, as the following test shows.
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(SystemParametersTest, AnOpenTransactionRefusesTheStart)
{
    RecordingStep step(db());
    AccountingStockStart start(db(), dm->fftParam, prompt, clock, &step);
    dm->fftParam.open();
    prompt.queueAnswer(Answer::Yes);
    // Opened by the test itself, so run() finds the connection already in a transaction. The
    // refusal must leave it open, since the rollback below belongs to whoever began it.
    db().beginTransaction();
    EXPECT_FALSE(start.run());
    db().rollback();
    EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    EXPECT_TRUE(step.calls.isEmpty());
    EXPECT_FALSE(stored(u"JeUzaverka"_s).toBool());
}

// Stands in for the main window: answers as the user closes the list and,
// on OK, moves the list to the row the user chose.
class ScriptedHost : public core::ScreenHost
{
public:
    explicit ScriptedHost(core::data::Dataset &list)
        : m_list(list)
    {
    }
    // Notes the row the list stood on at opening before moving it. The move has to happen before
    // the return, as the picker reads the chosen row only afterwards. An invalid choose leaves the
    // list where it was.
    bool show(const core::Screen &, const core::ScreenCall &) override
    {
        shownOn = m_list.field(u"DPH"_s).value();
        if (choose.isValid())
            m_list.locate(u"DPH"_s, {choose});
        return ok;
    }
    QVariant shownOn;
    QVariant choose;
    bool ok = true;

private:
    core::data::Dataset &m_list;
};

TEST_P(SystemParametersTest, APickerStartsOnTheCurrentValueAndOnlyOkWrites)
{
    // 0 is a real rate: choosing it must write 0 and not count as no choice. It is also the first
    // row, where the list starts when there is no current value.
    for (const int rate : {0, 12, 21})
        insertRow(u"CisDPH"_s, {{u"DPH"_s, rate}});
    core::data::TableDataset rates(db(), *core::schema::findTable(u"CisDPH"_s));
    ScriptedHost host(rates);
    core::ScreenRegistry screens;
    screens.setHost(&host);
    // The function hands out the same dataset that the host moves, and that shared current row is
    // how the choice reaches the picker.
    RegistryPicker picker{u"ImplDPH"_s, u"TfrmCisDPH"_s, [&] { return &rates; }, u"DPH"_s,
                          u"DPH"_s};
    EXPECT_FALSE(picker.available(screens)) << "not registered yet";
    // Registering the name is enough to make the picker available. The factory can return null
    // because the scripted host never builds a window.
    screens.add({u"TfrmCisDPH"_s,
                 core::ScreenKind::CodeList,
                 {},
                 [](const core::ScreenCall &) { return nullptr; },
                 {}});
    ASSERT_TRUE(picker.available(screens));

    struct Case
    {
        const char *name;
        QVariant current;
        int choose;
        bool ok;
        bool postAtOnce;
        bool accepted; // the picker's own check of the chosen row
        int shownOn;
        QVariant written;
        bool posted;
    };
    // In the fourth case 0 replaces 12 in the field but stays unposted, as postAtOnce is false. In
    // the last one the host answers OK, yet the picker's own check refuses row 21 and 12 stays.
    const Case cases[] = {
        {"OK writes and posts", 12, 21, true, true, true, 12, 21, true},
        {"Cancel changes nothing", 12, 0, false, true, true, 12, 12, true},
        {"an empty value starts on the first row", QVariant(), 21, true, true, true, 0, 21, true},
        {"a picker saved by OK leaves the row in edit", 12, 0, true, false, true, 12, 0, false},
        {"a refused choice changes nothing", 12, 21, true, true, false, 12, 12, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Posted at once, so no edit is pending when the picker starts and the state checked
        // afterwards is the picker's doing.
        rules->writeNow(u"ImplDPH"_s, c.current);
        host.choose = c.choose;
        host.ok = c.ok;
        picker.postAtOnce = c.postAtOnce;
        picker.accepts = [&](const core::data::Dataset &) { return c.accepted; };
        picker.pick(screens, dm->fftParam);
        EXPECT_EQ(host.shownOn.toInt(), c.shownOn);
        EXPECT_EQ(dm->fftParam.field(u"ImplDPH"_s).value(), c.written);
        EXPECT_EQ(!dm->fftParam.isEditing(), c.posted);
        if (c.posted) {
            EXPECT_EQ(stored(u"ImplDPH"_s).toInt(), c.written.toInt());
        }
        // Settles an edit that a case left open, such as the fourth, before the next case writes
        // its own value.
        dm->fftParam.checkBrowseMode();
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(SystemParametersTest);
