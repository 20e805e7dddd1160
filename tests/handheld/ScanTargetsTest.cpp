/*
 * Codes are handed to scan targets, first directly and then through a ScanSession fed by a camera
 * or an outside program, and the outcome is read from two recorders: the list in RecordingScreens
 * and the texts of the scripted prompt. One object plays the screens for all targets, so both
 * recorders have to be emptied between cases. The fixture seeds the tables before it logs a device
 * in and builds the lookup on it. The session tests add a dispatcher that maps a target name to a
 * target, and check when the camera stops, when it reopens and when the chosen target is dropped.
 */
#include "CodeImages.h"
#include "HandheldServiceFixture.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "handheld/scanning/FrameScanner.h"
#include "handheld/scanning/MachineFieldScanTarget.h"
#include "handheld/scanning/MaterialScanTarget.h"
#include "handheld/scanning/NamedScanTarget.h"
#include "handheld/scanning/ScanDispatcher.h"
#include "handheld/scanning/ScanSession.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/scanning/ToolScanTarget.h"
#include "handheld/scanning/ZbarScanner.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::scanning;
using handheldtest::codeImage;

namespace {

// The screens' sides of the targets, as a list of what they were given.
class RecordingScreens final : public MachineField,
                               public MaterialEntry,
                               public NamedChoice,
                               public ToolFields
{
public:
    void enterMachine(const ScanLookup::Machine &machine) override
    {
        // Records the number from the lookup and not the scanned text, so scanning "b1" has to
        // show up here as "B1".
        got << u"machine "_s + machine.evidCislo + u' ' + machine.nazev;
    }
    void enterMaterial(const ScanLookup::Material &material) override
    {
        got << u"material "_s + material.kodMat + u' ' + material.jednotka;
    }
    // The location target looks only in this store: R1 lies in S1 and is found, R2 lies in S2 and
    // is not.
    QString store() const override { return u"S1"_s; }
    bool chooseTask(const QString &code) override
    {
        // Success is told by the return value alone and leaves nothing in got. The case "u1"
        // therefore expects two empty lists, while "U9" returns false and leads to taskNotFound()
        // and a message.
        return code.compare(u"U1"_s, Qt::CaseInsensitive) == 0;
    }
    void choose(const ScanLookup::Named &named) override
    {
        got << u"["_s + named.code + u"] "_s + named.name;
    }
    void taskNotFound() override { got << u"task photo hidden"_s; }
    void setToolToConnect(const QString &evidCislo) override { got << u"tool "_s + evidCislo; }
    void setMachineToConnect(const QString &evidCislo, const QString &pripojenK) override
    {
        got << u"to "_s + evidCislo + u" at "_s + pripojenK;
    }
    void clearConnectedTo() override { got << u"cleared"_s; }
    void setToolToDisconnect(const QString &evidCislo, const QString &pripojenK) override
    {
        got << u"off "_s + evidCislo + u" from "_s + pripojenK;
    }

    // Shared by all targets of a test and kept in call order; the tests compare the whole list, so
    // an extra call fails as surely as a missing one.
    QStringList got;
};

class ScanTargetsTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // A skip in the base SetUp() only returns from that function, so it has to be asked for
        // here before the database is touched.
        if (IsSkipped())
            return;
        core::log::VypisLog log;
        // The tables have to exist before the inserts below. findTable() is dereferenced
        // unchecked, so each name must be one the schema knows.
        for (const QString &table : {u"MatCis"_s, u"TypHlas"_s, u"CisSklUmist"_s})
            core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                        core::schema::allTables(), log)
                .makeTable();
        db().exec(
            u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, JeNeaktivni) VALUES (?, ?, ?, ?)"_s,
            {u"M-1"_s, u"Ložisko"_s, u"ks"_s, false});
        // Differs from M-1 in being inactive, which is enough for the target to report it as not
        // found.
        db().exec(
            u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, JeNeaktivni) VALUES (?, ?, ?, ?)"_s,
            {u"M-OLD"_s, u"Staré"_s, u"ks"_s, true});
        db().exec(u"INSERT INTO TypHlas (Typ, Nazev) VALUES (?, ?)"_s, {u"EL"_s, u"Elektro"_s});
        db().exec(u"INSERT INTO CisSklUmist (Sklad, Kod, Nazev) VALUES (?, ?, ?)"_s,
                  {u"S1"_s, u"R1"_s, u"Regál 1"_s});
        db().exec(u"INSERT INTO CisSklUmist (Sklad, Kod, Nazev) VALUES (?, ?, ?)"_s,
                  {u"S2"_s, u"R2"_s, u"Regál 2"_s});
        // Makes A2 a tool connected to A1. B1 stays an ordinary machine, which gives the tool
        // targets both of their warnings: already connected, and not registered as a tool.
        db().exec(u"UPDATE Stroje SET JeNastroj = ?, PripojenK = ? WHERE EvidCislo = ?"_s,
                  {true, u"A1"_s, u"A2"_s});
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        lookup = std::make_unique<ScanLookup>(*device);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp(): the lookup works on the device, and both go
        // before the base fixture does.
        lookup.reset();
        device.reset();
        HandheldServiceFixture::TearDown();
    }

    core::ScriptedPrompt prompt;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    std::unique_ptr<ScanLookup> lookup;
    RecordingScreens screens;
};

