#include "EntryFixture.h"

#include "core/data/Abort.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/entry/EntryDocuments.h"
#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::EntrySetup;
using maintenance::entry::EntryState;

class EntryTest : public entrytest::EntryFixture
{ };

// The record's dates, times and duration from the plan row, by path and setting.
TEST_P(EntryTest, SetUpTakesDatesTimesAndDurationsFromThePlanRow)
{
    struct Case
    {
        const char *what;
        QVariantMap plan;
        bool currentDate;
        std::optional<core::Prompt::Answer> answer; // the date question, when asked
        double hours;
        QDateTime date, end;
        QVariant downtimeEnd;
        QVariant from, to;
    };
    const QVariant none;
    const Case cases[] = {
        {"no finish: implicit hours, ends on the planned day, no downtime end",
         {{u"DatumP"_s, at(2)}, {u"ImplHodin"_s, 3.5}},
         false,
         {},
         3.5,
         at(2),
         at(2),
         none,
         none,
         none},
        {"options 3 from midnight to the next: 0 becomes the implicit hours, 00:00 not copied",
         {{u"DatumP"_s, at(2)},
          {u"ImplHodin"_s, 2.0},
          {u"DatumStart"_s, at(2)},
          {u"DatumFinish"_s, at(3)},
          {u"Options"_s, 3}},
         false,
         {},
         2.0,
         at(2),
         at(2),
         at(2),
         none,
         none},
        {"options 3 over two midnights: 48 hours, ending on the start's day",
         {{u"DatumP"_s, at(1)},
          {u"ImplHodin"_s, 2.0},
          {u"DatumStart"_s, at(1)},
          {u"DatumFinish"_s, at(3)},
          {u"Options"_s, 3}},
         false,
         {},
         48.0,
         at(1),
         at(1),
         at(1),
         none,
         none},
        {"scheduler times are copied, the duration is their span",
         {{u"DatumP"_s, at(2)},
          {u"DatumStart"_s, at(2, 8)},
          {u"DatumFinish"_s, at(2, 14, 30)},
          {u"Options"_s, 2}},
         false,
         {},
         6.5,
         at(2),
         at(2),
         at(2),
         QTime(8, 0),
         QTime(14, 30)},
        {"a span to the minute rounds to two decimals",
         {{u"DatumP"_s, at(2)},
          {u"DatumStart"_s, at(2, 8)},
          {u"DatumFinish"_s, at(2, 8, 20)},
          {u"Options"_s, 2}},
         false,
         {},
         0.33,
         at(2),
         at(2),
         at(2),
         QTime(8, 0),
         QTime(8, 20)},
        {"diagnostics-driven: the planned date with its time, a downtime end",
         {{u"DatumP"_s, at(2, 6)}, {u"RidU"_s, u""_s}, {u"ImplHodin"_s, 1.0}},
         true,
         {},
         1.0,
         at(2, 6),
         at(2),
         at(2),
         none,
         none},
        {"planned today takes today without a question",
         {{u"DatumP"_s, at(3)}, {u"ImplHodin"_s, 1.0}},
         true,
         {},
         1.0,
         at(3),
         at(3),
         none,
         none,
         none},
        {"planned earlier, Yes: today, also the end",
         {{u"DatumP"_s, at(1)},
          {u"DatumStart"_s, at(1, 9)},
          {u"DatumFinish"_s, at(1, 10)},
          {u"Options"_s, 2}},
         true,
         core::Prompt::Answer::Yes,
         1.0,
         at(3),
         at(3),
         at(3),
         QTime(9, 0),
         QTime(10, 0)},
        {"planned earlier, No keeps the planned date",
         {{u"DatumP"_s, at(1)}, {u"ImplHodin"_s, 1.0}},
         true,
         core::Prompt::Answer::No,
         1.0,
         at(1),
         at(1),
         none,
         none,
         none},
        {"a repair is not asked",
         {{u"DatumP"_s, at(1)}, {u"ImplHodin"_s, 1.0}, {u"TypUdr"_s, u"Oprava"_s}},
         true,
         {},
         1.0,
         at(1),
         at(1),
         none,
         none,
         none},
    };
    int pc = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++pc;
        db().exec(u"UPDATE Param SET AktDatPrevence = ?"_s, {c.currentDate});
        planRow(pc, c.plan);
        prompt.clear();
        if (c.answer)
            prompt.queueAnswer(*c.answer);
        setUp(pc);
        EXPECT_EQ(prompt.shown().size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(prompt.lastText(), u"Chcete dát aktuální datum?"_s);
        }
        EXPECT_EQ(record().state(), core::data::Dataset::State::Edit) << "kept in edit";
        EXPECT_EQ(value(u"ProfPC"_s).toInt(), pc);
        EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), c.hours);
        EXPECT_EQ(value(u"TrvaniMin"_s).toInt(), EntrySetup::minutesOf(c.hours));
        EXPECT_EQ(value(u"Datum"_s).toDateTime(), c.date);
        EXPECT_EQ(value(u"DatKonec"_s).toDateTime(), c.end);
        EXPECT_EQ(value(u"DatKonecP"_s).toDateTime(), c.downtimeEnd.toDateTime());
        EXPECT_EQ(value(u"Zacatek"_s).toTime(), c.from.toTime());
        EXPECT_EQ(value(u"Konec"_s).toTime(), c.to.toTime());
        record().cancel();
    }
}

