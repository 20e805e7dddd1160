/*
 * Tests the logic behind user parameters without its windows: the list over all users with its
 * filters, marking, sorting and copying, the logged user's own parameters, and a few helpers. The
 * fixture fills four users, of whom just one has a parameter row, and creates the data module on
 * top of them. Opening AllUsersParameters supplies the rows that are missing, so most tests on the
 * list start with openAll. Changes made by SQL after that need a refresh before the objects see
 * them, and results are read back by SQL through param.
 */
#include "ModuleFixture.h"

#include "admin/users/AllUsersParameters.h"
#include "admin/users/PrinterSettingsTool.h"
#include "admin/users/SessionControls.h"
#include "admin/users/UserParameters.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using admin::users::AllUsersParameters;
using admin::users::OwnParameters;
using admin::users::UserParameters;
using Answer = core::Prompt::Answer;

// Records the calls in order instead of keeping the last value, so a test can also see a call too
// many or one that came too early.
class RecordingSession : public admin::users::SessionControls
{
public:
    void setReportInterval(int minutes) override { reportMinutes.append(minutes); }
    void setInactivityMinutes(int minutes) override { idleMinutes.append(minutes); }
    QList<int> reportMinutes;
    QList<int> idleMinutes;
};

class UserParametersTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp does not end this function, so without the return the tables
        // would be created without a usable backend.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"UisParam"_s, u"UISFiltr"_s, u"Rights"_s, u"CisUisGroup"_s});
        // Ann (1, administrator) is logged in; Bob and Cyril work in group A,
        // Dana is blocked and has no group.
        addUser(1, u"ANN"_s, u"Anna Alfa"_s, 1, u"A"_s, false);
        // Judging by the rows, users 1 and 2 have group A, while users 3 and 4 have no group. The
        // marking test builds its expected sets on this.
        addUser(2, u"BOB"_s, u"Bohumil Beta"_s, 2, u"A"_s, false);
        addUser(3, u"CYRIL"_s, u"Cyril Cé"_s, 2, {}, false);
        addUser(4, u"DANA"_s, u"Dana Delta"_s, 3, {}, true);
        // Only user 1 gets a parameter row here. The other three are left out so that opening the
        // list has something to add.
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
        dm = &modules->create<core::modules::TDM>();
    }

    // Inserts one user. With an empty group the column is left out of the insert, so it takes the
    // default of the table and not an empty text.
    void addUser(int code, const QString &login, const QString &name, int role,
                 const QString &group, bool blocked)
    {
        QVariantMap row{{u"KODUIS"_s, code},
                        {u"JMENOUIS"_s, login},
                        {u"CELEJMENO"_s, name},
                        {u"TypUIS"_s, role},
                        {u"Blokace"_s, blocked}};
        if (!group.isEmpty())
            row.insert(u"Group"_s, group);
        insertRow(u"Uis"_s, row);
    }

    // The last argument, 1, makes user 1 the logged user, on which the entry filter and the
    // toolbar callback depend. The list is returned open.
    std::unique_ptr<AllUsersParameters> openAll()
    {
        auto all = std::make_unique<AllUsersParameters>(modules->context(), dm->UISfiltrVstupni,
                                                        prompt, 1);
        all->open();
        return all;
    }

    // Reads one column of a user's row past the datasets, so a change that was not posted does not
    // show.
    QVariant param(int user, const QString &field)
    {
        return scalar(u"SELECT %1 FROM UisParam WHERE KodUIS = ?"_s.arg(column(field)), {user});
    }

    // Walks the list as it is filtered at the moment and sorts the codes, so callers compare which
    // users are shown and not their order. The cursor is left at the end; a test that needs a
    // current user has to locate him again.
    static QList<int> codesOf(AllUsersParameters &all)
    {
        QList<int> codes;
        core::data::TableDataset &users = all.users();
        for (users.first(); !users.eof(); users.next())
            codes.append(users.field(u"KODUIS"_s).asInt());
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    // Not owned; the module belongs to the registry that created it. It stays null when the test
    // is skipped.
    core::modules::TDM *dm = nullptr;
};