TEST_P(ScanTargetsTest, EachTargetFillsItsScreenOrSaysWhatWasNotFound)
{
    MachineFieldScanTarget machine(*lookup, screens, prompt);
    MaterialScanTarget material(*lookup, screens, prompt);
    NamedScanTarget type(NamedScanTarget::Kind::ReportType, *lookup, screens, prompt);
    NamedScanTarget location(NamedScanTarget::Kind::Location, *lookup, screens, prompt);
    NamedScanTarget task(NamedScanTarget::Kind::Task, *lookup, screens, prompt);
    ToolScanTarget tool(ToolScanTarget::Step::ToolToConnect, *lookup, screens, prompt);
    ToolScanTarget toolMachine(ToolScanTarget::Step::MachineToConnect, *lookup, screens, prompt);
    ToolScanTarget toolOff(ToolScanTarget::Step::ToolToDisconnect, *lookup, screens, prompt);
    struct Case
    {
        // A reference to the base class lets one table hold targets of different classes. The
        // targets are locals declared above the list and so outlive it.
        ScanTarget &target;
        QString code;
        QStringList got;
        QStringList messages;
    };
    // A warning does not stop a tool target from filling its field: "a2" gives both "tool A2" and
    // the message, while "X" gives the message alone. An unknown machine also clears what the tool
    // was to be connected to, but an unknown tool clears nothing.
    const QList<Case> cases{
        {machine, u"b1"_s, {u"machine B1 Stroj B1"_s}, {}},
        {machine, u"A3"_s, {}, {u"Stroj \"A3\" nenalezen!"_s}}, // out of service
        {material, u"m-1"_s, {u"material M-1 ks"_s}, {}},
        {material, u"M-OLD"_s, {}, {u"Materiál \"M-OLD\" nenalezen!"_s}},
        {type, u"el"_s, {u"[EL] Elektro"_s}, {}},
        {type, u"XX"_s, {}, {u"Typ hlášení \"XX\" nenalezen!"_s}},
        {location, u"r1"_s, {u"[R1] Regál 1"_s}, {}},
        // A location of another store.
        {location, u"R2"_s, {}, {u"Umístění \"R2\" nenalezeno!"_s}},
        {task, u"u1"_s, {}, {}},
        {task, u"U9"_s, {u"task photo hidden"_s}, {u"Úkon \"U9\" nenalezen!"_s}},
        {tool, u"a2"_s, {u"tool A2"_s}, {u"Tento nástroj je již připojen ke stroji \"A1\""_s}},
        {tool, u"B1"_s, {u"tool B1"_s}, {u"Tento nástroj není v QVX evidován jako nástroj"_s}},
        {tool, u"X"_s, {}, {u"Nástroj \"X\" nenalezen!"_s}},
        {toolMachine,
         u"a2"_s,
         {u"to A2 at A1"_s},
         {u"Tento stroj je v QVX evidován jako nástroj"_s}},
        {toolMachine, u"X"_s, {u"cleared"_s}, {u"Stroj \"X\" nenalezen!"_s}},
        {toolOff, u"a2"_s, {u"off A2 from A1"_s}, {}},
        {toolOff,
         u"B1"_s,
         {u"off B1 from "_s},
         {u"Tento nástroj není v QVX evidován jako nástroj"_s}},
        {toolOff, u"X"_s, {}, {u"Nástroj \"X\" nenalezen!"_s}},
    };
    for (const Case &c : cases) {
        // Both recorders are emptied first, because the comparisons below cover everything
        // received since.
        screens.got.clear();
        prompt.clear();
        c.target.receive(c.code, {}, ScanTarget::Path::Camera);
        EXPECT_EQ(screens.got, c.got) << c.code.toStdString();
        EXPECT_EQ(prompt.texts(), c.messages) << c.code.toStdString();
    }
    // The session test with the outside program rests on this difference between the two targets.
    EXPECT_FALSE(tool.acceptsZbar());
    EXPECT_TRUE(material.acceptsZbar());
}