// A repair from its failure report: started when the report was written,
// ended now; the duration counts the whole days between.
TEST_P(EntryTest, ARepairRunsFromItsReportToNow)
{
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 9}, {u"EvidCislo"_s, u"M1"_s}, {u"Kdy"_s, at(1, 22)}});
    db().exec(u"UPDATE Param SET OprOd = ?, OprDo = ?, OprAutoVicedenni = ?"_s,
              {u"VznikHlas"_s, u"CurrTime"_s, true});
    planRow(5, {{u"DatumP"_s, at(2)}, {u"TypUdr"_s, u"Oprava"_s}, {u"PorHlas"_s, 9}});
    setUp(5);
    EXPECT_EQ(value(u"Datum"_s).toDateTime(), at(1));
    EXPECT_EQ(value(u"Zacatek"_s).toTime(), QTime(22, 0));
    EXPECT_EQ(value(u"DatKonec"_s).toDateTime(), at(3));
    EXPECT_EQ(value(u"Konec"_s).toTime(), QTime(8, 0));
    EXPECT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 34.0) << "(8 - 22) + 48";
    EXPECT_TRUE(value(u"JeNP"_s).toBool()) << "a repair runs over several days";
    EXPECT_EQ(value(u"PorHlas"_s).toInt(), 9);
}

