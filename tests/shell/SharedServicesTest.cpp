/*
 * Drives four shell services against real table rows: the plan recalculation lock, the SAP logon,
 * the form editor opener and the personal start keys. The fixture builds the tables, and each test
 * fills in its own rows, calls the service and checks the returned value together with the
 * scripted prompt or the stored data. Recording classes and lambdas take the place of the SAP
 * system, the editor window and the connected user, so a test can change their answers between two
 * calls on the same service object.
 */
#include "ShellDatabase.h"

#include "core/app/Texts.h"
#include "core/app/ScreenRegistry.h"
#include "shell/FormEditorOpener.h"
#include "shell/PersonalStart.h"
#include "shell/PlanRecalculation.h"
#include "shell/SapLogon.h"

#include <QObject>

using namespace Qt::StringLiterals;

namespace {

class SharedServicesTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip in the base SetUp only returns from the base, so without this check the table
        // creation would still run.
        if (IsSkipped())
            return;
        // Param also gets its settings row from createTables; setPlanMark is an UPDATE and would
        // change nothing without that row.
        createTables({u"Param"_s, u"UisParam"_s, u"SAPLogOn"_s, u"FormEditor"_s});
    }

    // Column names go through the dialect because words such as Password, System or Language can
    // clash with a backend's keywords.
    QString id(const QString &name) { return db().dialect().identifier(name); }
    bool planMark() { return db().scalar(u"SELECT JeTransPlan FROM Param"_s).toBool(); }
    void setPlanMark()
    {
        db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?, DatTransPlan = ?"_s,
                  {true, u"Jan Novák"_s, QDateTime(QDate(2024, 3, 26), QTime(7, 30, 5))});
    }
};