TEST_P(UserParametersTest, OpeningGivesEveryUserARowButTheListHidesBlockedUsers)
{
    auto all = openAll();
    // One row was inserted in SetUp and three were added on opening. Blocked user 4 is among them,
    // although the filter hides him later.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UisParam"_s).toInt(), 4);
    EXPECT_EQ(param(4, u"Mobil"_s).toString(), u"+420"_s) << "a new row takes the defaults";
    EXPECT_EQ(param(4, u"RefHlasInt"_s).toInt(), 1);

    // No filter is stored for the logged user, so the default applies, which leaves out user 4.
    EXPECT_EQ(all->applyEntryFilter(), AllUsersParameters::EntryFilter::HidesBlockedUsers);
    EXPECT_EQ(codesOf(*all), (QList<int>{1, 2, 3}));
}

TEST_P(UserParametersTest, TheLoggedUsersEntryFilterWinsAndADateFilterLeavesTheListWhole)
{
    using Entry = AllUsersParameters::EntryFilter;
    struct Case
    {
        const char *filter;
        Entry entry;
        QList<int> users;
    };
    // The stored condition on role 2 keeps users 2 and 3. The one with TODAY needs a date first,
    // so it is reported and not applied: all four users stay, even the blocked one.
    const Case cases[] = {
        {"[TypUIS] = 2", Entry::Stored, {2, 3}},
        {"[Od] >= TODAY", Entry::NeedsDate, {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        // The logged user's filter of the previous case has to go first, or two entry filters
        // would be stored at once.
        db().exec(u"DELETE FROM UISFiltr"_s);
        insertRow(u"UISFiltr"_s,
                  {{u"User"_s, 1},
                   {u"File"_s, u"Uis"_s},
                   {u"JeVstupni"_s, true},
                   {u"Filter"_s, QString::fromLatin1(c.filter)}});
        // The filter dataset belongs to the module and outlives the list, so it is closed to make
        // the next list read the row just inserted.
        dm->UISfiltrVstupni.close();
        auto all = openAll();
        EXPECT_EQ(all->applyEntryFilter(), c.entry);
        EXPECT_EQ(codesOf(*all), c.users);
    }
}

TEST_P(UserParametersTest, ACopySkipsTheSourceAndTargetsKeepContactsSignatureAndRights)
{
    auto all = openAll();
    // Values of both kinds are set on the source: AutoMinim, Reminder and tbStroje are to be
    // copied, while the contacts, tsDetail, TabsUdr and StrojeRights must not reach the targets.
    db().exec(u"UPDATE UisParam SET Tel1 = 'ann-1', Mobil = '+420 1', Mail = 'ann@f.cz', "
              "AutoMinim = 15, Reminder = TRUE, tsDetail = FALSE, TabsUdr = 'ABC', "
              "StrojeRights = TRUE, tbStroje = '105' WHERE KodUIS = 1"_s);
    db().exec(
        u"UPDATE UisParam SET Tel1 = 'bob-1', Mail = 'bob@f.cz', Podpis = ? WHERE KodUIS = 2"_s,
        {QByteArray("bob-sign")});
    // The rows were changed by SQL, so the open dataset still holds the old values and would copy
    // those.
    all->parameters().refresh();
    // The current user is the source of the copy.
    ASSERT_TRUE(all->users().locate(u"KODUIS"_s, {1}));
    int toolbarSaved = 0;
    QList<int> progress;
    prompt.queueAnswer(Answer::Yes);

    // The source is deliberately in the selection. It is not copied onto itself but still counts
    // as a step, so three users give 33, 67 and 100 percent, and the question speaks of (3).
    EXPECT_TRUE(all->copyToSelected(
        {2, 1, 3}, [&] { ++toolbarSaved; }, [&](int percent) { progress.append(percent); }));
    EXPECT_EQ(toolbarSaved, 1) << "the logged user's current toolbar goes first";
    EXPECT_EQ(progress, (QList<int>{33, 67, 100}));
    EXPECT_TRUE(prompt.shown().front().text.contains(u"[1] ANN -> (3)"_s))
        << prompt.shown().front().text.toStdString();
    for (const int target : {2, 3}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(param(target, u"AutoMinim"_s).toInt(), 15);
        EXPECT_TRUE(param(target, u"Reminder"_s).toBool());
        EXPECT_EQ(param(target, u"tbStroje"_s).toString(), u"105"_s);
        EXPECT_TRUE(param(target, u"tsDetail"_s).toBool()) << "tab rights stay";
        // An untouched text may be read back as NULL or as empty, and both mean that ABC was not
        // copied.
        EXPECT_TRUE(param(target, u"TabsUdr"_s).isNull()
                    || param(target, u"TabsUdr"_s).toString().isEmpty());
        EXPECT_FALSE(param(target, u"StrojeRights"_s).toBool());
        EXPECT_EQ(param(target, u"Mobil"_s).toString(), u"+420"_s);
    }
    EXPECT_EQ(param(2, u"Tel1"_s).toString(), u"bob-1"_s);
    EXPECT_EQ(param(2, u"Mail"_s).toString(), u"bob@f.cz"_s);
    EXPECT_EQ(param(2, u"Podpis"_s).toByteArray(), QByteArray("bob-sign"));
    EXPECT_EQ(param(1, u"Tel1"_s).toString(), u"ann-1"_s);

    // Another source: no toolbar store; no selection: a message and nothing else.
    ASSERT_TRUE(all->users().locate(u"KODUIS"_s, {2}));
    // User 2 is the source now. He is not the logged user, so the toolbar callback must not run
    // and the counter stays at 1.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(all->copyToSelected({3}, [&] { ++toolbarSaved; }));
    EXPECT_EQ(toolbarSaved, 1);
    prompt.clear();
    EXPECT_FALSE(all->copyToSelected({}, [&] { ++toolbarSaved; }));
    EXPECT_EQ(prompt.lastText(), u"Žádný vybraný uživatel!"_s);
    prompt.queueAnswer(Answer::No);
    // The source is set to 99 so that a copy made in spite of the answer No would show. The 15
    // expected on user 3 comes from the earlier copies.
    db().exec(u"UPDATE UisParam SET AutoMinim = 99 WHERE KodUIS = 2"_s);
    all->parameters().refresh();
    EXPECT_FALSE(all->copyToSelected({3}, {}));
    EXPECT_EQ(param(3, u"AutoMinim"_s).toInt(), 15);
}

TEST_P(UserParametersTest, CopyToAllReachesOnlyTheUsersTheFilterShows)
{
    auto all = openAll();
    all->applyEntryFilter();
    // Located after the filter is applied, so that user 2 is current in the filtered list.
    ASSERT_TRUE(all->users().locate(u"KODUIS"_s, {2}));
    // Stores 30 for the current user at once; copyToAll then takes this value to the other listed
    // users.
    all->rules().writeNow(u"AutoMinim"_s, 30);
    all->copyToAll(u"AutoMinim"_s);
    EXPECT_EQ(param(1, u"AutoMinim"_s).toInt(), 30);
    EXPECT_EQ(param(3, u"AutoMinim"_s).toInt(), 30);
    EXPECT_EQ(param(4, u"AutoMinim"_s).toInt(), 0) << "a blocked user is not listed";
    // Copying goes through the list, yet the cursor has to end on the user it started from.
    EXPECT_EQ(all->users().field(u"KODUIS"_s).asInt(), 2);
}

TEST_P(UserParametersTest, MarkingSelectsTheUsersOfTheCurrentGroupOrRole)
{
    struct Case
    {
        int current;
        const char *field;
        QList<int> marked;
    };
    // The entry filter is not applied in this test, so blocked user 4 is in the list and can be
    // marked. From user 2 the group A gives 1 and 2; from user 3 the role 2 gives 2 and 3.
    const Case cases[] = {
        {2, "Group", {1, 2}},
        {3, "Group", {3, 4}}, // an empty group: every user without one
        {3, "TypUIS", {2, 3}},
    };
    auto all = openAll();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << c.field);
        ASSERT_TRUE(all->users().locate(u"KODUIS"_s, {c.current}));
        QList<int> marked;
        for (const core::data::Bookmark &user :
             all->usersLikeCurrent(QString::fromLatin1(c.field))) {
            // The result is a list of bookmarks, so a code is found by moving the cursor to each
            // one. This changes the current user, which is why every case locates its own.
            all->users().gotoBookmark(user);
            marked.append(all->users().field(u"KODUIS"_s).asInt());
        }
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, c.marked);
    }
}