// Professions, workers and material copied once, minutes halves to even;
// left-overs of an interrupted entry replaced; a failing set-up leaves nothing.
TEST_P(EntryTest, SetUpCopiesThePlannedResourcesOnceOrNotAtAll)
{
    planRow(5, {{u"DatumP"_s, at(2)}, {u"ImplHodin"_s, 1.0}});
    const auto planned = [this](const QString &table, QVariantMap row) {
        row.insert(u"IDstroje"_s, u"M1"_s);
        row.insert(u"IDprof"_s, u"Revize1"_s);
        row.insert(u"ProfPC"_s, 5);
        insertRow(table, row);
    };
    planned(u"PlanProfs"_s, {{u"KodProfs"_s, u"EL"_s}, {u"Hodiny"_s, 0.125}, {u"PocPrac"_s, 1}});
    planned(u"PlanProfs"_s, {{u"KodProfs"_s, u"ME"_s}, {u"Hodiny"_s, 0.375}});
    planned(u"PlanPrac"_s,
            {{u"KodProfs"_s, u"EL"_s},
             {u"OsobniCislo"_s, 11},
             {u"Hodiny"_s, 1.5},
             {u"CasOd"_s, QTime(7, 0)}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Cena"_s, core::services::Money::fromDouble(12.5).toSqlValue()}});
    planned(u"PlanMat"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 2.0}});
    // What an interrupted entry of the same key left.
    planned(u"UdrzbyProfs"_s, {{u"KodProfs"_s, u"EL"_s}, {u"Hodiny"_s, 9.0}});
    planned(u"UdrzbyPrac"_s,
            {{u"KodProfs"_s, u"EL"_s}, {u"OsobniCislo"_s, 11}, {u"Datum"_s, at(2)}});
    planned(u"UdrzbyMat"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 7.0}});
    planned(
        u"UkonyUdrzby"_s,
        {{u"KodUkon"_s, u"U1"_s}, {u"NazevUkon"_s, u"Kontrola"_s}, {u"Format"_s, u"Boolean"_s}});

    // A failure after the rows are written: nothing of it stays.
    {
        int posts = 0;
        auto fail = record().events.afterPost.attach([&posts](core::data::Dataset &) {
            if (++posts == 2)
                throw core::data::Abort();
        });
        EXPECT_THROW(setUp(5), core::data::Abort);
    }
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(rowsOf(u"UdrzbyProfs"_s, 5), 1) << "the left-overs as they were";
    EXPECT_EQ(rowsOf(u"UkonyUdrzby"_s, 5), 1);
    EXPECT_FALSE(db().scalar(u"SELECT JeZapis FROM Plan WHERE PC = 5"_s).toBool());

    setUp(5);
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    EXPECT_EQ(rowsOf(u"UdrzbyProfs"_s, 5), 2);
    EXPECT_EQ(rowsOf(u"UdrzbyPrac"_s, 5), 1);
    EXPECT_EQ(rowsOf(u"UdrzbyMat"_s, 5), 1);
    EXPECT_EQ(rowsOf(u"UkonyUdrzby"_s, 5), 0) << "tasks start empty";
    const auto minutes = [this](const QString &code) {
        return db().scalar(u"SELECT Minuty FROM UdrzbyProfs WHERE KodProfs = ?"_s, {code}).toInt();
    };
    EXPECT_EQ(minutes(u"EL"_s), 8) << "7.5 minutes";
    EXPECT_EQ(minutes(u"ME"_s), 22) << "22.5 minutes";
    auto &workers = module<core::modules::TDM2>().fftUdrzbyPrac;
    ASSERT_TRUE(module<core::modules::TDM2>().fftUdrzbyProfs.locate(u"KodProfs"_s, {u"EL"_s}));
    ASSERT_FALSE(workers.isEmpty());
    EXPECT_TRUE(workers[u"CasOd"_s].isNull()) << "a start without an end is not copied";
    EXPECT_EQ(workers[u"Utvar"_s].asString(), u"U7"_s);
    EXPECT_DOUBLE_EQ(record()[u"IntNaklady"_s].asMoney().toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(record()[u"MatNaklady"_s].asMoney().toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM UdrzbyMat WHERE ProfPC = 5"_s).toDouble(),
                     2.0);
}

// 22:00 to 06:00 two days later: one worker row a day; filling again gives the
// same rows; an end at the next midnight is not split.
TEST_P(EntryTest, TheWorkerFillSplitsTheWorkAtMidnights)
{
    planRow(5,
            {{u"DatumP"_s, at(1)},
             {u"DatumStart"_s, at(1, 22)},
             {u"DatumFinish"_s, at(3, 6)},
             {u"Options"_s, 2}});
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s}});
    insertRow(u"PlanPrac"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s},
               {u"OsobniCislo"_s, 11}});
    setUp(5);
    ASSERT_DOUBLE_EQ(value(u"Trvani"_s).toDouble(), 32.0);
    ASSERT_EQ(value(u"DatKonec"_s).toDateTime(), at(3));
    auto &dm2 = module<core::modules::TDM2>();
    maintenance::entry::EntryWorkers workers(*context->modules, prompt);
    const auto hoursByDay = [this] {
        QList<double> hours;
        auto rows = db().select(u"SELECT Hodiny FROM UdrzbyPrac WHERE ProfPC = 5 ORDER BY Datum"_s);
        while (rows->next())
            hours.append(rows->value(0).toDouble());
        return hours;
    };
    for (int fill = 1; fill <= 2; ++fill) {
        SCOPED_TRACE(fill);
        dm2.fftUdrzbyPrac.first();
        ASSERT_TRUE(workers.fillCurrentWorker());
        EXPECT_EQ(hoursByDay(), (QList<double>{2.0, 24.0, 6.0}));
        EXPECT_DOUBLE_EQ(dm2.fftUdrzbyProfs[u"Hodiny"_s].asFloat(), 32.0);
        EXPECT_EQ(dm2.fftUdrzbyProfs[u"Minuty"_s].asInt(), 1920);
    }
    EXPECT_EQ(record().state(), core::data::Dataset::State::Edit);

    // The same record ending at the next midnight: one row to midnight.
    record()[u"DatKonec"_s] = at(2);
    record()[u"Konec"_s] = QTime(0, 0);
    record().post();
    record().edit();
    db().exec(u"DELETE FROM UdrzbyPrac WHERE Datum > ?"_s, {at(1)});
    dm2.fftUdrzbyPrac.refresh();
    dm2.fftUdrzbyPrac.first();
    ASSERT_TRUE(workers.fillCurrentWorker());
    EXPECT_EQ(hoursByDay(), (QList<double>{2.0}));
    EXPECT_EQ(dm2.fftUdrzbyPrac[u"CasOd"_s].asTime(), QTime(22, 0));
    EXPECT_EQ(dm2.fftUdrzbyPrac[u"CasDo"_s].asTime(), QTime(0, 0));
}

