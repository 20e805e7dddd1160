#include "ScreenFixture.h"
#include "ServerProcess.h"

#include "core/data/Abort.h"
#include "core/data/PostErrorHandler.h"
#include "core/data/TableDataset.h"
#include "core/db/WorkingUser.h"
#include "core/data/WrittenTables.h"
#include "core/messaging/MessagingClient.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/session/MessagingSession.h"
#include "core/session/TableChangeNotices.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QAction>
#include <QSysInfo>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString alias = u"Data"_s;

// The registers of the toolbar on a database another workstation writes to:
// the other workstation's connection, and its copy at the messaging server.
class OtherWorkstationsTest : public apptest::ScreenTest
{
protected:
    struct Register
    {
        const char *name;
        QString button;   // on the toolbar
        QString formName; // of the window it shows
        QString table;
        QString keyField;
        QVariant key;
        QString field; // changed by the other workstation
        QString before;
    };

    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 10},
                   {u"Prijmeni"_s, u"Adam"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"JeNeaktivni"_s, false},
                   {u"JePracUdrzby"_s, true}});
        other = openSecond();
    }

    static std::vector<Register> registers()
    {
        return {{"machines", u"tbStroje"_s, u"TfrmStroje"_s, u"Stroje"_s, u"EvidCislo"_s, u"M1"_s,
                 u"Nazev"_s, u"Lis"_s},
                {"workers", u"tbPracovnici"_s, u"TfrmPrac"_s, u"Pracovnici"_s, u"OsobniCislo"_s, 10,
                 u"Prijmeni"_s, u"Adam"_s}};
    }

    // The register its toolbar button shows.
    QWidget *clickToolbar(const Register &r)
    {
        for (QAction *action : window->SMToolbar1()->actions())
            if (action->objectName() == r.button)
                action->trigger();
        return window->windowHost().openRegister(r.formName);
    }

    // Whether a list of the window shows the text in one of its cells.
    static bool shows(QWidget *shown, const QString &text)
    {
        if (!shown || !shown->isVisible())
            return false;
        for (const ui::forms::DatasetGrid *grid : shown->findChildren<ui::forms::DatasetGrid *>()) {
            const QAbstractItemModel *model = grid->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    if (model->index(row, column).data().toString() == text)
                        return true;
        }
        return false;
    }

    // The other workstation saves the field through a cursor of its own.
    void otherSaves(const Register &r, const QString &value)
    {
        core::data::TableDataset rows(*other, *core::schema::findTable(r.table));
        rows.open();
        ASSERT_TRUE(rows.locate(r.keyField, {r.key}));
        rows.edit();
        rows.field(r.field).setValue(value);
        rows.post();
    }

    std::unique_ptr<core::session::MessagingSession> copyAt(ServerProcess &server)
    {
        core::messaging::MessagingSettings settings;
        settings.port = server.port();
        settings.secret = ServerProcess::secret;
        auto session = std::make_unique<core::session::MessagingSession>(settings);
        session->client().setReconnectInterval(100);
        return session;
    }

    std::unique_ptr<core::db::Connection> other;
};

TEST_P(OtherWorkstationsTest, ARegisterOpenedAgainFromTheToolbarShowsWhatAnotherWorkstationSaved)
{
    for (const Register &r : registers()) {
        SCOPED_TRACE(r.name);
        QPointer<QWidget> shown = clickToolbar(r);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shows(shown, r.before));

        shown->close();
        otherSaves(r, u"Po zavření"_s);
        shown = clickToolbar(r);
        EXPECT_TRUE(shows(shown, u"Po zavření"_s)) << "opened again after closing";

        shown->close();
    }
}

TEST_P(OtherWorkstationsTest,
       AnOpenRegisterShowsWhatAnotherWorkstationSavedThroughTheMessagingServer)
{
    ServerProcess server;
    ASSERT_TRUE(server.start());
    auto here = copyAt(server);
    here->RegisterClient(1, alias, u"10.0.0.1"_s);
    const core::session::TableChangeNotices hearing(db(), *here, alias);
    auto there = copyAt(server);
    there->RegisterClient(5, alias, u"10.0.0.2"_s);
    const core::session::TableChangeNotices telling(*other, *there, alias);
    // A workstation of another plant on the same messaging server.
    auto elsewhere = copyAt(server);
    elsewhere->RegisterClient(5, u"Jina"_s, u"10.0.0.3"_s);

    for (const Register &r : registers()) {
        SCOPED_TRACE(r.name);
        QPointer<QWidget> shown = clickToolbar(r);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shows(shown, r.before));

        QStringList heard;
        const QMetaObject::Connection hearingTables = QObject::connect(
            &core::data::WrittenTables::of(db()), &core::data::WrittenTables::writtenElsewhere,
            [&](const QStringList &tables) { heard += tables; });
        elsewhere->client().broadcastDataMessage(
            core::session::TableChangeNotices::encode(u"Jina"_s, {r.table}), 0,
            core::session::TableChangeNotices::messageId);
        QTest::qWait(300);
        EXPECT_TRUE(heard.isEmpty()) << "another database's notice is not taken";

        otherSaves(r, u"Uloženo vedle"_s);
        EXPECT_TRUE(waitUntil([&] { return shows(shown, u"Uloženo vedle"_s); }))
            << "without a click on the register";
        // The table as the save's statement spelt it: names compare in any case.
        ASSERT_EQ(heard.size(), 1) << "one notice of the save";
        EXPECT_EQ(heard.first().compare(r.table, Qt::CaseInsensitive), 0);
        QObject::disconnect(hearingTables);
        shown->close();
    }
}