// A counting target: three labels in a row, the camera opening again after
// each, and the close button ending the series.
TEST_P(ScanTargetsTest, CountingGoesOnUntilTheSeriesIsClosed)
{
    core::FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
    ScanDispatcher dispatcher(clock);
    MaterialScanTarget counting(*lookup, screens, prompt, MaterialScanTarget::Mode::Counting);
    // The dispatcher gets a plain pointer, so the target has to stay alive as long as codes are
    // dispatched to it.
    dispatcher.registerTarget(ScanTargets::stockDocument, &counting);
    FrameScanner frames;
    ZbarScanner zbar({});
    ScanSession session(dispatcher, frames, zbar, prompt);
    handheldtest::ImageFrameSource camera;
    session.setFrameSource(&camera);
    QSignalSpy dispatched(&session, &ScanSession::dispatched);
    QSignalSpy found(&session, &ScanSession::found);

    session.scan(ScanTargets::stockDocument);
    const QImage label = codeImage(ZXing::BarcodeFormat::Code128, u"M-1"_s, 300, 100);
    // Choice 5 reads Code 128, the format of the label drawn above.
    frames.setFormatChoice(5);
    for (int piece = 1; piece <= 3; ++piece) {
        // The label is shown again on each pass, since one frame is not enough for a reading, and
        // only while the session is live. The count must equal the piece exactly: a label counted
        // twice would overshoot and let the wait run out.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (session.isLive())
                    camera.show(label);
                return dispatched.count() == piece;
            },
            10000));
        // The camera is off between two pieces, so a label still lying in front of it is not
        // counted again at once.
        EXPECT_FALSE(camera.running);
        EXPECT_TRUE(dispatched.last().at(1).toBool());
        // The camera opens again after a second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.isLive(); }, 5000));
    }
    // One screen entry, one found signal and one log line for each of the three labels.
    EXPECT_EQ(screens.got.count(), 3);
    EXPECT_EQ(found.count(), 3);
    EXPECT_EQ(dispatcher.log().count(), 3);

    // The last pass of the loop left the session live, so this closes an open camera.
    session.close();
    EXPECT_FALSE(camera.running);
    // Waits 200 ms longer than the restart delay, so that a restart left pending by close() would
    // show in the next check.
    QTest::qWait(ScanSession::restartDelayMs + 200);
    EXPECT_FALSE(session.isLive());
    EXPECT_TRUE(dispatcher.target().isEmpty());
}

// The outside program: no screen change, a counting target goes on, the tool
// targets take nothing from it.
TEST_P(ScanTargetsTest, TheOutsideProgramCountsButLeavesTheToolsAlone)
{
    QTemporaryDir appDir;
    ASSERT_TRUE(QDir(appDir.path()).mkpath(u"ZBar/bin"_s));
    QFile program(appDir.filePath(u"ZBar/bin/zbarcam"_s));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The shell's printf turns the escaped \n into a line end. The format name before the colon
    // must not reach the target.
    program.write("#!/bin/sh\nprintf 'CODE-128:m-1\\n'\n");
    program.close();
    // Without the execute permission the script could not be started.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    core::FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
    ScanDispatcher dispatcher(clock);
    MaterialScanTarget counting(*lookup, screens, prompt, MaterialScanTarget::Mode::Counting);
    ToolScanTarget tool(ToolScanTarget::Step::ToolToConnect, *lookup, screens, prompt);
    dispatcher.registerTarget(ScanTargets::stockDocument, &counting);
    dispatcher.registerTarget(ScanTargets::toolConnect, &tool);
    FrameScanner frames;
    ZbarScanner zbar(appDir.path());
    ScanSession session(dispatcher, frames, zbar, prompt);
    // Selects the outside program in place of the camera; the started signal stays silent for the
    // whole test.
    session.setScanner(1);
    QSignalSpy dispatched(&session, &ScanSession::dispatched);
    QSignalSpy started(&session, &ScanSession::started);

    session.scan(ScanTargets::stockDocument);
    // Checked without running the event loop: with the outside program, scan() has dispatched the
    // code by the time it returns.
    ASSERT_EQ(dispatched.count(), 1);
    EXPECT_TRUE(dispatched.last().at(1).toBool());
    EXPECT_EQ(screens.got, QStringList{u"material M-1 ks"_s});
    EXPECT_EQ(dispatcher.target(), ScanTargets::stockDocument);

    session.scan(ScanTargets::toolConnect);
    // Still 1 from the scan before: the tool target does not accept this path, so its scan
    // dispatches nothing and does not turn to the camera either.
    EXPECT_EQ(dispatched.count(), 1);
    EXPECT_EQ(screens.got.size(), 1);
    EXPECT_EQ(started.count(), 0);
    // Even the material that was counted leaves no log line, unlike a code from the camera.
    EXPECT_TRUE(dispatcher.log().isEmpty());
}

// TEST_P bodies run only for the parameters an instantiation supplies; here these are the database
// backends.
VELMARIS_INSTANTIATE_BACKENDS(ScanTargetsTest);

} // namespace