// "Neprovedená?": times, durations, downtime and costs go, material goes,
// workers stay with empty hours.
TEST_P(EntryTest, NotPerformedClearsTheRecordAndKeepsItsWorkers)
{
    planRow(5,
            {{u"DatumP"_s, at(2)},
             {u"DatumStart"_s, at(2, 8)},
             {u"DatumFinish"_s, at(2, 10)},
             {u"Options"_s, 2}});
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s},
               {u"Hodiny"_s, 2.0}});
    insertRow(u"PlanPrac"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s},
               {u"OsobniCislo"_s, 11},
               {u"Hodiny"_s, 2.0}});
    insertRow(u"PlanMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodMat"_s, u"LOZ"_s},
               {u"Mnozstvi"_s, 1.0}});
    setUp(5);
    ASSERT_EQ(rowsOf(u"UdrzbyMat"_s, 5), 1);
    maintenance::entry::NotPerformed::run(*context->modules);
    EXPECT_TRUE(value(u"JeNeprov"_s).toBool());
    for (const QString &field : {u"Zacatek"_s, u"Konec"_s, u"DatKonec"_s, u"Trvani"_s,
                                 u"TrvaniMin"_s, u"DatZacatekP"_s, u"IntNaklady"_s})
        EXPECT_TRUE(record()[field].isNull()) << field.toStdString();
    EXPECT_EQ(rowsOf(u"UdrzbyMat"_s, 5), 0);
    EXPECT_EQ(rowsOf(u"UdrzbyPrac"_s, 5), 1);
    EXPECT_TRUE(db().scalar(u"SELECT Hodiny FROM UdrzbyPrac WHERE ProfPC = 5"_s).isNull());
    EXPECT_TRUE(db().scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE ProfPC = 5"_s).isNull());
}

// With its switch on the form takes the stored overrides of "frmZapisUdrzby".
TEST_P(EntryTest, TheFormTakesItsOverridesWithItsSwitchOn)
{
    planRow(5, {{u"DatumP"_s, at(2)}, {u"ImplHodin"_s, 1.0}});
    insertRow(u"FormEditor"_s,
              {{u"Lang"_s, context->texts.language()},
               {u"Form"_s, u"frmZapisUdrzby"_s},
               {u"Name"_s, u"btnUloz"_s},
               {u"Button"_s, u"btnUloz"_s},
               {u"Caption"_s, u"Uložit jako provedenou"_s},
               {u"OwnCaption"_s, u"Uložit"_s}});
    setUp(5);
    core::data::DataModules &modules = *context->modules;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        db().exec(u"UPDATE Param SET FormEditor = ?, feZapisUdrzby = ?"_s, {true, on});
        maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                                 EntryState::fromCurrentPlanRow(modules),
                                                 window.get());
        EXPECT_EQ(form.okButton()->text(), on ? u"Uložit"_s : u"Uložit jako provedenou"_s);
    }
}

