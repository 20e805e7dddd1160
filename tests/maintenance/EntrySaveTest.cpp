#include "EntrySaveFixture.h"

#include "core/modules/TDM.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/entry/followups/DiagnosticsOffer.h"
#include "maintenance/entry/save/ConsumptionExport.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/MtbfDowntime.h"
#include "maintenance/entry/save/PerformedSave.h"
#include "stock/closing/ClosingMark.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using namespace entrysavetest;
using maintenance::entry::PerformedSave;

// The save of a performed record (checks, transaction, follow-ups) on the
// program's data, without the entry form; the form's own wiring is tested in
// EntryFormSaveTest.
class EntrySaveTest : public EntrySaveData<apptest::ProgramTest>
{
protected:
    // "Uložit jako provedenou" of the record of state, as the entry form's OK
    // runs it on "Hlavní"; more sets the save further.
    bool savePerformed(const EntryState &state,
                       const std::function<void(PerformedSave &)> &more = {})
    {
        PerformedSave save(*context->modules, prompt, state, nullptr);
        save.setOpenPage(maintenance::entry::EntryTabs::Main);
        if (more)
            more(save);
        return save.run();
    }
};

// The checks refuse in their order with their texts, and nothing is written.
TEST_P(EntrySaveTest, TheChecksRefuseInOrderAndWriteNothing)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString text;
    };
    const Case cases[] = {
        {"an empty start date comes first, whatever else is wrong",
         [this] {
             db().exec(u"UPDATE Param SET PovUkony = ?"_s, {true});
             setRecord({{u"Datum"_s, QVariant()}});
         },
         u"Začátek =  !!!"_s},
        {"a task without a value or a note",
         [this] {
             db().exec(u"UPDATE Param SET PovUkony = ?"_s, {true});
             insertRow(u"UkonyUdrzby"_s,
                       {{u"IDstroje"_s, u"M1"_s},
                        {u"IDprof"_s, u"K3"_s},
                        {u"ProfPC"_s, 7},
                        {u"KodUkon"_s, u"U1"_s},
                        {u"NazevUkon"_s, u"Kontrola"_s},
                        {u"Format"_s, u"Boolean"_s},
                        {u"hBool"_s, false}});
         },
         u"Vyplňte úkony!"_s},
        {"a required field",
         [this] {
             db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {true});
             db().exec(u"INSERT INTO PovUdaje (%1, Field, Caption, DataType) VALUES "
                       "('Udrzby', 'TypOpr2', 'Typ 2', 'ShortString')"_s.arg(
                           db().dialect().identifier(u"Table"_s)));
         },
         u"Zadejte 'Typ 2' !"_s},
        {"an end before the start",
         [this] {
             setRecord({{u"Datum"_s, at(3)}, {u"DatKonec"_s, at(2)}});
         },
         u"Nelze!"_s},
        {"a worker longer than the record",
         [this] {
             setRecord({{u"Trvani"_s, 1.9}});
             worker(2.1);
         },
         u"Trvání údržby je kratší než práce některého z pracovníků!\n\rZkontrolujte a opravte."_s},
        {"2.0 hours on 1.95 pass: the confirmation, answered No",
         [this] {
             setRecord({{u"Trvani"_s, 1.95}});
             worker(2.0);
             prompt.queueAnswer(core::Prompt::Answer::No);
         },
         u"Chcete opravdu uložit tuto údržbu jako provedenou?"_s},
    };
    db().exec(u"UPDATE UisParam SET FixHotUdr = ?"_s, {false});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const EntryState state = setUpEntry();
        c.arrange();
        prompt.clear();
        EXPECT_FALSE(savePerformed(state));
        EXPECT_EQ(prompt.lastText(), c.text);
        expectNothingWritten();
        for (const QString &table :
             {u"Udrzby"_s, u"UdrzbyPrac"_s, u"UdrzbyProfs"_s, u"UkonyUdrzby"_s, u"PovUdaje"_s})
            db().exec(u"DELETE FROM "_s + table);
        db().exec(u"UPDATE Param SET PovUkony = ?, PovUdaje = ?"_s, {false, false});
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    }
}