TEST_P(SharedServicesTest, PlanRecalculationRefusesOnlyWhileItsUserIsConnected)
{
    bool connected = true;
    shell::PlanRecalculation plan(db(), prompt);
    // Captures the flag by reference, so flipping it later changes the answer without building a
    // new service.
    plan.ownerConnected = [&] { return connected; };

    EXPECT_FALSE(plan.JeSpustenPrepocetPlanu()) << "no recalculation";
    EXPECT_TRUE(prompt.shown().isEmpty());

    setPlanMark();
    // True means the caller is refused. The mark names Jan Novák, who still counts as connected,
    // so the warning shows his name and start time and the mark stays in Param.
    EXPECT_TRUE(plan.JeSpustenPrepocetPlanu());
    EXPECT_EQ(prompt.lastText(),
              u"Je spuštěn TOTÁLNÍ PŘEPOČET PLÁNU (transakce)!\nSpustil ho uživatel:\nJan Novák v "
              "26.03.2024 7:30:05\nTabulky jsou uzamčeny pro změny.\nVyčkejte prosím na "
              "dokončení transakce."_s);
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
    EXPECT_TRUE(planMark());

    // With the owner gone the same mark is stale: the call returns false, clears it in the
    // database and shows nothing. The prompt is emptied first so that the earlier warning can't
    // hide a new one.
    connected = false;
    prompt.clear();
    EXPECT_FALSE(plan.JeSpustenPrepocetPlanu()) << "its copy is gone";
    EXPECT_FALSE(planMark()) << "the stale mark is cleared";
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// Keeps the data of each logon in call order and answers with accept, so a test can tell "not
// called" from "called and refused".
class RecordingSap final : public shell::SapConnector
{
public:
    bool logOn(const shell::SapLogonData &data) override
    {
        logons.push_back(data);
        return accept;
    }
    bool accept = true;
    std::vector<shell::SapLogonData> logons;
};

TEST_P(SharedServicesTest, SapLogOnUsesTheFirstSettingsRow)
{
    RecordingSap sap;
    shell::SapLogon logon(db(), prompt, sap);
    // With an empty SAPLogOn table the logon fails before the connector is reached, and the user
    // sees the general error text.
    EXPECT_FALSE(logon.SAPLogOn()) << "no settings";
    EXPECT_TRUE(sap.logons.empty());
    EXPECT_EQ(prompt.lastText(), u"Chyba při pokusu o přihlášení!"_s);

    const QString insert =
        u"INSERT INTO SAPLogOn (%1, %2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?, ?)"_s.arg(
            id(u"UIS"_s), id(u"Password"_s), id(u"System"_s), id(u"Client"_s),
            id(u"ApplicationServer"_s), id(u"SystemNumber"_s), id(u"Language"_s));
    db().exec(insert,
              {u"novak"_s, u"tajne"_s, u"PRD"_s, u"100"_s, u"erp.example"_s, u"00"_s, u"CS"_s});
    // The second row differs in all seven columns, so a value taken from the wrong row shows up in
    // the checks below.
    db().exec(insert, {u"jiny"_s, u"x"_s, u"QAS"_s, u"200"_s, u"qas.example"_s, u"01"_s, u"EN"_s});
    prompt.clear();
    EXPECT_TRUE(logon.SAPLogOn());
    ASSERT_EQ(sap.logons.size(), 1u);
    const shell::SapLogonData &data = sap.logons.front();
    // The user name is stored as novak and handed over in capitals; the other six values arrive as
    // stored.
    EXPECT_EQ(data.user, u"NOVAK"_s);
    EXPECT_EQ(data.password, u"tajne"_s);
    EXPECT_EQ(data.system, u"PRD"_s);
    EXPECT_EQ(data.client, u"100"_s);
    EXPECT_EQ(data.applicationServer, u"erp.example"_s);
    EXPECT_EQ(data.systemNumber, u"00"_s);
    EXPECT_EQ(data.language, u"CS"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());

    shell::UnavailableSapConnector unavailable;
    EXPECT_FALSE(shell::SapLogon(db(), prompt, unavailable).SAPLogOn());
    // The prompt was cleared before the successful logon, which showed nothing, so the list holds
    // just the one message of this refusal.
    EXPECT_EQ(prompt.texts(), QStringList{u"Chyba při pokusu o přihlášení!"_s});
    // The error text must not reveal the stored password.
    EXPECT_FALSE(prompt.lastText().contains(u"tajne"_s));
}

// Stays "showing" after show until the test resets the flag, which plays the part of the user
// closing the editor.
class RecordingEditor final : public shell::FormEditorHost
{
public:
    bool isShowing() const override { return showing; }
    void show(QObject *form, const shell::FormEditorRequest &request) override
    {
        showing = true;
        shownForm = form;
        last = request;
    }
    bool showing = false;
    QObject *shownForm = nullptr;
    shell::FormEditorRequest last;
};

TEST_P(SharedServicesTest, FormEditorOpensOneFormAtATime)
{
    const QString insert =
        u"INSERT INTO FormEditor (%1, %2, %3, %4, %5) VALUES (?, ?, ?, ?, ?)"_s.arg(
            id(u"Lang"_s), id(u"Form"_s), id(u"Name"_s), id(u"Button"_s), id(u"DBEdit"_s));
    const QVariant none;
    for (const QVariantList &row : std::vector<QVariantList>{
             {1, u"frmPrac"_s, u"Label1"_s, none, none},
             {1, u"frmPrac"_s, u"Label2"_s, u""_s, u""_s},
             {1, u"frmPrac"_s, u"TabSheet1"_s, none, none},
             {1, u"frmPrac"_s, u"btnOK"_s, u"btnOK"_s, none},
             {1, u"frmPrac"_s, u"DBEdit1"_s, none, u"Jmeno"_s},
             {2, u"frmPrac"_s, u"Label1"_s, none, none},
             {1, u"frmStroje"_s, u"Label1"_s, none, none},
         })
        db().exec(insert, row);

    core::Texts texts;
    shell::FormEditorOpener opener(db(), prompt, texts);
    QObject prac;
    QObject stroje;
    EXPECT_FALSE(opener.SetFilterFormCaption(&prac, u"frmPrac"_s)) << "no editor plugged in";

    RecordingEditor editor;
    opener.setHost(&editor);
    ASSERT_TRUE(opener.SetFilterFormCaption(&prac, u"frmPrac"_s));
    // Language 1 has five rows for frmPrac: two labels, a tab sheet, a button and a database
    // field. 2 + 1 + 1 + 1 gives the 5 in the caption; the language 2 row and the frmStroje row
    // are left out.
    EXPECT_EQ(opener.viewCounts(), (std::array<int, 4>{2, 1, 1, 1}));
    EXPECT_EQ(editor.last.caption, u"Editor formuláře (frmPrac - 5 prvků)"_s);
    EXPECT_EQ(editor.last.language, 1);
    EXPECT_EQ(editor.shownForm, &prac);
    EXPECT_EQ(opener.EditedFormName(), u"frmPrac"_s);

    // A different form is refused while the editor shows, and the refusal must leave the edited
    // form unchanged.
    EXPECT_FALSE(opener.SetFilterFormCaption(&stroje, u"frmStroje"_s));
    EXPECT_EQ(prompt.lastText(),
              u"Form editor je již otevřený pro tento formulář : frmPrac\nNejprve ukončete "
              "úpravu tohoto formuláře!"_s);
    EXPECT_EQ(opener.EditedForm(), &prac);
    EXPECT_TRUE(opener.SetFilterFormCaption(&prac, u"frmPrac"_s)) << "the same form again";

    // Acts as closing the editor. The next form is then accepted, and its single row gives the
    // caption a count of 1.
    editor.showing = false;
    EXPECT_TRUE(opener.SetFilterFormCaption(&stroje, u"frmStroje"_s));
    EXPECT_EQ(editor.last.caption, u"Editor formuláře (frmStroje - 1 prvků)"_s);
}

TEST_P(SharedServicesTest, PersonalStartRunsAndStoresTheUsersKeys)
{
    // User 5 gets code 2 on F2 and code 9 on F3, while F4 stays unset. User 6 has a row of its own
    // to show that saving for user 5 leaves it alone.
    db().exec(
        u"INSERT INTO UisParam (%1, %2, %3, %4, %5) VALUES (5, 2, ?, 9, ?)"_s.arg(
            id(u"KodUIS"_s), id(u"F2proc"_s), id(u"F2popis"_s), id(u"F3proc"_s), id(u"F3popis"_s)),
        {u"Příjemka"_s, u"Neznámý"_s});
    db().exec(
        u"INSERT INTO UisParam (%1, %2) VALUES (6, 1)"_s.arg(id(u"KodUIS"_s), id(u"F2proc"_s)));

    core::ScreenRegistry commands;
    QStringList ran;
    // This is the command that code 2 resolves to: run(2) must add its name to the list, while the
    // two failing runs add nothing.
    commands.addCommand(u"Osobnpjemka1"_s, [&] { ran << u"Osobnpjemka1"_s; });
    shell::PersonalStart start(db(), commands);
    start.load(5);
    EXPECT_EQ(start.key(2), (shell::PersonalStart::Key{2, u"Příjemka"_s}));
    EXPECT_TRUE(start.run(2));
    EXPECT_FALSE(start.run(3)) << "unknown code";
    EXPECT_FALSE(start.run(4)) << "no command set";
    EXPECT_EQ(ran, QStringList{u"Osobnpjemka1"_s});
    // A key number outside the supported range throws instead of returning an empty key.
    EXPECT_THROW(start.key(1), std::out_of_range);

    start.setKey(12, {4, u"Převodka se snímačem"_s});
    start.save();
    // A second object has to load from the database, so these checks prove that save wrote the
    // keys and did not just keep them in memory.
    shell::PersonalStart reread(db(), commands);
    reread.load(5);
    EXPECT_EQ(reread.key(12), (shell::PersonalStart::Key{4, u"Převodka se snímačem"_s}));
    EXPECT_EQ(reread.key(2), start.key(2));
    reread.load(6);
    EXPECT_EQ(reread.key(2).proc, 1) << "another user's keys untouched";
    EXPECT_EQ(reread.key(12).proc, 0);

    std::vector<shell::PersonalStart::Mode> shown;
    // Records the requested mode instead of opening a window: true asks for Run, false for Define.
    start.showWindow = [&](shell::PersonalStart::Mode mode) { shown.push_back(mode); };
    start.ZobrazOsobniStart(true);
    start.ZobrazOsobniStart(false);
    EXPECT_EQ(shown,
              (std::vector{shell::PersonalStart::Mode::Run, shell::PersonalStart::Mode::Define}));
}

} // namespace

// Value-parameterised tests run only through an instantiation, so the TEST_P bodies above depend
// on this line.
VELMARIS_INSTANTIATE_BACKENDS(SharedServicesTest);