TEST_P(UserParametersTest, ATitleClickOrdersTheListByCodeLoginOrFullName)
{
    struct Case
    {
        const char *field;
        bool sorts;
        QList<int> order; // after the click
    };
    // Login ZED sorts Ann last, full name Zikmund sorts Bob last.
    const Case cases[] = {
        {"KODUIS", true, {1, 2, 3, 4}},
        {"JMENOUIS", true, {2, 3, 4, 1}},
        {"CELEJMENO", true, {1, 3, 4, 2}},
        {"TypUIS", false, {1, 3, 4, 2}},
    };
    // Changed before the list opens, so that it reads the new names. Without them all three
    // columns would give the same order 1, 2, 3, 4.
    db().exec(u"UPDATE Uis SET JMENOUIS = 'ZED' WHERE KODUIS = 1"_s);
    db().exec(u"UPDATE Uis SET CELEJMENO = 'Zikmund' WHERE KODUIS = 2"_s);
    auto all = openAll();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(all->sortBy(QString::fromLatin1(c.field)), c.sorts);
        QList<int> order;
        core::data::TableDataset &users = all->users();
        // Read without sorting, unlike in codesOf, because the order itself is tested.
        for (users.first(); !users.eof(); users.next())
            order.append(users.field(u"KODUIS"_s).asInt());
        EXPECT_EQ(order, c.order);
    }
}