// A step kept for one installation runs where the workstation names it.
TEST_P(EntrySaveTest, AnInstallationStepRunsOnlyWhereItsSettingNamesTheInstallation)
{
    planRow(9, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}});
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    // The program's data modules read the workstation's settings.
    context->modules->context().registry = registry.get();
    for (const QString &named : {u"X2"_s, u"X1"_s}) {
        SCOPED_TRACE(named.toStdString());
        registry->setValue(u"EntrySaveS13Installation"_s, named);
        const EntryState state = setUpEntry(9);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::No);
        EXPECT_FALSE(savePerformed(state));
        EXPECT_EQ(prompt.lastText() == u"Zadejte Typ2 opravy!"_s, named == u"X1"_s)
            << prompt.lastText().toStdString();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    }
}

// Where the installation keeps it, a personal repair without its end is
// left open (multi-day) and is not saved without a note.
TEST_P(EntrySaveTest, APersonalRepairWithoutItsEndStaysOpenAndNeedsItsNote)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveS4Installation"_s, u"X1"_s);
    auto &dm = module<core::modules::TDM>();
    for (core::data::TableDataset *rows : {&dm.fftStroje, &dm.fftPlanDetail})
        rows->isActive() ? rows->refresh() : rows->open();
    ASSERT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    ASSERT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 7}));
    auto &modules = *context->modules;
    maintenance::entry::EntryFlags flags;
    flags.personalRepair = true;
    EntrySetup(modules, prompt).run(EntryState::fromCurrentPlanRow(modules, flags));
    const EntryState state = EntryState::fromCurrentPlanRow(modules, flags);
    setRecord({{u"Datum"_s, at(3, 6)}, {u"Zacatek"_s, QTime(6, 0)}, {u"Konec"_s, QVariant()}});
    prompt.clear();
    EXPECT_FALSE(savePerformed(state));
    EXPECT_EQ(prompt.lastText(), u"Není vyplněna Poznámka!\n\rZkontrolujte a opravte."_s);
    EXPECT_TRUE(db().scalar(u"SELECT JeNP FROM Udrzby WHERE ProfPC = 7"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// A diagnostics repair offers the due preventive level: the planned G1 row
// is recorded with the repair and leaves the plan, or, without one, level 1
// is planned and recorded at once. No writes nothing.
TEST_P(EntrySaveTest, ADiagnosticsRepairRecordsTheDuePreventiveLevelWithIt)
{
    struct Case
    {
        const char *name;
        bool planned;
        core::Prompt::Answer answer;
    };
    for (const Case &c : {Case{"planned, Yes", true, core::Prompt::Answer::Yes},
                          Case{"planned, No", true, core::Prompt::Answer::No},
                          Case{"unplanned, Yes", false, core::Prompt::Answer::Yes}}) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Plan WHERE PC IN (4, 9)"_s);
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"UPDATE Stroje SET UdrDg1 = ?, PoslPCdg1 = 3, PocPla1 = 1, DatDg1 = NULL,"
                  " PoslDg1 = 0"_s,
                  {u"G1K"_s});
        planRow(9, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}, {u"RidU"_s, u"DG"_s}});
        if (c.planned)
            planRow(4, u"G1K"_s, 1, at(10), {{u"RidU"_s, u"DG"_s}, {u"PlanStavDg"_s, 500.0}});
        const EntryState state = setUpEntry(9);
        setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.0}, {u"StavDg"_s, 480.0}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(c.answer);
        ASSERT_TRUE(savePerformed(state)) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(prompt.texts().contains(
            c.planned ? u"V plánu je zařazena údržba dle diagnostiky G1:\n\rDruh údržby: G1K"
                        u"\n\rDatum: 10.01.2025\n\rStav Dg: 500\n\rChcete zapsat zároveň s "
                        u"opravou provedení této preventivní G1 údržby?"_s
                      : u"V plánu není zařazena údržba dle diagnostiky G1:\n\rChcete zaplánovat "
                        u"a zapsat zároveň s opravou provedení preventivní G1 údržby?"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        const bool written = c.answer == core::Prompt::Answer::Yes;
        QSqlQuery offered = db().exec(
            u"SELECT ProfPC, JeSprazeno, SprazenoS, SprazenoSpc, Datum, StavDg, DatumPlan "
            "FROM Udrzby WHERE DruhUdrzby = ?"_s,
            {u"G1K"_s});
        ASSERT_EQ(offered.next(), written);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 4"_s).toInt(),
                  c.planned && !written ? 1 : 0);
        EXPECT_EQ(machineValue(u"PocPla1"_s).toInt(), c.planned && written ? 0 : 1)
            << "an unplanned level leaves the planned count";
        EXPECT_EQ(machineValue(u"PoslPCdg1"_s).toInt(), written ? 4 : 3);
        if (!written)
            continue;
        EXPECT_EQ(offered.value(0).toInt(), 4);
        EXPECT_TRUE(offered.value(1).toBool());
        EXPECT_EQ(offered.value(2).toString(), u"OPR"_s);
        EXPECT_EQ(offered.value(3).toInt(), 9);
        EXPECT_EQ(offered.value(4).toDateTime(), at(3, 6));
        EXPECT_DOUBLE_EQ(offered.value(5).toDouble(), 480.0);
        EXPECT_EQ(offered.value(6).toDateTime(), c.planned ? at(10) : at(3));
        EXPECT_EQ(machineValue(u"DatDg1"_s).toDateTime(), at(3, 6));
        EXPECT_DOUBLE_EQ(machineValue(u"PoslDg1"_s).toDouble(), 480.0);
        EXPECT_EQ(record()[u"DruhUdrzby"_s].asString(), u"OPR"_s) << "the repair stays current";
    }
}