// Files dropped on "Dokumenty" go into the record's folder under a free
// name; on another tab nothing is attached; a folder that cannot be made is
// reported and the file linked where it lies.
TEST_P(EntryTest, DroppedFilesAreCopiedUnderAFreeNameOnlyOnTheDocumentsTab)
{
    planRow(5, {{u"DatumP"_s, at(2)}, {u"ImplHodin"_s, 1.0}});
    setUp(5);
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    const QString source = folder.filePath(u"in/Návod.txt"_s);
    write(source, "nový");
    const QString taken = folder.filePath(u"docs/UDR/STROJ_M1/Revize1_5/Návod.txt"_s);
    write(taken, "starý");
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {folder.filePath(u"docs"_s)});
    maintenance::entry::TfrmZapisUdrzby form(*context, window->shell(), opener,
                                             EntryState::fromCurrentPlanRow(*context->modules),
                                             window.get());
    EXPECT_EQ(form.filesDropped({source}), 0) << "dropped on \"Hlavní\"";
    EXPECT_TRUE(prompt.shown().isEmpty());
    form.pages()->setCurrentWidget(form.findChild<QWidget *>(u"TabSheet6"_s));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(form.filesDropped({source}), 1);
    const QString stored = QFileInfo(taken).path() + u"/Návod (2).txt"_s;
    EXPECT_EQ(db().scalar(u"SELECT FilePath FROM DokProvUdr WHERE ProfPC = 5"_s).toString(),
              stored);
    QFile old(taken);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("starý")) << "never overwritten";

    // A root that is a file: no folder can be made under it.
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {source});
    db().exec(u"DELETE FROM DokProvUdr"_s);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(form.filesDropped({source}), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Nelze vytvořit adresář \""_s));
    EXPECT_EQ(db().scalar(u"SELECT FilePath FROM DokProvUdr WHERE ProfPC = 5"_s).toString(),
              QFileInfo(source).absoluteFilePath());

    // A stored path outside the document root is refused before anything opens.
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {folder.filePath(u"docs"_s)});
    core::data::TableDataset &documents = context->modules->get<core::modules::TDM>().nxDokProvUdr;
    documents.refresh();
    ASSERT_FALSE(documents.isEmpty());
    prompt.clear();
    maintenance::entry::EntryDocuments(*context->modules, prompt, opener).open();
    EXPECT_TRUE(prompt.lastText().contains(u"neleží ve složce dokumentů"_s))
        << prompt.lastText().toStdString();
}