TEST_P(UserParametersTest, OwnParametersWaitForOkWhichAppliesThemToTheSession)
{
    // The list of all users is not opened here, so the table holds just the row of user 1 and the
    // dataset stands on it.
    core::data::TableDataset row(db(), *core::schema::findTable(u"UisParam"_s));
    row.open();
    RecordingSession session;
    OwnParameters own(row, session);

    // writeLater changes the open record without posting it, so cancel can still drop the value.
    own.writeLater(u"Reminder"_s, true);
    own.cancel();
    EXPECT_FALSE(param(1, u"Reminder"_s).toBool()) << "closed without OK";

    own.writeLater(u"Reminder"_s, true);
    // This setter works at once: it tells the session and posts the row. The pending Reminder sits
    // in the same row and is stored with it, without waiting for OK.
    own.setInactivityMinutes(0);
    EXPECT_EQ(session.idleMinutes, QList<int>{0}) << "applied at once";
    EXPECT_TRUE(param(1, u"Reminder"_s).toBool()) << "the immediate store posts the row";

    // Two steps up from the default of 1 give 3. The session hears of it once, from ok, and not at
    // each step.
    own.stepReportInterval(+1);
    own.stepReportInterval(+1);
    own.writeLater(u"AutoMinim"_s, 20);
    own.ok();
    EXPECT_EQ(param(1, u"RefHlasInt"_s).toInt(), 3);
    EXPECT_EQ(session.reportMinutes, QList<int>{3});
    // The 0 is from the immediate setter, the 20 from ok, which passes on the value written by
    // writeLater.
    EXPECT_EQ(session.idleMinutes, (QList<int>{0, 20}));

    own.setInactivityMinutes(5000);
    // The 5000 minutes are limited to 1440, that is 24 hours.
    EXPECT_EQ(param(1, u"AutoMinim"_s).toInt(), 1440);

    // Five steps down from 3 would end at -2, but the interval has to stop at 1.
    for (int i = 0; i < 5; ++i)
        own.stepReportInterval(-1);
    own.ok();
    EXPECT_EQ(session.reportMinutes.last(), 1) << "the interval stops at one minute";
}