// The offered record, the plan row's removal and the machine's levels go
// together or not at all.
TEST_P(EntrySaveTest, AFailedPreventiveRecordLeavesPlanAndMachineAsTheyWere)
{
    db().exec(u"UPDATE Stroje SET UdrDg1 = ?, PoslPCdg1 = 3, PocPla1 = 1"_s, {u"G1K"_s});
    planRow(9, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}, {u"RidU"_s, u"DG"_s}});
    planRow(4, u"G1K"_s, 1, at(10), {{u"RidU"_s, u"DG"_s}});
    setUpEntry(9);
    maintenance::entry::DiagnosticsOffer offer(*context->modules, prompt);
    offer.setBeforeCommit([] { throw std::runtime_error("injected"); });
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_THROW(offer.offer(maintenance::entry::DiagnosticsOffer::Family::G1), std::runtime_error);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = ?"_s, {u"G1K"_s}).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 4"_s).toInt(), 1);
    EXPECT_EQ(machineValue(u"PocPla1"_s).toInt(), 1);
    EXPECT_EQ(machineValue(u"PoslPCdg1"_s).toInt(), 3);
}

// A failure at any step of the transaction leaves record, machine and plan
// as they were; the save runs as the entry's OK runs it, without the form.
TEST_P(EntrySaveTest, AFailureBeforeTheCommitRollsEverythingBack)
{
    using Step = maintenance::entry::EntrySave::Step;
    const auto saveFailingAt = [&](std::optional<Step> failing) {
        const EntryState state = setUpEntry();
        maintenance::entry::EntrySave save(*context->modules, prompt, nullptr);
        save.setStepHook([failing](Step current) {
            if (current == failing)
                throw std::runtime_error("injected");
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        return save.run(state);
    };
    for (const Step step :
         {Step::LoginMark, Step::Issue, Step::Header, Step::Series, Step::PlanRow, Step::Commit}) {
        SCOPED_TRACE(int(step));
        EXPECT_FALSE(saveFailingAt(step));
        EXPECT_TRUE(prompt.texts().contains(u"Chyba zápisu údržby!"_s));
        EXPECT_EQ(prompt.lastText(), u"injected"_s);
        expectNothingWritten();
        record().cancel();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    }
    // A further series that is not there.
    db().exec(u"UPDATE Plan SET RadaStup = 4 WHERE PC = 7"_s);
    EXPECT_FALSE(saveFailingAt(std::nullopt));
    EXPECT_EQ(prompt.lastText(), u"Řada další stup.údržby nenalezena!"_s);
    expectNothingWritten();
    record().cancel();
    db().exec(u"DELETE FROM Udrzby"_s);
    // Unhindered, the same save writes the record off the plan.
    db().exec(u"UPDATE Plan SET RadaStup = 0 WHERE PC = 7"_s);
    EXPECT_TRUE(saveFailingAt(std::nullopt)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 7"_s).toInt(), 0);
}

// The material leaves its store within the save; during another
// workstation's closing or a stock-taking the save stops before anything is
// written.
TEST_P(EntrySaveTest, TheMaterialIsIssuedInTheSaveAndNotDuringAStockTaking)
{
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1'"_s,
              {true});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 5.0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 5.0}});
    {
        // Another workstation's closing holds its mark meanwhile.
        const auto second = openSecond();
        core::ScriptedPrompt theirPrompt;
        stock::closing::ClosingMark closing(*second, theirPrompt, clock, 1, {});
        ASSERT_TRUE(closing.take());
        const EntryState state = setUpEntry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(savePerformed(state));
        EXPECT_EQ(prompt.lastText(), u"Probíhá uzávěrka. Nelze!"_s);
        expectNothingWritten();
        EXPECT_EQ(count(u"SklDokH"_s), 0);
    }
    db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    db().exec(u"DELETE FROM Udrzby"_s);
    db().exec(u"UPDATE Param SET JeInventura = ?"_s, {true});
    {
        const EntryState state = setUpEntry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(savePerformed(state));
        EXPECT_EQ(prompt.lastText(), u"Probíhá inventura. Nelze!"_s);
        expectNothingWritten();
        EXPECT_EQ(count(u"SklDokH"_s), 0);
    }
    db().exec(u"UPDATE Param SET JeInventura = ?"_s, {false});
    db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    db().exec(u"DELETE FROM Udrzby"_s);
    const EntryState state = setUpEntry();
    material();
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(savePerformed(state)) << prompt.texts().join(u" | "_s).toStdString();
    const qint64 number =
        db().scalar(u"SELECT SklDokl FROM Udrzby WHERE ProfPC = 7"_s).toLongLong();
    EXPECT_EQ(number, 100) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT CisVyd FROM UdrzbyMat WHERE ProfPC = 7"_s).toLongLong(), number);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE CisSklad = 'S1'"_s).toDouble(), 3.0);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM SklDokH WHERE CDokl = ?"_s, {number}).isNull());

    // The consumption of the saved record goes to a workbook that opens.
    QStringList opened;
    OpenerStub files(opened);
    const QString path = folder.filePath(u"spotreba.xlsx"_s);
    QString proposed;
    maintenance::entry::ConsumptionExport(*context->modules, prompt, files,
                                          [&](const QString &name) {
                                              proposed = name;
                                              return path;
                                          })
        .ExportSpotrebyXls();
    EXPECT_TRUE(proposed.startsWith(u"Exp"_s) && proposed.endsWith(u".xlsx"_s));
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(db().scalar(u"SELECT JeExpSpotreba FROM Udrzby WHERE ProfPC = 7"_s).toBool());
}