// What the other workstation commits reaches an open register whoever wrote
// it: its program's plain SQL, in a transaction or not, and a background job
// on a connection of its own; a rolled-back write never sends a notice.
TEST_P(OtherWorkstationsTest, WritesByPlainSqlAndByAJobsOwnConnectionReachAnOpenRegister)
{
    ServerProcess server;
    ASSERT_TRUE(server.start());
    auto here = copyAt(server);
    here->RegisterClient(1, alias, u"10.0.0.1"_s);
    const core::session::TableChangeNotices hearing(db(), *here, alias);
    auto there = copyAt(server);
    there->RegisterClient(5, alias, u"10.0.0.2"_s);
    const core::session::TableChangeNotices telling(*other, *there, alias);
    const Register machines = registers().front();
    QPointer<QWidget> shown = clickToolbar(machines);
    ASSERT_TRUE(shown);
    const auto rename = [](const core::db::Connection &connection, const QString &name) {
        connection.exec(u"UPDATE Stroje SET Nazev = ? WHERE EvidCislo = 'M1'"_s, {name});
    };

    rename(*other, u"Bez transakce"_s);
    EXPECT_TRUE(waitUntil([&] { return shows(shown, u"Bez transakce"_s); }));

    other->beginTransaction();
    rename(*other, u"Vráceno"_s);
    other->rollback();
    other->beginTransaction();
    rename(*other, u"Potvrzeno"_s);
    QTest::qWait(300);
    EXPECT_FALSE(shows(shown, u"Potvrzeno"_s)) << "not before the commit";
    other->commit();
    EXPECT_TRUE(waitUntil([&] { return shows(shown, u"Potvrzeno"_s); }));

    std::thread job([params = other->params()] {
        core::db::Connection own(u"NxDbPlanJob"_s);
        own.open(params);
        own.exec(u"UPDATE Stroje SET Nazev = ? WHERE EvidCislo = 'M1'"_s, {u"Z úlohy"_s});
        own.close();
    });
    job.join();
    EXPECT_TRUE(waitUntil([&] { return shows(shown, u"Z úlohy"_s); }))
        << "a background job's own connection";
    shown->close();
}

// A code list open as a modal window follows the other workstation's save.
TEST_P(OtherWorkstationsTest, AnOpenCodeListShowsWhatAnotherWorkstationSaved)
{
    ServerProcess server;
    ASSERT_TRUE(server.start());
    auto here = copyAt(server);
    here->RegisterClient(1, alias, u"10.0.0.1"_s);
    const core::session::TableChangeNotices hearing(db(), *here, alias);
    auto there = copyAt(server);
    there->RegisterClient(5, alias, u"10.0.0.2"_s);
    const core::session::TableChangeNotices telling(*other, *there, alias);
    bool listed = false;
    openFromMenu(u"Priority1"_s, [&](QWidget &screen) {
        other->exec(u"INSERT INTO CisPrior (Prior, Nazev) VALUES ('Z', 'Ze sousední stanice')"_s);
        listed = waitUntil([&] { return shows(&screen, u"Ze sousední stanice"_s); });
    });
    EXPECT_TRUE(listed);
}

// A machine edited in the register on one workstation is refused on the other
// with the name of the user who edits it, whichever of the two began first:
// the user of this workstation as he logged in, the other's as its login told
// its connection.
TEST_P(OtherWorkstationsTest, AMachineEditedOnOneWorkstationIsRefusedOnTheOtherNamingItsUser)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"CELEJMENO"_s, u"Petr Novák"_s}});
    const Register machines = registers().front();
    QPointer<QWidget> shown = clickToolbar(machines);
    ASSERT_TRUE(shown);
    QWidget *name = nullptr;
    for (auto *editor : shown->findChildren<ui::forms::FieldEditor *>())
        if (editor->field().name() == u"Nazev"_s
            && editor->field().dataset().name() == u"fftStroje"_s)
            name = editor->editor();
    ASSERT_TRUE(name);
    const QString computer = db().backend() == core::db::Backend::Sqlite
        ? QSysInfo::machineHostName()
        : db().scalar(u"SELECT host(inet_client_addr())"_s).toString();

    name->setFocus();
    QTest::keyClicks(name, u" 2"_s);
    core::data::Dataset &edited = module<core::modules::TDM>().fftStroje;
    ASSERT_TRUE(edited.isEditing());
    core::ScriptedPrompt theirPrompt;
    core::data::TableDataset theirs(*other, *core::schema::findTable(u"Stroje"_s));
    theirs.events.onEditError += core::data::PostErrorHandler(*other, theirPrompt);
    theirs.open();
    ASSERT_TRUE(theirs.locate(u"EvidCislo"_s, {u"M1"_s}));
    EXPECT_THROW(theirs.edit(), core::data::Abort);
    EXPECT_TRUE(theirPrompt.lastText().contains(
        u"Záznam upravuje uživatel MASTER (Jana Správcová) na počítači %1."_s.arg(computer)))
        << theirPrompt.lastText().toStdString();
    edited.cancel();

    core::db::workinguser::set(*other, 5);
    theirs.edit();
    QTest::keyClicks(name, u" 3"_s);
    EXPECT_FALSE(edited.isEditing());
    EXPECT_TRUE(prompt.lastText().contains(
        u"Záznam upravuje uživatel NOVAK (Petr Novák) na počítači %1."_s.arg(computer)))
        << prompt.lastText().toStdString();
    theirs.cancel();
    shown->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(OtherWorkstationsTest);