// As a user meets it: "Kartastroje1", "Plán údržeb", "Zapsat údržbu".
TEST_P(EntryTest, ThePlanTabsWriteButtonOpensTheEntry)
{
    planRow(5, {{u"DatumP"_s, at(3)}, {u"ImplHodin"_s, 1.0}, {u"PorHlas"_s, 77}});
    // The linked report: its text goes to the note, its material to the record's lines.
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 77}, {u"EvidCislo"_s, u"M1"_s}, {u"Popis"_s, u"Teče olej"_s}});
    insertRow(u"HlaseniMat"_s, {{u"PorHlas"_s, 77}, {u"KodMat"_s, u"LOZ"_s}, {u"Mnozstvi"_s, 1.0}});
    insertRow(u"HlaseniMat"_s, {{u"PorHlas"_s, 77}, {u"KodMat"_s, u"TES"_s}, {u"Mnozstvi"_s, 3.0}});
    insertRow(u"PlanMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodMat"_s, u"LOZ"_s},
               {u"Mnozstvi"_s, 2.0}});
    insertRow(u"PlanProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s},
               {u"Hodiny"_s, 1.0}});
    insertRow(u"PlanPrac"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s},
               {u"OsobniCislo"_s, 11},
               {u"Hodiny"_s, 1.0}});
    db().exec(u"UPDATE Param SET KopieDoPozn = ?"_s, {true});
    // A daily work report names a fault whose repair type goes to level 3.
    insertRow(u"CisZavPrVyk"_s,
              {{u"Typ"_s, u"Z1"_s}, {u"KamDoTypOpr"_s, u"TypOpr3"_s}, {u"TypOpr"_s, u"MECH"_s}});
    insertRow(u"DenVykR"_s,
              {{u"OsobniCislo"_s, 11},
               {u"Datum"_s, at(3)},
               {u"Smena"_s, u"1"_s},
               {u"EvidCislo"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodZavady"_s, u"Z1"_s}});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Revize1"_s}, {u"Interval"_s, 30}, {u"TypOpr1"_s, u"R"_s}});
    for (const QString &task : {u"U1"_s, u"U2"_s})
        insertRow(u"UkonyDrUdr"_s,
                  {{u"IDprof"_s, u"Revize1"_s},
                   {u"KodUkon"_s, task},
                   {u"NazevUkon"_s, QString(u"Kontrola "_s + task)},
                   {u"Format"_s, u"Boolean"_s}});
    db().exec(u"UPDATE Param SET ZapisLogin = ?"_s, {true});
    insertRow(u"Login"_s,
              {{u"UIS"_s, module<core::modules::TDM>().loggedUserCode()}, {u"Od"_s, at(3, 7)}});

    QPushButton *write = nullptr;
    ASSERT_NO_FATAL_FAILURE(write = planTabWriteButton(5));
    ASSERT_TRUE(write && write->isEnabled()) << "the entry is registered";

    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        shown = true;
        auto *form = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&modal);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), u"Zápis provedené údržby"_s);
        EXPECT_TRUE(module<core::modules::TDM>().ZapisUdrzbyOtevren);
        EXPECT_TRUE(module<core::modules::TDMdiag>().maintenanceEntryOpen());
        EXPECT_TRUE(form->okButton()->isEnabled());
        EXPECT_TRUE(form->cancelButton()->isEnabled());
        // A profession with a worker keeps its code.
        auto &professions = module<core::modules::TDM2>().fftUdrzbyProfs;
        ASSERT_FALSE(professions.isEmpty());
        professions.edit();
        EXPECT_THROW(professions[u"KodProfs"_s] = u"ME"_s, core::data::Abort);
        professions.cancel();
        EXPECT_EQ(count(u"Udrzby"_s), 1);
        EXPECT_EQ(rowsOf(u"UkonyUdrzby"_s, 5), 2) << "the kind's tasks";
        EXPECT_EQ(form->pages()->tabText(
                      form->pages()->indexOf(form->findChild<QWidget *>(u"TabSheet11"_s))),
                  u"ÚKONY"_s);
        EXPECT_EQ(record()[u"TypOpr1"_s].asString(), u"R"_s);
        EXPECT_EQ(record()[u"TypOpr3"_s].asString(), u"MECH"_s) << "from the report's fault";
        EXPECT_EQ(record()[u"Poznamka"_s].asString(), u"Teče olej"_s);
        const auto quantity = [this](const QString &code) {
            return db()
                .scalar(u"SELECT SUM(Mnozstvi) FROM UdrzbyMat WHERE ProfPC = 5 AND KodMat = ?"_s,
                        {code})
                .toDouble();
        };
        EXPECT_EQ(rowsOf(u"UdrzbyMat"_s, 5), 2);
        EXPECT_DOUBLE_EQ(quantity(u"LOZ"_s), 3.0) << "added to the planned line";
        EXPECT_DOUBLE_EQ(quantity(u"TES"_s), 3.0);
        EXPECT_TRUE(db().scalar(u"SELECT Pozn FROM Login"_s)
                        .toString()
                        .endsWith(u" Zápis údržby START: M1/Revize1/5\n"_s));
    });
    write->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(module<core::modules::TDM>().ZapisUdrzbyOtevren);
    EXPECT_FALSE(module<core::modules::TDMdiag>().maintenanceEntryOpen());
    EXPECT_EQ(count(u"Udrzby"_s), 1) << "the half-saved record stays for the gate's question";
    EXPECT_TRUE(db().scalar(u"SELECT JeZapis FROM Plan WHERE PC = 5"_s).toBool());
}

VELMARIS_INSTANTIATE_BACKENDS(EntryTest);

} // namespace