// Two rows of one material leave as one line of their sum; a failure after
// the issue takes the document and its number back with the record.
TEST_P(EntrySaveTest, TheIssueSumsAMaterialAndGoesWithTheSavesRollback)
{
    using Step = maintenance::entry::EntrySave::Step;
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1'"_s,
              {true});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 9.0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 9.0}});
    for (const bool fail : {true, false}) {
        SCOPED_TRACE(fail);
        const EntryState state = setUpEntry();
        material();
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, 3.0},
                   {u"Sklad"_s, u"S1"_s},
                   {u"KodModul"_s, u"MOD2"_s}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_EQ(savePerformed(state,
                                [fail](PerformedSave &save) {
                                    save.setStepHook([fail](Step step) {
                                        if (fail && step == Step::Header)
                                            throw std::runtime_error("injected");
                                    });
                                }),
                  !fail)
            << prompt.texts().join(u" | "_s).toStdString();
        if (fail) {
            expectNothingWritten();
            EXPECT_EQ(count(u"SklDokH"_s), 0);
            EXPECT_EQ(db().scalar(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 100);
            EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav"_s).toDouble(), 9.0);
            db().exec(u"DELETE FROM UdrzbyMat"_s);
            db().exec(u"DELETE FROM Udrzby"_s);
            db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
        }
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 100"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Vydej FROM SklDokR WHERE CDokl = 100"_s).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav"_s).toDouble(), 4.0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE CisVyd = 100"_s).toInt(), 2);
}