TEST_P(UserParametersTest, TheOperatorDecidesWhichSmsFieldsShow)
{
    struct Case
    {
        const char *smsOperator;
        bool registrationName;
        bool gateway;
    };
    // The known names in the first three cases show neither field. An empty operator behaves like
    // the one before it and asks for a registration name, and the company gateway shows its own
    // fields instead.
    for (const Case c : {Case{"O2", false, false}, Case{"T-Mobile", false, false},
                         Case{"Eurotel", false, false}, Case{"Vodafone", true, false},
                         Case{"", true, false}, Case{"Firemní SMS brána", false, true}}) {
        SCOPED_TRACE(c.smsOperator);
        // The names are UTF-8 in the source and one has accented letters, so they must be
        // converted as UTF-8 to match.
        const auto shown = UserParameters::smsFields(QString::fromUtf8(c.smsOperator));
        EXPECT_EQ(shown.registrationName, c.registrationName);
        EXPECT_EQ(shown.gateway, c.gateway);
    }
}

TEST_P(UserParametersTest, ClearingWindowPlacementsKeepsEveryOtherSetting)
{
    QTemporaryDir folder;
    // The settings live in an INI file in the temporary folder, so clearing them does not touch
    // those of the person running the test. The folder is declared first and therefore outlives
    // the settings object.
    QSettings registry(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    registry.setValue(u"frmMain/Geometry"_s, QByteArray("g"));
    registry.setValue(u"TfrmCisBezpList/Size"_s, QSize(3, 4));
    registry.setValue(u"Database/LastAlias"_s, u"Závod"_s);
    registry.setValue(u"Lang"_s, 1);
    // Keys named Geometry and Size go, whatever form they belong to. A key inside another group
    // and one without a group have to stay.
    admin::users::clearWindowPlacements(registry);
    EXPECT_FALSE(registry.contains(u"frmMain/Geometry"_s));
    EXPECT_FALSE(registry.contains(u"TfrmCisBezpList/Size"_s));
    EXPECT_EQ(registry.value(u"Database/LastAlias"_s).toString(), u"Závod"_s);
    EXPECT_EQ(registry.value(u"Lang"_s).toInt(), 1);
}

TEST(PrinterSettingsToolTest, TheDesktopsToolIsFoundOnThePathOrNone)
{
    // The folder is shared by the cases and nothing is removed from it. In the last case both
    // programs are there, and system-config-printer has to win over the one installed before.
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    struct Case
    {
        const char *installed; // in the search path, empty for none
        const char *found;
    };
    for (const Case c : {Case{"", ""}, Case{"gnome-control-center", "gnome-control-center"},
                         Case{"system-config-printer", "system-config-printer"}}) {
        SCOPED_TRACE(c.installed);
        if (*c.installed) {
            // The block closes the file before the search starts. The execute permission is set
            // because a plain file does not count as a program on the path.
            QFile tool(bin.filePath(QString::fromLatin1(c.installed)));
            ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
            tool.write("#!/bin/sh\n");
            tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        // The search path is narrowed to the folder, so that tools installed on the machine cannot
        // be found. It is put back right after the call, before the expectation.
        qputenv("PATH", bin.path().toLocal8Bit());
        const QStringList command = admin::users::PrinterSettingsTool::command();
        qputenv("PATH", path);
        // The first item of the command is a path, of which only the file name is compared; an
        // empty command counts as no tool found.
        EXPECT_EQ(command.isEmpty() ? QString() : QFileInfo(command.front()).fileName(),
                  QString::fromLatin1(c.found));
    }
}

} // namespace

// Covers the tests that run on a database. The printer tool test is a plain TEST and runs once
// without it.
VELMARIS_INSTANTIATE_BACKENDS(UserParametersTest);