// A downtime over two midnights gives one row a day; saving it again writes
// none; without a type the journal refuses and the record stays.
TEST_P(EntrySaveTest, TheDowntimeGoesIntoTheJournalOneRowADay)
{
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    const EntryState state = setUpEntry();
    setRecord({{u"TypProstoje"_s, u"P"_s},
               {u"Prostoj"_s, 28.0},
               {u"DatZacatekP"_s, at(1)},
               {u"ZacatekP"_s, QTime(22, 0)},
               {u"DatKonecP"_s, at(3)},
               {u"KonecP"_s, QTime(2, 0)}});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(savePerformed(state, [](PerformedSave &save) {
        save.setMtbf([] { return true; }); // "naplnit do MTBF"
    })) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M1'"_s).toInt(),
              3);
    EXPECT_EQ(db().scalar(u"SELECT CasProstDo FROM StrSledPro WHERE VyrDat = ?"_s, {at(3).date()})
                  .toTime(),
              QTime(2, 0));
    auto &modules = *context->modules;
    EXPECT_EQ(maintenance::entry::MtbfDowntime(modules, prompt).ZapisProstojeMTBF(), 0);
    db().exec(u"DELETE FROM StrSledPro"_s);
    setRecord({{u"TypProstoje"_s, QVariant()}});
    prompt.clear();
    EXPECT_EQ(maintenance::entry::MtbfDowntime(modules, prompt).ZapisProstojeMTBF(), 0);
    EXPECT_EQ(prompt.lastText(), u"Chyba zápisu do MTBF! Zápis proveďte ručně"_s);
    // No material: nothing to export.
    QStringList opened;
    OpenerStub files(opened);
    maintenance::entry::ConsumptionExport(modules, prompt, files, [](const QString &) {
        return QString();
    }).ExportSpotrebyXls();
    EXPECT_EQ(prompt.lastText(), u"Žádné položky spotřeby pro export!"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// A kind of the group "PODSTROJ" is written for the machines below too.
TEST_P(EntrySaveTest, APodstrojKindIsWrittenForChildrenAndGrandchildren)
{
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"K3"_s}, {u"Interval"_s, 30}, {u"SkMod"_s, u"Podstroj"_s}});
    const int top = db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'M1'"_s).toInt();
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"C1"_s}, {u"Nazev"_s, u"Dítě"_s}, {u"ParentID"_s, top}});
    const int child = db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'C1'"_s).toInt();
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"G1"_s}, {u"Nazev"_s, u"Vnuk"_s}, {u"ParentID"_s, child}});
    const EntryState state = setUpEntry();
    worker(1.0);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(savePerformed(state)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.texts().contains(
        u"Údržba úspěšně zapsána i pro podstroje.\n\rCelkem podstrojů : 2"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    for (const QString &machine : {u"C1"_s, u"G1"_s}) {
        SCOPED_TRACE(machine.toStdString());
        EXPECT_EQ(db().scalar(u"SELECT SkMod FROM Udrzby WHERE EvidCisloStroje = ?"_s, {machine})
                      .toString(),
                  u"PODSTROJ"_s);
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = ?"_s, {machine}).toInt(),
            1);
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'M1'"_s).toInt(),
              1);
}

VELMARIS_INSTANTIATE_BACKENDS(EntrySaveTest);

} // namespace
